#pragma once

#include "escape_key_filter.h"
#include "presentation/routes/app_router.h"
#include "return_key_filter.h"
#include "state/bloc_providers.h"
#include "state/sessions.h"
#include "state/update_notice.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

class AutoLock;
class Connectivity;
class ConnectivityMonitor;
class Repository;

// The application object mounted in the window: the one Repository, the four state holders,
// the router and the sessions (which it makes the process-wide ones), the connectivity
// monitor, the update notice and the key bindings. Lives for the whole run; pages find it with instance().
class MyApp : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The application object is created once at start")
  Q_PROPERTY(AppRouter* router READ router CONSTANT)

public:
  // Without a connectivity service (never in the program) nothing watches the network.
  MyApp(Connectivity* connectivity, std::unique_ptr<Repository> repository, QObject* parent = nullptr);
  ~MyApp() override;

  // The application of this run, or null before it is created.
  static MyApp* instance();

  AppRouter* router() { return &router_; }
  BlocProviders& blocProviders() { return blocProviders_; }
  Repository& repository() { return *repository_; }
  Sessions& sessions() { return sessions_; }
  AutoLock& autoLock() { return *autoLock_; }
  UpdateNotice& updateNotice() { return updateNotice_; }

private:
  std::unique_ptr<Repository> repository_;
  BlocProviders blocProviders_;
  AppRouter router_;
  Sessions sessions_;
  // Locks through the sessions, so it goes before them.
  std::unique_ptr<AutoLock> autoLock_;
  EscapeKeyFilter escapeKeyFilter_;
  ReturnKeyFilter returnKeyFilter_;
  std::unique_ptr<ConnectivityMonitor> connectivityMonitor_;
  UpdateNotice updateNotice_;
};
