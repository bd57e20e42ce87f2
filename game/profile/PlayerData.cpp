/*
 * Converts a player record to and from its saved bytes, and clamps loaded values to playable
 * bounds. One table, kMembers, drives both directions: Serialize writes the member count and walks
 * the whole table, while Deserialize walks only as many entries as the count byte names. Because
 * both use the same entries, a member's write and read must consume the same number of bytes, or
 * every later member shifts. Decoding checks structure only; KeepInBounds is a separate step for
 * the caller to run on the loaded record.
 */
#include "game/profile/PlayerData.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/profile/ByteReader.h"
#include "game/profile/ByteWriter.h"
#include "game/profile/SaveDataError.h"

namespace {

// Must equal what ReadInt32 consumes per level, as the size check in ReadBodies relies on it.
constexpr std::size_t kBodyLevelSize = 4;

// One encoded member: its name in failure messages and how it is written and read.
struct Member {
  std::string_view name;
  // Plain function pointers, so the lambdas in the table may not capture anything; this lets the
  // table be constexpr.
  void (*write)(ByteWriter&, const PlayerData&);
  void (*read)(ByteReader&, PlayerData&, std::string_view name);
};

// The member pointer is a template argument, not a function parameter, so the lambdas can use it
// without a capture.
template <auto Field>
constexpr Member Int32Member(std::string_view name) {
  return {name, [](ByteWriter& w, const PlayerData& d) { w.WriteInt32(d.*Field); },
          [](ByteReader& r, PlayerData& d, std::string_view n) { d.*Field = r.ReadInt32(n); }};
}

// Takes one byte. Any non-zero byte loads as true, and is written back as 1.
template <auto Field>
constexpr Member BoolMember(std::string_view name) {
  return {name, [](ByteWriter& w, const PlayerData& d) { w.WriteBool(d.*Field); },
          [](ByteReader& r, PlayerData& d, std::string_view n) { d.*Field = r.ReadBool(n); }};
}

// No list and an empty list stay distinct: -1 against a count of 0. A squad of {0, 0, 3} becomes
// the int32s 3, 0, 0, 3, which is 16 bytes.
void WriteBodies(ByteWriter& writer, const PlayerData& record) {
  if (!record.Bodies) {
    writer.WriteInt32(-1);
    return;
  }
  writer.WriteInt32(static_cast<std::int32_t>(record.Bodies->size()));
  for (std::int32_t level : *record.Bodies) writer.WriteInt32(level);
}

void ReadBodies(ByteReader& reader, PlayerData& record, std::string_view name) {
  const std::int32_t count = reader.ReadInt32(name);
  if (count == -1) {
    record.Bodies.reset();
    return;
  }
  if (count < -1)
    throw SaveDataError(std::string(name) + " has the list count " + std::to_string(count) +
                        "; only -1 (no list) or a count of 0 or more is valid");
  // Checked before allocating, so a damaged count cannot ask for gigabytes.
  reader.RequireElements(static_cast<std::uint64_t>(count), kBodyLevelSize, name);
  // Filled separately and moved in at the end, so a failed read leaves the record's own list as it
  // was.
  std::vector<std::int32_t> bodies(static_cast<std::size_t>(count));
  for (auto& level : bodies) level = reader.ReadInt32(name);
  record.Bodies = std::move(bodies);
}

// In member-number order, which is the order of the bytes.
constexpr std::array<Member, PlayerData::kMemberCount> kMembers = {
    Int32Member<&PlayerData::Version>("PlayerData member 0 (Version)"),
    Int32Member<&PlayerData::CurrentLevel>("PlayerData member 1 (CurrentLevel)"),
    Int32Member<&PlayerData::ProgressLevel>("PlayerData member 2 (ProgressLevel)"),
    Member{
        "PlayerData member 3 (SoftCurrency)",
        [](ByteWriter& w, const PlayerData& d) { w.WriteInt64(d.SoftCurrency); },
        [](ByteReader& r, PlayerData& d, std::string_view n) { d.SoftCurrency = r.ReadInt64(n); }},
    BoolMember<&PlayerData::VibroDisabled>("PlayerData member 4 (VibroDisabled)"),
    BoolMember<&PlayerData::SoundDisabled>("PlayerData member 5 (SoundDisabled)"),
    Member{"PlayerData member 6 (RateUsData)",
           [](ByteWriter& w, const PlayerData& d) { d.RateUsData.Write(w); },
           [](ByteReader& r, PlayerData& d, std::string_view n) {
             // Checks the whole block first, so a cut-off file is reported under this member's
             // name before any part of it is read.
             r.Require(RateUsData::kEncodedSize, n);
             d.RateUsData = RateUsData::Read(r);
           }},
    Int32Member<&PlayerData::TotalSessionsPlayed>("PlayerData member 7 (TotalSessionsPlayed)"),
    Int32Member<&PlayerData::PreviousLevelPlayed>("PlayerData member 8 (PreviousLevelPlayed)"),
    Member{"PlayerData member 9 (Bodies)", WriteBodies, ReadBodies},
};

// Clamps one member to its bound; what it changed, for the load's warnings.
template <class Int>
void KeepInBound(Int& value, const SavedBound& bound, std::vector<std::string>& changes) {
  if (bound.Holds(value)) return;
  const std::int64_t kept = bound.Clamp(value);
  // Built before the assignment below, because the text needs the old value. A ProgressLevel of -5
  // clamps to 0, and since -5 < 0 it is reported as "below".
  changes.push_back("Saved " + std::string(bound.field) + " " + std::to_string(value) + " is " +
                    (value < kept ? "below" : "above") + " its bound " + std::to_string(kept) +
                    "; using " + std::to_string(kept));
  // Narrowing loses nothing for int32 levels and session counts, whose bounds end at a million and
  // a billion.
  value = static_cast<Int>(kept);
}

}  // namespace

