#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

// The XDG desktop portal's file chooser on its own connection to the session bus: it owns
// the portal's name while it lives, records each SaveFile and answers on the request's path
// with `response` and `uris`, at once or when the test says. Only one may live on a bus.
class FileChooserPortal : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")
public:
  struct Call {
    QString title;
    QVariantMap options;
    QString caller;      // the asking connection's unique name
    QString requestPath; // where the answer goes
  };

  FileChooserPortal();
  ~FileChooserPortal() override;

  bool isServing() const { return serving_; }
  // Sends the answer to the last call, as the portal does once the user has chosen.
  void answer();

  uint response = 0; // 0 chosen, 1 cancelled, 2 ended otherwise
  QStringList uris;
  bool answersAtOnce = true;
  QList<Call> received;

public slots:
  QDBusObjectPath SaveFile(const QString& parentWindow, const QString& title, const QVariantMap& options);

private:
  QDBusConnection bus_;
  bool serving_ = false;
};
