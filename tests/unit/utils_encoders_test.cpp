/*
 * Checks the encoders of Utils and the device id lookup: MD5 as hex, Base64 of compact JSON,
 * strict Base64 decoding and the app header. The header joins them: UTC date and time fields are
 * summed, the prefix and that sum are hashed, and the hex digest is written as Base64. Known
 * literals guard the single encoders, while headerFor recomputes the header with Qt's own
 * functions. The clock and the service registry are shared, so the fixtures that touch them reset
 * them after each test.
 */
#include "platform/device_info.h"
#include "platform/platform_services.h"
#include "utilities/utils.h"

#include <QCryptographicHash>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Literal digests from an independent MD5 implementation.
struct Md5Case {
  const char* text;
  const char* digest;
};

class GenerateMd5 : public ::testing::TestWithParam<Md5Case> {};

TEST_P(GenerateMd5, GivesLowerCaseHexOfUtf8Bytes) {
  EXPECT_EQ(Utils::generateMd5(QString::fromUtf8(GetParam().text)).toStdString(), GetParam().digest);
}

// The third text goes beyond Latin-1, so hashing anything but its UTF-8 bytes gives another
// digest.
INSTANTIATE_TEST_SUITE_P(KnownDigests, GenerateMd5,
                         ::testing::Values(Md5Case{"", "d41d8cd98f00b204e9800998ecf8427e"},
                                           Md5Case{"The quick brown fox jumps over the lazy dog",
                                                   "9e107d9d372bb6826bd81d3542a419d6"},
                                           Md5Case{"\xC3\xA9\xE2\x82\xAC", "d75285edbed0b771f00bbaefc623c709"},
                                           Md5Case{"VLPdesk012049", "2f1918e5bffddb6b06e34f7e873c7913"}));

TEST(Base64EncodeString, KeepsInsertionOrderInCompactJson) {
  // ordered_json keeps the order of insertion, where plain nlohmann::json sorts by key. These keys
  // are in alphabetical order too; the second document, with z before a, tells the two apart.
  nlohmann::ordered_json record;
  record["biometrics_type"] = "passcode";
  record["value"] = "123456";
  record["wallet_type"] = "centralized";
  EXPECT_EQ(Utils::base64EncodeString(record).toStdString(),
            "eyJiaW9tZXRyaWNzX3R5cGUiOiJwYXNzY29kZSIsInZhbHVlIjoiMTIzNDU2Iiwid2FsbGV0X3R5cGUiOiJjZW50cmFsaXplZCJ9");

  // {"z":1,"a":[true,null,2.5],"ü":"é"}: keys unsorted, non-ASCII written as UTF-8.
  const auto mixed = nlohmann::ordered_json::parse("{\"z\":1,\"a\":[true,null,2.5],\"\xC3\xBC\":\"\xC3\xA9\"}");
  EXPECT_EQ(Utils::base64EncodeString(mixed).toStdString(), "eyJ6IjoxLCJhIjpbdHJ1ZSxudWxsLDIuNV0sIsO8Ijoiw6kifQ==");
}

TEST(Base64DecodeString, RoundTripsAnEncodedRecord) {
  nlohmann::ordered_json record;
  record["value"] = "\xD9\xA1\xD9\xA2 \xF0\x9F\x94\x91"; // Arabic digits and an emoji
  record["wallet_type"] = "centralized";
  const QString decoded = Utils::base64DecodeString(Utils::base64EncodeString(record));
  EXPECT_EQ(nlohmann::ordered_json::parse(decoded.toStdString()), record);
}

struct DecodeCase {
  const char* base64;
  const char* text;
};

class Base64Decode : public ::testing::TestWithParam<DecodeCase> {};

// An empty result stands for malformed input as well as for empty input, so a caller cannot tell
// the two apart by it.
TEST_P(Base64Decode, GivesTheTextOrEmpty) {
  EXPECT_EQ(Utils::base64DecodeString(QString::fromLatin1(GetParam().base64)), QString::fromUtf8(GetParam().text));
}

// One, two and three bytes give two, one and no padding characters; the last case is a two-byte
// UTF-8 character.
INSTANTIATE_TEST_SUITE_P(WellFormed, Base64Decode,
                         ::testing::Values(DecodeCase{"", ""}, DecodeCase{"YQ==", "a"}, DecodeCase{"YWI=", "ab"},
                                           DecodeCase{"YWJj", "abc"}, DecodeCase{"w6k=", "\xC3\xA9"}));

TEST(Base64DecodeString, KeepsALeadingByteOrderMark) {
  // The expected text is built from QChar because Qt's UTF-8 conversion may drop a leading mark
  // itself.
  EXPECT_EQ(Utils::base64DecodeString(QStringLiteral("77u/YQ==")), QString(QChar(0xFEFF)) + QLatin1Char('a'));
}

// A fault anywhere empties the whole result; the good part is not returned, as YWJj followed by a
// line break shows. The last four decode to bytes but fail as UTF-8.
INSTANTIATE_TEST_SUITE_P(Malformed, Base64Decode,
                         ::testing::Values(DecodeCase{"YWJ", ""},      // length not a multiple of four
                                           DecodeCase{"YQ", ""},       // padding left off
                                           DecodeCase{"YQ=", ""},      // padding cut short
                                           DecodeCase{"YWJj====", ""}, // padding without data
                                           DecodeCase{"Y===", ""},     // three padding characters
                                           DecodeCase{"YQ==YQ==", ""}, // data after padding
                                           DecodeCase{"Y=Jj", ""},     // padding inside
                                           DecodeCase{"YWJ-", ""},     // URL-safe alphabet
                                           DecodeCase{"YW_j", ""},     // URL-safe alphabet
                                           DecodeCase{"#WJj", ""},     // not in the alphabet
                                           DecodeCase{"YW Jj", ""},    // blank inside
                                           DecodeCase{"YWJj\n", ""},   // line break
                                           DecodeCase{"//4=", ""},     // bytes FF FE: not UTF-8
                                           DecodeCase{"wK8=", ""},     // overlong form of "/"
                                           DecodeCase{"4oI=", ""},     // sequence cut off at the end
                                           DecodeCase{"7aCA", ""}));   // encoded surrogate

