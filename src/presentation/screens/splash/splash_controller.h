#pragma once

#include "presentation/screens/page_state.h"
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <memory>

class SplashViewModel;

// The state of one splash page: the start animation plays, then the start-page question is
// asked. When the question gets no usable answer (no network, a backend error) the page
// says so and offers to ask again, instead of sitting silent.
class SplashController : public PageState {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)

public:
  enum class Phase { Playing, Asking, Unanswered };
  Q_ENUM(Phase)

  // From the page: a view model of its own, made with the application's services once attached.
  explicit SplashController(QObject* parent = nullptr);
  explicit SplashController(std::unique_ptr<SplashViewModel> viewModel, QObject* parent = nullptr);
  ~SplashController() override;

  Phase phase() const { return phase_; }

  // The animation has loaded and plays for its own duration. Should the player never report
  // its end, the question is asked when that time has passed (plus a little), so the start
  // cannot stall on the animation.
  Q_INVOKABLE void playbackStarted(int durationMilliseconds);
  // The animation has played to its end (or could not be played): ask the backend.
  Q_INVOKABLE void playbackFinished();
  // Asks again after an unanswered question.
  Q_INVOKABLE void retry();

signals:
  void phaseChanged();

private:
  void attach(MyApp& app) override;
  void ask();
  void setPhase(Phase phase);

  std::unique_ptr<SplashViewModel> viewModel_;
  Phase phase_ = Phase::Playing;
  QTimer playbackEnd_;
};
