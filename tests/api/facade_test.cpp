// The checks every facade case goes through, over the table of each facade.
#include "facade_cases.h"

// The count is asserted before lastRequest is read, so a command that is sent twice or not at all
// stops here and both comparisons concern the one request just made.
TEST_P(FacadeTest, SendsTheExactBodyWithItsCookie) {
  const OperationCase& c = GetParam();
  c.run(repository);
  ASSERT_EQ(server.requests().size(), 1);
  EXPECT_EQ(lastRequest().body, expectedBody(c.body));
  EXPECT_EQ(lastRequest().header("Cookie"), expectedCookieHeader(c.cookie));
}

TEST_P(FacadeTest, ReadsTheRecordOfA200Reply) {
  const OperationCase& c = GetParam();
  server.answerAlways(ScriptedReply::json(200, c.successReply));
  EXPECT_TRUE(c.readsReply(repository));
  EXPECT_FALSE(c.givesFallback(repository)) << "the success reply must differ from the fallback";
}

// The 500 and 201 replies carry the same body that a 200 turns into a record, so only the status
// can cause the fallback there. The last two keep status 200 and spoil the shape of the body or
// its content type instead.
TEST_P(FacadeTest, GivesTheFallbackForAnyOtherOutcome) {
  const OperationCase& c = GetParam();
  const QList<std::pair<const char*, ScriptedReply>> outcomes{
      {"server error", ScriptedReply::json(500, c.successReply)},
      {"not found", ScriptedReply::json(404, R"({"status":0,"msg":"Login is required"})")},
      {"accepted, not 200", ScriptedReply::json(201, c.successReply)},
      {"not an object", ScriptedReply::json(200, "[]")},
      {"not JSON", {200, {{"Content-Type", "text/plain"}}, c.successReply, true}},
  };
  for (const auto& [name, reply] : outcomes) {
    server.answerAlways(reply);
    EXPECT_TRUE(c.givesFallback(repository)) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Authentication, FacadeTest, ::testing::ValuesIn(authenticationCases()), caseName);
INSTANTIATE_TEST_SUITE_P(Customers, FacadeTest, ::testing::ValuesIn(customerCases()), caseName);
