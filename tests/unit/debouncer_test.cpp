#include "utilities/debouncer.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

// A burst of calls, each sooner than the delay after the one before, runs only the last
// action, once.
TEST(Debouncer, ABurstRunsTheLastActionOnce) {
  Debouncer debouncer(150ms);
  QStringList ran;
  for (const char* name : {"a", "b", "c"}) {
    debouncer.run([&ran, name] { ran.append(QString::fromLatin1(name)); });
    QTest::qWait(30);
  }
  EXPECT_TRUE(ran.isEmpty()) << "nothing runs while the burst goes on";
  ASSERT_TRUE(QTest::qWaitFor([&] { return !ran.isEmpty(); }, 2000));
  QTest::qWait(200);
  EXPECT_EQ(ran, QStringList{"c"});
  EXPECT_FALSE(debouncer.isPending());
}

TEST(Debouncer, ACancelledActionNeverRuns) {
  Debouncer debouncer(20ms);
  bool ran = false;
  debouncer.run([&] { ran = true; });
  EXPECT_TRUE(debouncer.isPending());
  debouncer.cancel();
  QTest::qWait(80);
  EXPECT_FALSE(ran);
}
