/*
 * Checks the path from a static query to a typed asset: AssetLookupExt asks the live AssetLookup
 * component, which searches its asset list by id or position, and the found asset must match the
 * requested type. A wrong type, an unknown id and an absent component all end as a miss with a
 * null result. Creating the component registers it as the instance, and destroying it ends that
 * registration.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Scene.h"
#include "framework/utility/lookups/AssetLookup.h"
#include "framework/utility/lookups/AssetLookupExt.h"
#include "tests/framework/utility/lookups/LookupFixtures.h"
#include "tests/support/CleanStartTest.h"

namespace lookups_test {
namespace {

using Persistence::Data::AllAssetsLookup;
using Persistence::Data::AssetLookup;
using Persistence::Data::AssetLookupExt;
using Persistence::Data::IdentifiedAsset;

class AssetLookupTest : public testsupport::CleanStartTest {
 protected:
  AssetLookup& CreateLookup() {
    // The list is filled before the component receives it, because the tests query right after
    // creation without running InitializeLookup themselves.
    all.Items = {&calm, &red};
    return engine::Scene::Current().CreateObject("Assets").AddComponent<AssetLookup>(&all);
  }

  Tune calm{"Calm", "tune_calm"};
  Skin red{"Red", "skin_red"};
  AllAssetsLookup all{"All"};
};

TEST_F(AssetLookupTest, RegistersItselfWhenCreatedAndResolvesIdsToTypedAssets) {
  AssetLookup& lookup = CreateLookup();
  EXPECT_EQ(AssetLookupExt::Instance(), &lookup);
  EXPECT_EQ(AssetLookup::Instance(), &lookup);  // a scene singleton

  Tune* tune = nullptr;
  EXPECT_TRUE(AssetLookupExt::TryGetAsset("tune_calm", tune, false));
  EXPECT_EQ(tune, &calm);
  // The number is the position in Items, where red comes second.
  EXPECT_EQ(AssetLookupExt::GetAsset<Skin>(1, false), &red);
  // Asking for the base type accepts an asset of either kind.
  EXPECT_EQ(AssetLookupExt::GetAsset<IdentifiedAsset>("skin_red", false), &red);
  EXPECT_EQ(lookup.GetItem(0, false), &calm);
}

TEST_F(AssetLookupTest, AnAssetOfAnotherTypeIsAMiss) {
  CreateLookup();
  Tune* tune = &calm;
  EXPECT_FALSE(AssetLookupExt::TryGetAsset("skin_red", tune, false));
  EXPECT_EQ(tune, nullptr);
  // Position 1 holds a Skin, so the type check applies to queries by number as well.
  EXPECT_FALSE(AssetLookupExt::TryGetAsset(1, tune, false));
  EXPECT_EQ(AssetLookupExt::GetAsset<Tune>("skin_red", false), nullptr);
}

TEST_F(AssetLookupTest, WithoutALiveLookupEveryQueryMisses) {
  Tune* tune = &calm;
  // The asset exists in the fixture, but no component has been created yet to reach it.
  EXPECT_FALSE(AssetLookupExt::TryGetAsset("tune_calm", tune, false));
  EXPECT_EQ(tune, nullptr);

  AssetLookup& lookup = CreateLookup();
  engine::Scene::Current().Destroy(lookup.sceneObject());
  engine::Scene::Current().FlushDestroyed();
  EXPECT_EQ(AssetLookupExt::Instance(), nullptr);
  EXPECT_EQ(AssetLookupExt::GetAsset<Tune>("tune_calm", false), nullptr);
#ifndef NDEBUG
  // One error comes from the query before creation and one from the query after destruction;
  // calling Instance() with no live lookup adds none.
  EXPECT_EQ(LogLines().Count(engine::LogLevel::Error), 2u);
  EXPECT_TRUE(
      LogLines().Contains("TemplateLookup:: Instance not found. Make sure it exists in the scene"));
#endif
}

#ifndef NDEBUG
TEST_F(AssetLookupTest, MissesLogOneWarningNamingTheComponentInDebugBuilds) {
  CreateLookup();
  AssetLookupExt::GetAsset<Tune>("nope", false);
  AssetLookupExt::GetAsset<Tune>(42, false);
  // Asks for silence with the flag, so the three misses log two warnings.
  AssetLookupExt::GetAsset<Tune>("quiet", /*ignoreNullEntries=*/true);
  EXPECT_EQ(
      Messages(LogLines(), engine::LogLevel::Warning),
      (std::vector<std::string>{
          "AssetLookup:: (Assets) Unable to retrieve item from lookup, no such id - nope",
          "AssetLookup:: (Assets) Unable to retrieve item from lookup, no such id hash - 42"}));
}
#endif

TEST_F(AssetLookupTest, AMissingListIsRefusedWithTheComponentsName) {
  try {
    engine::Scene::Current().CreateObject("Broken").AddComponent<AssetLookup>(nullptr);
    // FAIL returns from the test instead of throwing an invalid_argument, so the handler below
    // cannot mistake it for the refusal.
    FAIL() << "expected a refusal";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "AssetLookup:: (Broken) has no list of assets (_allAssetsLookup)");
  }
}

}  // namespace
}  // namespace lookups_test
