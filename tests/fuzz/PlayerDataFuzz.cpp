// Feeds arbitrary bytes to the save decoder. It must either refuse them with SaveDataError or
// produce a record that encodes and decodes back to itself; anything else (a crash, another
// exception, a huge allocation, a record that does not survive the round trip) is a finding.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "game/profile/PlayerData.h"
#include "game/profile/SaveDataError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::optional<PlayerData> record;
  try {
    record = PlayerData::Deserialize(std::span<const std::uint8_t>(data, size));
  } catch (const SaveDataError&) {
    return 0;
  }
  const std::vector<std::uint8_t> bytes = PlayerData::Serialize(record);
  if (PlayerData::Deserialize(bytes) != record) std::abort();
  return 0;
}
