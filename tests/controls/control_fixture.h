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
    engine.addImportPath(QStringLiteral("qrc:/")); // where the module's qmldir is embedded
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

  // Types `text` into the window's focused item, one key at a time.
  void type(const QString& text) {
    for (QChar character : text)
      QTest::keyClick(&window, character.toLatin1());
  }

  // The item with this object name in the visual tree under `from` (the control by default);
  // items that a Repeater made are found there, not among QObject children.
  QQuickItem* part(const QString& objectName, QQuickItem* from = nullptr) const {
    QQuickItem* root = from ? from : control.get();
    if (!root)
      return nullptr;
    for (QQuickItem* child : root->childItems()) {
      if (child->objectName() == objectName)
        return child;
      if (QQuickItem* found = part(objectName, child))
        return found;
    }
    return nullptr;
  }

  QQmlEngine engine;
  QQuickWindow window;
  std::unique_ptr<QQuickItem> control;
};
