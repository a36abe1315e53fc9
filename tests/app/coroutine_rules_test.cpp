#include "api/api_test_fixture.h"
#include "state/coroutine_guard.h"
#include "state/user_session.h"
#include "utilities/overlay_scope.h"
#include "utilities/working_flag.h"

#include <QCoro/QCoroTimer>
#include <optional>
#include <stdexcept>

// The rules every view-model coroutine follows: it checks after each wait that it is still
// wanted, and what it holds up (the working flag, an overlay) comes down however it ends.
namespace {
using namespace std::chrono_literals;

// A view model in miniature: one operation that waits, then acts on the owner.
class Owner : public QObject {
public:
  explicit Owner(const Repository& repository) : repository_(repository) {}

  QCoro::Task<void> operation(bool fail, bool newest = false) {
    CoroutineGuard guard(this, repository_, newest ? &generations : nullptr);
    const auto hold = working.hold();
    OverlayScope busy;
    co_await QCoro::sleepFor(20ms);
    if (!guard)
      co_return;
    if (fail)
      throw std::runtime_error("the reply could not be read");
    ++actedOn;
  }

  int changes = 0;
  int actedOn = 0;
  WorkingFlag working{[this] { ++changes; }};
  RequestGenerations generations;

private:
  const Repository& repository_;
};

// Runs the operation to its end, swallowing what it throws.
void finish(QCoro::Task<void> task) {
  auto runner = [](QCoro::Task<void> t) -> QCoro::Task<bool> {
    try {
      co_await t;
    } catch (const std::exception&) {
      co_return false;
    }
    co_return true;
  };
  awaitTask(runner(std::move(task)));
}

class CoroutineRules : public ApiFixture {};

TEST_F(CoroutineRules, AnExceptionLeavesNoOverlayAndNoWorkingFlagBehind) {
  Owner owner{repository};
  finish(owner.operation(true));
  EXPECT_FALSE(owner.working.isOn());
  EXPECT_EQ(owner.changes, 2) << "on, then off";
  EXPECT_FALSE(UiServices::instance().busyShown());
  EXPECT_EQ(owner.actedOn, 0);
}

TEST_F(CoroutineRules, OverlappingOperationsKeepTheFlagOnUntilTheLastEnds) {
  Owner owner{repository};
  auto first = owner.operation(false);
  auto second = owner.operation(false);
  EXPECT_TRUE(owner.working.isOn());
  finish(std::move(first));
  finish(std::move(second));
  EXPECT_FALSE(owner.working.isOn());
  EXPECT_EQ(owner.changes, 2) << "one rise and one fall for both";
  EXPECT_EQ(owner.actedOn, 2);
  EXPECT_FALSE(UiServices::instance().busyShown());
}

TEST_F(CoroutineRules, AClosedOwnersOperationActsOnNothing) {
  auto owner = std::make_unique<Owner>(repository);
  auto task = owner->operation(false);
  owner.reset(); // the page closed while the operation waited
  finish(std::move(task));
  EXPECT_FALSE(UiServices::instance().busyShown());
}

TEST_F(CoroutineRules, OnlyTheNewestOfAnOwnersRequestsIsActedOn) {
  Owner owner{repository};
  auto older = owner.operation(false, true);
  auto newer = owner.operation(false, true);
  finish(std::move(newer));
  finish(std::move(older)); // its answer came last, but it was overtaken
  EXPECT_EQ(owner.actedOn, 1);
  owner.generations.dropAll();
  auto dropped = owner.operation(false, true);
  owner.generations.dropAll(); // e.g. the input it was asked for changed
  finish(std::move(dropped));
  EXPECT_EQ(owner.actedOn, 1);
}

TEST_F(CoroutineRules, AnOperationOfASessionThatEndedActsOnNothing) {
  Owner owner{repository};
  auto task = owner.operation(false);
  const quint64 started = sessions.current()->serial();
  sessions.signOut(std::nullopt);
  EXPECT_GT(sessions.current()->serial(), started);
  finish(std::move(task));
  EXPECT_EQ(owner.actedOn, 0);
  EXPECT_FALSE(owner.working.isOn());
}

// A coroutine of a closed page still holds the flag of a view model that has gone.
TEST(WorkingFlagHold, OutlivingItsFlagEndsSilently) {
  int changes = 0;
  auto flag = std::make_unique<WorkingFlag>([&] { ++changes; });
  std::optional<WorkingFlag::Hold> hold(flag->hold());
  EXPECT_EQ(changes, 1);
  flag.reset();
  hold.reset();
  EXPECT_EQ(changes, 1) << "no news from a flag that has gone";
}
} // namespace
