#pragma once

#include <string>
#include <vector>

#include "engine/animation/ProceduralMotion.h"

namespace engine {

// Plain content structs an AnimatorController is built from; validated once, when the
// controller is made. Names are matched exactly (case included).

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameterDesc {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0.f;
  int defaultInt = 0;
  bool defaultBool = false;
};

// If / IfNot test a bool or trigger (IfNot: bool only); Greater / Less a float or int against
// the threshold; Equals / NotEqual an int.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorConditionDesc {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0.f;
};

// A transition fires when all its conditions hold (and, with an exit time, once the source
// state's normalized time has reached it). It consumes the triggers it tests. While a layer
// blends no other transition is taken; transitions are tried in list order, those from any
// state first. An any-state transition never restarts the state it leads to.
struct AnimatorTransitionDesc {
  std::string from;  // source state; empty: any state
  std::string to;
  std::vector<AnimatorConditionDesc> conditions;
  float duration = 0.25f;  // blend time, seconds; 0 switches at once
  bool hasExitTime = false;
  float exitTime = 1.f;  // normalized time of the source state
};

struct AnimatorStateDesc {
  std::string name;
  float length = 1.f;  // seconds for one play-through at speed 1
  bool loop = true;
  float speed = 1.f;
  std::string speedParameter;  // optional float parameter multiplying the speed
  ProceduralMotion::Motion motion = ProceduralMotion::Motion::None;
};

struct AnimatorLayerDesc {
  std::string name = "Base Layer";
  float weight = 1.f;  // initial weight in [0, 1]
  std::vector<AnimatorStateDesc> states;
  std::string defaultState;  // empty: the first state
  std::vector<AnimatorTransitionDesc> transitions;
};

struct AnimatorControllerDesc {
  std::string name = "Controller";
  std::vector<AnimatorParameterDesc> parameters;
  std::vector<AnimatorLayerDesc> layers;
};

}  // namespace engine
