/*
 * Thin forwarding layer between game code and the update systems: tick requests go to
 * TickUpdateSystem, the other kinds to UpdateSystem. The single-kind functions pass the reference
 * straight on, while the combined ones find out at run time which interfaces an object has and
 * call the matching single-kind function for each. No state is kept here, so buffering and
 * ordering are left to the systems.
 */
#include "framework/update/UpdateSystemExt.h"

#include "framework/update/TickUpdateSystem.h"
#include "framework/update/UpdateSystem.h"

namespace UpdateSystemExt {

void StartUpdate(IUpdatable& element) { UpdateSystem::StartUpdate(element); }
void StopUpdate(IUpdatable& element) { UpdateSystem::StopUpdate(element); }
void StartSecondUpdate(ISecondUpdatable& element) { UpdateSystem::StartSecondUpdate(element); }
void StopSecondUpdate(ISecondUpdatable& element) { UpdateSystem::StopSecondUpdate(element); }
void StartFixedUpdate(IFixedUpdatable& element) { UpdateSystem::StartFixedUpdate(element); }
void StopFixedUpdate(IFixedUpdatable& element) { UpdateSystem::StopFixedUpdate(element); }
void StartLateUpdate(ILateUpdatable& element) { UpdateSystem::StartLateUpdate(element); }
void StopLateUpdate(ILateUpdatable& element) { UpdateSystem::StopLateUpdate(element); }
void StartTickUpdate(ITickUpdatable& element) { TickUpdateSystem::StartTickUpdate(element); }
void StopTickUpdate(ITickUpdatable& element) { TickUpdateSystem::StopTickUpdate(element); }

// Each dynamic_cast looks at the object's full type, not at IAnyUpdatable, so one object can enter
// several lists: a class with IUpdatable and ILateUpdatable passes the first and fourth tests and
// gets two requests.
void StartAllUpdates(IAnyUpdatable& element) {
  if (auto* frame = dynamic_cast<IUpdatable*>(&element)) StartUpdate(*frame);
  if (auto* second = dynamic_cast<ISecondUpdatable*>(&element)) StartSecondUpdate(*second);
  if (auto* fixed = dynamic_cast<IFixedUpdatable*>(&element)) StartFixedUpdate(*fixed);
  if (auto* late = dynamic_cast<ILateUpdatable*>(&element)) StartLateUpdate(*late);
  if (auto* tick = dynamic_cast<ITickUpdatable*>(&element)) StartTickUpdate(*tick);
}

// Tests the same kinds as StartAllUpdates; a kind added to one must be added to the other, or
// objects would stay in that list after a stop.
void StopAllUpdates(IAnyUpdatable& element) {
  if (auto* frame = dynamic_cast<IUpdatable*>(&element)) StopUpdate(*frame);
  if (auto* second = dynamic_cast<ISecondUpdatable*>(&element)) StopSecondUpdate(*second);
  if (auto* fixed = dynamic_cast<IFixedUpdatable*>(&element)) StopFixedUpdate(*fixed);
  if (auto* late = dynamic_cast<ILateUpdatable*>(&element)) StopLateUpdate(*late);
  if (auto* tick = dynamic_cast<ITickUpdatable*>(&element)) StopTickUpdate(*tick);
}

namespace detail {

// Takes the component by its base type, so the kinds are found from the object itself and not from
// the template argument of the caller in the header.
void StartComponentUpdates(engine::Component& element) {
  if (auto* frame = dynamic_cast<IUpdatable*>(&element)) StartUpdate(*frame);
  if (auto* fixed = dynamic_cast<IFixedUpdatable*>(&element)) StartFixedUpdate(*fixed);
  if (auto* late = dynamic_cast<ILateUpdatable*>(&element)) StartLateUpdate(*late);
}

void StopComponentUpdates(engine::Component& element) {
  if (auto* frame = dynamic_cast<IUpdatable*>(&element)) StopUpdate(*frame);
  if (auto* fixed = dynamic_cast<IFixedUpdatable*>(&element)) StopFixedUpdate(*fixed);
  if (auto* late = dynamic_cast<ILateUpdatable*>(&element)) StopLateUpdate(*late);
}

}  // namespace detail

}  // namespace UpdateSystemExt
