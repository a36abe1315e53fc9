/*
 * Exercises the username claim from typing to the finished claim, with a scripted backend
 * answering both the availability checks and the claim itself. Each test builds a view model for
 * one mode through make(), edits the name, waits for the debounced check to change availability(),
 * and then may submit. Requests are told apart by a marker in their body, and toasts and the route
 * stack show what the user would see.
 */
#include "api/api_test_fixture.h"
#include "presentation/screens/auth/auth_view_model.h"
#include "presentation/screens/claim_username/claim_username_view_model.h"
#include "state/session_cubit.h"
#include "support/toast_recorder.h"

namespace {

// The username claim against the scripted backend: "ann" is taken, every other name free.
class ClaimUsernameTest : public ApiFixture {
protected:
  void SetUp() override {
    ApiFixture::SetUp();
    server.setHandler(&answer);
  }
  // "ann" and "anna" are taken; any other name is free; a claim succeeds.
  static ScriptedReply answer(const RecordedRequest& request) {
    // The quotes are part of the search, so only the whole name matches: "anna12" contains anna
    // but still counts as free.
    if (request.body.contains("userNameExists"))
      return ScriptedReply::json(200, request.body.contains(R"("ann")") || request.body.contains(R"("anna")")
                                          ? R"({"status":0,"username":"anna"})"
                                          : R"({"status":1,"username":"x"})");
    // Whatever is not an availability check is treated as a claim and succeeds with the name
    // bobby.
    return ScriptedReply::json(200, R"({"status":1,"msg":"ok","session":{"details":{"user_name":{"value":"bobby"}}}})");
  }
  // Replaces any earlier view model, so a reference from a previous call dangles afterwards.
  ClaimUsernameViewModel& make(ClaimUsernameViewModel::Mode mode) {
    viewModel = std::make_unique<ClaimUsernameViewModel>(repository, sessionCubit, sessions, mode, &wizard);
    return *viewModel;
  }
  // Counts availability checks only; claims are left out because their bodies lack the marker.
  int checks() const {
    return static_cast<int>(std::count_if(server.requests().begin(), server.requests().end(),
                                          [](const RecordedRequest& r) { return r.body.contains("userNameExists"); }));
  }

