#pragma once

#include <QColor>
#include <QObject>
#include <QQueue>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <functional>
#include <optional>

class QJSEngine;
class QQmlEngine;

// The toast queue: one toast on screen at a time; each fades in over 350 ms, stays 3 s and
// fades out over 350 ms before the next one starts. The timing lives here; the toast host in
// the window only animates its opacity from `phase` and draws the body.
class ToastService : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
  Q_PROPERTY(QString message READ message NOTIFY toastChanged)
  Q_PROPERTY(int level READ level NOTIFY toastChanged)
  Q_PROPERTY(bool margined READ margined NOTIFY toastChanged)
  Q_PROPERTY(int fadeMilliseconds READ fadeMilliseconds CONSTANT)

public:
  enum class Phase { Hidden, FadingIn, Shown, FadingOut };
  Q_ENUM(Phase)

  enum Level { Error = 0, Success = 1, Warning = 2 };
  Q_ENUM(Level)

  static constexpr std::chrono::milliseconds fade{350};
  static constexpr std::chrono::milliseconds shown{3000};

  // Runs `action` once after `delay`; the service calls it for every step of a toast.
  using Scheduler = std::function<void(std::chrono::milliseconds delay, std::function<void()> action)>;

  // With an empty scheduler, steps run on single-shot timers of the event loop. Not default
  // constructible on purpose: QML would then build its own instance instead of asking
  // create() for the process's one.
  explicit ToastService(Scheduler scheduler, QObject* parent = nullptr);
  static ToastService* create(QQmlEngine*, QJSEngine*);

  // An absent message shows an empty text. Level 0 is an error, 1 a success, anything else a
  // warning.
  void toast(const std::optional<QString>& message, int level);
  // A success toast with the fixed margins of the margined body.
  void marginedToast(const std::optional<QString>& message);
  // Drops every toast, the one on screen too, at once and without fading.
  void clear();
  // While held (the unlock page covers the wallet), a toast asked for is dropped: an answer that
  // arrives late must not show anything of the wallet above that page.
  void setHeld(bool held) { held_ = held; }

  // The colours of a toast body by level: error red, success green, anything else warning
  // yellow, in the active theme. The margined body always takes the success colours.
  Q_INVOKABLE static QColor backgroundFor(int level);
  Q_INVOKABLE static QColor textFor(int level);

  Phase phase() const { return phase_; }
  QString message() const { return current_.message; }
  int level() const { return current_.level; }
  bool margined() const { return current_.margined; }
  int pendingCount() const { return static_cast<int>(queue_.size()); }
  int fadeMilliseconds() const { return static_cast<int>(fade.count()); }

signals:
  // A toast was asked for; it shows once those before it have gone, unless an equal toast is
  // showing with nothing after it or is the last one waiting.
  void requested(const QString& message, int level);
  void phaseChanged();
  void toastChanged();

private:
  struct Request {
    QString message;
    int level = Warning;
    bool margined = false;
    bool operator==(const Request&) const = default;
  };

  void enqueue(Request request);
  void showNext();
  void enter(Phase phase);
  void after(std::chrono::milliseconds delay, std::function<void()> step);

  Scheduler scheduler_;
  QQueue<Request> queue_;
  Request current_;
  Phase phase_ = Phase::Hidden;
  // Counts clear() calls; a step scheduled before the latest one no longer runs.
  int generation_ = 0;
  bool held_ = false;
};

// The one toast queue of the process.
ToastService& fToast();
