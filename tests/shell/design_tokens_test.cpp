/*
 * Checks the design tokens as QML and C++ callers see them: palette colours, text styles, the
 * embedded font, scaled sizes, width classes and themes. Most cases build a small QML object whose
 * properties bind to the tokens, change the shared window size or theme from C++, and read the
 * same object again, so a binding that does not follow shows up as a stale value. Window size and
 * theme live in singletons shared by the whole process, so a test that changes either must put it
 * back. The tables hold literal expected values, to be edited along with a deliberate design
 * change.
 */
#include "core/constants/my_colors.h"
#include "core/constants/padding_constants.h"
#include "core/screen_scale.h"
#include "core/themes/app_styles.h"
#include "core/themes/active_theme.h"
#include "core/themes/app_theme.h"
#include "core/themes/inter_typeface.h"
#include "responsive.h"

#include <QFontInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Base for cases that need a QML engine or a known window size. It restores the size but not the
// theme, so a test that turns the dark theme on has to turn it off itself or use PaletteTest.
class TokensTest : public ::testing::Test {
protected:
  // At 1920 by 1336 the scaled units leave numbers as they are, for instance Scaled.w(134) is 134,
  // and the width falls in the desktop class.
  void SetUp() override { ScreenScale::instance().setSize({1920, 1336}); }
  void TearDown() override { ScreenScale::instance().setSize({1920, 1336}); }

  // Compiles the body behind the two imports and hands the caller the created object. On a QML
  // error it records the failure with the engine's message and returns null; EXPECT is used
  // because ASSERT cannot return from a non-void function. Callers therefore assert on the result
  // before reading properties.
  std::unique_ptr<QObject> createQml(const QByteArray& body) {
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Velorapay\n" + body, QUrl());
    std::unique_ptr<QObject> object(component.create());
    EXPECT_TRUE(object) << component.errorString().toStdString();
    return object;
  }

  // A fixture member, so it outlives the objects the test bodies hold; their bindings need a
  // living engine.
  QQmlEngine engine;
};

// One palette entry with its expected value in each theme. The colours are 0xAARRGGBB and are
// compared whole, so a wrong alpha fails too.
struct ColourCase {
  const char* token;
  QRgb light;
  QRgb dark;
};

// Takes WithParamInterface rather than TestWithParam, because TokensTest already derives from
// testing::Test and a second copy of that base would be ambiguous.
class PaletteTest : public TokensTest, public ::testing::WithParamInterface<ColourCase> {
protected:
  // Turns the dark theme off even when an assertion ends the body early, then lets the base
  // restore the size, which this override would otherwise skip.
  void TearDown() override {
    ActiveTheme::instance().setDark(false);
    TokensTest::TearDown();
  }
};

// Views read the active theme's ARGB value by the token's name, and a binding to it follows a
// change of theme without being made again.
TEST_P(PaletteTest, QmlReadsTheTokenByNameInTheActiveTheme) {
  const ColourCase& c = GetParam();
  // The token's name is pasted into the QML source, so a renamed or missing token fails here and
  // not at C++ compile time.
  const auto object = createQml(QByteArray("QtObject { property color value: MyColors.") + c.token + " }");
  ASSERT_TRUE(object);
  EXPECT_EQ(object->property("value").value<QColor>().rgba(), c.light) << c.token;
  // The object is kept across the switch on purpose: building it anew would read the right colour
  // even if the binding never got a change signal.
  ActiveTheme::instance().setDark(true);
  EXPECT_EQ(object->property("value").value<QColor>().rgba(), c.dark) << c.token;
  ActiveTheme::instance().setDark(false);
  EXPECT_EQ(object->property("value").value<QColor>().rgba(), c.light) << c.token;
}

