/*
 * Lists the keys and bounds by which content fills the engine's animator, rigidbody and joystick
 * structs. An animator is read from the controller down through layers to states and transitions,
 * and on to conditions, so a problem stands at a pointer like /animator/layers/0/states/2/speed.
 * Whether a transition's target or a condition's parameter exists is not decided in these
 * functions. A key left out keeps the default its struct starts with.
 */
#pragma once

#include "engine/animation/AnimatorControllerDesc.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/physics/Rigidbody.h"
#include "game/content/ContentEnums.h"
#include "game/content/FieldReader.h"

// The content fields of the engine's own description structs, named as the engine names them.

// Animator parameters count and compare small things: speeds, flags, steps.
inline const Range kParameterValue = Between(-1'000'000, 1'000'000);

// The three defaults are read whatever the type says; the type does not choose among them here.
template <>
struct Fields<engine::AnimatorParameterDesc> {
  static void Describe(FieldReader& r, engine::AnimatorParameterDesc& d) {
    r.Required("name", d.name);
    r.Required("type", d.type);
    r.Optional("defaultFloat", d.defaultFloat, kParameterValue);
    r.Optional("defaultInt", d.defaultInt, kParameterValue);
    r.Optional("defaultBool", d.defaultBool);
  }
};

template <>
struct Fields<engine::AnimatorConditionDesc> {
  static void Describe(FieldReader& r, engine::AnimatorConditionDesc& d) {
    r.Required("parameter", d.parameter);
    r.Required("mode", d.mode);
    r.Optional("threshold", d.threshold, kParameterValue);
  }
};

template <>
struct Fields<engine::AnimatorTransitionDesc> {
  static void Describe(FieldReader& r, engine::AnimatorTransitionDesc& d) {
    r.Optional("from", d.from);
    r.Required("to", d.to);
    // Each element starts from a default-constructed condition, so nothing carries over from the
    // one before it.
    r.Optional("conditions", d.conditions);
    r.Optional("duration", d.duration, Between(0, 10));
    r.Optional("hasExitTime", d.hasExitTime);
    r.Optional("exitTime", d.exitTime, Between(0, 100));
  }
};

template <>
struct Fields<engine::AnimatorStateDesc> {
  static void Describe(FieldReader& r, engine::AnimatorStateDesc& d) {
    r.Required("name", d.name);
    r.Optional("motion", d.motion);
    // Zero is refused for the length but accepted for the speed.
    r.Optional("length", d.length, AboveAndAtMost(0, 60));
    r.Optional("loop", d.loop);
    r.Optional("speed", d.speed, Between(0, 100));
    r.Optional("speedParameter", d.speedParameter);
  }
};

template <>
struct Fields<engine::AnimatorLayerDesc> {
  static void Describe(FieldReader& r, engine::AnimatorLayerDesc& d) {
    r.Optional("name", d.name);
    r.Optional("weight", d.weight, Between(0, 1));
    // Required asks for the key alone; an empty list counts as written.
    r.Required("states", d.states);
    r.Optional("defaultState", d.defaultState);
    r.Optional("transitions", d.transitions);
  }
};

template <>
struct Fields<engine::AnimatorControllerDesc> {
  static void Describe(FieldReader& r, engine::AnimatorControllerDesc& d) {
    r.Optional("name", d.name);
    r.Optional("parameters", d.parameters);
    r.Required("layers", d.layers);
  }
};

// The game decides when a body is kinematic; content gives its physical make.
template <>
struct Fields<engine::RigidbodySettings> {
  // isKinematic has no key here, so writing it is reported as an unknown key and the target's
  // value stays.
  static void Describe(FieldReader& r, engine::RigidbodySettings& d) {
    r.Required("mass", d.mass, AboveAndAtMost(0, 1000).Because("kilograms"));
    r.Optional("drag", d.drag, Between(0, 100));
    r.Optional("angularDrag", d.angularDrag, Between(0, 100));
    r.Optional("useGravity", d.useGravity);
    r.Optional("constraints", d.constraints);
  }
};

template <>
struct Fields<engine::FloatingJoystick::Settings> {
  static void Describe(FieldReader& r, engine::FloatingJoystick::Settings& d) {
    r.Optional("radius", d.radius, AboveAndAtMost(0, 1000).Because("screen pixels"));
    r.Optional("radiusOfShortSide", d.radiusOfShortSide,
               Between(0, 1).Because("a share of the screen's short side; 0 keeps the radius"));
    // Half open: 0 is accepted and 1 is refused.
    r.Optional("deadZone", d.deadZone, AtLeastAndBelow(0, 1));
  }
};
