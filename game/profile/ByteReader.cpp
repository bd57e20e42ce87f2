/*
 * Decodes fixed-width integers from a byte span, moving a single offset towards its end. Each read
 * checks that enough bytes are left, then decodes, then advances, so a failed read throws with the
 * offset unmoved. Values are put together by shifts, so neither the host's byte order nor the
 * alignment of the bytes matters.
 */
#include "game/profile/ByteReader.h"

#include <cassert>
#include <string>

#include "game/profile/SaveDataError.h"

namespace {

template <class Unsigned>
Unsigned LittleEndianAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
  Unsigned value = 0;
  // Byte i lands at bit 8 * i: the bytes 2C 01 00 00 give 0x2C + 0x100 = 300.
  for (std::size_t i = 0; i < sizeof(Unsigned); ++i)
    value |= static_cast<Unsigned>(bytes[offset + i]) << (8 * i);
  return value;
}

}  // namespace

void ByteReader::Require(std::size_t count, std::string_view what) const {
  if (count <= Remaining()) return;
  ThrowCutOff(what, std::to_string(count) + (count == 1 ? " byte" : " bytes"));
}

void ByteReader::RequireElements(std::uint64_t count, std::size_t elementSize,
                                 std::string_view what) const {
  assert(elementSize > 0 && "RequireElements needs the size of one element, which is never 0");
  // The division rounds down: with 10 bytes left and 4-byte elements, a count of 2 passes and 3
  // does not.
  if (count <= Remaining() / elementSize) return;
  ThrowCutOff(what,
              std::to_string(count) + " elements of " + std::to_string(elementSize) + " bytes");
}

void ByteReader::ThrowCutOff(std::string_view what, const std::string& needed) const {
  throw SaveDataError(std::string(what) + " needs " + needed + " at offset " +
                      std::to_string(_offset) + ", but the input ends at byte " +
                      std::to_string(_bytes.size()));
}

std::uint8_t ByteReader::ReadByte(std::string_view what) {
  Require(1, what);
  return _bytes[_offset++];
}

std::int32_t ByteReader::ReadInt32(std::string_view what) {
  Require(4, what);
  const auto value = LittleEndianAt<std::uint32_t>(_bytes, _offset);
  _offset += 4;
  return static_cast<std::int32_t>(value);
}

std::int64_t ByteReader::ReadInt64(std::string_view what) {
  Require(8, what);
  const auto value = LittleEndianAt<std::uint64_t>(_bytes, _offset);
  _offset += 8;
  return static_cast<std::int64_t>(value);
}

void ByteReader::Skip(std::size_t count, std::string_view what) {
  Require(count, what);
  _offset += count;
}
