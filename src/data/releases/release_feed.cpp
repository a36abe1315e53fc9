/*
 * Downloads the release feed and turns its text into either a release or a reason for failure. The
 * fetch limits size and time, then passes the finished body to the reader, which checks the JSON,
 * the version and the notes address in that order and stops at the first problem.
 */
#include "data/releases/release_feed.h"

#include "data/api/backend_config.h"
#include "data/models/json_document.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <memory>

namespace {
constexpr qint64 LargestFeed = 64 * 1024;

bool opensInTheBrowser(const QUrl& notes) {
  return notes.isValid() && !notes.host().isEmpty() && BackendConfig::isSecureOrLoopback(notes, "https", "http");
}

std::optional<QString> textMember(const JsonValue& object, const char* key) {
  std::string_view text;
  // A missing key and a value that is not a string both give nothing.
  if (object.at_key(key).get(text) != simdjson::SUCCESS)
    return std::nullopt;
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace

FeedReading readReleaseFeed(const QByteArray& text) {
  const auto document = JsonDocument::parse(std::string_view(text.constData(), static_cast<size_t>(text.size())));
  if (!document || !document->root().is_object())
    return FeedProblem{QStringLiteral("the feed is not a JSON object")};
  const JsonValue root = document->root();
  const std::optional<QString> version = textMember(root, "version");
  qsizetype end = 0;
  // fromString() stores in end where parsing stopped: "1.4.0-beta" gives 5 of 10 characters, so it
  // is refused below.
  const QVersionNumber number = QVersionNumber::fromString(version.value_or(QString()), &end);
  // The whole text must be the version: "1.4.0-beta" or "v1.4" is not one the client can order.
  if (!version || number.isNull() || end != version->size())
    return FeedProblem{QStringLiteral("the feed names no version of dotted numbers")};
  // A missing notes member becomes an empty URL, which the host check then refuses.
  const QUrl notes(textMember(root, "notes").value_or(QString()), QUrl::StrictMode);
  if (!opensInTheBrowser(notes))
    return FeedProblem{QStringLiteral("the feed's release notes are not an https address")};
  return PublishedRelease{number, notes};
}

// The URL is taken by value so that the coroutine keeps its own copy while suspended.
QCoro::Task<FeedReading> fetchReleaseFeed(QUrl feed) {
  const BackendConfig& config = BackendConfig::current();
  QNetworkRequest request(feed);
  request.setRawHeader("Accept", "application/json");
  request.setTransferTimeout(static_cast<int>(config.transferTimeout().count()));
  if (!config.trustedCertificates().isEmpty()) {
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setCaCertificates(config.caCertificates());
    request.setSslConfiguration(ssl);
  }
  // A look-up once a day: a client of its own, gone with the answer.
  auto network = std::make_unique<QNetworkAccessManager>();
  QNetworkReply* pending = network->get(request);
  // Declared after the manager, so the reply is destroyed before it.
  const std::unique_ptr<QNetworkReply> reply(pending);
  // Aborting finishes the reply with an error, so an oversized download resumes below in the error
  // branch.
  QObject::connect(pending, &QNetworkReply::downloadProgress, pending, [pending](qint64 received, qint64) {
    if (received > LargestFeed)
      pending->abort();
  });
  co_await pending;
  if (reply->error() != QNetworkReply::NoError)
    co_return FeedProblem{QStringLiteral("the feed could not be read: ") + reply->errorString()};
  const QByteArray body = reply->readAll();
  // Checks the bytes actually read: 65536 pass, 65537 do not.
  if (body.size() > LargestFeed)
    co_return FeedProblem{QStringLiteral("the feed is larger than 64 KiB")};
  co_return readReleaseFeed(body);
}
