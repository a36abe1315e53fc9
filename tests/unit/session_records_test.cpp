/*
 * Checks how the app's main reply and the session inside it are read from JSON, from the whole
 * reply down to single parameters. Two helpers parse a text and pass its root to MainAppResponse
 * or Session, and the inner records are read directly through their own fromJson. Much of it pins
 * down the difference between a missing session, an empty session object and a null member, as
 * each gives other defaults. Wrong types anywhere in the tree have to end in ReadError, including
 * in parts that the session does not keep.
 */
#include "data/models/main_app_response.h"
#include "data/models/session_model.h"

#include <gtest/gtest.h>

namespace {

// The result of parse is dereferenced straight away, so the text must be well-formed JSON. Cases
// for unreadable replies use valid JSON of the wrong shape.
MainAppResponse readReply(const char* text) {
  return MainAppResponse::fromJson(JsonDocument::parse(text)->root());
}
Session readSession(const char* text) {
  return Session::fromJson(JsonDocument::parse(text)->root());
}

TEST(MainAppResponseReader, WithoutSessionGivesTheEmptySession) {
  const MainAppResponse reply = readReply(R"({"status":0,"msg":"session timeout"})");
  EXPECT_EQ(reply.status, Number(0));
  EXPECT_EQ(reply.msg, "session timeout");
  // Equal to a default-built Session, in which account status and wallet type are absent. An empty
  // session object gives "enabled" and "Centralized" instead, as a later test shows.
  EXPECT_EQ(reply.session, Session{});
  EXPECT_FALSE(reply.session.details.has_value());
  EXPECT_FALSE(reply.session.accountStatus.has_value());
  EXPECT_FALSE(reply.session.walletType.has_value());
  EXPECT_EQ(reply.session.accountValueInDollar.toText(), "0");
  EXPECT_TRUE(reply.session.currencyList.isEmpty());
}

TEST(MainAppResponseReader, NullMembersStayAbsent) {
  // A null session counts as a missing one, not as an empty object.
  const MainAppResponse reply = readReply(R"({"status":null,"msg":null,"session":null})");
  EXPECT_FALSE(reply.status.has_value());
  EXPECT_FALSE(reply.msg.has_value());
  EXPECT_EQ(reply.session, Session{});
}

TEST(MainAppResponseReader, StatusIsComparesNumerically) {
  // The comparison goes by value, so 1.0 matches 1. It does not cut off fractions, so 0.75 is not
  // 0, and a missing status matches nothing, not even 0.
  EXPECT_TRUE(readReply(R"({"status":1.0})").statusIs(1));
  EXPECT_TRUE(readReply(R"({"status":0})").statusIs(0));
  EXPECT_FALSE(readReply(R"({"status":0.75})").statusIs(0));
  EXPECT_FALSE(readReply(R"({"msg":"no status"})").statusIs(0));
}

TEST(MainAppResponseReader, StatusKeepsItsKind) {
  // Although 1 and 1.0 match the same statusIs, each keeps its integer or real form when turned
  // into text.
  EXPECT_EQ(readReply(R"({"status":1})").status->toText(), "1");
  EXPECT_EQ(readReply(R"({"status":1.0})").status->toText(), "1.0");
}

TEST(MainAppResponseReader, AnEmptySessionObjectTakesTheDefaults) {
  const Session session = readReply(R"({"status":1,"session":{}})").session;
  EXPECT_EQ(session.accountStatus, "enabled");
  EXPECT_EQ(session.walletType, "Centralized");
  ASSERT_TRUE(session.details.has_value());
  EXPECT_EQ(*session.details, SessionDetails{}); // every parameter absent
  // This tells a session that was sent empty from one that was not sent at all.
  EXPECT_NE(session, Session{});
}

TEST(MainAppResponseReader, WrongTypesMakeTheReplyUnreadable) {
  // One wrong type at any depth fails the whole reply; nothing is skipped or replaced by a
  // default. The account value may be an object, as tested further down, but not a list or a text.
  for (const char* text :
       {R"({"status":"1"})", R"({"msg":5})", R"({"session":[]})", R"({"session":"s"})", R"([])",
        R"({"session":{"profile":1}})", R"({"session":{"account status":false}})", R"({"session":{"currencyList":{}}})",
        R"({"session":{"currencyList":[5]}})", R"({"session":{"accountValueInDollar":"12"}})",
        R"({"session":{"accountValueInDollar":[]}})", R"({"session":{"id":7}})", R"({"session":{"details":"x"}})"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(readReply(text), ReadError);
  }
}

TEST(SessionReader, ReadsAFullSession) {
  // Parameter values come in two kinds: texts, such as the "1" of twofa_auth, and numbers, as for
  // news_notifications and protect_posts. The profile member ends up in walletType.
  const Session session = readSession(R"({
    "id":"s1","group":"g","account status":"Deleted","profile":"Decentralized","accountValueInDollar":12.5,
    "details":{"user_name":{"type":"username","value":"zoe"},"twofa_auth":{"type":"privacy","value":"1"},
               "news_notifications":{"type":"notifications","value":1},
               "email_address":{"type":"email","value":"z@example.com"},"protect_posts":{"value":0}},
    "currencyList":[{"coin":"BTC","name":"Bitcoin","balance":2,"AmountInDollar":0.5,"marketPriceVsDollar":60000,
                     "transactions":[{"To":"a","Time":1,"Fee":0,"Currency":"BTC","Coin":"BTC","CoinName":"Bitcoin"}]}],
    "otherSessions":[{"id":"o1","status":"active"}]})");
  EXPECT_EQ(session.accountStatus, "Deleted");
  EXPECT_EQ(session.walletType, "Decentralized");
  EXPECT_EQ(session.accountValueInDollar.toText(), "12.5");
  EXPECT_EQ(session.details->userName->value, "zoe");
  EXPECT_EQ(session.details->twofaAuth->value, "1");
  EXPECT_EQ(session.details->newsNotifications->value, Number(1));
  ASSERT_EQ(session.currencyList.size(), 1);
  const CurrencyModel& btc = session.currencyList[0];
  EXPECT_EQ(btc.coin, "BTC");
  EXPECT_EQ(btc.balance.toText(), "2");
  EXPECT_EQ(btc.amountInDollar.toText(), "0.5");
  EXPECT_EQ(btc.marketPriceVsDollar.toText(), "60000");
}

TEST(SessionReader, AccountValueGivenAsAnObjectIsZero) {
  // An object in place of the amount is read as 0 instead of failing the session, and null does
  // the same.
  EXPECT_EQ(readSession(R"({"accountValueInDollar":{"error":"x"}})").accountValueInDollar, Number(0));
  EXPECT_EQ(readSession(R"({"accountValueInDollar":null})").accountValueInDollar, Number(0));
}

TEST(SessionReader, ANullCurrencyIsAnEmptyOne) {
  // The null entry keeps its place in the list, so the currency after it stays at index 1.
  const Session session = readSession(R"({"currencyList":[null,{"coin":"ETH"}]})");
  ASSERT_EQ(session.currencyList.size(), 2);
  const CurrencyModel& empty = session.currencyList[0];
  EXPECT_EQ(empty, CurrencyModel{});
  for (const QString& text : {empty.icon, empty.coin, empty.name, empty.address, empty.network, empty.networkId,
                              empty.net, empty.standard, empty.type, empty.cgId})
    EXPECT_EQ(text, "");
  EXPECT_EQ(empty.balance.toText(), "0");
  EXPECT_EQ(empty.amountInDollar.toText(), "0");
  // The price is the one figure here whose default is not 0, and it is a real, hence "1.0" and not
  // "1".
  EXPECT_EQ(empty.marketPriceVsDollar.toText(), "1.0");
  EXPECT_EQ(empty.minSendingValue.toText(), "0");
  EXPECT_EQ(session.currencyList[1].coin, "ETH");
}

TEST(SessionReader, NotKeptMembersAreStillChecked) {
  // A transaction of a currency lacking its required "To", an other session without "status",
  // and a null other-session element all make the session unreadable.
  EXPECT_THROW(readSession(R"({"currencyList":[{"transactions":[{"Time":1}]}]})"), ReadError);
  EXPECT_THROW(readSession(R"({"otherSessions":[{"id":"o"}]})"), ReadError);
  EXPECT_THROW(readSession(R"({"otherSessions":[null]})"), ReadError);
  EXPECT_THROW(readSession(R"({"currencyList":[{"notes":1}]})"), ReadError);
  // A detail must be an object with its value inside, so a bare text is refused, and the value of
  // protect_posts must be a number even when its text looks like one.
  EXPECT_THROW(readSession(R"({"details":{"first_name":"Zoe"}})"), ReadError);
  EXPECT_THROW(readSession(R"({"details":{"protect_posts":{"value":"0"}}})"), ReadError);
}

struct AccessorCase {
  const char* session;
  const char* passcode;
  const char* username;
  bool closing;
};

class SessionAccessors : public ::testing::TestWithParam<AccessorCase> {};

// The accessors return plain texts, so callers need not look through the optional levels of
// details, parameter and value themselves.
TEST_P(SessionAccessors, GiveEmptyTextsWhereTheSessionHasNothing) {
  const Session session = readSession(GetParam().session);
  EXPECT_EQ(session.passcode(), GetParam().passcode);
  EXPECT_EQ(session.username(), GetParam().username);
  EXPECT_EQ(session.isClosing(), GetParam().closing);
}

// The cases stop at different depths: no details, details without parameters, and parameters with
// a null or missing value. All of them give empty texts. The status "Deleted" marks a session as
// closing, while "enabled" does not.
INSTANTIATE_TEST_SUITE_P(
    Sessions, SessionAccessors,
    ::testing::Values(AccessorCase{"{}", "", "", false}, AccessorCase{R"({"details":{}})", "", "", false},
                      AccessorCase{R"({"details":{"passcode":{"value":null},"user_name":{}}})", "", "", false},
                      AccessorCase{R"({"account status":"Deleted","details":{"passcode":{"value":"123456"},
                                     "user_name":{"value":"ann"}}})",
                                   "123456", "ann", true},
                      AccessorCase{R"({"account status":"enabled"})", "", "", false}));

