#include "main.h"
#include "app_delegate.h"
#include "app_id.h"
#include "data/api/backend_config.h"
#include "graphics_choice.h"
#include "main_window.h"
#include "single_instance.h"
#include "platform/platform_services.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <malloc.h>

namespace {
void describeOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(QStringLiteral("Velorapay, the desktop client of the Velorapay wallet."));
  parser.addHelpOption();
  parser.addVersionOption();
  BackendConfig::addOptions(parser);
}

// --help and --version answer without opening a window, so they work without a display.
bool asksForInformationOnly(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--") == 0)
      break;
    for (const char* option : {"-h", "--help", "--help-all", "-v", "--version"}) {
      if (std::strcmp(arg, option) == 0)
        return true;
    }
  }
  return false;
}

// Qt Quick sizes its texture atlas by the window: 2048 × 1024 for this window, 8 MiB, in the
// process's own memory when the drawing is done in software (7 MiB measured). The
// small pictures that share it (icons, the logo, coin pictures) fill a fraction of 512 × 512;
// the few above 256 px (illustrations of empty pages and of the onboarding) then get textures
// of their own, which on a graphics card costs a draw call each. Set only when the user has
// not chosen a size.
void keepTextureAtlasSmall() {
  if (!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH") && !qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT")) {
    qputenv("QSG_ATLAS_WIDTH", "512");
    qputenv("QSG_ATLAS_HEIGHT", "512");
  }
}
} // namespace

int main(int argc, char** argv) {
  // Blocks of a megabyte and more are mapped each for itself and given back to the system as
  // soon as they are freed: reading a long history takes tens of megabytes for a moment (the
  // reply, its parsed document, the parser's buffers). Left to itself, glibc raises this
  // threshold once such a block is freed and serves the next ones from its heap, where they
  // stay resident long after the reply was read.
  mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
  QCoreApplication::setApplicationName(QStringLiteral("velorapay"));
  QCoreApplication::setApplicationVersion(QStringLiteral(VELORAPAY_VERSION));

  if (asksForInformationOnly(argc, argv)) {
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    describeOptions(parser);
    parser.process(application); // prints the answer and exits
    return 0;
  }

  keepTextureAtlasSmall();
  QGuiApplication application(argc, argv);
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Velorapay"));
  // Names the installed desktop entry: the window's Wayland app id and the entry the desktop
  // shows for it.
  QGuiApplication::setDesktopFileName(QLatin1String(AppId));
  QCommandLineParser parser;
  describeOptions(parser);
  parser.process(application);
  try {
    BackendConfig::setCurrent(BackendConfig::fromParser(parser));
  } catch (const BackendConfig::Invalid& invalid) {
    std::fprintf(stderr, "velorapay: %s\n", invalid.what());
    return 1;
  }

  SingleInstance instance;
  if (!instance.claim())
    return 0;
  GraphicsChoice::apply();
  AppDelegate delegate(application);
  MainWindow window(PlatformServices::instance());
  QObject::connect(&instance, &SingleInstance::activationRequested, &window,
                   [&window] { MainWindow::bringForward(window); });
  const QCoro::Task<void> started = velorapayMain(window);
  return QGuiApplication::exec();
}
