#include "access_pages_fixture.h"
#include "services/build_package_info.h"
#include "state/update_notice.h"
#include "support/recording_url_opener.h"

#include <QAccessible>

namespace {

using namespace pagetest;

// The dashboard of a program that reads the development backend's release feed, which names a
// version newer than this build.
class UpdateNoticePages : public AccessPages {
protected:
  void SetUp() override {
    AccessPages::SetUp();
    const std::string base = backend->baseUrl();
    BackendConfig::setCurrent(BackendConfig::fromValues(QString::fromStdString(base + "/"),
                                                        QString::fromStdString(backend->certificatePath()), {}, {},
                                                        QString::fromStdString(base + "/releases.json")));
    PlatformServices::instance().registerService(PlatformServices::PackageInfo, &package);
    PlatformServices::instance().registerService(PlatformServices::UrlOpener, &browser);
    backend.control("release", {{"version", "9.9.9"}});
    quit();
    makeApp(); // with the feed in its settings, as the program starts
  }

  // Signs in, then looks the feed up as the program does once its first frame is out.
  void signInAndLookUp() {
    createAccount("notice@example.com", true, "noticer");
    startAtEntryPage();
    signInOnThePage("notice@example.com");
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageShown("dashboardPage") && item("currencyRows"); }, 20000));
    QCoro::Task<void> lookUp = app->updateNotice().check();
    ASSERT_TRUE(QTest::qWaitFor([&] { return lookUp.isReady(); }, 20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("updateNotice") && item("updateNotice")->isVisible(); }, 5000));
  }
  QAccessibleInterface* accessible(const char* objectName) const {
    QQuickItem* found = item(QString::fromLatin1(objectName));
    return found ? QAccessible::queryAccessibleInterface(found) : nullptr;
  }

  BuildPackageInfo package;
  RecordingUrlOpener browser;
};

TEST_F(UpdateNoticePages, TheDashboardAnnouncesTheNewerVersionWithItsReleaseNotes) {
  signInAndLookUp();
  // In the language of the run (a snapshot run may ask for another).
  EXPECT_EQ(item("updateNoticeMessage")->property("content").toString(),
            i18n("Velorapay %s is available.").replace(QLatin1String("%s"), QLatin1String("9.9.9")));
  snapshot("dashboard-update-notice");

  // Reached with the keyboard and by a screen reader, in every language by its own name.
  EXPECT_TRUE(item("updateNoticeNotes")->property("activeFocusOnTab").toBool());
  EXPECT_TRUE(item("updateNoticeDismiss")->property("activeFocusOnTab").toBool());
  for (const char* locale : {"en_US", "ar_AE", "hi_IN", "ur_PK", "pt_BR", "es_AR", "ru_RU"}) {
    SCOPED_TRACE(locale);
    TranslationScope::instance().setLocale(QLocale(QString::fromLatin1(locale)));
    struct Control {
      const char* objectName;
      QAccessible::Role role;
      QString english;
    };
    for (const Control& c : {Control{"updateNotice", QAccessible::Grouping, "Velorapay 9.9.9 is available."},
                             // A TextLink reads as a button in Qt 6.4, whatever role it asks for.
                             Control{"updateNoticeNotes", QAccessible::Button, "Release notes"},
                             Control{"updateNoticeDismiss", QAccessible::Button, "Dismiss"}}) {
      const QString key = c.role == QAccessible::Grouping ? QStringLiteral("Velorapay %s is available.") : c.english;
      const QString name = i18n(key).replace(QLatin1String("%s"), QLatin1String("9.9.9"));
      QAccessibleInterface* control = accessible(c.objectName);
      ASSERT_TRUE(control) << c.objectName;
      EXPECT_EQ(control->role(), c.role) << c.objectName;
      EXPECT_EQ(control->text(QAccessible::Name), name) << c.objectName;
      // The catalogue has every one of them in every language.
      EXPECT_EQ(std::string_view(locale) == "en_US", name == c.english) << c.objectName;
    }
  }
  TranslationScope::instance().setLocale(QLocale("en_US"));

  accessible("updateNoticeNotes")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  ASSERT_EQ(browser.opened.size(), 1);
  EXPECT_EQ(browser.opened.first(), QUrl(QString::fromStdString(backend->baseUrl() + "/releases/9.9.9")));

  accessible("updateNoticeDismiss")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_FALSE(item("updateNotice")->isVisible());
}

} // namespace
