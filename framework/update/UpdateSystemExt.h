#pragma once

#include <concepts>

#include "engine/core/Component.h"
#include "framework/update/IAnyUpdatable.h"
#include "framework/update/IFixedUpdatable.h"
#include "framework/update/ILateUpdatable.h"
#include "framework/update/ISecondUpdatable.h"
#include "framework/update/ITickUpdatable.h"
#include "framework/update/IUpdatable.h"

// What game code calls to start and stop its updates. Every request is buffered by the
// systems and takes effect at that list's next pass.
namespace UpdateSystemExt {

void StartUpdate(IUpdatable& element);
void StopUpdate(IUpdatable& element);
void StartSecondUpdate(ISecondUpdatable& element);
void StopSecondUpdate(ISecondUpdatable& element);
void StartFixedUpdate(IFixedUpdatable& element);
void StopFixedUpdate(IFixedUpdatable& element);
void StartLateUpdate(ILateUpdatable& element);
void StopLateUpdate(ILateUpdatable& element);
void StartTickUpdate(ITickUpdatable& element);
void StopTickUpdate(ITickUpdatable& element);

// Every kind the element implements, in this order: frame, second, physics step, late, tick.
void StartAllUpdates(IAnyUpdatable& element);
void StopAllUpdates(IAnyUpdatable& element);

namespace detail {
void StartComponentUpdates(engine::Component& element);
void StopComponentUpdates(engine::Component& element);
}  // namespace detail

// A scene component: only frame, physics step and late, in this order, each if implemented.
// Second and tick updates of a component go through the single-kind functions, or through
// the IAnyUpdatable overload on an IAnyUpdatable reference.
template <class T>
requires std::derived_from<T, engine::Component>
void StartAllUpdates(T& element) { detail::StartComponentUpdates(element); }

template <class T>
requires std::derived_from<T, engine::Component>
void StopAllUpdates(T& element) { detail::StopComponentUpdates(element); }

}  // namespace UpdateSystemExt
