#pragma once

#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>
#include <chrono>
#include <stdexcept>

class QCommandLineParser;

// Where commands go and how far the transport trusts and waits for the backend.
// Precedence: command-line option, then environment variable, then the build setting.
class BackendConfig {
public:
  // The endpoint, trust file or timeout cannot be used; the message says which and why.
  class Invalid : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
  };

  static constexpr std::chrono::seconds DefaultTimeout{60};

  // Throws Invalid. An empty trustCertPath adds no certificate; an empty timeoutSeconds
  // keeps the default; an empty pushGateway leaves push messaging off.
  static BackendConfig fromValues(const QString& endpoint, const QString& trustCertPath = {},
                                  const QString& timeoutSeconds = {}, const QString& pushGateway = {});

  static void addOptions(QCommandLineParser& parser);
  static BackendConfig fromParser(const QCommandLineParser& parser); // throws Invalid

  // The configuration every request reads; the build setting until the host sets one.
  static const BackendConfig& current();
  static void setCurrent(const BackendConfig& config);

  const QUrl& endpoint() const { return endpoint_; }
  // Certificate authorities for requests: empty means the system's own set.
  const QList<QSslCertificate>& caCertificates() const { return caCertificates_; }
  std::chrono::milliseconds transferTimeout() const { return transferTimeout_; }
  // The push gateway's WebSocket address (wss; ws only on loopback), empty for none. It
  // trusts the same certificate authorities as the requests.
  const QUrl& pushGateway() const { return pushGateway_; }

private:
  QUrl endpoint_;
  QList<QSslCertificate> caCertificates_;
  std::chrono::milliseconds transferTimeout_ = DefaultTimeout;
  QUrl pushGateway_;
};
