#include "presentation/screens/internet_connection/internet_connection_controller.h"

#include "connectivity_monitor.h"
#include "core/constants/product_site.h"
#include "platform/platform_services.h"
#include "state/navigator.h"
#include "utilities/toast_service.h"
#include "utilities/utils.h"

InternetConnectionController::InternetConnectionController(QObject* parent)
    : InternetConnectionController(PlatformServices::instance().get<Connectivity>(PlatformServices::Connectivity),
                                   parent) {}

InternetConnectionController::InternetConnectionController(Connectivity* connectivity, QObject* parent)
    : QObject(parent), connectivity_(connectivity) {}

void InternetConnectionController::tryAgain() {
  if (connectivity_ && ConnectivityMonitor::isOnline(connectivity_->current())) {
    if (Navigator* navigator = Navigator::instance())
      navigator->pop();
    return;
  }
  // This warning is shown as written, in every language.
  fToast().toast(QStringLiteral("Please check your internet connection"), ToastService::Warning);
}

void InternetConnectionController::openWebsite() {
  Utils::launchURL(productWebsite());
}
