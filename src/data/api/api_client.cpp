#include "data/api/api_client.h"

#include "data/api/backend_config.h"
#include "data/api/http_log.h"
#include "data/api/session_events.h"
#include "data/repositories/repository.h"
#include "utilities/utils.h"

#include <QCoreApplication>
#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QPointer>
#include <QSslConfiguration>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
// Below this length the Cookie header cannot hold a real session value, so the store
// is read once more (a write may still have been on its way).
constexpr qsizetype ShortCookieHeader = 18;

// A reply of a megabyte and more (a long history: tens of megabytes at 100,000 rows) arrives
// in many small buffers, freed all over the heap once it is read.
constexpr qsizetype LongReply = 1024 * 1024;

// Gives the free pages inside the heap back to the system: glibc keeps them resident for the
// rest of the run otherwise, since only the heap's free top is given back.
void releaseFreedPages() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

// Keeps no cookies: each request carries exactly the Cookie header its command calls for, and
// the cookies a reply sets are read from that reply alone, so overlapping requests never see
// each other's cookies although they share one network client.
class NoCookieJar : public QNetworkCookieJar {
public:
  using QNetworkCookieJar::QNetworkCookieJar;
  QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
  bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

// One network client for the process, so that commands reuse its kept-alive connections
// instead of paying a TCP and TLS handshake each. It goes with the application object. A
// connection keeps the trust it was opened with, so another set of trusted certificates
// (a new backend setting) starts from new connections.
QNetworkAccessManager& networkClient(const BackendConfig& config) {
  static QPointer<QNetworkAccessManager> client;
  static QList<QSslCertificate> trusted;
  if (!client) {
    client = new QNetworkAccessManager(QCoreApplication::instance());
    client->setCookieJar(new NoCookieJar(client));
    // Gone while the application object still exists: closing the kept-alive TLS connections
    // at exit needs it, and without it Qt warns of a connection to nothing.
    qAddPostRoutine([] { delete client.data(); });
  } else if (trusted != config.trustedCertificates()) {
    client->clearConnectionCache();
  }
  trusted = config.trustedCertificates();
  return *client;
}

// The last cookie the reply sets for the endpoint, taken as a cookie jar would keep it
// (domain, path and expiry checked), from this reply only.
std::optional<QString> cookieSetBy(const QNetworkReply& reply, const QUrl& endpoint) {
  QNetworkCookieJar jar;
  jar.setCookiesFromUrl(reply.header(QNetworkRequest::SetCookieHeader).value<QList<QNetworkCookie>>(), endpoint);
  const QList<QNetworkCookie> cookies = jar.cookiesForUrl(endpoint);
  if (cookies.isEmpty())
    return std::nullopt;
  return QString::fromUtf8(cookies.last().value());
}

ApiException::Kind failureKind(QNetworkReply::NetworkError error) {
  using E = QNetworkReply::NetworkError;
  using K = ApiException::Kind;
  switch (error) {
  case E::ConnectionRefusedError:
  case E::SslHandshakeFailedError:
  case E::ProxyConnectionRefusedError:
    return K::Refused;
  case E::HostNotFoundError:
  case E::RemoteHostClosedError:
  case E::TemporaryNetworkFailureError:
  case E::NetworkSessionFailedError:
  case E::ProxyNotFoundError:
  case E::ProxyConnectionClosedError:
  case E::UnknownNetworkError:
  case E::UnknownProxyError:
    return K::Unreachable;
  case E::TimeoutError:
  case E::OperationCanceledError: // the transfer timeout aborts the reply
  case E::ProxyTimeoutError:
    return K::TimedOut;
  default:
    return K::Unreadable;
  }
}

QByteArray cookieHeader(const QString& name, const std::optional<QString>& stored) {
  return (name + QLatin1Char('=') + stored.value_or(QStringLiteral("null"))).toUtf8();
}

QNetworkRequest commandRequest(const BackendConfig& config) {
  QNetworkRequest request(config.endpoint());
  request.setRawHeader("Accept", "application/json");
  request.setRawHeader("Content-Type", "application/json");
  request.setRawHeader("Access-Control-Allow-Headers", "Access-Control-Allow-Origin");
  request.setRawHeader("project", Utils::getAppHeader().toUtf8());
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  request.setTransferTimeout(static_cast<int>(config.transferTimeout().count()));
  if (!config.trustedCertificates().isEmpty()) {
    auto ssl = QSslConfiguration::defaultConfiguration();
    ssl.setCaCertificates(config.caCertificates());
    request.setSslConfiguration(ssl);
  }
  return request;
}

bool declaresJson(const QNetworkReply& reply) {
  const QString type =
      reply.header(QNetworkRequest::ContentTypeHeader).toString().section(QLatin1Char(';'), 0, 0).trimmed().toLower();
  return type == QLatin1String("application/json") || type.endsWith(QLatin1String("+json"));
}

JsonDocument replyBody(const QByteArray& bytes, bool json) {
  if (json)
    if (auto parsed = JsonDocument::parse(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()))))
      return std::move(*parsed);
  return JsonDocument::of(QString::fromUtf8(bytes).toStdString());
}

