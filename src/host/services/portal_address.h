#pragma once

#include <QString>

// Where the XDG desktop portal answers on the session bus; its interfaces (settings, file
// chooser, requests) live on this one object.
namespace PortalAddress {
inline const QString Service = QStringLiteral("org.freedesktop.portal.Desktop");
inline const QString Path = QStringLiteral("/org/freedesktop/portal/desktop");
} // namespace PortalAddress
