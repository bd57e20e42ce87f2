#pragma once

#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/core/Weak.h"
#include "framework/pooling/GenericPooler.h"
#include "framework/pooling/IGenericPoolElement.h"

// A generic pooler whose elements need not hand themselves back: every MoveBackToPoolEachX
// seconds of physics time it decommissions each handed-out element that reports IsAvailable.
// Meant for fire-and-forget objects such as one-shot sound emitters.
class AutoPooler : public GenericPooler {
 public:
  const engine::Template* AudioObjectTemplate = nullptr;  // the pooled audio object
  float MoveBackToPoolEachX = 5.f;                        // sweep period, seconds

  // Registers as PoolingExt's auto pooler (not as its generic pooler).
  void AfterCreated() override;
  // Copies made on demand here come back here.
  void OnEngineInstantiatePostProcess(IGenericPoolElement& element) override;

  // The sweep. A failure is logged and ends this sweep; what it had collected stays in the
  // cache and is decommissioned again by the next one.
  void CheckAndReturn();

  float Timer() const { return _timer; }  // seconds since the last sweep
  // Elements collected by a sweep that failed, waiting for the next one.
  const std::vector<engine::Weak<IGenericPoolElement>>& Cache() const { return _cache; }

 protected:
  void Start() override;

 private:
  // Once per physics step until the pooler is inactive or disabled; never restarted.
  engine::Routine SweepEachPhysicsStep();

  float _timer = 0.f;
  std::vector<engine::Weak<IGenericPoolElement>> _cache;  // weak: it may outlive a failed sweep
};