  // Declared before viewModel, which receives its address, so that it is destroyed after it.
  AuthViewModel wizard;
  std::unique_ptr<ClaimUsernameViewModel> viewModel;
  ToastRecorder recorder;
};

TEST_F(ClaimUsernameTest, ABurstOfTypingAsksOnceAfterThePause) {
  auto& vm = make(ClaimUsernameViewModel::Mode::Recovery);
  vm.edit("bo");
  vm.edit("bob");
  // Twice the debounce is long enough for a check to have gone out if three characters caused one.
  QTest::qWait(2 * ClaimUsernameViewModel::Debounce.count());
  EXPECT_EQ(checks(), 0) << "three characters ask nothing";
  // No event loop runs between these two edits, so the pause cannot elapse after "bobb" and only
  // "bobby" is asked about.
  vm.edit("bobb");
  vm.edit("bobby");
  ASSERT_TRUE(QTest::qWaitFor([&] { return vm.availability() == ClaimUsernameViewModel::Available; }, 5000));
  EXPECT_EQ(checks(), 1);
  EXPECT_EQ(vm.availabilityText(), "✔ Username available");
}

TEST_F(ClaimUsernameTest, WhiteSpaceIsDropped) {
  auto& vm = make(ClaimUsernameViewModel::Mode::Recovery);
  vm.edit("bo b");
  EXPECT_EQ(vm.username(), "bob");
}

TEST_F(ClaimUsernameTest, ATakenNameOffersTwoSuggestionsThatAreCheckedAtOnce) {
  auto& vm = make(ClaimUsernameViewModel::Mode::Recovery);
  vm.edit("anna");
  ASSERT_TRUE(QTest::qWaitFor([&] { return vm.availability() == ClaimUsernameViewModel::Taken; }, 5000));
  // The suggestions are the taken name with "12" and with "ab" appended.
  EXPECT_EQ(vm.suggestions(), (QStringList{"anna12", "annaab"}));
  vm.chooseSuggestion("anna12");
  EXPECT_EQ(vm.username(), "anna12");
  // The "taken" answer for anna must not carry over to the suggestion, which stays undecided until
  // its own check returns.
  EXPECT_EQ(vm.availability(), ClaimUsernameViewModel::Unknown);
  ASSERT_TRUE(QTest::qWaitFor([&] { return vm.availability() == ClaimUsernameViewModel::Available; }, 5000));
  EXPECT_TRUE(vm.suggestions().isEmpty());
}

TEST_F(ClaimUsernameTest, ErasingTheNameClearsTheLineAndTheSuggestions) {
  auto& vm = make(ClaimUsernameViewModel::Mode::Recovery);
  vm.edit("anna");
  ASSERT_TRUE(QTest::qWaitFor([&] { return vm.availability() == ClaimUsernameViewModel::Taken; }, 5000));
  // The cleared state is expected at once, without waiting for a debounce or an answer.
  vm.edit("");
  EXPECT_TRUE(vm.usernameIsEmpty());
  EXPECT_TRUE(vm.suggestions().isEmpty());
  EXPECT_EQ(vm.availability(), ClaimUsernameViewModel::Unknown);
}

TEST_F(ClaimUsernameTest, TheButtonFollowsTheLengthThenTheLastAnswer) {
  auto& vm = make(ClaimUsernameViewModel::Mode::Recovery);
  // Three characters are one short of the minimum, so this submit yields the length message.
  vm.edit("abc");
  vm.submit();
  vm.edit("anna");
  vm.submit(); // no answer yet: nothing
  ASSERT_TRUE(QTest::qWaitFor([&] { return vm.availability() == ClaimUsernameViewModel::Taken; }, 5000));
  vm.submit();
  // Three submits leave two messages, since the one made while the check was pending stays silent.
  EXPECT_EQ(recorder.messages(),
            (QStringList{"Username should be at least 4 characters", "Username is not available"}));
  EXPECT_EQ(stackNames(), QList<Route::Name>{Route::Name::SplashRoute});
}

// The name changes while the answer for the one before is on its way: that answer is dropped.
TEST_F(ClaimUsernameTest, AnAnswerCountsOnlyForTheNameItWasAskedFor) {
  auto& vm = make(ClaimUsernameViewModel::Mode::Recovery);
  // Keeps the name together with the availability at each signal, so a short-lived wrong state is
  // caught as well as the final one.
  QList<QPair<QString, int>> shown;
  QObject::connect(&vm, &ClaimUsernameViewModel::availabilityChanged, [&] {
    shown.append({vm.username(), vm.availability()});
  });
  // The handler runs while bobby's request is being served, so the name changes after the question
  // was sent and before its answer leaves. The check for anna does not contain "bobby" and causes
  // no further edit.
  server.setHandler([&](const RecordedRequest& request) {
    if (request.body.contains(R"("bobby")"))
      vm.edit("anna");
    return answer(request);
  });
  vm.edit("bobby");
  ASSERT_TRUE(QTest::qWaitFor([&] { return vm.availability() == ClaimUsernameViewModel::Taken; }, 5000));
  EXPECT_EQ(vm.username(), "anna");
  EXPECT_FALSE(shown.contains(QPair<QString, int>{"anna", ClaimUsernameViewModel::Available})) << "bobby's answer";
  // One check for bobby and one for anna: dropping the old answer must not drop the new question.
  EXPECT_EQ(checks(), 2);
}

TEST_F(ClaimUsernameTest, ANewNameIsNotAvailableUntilItsOwnAnswerSaysSo) {
  auto& vm = make(ClaimUsernameViewModel::Mode::Recovery);
  vm.edit("bobby");
  ASSERT_TRUE(QTest::qWaitFor([&] { return vm.availability() == ClaimUsernameViewModel::Available; }, 5000));
  vm.edit("bobbyz");
  // Checked directly after the edit, before the event loop runs: the approval of "bobby" ends as
  // soon as the name differs.
  EXPECT_EQ(vm.availability(), ClaimUsernameViewModel::Unknown);
  vm.submit(); // before the check of the new name: nothing is claimed
  EXPECT_FALSE(vm.working());
  ASSERT_TRUE(QTest::qWaitFor([&] { return vm.availability() == ClaimUsernameViewModel::Available; }, 5000));
  // Both requests are availability checks, for bobby and bobbyz; a claim would have made a third.
  EXPECT_EQ(server.requests().size(), 2);
  EXPECT_FALSE(lastRequest().body.contains("staticUpdateUser"));
}

// One mode and the traces its successful claim must leave: the route on top of the stack, the
// sign-up wizard's page, and how often claimed() was emitted.
struct ClaimCase {
  const char* name;
  ClaimUsernameViewModel::Mode mode;
  Route::Name top;
  int wizardPage;
  int claimedSignals;
};

class Claim : public ClaimUsernameTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(Claim, ASuccessfulClaimPublishesTheSessionAndMovesOn) {
  auto& vm = make(GetParam().mode);
  int claimed = 0;
  QObject::connect(&vm, &ClaimUsernameViewModel::claimed, [&] { ++claimed; });
  vm.edit("bobby");
  ASSERT_TRUE(QTest::qWaitFor([&] { return vm.availability() == ClaimUsernameViewModel::Available; }, 5000));
  vm.submit();
  // The wait only means something if submit() turns working() on before it returns, because the
  // condition is tested straight away.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !vm.working(); }, 5000));
  EXPECT_TRUE(lastRequest().body.contains("bobby"));
  // The name comes from the session in the claim's reply, which shows that the reply was
  // published.
  EXPECT_EQ(sessionCubit.session().details->userName->value, "bobby");
  EXPECT_EQ(stackNames().last(), GetParam().top);
  EXPECT_EQ(wizard.signUpPage(), GetParam().wizardPage);
  EXPECT_EQ(claimed, GetParam().claimedSignals);
}

// Each mode has one effect of its own: registration moves the wizard to page 6, the profile emits
// claimed() once, and recovery opens the dashboard. The other columns keep their starting values,
// so an effect leaking into another mode fails the test.
INSTANTIATE_TEST_SUITE_P(
    Modes, Claim,
    ::testing::Values(ClaimCase{"Registration", ClaimUsernameViewModel::Mode::Create, Route::Name::SplashRoute, 6, 0},
                      ClaimCase{"Profile", ClaimUsernameViewModel::Mode::Update, Route::Name::SplashRoute, 0, 1},
                      ClaimCase{"CreateUsernamePage", ClaimUsernameViewModel::Mode::Recovery,
                                Route::Name::DashboardRoute, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClaimUsernameTest, ARefusedClaimShowsTheBackendsWordsAndKeepsTheName) {
  auto& vm = make(ClaimUsernameViewModel::Mode::Recovery);
  vm.edit("bobby");
  ASSERT_TRUE(QTest::qWaitFor([&] { return vm.availability() == ClaimUsernameViewModel::Available; }, 5000));
  // Switched only after the name was found available, so the refusal meets the claim and not the
  // check.
  server.answerAlways(ScriptedReply::json(200, R"({"status":0,"msg":"Username taken meanwhile"})"));
  vm.submit();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !vm.working(); }, 5000));
  EXPECT_EQ(recorder.messages(), QStringList{"Username taken meanwhile"});
  EXPECT_EQ(vm.username(), "bobby");
}
} // namespace
