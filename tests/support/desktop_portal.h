#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusVariant>
#include <QObject>

// The XDG desktop portal's Settings interface, as another program on the session bus: it owns
// the portal's name while it lives and answers the colour-scheme question with `colorScheme`.
// An older portal knows Read alone. Only one may live on a bus at a time.
class DesktopPortal : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
  explicit DesktopPortal(uint colorScheme, bool older = false);
  ~DesktopPortal() override;

  // False without a session bus or when the name could not be taken.
  bool isServing() const { return serving_; }
  // Announces a changed setting to this test process alone: the other test programs on the
  // shared bus keep their themes.
  void settingChanged(const QString& group, const QString& key, uint value);

  uint colorScheme;
  int questions = 0;

public slots:
  QDBusVariant ReadOne(const QString& group, const QString& key);
  QDBusVariant Read(const QString& group, const QString& key);

private:
  QDBusVariant answer(const QString& group, const QString& key, bool wrapped);

  bool older_;
  QDBusConnection bus_;
  bool serving_ = false;
};
