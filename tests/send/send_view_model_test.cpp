/*
 * Drives the send view model against a scripted HTTP server, from typing an address and an amount
 * through the quote and the countdown to the send itself. The fixture first publishes a session
 * with one bitcoin; a test then scripts a reply per command, opens the form and edits it. Requests
 * and replies run on the event loop, so results are awaited with qWaitFor or a signal spy, and a
 * fixed wait is used where nothing is supposed to happen. What was sent is judged from the
 * server's record of requests, and the countdown is moved by setting the clock by hand.
 */
#include "api/api_test_fixture.h"
#include "presentation/screens/send/send_view_model.h"
#include "state/user_session.h"
#include "support/toast_recorder.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

namespace {

// One bitcoin, a minimum of 0.001 for outside addresses, and the passcode 123456 with the
// two-factor switch as the test sets it.
QByteArray sessionReply(const char* twofa) {
  return QStringLiteral(R"({"status":1,"session":{"details":{"passcode":{"type":"passcode","value":"123456"},
    "twofa_auth":{"type":"twofa","value":"%1"}},"currencyList":[
    {"coin":"btc","name":"Bitcoin","icon":"https://img/btc.png","balance":1.0,"AmountInDollar":100,
     "type":"coin","network":"bitcoin","net":"btc","minSendingValue":0.001,"minSendingValueInDollar":5}]}})")
      .arg(QLatin1String(twofa))
      .toUtf8();
}

// The rate of 100 has to be positive for the quote to be usable; tests vary the fee alone.
QByteArray quoteReply(double cost) {
  return QStringLiteral(R"({"status":1,"msg":"","cost":%1,"costInDollar":1,"dollarExchangeRate":100})")
      .arg(cost)
      .toUtf8();
}

// The command a request carries: its body's first key, or the wallet command inside a chain body.
QString commandOf(const RecordedRequest& request) {
  if (request.body.contains("estimateTransactionCost"))
    return QStringLiteral("estimateTransactionCost");
  // keys() is sorted, so this is the alphabetically first key. A body that is not a JSON object
  // has no keys and gives an empty string.
  return QJsonDocument::fromJson(request.body).object().keys().value(0);
}

class SendTest : public ApiFixture {
protected:
  void SetUp() override {
    ApiFixture::SetUp();
    // With two-factor off, confirm() sends without a passcode. A test that wants the passcode
    // calls holdSession("1") before it opens the form.
    holdSession("0");
  }
  // Fetches the session through the customers API, so it is parsed from JSON like a real one, and
  // publishes it as the current session.
  void holdSession(const char* twofa) {
    server.answerAlways(ScriptedReply::json(200, sessionReply(twofa)));
    sessions.current()->publish(awaitTask(repository.customersApi().getAppStatus()).session);
    // Forgets the session request, so a test starts with an empty record and counts just its own
    // requests.
    server.clearRequests();
  }
  // Answers each command with what `answers` gives for it ({"status":1} otherwise).
  void answer(std::function<ScriptedReply(const QString& command, const RecordedRequest&)> answers) {
    // `answers` is captured by copy because requests come in after answer() has returned.
    server.setHandler([answers](const RecordedRequest& r) { return answers(commandOf(r), r); });
  }
  // Counts over the whole record since holdSession(). To show that nothing more was asked, take
  // the count before and compare it afterwards.
  int count(const QString& command) const {
    int n = 0;
    for (const RecordedRequest& r : server.requests())
      n += commandOf(r) == command;
    return n;
  }
  // Opens the form with an address and an amount and waits for their quote.
  void quoted(const QString& amount = "0.5") {
    // The session lists "btc", so this also relies on the coin being found regardless of case.
    ASSERT_TRUE(viewModel.open("BTC", "coin", "", "send"));
    viewModel.editRecipient("bc1qrecipient");
    viewModel.editAmount(amount);
    // canConfirm() turns true once the quote for these inputs has arrived; on a timeout the
    // amount's error is printed as a hint to the cause.
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewModel.canConfirm(); }, 5000)) << viewModel.amountError().toStdString();
  }
  // The clock reads `now` at each call and stands still in between, so seconds pass without
  // waiting for them. It does not call tick(): a test does that itself to make the view model
  // notice the time.
  void advanceClock(int ms) {
    now = now.addMSecs(ms);
    Utils::setClock([this] { return now; });
  }

  QDateTime now = QDateTime(QDate(2024, 3, 5), QTime(10, 20), Qt::UTC);
  SendViewModel viewModel{repository, sessionCubit, sessions};
  ToastRecorder recorder;
};

