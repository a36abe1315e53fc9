/*
 * Checks what facade operations give back when the reply is unexpected, missing or very large. In
 * these failures the caller gets the operation's fallback record instead of an exception, and
 * where the router is checked it still holds one route. Large histories are built in memory to go
 * past the size at which replies are read on a worker thread.
 */
#include "facade_cases.h"

namespace {
// An accepted logout answered with another status than 200 reads no record: the fallback comes
// back, and nothing moves (the caller signs out on this machine whatever the answer).
class LogoutAcceptedTest : public ApiFixture, public ::testing::WithParamInterface<ScriptedReply> {};

TEST_P(LogoutAcceptedTest, GivesTheFallbackAndMovesNothing) {
  server.answerAlways(GetParam());
  const MainAppResponse reply = awaitTask(repository.customersApi().logout());
  EXPECT_EQ(reply, mainFailure(QStringLiteral("Error occured logout")));
  EXPECT_EQ(router.depth(), 1);
}

INSTANTIATE_TEST_SUITE_P(Logout, LogoutAcceptedTest,
                         ::testing::Values(ScriptedReply::json(201, R"({"msg":"Login is required"})"),
                                           ScriptedReply::json(202, R"({"status":1,"msg":"LOGIN IS REQUIRED!"})"),
                                           ScriptedReply::json(201, R"({"status":1})")));

TEST_F(ApiFixture, UnansweredRequestGivesTheFallbackAfterTheTimeout) {
  BackendConfig::setCurrent(BackendConfig::fromValues(server.url().toString(), {}, "1"));
  server.answerAlways({200, {}, {}, false});
  EXPECT_EQ(awaitTask(repository.customersApi().getMarketsData()), (MarketResponse{0, {}}));
  EXPECT_EQ(awaitTask(repository.customersApi().getCoinRate("bitcoin")), CurrencyRateResponse{0});
  // Both requests arrived, so the fallbacks come from the missing answer and not from a failed
  // connection.
  EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(ApiFixture, UnreachableBackendGivesFallbacks) {
  server.close();
  EXPECT_EQ(awaitTask(repository.customersApi().checkUsernameAvailability("ana")), UsernameAvailabilityResponse{0});
  EXPECT_TRUE(awaitTask(repository.customersApi().getNewsData()).data.isEmpty());
  // This fallback has no status at all, where the username check above gives 0.
  EXPECT_EQ(awaitTask(repository.authenticationApi().resumeSession("111111", "proof")),
            (MainAppResponse{std::nullopt, QStringLiteral("Error occured resume session"), {}}));
  EXPECT_EQ(router.depth(), 1);
}
// Replies past the worker-thread threshold are parsed and read away from the window's thread;
// the caller sees the same records and the same fallbacks.
QByteArray historyReply(int transactions, const QByteArray& lastTime) {
  QByteArray list;
  for (int i = 0; i < transactions; ++i) {
    // lastTime goes in as raw JSON, so a caller can pass a number, or a quoted text to spoil just
    // the last record.
    list += (i ? "," : "") + QByteArray(R"({"TrID":"0x)") + QByteArray::number(i) +
            R"(","To":"0xreceiver","Fee":0.0002,"Currency":"ETH","Coin":"ETH","CoinName":"Ethereum","Time":)" +
            (i + 1 == transactions ? lastTime : QByteArray::number(1700000000 + i)) + "}";
  }
  return R"({"status":1,"list":[)" + list + "]}";
}

TEST_F(ApiFixture, LargeRepliesAreReadAwayFromTheWindow) {
  const QByteArray readable = historyReply(3000, "1700009999");
  // 3000 records of over 100 bytes each come to more than 300,000, past the 131,072 asked for
  // here; a shorter reply might not reach the worker path.
  ASSERT_GT(readable.size(), 128 * 1024);
  server.answerAlways(ScriptedReply::json(200, readable));
  const TransactionResponseModel history = awaitTask(repository.customersApi().getAllCurrenciesTransaction());
  ASSERT_EQ(history.list.size(), 3000);
  EXPECT_EQ(history.list.last().trId(), "0x2999");
  EXPECT_EQ(history.list.last().time, 1700009999);

  // One unreadable time at the very end empties the whole list; the 2999 good records are not
  // handed out.
  server.answerAlways(ScriptedReply::json(200, historyReply(3000, R"("yesterday")")));
  EXPECT_TRUE(awaitTask(repository.customersApi().getAllCurrenciesTransaction()).list.isEmpty());
}
} // namespace
