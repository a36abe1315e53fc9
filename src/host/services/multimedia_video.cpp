#include "services/multimedia_video.h"

#include <QFileInfo>
#include <QLibrary>
#include <QLoggingCategory>
#include <dlfcn.h>

Q_LOGGING_CATEGORY(lcVideo, "velorapay.video")

namespace {
// The folder the App library was loaded from: the film probe is built and installed beside it.
QString appLibraryFolder() {
  Dl_info info{};
  if (dladdr(static_cast<const void*>(&Video::staticMetaObject), &info) == 0 || !info.dli_fname)
    return {};
  return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}
} // namespace

bool MultimediaVideo::canPlay() const {
  QLibrary probe(appLibraryFolder() + QStringLiteral("/libvelorapay-film-probe"));
  using Decodes = bool (*)();
  const auto decodes = reinterpret_cast<Decodes>(probe.resolve("velorapayDecodesFilms"));
  if (!decodes) {
    qCWarning(lcVideo) << "the film probe could not be loaded:" << probe.errorString();
    return false;
  }
  return decodes();
}
