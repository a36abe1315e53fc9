#pragma once

// Shared by the transport and facade tests: a backend on loopback, in-memory stores that
// count their reads, the real router and sessions, and a way to wait for a coroutine's result.

#include "data/api/backend_config.h"
#include "data/repositories/repository.h"
#include "platform/platform_services.h"
#include "platform/secure_store.h"
#include "presentation/routes/app_router.h"
#include "state/session_cubit.h"
#include "state/sessions.h"
#include "support/loopback_server.h"
#include "support/memory_preferences.h"
#include "utilities/utils.h"

#include <QHash>
#include <QTest>
#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

class MemorySecureStore : public SecureStore {
public:
  QCoro::Task<std::optional<QString>> read(QString key) override {
    ++reads[key];
    const std::optional<QString> value =
        values.contains(key) ? std::optional<QString>(values.value(key)) : std::nullopt;
    if (afterRead)
      afterRead(key);
    co_return value;
  }
  QCoro::Task<void> write(QString key, QString value) override {
    values.insert(key, value);
    co_return;
  }
  QHash<QString, QString> values;
  QHash<QString, int> reads;
  std::function<void(const QString& key)> afterRead; // may change what the next read sees
};

// Waits for a task and hands back its result, or rethrows what it threw. What the task
// writes into is shared with it, so a task that outlives a time-out still writes into
// something alive rather than into this function's finished frame.
template <class T> T awaitTask(QCoro::Task<T>&& task) {
  struct Outcome {
    std::optional<T> result;
    std::exception_ptr error;
    bool done = false;
  };
  auto outcome = std::make_shared<Outcome>();
  auto runner = [](QCoro::Task<T> t, std::shared_ptr<Outcome> out) -> QCoro::Task<> {
    try {
      out->result.emplace(co_await t);
    } catch (...) {
      out->error = std::current_exception();
    }
    out->done = true;
  };
  runner(std::move(task), outcome);
  if (!QTest::qWaitFor([&] { return outcome->done; }, 60000))
    throw std::runtime_error("the task did not finish");
  if (outcome->error)
    std::rethrow_exception(outcome->error);
  return std::move(*outcome->result);
}

class ApiFixture : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(server.start());
    BackendConfig::setCurrent(BackendConfig::fromValues(server.url().toString()));
    PlatformServices::instance().clear();
    PlatformServices::instance().registerService(PlatformServices::SecureStore, &store);
    PlatformServices::instance().registerService(PlatformServices::Preferences, &preferences);
    Utils::setClock([] { return QDateTime(QDate(2024, 3, 5), QTime(10, 20), Qt::UTC); });
  }
  void TearDown() override {
    Utils::setClock({});
    PlatformServices::instance().clear();
  }

  QString storedCookie() const { return store.values.value(QStringLiteral("cookie")); }
  const RecordedRequest& lastRequest() const { return server.requests().last(); }
  QList<Route::Name> stackNames() const {
    QList<Route::Name> names;
    for (const Route& route : router.stack())
      names.append(route.name);
    return names;
  }

  LoopbackServer server;
  MemorySecureStore store;
  MemoryPreferences preferences;
  AppRouter router;
  SessionCubit sessionCubit;
  Repository repository;
  Sessions sessions{router, sessionCubit, repository};
};
