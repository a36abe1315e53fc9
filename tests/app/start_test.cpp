/*
 * Runs the whole application through velorapayMain in a real QQuickView, with a loopback server as
 * backend and in-memory stores, and checks what the user meets first: the language, the splash
 * route, the early store reads and the release feed. The StartTest constructor puts the
 * process-wide state in order (backend configuration, locale, platform services) before
 * velorapayMain reads it. The tests then let the event loop run through qWaitFor, because showing
 * the window and talking to the stores and server happen over time. FeedAtStart reuses that setup
 * but swaps the server handler and the configuration before starting.
 */
#include "api/api_test_fixture.h"
#include "lang/translation_scope.h"
#include "main.h"
#include "my_app.h"
#include "platform/connectivity.h"
#include "services/quick_window_manager.h"

#include <QQuickItem>
#include <QQuickView>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace {
class SteadyConnectivity : public Connectivity {
public:
  QList<Kind> current() const override { return {Kind::Wifi}; }
};

// An empty stored value means that the preference key is not inserted at all, which is a different
// case from a stored value that names no known language.
struct LanguageCase {
  const char* name;
  std::optional<QString> stored;
  QLocale expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LanguageCase; otherwise a failing case is printed as raw bytes.
void PrintTo(const LanguageCase& c, std::ostream* out) {
  *out << c.name;
}

class StartTest : public ::testing::TestWithParam<LanguageCase> {
protected:
  StartTest() {
    // The splash asks a backend that never answers, so nothing leaves the machine.
    server.setHandler([](const RecordedRequest&) { return ScriptedReply{200, {}, {}, false}; });
    // The server has to be listening before its url goes into the configuration. A fatal ASSERT
    // cannot be used in a constructor, hence EXPECT.
    EXPECT_TRUE(server.start());
    BackendConfig::setCurrent(BackendConfig::fromValues(server.url().toString()));
    // The scope is a singleton that outlives a test, so an Arabic case would otherwise leave its
    // locale to the next one.
    TranslationScope::instance().setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    if (GetParam().stored)
      preferences.values.insert("preferred_language", *GetParam().stored);
    PlatformServices& services = PlatformServices::instance();
    services.clear();
    services.registerService(PlatformServices::Connectivity, &connectivity);
    services.registerService(PlatformServices::Preferences, &preferences);
    services.registerService(PlatformServices::SecureStore, &secureStore);
    services.registerService(PlatformServices::WindowManager, &windowManager);
  }
  // The registry holds pointers to members of this fixture. The destructor body runs before the
  // members are destroyed, so no pointer is left dangling.
  ~StartTest() override { PlatformServices::instance().clear(); }

  LoopbackServer server;
  SteadyConnectivity connectivity;
  MemoryPreferences preferences;
  MemorySecureStore secureStore;
  QQuickView view;
  // Bound to the view, which therefore has to be declared above it.
  QuickWindowManager windowManager{view};
};

TEST_P(StartTest, MountsTheApplicationInTheStoredLanguageAndShowsTheWindow) {
  EXPECT_FALSE(view.isVisible());
  const auto started = velorapayMain(view);

  ASSERT_TRUE(QTest::qWaitFor([&] { return view.isVisible(); })) << "the window was never shown";
  EXPECT_EQ(TranslationScope::instance().locale(), GetParam().expected);
  ASSERT_EQ(view.status(), QQuickView::Ready) << view.errors().value(0).toString().toStdString();

  // The window's root item holds the application, whose router starts on the splash.
  auto* app = view.rootObject()->property("app").value<MyApp*>();
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(app->router()->currentPath(), "/");
  auto* pages = view.rootObject()->findChild<QQuickItem*>("routeStack");
  ASSERT_NE(pages, nullptr);
  // Reads currentItem again at each call, so it can be compared before and after the route
  // changes. No wait follows replace(), so the stack has to switch within that call.
  auto shownPage = [pages] { return pages->property("currentItem").value<QQuickItem*>()->objectName(); };
  EXPECT_EQ(shownPage(), "splashPage");
  app->router()->replace(Route::dashboard());
  EXPECT_EQ(shownPage(), "dashboardPage");

  // The stores were opened early.
  EXPECT_TRUE(QTest::qWaitFor([&] { return secureStore.reads.value("cookie") == 1; }));
  EXPECT_TRUE(QTest::qWaitFor([&] { return secureStore.reads.value("credentials") == 1; }));
}

// A suite of its own, so that it can be instantiated with one language instead of running for the
// four below.
class FeedAtStart : public StartTest {};

// The release feed is read in the background once the first frame is out, never before it.
TEST_P(FeedAtStart, TheReleaseFeedIsReadAfterTheFirstFrame) {
  QList<QByteArray> asked;
  server.setHandler([&asked](const RecordedRequest& request) {
    asked.append(request.requestLine);
    if (request.requestLine.startsWith("GET /releases.json"))
      return ScriptedReply::json(200, R"({"version": "0.0.1", "notes": "http://127.0.0.1/notes"})");
    return ScriptedReply{200, {}, {}, false};
  });
  BackendConfig::setCurrent(BackendConfig::fromValues(server.url().toString(), {}, {}, {},
                                                      server.url().resolved(QUrl("/releases.json")).toString()));
  std::optional<qsizetype> askedAtFirstFrame;
  // Keeps the number of requests at the first swap; later frames find the value set. If two
  // requests had come by then, the check below searches entries 0 and 1. Connected before the
  // start so that the first frame is not missed.
  QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
    if (!askedAtFirstFrame)
      askedAtFirstFrame = asked.size();
  });
  const auto started = velorapayMain(view);
  ASSERT_TRUE(QTest::qWaitFor([&] { return askedAtFirstFrame.has_value(); }));
  EXPECT_FALSE(std::any_of(asked.cbegin(), asked.cbegin() + *askedAtFirstFrame,
                           [](const QByteArray& line) { return line.startsWith("GET /releases.json"); }));
  EXPECT_TRUE(QTest::qWaitFor([&] { return asked.count("GET /releases.json HTTP/1.1") == 1; }));
  // The stored key shows that the reply was processed, not just requested.
  EXPECT_TRUE(QTest::qWaitFor([&] { return preferences.values.contains("releaseFeedVersion"); }));
}

INSTANTIATE_TEST_SUITE_P(Start, FeedAtStart,
                         ::testing::Values(LanguageCase{"English", std::nullopt,
                                                        QLocale(QLocale::English, QLocale::UnitedStates)}),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Languages, StartTest,
    ::testing::Values(LanguageCase{"PortugueseBrazil", QString("pt_BR"), QLocale(QLocale::Portuguese, QLocale::Brazil)},
                      LanguageCase{"Arabic", QString("ar_AE"), QLocale(QLocale::Arabic, QLocale::UnitedArabEmirates)},
                      LanguageCase{"UnknownValue", QString("xx_YY"), QLocale(QLocale::English, QLocale::UnitedStates)},
                      LanguageCase{"NothingStored", std::nullopt, QLocale(QLocale::English, QLocale::UnitedStates)}),
    [](const auto& info) { return std::string(info.param.name); });
} // namespace
