#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimatorControllerDesc.h"

namespace engine {

// A validated, shared animation state machine: parameters, layers of states and the
// transitions between them. Built once from content and shared (shared_ptr) by every Animator
// that plays it; it holds no playback state. Construction checks the description and throws
// std::invalid_argument naming the controller, the place and what is wrong.
class AnimatorController {
 public:
  struct Parameter {
    std::string name;
    int hash = 0;  // Animator::StringToHash(name)
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.f;
    int defaultInt = 0;
    bool defaultBool = false;
  };
  struct Condition {
    int parameter = 0;  // index into Parameters()
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.f;
  };
  struct Transition {
    int from = -1;  // state index, -1 for any state
    int to = 0;
    std::vector<Condition> conditions;
    float duration = 0.f;
    bool hasExitTime = false;
    float exitTime = 1.f;
  };
  struct State {
    std::string name;
    int hash = 0;  // short name hash
    float length = 1.f;
    bool loop = true;
    float speed = 1.f;
    int speedParameter = -1;  // index into Parameters(), -1 for none
    ProceduralMotion::Motion motion = ProceduralMotion::Motion::None;
  };
  struct Layer {
    std::string name;
    float weight = 1.f;
    std::vector<State> states;
    int defaultState = 0;
    std::vector<Transition> transitions;  // any-state ones first, then in content order
  };

  explicit AnimatorController(const AnimatorControllerDesc& desc);

  const std::string& Name() const { return _name; }
  const std::vector<Parameter>& Parameters() const { return _parameters; }
  const std::vector<Layer>& Layers() const { return _layers; }

  int FindParameter(int hash) const;         // index, or -1
  int FindState(int layer, int hash) const;  // index, or -1

 private:
  std::string _name;
  std::vector<Parameter> _parameters;
  std::vector<Layer> _layers;
};

}  // namespace engine