// Makes replies overtake each other: the quote for 0.1 takes 1500 ms, the one for 0.2 comes at
// once. The late one must not replace the figures on show.
TEST_F(SendTest, AnAnswerForEarlierInputsNeverArmsContinue) {
  // The first amount's quote is slow; the second amount's is fast.
  answer([](const QString& command, const RecordedRequest& r) {
    if (command != "estimateTransactionCost")
      return ScriptedReply::json(200, R"({"status":1,"msg":"","usd":100})");
    ScriptedReply reply = ScriptedReply::json(200, quoteReply(r.body.contains("0.1") ? 0.001 : 0.002));
    reply.delayMs = r.body.contains("0.1") ? 1500 : 0;
    return reply;
  });
  ASSERT_TRUE(viewModel.open("btc", "coin", "", "send"));
  viewModel.editRecipient("bc1qrecipient");
  viewModel.editAmount("0.1");
  // The first request has to be on its way before the amount changes, or there might be no late
  // answer to test.
  ASSERT_TRUE(QTest::qWaitFor([&] { return count("estimateTransactionCost") == 1; }, 3000));
  viewModel.editAmount("0.2");
  ASSERT_TRUE(QTest::qWaitFor([&] { return viewModel.canConfirm(); }, 3000));
  EXPECT_EQ(viewModel.summary().value("receive"), "0.2 BTC");
  // The slow answer for 0.1 arrives and changes nothing.
  QTest::qWait(1600);
  EXPECT_EQ(viewModel.summary().value("receive"), "0.2 BTC");
  EXPECT_TRUE(viewModel.continueToSummary());
  // Typing another amount disarms Continue until its own quote comes.
  answer([](const QString&, const RecordedRequest&) {
    // A reply that never comes holds the form in the state between typing 0.3 and having its
    // quote. The quote for 0.2 let Continue through just before, so a leftover of it would show
    // here.
    ScriptedReply never;
    never.answer = false;
    return never;
  });
  viewModel.editAmount("0.3");
  EXPECT_FALSE(viewModel.continueToSummary());
  EXPECT_FALSE(viewModel.canConfirm());
}

TEST_F(SendTest, SwitchingTheUnitAfterAGoodQuoteDisarmsContinue) {
  answer([](const QString& command, const RecordedRequest&) {
    return ScriptedReply::json(200, command == "estimateTransactionCost" ? quoteReply(0.001)
                                                                         : R"({"status":1,"msg":"","usd":100})");
  });
  quoted();
  // Flipping empties the amount, so the 0.5 quoted in coin cannot be taken for half a dollar, and
  // the quote goes with it.
  viewModel.flipUnit();
  EXPECT_EQ(viewModel.amountText(), "");
  EXPECT_FALSE(viewModel.continueToSummary());
  EXPECT_FALSE(viewModel.canConfirm());
}

// The same race as with two amounts, but between two usernames: ann's address arrives 1500 ms
// late, when bob's is already in use.
TEST_F(SendTest, ALateLookupNeverChangesTheAddressSent) {
  answer([](const QString& command, const RecordedRequest& r) {
    if (command == "getUserName") {
      // The quotes around the name make it match as a whole JSON string.
      const bool ann = r.body.contains("\"ann\"");
      ScriptedReply reply = ScriptedReply::json(
          200, QStringLiteral(R"({"status":1,"list":[{"address":"%1","blockchain":"btc","scope":"centralized"}]})")
                   .arg(ann ? "bc1qann" : "bc1qbob")
                   .toUtf8());
      reply.delayMs = ann ? 1500 : 0;
      return reply;
    }
    // A fee of 0 is still a fee: Confirm becomes possible with it.
    return ScriptedReply::json(200, command == "estimateTransactionCost" ? quoteReply(0)
                                                                         : R"({"status":1,"msg":"","usd":100})");
  });
  ASSERT_TRUE(viewModel.open("btc", "coin", "", "internalcontacts"));
  viewModel.editAmount("0.5");
  viewModel.editRecipient("ann");
  // Waits until ann's lookup is out, so that bob's really overtakes it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return count("getUserName") == 1; }, 3000));
  viewModel.editRecipient("bob.velorapay"); // as Receive's Copy puts it on the clipboard
  ASSERT_TRUE(QTest::qWaitFor([&] { return viewModel.canConfirm(); }, 3000));
  QTest::qWait(1600); // ann's late answer
  // The summary names the recipient by username, while the request below must carry the address
  // that was looked up for it.
  EXPECT_EQ(viewModel.summary().value("to"), "bob.velorapay");
  viewModel.confirm();
  // The server records a request before its reply is handled, so the count alone would be too
  // early; sending() falls once the reply is in.
  ASSERT_TRUE(QTest::qWaitFor([&] { return count("sendCoins") == 1 && !viewModel.sending(); }, 3000));
  const RecordedRequest& sent = server.requests().last();
  EXPECT_TRUE(sent.body.contains("bc1qbob")) << sent.body.toStdString();
}

