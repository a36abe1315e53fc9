/*
 * Checks when QuickWindowManager calls back about a page loading in a QQuickView, and that it
 * shows and activates the window. Each case gets a fresh folder, view and manager; page() writes
 * QML into the folder and returns the URL for setSource(). The cases wait with qWaitFor, which
 * allows for a callback that comes later.
 */
#include "services/quick_window_manager.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {
class QuickWindowManagerTest : public ::testing::Test {
protected:
  QUrl page(const QByteArray& qml) {
    QFile file(dir.filePath("Page.qml"));
    file.open(QIODevice::WriteOnly);
    file.write(qml);
    // The file closes on return, so the text is on disk before the caller loads it.
    return QUrl::fromLocalFile(file.fileName());
  }

  QTemporaryDir dir;
  QQuickView view;
  // Declared after the view it refers to, so it is destroyed first.
  QuickWindowManager manager{view};
};

TEST_F(QuickWindowManagerTest, CallsBackOnceThePageHasLoaded) {
  int calls = 0;
  manager.waitUntilReadyToShow([&] { ++calls; });
  QCoreApplication::processEvents();
  EXPECT_EQ(calls, 0);

  view.setSource(page("import QtQuick\nItem {}\n"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return calls == 1; }));
  // A second load must not call back again.
  view.setSource(page("import QtQuick\nRectangle {}\n"));
  QCoreApplication::processEvents();
  EXPECT_EQ(calls, 1);
}

TEST_F(QuickWindowManagerTest, CallsBackWhenThePageHadLoadedAlready) {
  view.setSource(page("import QtQuick\nItem {}\n"));
  bool called = false;
  manager.waitUntilReadyToShow([&] { called = true; });
  EXPECT_TRUE(QTest::qWaitFor([&] { return called; }));
}

TEST_F(QuickWindowManagerTest, ShowsABrokenPageRatherThanNoWindow) {
  bool called = false;
  manager.waitUntilReadyToShow([&] { called = true; });
  view.setSource(page("this is not QML"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return called; }));
}

TEST_F(QuickWindowManagerTest, ShowsAndActivatesTheWindow) {
  manager.show();
  EXPECT_TRUE(view.isVisible());
  manager.focus();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&view));
}
} // namespace