TEST(SessionDetailsReader, MissingParametersAreEmptyRecords) {
  // Once details are given, each parameter checked here exists as a record with nothing in it,
  // whether it was null or left out. That differs from a session without details, whose parameters
  // are absent themselves.
  const SessionDetails details = SessionDetails::fromJson(JsonDocument::parse(R"({"passcode":null})")->root());
  for (const auto& parameter : {details.userName, details.passcode, details.contacts, details.preferredLanguage,
                                details.twofaAuth, details.fcmToken}) {
    ASSERT_TRUE(parameter.has_value());
    EXPECT_FALSE(parameter->type.has_value());
    EXPECT_FALSE(parameter->value.has_value());
  }
  // A separate loop, because the elements of a braced list must have one type and these parameters
  // hold numbers instead of texts.
  for (const auto& parameter :
       {details.priceChangesNotifications, details.newsNotifications, details.promotionsNotifications}) {
    ASSERT_TRUE(parameter.has_value());
    EXPECT_FALSE(parameter->value.has_value());
  }
}

TEST(ParametersReader, ValueTypesAreChecked) {
  // Neither kind of parameter converts: a number is refused where a text belongs, and a text where
  // a number belongs.
  EXPECT_THROW(ParametersModel::fromJson(JsonDocument::parse(R"({"value":1})")->root()), ReadError);
  EXPECT_THROW(ParametersModelNum::fromJson(JsonDocument::parse(R"({"value":"1"})")->root()), ReadError);
  EXPECT_EQ(ParametersModelNum::fromJson(JsonDocument::parse(R"({"value":0.0})")->root()).value->toText(), "0.0");
}

