/*
 * Moves the user from the introduction film to the entry page once. The player's reports, the
 * stall timer and a window that draws no video all lead to handOver(), where done_ lets only the
 * first through. The timer restarts whenever the film's position changes and rests while the page
 * is covered. A hand-over that falls under a cover is remembered in entryPagePending_ and carried
 * out by setCovered(false).
 */
#include "presentation/screens/onboard/onboard_controller.h"

#include "my_app.h"
#include "platform/platform_services.h"
#include "platform/video.h"
#include "state/navigator.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcOnboard, "velorapay.onboard")

namespace {
constexpr auto FilmResource = ":/assets/videos/onboard-intro.mp4";
} // namespace

OnboardController::OnboardController(QObject* parent)
    : OnboardController(PlatformServices::instance().get<Video>(PlatformServices::Video), nullptr, StallLimit, parent) {
}

OnboardController::OnboardController(const Video* video, Navigator* navigator, std::chrono::milliseconds stallLimit,
                                     QObject* parent)
    : PageState(parent), navigator_(navigator) {
  stall_.setSingleShot(true);
  stall_.setInterval(stallLimit);
  connect(&stall_, &QTimer::timeout, this, [this] { handOver(QStringLiteral("the film shows no progress")); });
  if (video && !video->canPlay()) {
    // Queued because a controller made by QML gets its navigator only in attach(), after
    // construction.
    handOverSoon(QStringLiteral("this machine cannot play the film"));
    return;
  }
  // filmCopy_ owns the temporary file and removes it when destroyed, so it has to live as long as
  // film_ is in use.
  filmCopy_.reset(QTemporaryFile::createNativeFile(QString::fromLatin1(FilmResource)));
  if (filmCopy_)
    film_ = QUrl::fromLocalFile(filmCopy_->fileName());
  else // no writable temporary folder: the resource itself, which plays most of the time
    film_ = QUrl(QStringLiteral("qrc") + QString::fromLatin1(FilmResource));
  // Started here and not in loaded(), so that a film that never loads also runs into the limit.
  stall_.start();
}

void OnboardController::attach(MyApp& app) {
  navigator_ = app.router();
}

bool OnboardController::isHandOverPoint(qint64 positionMs, qint64 durationMs) {
  // A film of 12400 ms hands over at any report from 11000 to 11999 ms. The sign check is needed
  // because integer division turns -5 / 1000 into 0, which would match a film of one to two
  // seconds.
  return positionMs >= 0 && positionMs / 1000 == durationMs / 1000 - 1;
}

void OnboardController::loaded() {
  const bool wasPlaying = playing();
  loaded_ = true;
  updatePlaying(wasPlaying);
}

void OnboardController::progressed(qint64 positionMs, qint64 durationMs) {
  if (done_)
    return;
  // Only a changed position counts as progress; repeated reports of the same one let the timer run
  // out.
  if (positionMs != lastPosition_) {
    lastPosition_ = positionMs;
    if (!covered_)
      stall_.start();
  }
  if (isHandOverPoint(positionMs, durationMs))
    handOver({});
}

void OnboardController::ended() {
  // Reached only when the progress reports skipped the hand-over point, or the film is
  // shorter than one second and has none.
  handOver(QStringLiteral("the film ended before its hand-over point"));
}

void OnboardController::failed(const QString& reason) {
  handOver(QStringLiteral("the film cannot be played: ") + reason);
}

void OnboardController::setFilmDrawn(bool drawn) {
  if (filmDrawn_ == drawn)
    return;
  filmDrawn_ = drawn;
  emit filmDrawnChanged();
  if (!drawn)
    handOverSoon(QStringLiteral("the window's renderer draws no video"));
}

void OnboardController::setCovered(bool covered) {
  if (covered_ == covered)
    return;
  const bool wasPlaying = playing();
  covered_ = covered;
  // Time under the cover does not count, and uncovering grants the full limit again.
  if (covered_)
    stall_.stop();
  else if (!done_)
    stall_.start();
  updatePlaying(wasPlaying);
  if (!covered_ && entryPagePending_)
    openEntryPage();
}

void OnboardController::handOver(const QString& why) {
  if (done_)
    return;
  if (!why.isEmpty())
    qCWarning(lcOnboard) << "handing over to the entry page early:" << why;
  const bool wasPlaying = playing();
  // Set before the signals, so a report made in response to them returns at the top.
  done_ = true;
  stall_.stop();
  emit doneChanged();
  updatePlaying(wasPlaying);
  if (covered_)
    entryPagePending_ = true;
  else
    openEntryPage();
}

void OnboardController::handOverSoon(const QString& why) {
  QMetaObject::invokeMethod(this, [this, why] { handOver(why); }, Qt::QueuedConnection);
}

void OnboardController::openEntryPage() {
  entryPagePending_ = false;
  if (navigator_)
    navigator_->replace(Route::auth());
  else
    qCWarning(lcOnboard) << "no navigator to open the entry page";
}

// playing() is derived from several flags, so callers read it before changing one and pass the old
// value here.
void OnboardController::updatePlaying(bool wasPlaying) {
  if (playing() != wasPlaying)
    emit playingChanged();
}
