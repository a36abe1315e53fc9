/*
 * Creates the services and files each under its role. An empty push gateway address selects the
 * unconfigured messaging pair, and slow work is put off until the first frame or the first
 * connection. Each service gets the window as its QObject parent, so it lives until the window is
 * destroyed, and a pointer taken from the registry must not be used after that.
 */
#include "register_generated_plugins.h"

#include "data/api/backend_config.h"
#include "main_window.h"
#include "platform/platform_services.h"
#include "services/browser_url_opener.h"
#include "services/build_package_info.h"
#include "services/desktop_notifications.h"
#include "services/gateway_push_messaging.h"
#include "services/keychain_secure_store.h"
#include "services/machine_device_info.h"
#include "services/multimedia_video.h"
#include "services/network_connectivity.h"
#include "services/portal_desktop_appearance.h"
#include "services/portal_share.h"
#include "services/primary_screen_info.h"
#include "services/quick_window_manager.h"
#include "services/settings_preferences.h"
#include "services/standard_file_locations.h"
#include "services/unconfigured_messaging.h"

#include <QQuickView>

// MainWindow's constructor fetches Preferences straight after this call, so that role must be
// registered by the time it returns.
void RegisterGeneratedPlugins(PlatformServices& registry, QQuickView& window) {
  auto* connectivity = new NetworkConnectivity(&window);
  registry.registerService(PlatformServices::Connectivity, connectivity);
  // Qt's network information backend loads GIO and asks NetworkManager over D-Bus: nothing on
  // the first frame needs it, so it loads once that frame is out.
  QObject::connect(&window, &QQuickWindow::frameSwapped, connectivity, &NetworkConnectivity::watch,
                   Qt::SingleShotConnection);
  registry.registerService(PlatformServices::DeviceInfo, new MachineDeviceInfo(&window));
  const BackendConfig& backend = BackendConfig::current();
  // One test picks both messaging roles, so the setup and the messaging service match, and both
  // roles are filled either way.
  if (backend.pushGateway().isEmpty()) {
    registry.registerService(PlatformServices::MessagingSetup, new UnconfiguredMessagingSetup(&window));
    registry.registerService(PlatformServices::PushMessaging, new UnconfiguredPushMessaging(&window));
  } else {
    registry.registerService(PlatformServices::MessagingSetup,
                             new GatewayMessagingSetup(backend.pushGateway(), &window));
    // The lambda holds its own copy of the configuration. The certificates are asked for when
    // GatewayPushMessaging first opens its connection, not here.
    registry.registerService(PlatformServices::PushMessaging,
                             new GatewayPushMessaging(backend.pushGateway(), [backend] { return backend.caCertificates(); }, &window));
  }
  // Kept in a variable because its activated signal is connected below. The window is the context
  // object there, so the connection ends with it.
  auto* notifications = new DesktopNotifications(&window);
  registry.registerService(PlatformServices::LocalNotifications, notifications);
  // A click on a notification brings the window forward, and does nothing else.
  QObject::connect(notifications, &LocalNotifications::activated, &window,
                   [&window] { MainWindow::bringForward(window); });
  registry.registerService(PlatformServices::PackageInfo, new BuildPackageInfo(&window));
  registry.registerService(PlatformServices::FileLocations, new StandardFileLocations(&window));
  registry.registerService(PlatformServices::ScreenInfo, new PrimaryScreenInfo(&window));
  registry.registerService(PlatformServices::Share, new PortalShare(&window));
  registry.registerService(PlatformServices::Preferences, new SettingsPreferences(&window));
  registry.registerService(PlatformServices::SecureStore, new KeychainSecureStore(&window));
  registry.registerService(PlatformServices::UrlOpener, new BrowserUrlOpener(&window));
  registry.registerService(PlatformServices::Video, new MultimediaVideo(&window));
  registry.registerService(PlatformServices::WindowManager, new QuickWindowManager(window, &window));
  registry.registerService(PlatformServices::DesktopAppearance, new PortalDesktopAppearance(&window));
}
