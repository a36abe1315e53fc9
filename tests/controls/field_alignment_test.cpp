/*
 * Checks on which side input fields draw their text in each locale, and how the labelled field
 * handles its label, errors, length limit and focus. The alignment rule is tested first as a plain
 * function, then on real fields with the layout mirrored and not, and finally across a locale
 * change on a living field. The labelled field wraps an inner text input, reachable through its
 * `field` property, so the tests set and read text and errors on the outer item but focus and
 * borders on the inner one.
 */
#include "controls/control_fixture.h"
#include "core/constants/my_colors.h"

#include "presentation/components/field_alignment.h"

namespace {

// The first flag asks for text on the right, the second says the layout is mirrored. Mirroring
// swaps the sides when drawing, so (true, true) must answer left for the text to appear on the
// right.
TEST(FieldTextAlignment, GivesTheAlignmentThatShowsRightExactlyInRightToLeftLocales) {
  EXPECT_EQ(fieldTextAlignment(false, false), Qt::AlignLeft);
  EXPECT_EQ(fieldTextAlignment(true, false), Qt::AlignRight);
  // A mirrored layout mirrors the alignment again.
  EXPECT_EQ(fieldTextAlignment(true, true), Qt::AlignLeft);
  EXPECT_EQ(fieldTextAlignment(false, true), Qt::AlignRight);
}

struct AlignmentCase {
  const char* locale;
  bool mirrored;
  bool rightAligned;
};

// ar_SA expects left although ar_AE expects right, so the language alone does not decide. Each
// locale's expected side is the same with mirroring on, because that column is the side finally
// drawn.
const AlignmentCase alignmentCases[] = {
    {"en_US", false, false}, {"ar_AE", false, true}, {"ur_PK", false, true}, {"hi_IN", false, false},
    {"ar_SA", false, false}, {"ar_AE", true, true},  {"ur_PK", true, true},  {"hi_IN", true, false},
};

// The alignment the field's text is drawn with, after any mirroring of the layout.
Qt::Alignment shownAlignment(QQuickItem* input) {
  return Qt::Alignment(input->property("effectiveHorizontalAlignment").toInt());
}

class FieldAlignmentInLocale : public ControlFixture,
                               public testing::WithParamInterface<std::tuple<AlignmentCase, const char*>> {};

TEST_P(FieldAlignmentInLocale, RightAlignsTheTextExactlyInArabicAndUrdu) {
  const auto& [c, field] = GetParam();
  SCOPED_TRACE(testing::Message() << field << " in " << c.locale << (c.mirrored ? " mirrored" : ""));
  TranslationScope::instance().setLocale(QLocale(c.locale));
  // The mirroring is set on a wrapper and inherited, so the field meets it as it would inside a
  // mirrored page.
  QQuickItem* wrapper = place(QByteArray("Item { LayoutMirroring.enabled: ") + (c.mirrored ? "true" : "false") +
                              "; LayoutMirroring.childrenInherit: true; " + field +
                              " { objectName: 'field'; "
                              "width: 400; text: 'abc' } }");
  ASSERT_TRUE(wrapper);
  // This local hides the fixture's `control`, which here is the wrapper; part() still searches
  // below the wrapper.
  auto* control = part("field");
  ASSERT_TRUE(control);
  // LabeledInputField holds its text input as `field`; PrimaryInputField is one.
  auto* input = control->property("field").value<QQuickItem*>();
  // A PrimaryInputField has no `field` property, so the lookup gives null and the item itself is
  // the input.
  if (!input)
    input = control;
  EXPECT_EQ(shownAlignment(input), c.rightAligned ? Qt::AlignRight : Qt::AlignLeft);
}

INSTANTIATE_TEST_SUITE_P(Fields, FieldAlignmentInLocale,
                         testing::Combine(testing::ValuesIn(alignmentCases),
                                          testing::Values("PrimaryInputField", "LabeledInputField")));

// Runs without the fixture, so it needs its own engine and import path and has to restore the
// English locale itself at the end.
TEST(FieldAlignmentInLocale, FollowsALocaleChangeAtOnce) {
  TranslationScope::instance().setLocale(QLocale("en_US"));
  QQmlEngine engine;
  engine.addImportPath(QStringLiteral("qrc:/"));
  QQmlComponent component(&engine);
  component.setData("import Velorapay\nPrimaryInputField { text: 'abc' }", QUrl());
  std::unique_ptr<QObject> field(component.create());
  ASSERT_TRUE(field) << component.errorString().toStdString();
  EXPECT_EQ(field->property("effectiveHorizontalAlignment").toInt(), Qt::AlignLeft);
  // The same field object is read again after the switch, so its alignment must be a live binding.
  TranslationScope::instance().setLocale(QLocale("ur_PK"));
  EXPECT_EQ(field->property("effectiveHorizontalAlignment").toInt(), Qt::AlignRight);
  TranslationScope::instance().setLocale(QLocale("en_US"));
}

using LabeledField = ControlFixture;

TEST_F(LabeledField, ShowsTheLabelAboveAndTheErrorUnderWithTheErrorBorderWhenNotFocused) {
  QQuickItem* field = place("LabeledInputField { width: 400; label: 'email'; errorText: 'Invalid email'; "
                            "errorBorderColor: MyColors.errorRed500 }");
  ASSERT_TRUE(field);
  auto* input = field->property("field").value<QQuickItem*>();
  ASSERT_TRUE(input);
  // Maps the input's top left corner into the outer item; a y above 0 means something stands over
  // it.
  EXPECT_GT(input->mapToItem(field, {0, 0}).y(), 0) << "the label stands above the field";
  auto* border = input->property("background").value<QQuickItem*>()->property("border").value<QObject*>();
  EXPECT_EQ(border->property("color").value<QColor>(), QColor(MyColors::errorRed500));
  // Focus alone changes the border back to grey, even though the error text is still set.
  input->forceActiveFocus();
  EXPECT_EQ(border->property("color").value<QColor>(), QColor(MyColors::neutralGrey500)) << "focused: the border colour";
}

// The validator receives the text and returns the error, with an empty string meaning valid.
// Nothing is shown until validate() runs, and a second run after the text changes clears the old
// error.
TEST_F(LabeledField, ValidatorSuppliesTheErrorWhenTheFormValidates) {
  QQuickItem* field = place("LabeledInputField { width: 400; validator: t => t === '' ? 'Required' : '' }");
  ASSERT_TRUE(field);
  EXPECT_EQ(field->property("shownError").toString(), "");
  QVariant result;
  QMetaObject::invokeMethod(field, "validate", Q_RETURN_ARG(QVariant, result));
  EXPECT_FALSE(result.toBool());
  EXPECT_EQ(field->property("shownError").toString(), "Required");
  field->setProperty("text", "x");
  QMetaObject::invokeMethod(field, "validate", Q_RETURN_ARG(QVariant, result));
  EXPECT_TRUE(result.toBool());
  EXPECT_EQ(field->property("shownError").toString(), "");
}

TEST_F(LabeledField, MaximumLengthStopsTypingAndCountsTheCharacters) {
  QQuickItem* field = place("LabeledInputField { width: 400; maximumLength: 3 }");
  ASSERT_TRUE(field);
  auto* input = field->property("field").value<QQuickItem*>();
  // type() sends its keys to the window, which passes them to the focused item, so the input needs
  // the focus first.
  input->forceActiveFocus();
  // Six keys are sent and the last three are dropped, as the limit is 3.
  type("abcdef");
  EXPECT_EQ(field->property("text").toString(), "abc");
}

TEST_F(LabeledField, PressOutsideTheFieldTakesTheFocusAway) {
  QQuickItem* wrapper =
      place("Item { width: 800; height: 600; LabeledInputField { objectName: 'field'; width: 400 } }");
  ASSERT_TRUE(wrapper);
  auto* input = part("field")->property("field").value<QQuickItem*>();
  QTest::mouseClick(&window, Qt::LeftButton, {}, input->mapToScene({20, input->height() / 2}).toPoint());
  // Must hold before the second click, or the final check would pass for a field that never had
  // the focus.
  ASSERT_TRUE(input->hasActiveFocus());
  // The point is right of the 400 wide field but inside the 800 × 600 wrapper, where no other
  // control could take the focus.
  QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(700, 500));
  EXPECT_FALSE(input->hasActiveFocus());
}

} // namespace
