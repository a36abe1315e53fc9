#pragma once

#include "app_id.h"

#include <QObject>
#include <QString>

class QLocalServer;

// One client per desktop session: the first start owns a well-known name on the session bus
// (or, with no bus, a local socket in the runtime folder) and a later start, finding it taken,
// asks the owner to bring its window forward and ends. Two clients on one stored session
// would each renew and clear the other's cookie.
class SingleInstance : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "com.velorapay.Velorapay") // AppId: moc takes a literal only
public:
  static constexpr auto BusName = AppId;
  static constexpr auto ObjectPath = "/com/velorapay/Velorapay";

  explicit SingleInstance(QObject* parent = nullptr);

  // True when this process is now the running client. False when another one runs: it has
  // been asked to show its window, and this process should end.
  bool claim();

public slots:
  // Called by a later start (over the bus, or through the socket).
  Q_SCRIPTABLE void Activate();

signals:
  void activationRequested();

private:
  bool claimSocket();

  QLocalServer* server_ = nullptr;
};
