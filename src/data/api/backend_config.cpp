/*
 * Collects the connection settings from the command line, the environment or built-in defaults,
 * and checks them. fromParser picks one text for each setting and hands them to fromValues, which
 * validates them in turn and throws BackendConfig::Invalid at the first bad one, so a config comes
 * back only when every given value passed. The config in use sits in a single process-wide slot,
 * filled by setCurrent or, if that has not run, by the first call of current.
 */
#include "data/api/backend_config.h"

#include <QCommandLineParser>
#include <QFile>
#include <QHostAddress>
#include <QSslConfiguration>
#include <optional>

namespace {
constexpr auto EndpointOption = "endpoint";
constexpr auto TrustCertOption = "trust-cert";
constexpr auto TimeoutOption = "request-timeout";
constexpr auto PushGatewayOption = "push-gateway";
constexpr auto ReleaseFeedOption = "release-feed";

// A secure scheme, or its plain form only where nothing leaves the machine.
QUrl validatedAddress(const QString& text, const char* what, const char* secure, const char* plain) {
  // Strict mode rejects a malformed address instead of repairing it. The host is checked
  // separately, because a URL such as a bare path can be valid and still name no host.
  const QUrl url(text, QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty())
    throw BackendConfig::Invalid(QStringLiteral("The %1 \"%2\" is not a valid address.")
                                     .arg(QLatin1String(what), text)
                                     .toStdString());
  if (BackendConfig::isSecureOrLoopback(url, secure, plain))
    return url;
  throw BackendConfig::Invalid(
      QStringLiteral("The %1 \"%2\" must use %3 (plain %4 is accepted only for a loopback address).")
          .arg(QLatin1String(what), text, QLatin1String(secure), QLatin1String(plain))
          .toStdString());
}

QList<QSslCertificate> certificatesIn(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw BackendConfig::Invalid(QStringLiteral("The trusted certificate file \"%1\" cannot be read: %2")
                                     .arg(path, file.errorString())
                                     .toStdString());
  const auto data = file.readAll();
  // The same bytes are tried as PEM and then as DER. A PEM file may hold several certificates, and
  // all of them are kept. An empty result from both forms is an error, so a wrong file does not
  // pass for having no extra certificate.
  auto certificates = QSslCertificate::fromData(data, QSsl::Pem);
  if (certificates.isEmpty())
    certificates = QSslCertificate::fromData(data, QSsl::Der);
  if (certificates.isEmpty())
    throw BackendConfig::Invalid(
        QStringLiteral("The file \"%1\" holds no certificate in PEM or DER form.").arg(path).toStdString());
  return certificates;
}

std::chrono::milliseconds validatedTimeout(const QString& text) {
  bool ok = false;
  // toInt also fails on an empty text, a fraction or a number too large for int. "90" becomes
  // 90000 ms, while "0", "-5" and "1.5" throw.
  const int seconds = text.toInt(&ok);
  if (!ok || seconds <= 0)
    throw BackendConfig::Invalid(
        QStringLiteral("The request timeout \"%1\" must be a positive whole number of seconds.")
            .arg(text)
            .toStdString());
  return std::chrono::seconds(seconds);
}

// The option wins over the environment variable, and the variable over the fallback. Being set is
// what counts, not being filled: an option given an empty text overrides a built-in address, which
// is how push notifications are turned off.
QString chosen(const QCommandLineParser& parser, const char* option, const char* variable, const QString& fallback) {
  if (parser.isSet(QLatin1String(option)))
    return parser.value(QLatin1String(option));
  if (qEnvironmentVariableIsSet(variable))
    return qEnvironmentVariable(variable);
  return fallback;
}

// The slot is created on first use, so it does not depend on the order in which other static
// objects are initialised.
std::optional<BackendConfig>& currentSlot() {
  static std::optional<BackendConfig> config;
  return config;
}
} // namespace

bool BackendConfig::isSecureOrLoopback(const QUrl& url, const char* secure, const char* plain) {
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String(secure))
    return true;
  if (scheme != QLatin1String(plain))
    return false;
  if (url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
    return true;
  // Only a literal IP address is parsed and no name is looked up, so a host name other than
  // localhost gives a null address and is refused, even if it would resolve to this machine.
  const QHostAddress address(url.host());
  return !address.isNull() && address.isLoopback();
}

