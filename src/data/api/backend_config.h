#pragma once

#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>
#include <chrono>
#include <memory>
#include <mutex>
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
  // keeps the default; an empty pushGateway leaves push messaging off; an empty releaseFeed
  // looks up no new versions.
  static BackendConfig fromValues(const QString& endpoint, const QString& trustCertPath = {},
                                  const QString& timeoutSeconds = {}, const QString& pushGateway = {},
                                  const QString& releaseFeed = {});

  // Whether the address uses the secure scheme, or the plain one where nothing leaves the
  // machine (a loopback host).
  static bool isSecureOrLoopback(const QUrl& url, const char* secure, const char* plain);

  static void addOptions(QCommandLineParser& parser);
  static BackendConfig fromParser(const QCommandLineParser& parser); // throws Invalid

  // The configuration every request reads; the build setting until the host sets one.
  static const BackendConfig& current();
  static void setCurrent(const BackendConfig& config);

  const QUrl& endpoint() const { return endpoint_; }
  // The certificate authorities requests trust: the system's own set plus the trusted file's
  // certificates; empty (the system's own set, left to the TLS library) without a trusted
  // file. Read the first time it is asked for, from any thread, and kept: reading the
  // system's set takes a good part of a second, which the start of the program must not wait for.
  QList<QSslCertificate> caCertificates() const;
  // The trusted file's own certificates.
  const QList<QSslCertificate>& trustedCertificates() const { return trusted_; }
  std::chrono::milliseconds transferTimeout() const { return transferTimeout_; }
  // The push gateway's WebSocket address (wss; ws only on loopback), empty for none. It
  // trusts the same certificate authorities as the requests.
  const QUrl& pushGateway() const { return pushGateway_; }
  // Where the published versions are read (https; http only on loopback), empty for nowhere.
  // It trusts the same certificate authorities as the requests.
  const QUrl& releaseFeed() const { return releaseFeed_; }

private:
  QUrl endpoint_;
  struct Authorities {
    std::once_flag read;
    QList<QSslCertificate> all;
  };
  QList<QSslCertificate> trusted_;
  std::shared_ptr<Authorities> authorities_ = std::make_shared<Authorities>(); // shared by copies
  std::chrono::milliseconds transferTimeout_ = DefaultTimeout;
  QUrl pushGateway_;
  QUrl releaseFeed_;
};