class ClockFixture : public ::testing::Test {
protected:
  void TearDown() override { Utils::setClock({}); }
  static void fixClock(const QDateTime& time) {
    // Captures the time by value, since the clock function outlives the caller's argument.
    Utils::setClock([time] { return time; });
  }
};

// The header expected for a given seed number, computed beside the code under test.
QString headerFor(int n) {
  const QByteArray seed = QByteArray(VELORAPAY_APP_PREFIX) + QByteArray::number(n);
  // The Base64 covers the 32 hex characters, not the 16 raw digest bytes.
  return QString::fromLatin1(QCryptographicHash::hash(seed, QCryptographicHash::Md5).toHex().toBase64());
}

using AppHeader = ClockFixture;

TEST_F(AppHeader, SeedsWithTheSumOfTheUtcDateAndTimeFields) {
  const QDateTime utc(QDate(2024, 3, 5), QTime(14, 3, 59), Qt::UTC);
  fixClock(utc);
  const QString header = Utils::getAppHeader();
  // The sum is 2049; the 59 seconds are left out.
  EXPECT_EQ(header, headerFor(2024 + 3 + 5 + 14 + 3));
  // 32 characters make ten groups of three and a rest of two: 11 times 4 is 44, with a single
  // padding sign.
  EXPECT_EQ(header.size(), 44);
  EXPECT_TRUE(header.endsWith(QLatin1Char('=')));
  EXPECT_FALSE(header.endsWith(QLatin1String("==")));
  EXPECT_EQ(Utils::base64DecodeString(header), Utils::generateMd5(QStringLiteral(VELORAPAY_APP_PREFIX "2049")));
}

TEST_F(AppHeader, ReadsTheClockInUtcWhateverItsZone) {
  // 01:30 on New Year's Day at +02:00 is 23:30 on 31 December in UTC.
  fixClock(QDateTime(QDate(2024, 1, 1), QTime(1, 30), QTimeZone(2 * 3600)));
  // This sums to 2119; the unconverted fields 2024, 1, 1, 1 and 30 would give 2057.
  EXPECT_EQ(Utils::getAppHeader(), headerFor(2023 + 12 + 31 + 23 + 30));
}

TEST_F(AppHeader, ChangesWithTheMinuteOnly) {
  fixClock(QDateTime(QDate(2024, 3, 5), QTime(14, 3, 0), Qt::UTC));
  const QString first = Utils::getAppHeader();
  // The last millisecond of the same minute still sums to 2049; one later, minute 4 gives 2050.
  fixClock(QDateTime(QDate(2024, 3, 5), QTime(14, 3, 59, 999), Qt::UTC));
  EXPECT_EQ(Utils::getAppHeader(), first);
  fixClock(QDateTime(QDate(2024, 3, 5), QTime(14, 4, 0), Qt::UTC));
  EXPECT_NE(Utils::getAppHeader(), first);
}

TEST_F(AppHeader, RealClockIsBackAfterReset) {
  fixClock(QDateTime(QDate(1999, 1, 1), QTime(0, 0), Qt::UTC));
  EXPECT_EQ(Utils::now().date().year(), 1999);
  Utils::setClock({});
  EXPECT_GT(Utils::now().date().year(), 2020);
}

class FixedDeviceInfo : public DeviceInfo {
public:
  explicit FixedDeviceInfo(std::optional<QString> id) : id_(std::move(id)) {}
  std::optional<QString> deviceId() const override { return id_; }

private:
  std::optional<QString> id_;
};

class DeviceId : public ::testing::Test {
protected:
  void TearDown() override { PlatformServices::instance().clear(); }
};

TEST_F(DeviceId, ComesFromTheRegisteredDeviceInfo) {
  // Registered by address and gone when the test body ends; TearDown then empties the registry
  // before another test can look it up.
  FixedDeviceInfo info(QStringLiteral("4c4c4544-0042-3510-8052-b4c04f564433"));
  PlatformServices::instance().registerService(PlatformServices::DeviceInfo, &info);
  EXPECT_EQ(Utils::getDeviceId(), QStringLiteral("4c4c4544-0042-3510-8052-b4c04f564433"));
}

TEST_F(DeviceId, IsAbsentWhenThePlatformGivesNone) {
  FixedDeviceInfo info(std::nullopt);
  PlatformServices::instance().registerService(PlatformServices::DeviceInfo, &info);
  EXPECT_EQ(Utils::getDeviceId(), std::nullopt);
}

TEST_F(DeviceId, IsAbsentWithoutDeviceInfo) {
  EXPECT_EQ(Utils::getDeviceId(), std::nullopt);
  // An object of another type under the DeviceInfo key must count as no service at all.
  QObject somethingElse;
  PlatformServices::instance().registerService(PlatformServices::DeviceInfo, &somethingElse);
  EXPECT_EQ(Utils::getDeviceId(), std::nullopt);
}

} // namespace
