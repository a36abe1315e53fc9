/*
 * Checks which addresses the opener passes on to the desktop and which it refuses. The fixture
 * registers one recorder as the QDesktopServices handler for a list of schemes, so an address that
 * gets through lands in a list instead of a real browser. Each case then compares both the
 * opener's answer and that list.
 */
#include "services/browser_url_opener.h"

#include <QDesktopServices>
#include <gtest/gtest.h>

namespace {
// Stands in for the browser: the desktop hands it every address of the schemes below.
class UrlRecorder : public QObject {
  Q_OBJECT
public:
  QList<QUrl> opened;
public slots:
  // QDesktopServices calls this slot by its name, so a rename must also reach the string given to
  // setUrlHandler.
  void open(const QUrl& url) { opened.append(url); }
};

// A refused scheme has to be listed too: without its handler, an address wrongly let through would
// leave the recorder empty and go to the real desktop.
const QStringList RecordedSchemes{"http", "https", "file", "javascript", "mailto", "ftp", "velorapay"};

struct UrlCase {
  const char* name;
  const char* url;
  bool opened;
};

class BrowserUrlOpenerTest : public ::testing::TestWithParam<UrlCase> {
protected:
  BrowserUrlOpenerTest() {
    for (const QString& scheme : RecordedSchemes)
      QDesktopServices::setUrlHandler(scheme, &recorder, "open");
  }
  // The handlers are registered for the whole process, so they are taken back here, before the
  // recorder member is destroyed.
  ~BrowserUrlOpenerTest() override {
    for (const QString& scheme : RecordedSchemes)
      QDesktopServices::unsetUrlHandler(scheme);
  }
  UrlRecorder recorder;
};

TEST_P(BrowserUrlOpenerTest, OpensOnlyWebAddresses) {
  BrowserUrlOpener opener;
  const QUrl url(QString::fromUtf8(GetParam().url));
  EXPECT_EQ(opener.open(url), GetParam().opened);
  EXPECT_EQ(recorder.opened, GetParam().opened ? QList<QUrl>{url} : QList<QUrl>{});
}

// QUrl lower-cases the scheme, so HTTPS matches the https handler. The NoHost case has a web
// scheme but an empty host, and is refused.
INSTANTIATE_TEST_SUITE_P(Addresses, BrowserUrlOpenerTest,
                         ::testing::Values(UrlCase{"Https", "https://velorapay.com/privacy-policy", true},
                                           UrlCase{"Http", "http://help.velorapay.com/en/", true},
                                           UrlCase{"UpperCaseScheme", "HTTPS://velorapay.com", true},
                                           UrlCase{"File", "file:///etc/passwd", false},
                                           UrlCase{"Javascript", "javascript:alert(1)", false},
                                           UrlCase{"Mail", "mailto:help@velorapay.com", false},
                                           UrlCase{"Ftp", "ftp://velorapay.com/file", false},
                                           UrlCase{"CustomHandler", "velorapay://unlock", false},
                                           UrlCase{"NoHost", "https:///nothing", false}, UrlCase{"Empty", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace

#include "browser_url_opener_test.moc"
