// The yardstick of the start-up benchmark (tools/startup-bench.sh): the least a Qt Quick
// program does to put a window with one line of text on the screen, started and measured
// the same way as the client. Prints the wall-clock time of its first frame, then runs
// until it is stopped.
#include <QDateTime>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  QQmlApplicationEngine engine;
  engine.loadData("import QtQuick\n"
                  "Window { width: 1440; height: 1002; visible: true; color: \"white\"\n"
                  "  Text { anchors.centerIn: parent; text: \"Velorapay\"; font.pixelSize: 32 } }");
  auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
  if (!window)
    return 1;
  // Taken on the render thread as the frame is swapped, as the client takes it.
  QObject::connect(
      window, &QQuickWindow::frameSwapped, &application,
      [] { std::fprintf(stderr, "first frame at %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch())); },
      static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
  return QGuiApplication::exec();
}
