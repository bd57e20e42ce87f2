/*
 * Checks how a singleton component is looked up and cached. Instance searches the scene when
 * nothing is cached and remembers what it finds, while ObjectExists only looks at the cache, so
 * the order of the two calls decides what each test proves.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/StaticServices.h"
#include "framework/utility/components/Singleton.h"
#include "tests/support/CleanStartTest.h"

namespace {

struct MusicBox final : Utility::Singleton<MusicBox> {};

class SingletonTest : public testsupport::CleanStartTest {
 protected:
  engine::Scene& scene = engine::Scene::Current();
};

TEST_F(SingletonTest, FindsAndCachesTheFirstActiveInstance) {
  EXPECT_EQ(MusicBox::Instance(), nullptr);
  EXPECT_FALSE(MusicBox::ObjectExists());

  engine::SceneObject& hidden = scene.CreateObject("hidden");
  hidden.SetActive(false);
  // This one is created first but sits on an inactive object, so the search must pass over it.
  hidden.AddComponent<MusicBox>();
  MusicBox& live = scene.CreateObject("live").AddComponent<MusicBox>();
  EXPECT_FALSE(MusicBox::ObjectExists());  // ObjectExists never searches
  EXPECT_EQ(MusicBox::Instance(), &live);
  EXPECT_TRUE(MusicBox::ObjectExists());
  EXPECT_EQ(MusicBox::InstanceNoVerbose(), &live);
}

TEST_F(SingletonTest, RefillsAfterTheCachedInstanceIsDestroyed) {
  engine::SceneObject& first = scene.CreateObject("first");
  first.AddComponent<MusicBox>();
  MusicBox& second = scene.CreateObject("second").AddComponent<MusicBox>();
  // This call also fills the cache with the first instance; otherwise destroying it would not test
  // a stale cache.
  ASSERT_NE(MusicBox::Instance(), &second);

  scene.Destroy(first);
  scene.FlushDestroyed();
  EXPECT_FALSE(MusicBox::ObjectExists());
  EXPECT_EQ(MusicBox::Instance(), &second);
  EXPECT_TRUE(MusicBox::ObjectExists());
}

TEST_F(SingletonTest, TheStaticResetForgetsTheCache) {
  scene.CreateObject("box").AddComponent<MusicBox>();
  ASSERT_NE(MusicBox::Instance(), nullptr);
  engine::ResetStaticServices();
  EXPECT_FALSE(MusicBox::ObjectExists());
  // A new search finds nothing either, so no box is left in a scene after the reset.
  EXPECT_EQ(MusicBox::Instance(), nullptr);
}

}  // namespace
