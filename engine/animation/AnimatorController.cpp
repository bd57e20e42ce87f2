/*
 * Turns a content description into the indexed tables that an Animator plays from. Parameters are
 * read first, then each layer's states, then its transitions, because each stage resolves names
 * against the ones before it. References by name become indices, so playback needs no string
 * lookups and can index without further checks. Any fault throws out of the constructor, so a
 * controller that exists has passed every check here.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/Animator.h"

namespace engine {
namespace {

using Mode = AnimatorConditionMode;
using Type = AnimatorParameterType;

// Keeps a condition on the value field that Animator::Holds reads for its mode. Equality is
// limited to ints, and a trigger can be tested only for being set.
bool ModeFits(Mode mode, Type type) {
  switch (mode) {
    case Mode::If:
      return type == Type::Bool || type == Type::Trigger;
    case Mode::IfNot:
      return type == Type::Bool;
    case Mode::Greater:
    case Mode::Less:
      return type == Type::Float || type == Type::Int;
    case Mode::Equals:
    case Mode::NotEqual:
      return type == Type::Int;
  }
  return false;
}

// Fail always throws, so the code after a failed check does not run and may rely on what was
// checked. The name is held by reference, so a Checker must not outlive the string it was given.
class Checker {
 public:
  explicit Checker(const std::string& controller) : _controller(controller) {}
  void Fail(const std::string& where, const std::string& what) const {
    throw std::invalid_argument("AnimatorController:: (" + _controller + ") " + where + ": " +
                                what);
  }

 private:
  const std::string& _controller;
};

}  // namespace

AnimatorController::AnimatorController(const AnimatorControllerDesc& desc) : _name(desc.name) {
  const Checker check(_name);

  for (const auto& p : desc.parameters) {
    const std::string where = "parameter '" + p.name + "'";
    if (p.name.empty()) check.Fail("parameters", "a parameter has no name");
    const int hash = Animator::StringToHash(p.name);
    // Compares with the parameters added so far. Two different names with one hash are refused as
    // well, since FindParameter could reach only the first.
    if (FindParameter(hash) >= 0) check.Fail(where, "listed twice (or its name hash collides)");
    _parameters.push_back({p.name, hash, p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
  }
  if (desc.layers.empty()) check.Fail("layers", "the controller has no layer");

  for (const auto& l : desc.layers) {
    const std::string layerWhere = "layer '" + l.name + "'";
    Layer layer{l.name, l.weight, {}, 0, {}};
    if (l.weight < 0.f || l.weight > 1.f) check.Fail(layerWhere, "weight must be in [0, 1]");
    if (l.states.empty()) check.Fail(layerWhere, "the layer has no state");

    // Sees only the states already added, so it is of use once the loop over the states has
    // finished.
    auto findState = [&layer](const std::string& name) {
      auto it = std::find_if(layer.states.begin(), layer.states.end(),
                             [&](const State& s) { return s.name == name; });
      return it == layer.states.end() ? -1 : static_cast<int>(it - layer.states.begin());
    };
    auto findParameter = [this](const std::string& name) {
      auto it = std::find_if(_parameters.begin(), _parameters.end(),
                             [&](const Parameter& p) { return p.name == name; });
      return it == _parameters.end() ? -1 : static_cast<int>(it - _parameters.begin());
    };

    for (const auto& s : l.states) {
      const std::string where = layerWhere + ", state '" + s.name + "'";
      if (s.name.empty()) check.Fail(layerWhere, "a state has no name");
      const int hash = Animator::StringToHash(s.name);
      if (std::any_of(layer.states.begin(), layer.states.end(),
                      [hash](const State& other) { return other.hash == hash; }))
        check.Fail(where, "listed twice (or its name hash collides)");
      // Written as a negation so that NaN fails too. Animator divides by this length.
      if (!(s.length > 0.f)) check.Fail(where, "length must be more than 0 seconds");
      if (s.speed < 0.f) check.Fail(where, "speed must not be negative");
      int speedParameter = -1;
      if (!s.speedParameter.empty()) {
        speedParameter = findParameter(s.speedParameter);
        // Must be a float because the playback rate reads the parameter's float field.
        if (speedParameter < 0 || _parameters[std::size_t(speedParameter)].type != Type::Float)
          check.Fail(where, "speed parameter '" + s.speedParameter + "' is not a float parameter");
      }
      layer.states.push_back({s.name, hash, s.length, s.loop, s.speed, speedParameter, s.motion});
    }

    // With no default named, the index stays 0 and the layer starts in its first listed state.
    if (!l.defaultState.empty()) {
      layer.defaultState = findState(l.defaultState);
      if (layer.defaultState < 0)
        check.Fail(layerWhere, "default state '" + l.defaultState + "' is not one of its states");
    }

    // Any-state transitions are tried before the current state's own.
    std::vector<const AnimatorTransitionDesc*> ordered;
    // Two passes keep content order within each group: A to B, any to C, B to A becomes any to C,
    // A to B, B to A. Playback takes the first match, so this order decides priority. The pointers
    // refer into the description, which outlives the constructor.
    for (const auto& t : l.transitions)
      if (t.from.empty()) ordered.push_back(&t);
    for (const auto& t : l.transitions)
      if (!t.from.empty()) ordered.push_back(&t);

    for (const auto* t : ordered) {
      const std::string where = layerWhere + ", transition '" +
                                (t->from.empty() ? std::string("any state") : t->from) + "' -> '" +
                                t->to + "'";
      // The destination may be -1 here; it is checked below, before the transition is stored. A
      // source of -1 is kept only for any-state transitions.
      Transition transition{-1, findState(t->to), {}, t->duration, t->hasExitTime, t->exitTime};
      if (!t->from.empty()) {
        transition.from = findState(t->from);
        if (transition.from < 0) check.Fail(where, "unknown source state");
      }
      if (transition.to < 0) check.Fail(where, "unknown destination state");
      if (t->duration < 0.f) check.Fail(where, "blend time must not be negative");
      if (t->conditions.empty() && !t->hasExitTime)
        check.Fail(where, "needs a condition or an exit time, or it would fire every frame");
      for (const auto& c : t->conditions) {
        const int parameter = findParameter(c.parameter);
        if (parameter < 0) check.Fail(where, "unknown parameter '" + c.parameter + "'");
        if (!ModeFits(c.mode, _parameters[std::size_t(parameter)].type))
          check.Fail(where, "condition on '" + c.parameter + "' does not fit its type");
        transition.conditions.push_back({parameter, c.mode, c.threshold});
      }
      layer.transitions.push_back(std::move(transition));
    }
    _layers.push_back(std::move(layer));
  }
}

// Also serves the constructor's duplicate check, so it must work while the list is still being
// filled.
int AnimatorController::FindParameter(int hash) const {
  for (std::size_t i = 0; i < _parameters.size(); ++i)
    if (_parameters[i].hash == hash) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindState(int layer, int hash) const {
  // A negative layer converts to a huge index, so at() throws std::out_of_range for it as for one
  // that is too large.
  const auto& states = _layers.at(static_cast<std::size_t>(layer)).states;
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].hash == hash) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
