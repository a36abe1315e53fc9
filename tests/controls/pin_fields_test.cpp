/*
 * Drives the QML PinFields control through clicks, key strokes and clipboard pastes, and checks
 * what it draws and what it reports. The tests place it with placePin, whose handlers collect the
 * signals' arguments in script arrays that are read back later as properties. The drawn side is
 * reached from the box inwards: frame finds a box's frame, and border and digit start from that
 * frame. Tests that send keys call tap first.
 */
#include "controls/control_fixture.h"

#include "core/constants/my_colors.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>

namespace {

class PinFieldsTest : public ControlFixture {
protected:
  // The arrays show both the values of a signal and how often it came. push changes an array
  // without a change signal, which is enough because list reads the property afresh. The extra
  // text goes inside the braces, so it can set properties from the start.
  QQuickItem* placePin(const QByteArray& extra = {}) {
    return place("PinFields { property var edits: []; property var completions: []; property int taps; "
                 "onEdited: t => edits.push(t); onCompleted: c => completions.push(c); onTapped: taps++; " +
                 extra + " }");
  }

  // Gives null for an index without a box. border uses the result unchecked, so it needs an index
  // that exists.
  QQuickItem* frame(int index) const {
    QQuickItem* box = part(QStringLiteral("pinBox%1").arg(index));
    return box ? part("pinBoxFrame", box) : nullptr;
  }
  // border is a grouped QML object, so the colour takes two reads: the object first, then its own
  // property.
  QColor border(int index) const {
    return frame(index)->property("border").value<QObject*>()->property("color").value<QColor>();
  }
  QQuickItem* digit(int index) const { return part("pinDigit", frame(index)); }
  QStringList list(const char* name) const { return control->property(name).toStringList(); }

  // The point is in the control's own coordinates; mouseClick wants window positions, hence the
  // mapping.
  void tap() { QTest::mouseClick(&window, Qt::LeftButton, {}, control->mapToScene({40, 30}).toPoint()); }
};

TEST_F(PinFieldsTest, BoxesAre72By65WithRoundedTwoWideBorders) {
  ASSERT_TRUE(placePin());
  for (int i = 0; i < 6; ++i) {
    QQuickItem* box = frame(i);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->width(), 72);
    EXPECT_EQ(box->height(), 65);
    EXPECT_EQ(box->x(), 5) << "5 of space left and right of each box";
    EXPECT_EQ(box->property("radius").toDouble(), 16);
    EXPECT_EQ(box->property("border").value<QObject*>()->property("width").toDouble(), 2);
  }
}

// With '123' in the field, boxes 0 to 2 are filled, box 3 awaits the next digit and box 4 is still
// empty, so the error colours have to stop at the last filled box.
TEST_F(PinFieldsTest, HasErrorShowsRedDigitsAndRedFilledBordersWhileTheAwaitingBoxStaysDarkGrey) {
  ASSERT_TRUE(placePin("text: '123'; hasError: true"));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(border(i), QColor(MyColors::errorRed300)) << i;
    EXPECT_EQ(digit(i)->property("color").value<QColor>(), QColor(MyColors::errorRed600)) << i;
    EXPECT_EQ(digit(i)->property("text").toString(), QString::number(i + 1)) << "digits are shown, not hidden";
  }
  EXPECT_EQ(border(3), QColor(MyColors::neutralGrey700));
  EXPECT_EQ(border(4), QColor(MyColors::neutralGrey500));

  // Cleared on the living control, so the colours must follow the flag and not just its first
  // value.
  control->setProperty("hasError", false);
  EXPECT_EQ(border(0), QColor(MyColors::neutralGrey500));
  EXPECT_EQ(digit(0)->property("color").value<QColor>(), QColor(MyColors::neutralGrey900));
  EXPECT_EQ(frame(0)->property("color").value<QColor>(), QColor(MyColors::white));
}

