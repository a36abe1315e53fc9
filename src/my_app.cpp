#include "my_app.h"

#include "connectivity_monitor.h"

#include <QCoreApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcApp, "velorapay.app")

// A desktop window has no orientation to lock: the portrait preference of handheld
// devices has no counterpart here.
MyApp::MyApp(Connectivity* connectivity, QObject* parent) : QObject(parent) {
  Navigator::setInstance(&router_);
  QCoreApplication::instance()->installEventFilter(&escapeKeyFilter_);
  if (connectivity)
    connectivityMonitor_ = std::make_unique<ConnectivityMonitor>(*connectivity);
  else
    qCWarning(lcApp) << "no connectivity service; the no-internet page will not open by itself";
}

MyApp::~MyApp() = default;
