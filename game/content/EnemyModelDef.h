#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimatorControllerDesc.h"
#include "engine/physics/Rigidbody.h"
#include "game/content/ColliderDef.h"
#include "game/content/LookDef.h"

// One rigid body of an enemy's ragdoll, carried by a part of its figure. A bone linked to
// another is a limb: it hangs from that bone at its part's pivot, within a cone of `swing`
// degrees and a twist of `twist` degrees, and is out of the physics world until the collapse.
// The other bones stand kinematic while the model is animated; the collapse makes them
// dynamic and pushes them, and the limbs follow.
struct BoneDef {
  std::string part = "Body";  // the figure part whose object carries the body
  ColliderDef collider;       // centre from the part's pivot
  engine::RigidbodySettings rigidbody{.isKinematic = true};  // mass in kilograms
  std::string linkedTo;  // the part of a bone listed before this one; empty: not a limb
  float swing = 45.f;    // degrees either way off the pose it had when the collapse began
  float twist = 20.f;    // degrees either way about its length
};

// How an enemy's arms reach for its neighbours' hands (HandReach). Drawn one unit tall, as the
// figure; a figure part "LinkL" or "LinkR" under the arm of that side, pivot at the hand and
// hanging along it, is the link shown where the gap is too wide for the hands to meet.
struct ReachDef {
  float armLength = 0.36f;  // shoulder to hand
  float most = 80.f;        // degrees, at most 90: the furthest an arm turns out from hanging
};

// The enemy model of one level: its look, its animation (an idle state on layer 0, triggers
// "turnLeft" and "turnRight"), its ragdoll and how it falls.
struct EnemyModelDef {
  LookDef look;
  engine::AnimatorControllerDesc animator;
  std::vector<BoneDef> bones;    // sized for this model
  float delayBeforeFall = 0.2f;  // seconds from a turn or push order to the collapse
  float powerOfFall = -500.f;    // push along the model's forward axis; negative: backwards
  ReachDef reach;                // sized for this model
  float settleAfter = 1.f;       // seconds from the collapse until the ragdoll stops
};
