// Renders pages of the Velorapay module to PNG files, at the design canvas and at a laptop
// size, in English and in Arabic (mirrored), so that a person can look at them without
// running the program:
//   velorapay-screenshots OUTPUT_FOLDER [PAGE ...]
// A page is a file of the module, such as presentation/screens/gallery/ControlsGallery.qml
// (the default). Files are named <page>-<width>x<height>-<locale>.png.
#include "core/screen_scale.h"
#include "core/themes/inter_typeface.h"
#include "lang/translation_scope.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QTextStream>
#include <QTimer>

namespace {

struct Shot {
  QSize size;
  QString locale;
};

const Shot shots[] = {
    {{1920, 1336}, "en_US"},
    {{1920, 1336}, "ar_AE"},
    {{1280, 800}, "en_US"},
    {{1280, 800}, "ar_AE"},
};

// Lets the view draw at its size and its animations (the longest is 350 ms) come to rest.
void settle() {
  QEventLoop loop;
  QTimer::singleShot(600, &loop, &QEventLoop::quit);
  loop.exec();
}

bool render(const QString& page, const Shot& shot, const QDir& output, QTextStream& err) {
  TranslationScope::instance().setLocale(QLocale(shot.locale));
  QQuickView view;
  view.setResizeMode(QQuickView::SizeRootObjectToView);
  view.engine()->addImportPath(QStringLiteral("qrc:/")); // where the module's qmldir is embedded
  view.resize(shot.size);
  ScreenScale::instance().trackWindow(view);
  view.setSource(QUrl(QStringLiteral("qrc:/Velorapay/") + page));
  if (view.status() != QQuickView::Ready) {
    for (const QQmlError& error : view.errors())
      err << error.toString() << '\n';
    return false;
  }
  view.show();
  settle();
  const QString name = QStringLiteral("%1-%2x%3-%4.png")
                           .arg(QFileInfo(page).completeBaseName())
                           .arg(shot.size.width())
                           .arg(shot.size.height())
                           .arg(shot.locale);
  const QString path = output.filePath(name);
  if (!view.grabWindow().save(path)) {
    err << "cannot write " << path << '\n';
    return false;
  }
  QTextStream(stdout) << path << '\n';
  return true;
}

} // namespace

int main(int argc, char** argv) {
  // The software renderer draws the same pixels on any machine, with or without a GPU.
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  QGuiApplication app(argc, argv);
  QTextStream err(stderr);
  QStringList args = app.arguments().mid(1);
  if (args.isEmpty()) {
    err << "usage: velorapay-screenshots OUTPUT_FOLDER [PAGE ...]\n";
    return 2;
  }
  const QDir output(args.takeFirst());
  if (!QDir().mkpath(output.path())) {
    err << "cannot create " << output.path() << '\n';
    return 1;
  }
  if (args.isEmpty())
    args << QStringLiteral("presentation/screens/gallery/ControlsGallery.qml");

  InterTypeface::installAsDefault();
  bool allRendered = true;
  for (const QString& page : args)
    for (const Shot& shot : shots)
      allRendered = render(page, shot, output, err) && allRendered;
  return allRendered ? 0 : 1;
}
