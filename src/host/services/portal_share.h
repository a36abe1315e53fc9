#pragma once

#include "platform/share.h"

#include <QDBusConnection>

// Linux desktops have no share sheet. What a desktop person uses instead is offered: the text
// or the picture put on the clipboard, and the picture saved where the user chooses, through
// the XDG desktop portal's file chooser (FileChooser.SaveFile, which also works inside
// sandboxes). Without a portal on the session bus the caller asks with a chooser of its own.
class PortalShare : public Share {
  Q_OBJECT
public:
  explicit PortalShare(QObject* parent = nullptr);
  PortalShare(const QDBusConnection& bus, QObject* parent);

  QList<Way> ways() const override;
  QCoro::Task<SaveChoice> chooseSaveFile(QString title, QString folder, QString name) override;

private:
  QDBusConnection bus_;
  quint64 requests_ = 0;
};
