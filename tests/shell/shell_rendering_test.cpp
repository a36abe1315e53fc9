#include "core/constants/my_colors.h"
#include "core/screen_scale.h"
#include "lang/localization.h"
#include "lang/translation_scope.h"
#include "utilities/overlay_scope.h"
#include "utilities/toast_service.h"
#include "utilities/utils.h"

#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A plain page with the toast host and the overlay host over it, as the application mounts
// them, mirrored for right-to-left languages.
constexpr const char* page = R"(
import QtQuick
import Velorapay

Rectangle {
    anchors.fill: parent
    color: AppTheme.current.scaffoldBackground
    LayoutMirroring.enabled: I18n.isRightToLeft
    LayoutMirroring.childrenInherit: true

    Text {
        anchors { left: parent.left; top: parent.top; margins: PaddingConstants.pageHorizonalPadding }
        text: I18n.t("Dashboard")
        font: AppStyles.heading03Bold.font
        color: AppStyles.heading03Bold.color
    }
    ToastHost { anchors.fill: parent }
    OverlayHost { anchors.fill: parent }
}
)";

// With VELORAPAY_SNAPSHOT_DIR set, the frames are also written there as PNGs to look at.
class ShellRenderingTest : public ::testing::TestWithParam<const char*> {
protected:
  void SetUp() override {
    engine.addImportPath(QStringLiteral("qrc:/")); // where the module's qmldir is embedded
    TranslationScope::instance().setLocale(QLocale(GetParam()));
    window.resize(1400, 800); // desktop-wide
    ScreenScale::instance().trackWindow(window);
    QQmlComponent component(&engine);
    component.setData(page, QUrl());
    root.reset(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(root) << component.errorString().toStdString();
    root->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  void TearDown() override {
    root.reset();
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return fToast().phase() == ToastService::Phase::Hidden && fToast().pendingCount() == 0; }, 10000));
    TranslationScope::instance().setLocale(QLocale("en_US"));
    ScreenScale::instance().setSize({1920, 1336});
  }

  QImage frame(const char* name) {
    const QImage image = window.grabWindow();
    if (const QString dir = qEnvironmentVariable("VELORAPAY_SNAPSHOT_DIR"); !dir.isEmpty())
      image.save(QDir(dir).filePath(QString("%1-%2.png").arg(name, GetParam())));
    return image;
  }

  QQmlEngine engine;
  QQuickWindow window;
  std::unique_ptr<QQuickItem> root;
};

TEST_P(ShellRenderingTest, ToastAndBusyOverlayDrawOverThePage) {
  fToast().toast(i18n("Something went wrong"), ToastService::Error);
  const OverlayScope busy;
  auto* toast = root->findChild<QQuickItem*>("appToast");
  ASSERT_TRUE(toast);
  ASSERT_TRUE(QTest::qWaitFor([] { return fToast().phase() == ToastService::Phase::Shown; }, 3000));
  // The host's fade-in lags behind the queue's phase on a slow (sanitized) build.
  ASSERT_TRUE(QTest::qWaitFor([&] { return toast->parentItem()->opacity() == 1.0; }, 3000));

  const QImage image = frame("toast-busy");
  const double pixels = image.width() / double(window.width());
  // The busy panel: white in the window's centre, over the transparent barrier.
  EXPECT_EQ(image.pixel(image.width() / 2, image.height() / 2 - int(20 * pixels)), MyColors::white);
  // The page is white too: the overlay itself says it shows.
  QObject* overlay = root->findChild<QObject*>("busyOverlay");
  ASSERT_TRUE(overlay);
  EXPECT_TRUE(overlay->property("visible").toBool());
  // The toast body: the error background inside its top edge, 150 h above the bottom.
  const QPointF top = toast->mapToScene({toast->width() / 2, 3});
  EXPECT_EQ(image.pixel(int(top.x() * pixels), int(top.y() * pixels)), MyColors::errorRed50);
  EXPECT_NEAR(toast->mapToScene({0, toast->height()}).y(), 800 - 150 * 800 / 1336.0, 1.0);
  EXPECT_NEAR(toast->mapToScene({toast->width() / 2, 0}).x(), 700, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Languages, ShellRenderingTest, ::testing::Values("en_US", "ar_AE"));

} // namespace
