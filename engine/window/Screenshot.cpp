/*
 * Copies the GL back buffer into a picture in memory and turns pictures into PNG files.
 * ReadBackBuffer reads the pixels, makes them opaque and has FlipRows put the top row first, which
 * is the order WritePng hands to the encoder. WritePng collects the encoded bytes through
 * AppendBytes and opens the file after encoding has succeeded, so an encoding failure leaves an
 * existing file untouched.
 */
#include "engine/window/Screenshot.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

// `context` is the vector WritePng passes to stb; appending lets the encoder deliver its output in
// several pieces.
void AppendBytes(void* context, void* data, int size) {
  auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* first = static_cast<const std::uint8_t*>(data);
  bytes->insert(bytes->end(), first, first + size);
}

}  // namespace

Picture ReadBackBuffer(int width, int height) {
  Picture picture{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
  // Rows are packed without padding, since the buffer holds exactly width * 4 bytes for each.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
  for (std::size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 255;
  FlipRows(picture);
  return picture;
}

void FlipRows(Picture& picture) {
  const std::size_t row = std::size_t(picture.width) * 4;
  // Swaps pairs from the outside in: with 5 rows, 0 with 4 and 1 with 3, while row 2 stays.
  for (int top = 0, bottom = picture.height - 1; top < bottom; ++top, --bottom)
    std::swap_ranges(picture.rgba.begin() + std::ptrdiff_t(top * row),
                     picture.rgba.begin() + std::ptrdiff_t((top + 1) * row),
                     picture.rgba.begin() + std::ptrdiff_t(bottom * row));
}

bool WritePng(const std::filesystem::path& path, const Picture& picture, std::string& error) {
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.rgba.size() != std::size_t(picture.width) * picture.height * 4) {
    error = "the picture is empty or its pixels do not match its size";
    return false;
  }
  // Encoded in memory and written through a stream, so a failed write is reported with the
  // system's reason rather than stb's silence.
  std::vector<std::uint8_t> png;
  if (!stbi_write_png_to_func(&AppendBytes, &png, picture.width, picture.height, 4,
                              picture.rgba.data(), picture.width * 4)) {
    error = "the PNG could not be encoded";
    return false;
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) file.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  if (!file) {
    error = "cannot write " + path.string() + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace engine
