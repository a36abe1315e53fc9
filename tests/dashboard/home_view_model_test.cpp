/*
 * Runs the home page's view model against a scripted server and checks its figures, the sending of
 * the push token and the outcomes of a refresh. A typical test calls holdSession, scripts the next
 * reply, then starts a refresh or hands out a token and waits. A refresh can succeed, be refused
 * or fail, and the three are told apart by the session, the page stack, the toasts and
 * refreshFailed. A session published as the current one is also what the view model and the cubit
 * show.
 */
#include "api/api_test_fixture.h"
#include "presentation/screens/home/home_view_model.h"
#include "state/user_session.h"
#include "support/toast_recorder.h"

#include <QSignalSpy>

namespace {

// Two currencies worth 2.5 and 7.5 dollars, and a token on a network no currency is named after.
constexpr auto TenDollars = R"({"status":1,"session":{"accountValueInDollar":10,"details":{"fcm_token":
  {"type":"firebase_token","value":"token-A"}},"currencyList":[
  {"coin":"btc","name":"Bitcoin","icon":"https://img/btc.png","balance":0.0001,"AmountInDollar":2.5,
   "marketPriceVsDollar":25000,"type":"coin","network":"bitcoin"},
  {"coin":"usdt","name":"Tether","icon":"https://img/usdt.png","balance":7.5,"AmountInDollar":7.5,
   "marketPriceVsDollar":1,"type":"Token","network":"Tron"}]}})";

class HomeTest : public ApiFixture {
protected:
  // Publishes the session of a reply as the current one.
  void holdSession(const char* reply) {
    // The session is read from a server reply instead of being built by hand, so it holds what the
    // parser makes of that JSON. The scripted reply stays in force, so a test that needs another
    // one must set it after this call.
    server.answerAlways(ScriptedReply::json(200, reply));
    sessions.current()->publish(awaitTask(repository.customersApi().getAppStatus()).session);
    // Forgets the request made here, so later counts cover only what the test itself caused.
    server.clearRequests();
  }
  // waitFor runs the event loop until the coroutine has ended. The flag is checked here so that it
  // must be down after a failed refresh too.
  void refresh() {
    QCoro::waitFor(viewModel.refresh());
    EXPECT_FALSE(viewModel.refreshing());
  }
  // value gives an empty variant for an index out of range, so a missing row fails its comparison
  // instead of ending the run.
  QVariantMap row(int i) { return viewModel.rows()->rows().value(i).toMap(); }

  // Waits until the commands the page started have been answered.
  void settle() {
    // The count belongs to ApiClient as a whole, so commands started by the sessions are waited
    // for as well. A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(QTest::qWaitFor([] { return ApiClient::commandsInFlight() == 0; }, 10000));
  }

  // The arguments are members of the base fixture, which is built first, so they exist by now. The
  // session passed is the one current at this moment, before the test body runs.
  HomeViewModel viewModel{repository, sessionCubit, *sessions.current()};
  ToastRecorder recorder;
};

struct ShareCase {
  double amount;
  double total;
  const char* text;
};

class Share : public ::testing::TestWithParam<ShareCase> {};

// 2.5 of 10 is 25.00%. A total of 0 cannot be divided by, so it gives a plain "0%" without
// decimals, even for an amount of 5.
TEST_P(Share, IsThePercentageWithTwoDecimals) {
  EXPECT_EQ(HomeViewModel::shareText(Number(GetParam().amount), Number(GetParam().total)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, Share,
                         ::testing::Values(ShareCase{2.5, 10, "25.00%"}, ShareCase{0, 0, "0%"}, ShareCase{5, 0, "0%"},
                                           ShareCase{1, 3, "33.33%"}, ShareCase{10, 10, "100.00%"}));

TEST_F(HomeTest, RowsFollowTheHeldSession) {
  QSignalSpy changed(&viewModel, &HomeViewModel::sessionChanged);
  holdSession(TenDollars);
  // Only a lower bound: how many signals one publication gives is left open.
  EXPECT_GE(changed.count(), 1);
  EXPECT_EQ(viewModel.total(), "$10");
  ASSERT_EQ(viewModel.rows()->rowCount(), 2);
  EXPECT_EQ(row(0).value("coin"), "BTC");
  EXPECT_EQ(row(0).value("share"), "25.00%");
  EXPECT_EQ(row(0).value("isToken"), false);
  EXPECT_EQ(row(1).value("balance").toString().endsWith(" USDT"), true);
  EXPECT_EQ(row(1).value("share"), "75.00%");
  // The type is "Token" with a capital in the reply and still counts as a token.
  EXPECT_EQ(row(1).value("isToken"), true);
  // No currency is named "tron": the badge is the first currency's icon.
  EXPECT_EQ(row(1).value("badge"), "https://img/btc.png");
}

struct TokenCase {
  const char* name;
  std::optional<QString> handedOut; // the token handed out while this session is current
  int updatesSent;
};

class TokenCheck : public HomeTest, public ::testing::WithParamInterface<TokenCase> {};

// The account is given the token handed out under its own session, once, and never the one
// stored on the machine, which may be another account's.
TEST_P(TokenCheck, SendsTheSessionsTokenOnlyWhenTheAccountHoldsAnother) {
  holdSession(TenDollars); // the account holds "token-A"
  // Stored in each case, also when nothing is handed out, so an update sent from the stored value
  // would show up as a request too many.
  preferences.setValue(QStringLiteral("fcmToken"), QStringLiteral("token-B"));
  server.answerAlways(ScriptedReply::json(200, R"({"status":1,"session":{"details":{"fcm_token":
    {"type":"firebase_token","value":"token-B"}}}})"));
  if (GetParam().handedOut)
    sessions.pushTokenHandedOut(*GetParam().handedOut);
  // Opening the page must not send the token a second time, hence the single update in the
  // "different" case.
  viewModel.open(); // the page opened while the token goes out
  settle();
  // Has to hold before lastRequest is used below, which needs a request to look at.
  ASSERT_EQ(server.requests().size(), GetParam().updatesSent);
  if (GetParam().updatesSent) {
    EXPECT_TRUE(lastRequest().body.contains(R"("name":"fcm_token")"));
    EXPECT_TRUE(lastRequest().body.contains(R"("value":"token-B")"));
    EXPECT_EQ(sessionCubit.session().details->fcmToken->value, "token-B");
  }
}

