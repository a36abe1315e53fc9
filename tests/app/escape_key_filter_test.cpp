/*
 * Sends real key clicks to an exposed window while an application-wide event filter is installed,
 * to show that Escape is held back and other keys still arrive. The fixture puts the filter on the
 * application object before each test body, so it sees events before the window or its items do.
 * One test compares the keys a focused item received with those sent. The other keeps a popup open
 * through Escape, then removes the filter and repeats the key to prove that the popup would
 * otherwise have closed.
 */
#include "escape_key_filter.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {
// An item that takes focus and notes every key it is given.
class KeyRecorder : public QQuickItem {
public:
  QList<int> pressed;

protected:
  void keyPressEvent(QKeyEvent* event) override {
    pressed.append(event->key());
    // Accepting ends the delivery here. An ignored Tab would go on to Qt Quick's focus navigation.
    event->accept();
  }
};

class EscapeKeyFilterTest : public ::testing::Test {
protected:
  EscapeKeyFilterTest() { QCoreApplication::instance()->installEventFilter(&filter); }

  static bool exposed(QQuickWindow& window) {
    window.show();
    return QTest::qWaitForWindowExposed(&window);
  }

  // No teardown is needed: a destroyed QObject drops out of the filter list of the application it
  // was installed on.
  EscapeKeyFilter filter;
};

TEST_F(EscapeKeyFilterTest, SwallowsEscapeAndDeliversTheOtherKeys) {
  QQuickWindow window;
  KeyRecorder recorder;
  recorder.setParentItem(window.contentItem());
  recorder.setFocus(true);
  ASSERT_TRUE(exposed(window));

  // Escape comes first and last, so it must be swallowed both before and after ordinary keys. The
  // six keys between must arrive in the order sent.
  for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Up,
                      Qt::Key_Left, Qt::Key_Escape})
    QTest::keyClick(&window, key);

  EXPECT_EQ(recorder.pressed,
            (QList<int>{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Up, Qt::Key_Left}));
}

TEST_F(EscapeKeyFilterTest, PopupsStayOpenOnEscape) {
  QQmlEngine engine;
  QQmlComponent component(&engine);
  component.setData(R"(
    import QtQuick
    import QtQuick.Controls.Basic
    Window {
      width: 400; height: 300; visible: true
      property alias popup: popup
      Popup { id: popup; width: 100; height: 100; focus: true; closePolicy: Popup.CloseOnEscape }
    })",
                    QUrl());
  std::unique_ptr<QObject> root(component.create());
  ASSERT_TRUE(root) << component.errorString().toStdString();
  auto* window = qobject_cast<QQuickWindow*>(root.get());
  ASSERT_TRUE(window);
  // A popup closes on Escape only while it has the active focus in the active window.
  window->requestActivate();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  auto* popup = root->property("popup").value<QObject*>();
  QMetaObject::invokeMethod(popup, "open");
  ASSERT_TRUE(QTest::qWaitFor([&] { return popup->property("opened").toBool(); }));

  QTest::keyClick(window, Qt::Key_Escape);
  // Gives a close that was only queued the chance to happen before the popup is checked.
  QCoreApplication::processEvents();
  EXPECT_TRUE(popup->property("visible").toBool());

  // The same popup without the filter closes, so the check above means something.
  QCoreApplication::instance()->removeEventFilter(&filter);
  QTest::keyClick(window, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !popup->property("visible").toBool(); }));
}
} // namespace
