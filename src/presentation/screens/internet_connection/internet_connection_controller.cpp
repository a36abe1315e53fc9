/*
 * Handles the two buttons of the no-internet page. The constructor used by the page starts with a
 * null navigator, and attach() fills it in from the application's router. The link state is read
 * afresh on each press, so nothing is remembered between tries.
 */
#include "presentation/screens/internet_connection/internet_connection_controller.h"

#include "connectivity_monitor.h"
#include "core/constants/product_site.h"
#include "my_app.h"
#include "platform/platform_services.h"
#include "state/navigator.h"
#include "utilities/toast_service.h"
#include "utilities/utils.h"

InternetConnectionController::InternetConnectionController(QObject* parent)
    : InternetConnectionController(PlatformServices::instance().get<Connectivity>(PlatformServices::Connectivity),
                                   nullptr, parent) {}

InternetConnectionController::InternetConnectionController(Connectivity* connectivity, Navigator* navigator,
                                                           QObject* parent)
    : PageState(parent), connectivity_(connectivity), navigator_(navigator) {}

void InternetConnectionController::attach(MyApp& app) {
  navigator_ = app.router();
}

void InternetConnectionController::tryAgain() {
  // Without a connectivity service the machine counts as offline, so the warning is shown.
  if (connectivity_ && ConnectivityMonitor::isOnline(connectivity_->current())) {
    // Until attach() has supplied the router, a press while online has no effect.
    if (navigator_)
      navigator_->pop();
    return;
  }
  // This warning is shown as written, in every language.
  fToast().toast(QStringLiteral("Please check your internet connection"), ToastService::Warning);
}

void InternetConnectionController::openWebsite() {
  Utils::launchURL(productWebsite());
}
