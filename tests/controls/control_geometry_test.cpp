/*
 * Checks the size, colours, labels and clicks of the QML buttons, the code boxes and the service
 * card as drawn in a real window. ControlFixture opens that window at 1920 × 1336 and owns the one
 * control that place() makes from a QML string; the tests then read its properties by name.
 * resize() changes both the window and the shared ScreenScale, so a check made after it shows
 * whether a placed control follows. Locale and scale are shared by the whole process, and TearDown
 * puts them back for the next test.
 */
#include "controls/control_fixture.h"

#include "core/constants/my_colors.h"

#include <QAccessible>

namespace {

struct GeometryCase {
  const char* name;
  QByteArray qml;
  QSizeF atCanvas; // at 1920 × 1336
  QSizeF atLaptop; // after a resize to 1280 × 800
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const GeometryCase& c, std::ostream* os) {
  *os << c.name;
}

// The two axes scale by different factors, about 0.667 and 0.599, so a size tied to the wrong axis
// fails: a small button goes from 134 × 33 to about 89.3 × 19.8.
const double laptopW = 1280.0 / 1920;
const double laptopH = 800.0 / 1336;

// Medium and large buttons keep their height in pixels, the small ones scale both ways, and a
// width or height set in QML is not scaled. The code boxes stay at 6 × 82 = 492 wide in both
// windows.
const GeometryCase geometryCases[] = {
    {"large primary fills the window", "PrimaryButton { size: ButtonSize.Large; text: 'go' }", {1920, 56}, {1280, 56}},
    {"large secondary", "SecondaryButton { size: ButtonSize.Large; text: 'go' }", {358, 50}, {358 * laptopW, 50}},
    {"small primary", "PrimaryButton { size: ButtonSize.Small; text: 'go' }", {134, 33}, {134 * laptopW, 33 * laptopH}},
    {"small secondary",
     "SecondaryButton { size: ButtonSize.Small; text: 'go' }",
     {134, 33},
     {134 * laptopW, 33 * laptopH}},
    {"medium primary", "PrimaryButton { size: ButtonSize.Medium; text: 'go' }", {160, 43}, {160 * laptopW, 43}},
    {"given size wins",
     "PrimaryButton { size: ButtonSize.Large; width: 300; height: 40; text: 'go' }",
     {300, 40},
     {300, 40}},
    {"outline button", "OutlineButton {}", {1920, 50}, {1280, 50}},
    {"six code boxes", "PinFields {}", {6 * 82, 65}, {6 * 82, 65}},
};

class ControlGeometry : public ControlFixture, public testing::WithParamInterface<GeometryCase> {};

// The control is placed once and then the window shrinks, so the second pair of checks needs live
// bindings, not just right initial values. It allows 1e-9 because the scaled sizes may be rounded
// differently from the products in the table.
TEST_P(ControlGeometry, FollowsTheWindowSizeAsDesigned) {
  const GeometryCase& c = GetParam();
  QQuickItem* item = place(c.qml);
  ASSERT_TRUE(item);
  EXPECT_DOUBLE_EQ(item->width(), c.atCanvas.width());
  EXPECT_DOUBLE_EQ(item->height(), c.atCanvas.height());
  resize({1280, 800});
  EXPECT_NEAR(item->width(), c.atLaptop.width(), 1e-9);
  EXPECT_NEAR(item->height(), c.atLaptop.height(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Controls, ControlGeometry, testing::ValuesIn(geometryCases));

using ButtonLook = ControlFixture;

TEST_F(ButtonLook, PrimaryButtonWithErrorColourIsRedWithWhiteCapitalisedLabel) {
  QQuickItem* button =
      place("PrimaryButton { size: ButtonSize.Medium; color: MyColors.errorRed500; text: 'delete account' }");
  ASSERT_TRUE(button);
  auto* background = button->property("background").value<QQuickItem*>();
  auto* label = button->property("contentItem").value<QQuickItem*>();
  ASSERT_TRUE(background && label);
  EXPECT_EQ(background->property("color").value<QColor>(), QColor(MyColors::errorRed500));
  EXPECT_EQ(label->property("color").value<QColor>(), QColor(MyColors::onAccent));
  // The label shows the text with its first letter raised, while the rest stays as given.
  EXPECT_EQ(label->property("text").toString(), "Delete account");
}

TEST_F(ButtonLook, PrimaryButtonIsVioletByDefaultWithCornersBySize) {
  QQuickItem* button = place("PrimaryButton { size: ButtonSize.Small; text: 'go' }");
  ASSERT_TRUE(button);
  auto* background = button->property("background").value<QQuickItem*>();
  EXPECT_EQ(background->property("color").value<QColor>(), QColor(MyColors::alternativeViolet600));
  EXPECT_DOUBLE_EQ(background->property("radius").toDouble(), 8);
  // The small button's corners scale with the window's height, as its own height does: 8 becomes
  // about 4.8.
  resize({1280, 800});
  EXPECT_DOUBLE_EQ(background->property("radius").toDouble(), 8 * laptopH);
}

TEST_F(ButtonLook, SecondaryButtonIsOutlinedInViolet) {
  QQuickItem* button = place("SecondaryButton { size: ButtonSize.Large; text: 'cancel' }");
  ASSERT_TRUE(button);
  auto* background = button->property("background").value<QQuickItem*>();
  auto* label = button->property("contentItem").value<QQuickItem*>();
  // Zero alpha means the fill is transparent, so the violet border and label alone draw the
  // button.
  EXPECT_EQ(background->property("color").value<QColor>().alpha(), 0);
  EXPECT_EQ(background->property("border").value<QObject*>()->property("color").value<QColor>(),
            QColor(MyColors::alternativeViolet600));
  EXPECT_EQ(label->property("color").value<QColor>(), QColor(MyColors::alternativeViolet600));
  EXPECT_DOUBLE_EQ(background->property("radius").toDouble(), 12);
}

TEST_F(ButtonLook, OutlineButtonSaysBuyInTheCurrentLanguage) {
  QQuickItem* button = place("OutlineButton {}");
  ASSERT_TRUE(button);
  EXPECT_EQ(button->property("text").toString(), "Buy");
  // The button is not made again: its text has to follow the locale while it is shown.
  TranslationScope::instance().setLocale(QLocale("ar_AE"));
  EXPECT_EQ(button->property("text").toString(), QStringLiteral("شراء"));
}

TEST_F(ButtonLook, PressingRunsTheActionAndTheButtonIsNamedForAssistiveTools) {
  QQuickItem* button = place("PrimaryButton { property int presses; size: ButtonSize.Small; text: 'send'; "
                             "onClicked: presses++ }");
  ASSERT_TRUE(button);
  // The point is in the button's own coordinates and must be mapped to the scene, because
  // mouseClick expects window coordinates.
  QTest::mouseClick(&window, Qt::LeftButton, {}, button->mapToScene({20, 10}).toPoint());
  EXPECT_EQ(button->property("presses").toInt(), 1);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
  ASSERT_TRUE(accessible);
  EXPECT_EQ(accessible->role(), QAccessible::Button);
  // The accessible name is the text as given, without the capital that the drawn label gets.
  EXPECT_EQ(accessible->text(QAccessible::Name), "send");
}

using CardGeometry = ControlFixture;

// Urdu is written right to left too, yet its card stays as wide as its contents, so the full width
// must not be tied to the writing direction.
TEST_F(CardGeometry, TakesTheWindowWidthInArabicOnlyAndItsContentsElsewhere) {
  QQuickItem* card = place("ChooseServiceCard { title: 'sign in'; description: 'have an account?' }");
  ASSERT_TRUE(card);
  EXPECT_LT(card->width(), 400);
  EXPECT_GT(card->width(), 16 + 20);
  TranslationScope::instance().setLocale(QLocale("ar_AE"));
  EXPECT_DOUBLE_EQ(card->width(), 1920);
  TranslationScope::instance().setLocale(QLocale("ur_PK"));
  EXPECT_LT(card->width(), 400);
}

TEST_F(CardGeometry, ClickAnywhereRunsTheTapAction) {
  QQuickItem* card = place("ChooseServiceCard { property int taps; title: 'sign in'; onClicked: taps++ }");
  ASSERT_TRUE(card);
  // A point 3 pixels inside the bottom right corner, away from the title, shows that the whole
  // card takes the click.
  QTest::mouseClick(&window, Qt::LeftButton, {}, card->mapToScene({card->width() - 3, card->height() - 3}).toPoint());
  EXPECT_EQ(card->property("taps").toInt(), 1);
}

} // namespace
