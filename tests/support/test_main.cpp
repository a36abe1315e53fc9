#include "data/api/api_client.h"
#include "utilities/toast_service.h"

#include <QGuiApplication>
#include <QTest>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// After each case (its fixture and servers gone), puts back what the process shares between
// cases, so that a case passes the same alone or after others in one process:
// - lets the commands it left under way fail and their coroutines finish, instead of leaving
//   them suspended for the leak checker to find at exit;
// - drops the toasts it left showing or waiting, which would hold back the next case's own.
class LeftoversCleared : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override {
    if (!QTest::qWaitFor([] { return ApiClient::commandsInFlight() == 0; }, 10000))
      std::fprintf(stderr, "%d commands still under way 10 s after the case\n", ApiClient::commandsInFlight());
    fToast().clear();
  }
};

} // namespace

// Every test program gets a GUI application object, so that event loops, timers, the
// clipboard and QCoro coroutines behave as they do in the client.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new LeftoversCleared);
  return RUN_ALL_TESTS();
}
