#pragma once

#include <chrono>
#include <string>
#include <string_view>

// Digests, encodings and random texts the protocol and the stores need.
namespace crypto_text {

std::string md5Hex(std::string_view text);    // 32 lower-case hexadecimal digits
std::string sha256Hex(std::string_view text); // 64 lower-case hexadecimal digits
std::string base64(std::string_view bytes);   // standard alphabet, "=" padding
std::string randomHex(std::size_t bytes);     // from libsodium's generator
std::string randomDigits(std::size_t count);  // uniformly drawn decimal digits
bool equalsConstantTime(std::string_view a, std::string_view b);

// year + month + day + hour + minute of the UTC time, as one integer: the clock term that
// both the "project" header and the session-resume proof are salted with.
long long minuteTerm(std::chrono::system_clock::time_point when);

// Base64 of the MD5 hex text of (secret + minuteTerm): the form of the "project" header and
// of the resume proof.
std::string saltedProof(std::string_view secret, std::chrono::system_clock::time_point when);

// True when the proof matches the current or the previous minute, so that a request built
// just before a minute turns is still accepted.
bool proofIsCurrent(std::string_view proof, std::string_view secret, std::chrono::system_clock::time_point now);

} // namespace crypto_text
