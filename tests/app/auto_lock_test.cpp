/*
 * Runs the auto-lock against a clock the tests move by hand, then reads the router's stack to see
 * whether the unlock page came up. Idle time counts from the creation of the AutoLock, from the
 * last input or from the choice of a period, whichever is latest, and check() compares it with the
 * stored period. Locking may finish only after events have run, so tests that expect a lock wait
 * for the stack, and those that expect none process events before looking.
 */
#include "api/api_test_fixture.h"
#include "state/auto_lock.h"
#include "state/user_session.h"
#include "utilities/toast_service.h"
#include "support/screen_saver_peer.h"

#include <QKeyEvent>
#include <QWindow>

// The auto-lock: the unlock page over the dashboard after the stored time without input on
// the application clock, or when the desktop says it locked; never over the access pages; and
// the same dashboard again after the passcode.
namespace {
using N = Route::Name;

class AutoLockTest : public ApiFixture {
protected:
  // The base fixture goes first, because the steps after it use the store and the router. Each
  // test then begins with stored passcode credentials and the dashboard as the only page.
  void SetUp() override {
    ApiFixture::SetUp();
    // The function reads the member at each call, so changing it moves the application clock
    // without any real waiting.
    Utils::setClock([this] { return now; });
    const QByteArray record = R"({"biometrics_type":"passcode","value":"123456","wallet_type":"centralized"})";
    // The record is stored as the Base64 text of its JSON, not as the JSON itself.
    store.values.insert(QStringLiteral("credentials"), QString::fromLatin1(record.toBase64()));
    router.resetTo(Route::dashboard());
  }
  // Only moves the clock; tests call check() afterwards to have the elapsed time compared.
  void idleFor(std::chrono::seconds seconds) { now = now.addSecs(seconds.count()); }
  // Compares the whole stack, so a second unlock page or a missing dashboard also counts as not
  // locked.
  bool locked() const { return stackNames() == QList<N>{N::DashboardRoute, N::UserValidationRoute}; }
  // Keeps the event loop running until the lock shows, and gives up with false after ten seconds.
  bool waitForLock() const {
    return QTest::qWaitFor([&] { return locked(); }, 10000);
  }
  // Whatever a lock started has finished: the credentials are read without waiting.
  void settle() { QCoreApplication::processEvents(); }

