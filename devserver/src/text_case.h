/*
 * Lower-cases text byte by byte; taking unsigned char keeps std::tolower defined above 127.
 */
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

inline std::string lowerCase(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}
