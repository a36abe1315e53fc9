/*
 * Moves between sessions by signing in, resuming, signing out and expiry, and checks the route
 * stack, the session's serial and the published record after each. The serial is the witness for
 * continuity: an unchanged one means the same session went on, a greater one that a new session
 * took over. Routes are arranged first, then one crossing is made on the fixture's sessions
 * object.
 */
#include "api/api_test_fixture.h"
#include "state/user_session.h"
#include "utilities/overlay_scope.h"

#include <QPointer>

// The crossings between sessions: who stays on the route stack, whether the session goes on,
// and what of the session before is left.
namespace {
using N = Route::Name;

class SessionsTest : public ApiFixture {
protected:
  // The name is pasted into the JSON text unescaped, so it must not contain quotes or backslashes.
  Session named(const char* username) {
    return Session::fromJson(
        JsonDocument::parse(std::string(R"({"details":{"user_name":{"value":")") + username + "\"}}}")->root());
  }
  quint64 serial() const { return sessions.current()->serial(); }
};

TEST_F(SessionsTest, SigningInLeavesTheNewPageAloneWithANewSession) {
  router.push(Route::onboard());
  router.push(Route::auth());
  // Still in scope when the overlay is checked, so it is the sign-in that must clear it and not
  // the end of this object.
  OverlayScope busy;
  const quint64 before = serial();
  sessions.signIn(named("ann"), Route::dashboard());
  EXPECT_EQ(stackNames(), QList<N>{N::DashboardRoute});
  EXPECT_GT(serial(), before);
  EXPECT_EQ(sessionCubit.session().username(), "ann");
  EXPECT_FALSE(UiServices::instance().busyShown()) << "nothing of before stays over the new page";
}

// A record the backend sent to an account that has since signed out never shows for the next.
TEST_F(SessionsTest, AnEndedSessionPublishesNoRecord) {
  sessions.signIn(named("ann"), Route::dashboard());
  // A QPointer turns null if the object is destroyed. The assertion below thus makes sure that the
  // late publish really reaches the ended session, instead of calling through a dangling pointer.
  QPointer<UserSession> ann = sessions.current();
  sessions.signIn(named("bob"), Route::dashboard());
  ASSERT_TRUE(ann);
  ann->publish(named("ann"));
  EXPECT_EQ(sessionCubit.session().username(), "bob");
  // The session now current can still publish, so the refusal above concerns the ended one alone.
  sessions.current()->publish(named("bobby"));
  EXPECT_EQ(sessionCubit.session().username(), "bobby");
}

TEST_F(SessionsTest, SigningInWithoutAPageKeepsThePageOnShow) {
  router.replace(Route::auth());
  sessions.signIn(named("ann"), std::nullopt);
  EXPECT_EQ(stackNames(), QList<N>{N::AuthRoute});
}

struct ResumeCase {
  const char* name;
  QList<Route> before;
  QList<N> after;
  bool sameSession;
};

class Resuming : public SessionsTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(Resuming, ReturnsToALivingDashboardOrStartsOnANewOne) {
  const ResumeCase& c = GetParam();
  // The first route becomes the bottom of the stack and the others go on top in list order.
  router.resetTo(c.before.first());
  for (qsizetype i = 1; i < c.before.size(); ++i)
    router.push(c.before[i]);
  const quint64 before = serial();
  sessions.resume(named("ann"));
  EXPECT_EQ(stackNames(), c.after);
  // Compares two truth values, so a session that should have been replaced but was kept fails as
  // well.
  EXPECT_EQ(serial() == before, c.sameSession);
  EXPECT_EQ(sessionCubit.session().username(), "ann");
}

// Only the first row has a dashboard beneath the unlock page: it is uncovered and the serial
// stays. The other two have none to return to, so the dashboard is put up alone with a new
// session.
INSTANTIATE_TEST_SUITE_P(
    Stacks, Resuming,
    ::testing::Values(
        ResumeCase{"over_the_dashboard", {Route::dashboard(), Route::userValidation()}, {N::DashboardRoute}, true},
        ResumeCase{"at_start", {Route::userValidation()}, {N::DashboardRoute}, false},
        ResumeCase{"over_another_page", {Route::auth(), Route::userValidation()}, {N::DashboardRoute}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionsTest, SigningOutForgetsTheSessionRecord) {
  sessions.signIn(named("ann"), Route::dashboard());
  const quint64 before = serial();
  sessions.signOut(Route::onboard());
  EXPECT_EQ(stackNames(), QList<N>{N::OnboardRoute});
  // Signing out does not leave a gap: a current session exists afterwards, with a higher serial.
  EXPECT_GT(serial(), before);
  EXPECT_EQ(sessionCubit.session().username(), "");
}

// An expiry reaches only the sessions whose repository's request saw it.
TEST_F(SessionsTest, AnExpiryReachesOnlyTheSessionsOfItsRepository) {
  AppRouter otherRouter;
  Repository otherRepository;
  // Shares the session cubit with the fixture's sessions but has its own router and repository, so
  // only the repository can decide whom the expiry reaches.
  Sessions other(otherRouter, sessionCubit, otherRepository);
  router.resetTo(Route::dashboard());
  otherRouter.resetTo(Route::dashboard());
  emit repository.sessionEvents().expired(SessionEvents::Expiry::Restart);
  EXPECT_EQ(stackNames(), QList<N>{N::SplashRoute});
  EXPECT_EQ(otherRouter.currentRoute().name, N::DashboardRoute);
}
} // namespace
