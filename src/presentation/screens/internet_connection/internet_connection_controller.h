#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class Connectivity;

// The buttons of the no-internet page. "Try Again" closes the page when the machine has a
// usable link again and warns otherwise; there is no automatic retry.
class InternetConnectionController : public QObject {
  Q_OBJECT
  QML_ELEMENT

public:
  // From the page: the platform's connectivity service.
  explicit InternetConnectionController(QObject* parent = nullptr);
  explicit InternetConnectionController(Connectivity* connectivity, QObject* parent = nullptr);

  Q_INVOKABLE void tryAgain();
  Q_INVOKABLE void openWebsite();

private:
  Connectivity* connectivity_;
};
