#pragma once

#include "platform/share.h"

#include <QDBusConnection>

// Linux desktops have no share sheet. Sharing a file shows it in its folder, where the user
// can attach it to a message, drag it to a chat or copy it elsewhere: the XDG desktop
// portal's OpenURI.OpenDirectory opens the file manager with the file selected (and works
// inside sandboxes); without a portal the folder is opened through QDesktopServices. The
// accompanying text cannot travel with a folder view and is not used.
class PortalShare : public Share {
  Q_OBJECT
public:
  explicit PortalShare(QObject* parent = nullptr);
  PortalShare(const QDBusConnection& bus, QObject* parent);

  void shareFile(const QString& filePath, const QString& text) override;

private:
  void openContainingFolder(const QString& filePath);

  QDBusConnection bus_;
};
