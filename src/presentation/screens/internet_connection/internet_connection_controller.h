#pragma once

#include "presentation/screens/page_state.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class Connectivity;
class Navigator;

// The buttons of the no-internet page. "Try Again" closes the page when the machine has a
// usable link again and warns otherwise; there is no automatic retry.
class InternetConnectionController : public PageState {
  Q_OBJECT
  QML_ELEMENT

public:
  // From the page: the platform's connectivity service, and the application's router once attached.
  explicit InternetConnectionController(QObject* parent = nullptr);
  InternetConnectionController(Connectivity* connectivity, Navigator* navigator, QObject* parent = nullptr);

  Q_INVOKABLE void tryAgain();
  Q_INVOKABLE void openWebsite();

private:
  void attach(MyApp& app) override;

  Connectivity* connectivity_;
  Navigator* navigator_;
};
