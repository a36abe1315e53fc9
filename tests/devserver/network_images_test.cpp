/*
 * Fetches pictures through the network access manager that the application's loader creates, and
 * checks what comes back. Each fetch makes its own manager after the test has set the backend
 * configuration, so a test changes the configuration first and then fetches. The requests run as
 * coroutines that the fixture waits for, and each result is reduced to an error code and a body.
 */
#include "api/api_test_fixture.h"
#include "client_backend.h"
#include "data/api/network_images.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <memory>

namespace {

// The window's picture loader against the development backend's pictures over its
// self-signed TLS.
class NetworkImagesTest : public ApiFixture {
protected:
  void SetUp() override {
    ApiFixture::SetUp();
    devtest::pointClientAt(backend);
  }

  // The status and body of a GET through the loader, or the error when it failed.
  struct Fetched {
    QNetworkReply::NetworkError error;
    QByteArray body;
  };
  Fetched fetch(const QUrl& url) {
    // Created without a parent, so the unique_ptr owns the manager. It has to outlive the request,
    // which awaitTask below guarantees by blocking until the coroutine is done.
    std::unique_ptr<QNetworkAccessManager> access(NetworkImages().create(nullptr));
    auto get = [&]() -> QCoro::Task<Fetched> {
      QNetworkReply* reply = co_await access->get(QNetworkRequest(url));
      // Deletion waits for the event loop, so the reply can still be read on the next line.
      reply->deleteLater();
      co_return Fetched{reply->error(), reply->readAll()};
    };
    return awaitTask(get());
  }
  // The path must begin with a slash, since the base URL ends without one.
  QUrl picture(const char* path) const { return QUrl(QString::fromStdString(backend->baseUrl()) + path); }

  devtest::Server backend{devtest::clientBackendOptions()};
};

TEST_F(NetworkImagesTest, LoadsABackendPictureTrustingItsCertificate) {
  const Fetched fetched = fetch(picture("/images/coins/bitcoin-large.png"));
  EXPECT_EQ(fetched.error, QNetworkReply::NoError);
  // The first four bytes of the PNG signature. The hex escape ends before the P, which is not a
  // hex digit.
  EXPECT_TRUE(fetched.body.startsWith("\x89PNG"));
}

TEST_F(NetworkImagesTest, WithoutTheExtraCertificateTheBackendIsNotTrusted) {
  // Replaces the configuration from SetUp with one made from the base URL alone, so the
  // self-signed certificate is unknown and the handshake fails before a request is sent.
  BackendConfig::setCurrent(BackendConfig::fromValues(QString::fromStdString(backend->baseUrl() + "/")));
  EXPECT_EQ(fetch(picture("/images/coins/bitcoin-small.png")).error, QNetworkReply::SslHandshakeFailedError);
}

TEST_F(NetworkImagesTest, OnlyWebAddressesAreFetched) {
  // Qt's own access manager would serve file and data addresses without a network, so the loader
  // has to refuse them itself.
  for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/picture.png", "data:image/png;base64,AAAA"}) {
    const Fetched fetched = fetch(QUrl(QString::fromLatin1(url)));
    EXPECT_NE(fetched.error, QNetworkReply::NoError) << url;
    EXPECT_TRUE(fetched.body.isEmpty()) << url;
  }
}

TEST_F(NetworkImagesTest, AMissingPictureIsAnError) {
  EXPECT_EQ(fetch(picture("/images/coins/no-such-coin-large.png")).error, QNetworkReply::ContentNotFoundError);
}

} // namespace
