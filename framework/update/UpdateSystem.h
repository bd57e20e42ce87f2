#pragma once

#include <string_view>

#include "engine/core/Routine.h"
#include "framework/update/IFixedUpdatable.h"
#include "framework/update/ILateUpdatable.h"
#include "framework/update/ISecondUpdatable.h"
#include "framework/update/IUpdatable.h"
#include "framework/update/UpdateList.h"

// Drives the game's per-frame and per-physics-step work: four call lists (frame, second,
// physics step, late), each walked once per pass, with every delta time scaled by TimeScale.
// A callback that throws is logged ("[Update] Unhandled ex:: ...") and leaves its list at the
// next pass; the frame loop goes on.
//
// Starts and stops are buffered and take effect at the start of that list's next pass, so they
// are safe from inside callbacks; the last request before the pass wins. The lists hold plain
// pointers and never own their members. Main thread only.
class UpdateSystem {
 public:
  UpdateSystem() = delete;

  static float TimeScale();
  static void SetTimeScale(float scale);
  // Sum of the scaled frame deltas, in seconds; written by the frame pass only.
  static float TimeTotal();

  static void StartUpdate(IUpdatable& updatable);
  static void StopUpdate(IUpdatable& updatable);
  static void StartSecondUpdate(ISecondUpdatable& updatable);
  static void StopSecondUpdate(ISecondUpdatable& updatable);
  static void StartFixedUpdate(IFixedUpdatable& updatable);
  static void StopFixedUpdate(IFixedUpdatable& updatable);
  static void StartLateUpdate(ILateUpdatable& updatable);
  static void StopLateUpdate(ILateUpdatable& updatable);

 private:
  friend void InstallUpdateSystems();
  friend class IUpdatable;
  friend class ISecondUpdatable;
  friend class IFixedUpdatable;
  friend class ILateUpdatable;

  struct State;
  static State& GetState();  // created on first use, never freed

  // Starts the three passes as micro-routines (frame, physics step, late). Runs once per host
  // run, after the first scene was created; registrations made earlier wait in the buffers.
  static void Init();
  static engine::Routine DoUpdate();
  static engine::Routine DoFixedUpdate();
  static engine::Routine DoLateUpdate();

  // The pass procedure: apply the buffered stops, then the starts, then call every member;
  // a member that throws is logged with failurePrefix and stopped.
  template <class T, void (T::*Callback)(float)>
  static void DoUpdateLogic(UpdateList<T>& list, float deltaTime, std::string_view failurePrefix);
  static void DoSecondUpdateLogic(UpdateList<ISecondUpdatable>& list, float deltaTime);

  // Interface destructors: drop a dying member from its list and buffers.
  template <class T>
  static void Forget(const T& updatable, std::string_view kind);
};
