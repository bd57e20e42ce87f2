/*
 * Writes and reads the rate-us state as one sequence of fields and gaps, so a change to the order
 * or widths in one method has to be made in the other.
 */
#include "game/profile/RateUsData.h"

#include "game/profile/ByteReader.h"
#include "game/profile/ByteWriter.h"

void RateUsData::Write(ByteWriter& writer) const {
  writer.WriteBool(RateUsDeniedCompletely);
  writer.WriteBool(RateUsFirstCancel);
  writer.WriteBool(RateUsSecondCancel);
  writer.WriteZeros(1);
  writer.WriteInt32(RateUsLevels);
  writer.WriteInt32(RateUsSessionsPlayed);
  // Three bools and a zero byte fill 0-3 and two int32s end at 12; these 4 bytes put the int64 at
  // 16, and 16 + 8 = 24.
  writer.WriteZeros(4);
  writer.WriteInt64(LastCancelTime);
}

RateUsData RateUsData::Read(ByteReader& reader) {
  reader.Require(kEncodedSize, "RateUsData block");
  RateUsData data;
  data.RateUsDeniedCompletely = reader.ReadBool("RateUsDeniedCompletely");
  data.RateUsFirstCancel = reader.ReadBool("RateUsFirstCancel");
  data.RateUsSecondCancel = reader.ReadBool("RateUsSecondCancel");
  reader.Skip(1, "RateUsData padding");
  data.RateUsLevels = reader.ReadInt32("RateUsLevels");
  data.RateUsSessionsPlayed = reader.ReadInt32("RateUsSessionsPlayed");
  reader.Skip(4, "RateUsData padding");
  data.LastCancelTime = reader.ReadInt64("LastCancelTime");
  return data;
}
