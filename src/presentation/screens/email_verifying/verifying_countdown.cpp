/*
 * Counts down to an end time kept in the steps, not here; the timer only prompts the view to read
 * the remaining time again.
 */
#include "presentation/screens/email_verifying/verifying_countdown.h"

#include "presentation/screens/email_verifying/code_and_password_steps.h"

#include "utilities/utils.h"

VerifyingCountdown::VerifyingCountdown(QObject* parent) : QObject(parent) {
  ticker_.setInterval(1000);
  connect(&ticker_, &QTimer::timeout, this, [this] {
    // The last tick still emits, so the view sees 00:00 and the expired state.
    if (expired())
      ticker_.stop();
    emit ticked();
  });
}

void VerifyingCountdown::setSteps(CodeAndPasswordSteps* steps) {
  if (steps_ == steps)
    return;
  // Otherwise the former steps' end time changes would still start this ticker.
  if (steps_)
    disconnect(steps_, nullptr, this, nullptr);
  steps_ = steps;
  if (steps_) {
    connect(steps_, &CodeAndPasswordSteps::emailEndTimeChanged, this, [this] {
      if (!expired())
        ticker_.start();
      emit ticked();
    });
  }
  emit stepsChanged();
  emit ticked();
}

void VerifyingCountdown::restart() {
  if (!steps_)
    return;
  steps_->setEmailEndTime(Utils::now().toMSecsSinceEpoch() + WaitMilliseconds);
  // Started here too, since setting an equal end time emits no signal.
  ticker_.start();
  emit ticked();
}

qint64 VerifyingCountdown::millisecondsLeft() const {
  return steps_ ? steps_->emailEndTime() - Utils::now().toMSecsSinceEpoch() : 0;
}

bool VerifyingCountdown::expired() const {
  return millisecondsLeft() <= 0;
}

QString VerifyingCountdown::remaining() const {
  // Whole seconds rounded up: the page opens on 05:00 and the last second shows 00:01.
  const qint64 seconds = std::max<qint64>(0, (millisecondsLeft() + 999) / 1000);
  // With 61,500 ms left, seconds is 62 and the text is 01:02.
  return QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// The wait begins again without waiting for the request's outcome.
void VerifyingCountdown::resend() {
  if (!steps_ || !expired())
    return;
  steps_->requestCode();
  restart();
}
