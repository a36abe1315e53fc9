/*
 * Checks the helpers the interface shares across the process: opening web addresses, the
 * clipboard, the "copied" toast and the overlays. They work through singletons whose state
 * outlives a test, so the fixture registers a recording URL opener before each test and clears
 * services and overlays after it. The overlay tests hold several scopes at once and check that
 * each one's end touches its own overlay alone.
 */
#include "lang/translation_scope.h"
#include "platform/platform_services.h"
#include "support/recording_url_opener.h"
#include "utilities/overlay_scope.h"
#include "utilities/toast_service.h"
#include "utilities/ui_services.h"
#include "utilities/utils.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class UiServicesTest : public ::testing::Test {
protected:
  void SetUp() override {
    PlatformServices& services = PlatformServices::instance();
    services.clear();
    services.registerService(PlatformServices::UrlOpener, &opener);
  }
  void TearDown() override {
    // The registry was given the address of a fixture member, so it is emptied before that member
    // is destroyed.
    PlatformServices::instance().clear();
    UiServices::instance().closeAllOverlays();
  }

  RecordingUrlOpener opener;
};

struct PrefixCase {
  const char* address;
  const char* opened;
};

// Joins the shared fixture, with its recording opener, to the address parameters.
class LaunchUrlTest : public UiServicesTest, public ::testing::WithParamInterface<PrefixCase> {};

TEST_P(LaunchUrlTest, PutsHttpsInFrontUnlessItIsThere) {
  // The expected text is checked twice: as the helper returns it, and as the URL that reaches the
  // opener.
  EXPECT_EQ(UiServices::withHttpsPrefix(GetParam().address), GetParam().opened);
  EXPECT_TRUE(Utils::launchURL(GetParam().address));
  ASSERT_EQ(opener.opened.size(), 1);
  EXPECT_EQ(opener.opened.first(), QUrl(GetParam().opened));
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, LaunchUrlTest,
    ::testing::Values(PrefixCase{"velorapay.com/privacy-policy", "https://velorapay.com/privacy-policy"},
                      PrefixCase{"https://velorapay.com", "https://velorapay.com"},
                      PrefixCase{"HTTPS://velorapay.com", "https://HTTPS://velorapay.com"}, // case-sensitive
                      PrefixCase{"http://velorapay.com", "https://http://velorapay.com"}));

TEST_F(UiServicesTest, LaunchUrlWithoutAnOpenerOpensNothing) {
  // Takes away the opener that SetUp registered, so the launch has nowhere to go and must report
  // false.
  PlatformServices::instance().clear();
  EXPECT_FALSE(Utils::launchURL("velorapay.com"));
  EXPECT_TRUE(opener.opened.isEmpty());
}

// Without a pictures folder (no file-locations service), a chooser starts in the home folder.
TEST_F(UiServicesTest, APictureIsOfferedInTheHomeFolderWithoutAPicturesFolder) {
  EXPECT_EQ(UiServices::instance().suggestedPicturePath(), QDir::home().filePath("velorapayaddress.png"));
  EXPECT_TRUE(UiServices::instance().shareWays().isEmpty());
}

TEST_F(UiServicesTest, ClipboardWithoutTextReadsAsNull) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  auto* image = new QMimeData;
  image->setData("image/png", QByteArray("png"));
  // The clipboard takes ownership of the mime data, so the test must not delete it.
  clipboard->setMimeData(image);
  // An image without text is told apart from empty text: Utils answers nullopt and UiServices a
  // null value.
  EXPECT_EQ(Utils::getClipboardText(), std::nullopt);
  EXPECT_TRUE(UiServices::instance().getClipboardText().isNull());

  clipboard->setText("0xabc");
  EXPECT_EQ(Utils::getClipboardText(), QString("0xabc"));
  EXPECT_EQ(UiServices::instance().getClipboardText().toString(), "0xabc");
}

TEST_F(UiServicesTest, CopyPutsTheTextOnTheClipboardAndToastsCopiedInTheLanguage) {
  TranslationScope::instance().setLocale(QLocale("ar_AE"));
  Utils::copyTextMarginToast("0xdef");
  // The language is switched back before the checks, yet the Arabic text is still expected: the
  // toast's text is fixed when it is requested and does not follow later language changes.
  TranslationScope::instance().setLocale(QLocale("en_US"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "0xdef");
  EXPECT_TRUE(fToast().margined());
  EXPECT_EQ(fToast().message(), QStringLiteral("تم النسخ"));
}

// Operations that overlap each close their own overlay, in whatever order they end.
TEST_F(UiServicesTest, OverlappingScopesEachCloseTheirOwnOverlay) {
  UiServices& ui = UiServices::instance();
  QSignalSpy closed(&ui, &UiServices::overlayClosed);
  auto transaction =
      std::make_unique<OverlayScope>(UiServices::OverlayKind::Transaction, QVariantMap{{"amount", "0.5"}});
  // A scope built without arguments opens a busy overlay, so two busy overlays now lie beside the
  // transaction one.
  auto first = std::make_unique<OverlayScope>();
  auto second = std::make_unique<OverlayScope>();
  EXPECT_TRUE(ui.busyShown());
  EXPECT_EQ(ui.transactionData().value("amount").toString(), "0.5");

  first.reset(); // the older busy overlay ends first: the newer one stays
  EXPECT_TRUE(ui.busyShown());
  transaction.reset();
  EXPECT_FALSE(ui.transactionShown());
  EXPECT_TRUE(ui.busyShown());
  second.reset();
  EXPECT_FALSE(ui.busyShown());
  // One signal for each of the three scopes, none doubled or missed.
  EXPECT_EQ(closed.count(), 3);
}

TEST_F(UiServicesTest, AScopeClosedEarlyOrSweptAwayClosesNothingElse) {
  UiServices& ui = UiServices::instance();
  OverlayScope kept;
  {
    OverlayScope early;
    // The destructor runs after this explicit close and must not close a second overlay, which
    // would be the one belonging to the outer scope.
    early.close();
    EXPECT_TRUE(ui.busyShown()) << "the other overlay stays";
  }
  EXPECT_TRUE(ui.busyShown());
  {
    OverlayScope swept;
    // This also sweeps away the outer scope's overlay, whose destructor later finds nothing of its
    // own to close.
    ui.closeAllOverlays(); // a session ended
    EXPECT_FALSE(ui.busyShown());
    OverlayScope next; // a new operation of the next session
    swept.close();
    EXPECT_TRUE(ui.busyShown()) << "the closed scope leaves the new overlay alone";
  }
}

} // namespace
