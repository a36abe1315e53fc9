/*
 * Builds and checks deposit addresses without any network access. New addresses start from a
 * 20-byte hash, random or given, which is regrouped into 5-bit digits and written as bech32, or
 * printed as hex for Ethereum. Checking runs the other way: text is turned back into digits or
 * bytes, its checksum is recomputed, and then the payload length and the prefix or version byte
 * are compared with what the family accepts. Encoding and checking share the same charset, bit
 * regrouping and polymod, so a change to one of these alters both directions.
 */
#include "address_formats.h"

#include <openssl/evp.h>
#include <sodium.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

// A character's position is its 5-bit value, so the order must not change: q is 0, p is 1 and l is
// 31.
constexpr std::string_view kBech32Charset = "qpzry9x8gf2tvdw0s3jn54khce6mua7l";

// Checksum remainder over 5-bit values, kept in 30 bits. The five bits pushed out at the top
// choose which generator words are folded back in.
std::uint32_t bech32Polymod(const std::vector<std::uint8_t>& values) {
  static constexpr std::uint32_t generator[] = {0x3b6a57b2, 0x26508e6d, 0x1ea119fa, 0x3d4233dd, 0x2a1462b3};
  std::uint32_t chk = 1;
  for (const std::uint8_t v : values) {
    const std::uint32_t top = chk >> 25;
    chk = ((chk & 0x1ffffff) << 5) ^ v;
    for (int i = 0; i < 5; ++i)
      if ((top >> i) & 1)
        chk ^= generator[i];
  }
  return chk;
}

// The prefix enters the checksum as the high bits of each character, a zero, then the low five
// bits, so an address altered to another network's prefix fails the check.
std::vector<std::uint8_t> hrpExpand(std::string_view hrp) {
  std::vector<std::uint8_t> out;
  for (const char c : hrp)
    out.push_back(static_cast<std::uint8_t>(c >> 5));
  out.push_back(0);
  for (const char c : hrp)
    out.push_back(static_cast<std::uint8_t>(c & 31));
  return out;
}

// Regroups bits (8 → 5 with padding, or 5 → 8 without); nullopt when the input does not fit.
std::optional<std::vector<std::uint8_t>> convertBits(const std::vector<std::uint8_t>& in, int from, int to, bool pad) {
  std::uint32_t acc = 0;
  int bits = 0;
  std::vector<std::uint8_t> out;
  const std::uint32_t maxValue = (1u << to) - 1;
  for (const std::uint8_t value : in) {
    // A value wider than the source group would spill into its neighbours' bits.
    if (value >> from)
      return std::nullopt;
    // Old high bits may fall off the top of acc; only the lowest "bits" bits are still waiting to
    // be written.
    acc = (acc << from) | value;
    bits += from;
    while (bits >= to) {
      bits -= to;
      out.push_back(static_cast<std::uint8_t>((acc >> bits) & maxValue));
    }
  }
  if (pad) {
    // 32 bytes are 256 bits, which gives 51 full groups and one bit left over; that bit is shifted
    // up by 4 to make group 52. 20 bytes divide evenly into 32 groups.
    if (bits)
      out.push_back(static_cast<std::uint8_t>((acc << (to - bits)) & maxValue));
  } else if (bits >= from || ((acc << (to - bits)) & maxValue)) {
    // Padding must be shorter than one input group and all zeros, otherwise several texts would
    // decode to the same program.
    return std::nullopt;
  }
  return out;
}

std::string segwitEncode(std::string_view hrp, const std::vector<std::uint8_t>& program) {
  std::vector<std::uint8_t> data{0}; // witness version 0
  const auto five = *convertBits(program, 8, 5, true);
  data.insert(data.end(), five.begin(), five.end());
  std::vector<std::uint8_t> values = hrpExpand(hrp);
  values.insert(values.end(), data.begin(), data.end());
  // The six zeros hold the place of the checksum while the remainder is computed.
  values.resize(values.size() + 6, 0);
  const std::uint32_t mod = bech32Polymod(values) ^ 1; // bech32 (not bech32m) for version 0
  std::string out(hrp);
  out += '1';
  for (const std::uint8_t d : data)
    out += kBech32Charset[d];
  // Writes the 30-bit checksum from its top group down. A 20-byte hash under "bc" ends up as 2 + 1
  // + 1 + 32 + 6 = 42 characters.
  for (int i = 0; i < 6; ++i)
    out += kBech32Charset[(mod >> (5 * (5 - i))) & 31];
  return out;
}

