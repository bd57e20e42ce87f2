/*
 * Splits integers into bytes, lowest first, by shifting an unsigned copy, so negative values keep
 * their two's complement bits whatever the host's byte order.
 */
#include "game/profile/ByteWriter.h"

namespace {

template <class Unsigned>
void AppendLittleEndian(std::vector<std::uint8_t>& bytes, Unsigned value) {
  for (std::size_t i = 0; i < sizeof(Unsigned); ++i)
    bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

void ByteWriter::WriteInt32(std::int32_t value) {
  AppendLittleEndian(_bytes, static_cast<std::uint32_t>(value));
}

void ByteWriter::WriteInt64(std::int64_t value) {
  AppendLittleEndian(_bytes, static_cast<std::uint64_t>(value));
}
