#pragma once

// Shared by the transport and facade tests: a backend on loopback, in-memory stores that
// count their reads, the real router, and a way to wait for a coroutine's result.

#include "data/api/backend_config.h"
#include "data/api/session_marker.h"
#include "data/repositories/repository.h"
#include "platform/platform_services.h"
#include "platform/preferences.h"
#include "platform/secure_store.h"
#include "presentation/routes/app_router.h"
#include "support/loopback_server.h"
#include "utilities/instance_registry.h"
#include "utilities/utils.h"

#include <QHash>
#include <QTest>
#include <exception>
#include <functional>
#include <gtest/gtest.h>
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

class MemoryPreferences : public Preferences {
public:
  std::optional<QString> value(const QString& key) const override {
    return values.contains(key) ? std::optional<QString>(values.value(key)) : std::nullopt;
  }
  void setValue(const QString& key, const QString& value) override { values.insert(key, value); }
  void sync() override {}
  QHash<QString, QString> values;
};

// Waits for a task and hands back its result, or rethrows what it threw.
template <class T> T awaitTask(QCoro::Task<T>&& task) {
  std::optional<T> result;
  std::exception_ptr error;
  bool done = false;
  auto runner = [](QCoro::Task<T> t, std::optional<T>& out, std::exception_ptr& err, bool& finished) -> QCoro::Task<> {
    try {
      out.emplace(co_await t);
    } catch (...) {
      err = std::current_exception();
    }
    finished = true;
  };
  auto running = runner(std::move(task), result, error, done);
  if (!QTest::qWaitFor([&] { return done; }, 60000))
    throw std::runtime_error("the task did not finish");
  if (error)
    std::rethrow_exception(error);
  return std::move(*result);
}

class ApiFixture : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(server.start());
    BackendConfig::setCurrent(BackendConfig::fromValues(server.url().toString()));
    PlatformServices::instance().clear();
    PlatformServices::instance().registerService(PlatformServices::SecureStore, &store);
    PlatformServices::instance().registerService(PlatformServices::Preferences, &preferences);
    Navigator::setInstance(&router);
    InstanceRegistry::reset();
    setSessionMarker(QStringLiteral("active"));
    Utils::setClock([] { return QDateTime(QDate(2024, 3, 5), QTime(10, 20), Qt::UTC); });
  }
  void TearDown() override {
    Utils::setClock({});
    Navigator::setInstance(nullptr);
    InstanceRegistry::reset();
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
  Repository repository;
};
