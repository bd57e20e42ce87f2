#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorControllerDesc.h"
#include "game/content/ColliderDef.h"
#include "game/content/ContentFile.h"
#include "game/content/EnemyModelDef.h"
#include "game/content/LookDef.h"

// Checks of the parts that body and enemy models share; each reports at the pointer given.

// Part names unique, parents listed before their children, a root part "Body" that the other
// rig parts hang from (the animation moves them with it).
void CheckFigure(const std::vector<FigurePartDef>& figure, const std::string& pointer,
                 ContentFile& file);

// A ladder of models, one per level from 0: each taller than the one below, at least as broad
// (height times width) and in a main colour of its own, so a level reads at a glance.
void CheckLadder(const std::vector<LookDef>& models, const std::string& pointer, ContentFile& file);

// Spheres round, capsules circular and at least as tall as they are wide.
void CheckCollider(const ColliderDef& collider, const std::string& pointer, ContentFile& file);

// Every bone on a part of the figure, one bone a part; a limb linked to a bone listed before it.
void CheckBones(const std::vector<BoneDef>& bones, const std::vector<FigurePartDef>& figure,
                const std::string& pointer, ContentFile& file);

// The links drawn from the hands ("LinkL", "LinkR") hang from the arm of their side.
void CheckHandLinks(const std::vector<FigurePartDef>& figure, const std::string& pointer,
                    ContentFile& file);

struct RequiredParameter {
  std::string_view name;
  engine::AnimatorParameterType type;
};

// A controller the engine accepts, with the parameters the game drives and an idle state
// that layer 0 starts in (the game starts it at a random point of its cycle).
void CheckAnimator(const engine::AnimatorControllerDesc& animator,
                   std::span<const RequiredParameter> required, const std::string& pointer,
                   ContentFile& file);
