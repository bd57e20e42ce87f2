#pragma once

#include <glm/glm.hpp>
#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/pooling/IGenericPoolElement.h"
#include "framework/pooling/PoolingExt.h"

// A pooled element that counts what the pools ask of it and hands itself back the way a
// case wants.
class TestElement : public IGenericPoolElement {
 public:
  enum class Returns { Always, Tolerant, Never };

  Returns returns = Returns::Always;
  bool available = false;
  bool failDecommission = false;
  int commissions = 0;
  int decommissions = 0;
  glm::vec3 parkAt{-1.f, -2.f, -3.f};  // where Decommission puts the object

  bool IsAvailable() const override { return available; }

  void Commission() override {
    ++commissions;
    sceneObject().SetActive(true);
  }

  void Decommission() override {
    ++decommissions;
    if (failDecommission) throw std::runtime_error("decommission failed");
    sceneObject().SetActive(false);
    transform().SetPosition(parkAt);
    if (returns == Returns::Always) PoolingExt::ReturnToPool(*this);
    if (returns == Returns::Tolerant) PoolingExt::TryReturnToPool(*this);
  }
};

// A second element type, for asking a pool for the wrong one.
class OtherElement : public IGenericPoolElement {
 public:
  bool IsAvailable() const override { return false; }
  void Commission() override {}
  void Decommission() override {}
};