BackendConfig BackendConfig::fromValues(const QString& endpoint, const QString& trustCertPath,
                                        const QString& timeoutSeconds, const QString& pushGateway,
                                        const QString& releaseFeed) {
  BackendConfig config;
  // The endpoint is required: an empty text throws here, whereas an empty text for one of the
  // other settings leaves its member at the default.
  config.endpoint_ = validatedAddress(endpoint, "backend endpoint", "https", "http");
  if (!trustCertPath.isEmpty())
    config.trusted_ = certificatesIn(trustCertPath);
  if (!timeoutSeconds.isEmpty())
    config.transferTimeout_ = validatedTimeout(timeoutSeconds);
  if (!pushGateway.isEmpty())
    config.pushGateway_ = validatedAddress(pushGateway, "push gateway", "wss", "ws");
  if (!releaseFeed.isEmpty())
    config.releaseFeed_ = validatedAddress(releaseFeed, "release feed", "https", "http");
  return config;
}

// An empty list means that no extra certificate was configured, not that the system has none.
// Otherwise the system store is read once, with concurrent first callers waiting for that read,
// and the joined list is reused. trusted_ must therefore be complete before the first call.
QList<QSslCertificate> BackendConfig::caCertificates() const {
  if (trusted_.isEmpty())
    return {};
  // Added to the system's authorities, never in their place.
  std::call_once(authorities_->read, [this] { authorities_->all = QSslConfiguration::systemCaCertificates() + trusted_; });
  return authorities_->all;
}

// Has to run before the parser processes the arguments, since fromParser looks the values up under
// these same names.
void BackendConfig::addOptions(QCommandLineParser& parser) {
  parser.addOption({QLatin1String(EndpointOption),
                    QStringLiteral("Backend endpoint URL (https; http only on loopback). Also VELORAPAY_ENDPOINT."),
                    QStringLiteral("url")});
  parser.addOption({QLatin1String(TrustCertOption),
                    QStringLiteral("Extra trusted CA certificate file (PEM or DER). Also VELORAPAY_TRUST_CERT."),
                    QStringLiteral("file")});
  parser.addOption({QLatin1String(TimeoutOption),
                    QStringLiteral("Seconds before an unanswered request fails (default 60). "
                                   "Also VELORAPAY_REQUEST_TIMEOUT."),
                    QStringLiteral("seconds")});
  parser.addOption({QLatin1String(PushGatewayOption),
                    QStringLiteral("Push gateway WebSocket URL (wss; ws only on loopback); an empty URL turns "
                                   "push notifications off. Also VELORAPAY_PUSH_GATEWAY."),
                    QStringLiteral("url")});
  parser.addOption({QLatin1String(ReleaseFeedOption),
                    QStringLiteral("Release feed URL (https; http only on loopback), read at most once a day for a "
                                   "newer version; none looks nothing up. Also VELORAPAY_RELEASE_FEED."),
                    QStringLiteral("url")});
}

BackendConfig BackendConfig::fromParser(const QCommandLineParser& parser) {
  // The certificate and the timeout have no built-in text; their empty fallback makes fromValues
  // skip them.
  return fromValues(chosen(parser, EndpointOption, "VELORAPAY_ENDPOINT", QStringLiteral(VELORAPAY_ENDPOINT)),
                    chosen(parser, TrustCertOption, "VELORAPAY_TRUST_CERT", {}),
                    chosen(parser, TimeoutOption, "VELORAPAY_REQUEST_TIMEOUT", {}),
                    chosen(parser, PushGatewayOption, "VELORAPAY_PUSH_GATEWAY", QStringLiteral(VELORAPAY_PUSH_GATEWAY)),
                    chosen(parser, ReleaseFeedOption, "VELORAPAY_RELEASE_FEED", QStringLiteral(VELORAPAY_RELEASE_FEED)));
}

// Neither the command line nor the environment is read here, so setCurrent must run first for them
// to count. A built-in endpoint that fails validation throws and leaves the slot empty.
const BackendConfig& BackendConfig::current() {
  auto& slot = currentSlot();
  if (!slot)
    slot = fromValues(QStringLiteral(VELORAPAY_ENDPOINT));
  return *slot;
}

// A config already in the slot is assigned over in place, so a reference obtained from current()
// earlier shows the new settings.
void BackendConfig::setCurrent(const BackendConfig& config) {
  currentSlot() = config;
}
