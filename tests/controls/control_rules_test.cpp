/*
 * Checks the rules behind the controls as plain functions and tables, without opening a window:
 * button metrics, capitalised labels, the look of each code box, what may be pasted, and sentences
 * whose pieces act as links. Several rules come in two forms, a C++ function returning a typed
 * value and a small object handing QML a map, a string or a number, and both are tested. The
 * rich-text tests load the generated HTML into a QTextDocument and read back its text and formats,
 * so they check what is shown rather than the exact markup.
 */
#include "core/constants/my_colors.h"
#include "core/themes/app_styles.h"
#include "presentation/components/button_metrics.h"
#include "presentation/components/pin_fields_rules.h"
#include "presentation/components/rich_text_rules.h"
#include "presentation/components/text_rules.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

struct ButtonCase {
  ButtonKind kind;
  ButtonSize::Value size;
  ButtonMetrics expected;
};

// Each measure is a number with its unit: "w" and "h" scale with the window's width and height,
// "sw" is a share of the whole width, and "px" stays fixed. The two kinds differ only at Large, 1
// sw by 56 px against 358 w by 50 px.
const ButtonCase buttonCases[] = {
    {ButtonKind::Primary, ButtonSize::Small, {{134, "w"}, {33, "h"}, {8, "h"}, AppStyles::paragraph03SemiBold()}},
    {ButtonKind::Primary, ButtonSize::Medium, {{160, "w"}, {43, "px"}, {12, "px"}, AppStyles::paragraph02SemiBold()}},
    {ButtonKind::Primary, ButtonSize::Large, {{1, "sw"}, {56, "px"}, {12, "px"}, AppStyles::paragraph01SemiBold()}},
    {ButtonKind::Secondary, ButtonSize::Small, {{134, "w"}, {33, "h"}, {8, "h"}, AppStyles::paragraph03SemiBold()}},
    {ButtonKind::Secondary, ButtonSize::Medium, {{160, "w"}, {43, "px"}, {12, "px"}, AppStyles::paragraph02SemiBold()}},
    {ButtonKind::Secondary, ButtonSize::Large, {{358, "w"}, {50, "px"}, {12, "px"}, AppStyles::paragraph01SemiBold()}},
};

TEST(ButtonMetricsTable, EachKindAndSizeHasItsSizeCornersAndLabelStyle) {
  for (const ButtonCase& c : buttonCases) {
    SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << " size " << c.size);
    EXPECT_EQ(buttonMetrics(c.kind, c.size), c.expected);
  }
}

// QML gets each measure as a nested map with the keys "value" and "unit", so renaming a key breaks
// the QML side without a compile error.
TEST(ButtonMetricsTable, QmlFormCarriesValueAndUnit) {
  const QVariantMap large = ButtonMetricsTable().secondary(ButtonSize::Large);
  EXPECT_EQ(large.value("width").toMap().value("value").toDouble(), 358);
  EXPECT_EQ(large.value("width").toMap().value("unit").toString(), "w");
  EXPECT_EQ(large.value("height").toMap().value("unit").toString(), "px");
  EXPECT_EQ(large.value("labelStyle").value<TextStyle>(), AppStyles::paragraph01SemiBold());
}

struct CapitaliseCase {
  QString text;
  bool capitalise;
  QString shown;
};

const CapitaliseCase capitaliseCases[] = {
    {"send money", true, "Send money"},
    {"send Money NOW", true, "Send Money NOW"},
    {"Already", true, "Already"},
    {"send money", false, "send money"},
    {"", true, ""},
    {"", false, ""},
    {"1 btc", true, "1 btc"},
    {QStringLiteral("éclair"), true, QStringLiteral("Éclair")},
    {QStringLiteral("русский"), true, QStringLiteral("Русский")},
    {QStringLiteral("مرحبا"), true, QStringLiteral("مرحبا")},
    {QStringLiteral("\U00010428x"), true, QStringLiteral("\U00010400x")}, // Deseret: two code units
    {"a", true, "A"},
};

// The first character may take two UTF-16 units, as in the Deseret row, so raising just the first
// QChar would leave it unchanged. Later letters keep their case: "send Money NOW" becomes "Send
// Money NOW". Empty text stays empty.
TEST(TextRules, CapitaliseUpperCasesOnlyTheFirstCharacter) {
  const TextRules rules;
  for (const CapitaliseCase& c : capitaliseCases) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(rules.shown(c.text, c.capitalise), c.shown);
  }
}

// `index` counts boxes from 0 and `entered` is the number of characters typed, so the box at index
// `entered` is the one awaiting input.
struct PinBoxCase {
  int index;
  int entered;
  bool hasError;
  PinBoxLook expected;
};