TEST(SessionModelReader, ReadsDefaultsAndRequiredMembers) {
  // The document is a temporary that lasts until this statement ends, so the record can't depend
  // on it in the checks below.
  const SessionModel other = SessionModel::fromJson(
      JsonDocument::parse(
          R"({"id":"o1","status":"active","information":{"cookie":"c","cookieRaw":{"ip":"10.0.0.1","time":1700000000}}})")
          ->root());
  EXPECT_EQ(other.id, "o1");
  EXPECT_EQ(other.information.cookie, "c");
  EXPECT_EQ(other.information.cookieJar, "");
  EXPECT_EQ(other.information.cookieRaw.ip, "10.0.0.1");
  EXPECT_EQ(other.information.cookieRaw.time, 1700000000);
  // Without an information member the record holds the default one, so it can be used without a
  // check, whereas a missing id is an error.
  EXPECT_EQ(SessionModel::fromJson(JsonDocument::parse(R"({"id":"o","status":"s"})")->root()).information,
            SessionInformationModel{});
  EXPECT_THROW(SessionModel::fromJson(JsonDocument::parse(R"({"status":"s"})")->root()), ReadError);
  // The cookie time is a whole number; 1.5 is refused, not rounded.
  EXPECT_THROW(SessionCookieRaw::fromJson(JsonDocument::parse(R"({"time":1.5})")->root()), ReadError);
}

} // namespace
