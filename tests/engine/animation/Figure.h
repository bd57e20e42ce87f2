/*
 * Builds the controller and the figure that the animation tests share. BodyControllerDesc returns
 * a fresh description by value, so a test can edit its copy before compiling it; BodyController
 * compiles it unchanged. MakeFigure creates the scene objects for the rig and puts an Animator
 * with the given controller on the root. The tests rely on the names, list order, lengths and
 * blend times given here.
 */
#pragma once

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"

namespace animtest {

using engine::AnimatorConditionMode;
using engine::AnimatorParameterType;
using Motion = engine::ProceduralMotion::Motion;

// A body's controller as the content builds it: idle, a run scaled by "speed", a fall on
// "fallen" from any state, and a one-shot turn that returns to idle.
inline engine::AnimatorControllerDesc BodyControllerDesc() {
  // The order is part of the contract: tests use state 1 for Run, state 2 for Fall, and edit
  // transitions by index. A transition without a source, like the one to Fall, leaves any state.
  return {
      .name = "body",
      .parameters = {{.name = "speed", .type = AnimatorParameterType::Float},
                     {.name = "fallen", .type = AnimatorParameterType::Trigger},
                     {.name = "turnRight", .type = AnimatorParameterType::Trigger}},
      .layers = {{
          .name = "Base Layer",
          .states =
              {{.name = "Idle", .length = 2.f, .motion = Motion::Idle},
               {.name = "Run", .length = 0.5f, .speedParameter = "speed", .motion = Motion::Run},
               {.name = "Fall", .length = 1.f, .loop = false, .motion = Motion::FallBackward},
               {.name = "TurnRight", .length = 0.5f, .loop = false, .motion = Motion::TurnRight}},
          .transitions =
              {{.from = "Idle",
                .to = "Run",
                .conditions = {{"speed", AnimatorConditionMode::Greater, 0.01f}},
                .duration = 0.2f},
               {.from = "Run",
                .to = "Idle",
                .conditions = {{"speed", AnimatorConditionMode::Less, 0.01f}},
                .duration = 0.2f},
               {.to = "Fall", .conditions = {{"fallen"}}, .duration = 0.1f},
               {.from = "Idle", .to = "TurnRight", .conditions = {{"turnRight"}}, .duration = 0.f},
               {.from = "TurnRight", .to = "Idle", .duration = 0.f, .hasExitTime = true}},
      }},
  };
}

inline std::shared_ptr<const engine::AnimatorController> BodyController() {
  return std::make_shared<engine::AnimatorController>(BodyControllerDesc());
}

// A figure with the full rig: model root (with the animator) > Body > Head, arms, legs.
struct Figure {
  // Plain pointers to objects of the scene; the figure owns none of them and must not be used
  // after they are gone.
  engine::SceneObject* root = nullptr;
  engine::SceneObject* body = nullptr;
  engine::Animator* animator = nullptr;

  // The name must be "Body" or one of its children, as the result of FindChild is dereferenced
  // directly. "Body" is handled apart because it is not its own child.
  engine::SceneObject& Part(std::string_view name) const {
    return name == "Body" ? *body : *body->FindChild(name);
  }
};

// Places each part at its joint height relative to Body, which itself stays at its default
// position until a test moves it.
inline Figure MakeFigure(engine::Scene& scene, std::shared_ptr<const engine::AnimatorController> c,
                         std::string name = "Runner") {
  Figure f;
  f.root = &scene.CreateObject(std::move(name));
  f.body = &scene.CreateObject("Body", f.root);
  scene.CreateObject("Head", f.body).transform().SetLocalPosition({0.f, 1.6f, 0.f});
  scene.CreateObject("ArmL", f.body).transform().SetLocalPosition({-0.4f, 1.3f, 0.f});
  scene.CreateObject("ArmR", f.body).transform().SetLocalPosition({0.4f, 1.3f, 0.f});
  scene.CreateObject("LegL", f.body).transform().SetLocalPosition({-0.15f, 0.8f, 0.f});
  scene.CreateObject("LegR", f.body).transform().SetLocalPosition({0.15f, 0.8f, 0.f});
  f.animator = &f.root->AddComponent<engine::Animator>(std::move(c));
  return f;
}

}  // namespace animtest
