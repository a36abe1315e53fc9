/*
 * Drives the splash page through its phases. Playing ends on the player's report or on the timer,
 * whichever comes first, and leads to Asking; an answer that moves the application on leaves it
 * there, and one that does not leads to Unanswered, from which retry() asks again.
 */
#include "presentation/screens/splash/splash_controller.h"

#include "my_app.h"
#include "presentation/screens/splash/splash_view_model.h"

#include <QCoro/QCoroTask>
#include <algorithm>

SplashController::SplashController(QObject* parent) : SplashController(nullptr, parent) {}

SplashController::SplashController(std::unique_ptr<SplashViewModel> viewModel, QObject* parent)
    : PageState(parent), viewModel_(std::move(viewModel)) {
  playbackEnd_.setSingleShot(true);
  connect(&playbackEnd_, &QTimer::timeout, this, &SplashController::playbackFinished);
}

SplashController::~SplashController() = default;

void SplashController::attach(MyApp& app) {
  viewModel_ = std::make_unique<SplashViewModel>(app.repository(), app.sessions());
}

void SplashController::playbackStarted(int durationMilliseconds) {
  // A 3000 ms animation is given 3500 ms. A negative duration counts as 0 and leaves just the 500
  // ms.
  constexpr int grace = 500;
  if (phase_ == Phase::Playing)
    playbackEnd_.start(std::max(0, durationMilliseconds) + grace);
}

void SplashController::playbackFinished() {
  playbackEnd_.stop();
  // Once the phase has left Playing, a second report of the end asks nothing.
  if (phase_ == Phase::Playing)
    ask();
}

void SplashController::retry() {
  if (phase_ == Phase::Unanswered)
    ask();
}

void SplashController::ask() {
  if (!viewModel_) {
    setPhase(Phase::Unanswered); // no application around the page: nothing to ask with
    return;
  }
  setPhase(Phase::Asking);
  QCoro::connect(viewModel_->getAppStatus(), this, [this](SplashViewModel::Outcome outcome) {
    setPhase(outcome == SplashViewModel::Outcome::Stayed ? Phase::Unanswered : Phase::Asking);
  });
}

void SplashController::setPhase(Phase phase) {
  if (phase_ == phase)
    return;
  phase_ = phase;
  emit phaseChanged();
}
