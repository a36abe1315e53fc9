/*
 * Supplies the clock that other Utils methods read, MD5 and Base64 text conversions, a time-based
 * header value and the device id. The clock is one replaceable function held in a static, so
 * setting it changes now() and with it getAppHeader(). Decoding answers malformed Base64 or UTF-8
 * with an empty string.
 */
#include "utilities/utils.h"

#include "platform/device_info.h"
#include "platform/platform_services.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <nlohmann/json.hpp>

namespace {

// An empty function stands for the system clock, so passing one to setClock() brings real time
// back.
std::function<QDateTime()>& clockOverride() {
  static std::function<QDateTime()> clock;
  return clock;
}

// Standard alphabet, "=" padding, nothing else: the lenient decoder would skip stray
// characters and accept a record that was never written by us.
bool isStrictBase64(const QString& text) {
  static const QRegularExpression pattern(
      QStringLiteral("^(?:[A-Za-z0-9+/]{4})*(?:[A-Za-z0-9+/]{2}==|[A-Za-z0-9+/]{3}=)?$"));
  return pattern.match(text).hasMatch();
}

} // namespace

QDateTime Utils::now() {
  return clockOverride() ? clockOverride()() : QDateTime::currentDateTime();
}

void Utils::setClock(std::function<QDateTime()> clock) {
  clockOverride() = std::move(clock);
}

QString Utils::generateMd5(const QString& text) {
  return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

// Keys keep their insertion order in ordered_json, so that order decides the encoded text. dump()
// throws on strings that are not valid UTF-8.
QString Utils::base64EncodeString(const nlohmann::ordered_json& object) {
  const std::string json = object.dump();
  return QString::fromLatin1(QByteArray(json.data(), static_cast<qsizetype>(json.size())).toBase64());
}

QString Utils::base64DecodeString(const QString& text) {
  if (!isStrictBase64(text))
    return {};
  const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded)
    return {};
  // Stateless: a sequence cut off at the end is an error, not something to wait for.
  QStringDecoder utf8(QStringDecoder::Utf8,
                      QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
  QString result = utf8.decode(*decoded);
  return utf8.hasError() ? QString() : result;
}

QString Utils::getAppHeader() {
  const QDateTime utc = now().toUTC();
  const QDate date = utc.date();
  const QTime time = utc.time();
  // Taken in UTC so the machine's zone has no effect: 2024-03-05 14:03 gives 2024 + 3 + 5 + 14 + 3
  // = 2049.
  const int n = date.year() + date.month() + date.day() + time.hour() + time.minute();
  const QString seed = QStringLiteral(VELORAPAY_APP_PREFIX) + QString::number(n);
  // Base64 is applied to the 32 hex characters, not to the 16 raw digest bytes, which gives 44
  // characters.
  return QString::fromLatin1(generateMd5(seed).toUtf8().toBase64());
}

std::optional<QString> Utils::getDeviceId() {
  const auto* deviceInfo = PlatformServices::instance().get<DeviceInfo>(PlatformServices::DeviceInfo);
  if (!deviceInfo)
    return std::nullopt;
  return deviceInfo->deviceId();
}
