/*
 * Keeps the desktop's colour-scheme preference in step with the portal. The constructor subscribes
 * to changes and then asks for the present value without blocking; the answer and the later
 * signals both end in take(), which stores the scheme and emits only when it differs. Until an
 * answer arrives the scheme is NoPreference.
 */
#include "services/portal_desktop_appearance.h"

#include "services/portal_address.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAppearance, "velorapay.appearance")

namespace {
const QString SettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString AppearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString ColorSchemeKey = QStringLiteral("color-scheme");

// Read (older portals) wraps the value in one more variant than ReadOne does.
QVariant unwrapped(QVariant value) {
  // Peels as many layers as there are, so the answers of both methods and the signal's value can
  // share take().
  while (value.canConvert<QDBusVariant>())
    value = value.value<QDBusVariant>().variant();
  return value;
}
} // namespace

PortalDesktopAppearance::PortalDesktopAppearance(QObject* parent) : DesktopAppearance(parent) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected())
    return;
  // Subscribing comes before asking, so a change made between the two is not lost.
  bus.connect(PortalAddress::Service, PortalAddress::Path, SettingsInterface, QStringLiteral("SettingChanged"), this,
               SLOT(onSettingChanged(QString, QString, QDBusVariant)));
  read(QStringLiteral("ReadOne"));
}

void PortalDesktopAppearance::read(const QString& method) {
  QDBusMessage ask = QDBusMessage::createMethodCall(PortalAddress::Service, PortalAddress::Path, SettingsInterface, method);
  ask << AppearanceGroup << ColorSchemeKey;
  // The watcher is a child of this object, so an answer that comes after its destruction calls
  // nothing.
  auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(ask), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, method](QDBusPendingCallWatcher* call) {
    call->deleteLater();
    const QDBusPendingReply<QDBusVariant> reply = *call;
    if (reply.isError()) {
      // Only a missing ReadOne leads to a second question. Read does not meet this condition, so
      // there are at most two calls.
      if (method == QLatin1String("ReadOne") && reply.error().type() == QDBusError::UnknownMethod) {
        read(QStringLiteral("Read"));
        return;
      }
      qCInfo(lcAppearance) << "no colour-scheme preference from the desktop:" << reply.error().message();
      return;
    }
    // A change announced while the question was on its way is newer than this answer.
    if (!changedWhileReading_)
      take(reply.argumentAt(0));
  });
}

void PortalDesktopAppearance::onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value) {
  // The portal sends this signal for its other settings too.
  if (group != AppearanceGroup || key != ColorSchemeKey)
    return;
  // Never cleared: the only reads are those begun by the constructor, and once a change is heard
  // their answer is out of date.
  changedWhileReading_ = true;
  take(value.variant());
}

void PortalDesktopAppearance::take(const QVariant& value) {
  bool number = false;
  const uint code = unwrapped(value).toUInt(&number);
  // Values the portal may add later read as no preference.
  ColorScheme scheme = ColorScheme::NoPreference;
  if (number && code == 1)
    scheme = ColorScheme::PreferDark;
  else if (number && code == 2)
    scheme = ColorScheme::PreferLight;
  // A first answer of 0 equals the initial NoPreference and emits nothing.
  if (scheme == scheme_)
    return;
  scheme_ = scheme;
  emit colorSchemeChanged();
}
