/*
 * Checks the colour scheme that PortalDesktopAppearance reports from a desktop portal on the
 * session bus: at start, after change signals, and with no portal there. The cases with a portal
 * put a DesktopPortal on the bus first and then make the appearance through started(), which
 * returns once the first answer has been handled. From there they compare colorScheme() and, for
 * changes, watch colorSchemeChanged with a spy.
 */
#include "services/portal_desktop_appearance.h"
#include "support/desktop_portal.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {
using Scheme = DesktopAppearance::ColorScheme;

class PortalDesktopAppearanceTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running, so without a bus the cases count as
    // skipped, not failed.
    if (!QDBusConnection::sessionBus().isConnected())
      GTEST_SKIP() << "no session bus (run inside dbus-run-session)";
  }

  // The appearance as the program makes it at start, once it has its answer: the portal
  // answers in order, so its answer to a later ping comes after the one to the question.
  std::unique_ptr<PortalDesktopAppearance> started(const DesktopPortal& portal) {
    auto appearance = std::make_unique<PortalDesktopAppearance>();
    // qWaitFor keeps handling events while it waits. EXPECT is used because ASSERT cannot stand in
    // a function that returns a value.
    EXPECT_TRUE(QTest::qWaitFor([&] { return portal.questions > 0; }, 5000));
    QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
        "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop", "org.freedesktop.DBus.Peer", "Ping"));
    // The answer that came in during the blocking call is still queued; handling the pending
    // events delivers it.
    QCoreApplication::processEvents();
    return appearance;
  }
};

struct ReadCase {
  uint portalValue;
  Scheme scheme;
};

TEST_F(PortalDesktopAppearanceTest, ReadsThePreferenceFromNewAndOlderPortals) {
  // 7 lies outside the known values 0 to 2 and has to read like 0, as no preference.
  const ReadCase cases[] = {{0, Scheme::NoPreference}, {1, Scheme::PreferDark}, {2, Scheme::PreferLight},
                            {7, Scheme::NoPreference}};
  for (const bool older : {false, true}) {
    for (const ReadCase& c : cases) {
      DesktopPortal portal(c.portalValue, older);
      ASSERT_TRUE(portal.isServing());
      const auto appearance = started(portal);
      EXPECT_EQ(appearance->colorScheme(), c.scheme) << "value " << c.portalValue << (older ? " (Read)" : " (ReadOne)");
    }
  }
}

TEST_F(PortalDesktopAppearanceTest, FollowsTheDesktopsChangesWhileRunning) {
  DesktopPortal portal(2);
  ASSERT_TRUE(portal.isServing());
  const auto appearance = started(portal);
  ASSERT_EQ(appearance->colorScheme(), Scheme::PreferLight);
  // Made after the first answer was handled, so the step to PreferLight at start is not counted.
  QSignalSpy changed(appearance.get(), &DesktopAppearance::colorSchemeChanged);

  portal.settingChanged("org.freedesktop.appearance", "accent-color", 1); // another setting
  portal.settingChanged("org.gnome.desktop.interface", "color-scheme", 1); // another group
  portal.settingChanged("org.freedesktop.appearance", "color-scheme", 1);
  ASSERT_TRUE(changed.wait(5000));
  EXPECT_EQ(appearance->colorScheme(), Scheme::PreferDark);
  EXPECT_EQ(changed.count(), 1);

  portal.settingChanged("org.freedesktop.appearance", "color-scheme", 0);
  // wait() looks for a new emission, so the one already recorded does not satisfy it.
  ASSERT_TRUE(changed.wait(5000));
  EXPECT_EQ(appearance->colorScheme(), Scheme::NoPreference);
}

TEST_F(PortalDesktopAppearanceTest, WithoutAPortalTheDesktopHasNoPreference) {
  PortalDesktopAppearance appearance;
  QSignalSpy changed(&appearance, &DesktopAppearance::colorSchemeChanged);
  // Silence is the expected result, so a passing run waits the full 300 ms.
  EXPECT_FALSE(changed.wait(300));
  EXPECT_EQ(appearance.colorScheme(), Scheme::NoPreference);
}
} // namespace
