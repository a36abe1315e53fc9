/*
 * Runs a NotificationsViewModel against the fixture's scripted server and compares its four
 * switches with the expected states. Tests seed the switches from a Session, set the server's
 * answer, start a change, and then look at the request body, the toasts and the session held by
 * sessionCubit. Session values, requests and replies use the order news, promotions, price
 * changes. The switch array puts All in front, so a switch's index is one higher than the place of
 * its value. The answer has to be set before the change starts, because turn returns only when the
 * change is over.
 */
#include "api/api_test_fixture.h"
#include "presentation/screens/settings/notifications_view_model.h"
#include "state/user_session.h"
#include "support/toast_recorder.h"

#include <QRegularExpression>
#include <array>

// The notification card's switches: read from the session, changed one at a time, sent as a
// whole, and shown only once the backend took them.
namespace {
using States = std::array<bool, 4>; // All, News, Promotions, Price Changes

// A session whose three notification parameters are given; -1 leaves one out.
Session withNotifications(int news, int promotions, int priceChanges) {
  // The JSON is put together by hand so that a parameter can be absent or hold a number other than
  // 0 and 1. For (1, 1, -1) the details hold the news and promotions entries, each with value 1,
  // and no price changes key.
  std::string details;
  const auto add = [&](const char* key, int value) {
    if (value < 0)
      return;
    // The comma depends on what was already written, not on the position, so leaving out news does
    // not put a comma first, which would be invalid JSON.
    if (!details.empty())
      details += ',';
    details += std::string("\"") + key + R"(":{"type":"notifications","value":)" + std::to_string(value) + "}";
  };
  add("news_notifications", news);
  add("promotions_notifications", promotions);
  add("price_changes_notifications", priceChanges);
  // With all three left out, details is still there as an empty object. A session with no details
  // at all is a different case and has its own test.
  return Session::fromJson(JsonDocument::parse(R"({"details":{)" + details + "}}")->root());
}

// The reply to a taken change. The user name "ann" is not in the sessions made by
// withNotifications, so finding it later proves that the session came from the reply.
QByteArray accepted(int news, int promotions, int priceChanges) {
  return QByteArray(R"({"status":1,"msg":"ok","session":{"details":{"user_name":{"value":"ann"},)") +
         R"("news_notifications":{"value":)" + QByteArray::number(news) + R"(},"promotions_notifications":{"value":)" +
         QByteArray::number(promotions) + R"(},"price_changes_notifications":{"value":)" +
         QByteArray::number(priceChanges) + "}}}}";
}

class NotificationsTest : public ApiFixture {
protected:
  // Copies the switches in model order, so entry 0 is All and a whole card can be compared in one
  // check.
  States states() const {
    States s{};
    for (std::size_t i = 0; i < s.size(); ++i)
      s[i] = viewModel.model()[i].on;
    return s;
  }
  // Waits for the coroutine to end, so callers can check the results on the next line. The view
  // model takes the state first and the index second, the reverse of this helper; bool and int
  // convert into each other silently, so swapped arguments would still compile.
  void turn(int index, bool on) {
    QCoro::waitFor(viewModel.enableDisableNotification(on, index));
    // Checked here so that it covers taken, refused and failed changes alike: a flag left set
    // would block the next change.
    EXPECT_FALSE(viewModel.working());
  }
  // The value the last command sent for one setting: "1", "0", or "" when not sent.
  QString sent(const char* name) const {
    // Expects the value right after the name, as a bare digit without quotes or spaces. If the
    // request were written in another key order, the result would be "" as if the setting had not
    // been sent.
    const QRegularExpression field(QStringLiteral(R"("name":"%1","value":(\d))").arg(QLatin1String(name)));
    return field.match(QString::fromUtf8(lastRequest().body)).captured(1);
  }
  QStringList sentValues() const {
    return {sent("news_notifications"), sent("promotions_notifications"), sent("price_changes_notifications")};
  }

