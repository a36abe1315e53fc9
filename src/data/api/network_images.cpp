/*
 * Gives a QML engine network managers that load pictures over http and https through a disk cache.
 * install() registers one factory, the engine calls create() for its managers, and each request
 * then passes through createRequest(), which filters the scheme and sets the cache and certificate
 * options.
 */
#include "data/api/network_images.h"

#include "data/api/backend_config.h"

#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkRequest>
#include <QQmlEngine>
#include <QSslConfiguration>
#include <QStandardPaths>

namespace {
constexpr qint64 DiskCacheBytes = 50 * 1024 * 1024;

class ImageAccess : public QNetworkAccessManager {
public:
  explicit ImageAccess(QObject* parent) : QNetworkAccessManager(parent) {
    auto* cache = new QNetworkDiskCache(this);
    cache->setCacheDirectory(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                             QStringLiteral("/images"));
    cache->setMaximumCacheSize(DiskCacheBytes);
    setCache(cache);
  }

protected:
  QNetworkReply* createRequest(Operation operation, const QNetworkRequest& original, QIODevice* data) override {
    const QString scheme = original.url().scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
      // Not a picture address: a request for an unknown scheme fails at once.
      return QNetworkAccessManager::createRequest(operation, QNetworkRequest(QUrl(QStringLiteral("refused:"))), data);
    }
    QNetworkRequest request(original);
    // PreferCache takes a cached picture even when it is stale, and goes to the network only when
    // there is none.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    const QList<QSslCertificate> authorities = BackendConfig::current().caCertificates();
    if (!authorities.isEmpty()) {
      QSslConfiguration ssl = request.sslConfiguration();
      // This replaces the list instead of adding to it, so authorities must hold every certificate
      // wanted.
      ssl.setCaCertificates(authorities);
      request.setSslConfiguration(ssl);
    }
    return QNetworkAccessManager::createRequest(operation, request, data);
  }
};
} // namespace

QNetworkAccessManager* NetworkImages::create(QObject* parent) {
  return new ImageAccess(parent);
}

void NetworkImages::install(QQmlEngine& engine) {
  // The engine does not own its factory, so it is static to outlive the engine.
  static NetworkImages factory;
  engine.setNetworkAccessManagerFactory(&factory);
}
