// What one command costs the client on top of the backend's own work: a round trip of the
// cheapest command to the development backend over HTTPS on loopback, through the client's
// transport (one network client for the process, its connections kept alive), beside the
// same request made with a new network client each time (a new TCP and TLS handshake).
#include "data/api/api_client.h"
#include "data/api/backend_config.h"
#include "data/repositories/repository.h"
#include "dev_server.h"
#include "options.h"
#include "utilities/utils.h"

#include <QCoreApplication>
#include <QCoro/QCoroNetworkReply>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const nlohmann::ordered_json StatusCommand = nlohmann::ordered_json::parse(R"({"status":{"responseFormat":"json"}})");

// Runs the event loop until the task has finished.
void runToEnd(QCoro::Task<> task) {
  QEventLoop loop;
  bool done = false;
  [](QCoro::Task<> t, bool& finished, QEventLoop& l) -> QCoro::Task<> {
    co_await t;
    finished = true;
    l.quit();
  }(std::move(task), done, loop);
  if (!done)
    loop.exec();
}

class Backend {
public:
  Backend() {
    ServerOptions options;
    options.port = 0;
    options.pushPort = 0;
    options.dataDir = dir_.path().toStdString();
    options.fastHash = true;
    server_ = std::make_unique<DevServer>(options);
    server_->start();
    BackendConfig::setCurrent(BackendConfig::fromValues(QString::fromStdString(server_->baseUrl() + "/"),
                                                        QString::fromStdString(server_->certificatePath())));
  }

private:
  QTemporaryDir dir_;
  std::unique_ptr<DevServer> server_;
};

Backend& backend() {
  static Backend running;
  return running;
}

QCoro::Task<> throughTheTransport(Repository& repository) {
  try {
    co_await repository.authenticationApi().postData(StatusCommand, false);
  } catch (const ApiException&) {
    // the figure is the round trip; what the backend answered does not matter here
  }
}

void BM_CommandThroughTheTransport(benchmark::State& state) {
  backend();
  Repository repository;
  runToEnd(throughTheTransport(repository)); // the first connection is made outside the timing
  for (auto _ : state)
    runToEnd(throughTheTransport(repository));
}
BENCHMARK(BM_CommandThroughTheTransport)->UseRealTime()->Unit(benchmark::kMillisecond);

QCoro::Task<> withANewClient() {
  const BackendConfig& config = BackendConfig::current();
  QNetworkRequest request(config.endpoint());
  request.setRawHeader("Content-Type", "application/json");
  request.setRawHeader("project", Utils::getAppHeader().toUtf8());
  auto ssl = QSslConfiguration::defaultConfiguration();
  ssl.setCaCertificates(config.caCertificates());
  request.setSslConfiguration(ssl);
  QNetworkAccessManager client;
  QNetworkReply* reply = co_await client.post(request, QByteArray::fromStdString(StatusCommand.dump()));
  reply->readAll();
}

void BM_CommandWithANewClientEachTime(benchmark::State& state) {
  backend();
  for (auto _ : state)
    runToEnd(withANewClient());
}
BENCHMARK(BM_CommandWithANewClientEachTime)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QLoggingCategory::setFilterRules(QStringLiteral("velorapay.http.info=false")); // one line per command otherwise
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
