#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Appends little-endian integers to a byte buffer, with no alignment between fields.
class ByteWriter {
 public:
  void WriteByte(std::uint8_t value) { _bytes.push_back(value); }
  void WriteBool(bool value) { _bytes.push_back(value ? 1 : 0); }
  void WriteInt32(std::int32_t value);
  void WriteInt64(std::int64_t value);
  void WriteZeros(std::size_t count) { _bytes.insert(_bytes.end(), count, 0); }

  std::vector<std::uint8_t> Take() && { return std::move(_bytes); }

 private:
  std::vector<std::uint8_t> _bytes;
};
