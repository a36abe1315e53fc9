#include "presentation/screens/splash/splash_controller.h"

#include "my_app.h"
#include "presentation/screens/splash/splash_view_model.h"
#include "state/session_cubit.h"
#include "utilities/instance_registry.h"

#include <QCoro/QCoroTask>
#include <algorithm>

namespace {
std::shared_ptr<SplashViewModel> sharedViewModel() {
  MyApp* app = MyApp::instance();
  if (!app)
    return nullptr;
  return InstanceRegistry::lookupOrCreate<SplashViewModel>(
      [app] { return std::make_shared<SplashViewModel>(app->repository(), app->blocProviders().sessionCubit()); });
}
} // namespace

SplashController::SplashController(QObject* parent) : SplashController(sharedViewModel(), parent) {}

SplashController::SplashController(std::shared_ptr<SplashViewModel> viewModel, QObject* parent)
    : QObject(parent), viewModel_(std::move(viewModel)) {
  playbackEnd_.setSingleShot(true);
  connect(&playbackEnd_, &QTimer::timeout, this, &SplashController::playbackFinished);
}

SplashController::~SplashController() = default;

void SplashController::playbackStarted(int durationMilliseconds) {
  constexpr int grace = 500;
  if (phase_ == Phase::Playing)
    playbackEnd_.start(std::max(0, durationMilliseconds) + grace);
}

void SplashController::playbackFinished() {
  playbackEnd_.stop();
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
  // The lambda keeps the view model alive until its question is answered, even if the
  // registry forgets it meanwhile.
  QCoro::connect(viewModel_->getAppStatus(), this, [this, keep = viewModel_](SplashViewModel::Outcome outcome) {
    setPhase(outcome == SplashViewModel::Outcome::Stayed ? Phase::Unanswered : Phase::Asking);
  });
}

void SplashController::setPhase(Phase phase) {
  if (phase_ == phase)
    return;
  phase_ = phase;
  emit phaseChanged();
}
