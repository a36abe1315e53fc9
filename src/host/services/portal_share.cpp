#include "services/portal_share.h"

#include "services/portal_address.h"

#include <QCoro/QCoroSignal>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QFile>
#include <QLoggingCategory>
#include <QUrl>
#include <QVariantMap>
#include <memory>
#include <optional>

Q_LOGGING_CATEGORY(lcShare, "velorapay.share")

namespace {
const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");
constexpr uint ResponseSuccess = 0;
constexpr uint ResponseCancelled = 1;
} // namespace

// The answer to one portal request: the portal sends it as the Response signal of a request
// object of its own, whose path the caller knows from its handle token.
class PortalRequest : public QObject {
  Q_OBJECT
public:
  std::optional<uint> code;
  QVariantMap results;

public slots:
  void Response(uint response, const QVariantMap& answer) {
    if (code)
      return;
    code = response;
    results = answer;
    emit answered();
  }

signals:
  void answered();
};

PortalShare::PortalShare(QObject* parent) : PortalShare(QDBusConnection::sessionBus(), parent) {}

PortalShare::PortalShare(const QDBusConnection& bus, QObject* parent) : Share(parent), bus_(bus) {}

QList<Share::Way> PortalShare::ways() const {
  return {Way::CopyText, Way::CopyPicture, Way::SavePicture};
}

QCoro::Task<Share::SaveChoice> PortalShare::chooseSaveFile(QString title, QString folder, QString name) {
  using Outcome = SaveChoice::Outcome;
  QDBusConnection bus = bus_; // the coroutine reads nothing of this object after its first wait
  if (!bus.isConnected())
    co_return SaveChoice{Outcome::NoChooser, {}};
  // The request's path is made of this connection's unique name and the token; listening
  // before the call means the answer cannot come first. Only the portal's owner is heard.
  const QString token = QStringLiteral("velorapay%1").arg(++requests_);
  const QString sender = bus.baseService().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
  const QString requestPath = PortalAddress::Path + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
  auto request = std::make_unique<PortalRequest>();
  bus.connect(PortalAddress::Service, requestPath, RequestInterface, QStringLiteral("Response"), request.get(),
               SLOT(Response(uint, QVariantMap)));

  QByteArray folderBytes = QFile::encodeName(folder);
  folderBytes.append('\0'); // the portal takes the folder as a NUL-terminated byte string
  const QVariantMap options{{QStringLiteral("handle_token"), token},
                            {QStringLiteral("modal"), true},
                            {QStringLiteral("current_name"), name},
                            {QStringLiteral("current_folder"), folderBytes}};
  QDBusMessage call = QDBusMessage::createMethodCall(PortalAddress::Service, PortalAddress::Path,
                                                     QStringLiteral("org.freedesktop.portal.FileChooser"),
                                                     QStringLiteral("SaveFile"));
  call << QString() << title << options;
  QDBusPendingCallWatcher watcher(bus.asyncCall(call));
  co_await qCoro(&watcher, &QDBusPendingCallWatcher::finished);
  const QDBusMessage reply = watcher.reply();
  if (reply.type() == QDBusMessage::ErrorMessage) {
    qCInfo(lcShare).noquote() << "no desktop file chooser:" << reply.errorMessage();
    co_return SaveChoice{Outcome::NoChooser, {}};
  }
  // Portals before version 0.9 chose the request's path themselves.
  const QString answeredPath = reply.arguments().value(0).value<QDBusObjectPath>().path();
  if (!answeredPath.isEmpty() && answeredPath != requestPath) {
    bus.disconnect(PortalAddress::Service, requestPath, RequestInterface, QStringLiteral("Response"), request.get(),
                    SLOT(Response(uint, QVariantMap)));
    bus.connect(PortalAddress::Service, answeredPath, RequestInterface, QStringLiteral("Response"), request.get(),
                 SLOT(Response(uint, QVariantMap)));
  }
  if (!request->code)
    co_await qCoro(request.get(), &PortalRequest::answered);
  bus.disconnect(PortalAddress::Service, answeredPath.isEmpty() ? requestPath : answeredPath, RequestInterface,
                  QStringLiteral("Response"), request.get(), SLOT(Response(uint, QVariantMap)));
  if (*request->code == ResponseCancelled)
    co_return SaveChoice{Outcome::Cancelled, {}};
  if (*request->code != ResponseSuccess) {
    qCInfo(lcShare) << "the desktop file chooser ended without an answer (" << *request->code << ")";
    co_return SaveChoice{Outcome::NoChooser, {}};
  }
  const QUrl chosen(request->results.value(QStringLiteral("uris")).toStringList().value(0));
  if (!chosen.isLocalFile()) {
    qCWarning(lcShare) << "the file chooser answered with no local file; nothing saved";
    co_return SaveChoice{Outcome::Cancelled, {}};
  }
  co_return SaveChoice{Outcome::Chosen, chosen.toLocalFile()};
}

#include "portal_share.moc"