std::vector<std::uint8_t> PlayerData::Serialize(const std::optional<PlayerData>& record) {
  ByteWriter writer;
  if (!record) {
    writer.WriteByte(kNoRecord);
    return std::move(writer).Take();
  }
  writer.WriteByte(kMemberCount);
  for (const Member& member : kMembers) member.write(writer, *record);
  return std::move(writer).Take();
}

std::optional<PlayerData> PlayerData::Deserialize(std::span<const std::uint8_t> bytes) {
  ByteReader reader(bytes);
  const std::uint8_t count = reader.ReadByte("PlayerData member count");
  // Must come before the upper limit check: 255 is above 10 and would otherwise be refused as a
  // later release's file.
  if (count == kNoRecord) return std::nullopt;
  if (count > kMemberCount)
    throw SaveDataError("PlayerData member count: expected " + std::to_string(kMemberCount) +
                        ", found " + std::to_string(count) +
                        " (a file from a later release is refused)");
  // An earlier release wrote fewer members; the rest keep a new record's values.
  PlayerData record;
  // The count is a prefix of the table, so new members can only be added at its end. With a count
  // of 8, members 0 to 7 are read, PreviousLevelPlayed stays 0 and Bodies stays without a list.
  for (std::size_t m = 0; m < count; ++m) kMembers[m].read(reader, record, kMembers[m].name);
  return record;
}

// Each bound is applied on its own, so one bad value does not discard the others. Changes are
// listed in the order of the calls below, and a second run finds nothing left to change.
std::vector<std::string> PlayerData::KeepInBounds() {
  namespace bounds = PlayerDataBounds;
  std::vector<std::string> changes;
  KeepInBound(CurrentLevel, bounds::CurrentLevel, changes);
  KeepInBound(ProgressLevel, bounds::ProgressLevel, changes);
  KeepInBound(PreviousLevelPlayed, bounds::PreviousLevelPlayed, changes);
  KeepInBound(SoftCurrency, bounds::SoftCurrency, changes);
  KeepInBound(RateUsData.RateUsLevels, bounds::RateUsLevels, changes);
  KeepInBound(RateUsData.RateUsSessionsPlayed, bounds::RateUsSessionsPlayed, changes);
  KeepInBound(RateUsData.LastCancelTime, bounds::LastCancelTime, changes);
  KeepInBound(TotalSessionsPlayed, bounds::TotalSessionsPlayed, changes);
  return changes;
}
