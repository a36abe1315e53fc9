/*
 * Checks that an application-wide event filter makes Return and Enter press the focused button,
 * whatever its kind, without disturbing other controls. Each test gets a fresh window built from
 * inline QML, whose handlers append the clicked control's name to a list on the window. The tests
 * move the focus, send keys to the window and read that list back.
 */
#include "return_key_filter.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One window with one control of each kind; every click is counted on the window.
class ReturnKeyFilterTest : public ::testing::Test {
protected:
  void SetUp() override {
    QCoreApplication::instance()->installEventFilter(&filter);
    QQmlComponent component(&engine);
    component.setData(R"(
      import QtQuick
      import QtQuick.Controls.Basic
      Window {
        width: 400; height: 400; visible: true
        property var clicks: []
        property int submitted: 0
        function count(name) { clicks = clicks.concat([name]); }
        Column {
          Button { objectName: "button"; text: "button"; onClicked: count(objectName) }
          ToolButton { objectName: "tool"; text: "tool"; onClicked: count(objectName) }
          AbstractButton { objectName: "link"; width: 50; height: 20; onClicked: count(objectName) }
          CheckBox { objectName: "check"; text: "check"; onClicked: count(objectName) }
          Switch { objectName: "switch"; text: "switch"; onClicked: count(objectName) }
          Button { objectName: "disabled"; text: "off"; enabled: false; onClicked: count(objectName) }
          TextField { objectName: "field"; onAccepted: submitted++ }
        }
      })",
                      QUrl());
    // The root object belongs to the caller and does not need the component, which ends with this
    // function. If creation or the cast fails the pointer is null, and the assertion shows the QML
    // errors.
    window.reset(qobject_cast<QQuickWindow*>(component.create()));
    ASSERT_TRUE(window) << component.errorString().toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  void TearDown() override { QCoreApplication::instance()->removeEventFilter(&filter); }

  QQuickItem* control(const QString& name) const { return window->findChild<QQuickItem*>(name); }
  QStringList clicks() const { return window->property("clicks").toStringList(); }

  ReturnKeyFilter filter;
  QQmlEngine engine;
  // Declared after the engine so that it is destroyed first. Its QML objects still need the engine
  // while they are taken down.
  std::unique_ptr<QQuickWindow> window;
};

TEST_F(ReturnKeyFilterTest, ReturnAndEnterPressEveryKindOfButtonOnce) {
  for (const char* name : {"button", "tool", "link", "check", "switch"}) {
    QQuickItem* button = control(name);
    ASSERT_TRUE(button) << name;
    button->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window.get(), Qt::Key_Return);
    // The Enter key of the number pad carries KeypadModifier, which must not count as a modifier
    // that lets the key pass by.
    QTest::keyClick(window.get(), Qt::Key_Enter, Qt::KeypadModifier);
    // Names pile up over the loop, so each control is counted by its own name: one click for
    // Return and one for Enter.
    EXPECT_EQ(clicks().count(name), 2) << name;
  }
  EXPECT_FALSE(control("check")->property("checked").toBool()) << "toggled twice: back off";
}

TEST_F(ReturnKeyFilterTest, AHeldKeyPressesOnceAndModifiedKeysPassBy) {
  control("button")->forceActiveFocus(Qt::TabFocusReason);
  QTest::keyPress(window.get(), Qt::Key_Return);
  // The last argument marks these presses as auto-repeat, as the system sends them while a key is
  // held down.
  for (int i = 0; i < 3; ++i)
    QTest::simulateEvent(window.get(), true, Qt::Key_Return, {}, QString(), true);
  QTest::keyRelease(window.get(), Qt::Key_Return);
  QTest::keyClick(window.get(), Qt::Key_Return, Qt::ControlModifier);
  // A single entry, from the first press. The three repeats, the release and Ctrl+Return add none.
  EXPECT_EQ(clicks(), QStringList{"button"});
}

TEST_F(ReturnKeyFilterTest, TextFieldsAndDisabledButtonsAreLeftAlone) {
  control("disabled")->forceActiveFocus(Qt::TabFocusReason);
  QTest::keyClick(window.get(), Qt::Key_Return);
  control("field")->forceActiveFocus(Qt::TabFocusReason);
  QTest::keyClick(window.get(), Qt::Key_Return);
  EXPECT_TRUE(clicks().isEmpty());
  // One submission, from the Return sent to the field itself. The filter must let that key through
  // for onAccepted to run.
  EXPECT_EQ(window->property("submitted").toInt(), 1);
}

} // namespace
