/*
 * Synthesises the shipped sounds through SoundBank and measures the samples: length, loudness and,
 * for the two gates, how much they differ. A second test follows the order of making, on demand
 * through Clip or one at a time through SynthesiseNext.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/content/ContentLoader.h"
#include "game/sounds/SoundBank.h"
#include "tests/game/content/ShippedContent.h"

namespace {

float Peak(const engine::AudioClip& clip) {
  float peak = 0.f;
  for (float s : clip.samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

// The two clips' likeness over the shorter: 1 for the same sound, near 0 for unrelated ones.
double Likeness(const engine::AudioClip& a, const engine::AudioClip& b) {
  // Each sum of squares measures a clip against itself, so loudness cancels out: a copy at half
  // volume gives 0.5 / sqrt(1 * 0.25) = 1. An inverted copy gives -1, which is why the gates are
  // compared by absolute value.
  double both = 0.0, ownA = 0.0, ownB = 0.0;
  for (std::size_t i = 0; i < std::min(a.samples.size(), b.samples.size()); ++i) {
    both += double(a.samples[i]) * b.samples[i];
    ownA += double(a.samples[i]) * a.samples[i];
    ownB += double(b.samples[i]) * b.samples[i];
  }
  return both / std::sqrt(ownA * ownB);
}

TEST(SoundBankTest, EveryShippedSoundIsHeardWholeWithoutClipping) {
  ASSERT_TRUE(ShippedContent());
  SoundBank bank(ShippedContent().Content().sounds);
  for (const auto& [key, member] : kSoundKeys) {
    const engine::AudioClip& clip = *bank.Clip(member);
    EXPECT_EQ(clip.name, key);
    EXPECT_NEAR(clip.Seconds(), SoundSeconds(ShippedContent().Content().sounds.*member), 1e-4)
        << key;
    EXPECT_GT(Peak(clip), 0.1f) << key << " is heard";
    EXPECT_LT(Peak(clip), 0.99f) << key << " never reaches the clamp";
  }
  // The gates give different things and sound different.
  EXPECT_LT(
      std::fabs(Likeness(*bank.Clip(&SoundsDef::powerGate), *bank.Clip(&SoundsDef::speedGate))),
      0.3);
}

TEST(SoundBankTest, ASoundIsMadeWhenFirstAskedForOrInItsTurn) {
  SoundBank bank(ShippedContent().Content().sounds);
  const auto& click = bank.Clip(&SoundsDef::click);
  EXPECT_EQ(bank.Clip(&SoundsDef::click), click) << "made once, then kept";
  // The click is already made, leaving kCount - 1 sounds. With a kCount of 5, this loop makes
  // three and gets false each time; the call after it makes the fourth and gets true. Making the
  // click again would use up a turn and leave that call false.
  for (std::size_t made = 1; made < SoundBank::kCount - 1; ++made)
    ASSERT_FALSE(bank.SynthesiseNext()) << made;
  EXPECT_TRUE(bank.SynthesiseNext()) << "the click was not made twice";
  EXPECT_TRUE(bank.AllMade());
  EXPECT_TRUE(bank.SynthesiseNext());
}

}  // namespace
