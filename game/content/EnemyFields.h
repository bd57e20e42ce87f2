/*
 * Reads what all enemies share once, and their looks as a list. Read starts at EnemiesFile and
 * descends into the bones, their colliders and rigidbodies, and the animator, each by the Fields
 * of its type. These functions test single values; a bone's linkedTo is read as plain text,
 * without a look at the other bones.
 */
#pragma once

#include <vector>

#include "engine/animation/AnimatorControllerDesc.h"
#include "game/content/EnemyModelDef.h"
#include "game/content/EngineFields.h"
#include "game/content/FieldReader.h"
#include "game/content/LookDef.h"
#include "game/content/LookFields.h"

// enemies.json as written: one figure, one ragdoll and one animation for every level, drawn
// one unit tall; each model gives the look that makes it its level's.
struct EnemiesFile {
  engine::AnimatorControllerDesc animator;
  std::vector<FigurePartDef> figure;
  std::vector<BoneDef> bones;
  float delayBeforeFall = 0.2f;
  float powerOfFall = -500.f;
  ReachDef reach;
  float settleAfter = 1.f;
  std::vector<LookDef> models;
};

template <>
struct Fields<ReachDef> {
  static void Describe(FieldReader& r, ReachDef& d) {
    r.Optional("armLength", d.armLength, AboveAndAtMost(0, 10));
    r.Optional("most", d.most, AboveAndAtMost(0, 90).Because("degrees"));
  }
};

template <>
struct Fields<BoneDef> {
  static void Describe(FieldReader& r, BoneDef& d) {
    r.Required("part", d.part);
    r.Required("collider", d.collider);
    // Read in place, so the isKinematic = true that BoneDef starts with stays: the rigidbody's
    // fields have no key for it.
    r.Required("rigidbody", d.rigidbody);
    r.Optional("linkedTo", d.linkedTo);
    r.Optional("swing", d.swing, Between(0, 180).Because("degrees"));
    r.Optional("twist", d.twist, Between(0, 180).Because("degrees"));
  }
};

template <>
struct Fields<EnemiesFile> {
  static void Describe(FieldReader& r, EnemiesFile& d) {
    r.Required("animator", d.animator);
    r.Required("figure", d.figure);
    r.Required("bones", d.bones);
    r.Optional("delayBeforeFall", d.delayBeforeFall, Between(0, 10));
    // Both signs are allowed, since a negative push throws the model backwards.
    r.Optional("powerOfFall", d.powerOfFall, Between(-10'000, 10'000));
    r.Optional("reach", d.reach);
    r.Optional("settleAfter", d.settleAfter, AboveAndAtMost(0, 60).Because("seconds"));
    r.Required("models", d.models);
  }
};
