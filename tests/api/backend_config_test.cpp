/*
 * Checks how backend settings are turned into a usable configuration or refused with
 * BackendConfig::Invalid. Most tests call fromValues, whose arguments are in order the endpoint, a
 * certificate file, the timeout, the push gateway and the release feed, with {} leaving a later
 * one out. The last test goes through the command-line parser and the process environment to check
 * which source wins. Unencrypted addresses are accepted only when the host is this machine.
 */
#include "data/api/backend_config.h"
#include "support/loopback_server.h"

#include <QCommandLineParser>
#include <QFile>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {
struct EndpointCase {
  const char* endpoint;
  bool accepted;
};

class EndpointTest : public ::testing::TestWithParam<EndpointCase> {};

// An accepted address must come back as an equal URL; a refused one must throw rather than fall
// back to a default.
TEST_P(EndpointTest, OnlyHttpsOrLoopbackHttp) {
  const EndpointCase& c = GetParam();
  if (c.accepted) {
    EXPECT_EQ(BackendConfig::fromValues(QString::fromLatin1(c.endpoint)).endpoint(),
              QUrl(QString::fromLatin1(c.endpoint)));
  } else {
    EXPECT_THROW(BackendConfig::fromValues(QString::fromLatin1(c.endpoint)), BackendConfig::Invalid);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Endpoints, EndpointTest,
    ::testing::Values(EndpointCase{"https://api.example.com/", true}, EndpointCase{"https://203.0.113.5:8443/", true},
                      EndpointCase{"http://127.0.0.1:8080/", true}, EndpointCase{"http://127.4.5.6/", true},
                      EndpointCase{"http://[::1]:8080/", true}, EndpointCase{"http://localhost:8080/", true},
                      EndpointCase{"http://api.example.com/", false}, EndpointCase{"http://192.168.1.10/", false},
                      EndpointCase{"http://localhost.example.com/", false}, EndpointCase{"ftp://127.0.0.1/", false},
                      EndpointCase{"https://", false}, EndpointCase{"not a url", false}, EndpointCase{"", false}));

TEST(BackendConfig, PushGatewayOnlyWssOrLoopbackWsAndNoneByDefault) {
  const auto gateway = [](const char* address) {
    return BackendConfig::fromValues("https://a.example/", {}, {}, QString::fromLatin1(address)).pushGateway();
  };
  // Left out, the gateway is an empty URL, not an error; only a given address is checked.
  EXPECT_TRUE(BackendConfig::fromValues("https://a.example/").pushGateway().isEmpty());
  for (const char* accepted : {"wss://push.example.com/", "wss://203.0.113.5:8444", "ws://127.0.0.1:8444/",
                               "ws://[::1]:8444", "ws://localhost:8444"})
    EXPECT_EQ(gateway(accepted), QUrl(QString::fromLatin1(accepted))) << accepted;
  for (const char* refused : {"ws://push.example.com/", "ws://192.168.1.10:8444", "https://push.example.com/",
                              "wss://", "not a url"})
    EXPECT_THROW(gateway(refused), BackendConfig::Invalid) << refused;
}

TEST(BackendConfig, ReleaseFeedOnlyHttpsOrLoopbackHttpAndNoneByDefault) {
  const auto feed = [](const char* address) {
    return BackendConfig::fromValues("https://a.example/", {}, {}, {}, QString::fromLatin1(address)).releaseFeed();
  };
  EXPECT_TRUE(BackendConfig::fromValues("https://a.example/").releaseFeed().isEmpty());
  for (const char* accepted : {"https://velorapay.com/releases.json", "http://127.0.0.1:8443/releases.json",
                               "http://localhost/releases.json"})
    EXPECT_EQ(feed(accepted), QUrl(QString::fromLatin1(accepted))) << accepted;
  for (const char* refused : {"http://velorapay.com/releases.json", "file:///etc/passwd", "ftp://127.0.0.1/feed",
                              "https://", "not a url"})
    EXPECT_THROW(feed(refused), BackendConfig::Invalid) << refused;
}

TEST(BackendConfig, TimeoutDefaultsToSixtySecondsAndMustBePositive) {
  EXPECT_EQ(BackendConfig::fromValues("https://a.example/").transferTimeout(), std::chrono::seconds(60));
  EXPECT_EQ(BackendConfig::fromValues("https://a.example/", {}, "5").transferTimeout(), std::chrono::seconds(5));
  // Whole seconds above zero only: "1.5" is refused, not rounded, and "ten" does not become the
  // default of 60.
  for (const char* bad : {"0", "-3", "ten", "1.5"})
    EXPECT_THROW(BackendConfig::fromValues("https://a.example/", {}, bad), BackendConfig::Invalid) << bad;
}

TEST(BackendConfig, TrustedCertificateIsAddedToTheSystemAuthorities) {
  ThrowAwayCertificate certificate;
  ASSERT_TRUE(certificate.isValid());
  const auto config = BackendConfig::fromValues("https://a.example/", certificate.certificatePath());
  EXPECT_EQ(config.trustedCertificates(), QList{certificate.certificate()});
  EXPECT_TRUE(config.caCertificates().contains(certificate.certificate()));
  // One more than the system's own set: the file adds to it and does not replace it.
  EXPECT_EQ(config.caCertificates().size(), QSslConfiguration::systemCaCertificates().size() + 1);
  // Without a certificate file the list is empty, not the system's set.
  EXPECT_TRUE(BackendConfig::fromValues("https://a.example/").caCertificates().isEmpty());
}

// The system's set is read once, even when threads ask at the same time and copies are asked.
TEST(BackendConfig, AuthoritiesAreReadOnceForEveryThreadAndCopy) {
  ThrowAwayCertificate certificate;
  ASSERT_TRUE(certificate.isValid());
  const auto config = BackendConfig::fromValues("https://a.example/", certificate.certificatePath());
  const BackendConfig copy = config;
  // One list for each thread, so the askers share only the configuration copy and need no lock of
  // their own; the lists are read after every thread is joined.
  QList<QSslCertificate> seen[4];
  std::vector<std::thread> askers;
  for (auto& list : seen)
    askers.emplace_back([&copy, &list] { list = copy.caCertificates(); });
  for (auto& asker : askers)
    asker.join();
  for (const auto& list : seen)
    EXPECT_EQ(list, config.caCertificates());
  // Kept, not read again: the lists share their storage.
  EXPECT_TRUE(config.caCertificates().isSharedWith(copy.caCertificates()));
}

TEST(BackendConfig, UnusableTrustFileIsRefused) {
  QTemporaryDir dir;
  QFile garbage(dir.filePath("garbage.pem"));
  ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
  garbage.write("not a certificate");
  garbage.close();
  EXPECT_THROW(BackendConfig::fromValues("https://a.example/", dir.filePath("missing.pem")), BackendConfig::Invalid);
  EXPECT_THROW(BackendConfig::fromValues("https://a.example/", garbage.fileName()), BackendConfig::Invalid);
}

TEST(BackendConfig, OptionBeatsEnvironmentBeatsBuildSetting) {
  // Variables set outside the test run would hide the build settings checked first.
  qunsetenv("VELORAPAY_ENDPOINT");
  qunsetenv("VELORAPAY_REQUEST_TIMEOUT");
  qunsetenv("VELORAPAY_PUSH_GATEWAY");
  qunsetenv("VELORAPAY_RELEASE_FEED");
  QCommandLineParser none;
  BackendConfig::addOptions(none);
  // The first entry is the program's name, so this parser has seen no option.
  none.process(QStringList{"velorapay"});
  EXPECT_EQ(BackendConfig::fromParser(none).endpoint(), QUrl(QStringLiteral(VELORAPAY_ENDPOINT)));
  EXPECT_EQ(BackendConfig::fromParser(none).pushGateway(), QUrl(QStringLiteral(VELORAPAY_PUSH_GATEWAY)));
  EXPECT_EQ(BackendConfig::fromParser(none).releaseFeed(), QUrl(QStringLiteral(VELORAPAY_RELEASE_FEED)));

  // The same parser is asked again: the environment is read when fromParser runs, not when the
  // command line is processed.
  qputenv("VELORAPAY_ENDPOINT", "http://127.0.0.1:9/");
  qputenv("VELORAPAY_REQUEST_TIMEOUT", "7");
  qputenv("VELORAPAY_PUSH_GATEWAY", "ws://127.0.0.1:10/");
  qputenv("VELORAPAY_RELEASE_FEED", "http://127.0.0.1:11/releases.json");
  EXPECT_EQ(BackendConfig::fromParser(none).releaseFeed(), QUrl("http://127.0.0.1:11/releases.json"));
  EXPECT_EQ(BackendConfig::fromParser(none).endpoint(), QUrl("http://127.0.0.1:9/"));
  EXPECT_EQ(BackendConfig::fromParser(none).pushGateway(), QUrl("ws://127.0.0.1:10/"));
  EXPECT_EQ(BackendConfig::fromParser(none).transferTimeout(), std::chrono::seconds(7));

  QCommandLineParser given;
  BackendConfig::addOptions(given);
  given.process(QStringList{"velorapay", "--endpoint", "https://b.example/", "--request-timeout", "3",
                            "--push-gateway", "wss://b.example:8444/", "--release-feed",
                            "https://b.example/releases.json"});
  // The variables above are still set, so each of these values shows the option winning.
  EXPECT_EQ(BackendConfig::fromParser(given).releaseFeed(), QUrl("https://b.example/releases.json"));
  EXPECT_EQ(BackendConfig::fromParser(given).endpoint(), QUrl("https://b.example/"));
  EXPECT_EQ(BackendConfig::fromParser(given).transferTimeout(), std::chrono::seconds(3));
  EXPECT_EQ(BackendConfig::fromParser(given).pushGateway(), QUrl("wss://b.example:8444/"));

  // A value from the environment passes the same checks as any other: http to an outside host
  // throws.
  qputenv("VELORAPAY_ENDPOINT", "http://example.com/");
  EXPECT_THROW(BackendConfig::fromParser(none), BackendConfig::Invalid);
  // The environment belongs to the whole process, so what stays set here would reach later tests.
  qunsetenv("VELORAPAY_ENDPOINT");
  qunsetenv("VELORAPAY_REQUEST_TIMEOUT");
  qunsetenv("VELORAPAY_PUSH_GATEWAY");
  qunsetenv("VELORAPAY_RELEASE_FEED");
}
} // namespace