TEST_F(PinFieldsTest, TypingReportsEachChangeAndTheFullCodeOnceAndANewDigitFadesIn) {
  ASSERT_TRUE(placePin());
  tap();
  EXPECT_EQ(control->property("taps").toInt(), 1);
  type("12345");
  EXPECT_EQ(list("edits"), QStringList({"1", "12", "123", "1234", "12345"}));
  EXPECT_TRUE(list("completions").isEmpty());
  // Read at once, before the event loop has had time to finish the fade. Any wait placed above
  // this line could make it fail.
  EXPECT_LT(digit(4)->opacity(), 1.0) << "the new digit is still fading in";
  QTRY_COMPARE(digit(4)->opacity(), 1.0);
  // Five digits are in: 6 fills the last box and completes the code, while 7 finds no room and is
  // dropped without a second report.
  type("67");
  EXPECT_EQ(control->property("text").toString(), "123456");
  EXPECT_EQ(list("completions"), QStringList({"123456"}));
}

TEST_F(PinFieldsTest, PasteAsksToPasteTheFirstSixCharactersAndPasteFillsTheField) {
  ASSERT_TRUE(placePin());
  tap();
  QGuiApplication::clipboard()->setText("98765432x");
  QTest::keySequence(&window, QKeySequence::Paste);
  auto* dialog = control->property("pasteDialog").value<QObject*>();
  ASSERT_TRUE(dialog);
  // A Qt Quick popup counts as opened only when its enter transition is over, so this has to wait.
  QTRY_VERIFY(dialog->property("opened").toBool());
  EXPECT_EQ(dialog->property("title").toString(), "Paste Code");
  EXPECT_EQ(dialog->property("offer").toString(), "987654");
  auto* body = dialog->property("contentItem").value<QQuickItem*>();
  EXPECT_EQ(body->property("text").toString(), "Do you want to paste this code <b>987654</b> ?");
  EXPECT_EQ(control->property("text").toString(), "") << "nothing is pasted before the answer";

  auto* paste = dialog->findChild<QQuickItem*>("pasteConfirm");
  ASSERT_TRUE(paste);
  EXPECT_EQ(paste->property("text").toString(), "Paste");
  // Emits the button's signal directly, so the answer does not depend on where the dialog is
  // drawn. The paste then counts as one edit of six digits, not as six edits.
  QMetaObject::invokeMethod(paste, "clicked");
  EXPECT_EQ(control->property("text").toString(), "987654");
  EXPECT_EQ(list("edits"), QStringList({"987654"}));
  EXPECT_EQ(list("completions"), QStringList({"987654"}));
  QTRY_VERIFY(!dialog->property("visible").toBool());
}

TEST_F(PinFieldsTest, CancelLeavesTheFieldAsItWas) {
  // The field starts with a digit, so a cancelled paste that cleared or replaced the text would
  // show.
  ASSERT_TRUE(placePin("text: '1'"));
  tap();
  QGuiApplication::clipboard()->setText("4444");
  QTest::keySequence(&window, QKeySequence::Paste);
  auto* dialog = control->property("pasteDialog").value<QObject*>();
  QTRY_VERIFY(dialog->property("opened").toBool());
  EXPECT_EQ(dialog->property("offer").toString(), "4444");
  auto* cancel = dialog->findChild<QQuickItem*>("pasteCancel");
  ASSERT_TRUE(cancel);
  EXPECT_EQ(cancel->property("text").toString(), "Cancel");
  QMetaObject::invokeMethod(cancel, "clicked");
  QTRY_VERIFY(!dialog->property("visible").toBool());
  EXPECT_EQ(control->property("text").toString(), "1");
  EXPECT_TRUE(list("edits").isEmpty());
}

TEST_F(PinFieldsTest, AnEmptyClipboardOffersNothing) {
  ASSERT_TRUE(placePin());
  tap();
  QGuiApplication::clipboard()->clear();
  QTest::keySequence(&window, QKeySequence::Paste);
  auto* dialog = control->property("pasteDialog").value<QObject*>();
  // Gives a dialog opened by a queued call the chance to appear before its absence is checked.
  QCoreApplication::processEvents();
  EXPECT_FALSE(dialog->property("visible").toBool());
}

// Text set from outside moves the digits and the awaiting box as typing does, but stays silent.
// Otherwise a caller that writes text in its own edited handler would be called again.
TEST_F(PinFieldsTest, TheCallerSettingTheTextShowsItWithoutReportingAnEdit) {
  ASSERT_TRUE(placePin());
  control->setProperty("text", "12");
  EXPECT_EQ(digit(1)->property("text").toString(), "2");
  EXPECT_EQ(border(2), QColor(MyColors::neutralGrey700));
  EXPECT_TRUE(list("edits").isEmpty());
}

} // namespace
