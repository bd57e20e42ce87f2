/*
 * Counts and inspects particles frame by frame to pin down when an effect emits, how its particles
 * move, change and die, and what Stop, Clear and disabling do. Make puts an effect on a new scene
 * object, Play starts its cycle, and each host step advances it by 0.05 s. A particle does not age
 * in the frame that emits it, so after n frames a particle from the first one is (n - 1) * 0.05 s
 * old. Bad descriptions are tested without a host, because the constructor throws.
 */
#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "tests/support/HostedTest.h"

namespace {

using engine::ParticleSystem;
using engine::ParticleSystemDesc;
using testing::HasSubstr;

// 0.05 s frames keep the arithmetic exact enough to count particles frame by frame.
class ParticleSystemTest : public testsupport::HostedTest {
 protected:
  ParticleSystemTest() : HostedTest(0.05f) {}

  ParticleSystem& Make(ParticleSystemDesc desc, glm::vec3 at = glm::vec3(0.f)) {
    auto& object = engine::Scene::Current().CreateObject("Confetti");
    object.transform().SetPosition(at);
    return object.AddComponent<ParticleSystem>(std::move(desc));
  }
};

TEST_F(ParticleSystemTest, BurstParticlesLiveTheirLifetimeThenTheEffectEnds) {
  auto& fx = Make({.duration = 0.5f,
                   .startLifetime = {1.f, 1.f},
                   .rateOverTime = 0.f,
                   .bursts = {{.time = 0.f, .count = 20}}});
  EXPECT_FALSE(fx.IsPlaying());
  fx.Play();
  EXPECT_TRUE(fx.IsPlaying());
  host->Step();
  EXPECT_EQ(fx.ParticleCount(), 20);
  host->Step(10);  // 0.5 s: the cycle is over, the particles live on
  EXPECT_FALSE(fx.IsEmitting());
  // A cycle that runs out leaves the effect playing until its last particle dies, unlike Stop,
  // which ends playing at once.
  EXPECT_TRUE(fx.IsPlaying());
  EXPECT_EQ(fx.ParticleCount(), 20);
  host->Step(9);  // 0.95 s old
  EXPECT_EQ(fx.ParticleCount(), 20);
  // The 21st frame brings the age to 20 * 0.05 = 1 s, the whole lifetime, and the particles go in
  // that frame.
  host->Step();
  EXPECT_EQ(fx.ParticleCount(), 0);
  EXPECT_FALSE(fx.IsPlaying());
  EXPECT_FALSE(fx.IsAlive());
}

TEST_F(ParticleSystemTest, RateAndRepeatedBurstsEmitOnTimeAndLoopingRepeatsThem) {
  // The 10 s lifetime outlasts the test, so no particle dies and each count is the rate's total
  // plus the bursts' total.
  auto& fx = Make({.duration = 1.f,
                   .looping = true,
                   .startLifetime = {10.f, 10.f},
                   .rateOverTime = 10.f,
                   .bursts = {{.time = 0.5f, .count = 5, .cycles = 3, .interval = 0.1f}}});
  fx.Play();
  host->Step(9);  // 0.45 s: rate only
  // 10 per second for 0.45 s gives 4.5, and only whole particles are emitted.
  EXPECT_EQ(fx.ParticleCount(), 4);
  host->Step();  // 0.5 s: the first burst cycle
  EXPECT_EQ(fx.ParticleCount(), 5 + 5);
  host->Step(5);  // 0.75 s: all three cycles
  // The rate has given 7 of 7.5, and the bursts at 0.5, 0.6 and 0.7 s gave 5 each.
  EXPECT_EQ(fx.ParticleCount(), 7 + 15);
  host->Step(10);  // 1.25 s: the next loop's rate, its burst not yet
  EXPECT_EQ(fx.ParticleCount(), 12 + 15);
  host->Step(5);  // 1.5 s
  // At 1.5 s the second loop is 0.5 s in, so its first burst adds 5 to the 15 of the first loop.
  // The rate's fraction carries over the loop: 15 in all.
  EXPECT_EQ(fx.ParticleCount(), 15 + 20);
  EXPECT_TRUE(fx.IsEmitting());
}

TEST_F(ParticleSystemTest, GravityPullsParticlesDownFromWhereTheyWereEmitted) {
  auto& fx = Make({.startSpeed = {0.f, 0.f},
                   .gravityModifier = 1.f,
                   .rateOverTime = 0.f,
                   .bursts = {{.count = 1}}},
                  {2.f, 3.f, 4.f});
  fx.Play();
  host->Step();
  ASSERT_EQ(fx.ParticleCount(), 1);
  EXPECT_EQ(fx.Particles()[0].position, glm::vec3(2.f, 3.f, 4.f));
  fx.transform().SetPosition({10.f, 0.f, 0.f});  // world-space particles stay behind
  host->Step(10);
  const auto& p = fx.Particles()[0];
  EXPECT_NEAR(p.velocity.y, -ParticleSystem::kGravity * 0.5f, 1e-4f);
  // Exact free fall for 0.5 s covers half of kGravity times 0.25. The 0.3 leaves room for the
  // error of moving in 0.05 s steps.
  EXPECT_LT(p.position.y, 3.f - 0.5f * ParticleSystem::kGravity * 0.25f + 0.3f);
  EXPECT_LT(p.position.y, 2.f);
  // Still the x of the emission, although the effect itself has moved to 10.
  EXPECT_FLOAT_EQ(p.position.x, 2.f);
}

TEST_F(ParticleSystemTest, ColourAndSizeFollowTheParticlesLife) {
  auto& fx = Make({.startLifetime = {1.f, 1.f},
                   .startSize = {0.4f, 0.4f},
                   .startColors = {{1.f, 0.5f, 0.f, 1.f}},
                   .rateOverTime = 0.f,
                   .bursts = {{.count = 3}},
                   .colorOverLifeEnd = {1.f, 1.f, 1.f, 0.f},
                   .sizeOverLifeStart = 1.f,
                   .sizeOverLifeEnd = 0.f});
  fx.Play();
  // One frame to emit and ten to age, so the particles are halfway through their life of 1 s.
  host->Step(11);  // 0.5 s old
  for (const auto& p : fx.Particles()) {
    EXPECT_NEAR(p.color.a, 0.5f, 1e-4f);
    // Colour over life multiplies the start colour: 0.5 * 1 stays 0.5, where a blend towards the
    // end colour would give 0.75. Size works the same way, 0.4 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(p.color.g, 0.5f);
    EXPECT_NEAR(p.size, 0.2f, 1e-4f);
  }
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOutClearRemovesThemAndTheCapHolds) {
  auto& fx = Make({.looping = true,
                   .startLifetime = {5.f, 5.f},
                   .rateOverTime = 0.f,
                   .bursts = {{.count = 30}},
                   .maxParticles = 25});
  fx.Play();
  host->Step();
  EXPECT_EQ(fx.ParticleCount(), 25) << "emission beyond the cap is dropped";
  fx.Stop();
  EXPECT_FALSE(fx.IsPlaying());
  EXPECT_TRUE(fx.IsAlive());
  // The particles are 1.5 s old after this, well within their 5 s, so a changed count could only
  // come from new emission or from Stop removing them.
  host->Step(30);
  EXPECT_EQ(fx.ParticleCount(), 25) << "no new loop after Stop; the particles live on";
  fx.Clear();
  EXPECT_EQ(fx.ParticleCount(), 0);

  fx.Play();  // from the start again
  host->Step();
  EXPECT_EQ(fx.ParticleCount(), 25);
}

TEST_F(ParticleSystemTest, ADisabledEffectIsFrozenAndStartDelayHoldsTheFirstCycle) {
  auto& fx = Make({.startDelay = 0.18f,
                   .startLifetime = {1.f, 1.f},
                   .rateOverTime = 0.f,
                   .bursts = {{.count = 4}}});
  fx.Play();
  // Three frames reach 0.15 s, short of the 0.18 s delay; the fourth reaches 0.2 s and emits the
  // burst.
  host->Step(3);
  EXPECT_EQ(fx.ParticleCount(), 0);
  host->Step();
  EXPECT_EQ(fx.ParticleCount(), 4);
  fx.SetEnabled(false);
  EXPECT_TRUE(engine::RenderWorld::ParticleSystems().empty()) << "not drawn either";
  // These 2 s are twice the lifetime, so the particles survive only because their ages stand
  // still. Once enabled, another 1 s finishes them.
  host->Step(40);
  EXPECT_EQ(fx.ParticleCount(), 4);
  fx.SetEnabled(true);
  EXPECT_EQ(engine::RenderWorld::ParticleSystems().size(), 1u);
  host->Step(20);
  EXPECT_EQ(fx.ParticleCount(), 0);
}

TEST(ParticleSystemDescCheck, BadDescriptionNamesTheField) {
  EXPECT_THAT(
      [] {
        ParticleSystem fx({.startLifetime = {0.f, 1.f}});
      },
      testing::ThrowsMessage<std::invalid_argument>(HasSubstr("startLifetime")));
  EXPECT_THAT([] { ParticleSystem fx({.startColors = {}}); },
              testing::ThrowsMessage<std::invalid_argument>(HasSubstr("startColors")));
  // This message is only checked for the word burst, not for the member cycles.
  EXPECT_THAT([] { ParticleSystem fx({.bursts = {{.cycles = 0}}}); },
              testing::ThrowsMessage<std::invalid_argument>(HasSubstr("burst")));
}

TEST_F(ParticleSystemTest, ASeededEffectLeavesTheSharedGeneratorWhereItWas) {
  engine::Random::InitState(7);
  const std::uint32_t next = engine::Random::NextUInt();
  // Seeding again rewinds the shared generator, so the next draw equals the one saved above unless
  // making the effect drew from it.
  engine::Random::InitState(7);
  ParticleSystem& seeded = Make({.rateOverTime = 0.f, .seed = 99});
  EXPECT_EQ(engine::Random::NextUInt(), next);
  // And it scatters the same way every time it is made.
  seeded.Emit(3);
  // The twin shares the seed and has emitted nothing yet, so its first three velocities must match
  // exactly. Emit adds particles at once, with no Play or frame needed.
  ParticleSystem& twin = Make({.rateOverTime = 0.f, .seed = 99});
  twin.Emit(3);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(seeded.Particles()[i].velocity, twin.Particles()[i].velocity);
}

}  // namespace
