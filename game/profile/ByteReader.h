#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Reads little-endian integers from a byte span it does not own (the span must outlive the
// reader). Every read names what it reads, so that input ending too early fails with a
// SaveDataError saying what was cut off and where.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

  std::size_t Remaining() const { return _bytes.size() - _offset; }

  // Fails unless `count` more bytes are there; lets a caller check a whole block up front.
  void Require(std::size_t count, std::string_view what) const;
  // Fails unless `count` elements of `elementSize` bytes each are there. Compares without
  // multiplying, so a damaged count cannot wrap round to a size that passes.
  void RequireElements(std::uint64_t count, std::size_t elementSize, std::string_view what) const;

  std::uint8_t ReadByte(std::string_view what);
  bool ReadBool(std::string_view what) { return ReadByte(what) != 0; }  // any non-zero is true
  std::int32_t ReadInt32(std::string_view what);
  std::int64_t ReadInt64(std::string_view what);
  void Skip(std::size_t count, std::string_view what);

 private:
  [[noreturn]] void ThrowCutOff(std::string_view what, const std::string& needed) const;

  std::span<const std::uint8_t> _bytes;
  std::size_t _offset = 0;
};
