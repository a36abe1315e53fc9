#include "services/keychain_secure_store.h"

#include <QCoroSignal>
#include <QLoggingCategory>
#include <memory>
#include <qt6keychain/keychain.h>

Q_LOGGING_CATEGORY(lcKeychain, "velorapay.keychain")

namespace {
const QString ServiceName = QStringLiteral("velorapay");

// Jobs are resumed from a queued call on the job itself, so they must not be deleted there.
struct DeleteLater {
  void operator()(QObject* object) const { object->deleteLater(); }
};

template <class JobType> std::unique_ptr<JobType, DeleteLater> makeJob(const QString& key) {
  std::unique_ptr<JobType, DeleteLater> job(new JobType(ServiceName));
  job->setAutoDelete(false);
  job->setInsecureFallback(false);
  job->setKey(key);
  return job;
}

// Starts the job and completes when it has finished.
QCoro::Task<void> run(QKeychain::Job& job) {
  auto finished = qCoro(&job, &QKeychain::Job::finished);
  job.start();
  co_await std::move(finished);
}
} // namespace

KeychainSecureStore::KeychainSecureStore(QObject* parent) : SecureStore(parent) {}

QCoro::Task<std::optional<QString>> KeychainSecureStore::read(QString key) {
  if (const auto kept = memoryOnly_.constFind(key); kept != memoryOnly_.cend())
    co_return *kept;
  auto job = makeJob<QKeychain::ReadPasswordJob>(key);
  co_await run(*job);
  if (job->error() == QKeychain::NoError)
    co_return job->textData();
  if (job->error() != QKeychain::EntryNotFound)
    reportUnavailable(job->errorString());
  // A write that failed while this read was under way left the newest value here.
  if (const auto kept = memoryOnly_.constFind(key); kept != memoryOnly_.cend())
    co_return *kept;
  co_return std::nullopt;
}

QCoro::Task<void> KeychainSecureStore::write(QString key, QString value) {
  // The keychain answers jobs in the order they were started, so reads issued from now on
  // see this value there; should the write fail, it comes back into memory before they end.
  memoryOnly_.remove(key);
  auto job = makeJob<QKeychain::WritePasswordJob>(key);
  job->setTextData(value);
  co_await run(*job);
  if (job->error() != QKeychain::NoError) {
    reportUnavailable(job->errorString());
    memoryOnly_.insert(key, value);
  }
}

void KeychainSecureStore::reportUnavailable(const QString& reason) {
  if (reportedUnavailable_)
    return;
  reportedUnavailable_ = true;
  qCWarning(lcKeychain).noquote()
      << QStringLiteral("The keychain is not available (%1); secrets are kept in memory for this run only.")
             .arg(reason);
}
