/*
 * Wraps OpenSSL's digests and Base64 encoder and libsodium's random generator and comparison in
 * functions on plain strings. The clock-bound proof is built from them: minuteTerm turns a time
 * into an integer, saltedProof hashes it behind the secret and encodes the hex text, and
 * proofIsCurrent compares a given proof with freshly computed ones.
 */
#include "crypto_text.h"

#include <openssl/evp.h>
#include <sodium.h>

#include <ctime>
#include <stdexcept>

namespace crypto_text {
namespace {

std::string digestHex(const EVP_MD* md, std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(text.data(), text.size(), digest, &length, md, nullptr) != 1)
    throw std::runtime_error("digest failed");
  static constexpr char hex[] = "0123456789abcdef";
  std::string out;
  out.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    out.push_back(hex[digest[i] >> 4]);
    out.push_back(hex[digest[i] & 0xF]);
  }
  return out;
}

} // namespace

std::string md5Hex(std::string_view text) {
  return digestHex(EVP_md5(), text);
}

std::string sha256Hex(std::string_view text) {
  return digestHex(EVP_sha256(), text);
}

std::string base64(std::string_view bytes) {
  // Four characters for each started group of three bytes, plus one for the NUL that
  // EVP_EncodeBlock appends. 32 bytes need 4 * 11 + 1 = 45, and the resize leaves 44.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int written =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                      reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(written));
  return out;
}

std::string randomHex(std::size_t bytes) {
  std::string raw(bytes, '\0');
  randombytes_buf(raw.data(), raw.size());
  // sodium_bin2hex also writes a closing NUL, hence the extra character that the resize cuts off.
  std::string out(bytes * 2 + 1, '\0');
  sodium_bin2hex(out.data(), out.size(), reinterpret_cast<const unsigned char*>(raw.data()), raw.size());
  out.resize(bytes * 2);
  return out;
}

std::string randomDigits(std::size_t count) {
  std::string out;
  for (std::size_t i = 0; i < count; ++i)
    out.push_back(static_cast<char>('0' + randombytes_uniform(10)));
  return out;
}

bool equalsConstantTime(std::string_view a, std::string_view b) {
  // The sizes must match first, since sodium_memcmp reads a.size() bytes from both sides.
  return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

long long minuteTerm(std::chrono::system_clock::time_point when) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm utc{};
  gmtime_r(&t, &utc);
  // tm_year counts from 1900 and tm_mon from 0. For 5 March 2024, 14:07 UTC the sum is 2024 + 3 +
  // 5 + 14 + 7 = 2053.
  return (utc.tm_year + 1900LL) + (utc.tm_mon + 1) + utc.tm_mday + utc.tm_hour + utc.tm_min;
}

std::string saltedProof(std::string_view secret, std::chrono::system_clock::time_point when) {
  return base64(md5Hex(std::string(secret) + std::to_string(minuteTerm(when))));
}

bool proofIsCurrent(std::string_view proof, std::string_view secret, std::chrono::system_clock::time_point now) {
  // The earlier term is computed from the earlier time, not as the term minus one: from 14:59 to
  // 15:00 on 5 March 2024 it falls from 2105 to 2047.
  return equalsConstantTime(proof, saltedProof(secret, now)) ||
         equalsConstantTime(proof, saltedProof(secret, now - std::chrono::minutes(1)));
}

} // namespace crypto_text
