/*
 * Checks how a chosen theme mode and the desktop's colour preference together decide between light
 * and dark. The tests drive a settable desktop and in-memory preferences, then read the cubit's
 * flag, its darkChanged signals and the stored text. A choice travels from onUpdateTheme to the
 * preferences and back through ThemeChoice::stored, which a later cubit starts from.
 */
#include "platform/desktop_appearance.h"
#include "platform/platform_services.h"
#include "state/theme_cubit.h"
#include "support/memory_preferences.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
using Scheme = DesktopAppearance::ColorScheme;

// The desktop's preference, set by the case.
class SetDesktopAppearance : public DesktopAppearance {
public:
  Scheme colorScheme() const override { return scheme; }
  // The field is set before the signal goes out, so a listener that reads colorScheme() while
  // handling it gets the new value. Assigning scheme directly changes it silently.
  void change(Scheme next) {
    scheme = next;
    emit colorSchemeChanged();
  }
  Scheme scheme = Scheme::NoPreference;
};

class ThemeCubitTest : public ::testing::Test {
protected:
  void SetUp() override { PlatformServices::instance().registerService(PlatformServices::Preferences, &preferences); }
  void TearDown() override { PlatformServices::instance().clear(); }

  MemoryPreferences preferences;
  // Outlives the cubits, which are locals of the test bodies and are given its address.
  SetDesktopAppearance desktop;
};

struct ShownCase {
  ThemeMode mode;
  Scheme desktop;
  bool dark;
};

TEST_F(ThemeCubitTest, TheModeAndTheDesktopDecideTheThemeShown) {
  // Light and Dark ignore the desktop; System is dark for PreferDark alone.
  const ShownCase cases[] = {
      {ThemeMode::Light, Scheme::PreferDark, false},  {ThemeMode::Light, Scheme::NoPreference, false},
      {ThemeMode::Dark, Scheme::PreferLight, true},   {ThemeMode::Dark, Scheme::NoPreference, true},
      {ThemeMode::System, Scheme::PreferDark, true},  {ThemeMode::System, Scheme::PreferLight, false},
      {ThemeMode::System, Scheme::NoPreference, false},
  };
  for (const ShownCase& c : cases) {
    desktop.scheme = c.desktop;
    EXPECT_EQ(ThemeCubit(c.mode, &desktop).isDark(), c.dark)
        << "mode " << int(c.mode) << ", desktop " << int(c.desktop);
  }
  EXPECT_FALSE(ThemeCubit(ThemeMode::System, nullptr).isDark()) << "no desktop service: light";
}

TEST_F(ThemeCubitTest, AChosenModeIsStoredAndReadAtTheNextStart) {
  EXPECT_EQ(ThemeChoice::stored(), ThemeMode::Light) << "light at first";
  ThemeCubit theme(ThemeChoice::stored(), &desktop);
  QSignalSpy dark(&theme, &ThemeCubit::darkChanged);
  theme.onUpdateTheme(ThemeMode::Dark);
  EXPECT_EQ(preferences.values.value("theme_mode"), "dark");
  EXPECT_TRUE(theme.isDark());
  ASSERT_EQ(dark.count(), 1);
  EXPECT_TRUE(dark.at(0).at(0).toBool());

  // System with no desktop preference means light, so dark turns off and a second signal follows
  // the one for Dark.
  theme.onUpdateTheme(ThemeMode::System);
  EXPECT_EQ(preferences.values.value("theme_mode"), "system");
  EXPECT_EQ(ThemeCubit(ThemeChoice::stored(), &desktop).mode(), ThemeMode::System);
  EXPECT_EQ(dark.count(), 2) << "the desktop has no preference: back to light";
}

TEST_F(ThemeCubitTest, AnUnknownStoredValueReadsAsLight) {
  preferences.values.insert("theme_mode", "sepia");
  EXPECT_EQ(ThemeChoice::stored(), ThemeMode::Light);
}

TEST_F(ThemeCubitTest, FollowsTheDesktopWhileRunningOnlyInSystemMode) {
  ThemeCubit system(ThemeMode::System, &desktop);
  ThemeCubit light(ThemeMode::Light, &desktop);
  QSignalSpy systemDark(&system, &ThemeCubit::darkChanged);
  QSignalSpy lightDark(&light, &ThemeCubit::darkChanged);

  desktop.change(Scheme::PreferDark);
  EXPECT_TRUE(system.isDark());
  EXPECT_FALSE(light.isDark());
  desktop.change(Scheme::PreferLight);
  EXPECT_FALSE(system.isDark());
  // Off to on and back to off: two signals for the System cubit, none for the one fixed to Light.
  EXPECT_EQ(systemDark.count(), 2);
  EXPECT_EQ(lightDark.count(), 0);
  EXPECT_TRUE(std::holds_alternative<ThemeUpdated>(system.state()));
}
} // namespace
