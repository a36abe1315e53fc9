#pragma once

#include "core/screen_scale.h"
#include "lang/translation_scope.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// A shown window of the design canvas's size in English, into which a test puts one control
// written in QML against the Velorapay module.
class ControlFixture : public testing::Test {
protected:
  void SetUp() override {
    TranslationScope::instance().setLocale(QLocale("en_US"));
    resize({1920, 1336});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  void TearDown() override {
    control.reset();
    TranslationScope::instance().setLocale(QLocale("en_US"));
    ScreenScale::instance().setSize({ScreenScale::designWidth, ScreenScale::designHeight});
  }

  // Creates `body` (QML after the imports) as the window's one control.
  QQuickItem* place(const QByteArray& body) {
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport QtQuick.Controls.Basic\nimport Velorapay\n" + body, QUrl());
    control.reset(qobject_cast<QQuickItem*>(component.create()));
    EXPECT_TRUE(control) << component.errorString().toStdString();
    if (control)
      control->setParentItem(window.contentItem());
    return control.get();
  }

  void resize(QSize size) {
    window.resize(size);
    ScreenScale::instance().setSize(size);
  }

  // The descendant of the control with this object name.
  template <typename T = QQuickItem> T* part(const QString& objectName) const {
    return control ? control->findChild<T*>(objectName) : nullptr;
  }

  QQmlEngine engine;
  QQuickWindow window;
  std::unique_ptr<QQuickItem> control;
};