// Names describe a role more than a hue: "white" turns from 0xFFFFFFFF to 0xFF272727 in the dark
// theme, because it serves as a surface. "onPicture" has the same value in both, so its row shows
// that the theme leaves it alone.
INSTANTIATE_TEST_SUITE_P(
    Tokens, PaletteTest,
    ::testing::Values(
        ColourCase{"primaryPurple50", 0xFFF0F0FC, 0xFF2E2B4A},
        ColourCase{"primaryPurple500", 0xFF5F63DB, 0xFF9A9DF0},
        ColourCase{"primaryPurple600", 0xFF4449DA, 0xFF8C90EE},
        ColourCase{"primaryPurple700", 0xFF2226AB, 0xFFC5C7F7},
        ColourCase{"alternativeViolet50", 0xFFF3EFFD, 0xFF302A47},
        ColourCase{"alternativeViolet400", 0xFFC4B1F3, 0xFF5B4A8F},
        ColourCase{"alternativeViolet500", 0xFFA083EC, 0xFF7B62C9},
        ColourCase{"alternativeViolet600", 0xFF7650DE, 0xFFA88CF3},
        ColourCase{"alternativeViolet900", 0xFF0F0628, 0xFFEDE7FD},
        ColourCase{"neutralGrey50", 0xFFFBFBFB, 0xFF1E1E21},
        ColourCase{"neutralGrey100", 0xFFF6F6F7, 0xFF303036},
        ColourCase{"neutralGrey200", 0xFFEDEDF0, 0xFF3A3A41},
        ColourCase{"neutralGrey300", 0xFFE4E4E8, 0xFF46464E},
        ColourCase{"neutralGrey400", 0xFFC0C0C9, 0xFF56565F},
        ColourCase{"neutralGrey500", 0xFF8E8E9C, 0xFF85858F},
        ColourCase{"neutralGrey600", 0xFF6B6B7D, 0xFFA8A8B6},
        ColourCase{"neutralGrey700", 0xFF5F5F6F, 0xFFC4C4CF},
        ColourCase{"neutralGrey900", 0xFF272727, 0xFFF2F2F4},
        ColourCase{"errorRed50", 0xFFFEF2F2, 0xFF3A1F1F},
        ColourCase{"errorRed300", 0xFFFCA5A5, 0xFF9B3B3B},
        ColourCase{"errorRed500", 0xFFDC2626, 0xFFF87171},
        ColourCase{"errorRed600", 0xFFC81E1E, 0xFFFC8A8A},
        ColourCase{"errorRed700", 0xFFB91C1C, 0xFFFCA5A5},
        ColourCase{"successGreen50", 0xFFECFDF5, 0xFF183328},
        ColourCase{"successGreen500", 0xFF10B981, 0xFF34D399},
        ColourCase{"successGreen700", 0xFF047857, 0xFF6EE7B7},
        ColourCase{"warningYellow50", 0xFFFFFBEB, 0xFF3A2E14},
        ColourCase{"warningYellow500", 0xFFF59E0B, 0xFFFBBF24},
        ColourCase{"warningYellow700", 0xFFB45309, 0xFFFCD34D},
        ColourCase{"white", 0xFFFFFFFF, 0xFF272727},
        ColourCase{"black", 0xFF000000, 0xFFFFFFFF},
        ColourCase{"backgroundColor", 0xFFF7F7F7, 0xFF1E1E21},
        ColourCase{"placeholderTextColor", 0xFF6B6B7D, 0xFFA8A8B6},
        ColourCase{"onAccent", 0xFFFFFFFF, 0xFF1A1A1A},
        ColourCase{"onPicture", 0xFFFFFFFF, 0xFFFFFFFF},
        ColourCase{"menuViolet", 0xFF7650DE, 0xFF4B32A8}));

// Expected look of one text style. The style is held as a function pointer so that it is read in
// the test body, after SetUp has set the size, and not while the table is being registered.
struct StyleCase {
  const char* name;
  TextStyle (*style)();
  int weight;
  int pixelSize;
  QRgb colour;
};

class StyleTest : public TokensTest, public ::testing::WithParamInterface<StyleCase> {};

