// The yardsticks of the benchmarks, started and measured the same way as the client:
// - the least a Qt Quick program does to put a window with one line of text on the screen, for
//   the start-up benchmark (tools/startup-bench.sh);
// - with --list ROWS [--row-height PX], a plain ListView of that many one-line text rows, for
//   the scrolling benchmark (tools/scroll-bench.sh); it also prints each frame's monotonic time
//   in microseconds ("frame at T").
// Prints the wall-clock time of its first frame, then runs until it is stopped.
#include <QCommandLineParser>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <cstdio>

namespace {

const char* const OneLine = "import QtQuick\n"
                            "Window { width: 1440; height: 1002; visible: true; color: \"white\"\n"
                            "  Text { anchors.centerIn: parent; text: \"Velorapay\"; font.pixelSize: 32 } }";

const char* const PlainList = "import QtQuick\n"
                              "Window { id: window; width: 1440; height: 1002; visible: true; color: \"white\"\n"
                              "  required property int rows; required property int rowHeight\n"
                              "  ListView { anchors.fill: parent; model: window.rows; reuseItems: true\n"
                              "    delegate: Text { required property int index; width: ListView.view.width\n"
                              "      height: window.rowHeight; leftPadding: 24; verticalAlignment: Text.AlignVCenter\n"
                              "      text: \"Row \" + (index + 1); font.pixelSize: 16 } } }";

} // namespace

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  QCommandLineParser options;
  const QCommandLineOption list(QStringLiteral("list"), QStringLiteral("A list of ROWS one-line text rows."),
                                QStringLiteral("ROWS"));
  const QCommandLineOption rowHeight(QStringLiteral("row-height"), QStringLiteral("The list's row height."),
                                     QStringLiteral("PX"), QStringLiteral("40"));
  options.addOptions({list, rowHeight});
  options.process(application);
  const bool listed = options.isSet(list);

  QQmlApplicationEngine engine;
  if (listed)
    engine.setInitialProperties({{QStringLiteral("rows"), options.value(list).toInt()},
                                 {QStringLiteral("rowHeight"), options.value(rowHeight).toInt()}});
  engine.loadData(listed ? PlainList : OneLine);
  auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
  if (!window)
    return 1;
  // Taken on the render thread as the frame is swapped, as the client takes it.
  QObject::connect(
      window, &QQuickWindow::frameSwapped, &application,
      [] { std::fprintf(stderr, "first frame at %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch())); },
      static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
  if (listed) // timed on the render thread as each frame goes out
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [] { std::fprintf(stderr, "frame at %lld\n", static_cast<long long>(QDeadlineTimer::current().deadlineNSecs() / 1000)); },
        Qt::DirectConnection);
  return QGuiApplication::exec();
}
