#include "services/portal_share.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusUnixFileDescriptor>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QUrl>
#include <QVariantMap>

Q_LOGGING_CATEGORY(lcShare, "velorapay.share")

PortalShare::PortalShare(QObject* parent) : PortalShare(QDBusConnection::sessionBus(), parent) {}

PortalShare::PortalShare(const QDBusConnection& bus, QObject* parent) : Share(parent), bus_(bus) {}

void PortalShare::shareFile(const QString& filePath, const QString& /*text*/) {
  QFile file(filePath);
  if (!file.open(QIODevice::ReadOnly)) {
    qCWarning(lcShare) << "nothing to share, the file cannot be read:" << file.errorString();
    return;
  }
  if (!bus_.isConnected()) {
    openContainingFolder(filePath);
    return;
  }
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
      QStringLiteral("org.freedesktop.portal.OpenURI"), QStringLiteral("OpenDirectory"));
  // The portal receives the open file, not its name: it learns nothing else from this program.
  call << QString() << QVariant::fromValue(QDBusUnixFileDescriptor(file.handle())) << QVariantMap();
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, filePath](QDBusPendingCallWatcher* finished) {
    finished->deleteLater();
    if (!finished->isError())
      return;
    qCInfo(lcShare) << "no desktop portal (" << finished->error().message() << "); opening the folder directly";
    openContainingFolder(filePath);
  });
}

void PortalShare::openContainingFolder(const QString& filePath) {
  const QUrl folder = QUrl::fromLocalFile(QFileInfo(filePath).absolutePath());
  if (!QDesktopServices::openUrl(folder))
    qCWarning(lcShare) << "the desktop could not open the folder" << folder.toLocalFile();
}