// heading01SemiBold is left out here: it is fixed at its first read, which its own test makes.
TEST_P(StyleTest, WeightSizeAndColour) {
  const StyleCase& c = GetParam();
  const TextStyle style = c.style();
  EXPECT_EQ(style.font.weight(), c.weight) << c.name;
  // Sizes are whole pixels, read at the unscaled window size.
  EXPECT_EQ(style.font.pixelSize(), c.pixelSize) << c.name;
  EXPECT_EQ(style.color.rgba(), c.colour) << c.name;
  EXPECT_EQ(style.font.family(), "Inter") << c.name;
}

// A compile-time constant that does not follow the active theme, so the table below holds only
// while the light theme is on.
constexpr QRgb theme = MyColors::neutralGrey900;
INSTANTIATE_TEST_SUITE_P(
    Styles, StyleTest,
    ::testing::Values(StyleCase{"heading03Bold", &AppStyles::heading03Bold, 700, 33, theme},
                      StyleCase{"heading04Bold", &AppStyles::heading04Bold, 700, 30, theme},
                      StyleCase{"heading05Bold", &AppStyles::heading05Bold, 700, 25, theme},
                      StyleCase{"heading05SemiBold", &AppStyles::heading05SemiBold, 600, 25, theme},
                      StyleCase{"heading06Bold", &AppStyles::heading06Bold, 600, 21, theme},
                      StyleCase{"heading06SemiBold", &AppStyles::heading06SemiBold, 600, 21, theme},
                      StyleCase{"subheadingSemiBold", &AppStyles::subheadingSemiBold, 600, 22, theme},
                      StyleCase{"paragraph01", &AppStyles::paragraph01, 400, 20, MyColors::neutralGrey600},
                      StyleCase{"paragraph01SemiBold", &AppStyles::paragraph01SemiBold, 600, 20,
                                MyColors::neutralGrey50},
                      StyleCase{"paragraph02", &AppStyles::paragraph02, 400, 18, theme},
                      StyleCase{"paragraph02SemiBold", &AppStyles::paragraph02SemiBold, 600, 18, theme},
                      StyleCase{"paragraph03", &AppStyles::paragraph03, 400, 16, theme},
                      StyleCase{"paragraph03SemiBold", &AppStyles::paragraph03SemiBold, 600, 16, theme},
                      StyleCase{"paragraph04", &AppStyles::paragraph04, 400, 14, theme},
                      StyleCase{"paragraph04SemiBold", &AppStyles::paragraph04SemiBold, 600, 14, theme},
                      StyleCase{"footer", &AppStyles::footer, 400, 10, theme}));

// The styles name Inter; the embedded faces make the name resolve to Inter itself at each
// weight the styles use, not to a fallback.
TEST_F(TokensTest, EmbeddedInterServesEveryWeight) {
  // Regular, semi-bold and bold stand for the 400, 600 and 700 weights found in the style table,
  // one for each embedded face.
  const auto object = createQml("QtObject { property font regular: AppStyles.paragraph03.font;"
                                " property font semi: AppStyles.paragraph03SemiBold.font;"
                                " property font bold: AppStyles.heading03Bold.font }");
  ASSERT_TRUE(object);
  // The whole list is compared, order included, so adding or renaming a face means changing this
  // line.
  EXPECT_EQ(InterTypeface::load(), QStringList({"Inter-Bold.otf", "Inter-Regular.otf", "Inter-SemiBold.otf"}));
  for (const char* name : {"regular", "semi", "bold"}) {
    const QFont font = object->property(name).value<QFont>();
    // QFont only repeats the family that was asked for; QFontInfo tells which font was really
    // matched. A missing face would show here as another family or another weight.
    const QFontInfo resolved(font);
    EXPECT_EQ(resolved.family(), "Inter") << name;
    EXPECT_EQ(resolved.weight(), font.weight()) << name;
  }
}