// The optional keeps "nothing handed out" apart from "an empty token handed out"; neither sends
// anything. The names become parts of test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Tokens, TokenCheck,
                         ::testing::Values(TokenCase{"none_handed_out", std::nullopt, 0},
                                           TokenCase{"empty", QString(), 0},
                                           TokenCase{"equal", QStringLiteral("token-A"), 0},
                                           TokenCase{"different", QStringLiteral("token-B"), 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Status 0 refuses the update. There is one request and no second try, the session keeps token-A,
// and the user is told nothing because the token was sent without their asking.
TEST_F(HomeTest, AFailedTokenUpdateChangesNothing) {
  holdSession(TenDollars);
  server.answerAlways(ScriptedReply::json(200, R"({"status":0,"msg":"no"})"));
  sessions.pushTokenHandedOut(QStringLiteral("token-B"));
  settle();
  EXPECT_EQ(server.requests().size(), 1);
  EXPECT_EQ(sessionCubit.session().details->fcmToken->value, "token-A");
  EXPECT_TRUE(recorder.toasts.isEmpty());
}

TEST_F(HomeTest, ARefreshPublishesTheNewSessionAndSaysWhen) {
  // Puts the dashboard above the start page, so the stack check at the end shows that a successful
  // refresh does not navigate.
  router.push(Route::dashboard());
  server.answerAlways(ScriptedReply::json(200, TenDollars));
  refresh();
  EXPECT_EQ(viewModel.total(), "$10");
  EXPECT_EQ(viewModel.lastUpdated(), Utils::now());
  EXPECT_FALSE(viewModel.refreshFailed());
  EXPECT_EQ(stackNames(), (QList<Route::Name>{Route::Name::SplashRoute, Route::Name::DashboardRoute}));
}

struct RefusalCase {
  const char* name;
  ScriptedReply reply;
  QList<RecordedToast> toasts;
};

class Refusal : public HomeTest, public ::testing::WithParamInterface<RefusalCase> {};

// The backend answered and refused the session: it ends, and the start page alone decides
// afresh, with the backend's message.
TEST_P(Refusal, EndsTheSessionAndGoesBackToTheStartPage) {
  router.push(Route::dashboard());
  // Taken before the refresh: the session that follows the refused one has a higher serial, which
  // shows that it was replaced and not just emptied.
  const quint64 serial = sessions.current()->serial();
  server.answerAlways(GetParam().reply);
  refresh();
  EXPECT_EQ(stackNames(), QList<Route::Name>{Route::Name::SplashRoute});
  EXPECT_GT(sessions.current()->serial(), serial);
  EXPECT_EQ(recorder.toasts, GetParam().toasts);
  // A refusal is an answer, so it must not also be marked as a failed refresh.
  EXPECT_FALSE(viewModel.refreshFailed());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, Refusal,
    ::testing::Values(RefusalCase{"with_message",
                                  ScriptedReply::json(200, R"({"status":0,"msg":"Account locked"})"),
                                  {{"Account locked", ToastService::Error}}},
                      RefusalCase{"without_message", ScriptedReply::json(200, R"({"status":0})"), {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A server error or no answer: the figures stay, marked as not refreshed, and the page stays.
class FailedRefresh : public HomeTest, public ::testing::WithParamInterface<std::optional<ScriptedReply>> {};

// The session is held first, so that there are figures which can be seen to stay. The HTTP status
// weighs more than the body: a 500 with status 0 inside is a failure, while the same body with a
// 200 is a refusal. A 200 whose body is no JSON fails as well.
TEST_P(FailedRefresh, KeepsTheFiguresAndSaysSo) {
  holdSession(TenDollars);
  router.push(Route::dashboard());
  // No value stands for no answer: the server is closed, so the request cannot be served.
  if (GetParam())
    server.answerAlways(*GetParam());
  else
    server.close();
  refresh();
  EXPECT_TRUE(viewModel.refreshFailed());
  EXPECT_EQ(viewModel.total(), "$10");
  EXPECT_EQ(stackNames(), (QList<Route::Name>{Route::Name::SplashRoute, Route::Name::DashboardRoute}));
  EXPECT_TRUE(recorder.toasts.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Failures, FailedRefresh,
                         ::testing::Values(std::nullopt, ScriptedReply::json(500, R"({"status":0})"),
                                           ScriptedReply::json(502, "Bad Gateway"),
                                           ScriptedReply::json(200, "not the session")));

// Four calls give three signals, since hovering BTC a second time changes nothing. Ending the
// hover leaves the selection as it was.
TEST_F(HomeTest, HoverAndSelectionAreKept) {
  QSignalSpy changed(&viewModel, &HomeViewModel::rowStateChanged);
  viewModel.hover(QStringLiteral("BTC"));
  viewModel.hover(QStringLiteral("BTC"));
  viewModel.select(QStringLiteral("USDT"));
  viewModel.hover(QString());
  EXPECT_EQ(viewModel.selectedCoin(), "USDT");
  EXPECT_EQ(viewModel.hoveredCoin(), "");
  EXPECT_EQ(changed.count(), 3);
}

} // namespace
