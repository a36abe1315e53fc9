#include <QGuiApplication>
#include <gtest/gtest.h>

// Every test program gets a GUI application object, so that event loops, timers, the
// clipboard and QCoro coroutines behave as they do in the client.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
