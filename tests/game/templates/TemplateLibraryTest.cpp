/*
 * Checks that the templates a library builds agree with the content they were built from. The
 * first case compares names, counts and catalogue entries in the library itself. The later ones
 * take a copy, with Instantiate or from a pool, and walk the content's list and the built objects
 * side by side by index. PartsOf and ExpectFigure do the comparison of a built figure with its
 * look, for the player's models and the enemies' alike.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Scene.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConeTwistLink.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"
#include "framework/pooling/GenericPooler.h"
#include "framework/pooling/PoolingExt.h"
#include "game/obstacles/EnemyAnimator.h"
#include "game/player/MergeFeedback.h"
#include "game/player/PlayerBody.h"
#include "game/player/RunFeedback.h"
#include "tests/game/templates/TemplatesTest.h"

namespace {

using TemplateLibraryTest = TemplatesTest;

// The parts of a model as its figure was built: each pivot named after its part, in order.
std::vector<const engine::SceneObject*> PartsOf(const engine::SceneObject& model,
                                                const std::vector<FigurePartDef>& parts) {
  std::vector<const engine::SceneObject*> found;
  for (const FigurePartDef& part : parts) {
    // A depth-first search with its own stack, started again from the model for each part.
    // Children are pushed in order and popped from the end, so where a name occurs twice, the
    // later child's branch is found first.
    std::vector<const engine::SceneObject*> stack{&model};
    const engine::SceneObject* match = nullptr;
    while (!stack.empty() && !match) {
      const engine::SceneObject* next = stack.back();
      stack.pop_back();
      // The model's own object is passed over, so a part that shares its name is not mistaken for
      // it, and a match is sure to have a parent.
      if (next != &model && next->Name() == part.name) match = next;
      for (int i = 0; i < next->ChildCount(); ++i) stack.push_back(&next->Child(i));
    }
    // A part that was not found leaves a null here, which keeps the result index for index with
    // the content's parts.
    found.push_back(match);
  }
  return found;
}

// Each part hangs from its parent at its pivot and shows its mesh at its size in the look's
// main or accent colour.
void ExpectFigure(const engine::SceneObject& model, const LookDef& look, const std::string& what) {
  const std::vector<const engine::SceneObject*> parts = PartsOf(model, look.parts);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const FigurePartDef& def = look.parts[i];
    SCOPED_TRACE(what + " part " + def.name);
    // ASSERT leaves only this function: the parts after a missing one go unchecked, but the
    // calling case carries on.
    ASSERT_NE(parts[i], nullptr);
    const engine::SceneObject* parent = parts[i]->Parent();
    // An empty parent name in the content means that the part hangs straight from the model.
    EXPECT_EQ(parent->Name(), def.parent.empty() ? model.Name() : def.parent);
    EXPECT_EQ(parts[i]->transform().LocalPosition(), def.pivot);
    const engine::SceneObject* mesh = parts[i]->FindChild("Mesh");
    ASSERT_NE(mesh, nullptr);
    const auto* renderer = mesh->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->Mesh(), def.mesh);
    EXPECT_EQ(renderer->SharedMaterial()->Color(), def.accent ? look.accentColor : look.color);
    EXPECT_EQ(mesh->transform().LocalPosition(), def.center);
    // A capsule or cylinder mesh is two units tall at scale one, the other shapes one unit, so
    // scale times unit is the drawn size. A capsule of size (0.4, 1.2, 0.4) needs the scale (0.4,
    // 0.6, 0.4), as 0.6 * 2 = 1.2.
    const glm::vec3 unit =
        def.mesh == engine::PrimitiveMesh::Capsule || def.mesh == engine::PrimitiveMesh::Cylinder
            ? glm::vec3(1.f, 2.f, 1.f)
            : glm::vec3(1.f);
    const glm::vec3 drawn = mesh->transform().LocalScale() * unit;
    EXPECT_NEAR(drawn.x, def.size.x, 1e-5f);
    EXPECT_NEAR(drawn.y, def.size.y, 1e-5f);
    EXPECT_NEAR(drawn.z, def.size.z, 1e-5f);
  }
}

TEST_F(TemplateLibraryTest, NamesEveryTemplateAndTheCatalogueAfterTheContent) {
  // Find is compared by address: it must hand out the library's own object, not an equal one.
  EXPECT_EQ(library.Find("Body"), &library.Body());
  ASSERT_EQ(library.EnemyModels().size(), Content().enemyModels.size());
  for (std::size_t level = 0; level < library.EnemyModels().size(); ++level)
    EXPECT_EQ(library.Find("Enemy Model " + std::to_string(level)), library.EnemyModels()[level]);
  ASSERT_EQ(library.Stages().size(), Content().stages.size());
  // Stages and catalogue levels are read with the same index below, so both counts must match the
  // content first.
  ASSERT_EQ(library.Catalogue().Count(), static_cast<int>(Content().stages.size()));
  for (std::size_t i = 0; i < Content().stages.size(); ++i) {
    const StageDef& stage = Content().stages[i];
    EXPECT_EQ(library.Find("Stage " + stage.name), library.Stages()[i].stage);
    EXPECT_EQ(library.Stages()[i].isTutorial, stage.isTutorial);
    const LevelData& level = library.Catalogue().At(static_cast<int>(i));
    EXPECT_EQ(level.Name(), Content().catalogue.levels[i].name);
    EXPECT_EQ(level.CompletionReward(), Content().catalogue.levels[i].completionReward);
  }
  // One body, plus the enemy models, plus the stages: a template registered twice or under no
  // known kind would upset the sum.
  EXPECT_EQ(library.All().size(), 1 + library.EnemyModels().size() + library.Stages().size());
  // A name must match whole; the prefix that the stages share finds nothing.
  EXPECT_EQ(library.Find("Stage"), nullptr);
  EXPECT_EQ(static_cast<int>(library.Catalogue().AfterCompletion()),
            static_cast<int>(Content().catalogue.afterCompletion));
}

TEST_F(TemplateLibraryTest, ABodyHasOneRiggedModelPerLevelAndTheContentsRigidBody) {
  engine::SceneObject& root = engine::Instantiate(library.Body());
  const SquadDef& squad = Content().squad;
  auto* body = root.GetComponent<PlayerBody>();
  ASSERT_NE(body, nullptr);
  ASSERT_EQ(body->PlayerModels().size(), squad.models.size());
  ASSERT_NE(body->BodyRb(), nullptr);
  // The rigid body sits on the root, not on a model, so it stays the same one whichever model is
  // shown.
  EXPECT_EQ(&body->BodyRb()->sceneObject(), &root);
  EXPECT_EQ(body->BodyRb()->Mass(), squad.rigidbody.mass);
  EXPECT_EQ(body->BodyRb()->Constraints(), squad.rigidbody.constraints);
  EXPECT_TRUE(body->BodyRb()->IsKinematic()) << "standing in the lobby";
  // The copy must refer to the notifier on its own root; a reference still pointing into the
  // template would be a different address.
  EXPECT_EQ(body->_ltt, root.GetComponent<engine::DestroyNotifier>());
  for (std::size_t level = 0; level < body->PlayerModels().size(); ++level) {
    const engine::SceneObject& model = *body->PlayerModels()[level];
    SCOPED_TRACE("model " + std::to_string(level));
    EXPECT_EQ(model.Parent(), &root);
    EXPECT_EQ(model.ActiveSelf(), level == 0) << "a fresh copy shows model 0";
    auto* collider = model.GetComponent<engine::CapsuleCollider>();
    ASSERT_NE(collider, nullptr);
    // The content gives a capsule's full width and height, the collider wants a radius: a size.x
    // of 0.8 makes a radius of 0.4, while size.y is taken as it is.
    EXPECT_FLOAT_EQ(collider->Radius(), squad.models[level].collider.size.x * 0.5f);
    EXPECT_FLOAT_EQ(collider->Height(), squad.models[level].collider.size.y);
    EXPECT_EQ(collider->Center(), squad.models[level].collider.center);
    // The body's collider has to start as that of model 0, the one active in a fresh copy.
    if (level == 0) {
      EXPECT_EQ(body->BodyCollider(), collider);
    }
    auto* animator = model.GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->Controller()->Name(), squad.animator.name);
    ExpectFigure(model, squad.models[level].look, "model " + std::to_string(level));
  }
  // One controller for every model: it is made once, with the library.
  EXPECT_EQ(body->PlayerModels().front()->GetComponent<engine::Animator>()->Controller(),
            body->PlayerModels().back()->GetComponent<engine::Animator>()->Controller());
}

TEST_F(TemplateLibraryTest, ABodyCarriesItsAnswersAsTheContentDrawsThem) {
  engine::SceneObject& root = engine::Instantiate(library.Body());
  const BodyEffectsDef& effects = Content().squad.effects;
  // The fever trail runs from its colour and width to its end's: a fading, narrowing ribbon.
  const engine::TrailRenderer& trail =
      *root.FindChild("Fever Trail")->GetComponent<engine::TrailRenderer>();
  EXPECT_EQ(trail.Desc().startColor, effects.feverTrail.color);
  EXPECT_EQ(trail.Desc().endColor, effects.feverTrail.endColor);
  // Equal colours in the content would pass the two checks above and still give a trail that does
  // not fade, so the difference is checked by itself.
  EXPECT_NE(trail.Desc().endColor, trail.Desc().startColor);
  EXPECT_LT(trail.Desc().endWidth, trail.Desc().startWidth);
  EXPECT_NE(root.GetComponent<MergeFeedback>(), nullptr);
  EXPECT_NE(root.GetComponent<RunFeedback>(), nullptr);
  // Each model's burst is in that model's own colours.
  const auto& models = root.GetComponent<PlayerBody>()->PlayerModels();
  for (std::size_t level = 0; level < models.size(); ++level) {
    const auto* burst =
        models[level]->FindChild("Merge Burst")->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->Desc().startColors.front(), Content().squad.models[level].look.color);
    EXPECT_NE(burst->Desc().seed, 0u) << "a look only: it must not draw from the game's sequence";
    ASSERT_NE(models[level]->FindChild("Max Tag"), nullptr);
  }
}

TEST_F(TemplateLibraryTest, TheShownModelsColliderIsTheBodysShape) {
  engine::SceneObject& root = engine::Instantiate(library.Body());
  auto& body = *root.GetComponent<PlayerBody>();
  // Level 3 needs at least four models in the content. It is neither the model a fresh copy shows
  // nor an index that could pass by default.
  body.SetModelLevel(3);
  host->Step();
  for (std::size_t level = 0; level < body.PlayerModels().size(); ++level) {
    auto* collider = body.PlayerModels()[level]->GetComponent<engine::Collider>();
    // The hidden models' colliders must be attached to nothing, or the body would have several
    // shapes at once.
    EXPECT_EQ(collider->AttachedRigidbody(), level == 3 ? body.BodyRb() : nullptr)
        << "model " << level;
  }
}

TEST_F(TemplateLibraryTest, EnemyModelsCarryTheirRagdollAndHowTheyFall) {
  for (std::size_t level = 0; level < library.EnemyModels().size(); ++level) {
    const EnemyModelDef& def = Content().enemyModels[level];
    SCOPED_TRACE("enemy model " + std::to_string(level));
    engine::SceneObject& root = engine::Instantiate(*library.EnemyModels()[level]);
    auto* model = root.GetComponent<EnemyAnimator>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Animator(), root.GetComponent<engine::Animator>());
    EXPECT_EQ(model->_ltt, root.GetComponent<engine::DestroyNotifier>());
    EXPECT_EQ(model->DelayBeforeFall(), def.delayBeforeFall);
    EXPECT_EQ(model->PowerOfFall(), def.powerOfFall);
    // The bones linked to another are the limbs, apart and in the file's order.
    std::size_t roots = 0, limbs = 0;
    // The content keeps one list of bones, the model two: those with an empty linkedTo are in
    // Bones(), the others in Limbs(). Each has its own counter, so one unlinked bone followed by
    // two linked ones is compared with Bones()[0], Limbs()[0] and Limbs()[1].
    for (const BoneDef& boneDef : def.bones) {
      SCOPED_TRACE("bone on " + boneDef.part);
      const bool limb = !boneDef.linkedTo.empty();
      // Guards the indexing on the next line, against whichever of the two lists this bone belongs
      // to.
      ASSERT_LT(limb ? limbs : roots, limb ? model->Limbs().size() : model->Bones().size());
      engine::Rigidbody& bone = limb ? model->Limbs()[limbs]->Body() : *model->Bones()[roots];
      EXPECT_EQ(bone.sceneObject().Name(), boneDef.part);
      EXPECT_TRUE(bone.IsKinematic()) << "the animation moves the figure until it collapses";
      EXPECT_EQ(bone.Mass(), boneDef.rigidbody.mass);
      auto* capsule = bone.sceneObject().GetComponent<engine::CapsuleCollider>();
      // The radius is compared for capsules only, since a bone may have another shape, and then
      // there is no capsule collider to read.
      if (boneDef.collider.shape == ShapeKind::Capsule) {
        ASSERT_NE(capsule, nullptr);
        EXPECT_FLOAT_EQ(capsule->Radius(), boneDef.collider.size.x * 0.5f);
      }
      // An unlinked bone has no link settings to compare, so its counter moves on and the rest is
      // skipped.
      if (!limb) {
        ++roots;
        continue;
      }
      // The limb counter moves on only here, after its last use: the bone above was fetched with
      // the same index.
      const engine::ConeTwistLink& link = *model->Limbs()[limbs++];
      EXPECT_EQ(link.Settings().connectedBody->sceneObject().Name(), boneDef.linkedTo);
      EXPECT_EQ(link.Settings().swingDegrees, boneDef.swing);
      EXPECT_EQ(link.Settings().twistDegrees, boneDef.twist);
      // Link, rigid body and collider must all be off; a single one left on fails the check.
      EXPECT_FALSE(link.Enabled() || bone.Enabled() ||
                   bone.sceneObject().GetComponent<engine::Collider>()->Enabled())
          << "a limb stays out of the physics world until the collapse";
    }
    // The loop shows that the content's bones are in the model; equal totals show that the model
    // has no others.
    EXPECT_EQ(roots, model->Bones().size());
    EXPECT_EQ(limbs, model->Limbs().size());
    EXPECT_GT(limbs, 0u) << "the shipped enemies fall limb by limb";
    ExpectFigure(root, def.look, "enemy model " + std::to_string(level));
  }
}

// The number a player reads over each figure's head: one more than the model's level, as the
// screens count; an enemy's rides on its bone, so that it falls with the enemy.
TEST_F(TemplateLibraryTest, EveryFigureShowsItsLevelOverItsHead) {
  // The model gives the space to measure in, the carrier is the object whose child the label is.
  // They are the same object for the player's models and differ for the enemies.
  const auto expectLabel = [](const engine::SceneObject& model, const engine::SceneObject& carrier,
                              float height, std::size_t level) {
    SCOPED_TRACE(model.Name() + " level " + std::to_string(level));
    const engine::SceneObject* object = carrier.FindChild("Level Label");
    ASSERT_NE(object, nullptr);
    const auto* label = object->GetComponent<engine::TextLabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text(), std::to_string(level + 1));
    EXPECT_TRUE(label->FaceCamera());
    // Measured in the model's own space, so a label on a bone and one on the model itself are held
    // to the same height, wherever the bone sits.
    const glm::vec3 above = model.transform().InverseTransformPoint(object->transform().Position());
    EXPECT_NEAR(above.x, 0.f, 1e-5f);
    // Together with the next line this leaves a band of one unit: over a figure 1.8 high the label
    // must lie between 1.8 and 2.8.
    EXPECT_GT(above.y, height) << "over the head, not inside it";
    EXPECT_LT(above.y, height + 1.f);
  };
  engine::SceneObject& root = engine::Instantiate(library.Body());
  const auto& models = root.GetComponent<PlayerBody>()->PlayerModels();
  for (std::size_t level = 0; level < models.size(); ++level)
    expectLabel(*models[level], *models[level], Content().squad.models[level].look.height, level);
  for (std::size_t level = 0; level < library.EnemyModels().size(); ++level) {
    const EnemyModelDef& def = Content().enemyModels[level];
    engine::SceneObject& enemy = engine::Instantiate(*library.EnemyModels()[level]);
    // The first unlinked bone is the carrier: Bones() holds no limbs, so the label does not hang
    // from one.
    const engine::SceneObject& bone =
        enemy.GetComponent<EnemyAnimator>()->Bones().front()->sceneObject();
    expectLabel(enemy, bone, def.look.height, level);
  }
}

TEST_F(TemplateLibraryTest, PooledEnemyModelsIdleFromTheirControllersIdleState) {
  // TemplatesTest itself makes no pooler, so the case adds one to the scene before it takes a
  // pooled copy.
  engine::Scene::Current().CreateObject("Pools").AddComponent<GenericPooler>();
  // Index 4 needs at least five enemy models in the content.
  auto& model = PoolingExt::Pool<EnemyAnimator>(*library.EnemyModels()[4]);
  // A frame runs before the state is read, so that the animator has been updated at least once.
  host->Step();
  const engine::AnimatorStateInfo state = model.Animator()->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(state.IsName("Idle"));
  EXPECT_TRUE(state.loop);
  // The start is random, so only its range can be checked: from zero to the length of the idle
  // state.
  EXPECT_GE(model.RandomIdleStart(), 0.f);
  EXPECT_LE(model.RandomIdleStart(), state.length);
}

}  // namespace
