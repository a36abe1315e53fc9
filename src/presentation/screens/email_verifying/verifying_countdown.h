#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class CodeAndPasswordSteps;

// The code page's five-minute wait before a new code may be asked for. It sets the steps'
// end time when it starts and again with each new code, and shows the time left as MM:SS.
class VerifyingCountdown : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT
  Q_PROPERTY(CodeAndPasswordSteps* steps READ steps WRITE setSteps NOTIFY stepsChanged)
  Q_PROPERTY(QString remaining READ remaining NOTIFY ticked)
  Q_PROPERTY(bool expired READ expired NOTIFY ticked)

public:
  static constexpr qint64 WaitMilliseconds = 300000;

  explicit VerifyingCountdown(QObject* parent = nullptr);

  CodeAndPasswordSteps* steps() const { return steps_; }
  void setSteps(CodeAndPasswordSteps* steps);
  QString remaining() const;
  bool expired() const;

  void classBegin() override {}
  void componentComplete() override { restart(); }

  // "Didn’t receive code?": one new code, and the wait starts again.
  Q_INVOKABLE void resend();

signals:
  void stepsChanged();
  void ticked();

private:
  void restart();
  qint64 millisecondsLeft() const;

  QPointer<CodeAndPasswordSteps> steps_;
  QTimer ticker_;
};
