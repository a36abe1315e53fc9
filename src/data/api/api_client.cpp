#include "data/api/api_client.h"

#include "data/api/backend_config.h"
#include "data/api/http_log.h"
#include "data/api/session_marker.h"
#include "presentation/routes/navigator.h"
#include "utilities/utils.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QSslConfiguration>

namespace {
// Below this length the Cookie header cannot hold a real session value, so the store
// is read once more (a write may still have been on its way).
constexpr qsizetype ShortCookieHeader = 18;

QString commandName(const nlohmann::ordered_json& body) {
  return body.is_object() && !body.empty() ? QString::fromStdString(body.begin().key()) : QStringLiteral("?");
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
  if (!config.caCertificates().isEmpty()) {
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

bool splashOnTop() {
  const Navigator* navigator = Navigator::instance();
  return navigator && navigator->currentPath() == Route::splash().path();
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

void backToSplash() {
  if (auto* navigator = Navigator::instance())
    navigator->replace(Route::splash());
  else
    qCWarning(lcHttp) << "no navigator to return to the splash";
}
} // namespace

QCoro::Task<ApiReply> ApiClient::postData(nlohmann::ordered_json body, bool sendCookie,
                                          std::optional<QString> customizedCookie) {
  const QString command = commandName(body);
  const QByteArray payload = QByteArray::fromStdString(body.dump());
  const BackendConfig config = BackendConfig::current();

  const std::optional<QString> firstRead = co_await Utils::getCookie();
  QNetworkRequest request = commandRequest(config);
  if (sendCookie) {
    const QString name = customizedCookie.value_or(QString::fromLatin1(SessionCookieName));
    QByteArray cookie = cookieHeader(name, firstRead);
    if (cookie.size() < ShortCookieHeader)
      cookie = cookieHeader(name, co_await Utils::getCookie());
    request.setRawHeader("Cookie", cookie);
  } else {
    // Cookies set by the reply to a command sent without the cookie are not kept.
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
  }

  // A client of its own: its cookie jar starts empty, so it holds exactly the cookies
  // this reply sets, and overlapping requests cannot see each other's cookies.
  QNetworkAccessManager client;
  auto* jar = new QNetworkCookieJar(&client);
  client.setCookieJar(jar);
  QNetworkReply* reply = co_await client.post(request, payload);

  const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (!statusAttribute.isValid()) {
    qCWarning(lcHttp).noquote() << command << "failed without a reply:" << reply->errorString();
    throw ApiException(reply->errorString());
  }
  const int status = statusAttribute.toInt();
  const QByteArray bytes = reply->readAll();
  // Parsing is fast enough for the window's thread even for the longest history.
  JsonDocument replyJson = replyBody(bytes, declaresJson(*reply));

  if (status >= 200 && status <= 299) {
    qCInfo(lcHttp).noquote() << command << "answered" << status;
    if (sendCookie) {
      const auto cookies = jar->cookiesForUrl(config.endpoint());
      if (!cookies.isEmpty())
        Utils::setCookie(QString::fromUtf8(cookies.last().value()));
    }
    if (status == 200 && reportsSessionTimeout(replyJson)) {
      qCInfo(lcHttp).noquote() << command << "reported an expired session";
      setSessionMarker(QString::fromLatin1(SessionMarker::Timeout));
      // The splash makes its own start-page decision from this answer; the unlock flow
      // would show its page over the splash for a moment before that decision replaces it.
      if (!splashOnTop())
        getCredentials(); // runs beside the caller, which reads the reply as a failure
    }
    co_return ApiReply{status, std::move(replyJson), bytes.size()};
  }

  qCWarning(lcHttp).noquote() << command << "failed with status" << status;
  if (status == 401) {
    setSessionMarker(QString::fromLatin1(SessionMarker::Timeout));
    getCredentials();
  } else if (status <= 400 && reportsLoginRequired(replyJson)) {
    setSessionMarker(QString::fromLatin1(SessionMarker::Timeout));
    backToSplash();
  }
  throw ApiException(statusMember(replyJson));
}
