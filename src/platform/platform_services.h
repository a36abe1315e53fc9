#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

// The seam between the host program and App. The host registers one object per role;
// App asks for a role and casts to the interface it expects. Tests register doubles.
class PlatformServices {
public:
  // Role names, in the order the host registers them.
  static constexpr const char* Connectivity = "connectivity";
  static constexpr const char* DeviceInfo = "device_info";
  static constexpr const char* MessagingSetup = "messaging_setup";
  static constexpr const char* PushMessaging = "push_messaging";
  static constexpr const char* LocalNotifications = "local_notifications";
  static constexpr const char* PackageInfo = "package_info";
  static constexpr const char* FileLocations = "file_locations";
  static constexpr const char* ScreenInfo = "screen_info";
  static constexpr const char* Share = "share";
  static constexpr const char* Preferences = "preferences";
  static constexpr const char* SecureStore = "secure_store";
  static constexpr const char* UrlOpener = "url_opener";
  static constexpr const char* Video = "video";
  static constexpr const char* WindowManager = "window_manager";
  static constexpr const char* DesktopAppearance = "desktop_appearance";

  static PlatformServices& instance();

  // The registry does not own the service; the host (or the test) keeps it alive.
  void registerService(const QString& role, QObject* service);
  void clear();
  QStringList roles() const { return order_; }

  template <class T> T* get(const QString& role) const {
    return qobject_cast<T*>(services_.value(role).data());
  }

private:
  QHash<QString, QPointer<QObject>> services_;
  QStringList order_;
};