using State = PinBoxLook::State;
const QColor none(Qt::transparent);
const QColor white(MyColors::white);
const QColor grey500(MyColors::neutralGrey500);
const QColor grey700(MyColors::neutralGrey700);
const QColor grey900(MyColors::neutralGrey900);
const QColor red300(MyColors::errorRed300);
const QColor red600(MyColors::errorRed600);

// With 3 characters entered, boxes 0 to 2 are filled, box 3 awaits and boxes 4 and 5 are empty. An
// error turns the digit colour red in each state but the border only in filled boxes; the awaiting
// and empty ones keep their greys.
const PinBoxCase pinBoxCases[] = {
    {0, 0, false, {State::Awaiting, grey700, none, grey900}}, {1, 0, false, {State::Empty, grey500, none, grey900}},
    {2, 3, false, {State::Filled, grey500, white, grey900}},  {3, 3, false, {State::Awaiting, grey700, none, grey900}},
    {5, 3, false, {State::Empty, grey500, none, grey900}},    {2, 3, true, {State::Filled, red300, white, red600}},
    {3, 3, true, {State::Awaiting, grey700, none, red600}},   {4, 3, true, {State::Empty, grey500, none, red600}},
    {5, 6, false, {State::Filled, grey500, white, grey900}},  {5, 6, true, {State::Filled, red300, white, red600}},
};

TEST(PinFieldsRules, BoxesBeforeTheEndAreFilledTheNextAwaitsTheRestAreEmpty) {
  for (const PinBoxCase& c : pinBoxCases) {
    SCOPED_TRACE(testing::Message() << "box " << c.index << " of text " << c.entered << " error " << c.hasError);
    EXPECT_EQ(pinBoxLook(c.index, c.entered, 6, c.hasError), c.expected);
  }
}

// With 6 entered the awaiting index would be 6, past the last box.
TEST(PinFieldsRules, AFullFieldHasNoAwaitingBox) {
  for (int index = 0; index < 6; ++index)
    EXPECT_EQ(pinBoxLook(index, 6, 6, false).state, State::Filled);
}

// One character entered makes box 1 the awaiting one, so with an error its border stays grey while
// its digit colour is red.
TEST(PinFieldsRules, QmlFormNamesTheStateAndTokens) {
  const QVariantMap box = PinFieldsRules().box(1, 1, 6, true);
  EXPECT_EQ(box.value("state").toString(), "awaiting");
  EXPECT_EQ(box.value("border").value<QColor>(), grey700);
  EXPECT_EQ(box.value("digit").value<QColor>(), red600);
}

// The offer is cut to six characters but not filtered: blanks and letters stay, and a shorter text
// is offered as it is.
TEST(PinFieldsRules, PasteOffersTheFirstSixCharacters) {
  EXPECT_EQ(pasteOffer("123456789"), "123456");
  EXPECT_EQ(pasteOffer("123456"), "123456");
  EXPECT_EQ(pasteOffer("12 34"), "12 34");
  EXPECT_EQ(pasteOffer("ab12cd34"), "ab12cd");
  EXPECT_EQ(pasteOffer(""), "");
}

// Blanks around the code are dropped first, then exactly six ASCII digits must remain. Seven
// digits are refused, not cut as in pasteOffer, and Arabic-Indic digits are refused although
// Unicode counts them as digits. An empty result means nothing is pasted.
TEST(PinFieldsRules, APasscodeIsPastedOnlyWhenItIsExactlyAllItsDigits) {
  struct Case {
    const char* pasted;
    const char* taken;
  };
  for (const Case& c : {Case{"123456", "123456"}, Case{" 123456\n", "123456"}, Case{"1234567", ""}, Case{"12345", ""},
                        Case{"12 456", ""}, Case{"12a456", ""}, Case{"١٢٣٤٥٦", ""}, Case{"", ""}})
    EXPECT_EQ(passcodePaste(c.pasted, 6), c.taken) << c.pasted;
}

// The text is changed between the calls, so a value remembered from an earlier read would fail.
// Nine digits give an offer of six but no passcode.
TEST(PinFieldsRules, ClipboardOfferReadsTheClipboardNow) {
  QGuiApplication::clipboard()->setText("987654321");
  EXPECT_EQ(PinFieldsRules().clipboardOffer(), "987654");
  EXPECT_EQ(PinFieldsRules().clipboardPasscode(6), "");
  QGuiApplication::clipboard()->setText("987654");
  EXPECT_EQ(PinFieldsRules().clipboardPasscode(6), "987654");
  QGuiApplication::clipboard()->clear();
  EXPECT_EQ(PinFieldsRules().clipboardOffer(), "");
}

