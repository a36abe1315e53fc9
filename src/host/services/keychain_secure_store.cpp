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
  // Copies, never the hash's own value: QCoro moves from an lvalue handed to co_return.
  if (const auto kept = known_.constFind(key); kept != known_.cend())
    co_return std::optional<QString>(*kept);
  const quint64 writesBefore = writes_;
  auto job = makeJob<QKeychain::ReadPasswordJob>(key);
  co_await run(*job);
  // A write issued while this read was under way is newer than the keychain's answer.
  if (writes_ != writesBefore)
    if (const auto kept = known_.constFind(key); kept != known_.cend())
      co_return std::optional<QString>(*kept);
  std::optional<QString> value;
  if (job->error() == QKeychain::NoError) {
    value = job->textData();
  } else if (job->error() != QKeychain::EntryNotFound) {
    reportUnavailable(job->errorString());
    co_return std::nullopt; // not kept: the next read asks the keychain again
  }
  known_.insert(key, value);
  co_return value;
}

QCoro::Task<void> KeychainSecureStore::write(QString key, QString value) {
  // Reads answer this value from now on, whether or not the keychain takes it.
  ++writes_;
  known_.insert(key, value);
  auto job = makeJob<QKeychain::WritePasswordJob>(key);
  job->setTextData(value);
  co_await run(*job);
  if (job->error() != QKeychain::NoError)
    reportUnavailable(job->errorString());
}

void KeychainSecureStore::reportUnavailable(const QString& reason) {
  if (reportedUnavailable_)
    return;
  reportedUnavailable_ = true;
  qCWarning(lcKeychain).noquote()
      << QStringLiteral("The keychain is not available (%1); secrets are kept in memory for this run only.")
             .arg(reason);
}
