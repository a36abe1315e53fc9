/*
 * Drives commands through the real client against a loopback server and checks both ends: the
 * bytes the server recorded, and what the reply did to the cookie store, the session and the page
 * stack. A case first fills the store and stack and scripts the answer, then posts, because the
 * client reads the store and the backend settings as the command is sent. Failures surface as
 * ApiException, while an expired session is handled beside the reply and moves the router, so such
 * cases wait for the stack to settle. The later fixtures reuse the same posting helpers for
 * parameter tables, TLS and answers that outlive their session.
 */
#include "api_test_fixture.h"
#include "data/models/main_app_response.h"
#include "state/user_session.h"

#include <QCryptographicHash>
#include <QTcpServer>
#include <functional>
#include <memory>

namespace {
const nlohmann::ordered_json StatusCommand = nlohmann::ordered_json::parse(R"({"status":{"responseFormat":"json"}})");

class TransportTest : public ApiFixture {
protected:
  // Blocks until the command has ended and lets its ApiException through, so a case that calls it
  // directly also requires the reply to be accepted.
  ApiReply post(bool sendCookie, std::optional<QString> customizedCookie = std::nullopt) {
    return awaitTask(repository.authenticationApi().postData(StatusCommand, sendCookie, customizedCookie));
  }
  // The exception's text form, or nullopt when the reply was accepted.
  std::optional<QString> postForFailure() {
    try {
      post(true);
      return std::nullopt;
    } catch (const ApiException& error) {
      return error.toString();
    }
  }
  // The store holds the record as Base64 text of its JSON, so a case that wants a malformed entry
  // has to write to the store itself.
  void storeCredentials(const char* recordJson) {
    store.values.insert("credentials", QString::fromLatin1(QByteArray(recordJson).toBase64()));
  }
};

// Adds up the UTC date and time fields and hashes the prefix followed by that sum. For 2024-03-05
// 10:20 the sum is 2024 + 3 + 5 + 10 + 20 = 2062. Seconds play no part, and moments with equal
// sums, such as 10:21 and 11:20 on one day, give the same header.
QString expectedProjectHeader(const QDateTime& utc) {
  const int n = utc.date().year() + utc.date().month() + utc.date().day() + utc.time().hour() + utc.time().minute();
  const QByteArray md5Hex =
      QCryptographicHash::hash(QByteArray(VELORAPAY_APP_PREFIX) + QByteArray::number(n), QCryptographicHash::Md5)
          .toHex();
  // Base64 is applied to the 32 hex characters, not to the 16 digest bytes, so the header is 44
  // characters long.
  return QString::fromLatin1(md5Hex.toBase64());
}

TEST_F(TransportTest, PostsCompactBodyWithTheCommandHeaders) {
  // The key b stands before a, so a client that sorted keys would fail. The accented letters must
  // leave as plain UTF-8 rather than escapes, and no space may be added between tokens.
  const auto body = nlohmann::ordered_json::parse(R"({"z":{"b":"é ü","a":[1,2.5,null],"responseFormat":"json"}})");
  awaitTask(repository.authenticationApi().postData(body, false));
  const RecordedRequest& request = lastRequest();
  EXPECT_EQ(request.requestLine, "POST / HTTP/1.1");
  EXPECT_EQ(request.body, QByteArray(R"({"z":{"b":"é ü","a":[1,2.5,null],"responseFormat":"json"}})"));
  EXPECT_EQ(request.header("Accept"), QByteArray("application/json"));
  EXPECT_EQ(request.header("Content-Type"), QByteArray("application/json"));
  EXPECT_EQ(request.header("Access-Control-Allow-Headers"), QByteArray("Access-Control-Allow-Origin"));
  EXPECT_EQ(request.header("project"), expectedProjectHeader(Utils::now()).toLatin1());
  EXPECT_EQ(request.header("Cookie"), std::nullopt);
}

TEST_F(TransportTest, ProjectHeaderIsComputedForEachRequest) {
  post(true);
  // Taken before the second post, after which lastRequest means the newer request.
  const auto first = lastRequest().header("project");
  // One minute later the sum is 2063 instead of 2062, enough to change the digest. A header
  // computed once and kept would still equal the first.
  Utils::setClock([] { return QDateTime(QDate(2024, 3, 5), QTime(10, 21), Qt::UTC); });
  post(true);
  EXPECT_NE(lastRequest().header("project"), first);
  EXPECT_EQ(lastRequest().header("project"), expectedProjectHeader(Utils::now()).toLatin1());
  // The prefix "VLPdesk01" at 2024-03-05 10:20 UTC, worked out by hand.
  if (QByteArray(VELORAPAY_APP_PREFIX) == "VLPdesk01") {
    // The helper repeats the client's formula, so a mistake shared by both would go unseen without
    // this fixed value. It holds for one prefix only, hence the condition.
    EXPECT_EQ(first, QByteArray("MTUxZGI1ZWM0YjYyMTUwMjU4MzNhMGFkZWY5ZTc0ZTQ="));
  }
}

// In stored, nullopt leaves the key out of the store, while an empty QString puts it there without
// text; the two give different headers, null and nothing after the equals sign. In header, nullopt
// means that no Cookie header is sent at all.
struct CookieHeaderCase {
  const char* name;
  bool sendCookie;
  std::optional<QString> customizedCookie;
  std::optional<QString> stored;
  std::optional<QByteArray> header;
  // Counts reads of the cookie key during one command: none when no cookie is wanted, one
  // normally, two when the first result came out too short.
  int cookieReads;
};

class CookieHeaderTest : public TransportTest, public ::testing::WithParamInterface<CookieHeaderCase> {};

TEST_P(CookieHeaderTest, BuildsTheHeaderAndRereadsShortValues) {
  const CookieHeaderCase& c = GetParam();
  if (c.stored)
    store.values.insert("cookie", *c.stored);
  post(c.sendCookie, c.customizedCookie);
  EXPECT_EQ(lastRequest().header("Cookie"), c.header);
  EXPECT_EQ(store.reads.value("cookie"), c.cookieReads);
}

// Its 24 characters make a header of 34 with the usual name, long enough to be read once, so cases
// using it never depend on the second read.
const QString LongCookie = QStringLiteral("s3ss10n-0123456789abcdef");

// The limit applies to the whole header, name included. VLPCOOKIE= takes 10 characters, so seven
// more make 17 and cause a second read, while eight make 18 and do not. The longer name
// createUserCookie= takes 17 by itself: with abc it reaches 20 and is read once, but with an empty
// value it stays at 17 and is read twice.
INSTANTIATE_TEST_SUITE_P(
    Cookies, CookieHeaderTest,
    ::testing::Values(CookieHeaderCase{"nothing_stored", true, {}, {}, "VLPCOOKIE=null", 2},
                      CookieHeaderCase{"empty_stored", true, {}, QString(), "VLPCOOKIE=", 2},
                      CookieHeaderCase{"five_characters", true, {}, "abcde", "VLPCOOKIE=abcde", 2},
                      CookieHeaderCase{"seven_characters", true, {}, "abcdefg", "VLPCOOKIE=abcdefg", 2},
                      CookieHeaderCase{"eight_characters", true, {}, "abcdefgh", "VLPCOOKIE=abcdefgh", 1},
                      CookieHeaderCase{"long", true, {}, LongCookie, "VLPCOOKIE=" + LongCookie.toLatin1(), 1},
                      CookieHeaderCase{"create_user", true, "createUserCookie", "abc", "createUserCookie=abc", 1},
                      CookieHeaderCase{"create_user_empty", true, "createUserCookie", QString(),
                                       "createUserCookie=", 2},
                      CookieHeaderCase{"without_cookie", false, {}, LongCookie, std::nullopt, 0},
                      CookieHeaderCase{"without_cookie_nothing_stored", false, {}, {}, std::nullopt, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransportTest, ShortCookieIsRebuiltFromTheSecondRead) {
  store.values.insert("cookie", "abc");
  // The hook swaps the value after the first read has returned abc. That header has only 13
  // characters, so the client reads again and must use the new value rather than the one it
  // already holds.
  store.afterRead = [this](const QString& key) {
    if (key == "cookie")
      store.values.insert("cookie", LongCookie);
  };
  post(true);
  EXPECT_EQ(lastRequest().header("Cookie"), "VLPCOOKIE=" + LongCookie.toLatin1());
}

// Commands share one kept-alive connection, and each still carries exactly its own cookie:
// none when sent without (although every reply sets one), the stored one, and under the
// sign-up name the one the previous reply to a command with a cookie set.
TEST_F(TransportTest, CommandsShareOneConnectionWithExactCookies) {
  server.keepConnectionsOpen();
  store.values.insert("cookie", LongCookie);
  // Each reply offers a cookie, but the first answers a command sent without one and so must not
  // store it; that is why the second request still carries the long cookie. The reply to the
  // second then replaces the stored value, which the fourth request sends under its own name.
  server.answerAlways({200, {{"Set-Cookie", "VLPCOOKIE=set-by-reply"}}, R"({"status":1})", true});
  post(false);
  post(true);
  post(false);
  post(true, "createUserCookie");
  const QList<RecordedRequest>& requests = server.requests();
  ASSERT_EQ(requests.size(), 4);
  EXPECT_EQ(requests[0].header("Cookie"), std::nullopt);
  EXPECT_EQ(requests[1].header("Cookie"), "VLPCOOKIE=" + LongCookie.toLatin1());
  EXPECT_EQ(requests[2].header("Cookie"), std::nullopt);
  EXPECT_EQ(requests[3].header("Cookie"), QByteArray("createUserCookie=set-by-reply"));
  // A new connection for any of the four would get another number, so this shows that the cookies
  // were kept apart on a reused connection.
  for (const RecordedRequest& request : requests)
    EXPECT_EQ(request.connection, 1);
}

TEST_F(TransportTest, CommandWithoutCookieCarriesNoneRightAfterOneThatDid) {
  store.values.insert("cookie", LongCookie);
  post(true);
  // Without proof that the first command carried a cookie, its absence from the second would show
  // nothing.
  ASSERT_TRUE(lastRequest().header("Cookie"));
  post(false);
  EXPECT_EQ(lastRequest().header("Cookie"), std::nullopt);
}

// The setCookies are added to the reply in list order, which matters because the last one wins. An
// empty list stands for a reply that sets no cookie.
struct CookieStoreCase {
  const char* name;
  bool sendCookie;
  int status;
  QList<QByteArray> setCookies;
  QString storedAfter;
};

class CookieStoreTest : public TransportTest, public ::testing::WithParamInterface<CookieStoreCase> {};

TEST_P(CookieStoreTest, StoresTheLastCookieOfAnAcceptedReplyOnly) {
  const CookieStoreCase& c = GetParam();
  // Seeded with a recognisable value, so that a cookie left alone can be told from one cleared or
  // overwritten.
  store.values.insert("cookie", "previous-cookie");
  ScriptedReply reply = ScriptedReply::json(c.status, R"({"status":1})");
  for (const QByteArray& cookie : c.setCookies)
    reply.headers.append({"Set-Cookie", cookie});
  server.answerAlways(reply);
  // The 500 case throws and the others do not. The exception is dropped so that the store is
  // checked either way.
  try {
    post(c.sendCookie);
  } catch (const ApiException&) {
  }
  EXPECT_EQ(storedCookie(), c.storedAfter);
}

// The name of a cookie is not looked at: OTHER=second-value replaces the stored value just as a
// second VLPCOOKIE does. Attributes are cut off, so fresh-value; Path=/; HttpOnly is stored as
// fresh-value. Any accepted status will do, as the 201 shows, but a 500, or a command sent without
// a cookie, leaves the store as it was.
INSTANTIATE_TEST_SUITE_P(
    Cookies, CookieStoreTest,
    ::testing::Values(
        CookieStoreCase{
            "two_same_name", true, 200, {"VLPCOOKIE=first-value", "VLPCOOKIE=second-value"}, "second-value"},
        CookieStoreCase{"two_names", true, 200, {"VLPCOOKIE=first-value", "OTHER=second-value"}, "second-value"},
        CookieStoreCase{"one_on_201", true, 201, {"VLPCOOKIE=fresh-value; Path=/; HttpOnly"}, "fresh-value"},
        CookieStoreCase{"none", true, 200, {}, "previous-cookie"},
        CookieStoreCase{"failed_reply", true, 500, {"VLPCOOKIE=fresh-value"}, "previous-cookie"},
        CookieStoreCase{"sent_without_cookie", false, 200, {"VLPCOOKIE=fresh-value"}, "previous-cookie"}),
    [](const auto& info) { return std::string(info.param.name); });

// A passcode record, so that the expired-session flow goes back to the unlock page.
const char* PasscodeRecord = R"({"biometrics_type":"passcode","value":"123456","wallet_type":"centralized"})";

struct StatusCase {
  const char* name;
  ScriptedReply reply;
  // The text shows the status field as the reply wrote it, so 0.0 stays 0.0, and null stands in
  // when the field is missing or the body was not decoded as JSON. A status that is itself text
  // appears alone, without the prefix.
  std::optional<QString> failure; // the exception's text; nullopt: the reply is returned
  bool expired;                   // the marker turns "timeout"
  QList<Route::Name> stackAfter;  // from [Splash, Dashboard]
};

class StatusTest : public TransportTest, public ::testing::WithParamInterface<StatusCase> {};

// Credentials, session and page have to be in place before the post, since the expiry flow
// consults them. The marker is checked right after the command, but the stack is waited for,
// because the flow may still be moving pages when the command has returned.
TEST_P(StatusTest, AcceptsFailsAndDetectsExpiredSessions) {
  const StatusCase& c = GetParam();
  storeCredentials(PasscodeRecord);
  sessions.signIn(Session{}, std::nullopt); // a live session, as signing in leaves it
  router.push(Route::dashboard());
  server.answerAlways(c.reply);
  EXPECT_EQ(postForFailure(), c.failure);
  EXPECT_EQ(sessions.current()->live(), !c.expired);
  EXPECT_TRUE(QTest::qWaitFor([&] { return stackNames() == c.stackAfter; }, 5000)) << c.name;
}

using N = Route::Name;
const QList<N> Unchanged{N::SplashRoute, N::DashboardRoute};
const QList<N> UnlockPushed{N::SplashRoute, N::DashboardRoute, N::UserValidationRoute};
const QList<N> BackToSplash{N::SplashRoute}; // every page of the session gives way

ScriptedReply withStatus(int status, const QByteArray& body) {
  return ScriptedReply::json(status, body);
}

// Statuses 200 to 299 are returned, yet a 200 still expires the session when status is a numeric
// zero and msg is exactly session timeout; 0.0 counts, the text "0" does not, nor does a 201. A
// 401 expires it whatever the body says. A 400 or 302 needs a numeric zero and a message
// containing one of the login phrases, and then clears the stack to the splash instead of pushing
// the unlock page. The same message with 403 is an ordinary failure.
INSTANTIATE_TEST_SUITE_P(
    Statuses, StatusTest,
    ::testing::Values(
        StatusCase{"ok", withStatus(200, R"({"status":1})"), {}, false, Unchanged},
        StatusCase{"created", withStatus(201, R"({"status":1})"), {}, false, Unchanged},
        StatusCase{"edge_299", withStatus(299, R"({"status":1})"), {}, false, Unchanged},
        StatusCase{
            "timeout_in_200", withStatus(200, R"({"status":0,"msg":"session timeout"})"), {}, true, UnlockPushed},
        StatusCase{
            "timeout_real_zero", withStatus(200, R"({"status":0.0,"msg":"session timeout"})"), {}, true, UnlockPushed},
        StatusCase{
            "timeout_text_zero", withStatus(200, R"({"status":"0","msg":"session timeout"})"), {}, false, Unchanged},
        StatusCase{
            "timeout_other_msg", withStatus(200, R"({"status":0,"msg":"session timeout!"})"), {}, false, Unchanged},
        StatusCase{"timeout_in_201", withStatus(201, R"({"status":0,"msg":"session timeout"})"), {}, false, Unchanged},
        StatusCase{"unauthorized", withStatus(401, R"({"status":0})"), "Error occured exc: 0", true, UnlockPushed},
        StatusCase{"unauthorized_text",
                   {401, {{"Content-Type", "text/plain"}}, "no", true},
                   "Error occured exc: null",
                   true,
                   UnlockPushed},
        StatusCase{"login_required", withStatus(400, R"({"status":0,"msg":"Login is required!"})"),
                   "Error occured exc: 0", true, BackToSplash},
        StatusCase{"login_required_status_1", withStatus(400, R"({"status":1,"msg":"Login is required!"})"),
                   "Error occured exc: 1", false, Unchanged},
        StatusCase{"session_timeout_400", withStatus(400, R"({"status":0.0,"msg":"your session timeout"})"),
                   "Error occured exc: 0.0", true, BackToSplash},
        StatusCase{"login_required_text_status", withStatus(400, R"({"status":"0","msg":"Login is required"})"), "0",
                   false, Unchanged},
        StatusCase{"redirect_login_required", withStatus(302, R"({"status":0,"msg":"Login is required"})"),
                   "Error occured exc: 0", true, BackToSplash},
        StatusCase{"redirect_not_followed",
                   {301, {{"Location", "/elsewhere"}}, "", true},
                   "Error occured exc: null",
                   false,
                   Unchanged},
        StatusCase{"forbidden_login_required", withStatus(403, R"({"status":0,"msg":"Login is required"})"),
                   "Error occured exc: 0", false, Unchanged},
        StatusCase{"server_error", withStatus(500, R"({"status":0})"), "Error occured exc: 0", false, Unchanged},
        StatusCase{"not_json_404",
                   {404, {{"Content-Type", "text/html"}}, R"({"status":0})", true},
                   "Error occured exc: null",
                   false,
                   Unchanged},
        StatusCase{"object_without_status", withStatus(502, R"({"msg":"x"})"), "Error occured exc: null", false,
                   Unchanged}),
    [](const auto& info) { return std::string(info.param.name); });

struct FailureKindCase {
  const char* name;
  // Points the client at a backend that fails in one way; returns what must live meanwhile.
  std::function<std::shared_ptr<void>(LoopbackServer&)> arrange;
  ApiException::Kind kind;
};

class FailureKindTest : public TransportTest, public ::testing::WithParamInterface<FailureKindCase> {};

TEST_P(FailureKindTest, TellsTheKindOfFailureApart) {
  // Held until the end of the test, so anything an arrange function returns outlives the command.
  // Those in the table return nullptr because they only change the script or the settings.
  const std::shared_ptr<void> keep = GetParam().arrange(server);
  try {
    post(true);
    // FAIL returns from the test rather than throwing, so the handler below does not take it for
    // the expected failure.
    FAIL() << "the command did not fail";
  } catch (const ApiException& error) {
    EXPECT_EQ(error.kind(), GetParam().kind) << error.toString().toStdString();
  }
}

using K = ApiException::Kind;

INSTANTIATE_TEST_SUITE_P(
    Failures, FailureKindTest,
    ::testing::Values(
        FailureKindCase{"rejected",
                        [](LoopbackServer& server) {
                          server.answerAlways(ScriptedReply::json(500, R"({"status":0})"));
                          return nullptr;
                        },
                        K::Rejected},
        FailureKindCase{"refused",
                        [](LoopbackServer&) {
                          QTcpServer closed; // a port that was free a moment ago and has nobody listening now
                          closed.listen(QHostAddress::LocalHost, 0);
                          // Read while the server still listens, because a closed QTcpServer
                          // reports port 0. Port 0 in listen lets the system choose a free one.
                          const quint16 port = closed.serverPort();
                          closed.close();
                          BackendConfig::setCurrent(
                              BackendConfig::fromValues(QStringLiteral("http://127.0.0.1:%1/").arg(port)));
                          return nullptr;
                        },
                        K::Refused},
        FailureKindCase{"unreachable",
                        [](LoopbackServer&) {
                          // The invalid top-level domain is reserved and never resolves, so the
                          // failure comes from the name lookup on every machine.
                          BackendConfig::setCurrent(
                              BackendConfig::fromValues(QStringLiteral("https://velorapay-backend.invalid/")));
                          return nullptr;
                        },
                        K::Unreachable},
        FailureKindCase{"timed_out",
                        [](LoopbackServer& server) {
                          server.answerAlways({200, {}, {}, false});
                          // The address is still that of the running server, so the connection
                          // succeeds and only the unfinished answer can fail the command. Without
                          // this the case could not be told from a refused one.
                          BackendConfig::setCurrent(BackendConfig::fromValues(server.url().toString(), {}, "1"));
                          return nullptr;
                        },
                        K::TimedOut}),
    [](const auto& info) { return std::string(info.param.name); });

// A facade operation that answers failures itself.
class StatusProbe : public ApiClient {
public:
  using ApiClient::ApiClient;
  // The callback is optional and receives a reply that was accepted but is not the 200 this
  // operation needs; the call throws even so.
  QCoro::Task<MainAppResponse> status(std::function<void(const ApiReply&)> onOtherAccepted = {}) {
    return commandOrThrow<MainAppResponse>(StatusCommand, Cookie::Session, std::move(onOtherAccepted));
  }
};

TEST_F(TransportTest, AnOperationThatThrowsTellsAnUnreadableReplyFromAnotherStatus) {
  StatusProbe probe(repository);
  server.answerAlways(ScriptedReply::json(200, R"({"status":1,"msg":"fine"})"));
  EXPECT_EQ(awaitTask(probe.status()).msg, QStringLiteral("fine"));

  // Gives nullopt when nothing was thrown, so a command that wrongly succeeds fails the comparison
  // instead of passing unnoticed.
  const auto kindOf = [&](std::function<void(const ApiReply&)> onOtherAccepted = {}) {
    try {
      awaitTask(probe.status(std::move(onOtherAccepted)));
    } catch (const ApiException& error) {
      return std::optional(error.kind());
    }
    return std::optional<ApiException::Kind>();
  };
  // An array is valid JSON under a good status, but no record can be read from it. That is
  // Unreadable, not Rejected, which is kept for an unwanted status.
  server.answerAlways(ScriptedReply::json(200, "[1,2]"));
  EXPECT_EQ(kindOf(), K::Unreadable);
  server.answerAlways(ScriptedReply::json(201, R"({"status":1})"));
  // Starts at 0 so that 201 afterwards proves the callback ran. It is captured by reference, which
  // works because kindOf waits for the command to end.
  int otherAccepted = 0;
  EXPECT_EQ(kindOf([&](const ApiReply& reply) { otherAccepted = reply.statusCode; }), K::Rejected);
  EXPECT_EQ(otherAccepted, 201);
}

TEST_F(TransportTest, TheSplashDecidesOnItsOwnTimeoutAnswer) {
  // With a passcode stored and any other page in front, this answer would push the unlock page. No
  // page is pushed here, so the splash is current and the flow must hold back.
  storeCredentials(PasscodeRecord);
  server.answerAlways(withStatus(200, R"({"status":0,"msg":"session timeout"})"));
  EXPECT_EQ(postForFailure(), std::nullopt);
  QTest::qWait(200); // the unlock flow, were it started, would have moved by now
  EXPECT_EQ(stackNames(), QList<N>{N::SplashRoute}) << "no unlock page over the splash";
}

TEST_F(TransportTest, ReplyBodyIsDecodedOnlyForJsonContentTypes) {
  server.answerAlways({200, {{"Content-Type", "application/json; charset=utf-8"}}, R"({"status":1})", true});
  EXPECT_EQ(toJson(post(true).body.root()), nlohmann::ordered_json::parse(R"({"status":1})"));
  server.answerAlways({200, {{"Content-Type", "text/plain"}}, R"({"status":1})", true});
  // Constructs a JSON string holding the raw text and does not parse it, so an object would not
  // compare equal. The same fallback applies below, where the content type promises JSON but the
  // body is not.
  EXPECT_EQ(toJson(post(true).body.root()), nlohmann::ordered_json(R"({"status":1})"));
  server.answerAlways({200, {{"Content-Type", "application/json"}}, "not json", true});
  EXPECT_EQ(toJson(post(true).body.root()), nlohmann::ordered_json("not json"));
}

struct FlowCase {
  const char* name;
  // With nullopt the key is absent from the store, which the flow treats like empty text.
  std::optional<QString> credentials; // the stored (Base64) text
  QList<Route::Name> stackBefore;
  QList<Route::Name> stackAfter;
};

class ExpiredSessionFlowTest : public TransportTest, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(ExpiredSessionFlowTest, SendsTheUserWhereTheCredentialsAllow) {
  const FlowCase& c = GetParam();
  if (c.credentials)
    store.values.insert("credentials", *c.credentials);
  // Starts at 1 because the router already shows the splash, the first entry of each stackBefore.
  // The unlock page is pushed with its proper arguments, as the final comparison covers those too.
  for (qsizetype i = 1; i < c.stackBefore.size(); ++i)
    router.push(
        {c.stackBefore[i], c.stackBefore[i] == N::UserValidationRoute ? Route::userValidation().args : std::nullopt});
  server.answerAlways(withStatus(401, R"({"status":0})"));
  EXPECT_TRUE(postForFailure());
  EXPECT_TRUE(QTest::qWaitFor([&] { return stackNames() == c.stackAfter; }, 5000));
  // Repeats the awaited condition so that a timeout prints the stack actually reached and not just
  // false.
  EXPECT_EQ(stackNames(), c.stackAfter);
  // The stack holds names only. The whole route is compared here so that an unlock page opened
  // with other arguments is caught.
  if (router.currentRoute().name == N::UserValidationRoute) {
    EXPECT_EQ(router.currentRoute(), Route::userValidation());
  }
}

QString base64(const char* text) {
  return QString::fromLatin1(QByteArray(text).toBase64());
}

// Without a readable passcode record the session ends: only the entry or unlock page remains.
const QList<N> UnlockAlone{N::UserValidationRoute};
const QList<N> EntryAlone{N::AuthRoute};

// Text that is missing, empty or not Base64 leaves the unlock page alone. Text that decodes but is
// no usable passcode record, including one whose value is "0" or absent, leads to the entry page.
// Only a proper passcode keeps the session's pages and puts the unlock page on top, and it is not
// pushed twice when already there.
INSTANTIATE_TEST_SUITE_P(
    Flows, ExpiredSessionFlowTest,
    ::testing::Values(
        FlowCase{"nothing_stored", {}, Unchanged, UnlockAlone},
        FlowCase{"empty_text", QString(), Unchanged, UnlockAlone},
        FlowCase{"malformed_base64", "%%%", Unchanged, UnlockAlone},
        FlowCase{"passcode", base64(PasscodeRecord), Unchanged, UnlockPushed},
        FlowCase{"unlock_already_on_top",
                 base64(PasscodeRecord),
                 {N::SplashRoute, N::UserValidationRoute},
                 {N::SplashRoute, N::UserValidationRoute}},
        FlowCase{"value_zero", base64(R"({"biometrics_type":"passcode","value":"0"})"), Unchanged, EntryAlone},
        FlowCase{"value_missing", base64(R"({"biometrics_type":"passcode"})"), Unchanged, EntryAlone},
        FlowCase{"other_kind", base64(R"({"biometrics_type":"fingerprint","value":"123456"})"), Unchanged, EntryAlone},
        FlowCase{"not_a_record", base64("hello"), Unchanged, EntryAlone}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransportTest, ConcurrentExpiriesStackOneUnlockPage) {
  storeCredentials(PasscodeRecord);
  router.push(Route::dashboard());
  server.answerAlways(withStatus(401, R"({"status":0})"));
  // Two commands go through this client and the third through the authentication client, so a
  // guard kept inside one client would not be enough to stop a second unlock page.
  auto& api = repository.customersApi();
  // The 401 makes postData throw. Catching it inside the coroutine lets all three tasks be
  // awaited, after which the store and the stack can be checked.
  auto first = [&]() -> QCoro::Task<int> {
    try {
      co_await api.postData(StatusCommand, true);
    } catch (const ApiException&) {
    }
    co_return 1;
  };
  // Both requests are in flight before either reply arrives.
  auto a = first();
  auto b = first();
  auto c = [&]() -> QCoro::Task<int> {
    try {
      co_await repository.authenticationApi().postData(StatusCommand, true);
    } catch (const ApiException&) {
    }
    co_return 1;
  }();
  awaitTask(std::move(a));
  awaitTask(std::move(b));
  awaitTask(std::move(c));
  // A store read finishes at once, so each flow has run to its end once it has read.
  ASSERT_TRUE(QTest::qWaitFor([&] { return store.reads.value("credentials") == 3; }, 5000));
  // The first flow pushes the unlock page and the other two find it on top, as in the
  // unlock_already_on_top case.
  EXPECT_EQ(stackNames(), UnlockPushed);
  // Rules out that the single page came from commands being merged: three really reached the
  // server.
  EXPECT_EQ(server.requests().size(), 3);
}
} // namespace

namespace {
class TlsTest : public TransportTest {
protected:
  // Made on first use and shared by the tests of this fixture, so a certificate is not generated
  // for each. Being static, it can also be called while the tlsServer member is initialised,
  // before SetUp runs.
  static const ThrowAwayCertificate& serverCertificate() {
    static const ThrowAwayCertificate certificate;
    return certificate;
  }
  void SetUp() override {
    TransportTest::SetUp();
    // A fatal failure in SetUp skips the test body, so a missing certificate is reported here and
    // not as a confusing handshake error later.
    ASSERT_TRUE(serverCertificate().isValid());
    ASSERT_TRUE(tlsServer.start());
  }
  LoopbackServer tlsServer{serverCertificate().certificate(), serverCertificate().key()};
};

TEST_F(TlsTest, TrustedSelfSignedBackendIsReached) {
  // The second value names the certificate to accept. It is the server's own, since no authority
  // has signed it and the system store cannot vouch for it.
  BackendConfig::setCurrent(
      BackendConfig::fromValues(tlsServer.url().toString(), serverCertificate().certificatePath()));
  EXPECT_EQ(post(true).statusCode, 200);
  ASSERT_EQ(tlsServer.requests().size(), 1);
  EXPECT_EQ(tlsServer.requests().first().body, QByteArray(R"({"status":{"responseFormat":"json"}})"));
}

TEST_F(TlsTest, CertificateNobodyTrustsFailsWithoutAReply) {
  // A valid certificate that has nothing to do with the server. It shows that naming a certificate
  // accepts that one alone and does not switch the check off.
  const ThrowAwayCertificate other;
  ASSERT_TRUE(other.isValid());
  for (const QString& trusted : {QString(), other.certificatePath()}) {
    BackendConfig::setCurrent(BackendConfig::fromValues(tlsServer.url().toString(), trusted));
    const auto failure = postForFailure();
    ASSERT_TRUE(failure);
    // That prefix belongs to failures built from a reply. Its absence shows that the command
    // failed before any answer, during the handshake.
    EXPECT_FALSE(failure->startsWith("Error occured exc:")) << failure->toStdString();
  }
  EXPECT_TRUE(tlsServer.requests().isEmpty());
  // A failed connection says nothing about the session, so no page may be pushed over the splash.
  EXPECT_EQ(router.depth(), 1);
}
} // namespace

namespace {
// A command of each kind whose session ends while it is under way. Its answer would set a
// cookie, report an expired session and carry data; none of that may reach the next session.
struct StaleCase {
  const char* name;
  // Whether the caller was told that the command's outcome is unknown.
  std::function<QCoro::Task<bool>(CustomersApi&)> command;
  bool tellsApart; // the caller tells failures apart, and sees the answer dropped
};

class StaleAnswer : public TransportTest, public ::testing::WithParamInterface<StaleCase> {};

TEST_P(StaleAnswer, FromAnEndedSessionChangesNothing) {
  storeCredentials(PasscodeRecord);
  store.values.insert("cookie", LongCookie);
  // Signing in with a route leaves the dashboard as the only page, which is the stack expected
  // again at the end.
  sessions.signIn(Session{}, Route::dashboard());
  // The answer combines everything that could leak into the next session: a cookie to store and a
  // 401 that would expire it. It has to arrive after the second sign-in, or it would belong to a
  // live session.
  server.answerAlways({401, {{"Set-Cookie", "VLPCOOKIE=of-the-ended-session"}}, R"({"status":0})", true, 300});
  bool dropped = false;
  // Kept in a named variable because the coroutine uses its reference captures after it has been
  // suspended, so the closure must live until the task ends.
  auto run = [&]() -> QCoro::Task<void> { dropped = co_await GetParam().command(repository.customersApi()); };
  auto task = run();
  // Waits until the server holds the request. Signing in sooner could let the command start under
  // the new session, and nothing would be stale.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !server.requests().isEmpty(); }, 5000));
  sessions.signIn(Session{}, Route::dashboard()); // the next account signs in meanwhile
  // Taken after the second sign-in. An equal serial and a live marker at the end mean that the
  // late 401 neither replaced nor expired the new session.
  const quint64 next = sessions.current()->serial();
  QCoro::waitFor(std::move(task));
  QTest::qWait(100); // an unlock flow, were one started, would have moved by now
  EXPECT_EQ(store.values.value("cookie"), LongCookie);
  EXPECT_EQ(stackNames(), QList<N>{N::DashboardRoute});
  EXPECT_EQ(sessions.current()->serial(), next);
  EXPECT_TRUE(sessions.current()->live());
  EXPECT_EQ(dropped, GetParam().tellsApart);
}

// The read and the send return an Outcome, whose unknown flag separates a dropped answer from a
// refusal. The write returns a plain record, so its caller sees only a reply without status 1, and
// its command reports false to match tellsApart.
INSTANTIATE_TEST_SUITE_P(Kinds, StaleAnswer,
                         ::testing::Values(StaleCase{"read",
                                                     [](CustomersApi& api) -> QCoro::Task<bool> {
                                                       const Outcome<MainAppResponse> outcome =
                                                           co_await api.getAppStatusOutcome();
                                                       // EXPECT is used inside these coroutines because the
                                                       // ASSERT macros contain a plain return, which a
                                                       // coroutine may not have.
                                                       EXPECT_FALSE(outcome.record);
                                                       co_return outcome.unknown;
                                                     },
                                                     true},
                                           StaleCase{"write",
                                                     [](CustomersApi& api) -> QCoro::Task<bool> {
                                                       const MainAppResponse reply =
                                                           co_await api.setLanguage(QStringLiteral("en_us"));
                                                       EXPECT_FALSE(reply.statusIs(1));
                                                       co_return false;
                                                     },
                                                     false},
                                           StaleCase{"send",
                                                     [](CustomersApi& api) -> QCoro::Task<bool> {
                                                       const Outcome<SendResponseModel> outcome =
                                                           co_await api.sendOutcome(
                                                               QStringLiteral("TXyz"), QStringLiteral("1"),
                                                               QStringLiteral("tron"), std::nullopt,
                                                               QStringLiteral("coin"));
                                                       EXPECT_FALSE(outcome.record);
                                                       // For a send the distinction matters most: the
                                                       // request did reach the server, so an absent record
                                                       // alone must not be read as nothing sent.
                                                       co_return outcome.unknown;
                                                     },
                                                     true}),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace
