/*
 * Shows toasts one after another as a chain of delayed steps. A request joins the queue; when
 * nothing is on screen, showNext() takes the oldest and moves it through fading in, shown, fading
 * out and hidden, then calls itself for the next. Each step schedules the following one through
 * after(), and clear() cuts the chain by raising the generation those steps compare.
 */
#include "utilities/toast_service.h"

#include "core/constants/my_colors.h"

#include <QJSEngine>
#include <QTimer>

ToastService::ToastService(Scheduler scheduler, QObject* parent) : QObject(parent), scheduler_(std::move(scheduler)) {}

ToastService* ToastService::create(QQmlEngine*, QJSEngine*) {
  ToastService* service = &fToast();
  // The service is a function-local static, so the QML engine must not delete it.
  QJSEngine::setObjectOwnership(service, QJSEngine::CppOwnership);
  return service;
}

void ToastService::toast(const std::optional<QString>& message, int level) {
  enqueue({message.value_or(QString()), level, false});
}

void ToastService::marginedToast(const std::optional<QString>& message) {
  enqueue({message.value_or(QString()), Success, true});
}

void ToastService::enqueue(Request request) {
  if (held_)
    return;
  // Sent before the duplicate check, so a listener also hears of a toast that is then dropped as a
  // repeat.
  emit requested(request.message, request.level);
  // The same toast again (a burst of failed requests while offline, say) would only keep the
  // window busy for longer: it is dropped while an equal one shows or waits last in line.
  const bool showing = phase_ != Phase::Hidden;
  if ((showing && queue_.isEmpty() && request == current_) || (!queue_.isEmpty() && request == queue_.last()))
    return;
  queue_.enqueue(std::move(request));
  if (phase_ == Phase::Hidden)
    showNext();
}

void ToastService::showNext() {
  if (queue_.isEmpty())
    return;
  current_ = queue_.dequeue();
  // The new text and level go out before the fade-in phase does.
  emit toastChanged();
  enter(Phase::FadingIn);
  after(fade, [this] {
    enter(Phase::Shown);
    after(shown, [this] {
      enter(Phase::FadingOut);
      after(fade, [this] {
        enter(Phase::Hidden);
        showNext();
      });
    });
  });
}

void ToastService::clear() {
  ++generation_;
  queue_.clear();
  current_ = {};
  emit toastChanged();
  if (phase_ != Phase::Hidden)
    enter(Phase::Hidden);
}

void ToastService::enter(Phase phase) {
  phase_ = phase;
  emit phaseChanged();
}

void ToastService::after(std::chrono::milliseconds delay, std::function<void()> step) {
  // The step keeps the generation it was scheduled under: one made at 0 does nothing once clear()
  // has raised the count to 1, so an old timer cannot move a newer toast's phase.
  step = [this, generation = generation_, step = std::move(step)] {
    if (generation == generation_)
      step();
  };
  if (scheduler_)
    scheduler_(delay, std::move(step));
  else
    QTimer::singleShot(delay, this, std::move(step));
}

QColor ToastService::backgroundFor(int level) {
  switch (level) {
  case Error:
    return MyColorsTokens::errorRed50();
  case Success:
    return MyColorsTokens::successGreen50();
  default:
    return MyColorsTokens::warningYellow50();
  }
}

QColor ToastService::textFor(int level) {
  switch (level) {
  case Error:
    return MyColorsTokens::errorRed700();
  case Success:
    return MyColorsTokens::successGreen700();
  default:
    return MyColorsTokens::warningYellow700();
  }
}

ToastService& fToast() {
  static ToastService service{ToastService::Scheduler{}};
  return service;
}
