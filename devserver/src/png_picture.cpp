/*
 * Draws small pictures in memory and packs them as PNG files. Each drawing function fills an RGBA
 * buffer pixel by pixel, shading one base colour, and hands it to a shared encoder. The encoder
 * prefixes the rows with filter bytes, compresses them with zlib and wraps the result in PNG
 * chunks, whose order the format fixes: header, data, end.
 */
#include "png_picture.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

// PNG stores integers with the most significant byte first, whatever the machine's order: 256
// becomes 00 00 01 00.
void putBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// The length counts the data alone, while the CRC covers the type and the data. The empty IEND
// chunk therefore has length 0 but still a CRC over its four type bytes.
void putChunk(std::string& out, const char* type, const std::string& data) {
  putBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::string typed = std::string(type, 4) + data;
  out += typed;
  putBigEndian(out, static_cast<std::uint32_t>(
                        crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}

// rgba holds width * height pixels of four bytes each.
std::string encodePng(int width, int height, const std::vector<std::uint8_t>& rgba) {
  std::vector<std::uint8_t> raw;
  // Each row takes one filter byte plus four bytes a pixel: a 2 x 2 picture needs 2 * (2 * 4 + 1)
  // = 18 bytes.
  raw.reserve(static_cast<std::size_t>(height) * (static_cast<std::size_t>(width) * 4 + 1));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0); // filter: none
    const auto row = rgba.begin() + static_cast<std::ptrdiff_t>(y) * width * 4;
    raw.insert(raw.end(), row, row + width * 4);
  }
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) !=
      Z_OK)
    throw std::runtime_error("PNG compression failed");
  // The buffer was sized for the worst case and compress2 has put the real length in packedSize;
  // without the cut, unused bytes would end up in the IDAT chunk.
  packed.resize(packedSize);

  std::string header;
  putBigEndian(header, static_cast<std::uint32_t>(width));
  putBigEndian(header, static_cast<std::uint32_t>(height));
  // The explicit length keeps the zero bytes, at which a plain C string would end.
  header += std::string("\x08\x06\x00\x00\x00", 5); // 8-bit RGBA, no interlace
  std::string out("\x89PNG\r\n\x1a\n", 8);
  putChunk(out, "IHDR", header);
  putChunk(out, "IDAT", packed);
  putChunk(out, "IEND", {});
  return out;
}

// The clamp matters for factors above 1: 200 * 1.45 = 290 becomes 255, where converting 290
// directly to a byte would be undefined.
std::uint8_t channel(std::uint32_t rgb, int shift, double factor) {
  return static_cast<std::uint8_t>(std::clamp(((rgb >> shift) & 0xFF) * factor, 0.0, 255.0));
}

} // namespace

std::string discPng(int size, std::uint32_t rgb) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4, 0);
  const double centre = size / 2.0;
  const double radius = size / 2.0 - 0.5;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const double distance = std::hypot(x + 0.5 - centre, y + 0.5 - centre);
      // Fades the edge over one pixel, measured from the pixel's centre. With size 64 the radius
      // is 31.5: a distance up to 31 is opaque, 31.5 gives 0.5 (alpha 128), and from 32 on the
      // pixel is transparent.
      const double coverage = std::clamp(radius - distance + 0.5, 0.0, 1.0);
      const bool ring = distance > radius * 0.62 && distance < radius * 0.72;
      const double shade = ring ? 1.45 : 1.0;
      std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
      pixel[0] = channel(rgb, 16, shade);
      pixel[1] = channel(rgb, 8, shade);
      pixel[2] = channel(rgb, 0, shade);
      pixel[3] = static_cast<std::uint8_t>(std::lround(coverage * 255));
    }
  }
  return encodePng(size, size, rgba);
}

std::string bannerPng(int width, int height, std::uint32_t rgb) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 0xFF);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Runs from 1.0 at the left edge to 0.5 at the right. The max keeps a one-pixel-wide banner
      // from dividing zero by zero. Alpha keeps the 0xFF the buffer was filled with.
      const double shade = 1.0 - 0.5 * x / std::max(1, width - 1);
      std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
      pixel[0] = channel(rgb, 16, shade);
      pixel[1] = channel(rgb, 8, shade);
      pixel[2] = channel(rgb, 0, shade);
    }
  }
  return encodePng(width, height, rgba);
}
