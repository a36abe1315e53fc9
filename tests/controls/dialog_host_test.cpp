/*
 * Opens dialogs through a DialogHost written in QML and checks their stacking, their results,
 * their lifetime and the path of the Tab key. The test page's openNamed() passes the host a
 * callback that appends "name=result" to `results`, so one list shows both what each closing
 * handed on and in which order. The C++ helpers reach the QML functions through the meta-object
 * system. The last test builds a page of its own with real controls, because the plain dialogs
 * have nothing to focus.
 */
#include "control_fixture.h"

#include <QPointer>

namespace {

// A DialogHost over the window with a plain dialog component; `results` records what each
// closing handed on, in order.
class DialogHostTest : public ControlFixture {
protected:
  // The base must run first, since place() needs its import path and window. `host` merely points
  // at the page that `control` owns, so it must not be used once `control` is reset.
  void SetUp() override {
    ControlFixture::SetUp();
    host = place(R"(
      Item {
        width: 800; height: 600
        property var results: []
        property Component dialog: Rectangle {
          required property Item host
          property string name
          objectName: "dialog:" + name
          anchors.centerIn: parent
          width: 200; height: 100
        }
        function openNamed(name) {
          return hostItem.open(dialog, { name: name }, function (result) { results = results.concat([name + "=" + result]); });
        }
        DialogHost { id: hostItem; objectName: "host"; anchors.fill: parent }
      })");
    ASSERT_TRUE(host);
  }
  // Untyped QML functions take and return QVariant, so both the argument and the result have to be
  // wrapped.
  QQuickItem* open(const char* name) {
    QVariant dialog;
    QMetaObject::invokeMethod(host, "openNamed", Q_RETURN_ARG(QVariant, dialog), Q_ARG(QVariant, QString(name)));
    return dialog.value<QQuickItem*>();
  }
  // invokeMethod matches the number of arguments, so absent ones are left out: closeAll gets none,
  // closeTop one and close two.
  void call(const char* function, const QVariant& a = {}, const QVariant& b = {}) {
    QQuickItem* dialogs = part("host", host);
    if (b.isValid())
      QMetaObject::invokeMethod(dialogs, function, Q_ARG(QVariant, a), Q_ARG(QVariant, b));
    else if (a.isValid())
      QMetaObject::invokeMethod(dialogs, function, Q_ARG(QVariant, a));
    else
      QMetaObject::invokeMethod(dialogs, function);
  }
  int count() const { return part("host", host)->property("count").toInt(); }
  QStringList results() const { return host->property("results").toStringList(); }

  QQuickItem* host = nullptr;
};

TEST_F(DialogHostTest, ADialogHandsItsResultToWhoeverOpenedIt) {
  QQuickItem* dialog = open("picker");
  ASSERT_TRUE(dialog);
  EXPECT_EQ(count(), 1);
  call("close", QVariant::fromValue(dialog), QStringLiteral("BTC"));
  EXPECT_EQ(count(), 0);
  EXPECT_EQ(results(), QStringList{"picker=BTC"});
}

// The newest dialog closes first, and one closed without a result hands on undefined. "one" stays
// open until closeAll.
TEST_F(DialogHostTest, ClosingTheTopNLeavesTheOthers) {
  open("one");
  open("two");
  open("three");
  call("closeTop", 2);
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(results(), (QStringList{"three=undefined", "two=undefined"}));
  call("closeAll");
  EXPECT_EQ(count(), 0);
}

// Closing a dialog under others closes those above it first.
TEST_F(DialogHostTest, ClosingALowerDialogClosesThoseAboveIt) {
  QQuickItem* lower = open("lower");
  open("upper");
  // The result 7 goes to the dialog named in the call; the one above it closes with undefined.
  call("close", QVariant::fromValue(lower), 7);
  EXPECT_EQ(count(), 0);
  EXPECT_EQ(results(), (QStringList{"upper=undefined", "lower=7"}));
}

// The barrier takes the clicks meant for what is beneath it and closes nothing; so does Escape.
TEST_F(DialogHostTest, NeitherAnOutsideClickNorEscapeClosesADialog) {
  // A QPointer turns null when its object is deleted, so the last check proves the dialog is still
  // alive and not merely counted.
  QPointer<QQuickItem> dialog = open("modal");
  // The dialog is centred in 800 × 600 and covers x 300 to 500 and y 250 to 350, so this click
  // falls outside it.
  QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(20, 20));
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_EQ(count(), 1);
  EXPECT_TRUE(dialog);
}

TEST_F(DialogHostTest, DialogsGoWithTheirPage) {
  QPointer<QQuickItem> dialog = open("page-bound");
  control.reset();
  // Objects released with deleteLater() go only when their deferred delete event is handled, and
  // no event loop runs here to do that.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(dialog);
}

// Tab and Shift+Tab go round the top dialog's controls and never reach the page beneath; once
// it closes, Tab reaches the page again.
TEST_F(ControlFixture, TabStaysWithinTheTopDialog) {
  QQuickItem* page = place(R"(
    Item {
      width: 800; height: 600
      function openForm() { return dialogs.open(form, {}); }
      function close(dialog) { dialogs.close(dialog); }
      Column {
        Button { objectName: "pageFirst"; text: "first" }
        Button { objectName: "pageSecond"; text: "second" }
      }
      property Component form: Rectangle {
        required property Item host
        anchors.centerIn: parent
        width: 300; height: 200
        Column {
          TextField { objectName: "dialogName" }
          CheckBox { objectName: "dialogCheck"; text: "keep" }
          Button { objectName: "dialogSave"; text: "save" }
          Button { text: "hidden"; visible: false }
        }
      }
      DialogHost { id: dialogs; anchors.fill: parent }
    })");
  ASSERT_TRUE(page);
  QVariant opened;
  QMetaObject::invokeMethod(page, "openForm", Q_RETURN_ARG(QVariant, opened));
  ASSERT_TRUE(opened.value<QQuickItem*>());
  const auto focused = [this] {
    QQuickItem* item = window.activeFocusItem();
    while (item && item->objectName().isEmpty())
      item = item->parentItem(); // a text field's inner editor has no name of its own
    return item ? item->objectName() : QString();
  };
  // Seven presses over three controls go round twice and end on the first, so a leak to the page
  // at either wrap would show. The invisible button gets no stop.
  QStringList forward;
  for (int i = 0; i < 7; ++i) {
    QTest::keyClick(&window, Qt::Key_Tab);
    forward << focused();
  }
  EXPECT_EQ(forward, (QStringList{"dialogName", "dialogCheck", "dialogSave", "dialogName", "dialogCheck",
                                  "dialogSave", "dialogName"}));
  // Starts from dialogName, where the forward round ended, so the first step back must wrap to
  // dialogSave.
  QStringList backward;
  for (int i = 0; i < 4; ++i) {
    QTest::keyClick(&window, Qt::Key_Tab, Qt::ShiftModifier);
    backward << focused();
  }
  EXPECT_EQ(backward, (QStringList{"dialogSave", "dialogCheck", "dialogName", "dialogSave"}));

  QMetaObject::invokeMethod(page, "close", Q_ARG(QVariant, opened));
  // Focus is put on the page itself so that the next Tab starts from a known place and lands on
  // its first button.
  page->forceActiveFocus();
  QStringList afterwards;
  for (int i = 0; i < 2; ++i) {
    QTest::keyClick(&window, Qt::Key_Tab);
    afterwards << focused();
  }
  EXPECT_EQ(afterwards, (QStringList{"pageFirst", "pageSecond"}));
}

} // namespace