// 50 dollars at a rate of 0 would be an infinite amount of coin, hence the search for "inf" in
// each request body.
TEST_F(SendTest, AZeroRateNeverQuotesNorSendsDollars) {
  answer([](const QString& command, const RecordedRequest&) {
    if (command == "estimateTransactionCost")
      return ScriptedReply::json(200, R"({"status":1,"msg":"","cost":0.001,"costInDollar":1,"dollarExchangeRate":0})");
    return ScriptedReply::json(200, R"({"status":1,"usd":0})");
  });
  ASSERT_TRUE(viewModel.open("btc", "coin", "", "send"));
  // The unit the form opens in does not matter here; the test needs dollars.
  if (!viewModel.inDollars())
    viewModel.flipUnit();
  viewModel.editRecipient("bc1qrecipient");
  viewModel.editAmount("50");
  // There is no event to wait for, so the pause gives a wrongly asked quote time to reach the
  // server.
  QTest::qWait(800);
  EXPECT_EQ(count("estimateTransactionCost"), 0);
  EXPECT_FALSE(viewModel.canConfirm());
  for (const RecordedRequest& r : server.requests())
    EXPECT_FALSE(r.body.contains("inf")) << r.body.toStdString();
}

// A quote lasts ten seconds by the clock: after 4000 ms, 6 are left. Each expiry asks for one new
// quote until RefreshLimit is reached.
TEST_F(SendTest, TheCountdownRefreshesOncePerExpiryAndStopsAtSixty) {
  int quotes = 0;
  answer([&quotes](const QString& command, const RecordedRequest&) {
    quotes += command == "estimateTransactionCost";
    return ScriptedReply::json(200, command == "estimateTransactionCost" ? quoteReply(0.001)
                                                                         : R"({"status":1,"msg":"","usd":100})");
  });
  quoted();
  EXPECT_EQ(viewModel.secondsLeft(), 10);
  advanceClock(4000);
  viewModel.tick();
  EXPECT_EQ(viewModel.secondsLeft(), 6);
  // The opening quote is the first, so refresh 1 brings the count to 2 and the last one to
  // RefreshLimit + 1.
  for (int refresh = 1; refresh <= SendViewModel::RefreshLimit; ++refresh) {
    advanceClock(10'000);
    viewModel.tick();
    viewModel.tick(); // a second tick while the refresh is pending asks nothing more
    // The count rises when the request arrives, the countdown returns to 10 when its answer does.
    // Both are needed before the clock moves on, or the next expiry would fall into a pending
    // refresh.
    ASSERT_TRUE(QTest::qWaitFor([&] { return quotes == refresh + 1 && viewModel.secondsLeft() == 10; }, 3000))
        << "refresh " << refresh;
  }
  // One expiry past the limit: no request follows, and the countdown rests at 0.
  advanceClock(10'000);
  viewModel.tick();
  QTest::qWait(200);
  EXPECT_EQ(quotes, SendViewModel::RefreshLimit + 1);
  EXPECT_EQ(viewModel.secondsLeft(), 0);
}

TEST_F(SendTest, ConfirmStopsTheRefreshesAndSendsOnce) {
  answer([](const QString& command, const RecordedRequest&) {
    if (command == "sendCoins")
      return ScriptedReply::json(200,
                                 R"({"status":1,"msg":"","hash":"abc123","explorer":"https://explorer/tx/abc123"})");
    return ScriptedReply::json(200, command == "estimateTransactionCost" ? quoteReply(0.001)
                                                                         : R"({"status":1,"msg":"","usd":100})");
  });
  quoted();
  // The spy is connected before confirm(), so the signal cannot be missed.
  QSignalSpy sent(&viewModel, &SendViewModel::sent);
  viewModel.confirm();
  // No event loop runs between the two calls, so the first send is still under way when the second
  // comes.
  viewModel.confirm(); // a double click
  ASSERT_TRUE(sent.wait(3000));
  EXPECT_EQ(count("sendCoins"), 1);
  // -1 means that no countdown runs, unlike 0, which is an expired one.
  EXPECT_EQ(viewModel.secondsLeft(), -1);
  EXPECT_EQ(viewModel.result().value("hash"), "abc123");
  const int quotes = count("estimateTransactionCost");
  // Twice a quote's lifetime; a countdown still running would ask for a new quote at this tick.
  advanceClock(20'000);
  viewModel.tick();
  QTest::qWait(200);
  EXPECT_EQ(count("estimateTransactionCost"), quotes);
  // The amount went as typed, to the quoted address.
  for (const RecordedRequest& r : server.requests()) {
    if (commandOf(r) == "sendCoins") {
      // The amount is a string, which keeps its digits as typed. Comparing whole objects also
      // rules out extra fields, and the count of 1 above ensures that this check is reached.
      EXPECT_EQ(QJsonDocument::fromJson(r.body).object().value("sendCoins").toObject(),
                (QJsonObject{{"coin", "btc"}, {"amount", "0.5"}, {"address", "bc1qrecipient"}}));
    }
  }
}

// confirm() is tried without a passcode and after a wrong one, and neither may reach the server. A
// right passcode is remembered until the confirm() that follows.
TEST_F(SendTest, WithTwoFactorOnlyTheRightPasscodeSends) {
  holdSession("1");
  answer([](const QString& command, const RecordedRequest&) {
    return ScriptedReply::json(200, command == "estimateTransactionCost" ? quoteReply(0.001)
                                                                         : R"({"status":1,"msg":"","usd":100})");
  });
  quoted();
  // quoted() has already seen canConfirm() true, so the missing passcode does not show there;
  // needsPasscode() tells it.
  ASSERT_TRUE(viewModel.needsPasscode());
  viewModel.confirm();
  EXPECT_FALSE(viewModel.checkPasscode("654321"));
  viewModel.confirm();
  QTest::qWait(300);
  EXPECT_EQ(count("sendCoins"), 0);
  EXPECT_TRUE(viewModel.checkPasscode("123456"));
  QSignalSpy sent(&viewModel, &SendViewModel::sent);
  viewModel.confirm();
  ASSERT_TRUE(sent.wait(3000));
  EXPECT_EQ(count("sendCoins"), 1);
}

// Status 0 is a definite no from the backend: nothing was sent, so the outcome is known and trying
// again cannot pay twice.
TEST_F(SendTest, ARefusedSendKeepsTheSummaryAndSaysWhy) {
  answer([](const QString& command, const RecordedRequest&) {
    if (command == "sendCoins")
      return ScriptedReply::json(200, R"({"status":0,"msg":"Insufficient funds"})");
    return ScriptedReply::json(200, command == "estimateTransactionCost" ? quoteReply(0.001)
                                                                         : R"({"status":1,"msg":"","usd":100})");
  });
  quoted();
  viewModel.confirm();
  ASSERT_TRUE(QTest::qWaitFor([&] { return count("sendCoins") == 1 && !viewModel.sending(); }, 3000));
  EXPECT_FALSE(viewModel.outcomeUnknown());
  // The countdown stays stopped after the refusal, so no refresh changes the figures under a
  // second Confirm.
  EXPECT_EQ(viewModel.secondsLeft(), -1);
  EXPECT_TRUE(viewModel.canConfirm()); // a second Confirm tries again with the figures shown
  ASSERT_FALSE(recorder.toasts.isEmpty());
  EXPECT_EQ(recorder.toasts.last().message, "Insufficient funds");
}

// When sendCoins gets no answer, the coins may or may not have gone. Confirm must stay blocked,
// since a blind retry could pay twice.
TEST_F(SendTest, AnUnknownOutcomeNeedsANewQuoteBeforeAnotherSend) {
  BackendConfig::setCurrent(BackendConfig::fromValues(server.url().toString(), {}, "1"));
  answer([](const QString& command, const RecordedRequest&) {
    if (command == "sendCoins") {
      ScriptedReply never;
      never.answer = false;
      return never;
    }
    return ScriptedReply::json(200, command == "estimateTransactionCost" ? quoteReply(0.001)
                                                                         : R"({"status":1,"msg":"","usd":100})");
  });
  quoted();
  viewModel.confirm();
  ASSERT_TRUE(QTest::qWaitFor([&] { return viewModel.outcomeUnknown(); }, 5000));
  EXPECT_FALSE(viewModel.canConfirm());
  // Pressed in spite of canConfirm(): confirm() itself has to hold back, not just the button.
  viewModel.confirm();
  QTest::qWait(200);
  EXPECT_EQ(count("sendCoins"), 1);
  // Asking for a new quote is the deliberate step that clears the unknown outcome; Confirm is
  // possible again once the quote arrives.
  viewModel.requestNewQuote();
  ASSERT_TRUE(QTest::qWaitFor([&] { return viewModel.canConfirm(); }, 3000));
  EXPECT_FALSE(viewModel.outcomeUnknown());
}

// The session lists btc alone, so open() returns false for doge, found() stays false and a toast
// tells the user.
TEST_F(SendTest, ACurrencyTheWalletNoLongerListsIsAnError) {
  EXPECT_FALSE(viewModel.open("doge", "coin", "", "send"));
  EXPECT_FALSE(viewModel.found());
  ASSERT_FALSE(recorder.toasts.isEmpty());
  EXPECT_EQ(recorder.toasts.last().level, 0);
}

} // namespace