// A caller derives a variant: another colour or another size, the rest kept.
TEST_F(TokensTest, VariantsChangeOnlyWhatTheyName) {
  // The variant is kept in a var and its parts are read through it, which shows that withColor
  // returns a complete style usable from QML.
  const auto object = createQml("QtObject {"
                                " property var red: AppStyles.paragraph03.withColor(MyColors.errorRed500);"
                                " property font small: AppStyles.paragraph03.withSize(13).font;"
                                " property color redColour: red.color; property font redFont: red.font }");
  ASSERT_TRUE(object);
  EXPECT_EQ(object->property("redColour").value<QColor>().rgba(), MyColors::errorRed500);
  // The whole font is compared, so withColor may not disturb the family, size or weight.
  EXPECT_EQ(object->property("redFont").value<QFont>(), AppStyles::paragraph03().font);
  const QFont small = object->property("small").value<QFont>();
  // paragraph03 is 16 pixels at weight 400: the size becomes 13 and the weight stays.
  EXPECT_EQ(small.pixelSize(), 13);
  EXPECT_EQ(small.weight(), QFont::Normal);
}

// The two scaled tokens take the window size of their first read and keep it.
TEST_F(TokensTest, ScaledTokensAreFixedAtTheirFirstRead) {
  // Both factors are 0.5 here (960 / 1920 and 668 / 1336), so the expected values do not depend on
  // which one a token uses. This has to be the first read of both tokens in the process; an
  // earlier read at another size would have fixed other values.
  ScreenScale::instance().setSize({960, 668});
  EXPECT_EQ(AppStyles::heading01SemiBold().font.pixelSize(), 24);
  EXPECT_EQ(AppStyles::heading01SemiBold().font.weight(), 600);
  EXPECT_DOUBLE_EQ(PaddingConstants::pageHorizonalPadding(), 8);

  // Doubling the window must change nothing: a token worked out afresh on each read would grow
  // here.
  ScreenScale::instance().setSize({1920, 1336});
  EXPECT_EQ(AppStyles::heading01SemiBold().font.pixelSize(), 24);
  EXPECT_DOUBLE_EQ(PaddingConstants::pageHorizonalPadding(), 8);
}

// A window width and the class it belongs to. The width is a double so that fractions just below
// an edge can be tried.
struct WidthCase {
  double width;
  Responsive::WidthClass widthClass;
};

// Needs no engine or shared size, since widthClass gets the width as an argument.
class WidthClassTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(WidthClassTest, ClassesMeetAt1000And1366) {
  EXPECT_EQ(Responsive::widthClass(GetParam().width), GetParam().widthClass) << GetParam().width;
}

// An edge belongs to the wider class: 1000 is Tablet and 1366 is Desktop. The widths 999.9 and
// 1365.9 stay in the lower class, which would fail if the width were rounded before the
// comparison.
INSTANTIATE_TEST_SUITE_P(Edges, WidthClassTest,
                         ::testing::Values(WidthCase{0, Responsive::WidthClass::Mobile},
                                           WidthCase{999, Responsive::WidthClass::Mobile},
                                           WidthCase{999.9, Responsive::WidthClass::Mobile},
                                           WidthCase{1000, Responsive::WidthClass::Tablet},
                                           WidthCase{1365.9, Responsive::WidthClass::Tablet},
                                           WidthCase{1366, Responsive::WidthClass::Desktop},
                                           WidthCase{3840, Responsive::WidthClass::Desktop}));