  // A fixed start in UTC keeps the machine's own date and summer-time changes out of the sums.
  QDateTime now{QDate(2024, 3, 5), QTime(10, 20), Qt::UTC};
};

// One idle period tried on one page. Without a stored value the preference is never written, so
// the default period applies.
struct IdleCase {
  const char* name;
  std::optional<QString> stored; // minutes in the preference store
  std::chrono::seconds idle;
  Route page;
  bool locks;
};

class Idle : public AutoLockTest, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(Idle, LocksTheDashboardOnceTheStoredTimeHasPassed) {
  const IdleCase& c = GetParam();
  if (c.stored)
    preferences.setValue(QStringLiteral("auto_lock_minutes"), *c.stored);
  router.resetTo(c.page);
  AutoLock autoLock(sessions);
  idleFor(c.idle);
  autoLock.check();
  // Gives a lock that was wrongly started the chance to appear before the stack is compared below.
  settle();
  if (c.locks) {
    EXPECT_TRUE(waitForLock());
  } else {
    EXPECT_EQ(stackNames(), QList<N>{c.page.name});
  }
}

using namespace std::chrono_literals;
// The limit itself locks: 299 seconds are short of the default five minutes, 300 are enough. A
// stored 7 is not an accepted period and falls back to five minutes, so it locks at 300 seconds
// and not at 420. Zero turns the idle lock off, even after a day.
INSTANTIATE_TEST_SUITE_P(
    Periods, Idle,
    ::testing::Values(IdleCase{"default_not_yet", std::nullopt, 299s, Route::dashboard(), false},
                      IdleCase{"default_five_minutes", std::nullopt, 300s, Route::dashboard(), true},
                      IdleCase{"one_minute", QStringLiteral("1"), 60s, Route::dashboard(), true},
                      IdleCase{"an_hour_not_yet", QStringLiteral("60"), 3599s, Route::dashboard(), false},
                      IdleCase{"off", QStringLiteral("0"), 24h, Route::dashboard(), false},
                      IdleCase{"unknown_period_is_the_default", QStringLiteral("7"), 300s, Route::dashboard(), true},
                      IdleCase{"entry_page", std::nullopt, 1h, Route::auth(), false},
                      IdleCase{"unlock_page_at_start", std::nullopt, 1h, Route::userValidation(), false}),
    [](const auto& info) { return std::string(info.param.name); });

// At the first check six minutes have passed since the start but only two since the key press, so
// the dashboard stays. Three more make five since the key press, and it locks.
TEST_F(AutoLockTest, InputStartsTheTimeAgain) {
  AutoLock autoLock(sessions);
  QWindow window;
  idleFor(4min);
  QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QCoreApplication::sendEvent(&window, &key);
  idleFor(2min);
  autoLock.check();
  settle();
  EXPECT_EQ(stackNames(), QList<N>{N::DashboardRoute});
  idleFor(3min);
  autoLock.check();
  EXPECT_TRUE(waitForLock());
}

// The expiry puts up the unlock page before the AutoLock exists. An hour later check() must leave
// both the stack and the expired session alone: still covered, still not live.
TEST_F(AutoLockTest, AnExpiredSessionIsLeftToItsOwnUnlock) {
  emit repository.sessionEvents().expired(SessionEvents::Expiry::Unlock);
  ASSERT_TRUE(waitForLock());
  AutoLock autoLock(sessions);
  idleFor(1h);
  autoLock.check();
  settle();
  EXPECT_TRUE(locked()) << "one unlock page, not a second over the first";
  EXPECT_TRUE(sessions.current()->covered());
  EXPECT_FALSE(sessions.current()->live());
}

TEST_F(AutoLockTest, ThePasscodeReturnsToTheSameDashboard) {
  // Signs in with a user name so that the last check can show the session's data outlived the
  // lock.
  sessions.signIn(Session::fromJson(JsonDocument::parse(R"({"details":{"user_name":{"value":"ann"}}})")->root()),
                  Route::dashboard());
  // Taken before the lock; the same number afterwards means the session was kept and not replaced
  // by a new one.
  const quint64 serial = sessions.current()->serial();
  AutoLock autoLock(sessions);
  idleFor(5min);
  autoLock.check();
  ASSERT_TRUE(waitForLock());
  sessions.unlocked(Route::dashboard());
  EXPECT_EQ(stackNames(), QList<N>{N::DashboardRoute});
  EXPECT_EQ(sessions.current()->serial(), serial) << "the session and its pages' state go on";
  EXPECT_EQ(sessionCubit.session().username(), "ann");
}

// Ten minutes are already past the default when 15 is chosen. The count restarts there, so 14 more
// minutes, 24 since the start, do not lock, and the fifteenth does.
TEST_F(AutoLockTest, ChoosingAPeriodStoresItAndCountsFromNow) {
  AutoLock autoLock(sessions);
  idleFor(10min);
  autoLock.setMinutes(15);
  EXPECT_EQ(preferences.values.value(QStringLiteral("auto_lock_minutes")), "15");
  idleFor(14min);
  autoLock.check();
  settle();
  EXPECT_EQ(stackNames(), QList<N>{N::DashboardRoute});
  idleFor(1min);
  autoLock.check();
  EXPECT_TRUE(waitForLock());
}

TEST_F(AutoLockTest, TheDesktopLockingLocksAtOnce) {
  ScreenSaverPeer screenSaver;
  ASSERT_TRUE(screenSaver.registered) << "a session bus is needed (dbus-run-session)";
  preferences.setValue(QStringLiteral("auto_lock_minutes"), QStringLiteral("0")); // no time needs to pass
  AutoLock autoLock(sessions);
  screenSaver.activeChanged(false); // the screen saver ended: nothing to do
  screenSaver.activeChanged(true);
  EXPECT_TRUE(waitForLock());
}

// A toast of the dashboard (such as the expiry's own message) goes when the unlock page comes
// over it, whether the desktop locked or the session expired; one that a late answer asks for
// meanwhile never shows, and toasts show again once the wallet is unlocked.
TEST_F(AutoLockTest, NoToastStaysAboveTheUnlockPage) {
  // Both ways of locking run in one test on the same router and toast service, so each pass resets
  // the stack first and clears the toasts last.
  for (const bool expired : {false, true}) {
    router.resetTo(Route::dashboard());
    fToast().toast(QStringLiteral("Session timeout"), ToastService::Error);
    // With a second toast asked for, the later check for zero pending covers the waiting ones as
    // well as the one on show.
    fToast().toast(QStringLiteral("Payment received"), ToastService::Success);
    ASSERT_NE(fToast().phase(), ToastService::Phase::Hidden);
    if (expired)
      emit repository.sessionEvents().expired(SessionEvents::Expiry::Unlock);
    else
      sessions.lock();
    ASSERT_TRUE(waitForLock()) << (expired ? "expired" : "locked");
    EXPECT_EQ(fToast().phase(), ToastService::Phase::Hidden) << (expired ? "expired" : "locked");
    EXPECT_EQ(fToast().pendingCount(), 0) << (expired ? "expired" : "locked");
    fToast().toast(QStringLiteral("The history could not be loaded."), ToastService::Error);
    EXPECT_EQ(fToast().phase(), ToastService::Phase::Hidden) << (expired ? "expired" : "locked");
    sessions.unlocked(Route::dashboard());
    fToast().toast(QStringLiteral("Payment received"), ToastService::Success);
    EXPECT_NE(fToast().phase(), ToastService::Phase::Hidden) << (expired ? "expired" : "locked");
    fToast().clear();
  }
}
} // namespace