  NotificationsViewModel viewModel{repository, sessionCubit, *sessions.current()};
  ToastRecorder recorder;
};

struct StartCase {
  const char* name;
  int news, promotions, priceChanges;
  States shown;
};

class Starting : public NotificationsTest, public ::testing::WithParamInterface<StartCase> {};

// Sends no request: it covers only the step from session values to switches, with All worked out
// from the other three.
TEST_P(Starting, ShowsTheSessionsChoicesWithAllOnlyWhenAllThreeAreOn) {
  const StartCase& c = GetParam();
  viewModel.updateNotificationSwitchers(withNotifications(c.news, c.promotions, c.priceChanges));
  EXPECT_EQ(states(), c.shown);
}

// Only the value 1 counts as on. In not_one, news is 2, so News is off and All with it; in
// one_missing the absent price changes value counts as off and has the same effect.
INSTANTIATE_TEST_SUITE_P(Sessions, Starting,
                         ::testing::Values(StartCase{"all_three_on", 1, 1, 1, {true, true, true, true}},
                                           StartCase{"news_and_promotions", 1, 1, 0, {false, true, true, false}},
                                           StartCase{"price_changes_alone", 0, 0, 1, {false, false, false, true}},
                                           StartCase{"none_given", -1, -1, -1, {false, false, false, false}},
                                           StartCase{"one_missing", 1, 1, -1, {false, true, true, false}},
                                           StartCase{"not_one", 2, 1, 1, {false, false, true, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotificationsTest, ASessionWithoutDetailsShowsAllOff) {
  viewModel.updateNotificationSwitchers(Session{});
  EXPECT_EQ(states(), (States{false, false, false, false}));
  EXPECT_EQ(viewModel.rows().size(), 4);
  // value(3) gives an empty QVariant when the list is too short, so the title check fails instead
  // of reading past the end after a failed size check.
  EXPECT_EQ(viewModel.rows().value(3).toMap().value("title").toString(), "Price Changes");
}

struct TurnCase {
  const char* name;
  std::array<int, 3> before; // news, promotions, price changes
  int index;
  bool on;
  QStringList sent; // news, promotions, price changes
  States shown;
};

class Turning : public NotificationsTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(Turning, SendsAllThreeAndShowsThemOnceTaken) {
  const TurnCase& c = GetParam();
  viewModel.updateNotificationSwitchers(withNotifications(c.before[0], c.before[1], c.before[2]));
  // The reply is built from the expected switches, skipping All at index 0, because the backend
  // holds just the three settings. What the view model worked out by itself is therefore proved by
  // the sent values.
  server.answerAlways(ScriptedReply::json(200, accepted(c.shown[1] ? 1 : 0, c.shown[2] ? 1 : 0, c.shown[3] ? 1 : 0)));
  turn(c.index, c.on);
  // One press is one request, even when All changes three settings. The check stops the test here
  // because sent reads the last request.
  ASSERT_EQ(server.requests().size(), 1);
  EXPECT_EQ(sentValues(), c.sent);
  EXPECT_EQ(states(), c.shown);
  EXPECT_TRUE(recorder.toasts.isEmpty());
}

// In news_off_with_all_on, 1,1,1 with index 1 turned off sends 0,1,1, and All goes off too. In
// price_changes_completes_all, 1,1,0 with index 3 turned on sends 1,1,1, and All comes on without
// being pressed.
INSTANTIATE_TEST_SUITE_P(
    Switches, Turning,
    ::testing::Values(
        TurnCase{"all_on", {0, 0, 0}, 0, true, {"1", "1", "1"}, {true, true, true, true}},
        TurnCase{"all_off", {1, 1, 1}, 0, false, {"0", "0", "0"}, {false, false, false, false}},
        TurnCase{"news_off_with_all_on", {1, 1, 1}, 1, false, {"0", "1", "1"}, {false, false, true, true}},
        TurnCase{"price_changes_completes_all", {1, 1, 0}, 3, true, {"1", "1", "1"}, {true, true, true, true}},
        TurnCase{"promotions_on_alone", {0, 0, 0}, 2, true, {"0", "1", "0"}, {false, false, true, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotificationsTest, ARefusedChangeKeepsTheSwitchesAndIsNotSentAgain) {
  viewModel.updateNotificationSwitchers(withNotifications(0, 0, 0));
  // The HTTP status is 200 and the refusal lies in the body's status 0, so success cannot be
  // judged by the HTTP code alone.
  server.answerAlways(ScriptedReply::json(200, R"({"status":0,"msg":"no"})"));
  turn(1, true);
  EXPECT_EQ(states(), (States{false, false, false, false}));
  EXPECT_EQ(recorder.toasts, (QList<RecordedToast>{{"Error updating notification settings", 0}}));

  // The next change carries only itself: News stays off.
  server.answerAlways(ScriptedReply::json(200, accepted(0, 1, 0)));
  turn(2, true);
  // Had the refused News change been kept as pending, this request would carry 1,1,0.
  EXPECT_EQ(sentValues(), (QStringList{"0", "1", "0"}));
  EXPECT_EQ(states(), (States{false, false, true, false}));
}

TEST_F(NotificationsTest, AFailedRequestShowsTheErrorAndKeepsTheSession) {
  sessions.current()->publish(withNotifications(1, 0, 0));
  const auto held = sessionCubit.sharedSession();
  viewModel.updateNotificationSwitchers(*held);
  server.answerAlways(ScriptedReply::json(500, R"({"status":0})"));
  turn(0, true);
  EXPECT_EQ(states(), (States{false, true, false, false}));
  EXPECT_EQ(recorder.messages(), QStringList{"Error updating notification settings"});
  // Compares the pointers, not the contents: even publishing an equal session after a failure
  // would break this.
  EXPECT_EQ(sessionCubit.sharedSession(), held);
}

TEST_F(NotificationsTest, ATakenChangePublishesTheRepliedSession) {
  viewModel.updateNotificationSwitchers(withNotifications(0, 0, 0));
  server.answerAlways(ScriptedReply::json(200, accepted(1, 0, 0)));
  turn(1, true);
  // Stops the test when there are no details, since the next line dereferences them.
  ASSERT_TRUE(sessionCubit.session().details);
  EXPECT_EQ(sessionCubit.session().details->newsNotifications->value, Number(1));
  EXPECT_EQ(sessionCubit.session().username(), "ann");

  // A card made from that session shows what was taken.
  NotificationsViewModel next(repository, sessionCubit, *sessions.current());
  next.updateNotificationSwitchers(sessionCubit.session());
  EXPECT_TRUE(next.model()[NotificationsViewModel::News].on);
}

TEST_F(NotificationsTest, AReplyWithoutASessionKeepsTheHeldOne) {
  sessions.current()->publish(withNotifications(0, 0, 0));
  const auto held = sessionCubit.sharedSession();
  server.answerAlways(ScriptedReply::json(200, R"({"status":1,"msg":"ok"})"));
  turn(2, true);
  // The reply names no values, so the switch has to follow the change that was asked for.
  EXPECT_TRUE(viewModel.model()[NotificationsViewModel::Promotions].on);
  EXPECT_EQ(sessionCubit.sharedSession(), held);
}

TEST_F(NotificationsTest, OneChangeAtATime) {
  server.answerAlways(ScriptedReply::json(200, accepted(1, 0, 0)));
  viewModel.toggle(1, true);
  // The flag is already set when toggle returns, before any reply is handled; this is what lets
  // the second toggle be refused.
  EXPECT_TRUE(viewModel.working());
  viewModel.toggle(2, true); // refused while the first is under way
  ASSERT_TRUE(QTest::qWaitFor([&] { return !viewModel.working(); }, 10000));
  EXPECT_EQ(server.requests().size(), 1);
  EXPECT_EQ(states(), (States{false, true, false, false}));
}
} // namespace