// A resize across a class edge changes the layout at once: bindings on the classes and on the
// scaled units are evaluated again.
TEST_F(TokensTest, BindingsFollowTheWindowSize) {
  // Every binding is made once at the unscaled size; the later checks read this same object after
  // each resize.
  const auto object = createQml("QtObject {"
                                " property bool desktop: Responsive.isDesktop;"
                                " property bool tablet: Responsive.isTablet;"
                                " property bool mobile: Responsive.isMobile;"
                                " property real w: Scaled.w(134); property real h: Scaled.h(33);"
                                " property real r: Scaled.r(16); property real sp: Scaled.sp(48);"
                                " property real sw: Scaled.sw(1) }");
  ASSERT_TRUE(object);
  EXPECT_TRUE(object->property("desktop").toBool());
  EXPECT_DOUBLE_EQ(object->property("w").toDouble(), 134);
  EXPECT_DOUBLE_EQ(object->property("sw").toDouble(), 1920);

  ScreenScale::instance().setSize({960, 1336}); // half as wide, as high
  EXPECT_TRUE(object->property("mobile").toBool());
  EXPECT_FALSE(object->property("desktop").toBool());
  // Width units follow the width alone, 134 * 960 / 1920 = 67, while height units stay at 33
  // because the height has not changed.
  EXPECT_DOUBLE_EQ(object->property("w").toDouble(), 67);
  EXPECT_DOUBLE_EQ(object->property("h").toDouble(), 33);
  EXPECT_DOUBLE_EQ(object->property("r").toDouble(), 8); // the smaller factor
  EXPECT_DOUBLE_EQ(object->property("sp").toDouble(), 24);
  EXPECT_DOUBLE_EQ(object->property("sw").toDouble(), 960);

  // The width factor is now 1200 / 1920 = 0.625 and the height factor 668 / 1336 = 0.5.
  // Scaled.r(16) is 8 again, but from the other axis; following the width would give 10. The
  // height unit keeps its fraction: 33 * 0.5 = 16.5.
  ScreenScale::instance().setSize({1200, 668});
  EXPECT_TRUE(object->property("tablet").toBool());
  EXPECT_DOUBLE_EQ(object->property("h").toDouble(), 16.5);
  EXPECT_DOUBLE_EQ(object->property("r").toDouble(), 8); // now the height's factor
}

// Covers both ways to a theme: AppTheme.current, which changes with the active theme, and the
// named light and dark themes, which can be read whichever one is on.
TEST_F(TokensTest, TheActiveThemeIsShownAndStylesFollowIt) {
  const auto object = createQml("QtObject { property color page: AppTheme.current.scaffoldBackground;"
                                " property color text: AppTheme.current.textColor;"
                                " property color styled: AppStyles.paragraph02.color;"
                                " property color secondary: AppStyles.paragraph01.color;"
                                " property color darkSecondary: AppTheme.darkTheme.secondary;"
                                " property color darkPage: AppTheme.darkTheme.scaffoldBackground }");
  ASSERT_TRUE(object);
  EXPECT_EQ(object->property("page").value<QColor>().rgba(), MyColors::white);
  EXPECT_EQ(object->property("text").value<QColor>().rgba(), MyColors::neutralGrey900);
  EXPECT_EQ(object->property("styled").value<QColor>().rgba(), MyColors::neutralGrey900);
  // The dark theme's own values are read while the light theme is still active.
  EXPECT_EQ(object->property("darkSecondary").value<QColor>().rgba(), MyColors::alternativeViolet600);
  EXPECT_EQ(object->property("darkPage").value<QColor>().rgba(), MyColors::neutralGrey900);
  EXPECT_EQ(AppTheme::lightTheme().secondary.rgba(), MyColors::primaryPurple500);
  EXPECT_EQ(AppTheme::lightTheme().outline.rgba(), MyColors::neutralGrey900);

  ActiveTheme::instance().setDark(true);
  // The MyColors constants keep their light values, so the dark page is compared with the light
  // palette's neutralGrey900; the dark palette is reached through MyDarkColors.
  EXPECT_EQ(object->property("page").value<QColor>().rgba(), MyColors::neutralGrey900);
  EXPECT_EQ(object->property("text").value<QColor>().rgba(), MyColors::white);
  EXPECT_EQ(object->property("styled").value<QColor>().rgba(), MyColors::white);
  EXPECT_EQ(object->property("secondary").value<QColor>().rgba(), MyDarkColors::neutralGrey600);
  // Needed because the base TearDown resets only the size. The body has no ASSERT after the switch
  // to dark, so this line is reached even when a check fails.
  ActiveTheme::instance().setDark(false);
  EXPECT_EQ(object->property("styled").value<QColor>().rgba(), MyColors::neutralGrey900);
}

} // namespace