bool isValidSegwit(std::string_view hrp, std::string_view text) {
  if (text.size() < 14 || text.size() > 90)
    return false;
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  if (text != lower && text != upper)
    return false; // mixed case is not allowed
  // The charset has no '1', so the last one is the separator, and it must sit right after the
  // expected prefix. The prefix has to be passed in lower case.
  const std::size_t separator = lower.rfind('1');
  if (separator != hrp.size() || lower.compare(0, hrp.size(), hrp) != 0)
    return false;
  std::vector<std::uint8_t> data;
  for (std::size_t i = separator + 1; i < lower.size(); ++i) {
    const std::size_t position = kBech32Charset.find(lower[i]);
    if (position == std::string_view::npos)
      return false;
    data.push_back(static_cast<std::uint8_t>(position));
  }
  // One version digit and six checksum digits are the minimum; the iterator range for the program
  // below depends on it.
  if (data.size() < 7)
    return false;
  std::vector<std::uint8_t> values = hrpExpand(hrp);
  values.insert(values.end(), data.begin(), data.end());
  const std::uint32_t check = bech32Polymod(values);
  const int version = data[0];
  // Version 0 must leave the bech32 remainder 1, versions 1 to 16 the bech32m constant.
  if (version > 16 || check != (version == 0 ? 1u : 0x2bc830a3u))
    return false;
  const auto program = convertBits(std::vector<std::uint8_t>(data.begin() + 1, data.end() - 6), 5, 8, false);
  if (!program || program->size() < 2 || program->size() > 40)
    return false;
  // Version 0 allows only 20-byte and 32-byte programs; later versions keep the general range of 2
  // to 40.
  return version != 0 || program->size() == 20 || program->size() == 32;
}

// Decodes base58check; returns the version byte and the payload length when the checksum holds.
std::optional<std::pair<std::uint8_t, std::size_t>> base58Check(std::string_view text) {
  static constexpr std::string_view alphabet = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";
  if (text.empty() || text.size() > 64)
    return std::nullopt;
  std::vector<std::uint8_t> bytes; // big-endian
  for (const char c : text) {
    const std::size_t digit = alphabet.find(c);
    if (digit == std::string_view::npos)
      return std::nullopt;
    std::uint32_t carry = static_cast<std::uint32_t>(digit);
    // Multiplies the whole number by 58 and adds the digit, last byte first. For "21" the digits
    // are 1 and 0, so the bytes go from {1} to {58}.
    for (auto it = bytes.rbegin(); it != bytes.rend(); ++it) {
      carry += 58u * *it;
      *it = static_cast<std::uint8_t>(carry & 0xff);
      carry >>= 8;
    }
    while (carry) {
      bytes.insert(bytes.begin(), static_cast<std::uint8_t>(carry & 0xff));
      carry >>= 8;
    }
  }
  // Leading '1' characters are zero digits and leave no bytes in the loop above, so each is
  // restored as one zero byte.
  for (std::size_t i = 0; i < text.size() && text[i] == '1'; ++i)
    bytes.insert(bytes.begin(), 0);
  if (bytes.size() < 5)
    return std::nullopt;
  unsigned char first[32];
  unsigned char second[32];
  EVP_Digest(bytes.data(), bytes.size() - 4, first, nullptr, EVP_sha256(), nullptr);
  EVP_Digest(first, sizeof first, second, nullptr, EVP_sha256(), nullptr);
  // The last four bytes must equal the start of the double SHA-256 of everything before them.
  if (!std::equal(second, second + 4, bytes.end() - 4))
    return std::nullopt;
  return std::make_pair(bytes[0], bytes.size() - 5);
}

// Only 20-byte payloads count, so other base58check data with a good checksum is refused.
bool isValidLegacy(std::string_view text, std::initializer_list<std::uint8_t> versions) {
  const auto decoded = base58Check(text);
  return decoded && decoded->second == 20 &&
         std::find(versions.begin(), versions.end(), decoded->first) != versions.end();
}

} // namespace

std::string addressFromHash(AddressFamily family, const std::array<std::uint8_t, 20>& hash) {
  const std::vector<std::uint8_t> bytes(hash.begin(), hash.end());
  switch (family) {
  case AddressFamily::Bitcoin:
    return segwitEncode("bc", bytes);
  case AddressFamily::Litecoin:
    return segwitEncode("ltc", bytes);
  case AddressFamily::Ethereum: {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out = "0x";
    for (const std::uint8_t b : bytes) {
      out += hex[b >> 4];
      out += hex[b & 0xF];
    }
    return out;
  }
  }
  // Reached only when the value is none of the enumerators.
  return {};
}

std::string newAddress(AddressFamily family) {
  std::array<std::uint8_t, 20> hash{};
  randombytes_buf(hash.data(), hash.size());
  return addressFromHash(family, hash);
}

bool isValidAddress(AddressFamily family, std::string_view text) {
  switch (family) {
  case AddressFamily::Bitcoin:
    // Version byte 0x05 is also in the Litecoin list, so such an address is valid for both
    // families.
    return isValidSegwit("bc", text) || isValidLegacy(text, {0x00, 0x05});
  case AddressFamily::Litecoin:
    return isValidSegwit("ltc", text) || isValidLegacy(text, {0x30, 0x32, 0x05});
  case AddressFamily::Ethereum:
    // The length test comes first, so the two characters skipped below exist. Hex digits may be of
    // either case, but "0X" is refused.
    return text.size() == 42 && text.substr(0, 2) == "0x" &&
           std::all_of(text.begin() + 2, text.end(), [](unsigned char c) { return std::isxdigit(c); });
  }
  return false;
}
