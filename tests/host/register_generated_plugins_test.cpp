/*
 * Checks what RegisterGeneratedPlugins puts into a PlatformServices registry for a window: the
 * roles in order, the interface behind each role, how long the services live, and the link from a
 * notification click to the window. Each case makes its own registry and window, registers, and
 * then fetches services by role with get().
 */
#include "platform/connectivity.h"
#include "platform/desktop_appearance.h"
#include "platform/device_info.h"
#include "platform/file_locations.h"
#include "platform/local_notifications.h"
#include "platform/messaging_setup.h"
#include "platform/package_info.h"
#include "platform/platform_services.h"
#include "platform/preferences.h"
#include "platform/push_messaging.h"
#include "platform/screen_info.h"
#include "platform/secure_store.h"
#include "platform/share.h"
#include "platform/url_opener.h"
#include "platform/video.h"
#include "platform/window_manager.h"
#include "register_generated_plugins.h"

#include <QQuickView>
#include <gtest/gtest.h>

TEST(RegisterGeneratedPlugins, RegistersEveryRoleInOrderWithItsInterface) {
  PlatformServices registry;
  QQuickView window;
  RegisterGeneratedPlugins(registry, window);

  using P = PlatformServices;
  // The lists are compared in order, so a new role needs its exact place here as well as a get()
  // check below.
  EXPECT_EQ(registry.roles(),
            (QStringList{P::Connectivity, P::DeviceInfo, P::MessagingSetup, P::PushMessaging, P::LocalNotifications,
                         P::PackageInfo, P::FileLocations, P::ScreenInfo, P::Share, P::Preferences, P::SecureStore,
                         P::UrlOpener, P::Video, P::WindowManager, P::DesktopAppearance}));
  // The role list holds only names; these checks show that each role has a service of the expected
  // interface.
  EXPECT_TRUE(registry.get<Connectivity>(P::Connectivity));
  EXPECT_TRUE(registry.get<DeviceInfo>(P::DeviceInfo));
  EXPECT_TRUE(registry.get<MessagingSetup>(P::MessagingSetup));
  EXPECT_TRUE(registry.get<PushMessaging>(P::PushMessaging));
  EXPECT_TRUE(registry.get<LocalNotifications>(P::LocalNotifications));
  EXPECT_TRUE(registry.get<PackageInfo>(P::PackageInfo));
  EXPECT_TRUE(registry.get<FileLocations>(P::FileLocations));
  EXPECT_TRUE(registry.get<ScreenInfo>(P::ScreenInfo));
  EXPECT_TRUE(registry.get<Share>(P::Share));
  EXPECT_TRUE(registry.get<Preferences>(P::Preferences));
  EXPECT_TRUE(registry.get<SecureStore>(P::SecureStore));
  EXPECT_TRUE(registry.get<UrlOpener>(P::UrlOpener));
  EXPECT_TRUE(registry.get<Video>(P::Video));
  EXPECT_TRUE(registry.get<WindowManager>(P::WindowManager));
  EXPECT_TRUE(registry.get<DesktopAppearance>(P::DesktopAppearance));
}

TEST(RegisterGeneratedPlugins, TheWindowOwnsTheServices) {
  PlatformServices registry;
  {
    // The inner scope destroys the window while the registry lives on, which lets the registry be
    // asked afterwards.
    QQuickView window;
    RegisterGeneratedPlugins(registry, window);
  }
  // The lookup has to give null here, not a pointer to a destroyed service.
  EXPECT_EQ(registry.get<Connectivity>(PlatformServices::Connectivity), nullptr);
}

TEST(RegisterGeneratedPlugins, AClickOnANotificationBringsTheWindowBack) {
  PlatformServices registry;
  QQuickView window;
  RegisterGeneratedPlugins(registry, window);
  window.showMinimized();
  // Emitting the signal plays the part of the click. No events are handled before the checks, so
  // the window has to be restored during the emit itself.
  emit registry.get<LocalNotifications>(PlatformServices::LocalNotifications)->activated();
  EXPECT_TRUE(window.isVisible());
  // A minimized window still counts as visible in Qt, so isVisible() alone would not show that it
  // came back.
  EXPECT_FALSE(window.windowStates() & Qt::WindowMinimized);
}