bool statusIsZero(const JsonDocument& body) {
  const std::optional<JsonValue> status = memberOf(body.root(), "status");
  double value = 0;
  return status && status->get_double().get(value) == simdjson::SUCCESS && value == 0;
}

QString textMember(const JsonDocument& body, const char* key) {
  const std::optional<JsonValue> value = memberOf(body.root(), key);
  std::string_view text;
  if (!value || value->get_string().get(text) != simdjson::SUCCESS)
    return QString();
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool reportsSessionTimeout(const JsonDocument& body) {
  return statusIsZero(body) && textMember(body, "msg") == QLatin1String("session timeout");
}

bool reportsLoginRequired(const JsonDocument& body) {
  if (!statusIsZero(body))
    return false;
  const QString msg = textMember(body, "msg");
  return msg.contains(QLatin1String("Login is required")) || msg.contains(QLatin1String("session timeout"));
}

Json statusMember(const JsonDocument& body) {
  const std::optional<JsonValue> status = memberOf(body.root(), "status");
  return status ? toJson(*status) : Json();
}

ApiException dropped(const QString& command) {
  qCInfo(lcHttp).noquote() << command << "dropped: the session that sent it has ended";
  return ApiException(QStringLiteral("the session that sent the request has ended"), ApiException::Kind::Dropped);
}
} // namespace

namespace {
int inFlight = 0;

struct InFlight {
  InFlight() { ++inFlight; }
  ~InFlight() { --inFlight; }
  InFlight(const InFlight&) = delete;
  InFlight& operator=(const InFlight&) = delete;
};
} // namespace

int ApiClient::commandsInFlight() {
  return inFlight;
}

QString ApiClient::commandName(const nlohmann::ordered_json& body) {
  return body.is_object() && !body.empty() ? QString::fromStdString(body.begin().key()) : QStringLiteral("?");
}

QCoro::Task<ApiReply> ApiClient::postData(nlohmann::ordered_json body, bool sendCookie,
                                          std::optional<QString> customizedCookie) {
  const InFlight counted;
  const QString command = commandName(body);
  const QByteArray payload = QByteArray::fromStdString(body.dump());
  const BackendConfig config = BackendConfig::current();
  // Read through the shared value, never through this facade, which may be gone by the answer.
  const std::shared_ptr<const quint64> current = repository_.session();
  const auto ended = [current, session = *current] { return *current != session; };

  QNetworkRequest request = commandRequest(config);
  if (sendCookie) {
    const QString name = customizedCookie.value_or(QString::fromLatin1(SessionCookieName));
    QByteArray cookie = cookieHeader(name, co_await Utils::getCookie());
    if (cookie.size() < ShortCookieHeader)
      cookie = cookieHeader(name, co_await Utils::getCookie());
    // The cookie read may belong to the next session already: a request of the ended one must
    // not go out with it.
    if (ended())
      throw dropped(command);
    request.setRawHeader("Cookie", cookie);
  }

  // The reply belongs to this request alone; it is deleted when the request is done.
  std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(co_await networkClient(config).post(request, payload),
                                                                 [](QNetworkReply* r) { r->deleteLater(); });

  if (ended())
    throw dropped(command);
  const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (!statusAttribute.isValid()) {
    qCWarning(lcHttp).noquote() << command << "failed without a reply:" << reply->errorString();
    throw ApiException(reply->errorString(), failureKind(reply->error()));
  }
  const int status = statusAttribute.toInt();
  const QByteArray bytes = reply->readAll();
  // Parsing is fast enough for the window's thread even for the longest history.
  JsonDocument replyJson = replyBody(bytes, declaresJson(*reply));
  if (bytes.size() >= LongReply)
    releaseFreedPages();

  if (status >= 200 && status <= 299) {
    qCInfo(lcHttp).noquote() << command << "answered" << status;
    // Cookies set by the reply to a command sent without the cookie are not kept.
    if (sendCookie)
      if (const std::optional<QString> cookie = cookieSetBy(*reply, config.endpoint()))
        Utils::setCookie(*cookie);
    if (status == 200 && reportsSessionTimeout(replyJson)) {
      qCInfo(lcHttp).noquote() << command << "reported an expired session";
      // The caller reads the reply as a failure.
      emit repository_.sessionEvents().expired(SessionEvents::Expiry::Unlock);
    }
    co_return ApiReply{status, std::move(replyJson), bytes.size()};
  }

  qCWarning(lcHttp).noquote() << command << "failed with status" << status;
  if (status == 401)
    emit repository_.sessionEvents().expired(SessionEvents::Expiry::Unlock);
  else if (status <= 400 && reportsLoginRequired(replyJson))
    emit repository_.sessionEvents().expired(SessionEvents::Expiry::Restart);
  throw ApiException(statusMember(replyJson));
}