// The body is markup, so the pasted code must be escaped before it is put between the bold tags;
// otherwise "<img>" would be read as a tag.
TEST(PinFieldsRules, ConfirmationBodyShowsTheCodeInBoldAndEscapesMarkup) {
  EXPECT_EQ(pasteConfirmationBody("Do you want to paste this code ", "123456", " ?"),
            "Do you want to paste this code <b>123456</b> ?");
  EXPECT_EQ(pasteConfirmationBody("a ", "<img>&", " ?"), "a <b>&lt;img&gt;&amp;</b> ?");
}

TEST(RichTextRules, PiecesOneTwoFourFiveRunTheFirstActionAndThreeTheSecond) {
  // Indexed by piece number. 0 and 6 lie just outside the valid pieces 1 to 5 and must run
  // nothing.
  const RichTextAction expected[] = {RichTextAction::None,   RichTextAction::First, RichTextAction::First,
                                     RichTextAction::Second, RichTextAction::First, RichTextAction::First,
                                     RichTextAction::None};
  for (int piece = 0; piece <= 6; ++piece)
    EXPECT_EQ(actionOfPiece(piece), expected[piece]) << "piece " << piece;
  // The link carries the piece's number after "piece:". A number that can't be read or a different
  // kind of link gives no action.
  EXPECT_EQ(actionOfLink("piece:3"), RichTextAction::Second);
  EXPECT_EQ(actionOfLink("piece:5"), RichTextAction::First);
  EXPECT_EQ(actionOfLink("piece:x"), RichTextAction::None);
  EXPECT_EQ(actionOfLink("https://example.org"), RichTextAction::None);
  EXPECT_EQ(RichTextRules().actionOf("piece:3"), 2);
}

RichTextRun run(const QString& text, QColor color = Qt::black, bool struck = false) {
  QFont font("Inter");
  font.setPixelSize(16);
  font.setWeight(QFont::DemiBold);
  font.setStrikeOut(struck);
  return {text, font, color};
}

// The format of the character at `position` of the sentence as the rich-text engine reads it.
QTextCharFormat formatAt(const QTextDocument& document, int position) {
  // QTextCursor takes a non-const document, hence the cast; the cursor is only moved and read
  // here.
  QTextCursor cursor(const_cast<QTextDocument*>(&document));
  // charFormat() describes the character before the cursor, so reading character 7 needs the
  // cursor at 8.
  cursor.setPosition(position + 1);
  return cursor.charFormat();
}

TEST(RichTextRules, SentenceIsTheLeadThenEachGivenPiecePrecededByOneSpace) {
  QTextDocument document;
  // The positions below count from 0: "Balance" takes 0 to 6, its space 7, "12.5" 8 to 11, "BTC"
  // starts at 13 and "now" at 17. The empty third piece still uses up its number, so "now" remains
  // piece 4 and keeps the action of that number.
  document.setHtml(richSentenceHtml(run("Balance"), {run("12.5"), run("BTC"), run(""), run("now")}));
  EXPECT_EQ(document.toPlainText(), "Balance 12.5 BTC now");
  EXPECT_FALSE(formatAt(document, 0).isAnchor());
  EXPECT_EQ(formatAt(document, 7).anchorHref(), "piece:1") << "the space belongs to its piece";
  EXPECT_EQ(formatAt(document, 8).anchorHref(), "piece:1");
  EXPECT_EQ(formatAt(document, 13).anchorHref(), "piece:2");
  EXPECT_EQ(formatAt(document, 17).anchorHref(), "piece:4") << "an empty piece adds nothing";
}

// An empty first piece still adds its space, unlike the empty third piece in the test above.
TEST(RichTextRules, PieceOneIsAlwaysThere) {
  QTextDocument document;
  document.setHtml(richSentenceHtml(run("Lead"), {run("")}));
  EXPECT_EQ(document.toPlainText(), "Lead ");
}

TEST(RichTextRules, EachRunKeepsItsStyleAndTextsAreNotMarkup) {
  QTextDocument document;
  document.setHtml(richSentenceHtml(run("<b>x</b>", QColor(0xFF5F5F6F)), {run("rule", QColor(0xFFEF4444), true)}));
  EXPECT_EQ(document.toPlainText(), "<b>x</b> rule");
  const QTextCharFormat lead = formatAt(document, 0);
  EXPECT_EQ(lead.foreground().color(), QColor(0xFF5F5F6F));
  EXPECT_FALSE(lead.fontStrikeOut());
  // The escaped lead shows as 8 characters and the space is character 8, so position 10 lies
  // within "rule".
  const QTextCharFormat piece = formatAt(document, 10);
  EXPECT_EQ(piece.foreground().color(), QColor(0xFFEF4444));
  EXPECT_TRUE(piece.fontStrikeOut());
  EXPECT_FALSE(piece.fontUnderline()) << "a link looks like its style, not like a web link";
  EXPECT_EQ(piece.fontWeight(), QFont::DemiBold);
  EXPECT_EQ(piece.font().pixelSize(), 16);
}

} // namespace
