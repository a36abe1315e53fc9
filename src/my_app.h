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
// the router and the sessions, the connectivity monitor, the update notice and the key
// bindings. Lives for the whole run. The window hands it to its root item (the required
// property "app"); what QML makes under that item finds it with of().
class MyApp : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The application object is created once at start")
  Q_PROPERTY(AppRouter* router READ router CONSTANT)

public:
  // Without a connectivity service (never in the program) nothing watches the network.
  MyApp(Connectivity* connectivity, std::unique_ptr<Repository> repository, QObject* parent = nullptr);
  ~MyApp() override;

  // The application of the window whose QML made `object`, read through the contexts it was
  // made in; null for an object made outside such a window (a page loaded on its own).
  static MyApp* of(const QObject* object);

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
