#include "core/constants/my_colors.h"
#include "core/themes/active_theme.h"
#include "utilities/toast_service.h"

#include <QMetaProperty>
#include <gtest/gtest.h>
#include <cmath>

namespace {

// WCAG 2 relative luminance of an sRGB colour.
double relativeLuminance(const QColor& colour) {
  const auto linear = [](double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
  const double la = relativeLuminance(a);
  const double lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ContrastRatio, MatchesTheKnownExtremesAndIsSymmetric) {
  EXPECT_NEAR(contrast(Qt::black, Qt::white), 21.0, 1e-9);
  EXPECT_NEAR(contrast(Qt::white, Qt::white), 1.0, 1e-9);
  EXPECT_NEAR(contrast(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01); // the classic 4.5:1 grey
  EXPECT_DOUBLE_EQ(contrast(QColor(0x80, 0x80, 0x92), Qt::white), contrast(Qt::white, QColor(0x80, 0x80, 0x92)));
}

enum class Use { BodyText, LargeTextOrControl };

struct Pair {
  const char* foreground;
  const char* background;
  Use use;
};

// Every text (or control edge) token on every background token the pages put it on.
// Large text is 24 px and more, or 18.7 px and more in a bold face; controls are the edges of
// fields and code boxes and the fills of switches and chosen tabs.
constexpr Pair Pairs[] = {
    // Main and secondary text on pages, cards, dialogs, hovered and chosen rows.
    {"neutralGrey900", "white", Use::BodyText},
    {"neutralGrey900", "neutralGrey50", Use::BodyText},
    {"neutralGrey900", "backgroundColor", Use::BodyText},
    {"neutralGrey900", "neutralGrey100", Use::BodyText},
    {"neutralGrey900", "alternativeViolet50", Use::BodyText},
    {"neutralGrey900", "primaryPurple50", Use::BodyText},
    {"black", "white", Use::BodyText},
    {"neutralGrey700", "white", Use::BodyText},
    {"neutralGrey700", "neutralGrey50", Use::BodyText},
    {"neutralGrey700", "backgroundColor", Use::BodyText},
    {"neutralGrey700", "neutralGrey100", Use::BodyText},
    {"neutralGrey700", "alternativeViolet50", Use::BodyText},
    {"neutralGrey600", "white", Use::BodyText},
    {"neutralGrey600", "neutralGrey50", Use::BodyText},
    {"neutralGrey600", "backgroundColor", Use::BodyText},
    {"placeholderTextColor", "white", Use::BodyText},
    // States: errors, falls and rises, pending, password rules, links and chosen rows.
    {"errorRed500", "white", Use::BodyText},
    {"errorRed500", "neutralGrey50", Use::BodyText},
    {"errorRed600", "white", Use::BodyText},
    {"successGreen700", "white", Use::BodyText},
    {"warningYellow700", "white", Use::BodyText},
    {"alternativeViolet900", "white", Use::BodyText},
    {"alternativeViolet600", "white", Use::BodyText},
    {"alternativeViolet600", "neutralGrey50", Use::BodyText},
    {"alternativeViolet600", "primaryPurple50", Use::BodyText},
    {"primaryPurple500", "white", Use::BodyText},
    {"primaryPurple700", "white", Use::BodyText},
    // Labels on the accent fills: buttons, chosen tabs and days, the side menu, avatars, the
    // chart's tooltip, the red button.
    {"onAccent", "alternativeViolet600", Use::BodyText},
    {"onAccent", "primaryPurple500", Use::BodyText},
    {"onAccent", "errorRed500", Use::BodyText},
    {"onPicture", "menuViolet", Use::BodyText},
    // Control edges and fills against the card and page they sit on.
    {"neutralGrey500", "white", Use::LargeTextOrControl},
    {"neutralGrey500", "neutralGrey50", Use::LargeTextOrControl},
    {"neutralGrey700", "white", Use::LargeTextOrControl},
    {"alternativeViolet600", "neutralGrey100", Use::LargeTextOrControl},
    {"errorRed500", "white", Use::LargeTextOrControl},
};

double minimumFor(Use use) {
  return use == Use::BodyText ? 4.5 : 3.0;
}

QColor token(const char* name) {
  const QMetaObject& meta = MyColorsTokens::staticMetaObject;
  const int index = meta.indexOfProperty(name);
  EXPECT_GE(index, 0) << name << " is not a colour token";
  MyColorsTokens tokens;
  return index < 0 ? QColor() : meta.property(index).read(&tokens).value<QColor>();
}

class Contrast : public ::testing::TestWithParam<bool> {
protected:
  void SetUp() override { ActiveTheme::instance().setDark(GetParam()); }
  void TearDown() override { ActiveTheme::instance().setDark(false); }
};

TEST_P(Contrast, EveryTextAndControlPairReadsInTheTheme) {
  for (const Pair& pair : Pairs) {
    const double ratio = contrast(token(pair.foreground), token(pair.background));
    EXPECT_GE(ratio, minimumFor(pair.use)) << pair.foreground << " on " << pair.background << ": " << ratio << ":1";
  }
}

TEST_P(Contrast, EveryToastLevelReads) {
  for (const int level : {ToastService::Error, ToastService::Success, ToastService::Warning}) {
    const double ratio = contrast(ToastService::textFor(level), ToastService::backgroundFor(level));
    EXPECT_GE(ratio, 4.5) << "toast level " << level << ": " << ratio << ":1";
  }
}

INSTANTIATE_TEST_SUITE_P(Themes, Contrast, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Dark" : "Light"; });

} // namespace
