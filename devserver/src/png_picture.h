#pragma once

#include <cstdint>
#include <string>

// Coin and article pictures, drawn on demand: a smooth-edged disc in the coin's colour with
// a lighter ring, on a transparent square. Returns the bytes of a PNG file.
std::string discPng(int size, std::uint32_t rgb);

// An article's banner: a horizontal gradient from the colour to a darker shade.
std::string bannerPng(int width, int height, std::uint32_t rgb);
