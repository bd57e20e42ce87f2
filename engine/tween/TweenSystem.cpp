/*
 * Keeps tweens in reusable slots and moves their targets as time passes. Update adds the frame's
 * time to the top-level slots and Evaluate writes the property's value for that time; a sequence
 * sets its children's time from its own and evaluates them in turn. An id pairs a slot number with
 * a generation, which changes when the slot is freed, so an old id finds nothing. Completion
 * callbacks run in the middle of this work and may kill or create tweens, so the generation is
 * compared again before a slot is used further.
 */
#include "engine/tween/TweenSystem.h"

#include <cassert>
#include <cmath>
#include <deque>
#include <vector>

#include "engine/core/EngineServices.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StaticService.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

// Frame times summed in floats fall short by rounding: a 1 s tween over sixty 1/60 s frames
// must still end on the sixtieth.
constexpr float kEndTolerance = 1e-5f;

struct State {
  static constexpr ServiceKey kService = kEngineServices.Key("TweenSystem");
  std::deque<TweenSlot> slots;  // a deque: callbacks may add tweens while a slot is in use
  std::vector<std::uint32_t> freeSlots;
  // Raised before each pass, so it is at least 1 during one; a slot's bornInPass of 0 therefore
  // means "made outside a pass".
  std::uint64_t passSerial = 0;
  bool inPass = false;
  Subscription hook;

  State() {
    freeSlots.reserve(256);
    hook = FrameLoop::AddHook(FrameSlot::Tweens, &TweenSystem::Update);
  }
  void Reset() { TweenSystem::Reset(); }
};

State& GetState() { return StaticService<State>::Get(); }

// The casts are unchecked and rely on the kind asserted in Create. Values with fewer than three
// components are padded with zeros, which Write drops again.
glm::vec3 Read(TweenProperty property, Object& target) {
  switch (property) {
    case TweenProperty::Scale:
      return static_cast<SceneObject&>(target).transform().LocalScale();
    case TweenProperty::LocalPosition:
      return static_cast<SceneObject&>(target).transform().LocalPosition();
    case TweenProperty::Size:
      return glm::vec3(static_cast<UiRect&>(target).SizeDelta(), 0.f);
    case TweenProperty::AnchoredPosition:
      return glm::vec3(static_cast<UiRect&>(target).AnchoredPosition(), 0.f);
    case TweenProperty::GroupAlpha:
      return glm::vec3(static_cast<UiGroup&>(target).Alpha(), 0, 0);
    case TweenProperty::GraphicAlpha:
      return glm::vec3(static_cast<Graphic&>(target).Alpha(), 0, 0);
    case TweenProperty::Sequence:
      break;
  }
  return glm::vec3(0.f);
}

void Write(TweenProperty property, Object& target, glm::vec3 value) {
  switch (property) {
    case TweenProperty::Scale:
      static_cast<SceneObject&>(target).transform().SetLocalScale(value);
      break;
    case TweenProperty::LocalPosition:
      static_cast<SceneObject&>(target).transform().SetLocalPosition(value);
      break;
    case TweenProperty::Size:
      static_cast<UiRect&>(target).SetSizeDelta(glm::vec2(value));
      break;
    case TweenProperty::AnchoredPosition:
      static_cast<UiRect&>(target).SetAnchoredPosition(glm::vec2(value));
      break;
    case TweenProperty::GroupAlpha:
      static_cast<UiGroup&>(target).SetAlpha(value.x);
      break;
    case TweenProperty::GraphicAlpha:
      static_cast<Graphic&>(target).SetAlpha(value.x);
      break;
    case TweenProperty::Sequence:
      break;
  }
}

// Read and Write cast the target to the kind the property moves; a target already gone fits
// (the tween removes itself when it first moves).
[[maybe_unused]] bool TargetFits(TweenProperty property, ObjectId target) {
  if (property == TweenProperty::Sequence) return target == ObjectId{};
  Object* object = ResolveObject(target);
  switch (property) {
    case TweenProperty::Scale:
    case TweenProperty::LocalPosition:
      return !object || dynamic_cast<SceneObject*>(object);
    case TweenProperty::Size:
    case TweenProperty::AnchoredPosition:
      return !object || dynamic_cast<UiRect*>(object);
    case TweenProperty::GroupAlpha:
      return !object || dynamic_cast<UiGroup*>(object);
    case TweenProperty::GraphicAlpha:
      return !object || dynamic_cast<Graphic*>(object);
    case TweenProperty::Sequence:
      break;
  }
  return false;
}

// Frees a slot and, for a sequence, its children at every depth, without running callbacks. The
// raised generation makes the ids given out so far stale. A second call on a freed slot returns at
// once, so an index enters the free list only once per use.
void Free(State& state, std::uint32_t index) {
  TweenSlot& slot = state.slots[index];
  if (!slot.alive) return;
  slot.alive = false;
  ++slot.generation;
  slot.onComplete = nullptr;
  for (const TweenSlot::Child& child : slot.children)
    if (child.id.index != 0 && TweenSystem::Find(child.id)) Free(state, child.id.index - 1);
  slot.children.clear();
  state.freeSlots.push_back(index);
}

bool Evaluate(State& state, std::uint32_t index);

bool IsSame(const TweenSlot& slot, std::uint32_t generation) {
  return slot.alive && slot.generation == generation;
}

// Runs a finished tween's callback once; true when the tween is still the same one after it.
bool RunCompletion(State& state, std::uint32_t index) {
  TweenSlot& slot = state.slots[index];
  slot.finished = true;
  const std::uint32_t generation = slot.generation;
  if (slot.onComplete) {
    // The callback leaves the slot before it runs: it may kill its own tween, and Free would
    // otherwise destroy the function while it executes.
    std::function<void()> callback = std::move(slot.onComplete);
    slot.onComplete = nullptr;
    callback();
  }
  return IsSame(state.slots[index], generation);
}

bool EvaluateSequence(State& state, TweenSlot& sequence, float local) {
  const std::uint32_t generation = sequence.generation;
  for (std::size_t i = 0; i < sequence.children.size(); ++i) {
    // A copy, since a callback that adds to this sequence can move the vector's storage.
    const TweenSlot::Child child = sequence.children[i];
    TweenSlot* slot = TweenSystem::Find(child.id);
    if (!slot || slot->finished) continue;
    slot->elapsed = local - child.at;
    if (slot->elapsed < 0.f) continue;
    if (Evaluate(state, child.id.index - 1)) RunCompletion(state, child.id.index - 1);
    // A callback that killed the sequence may have handed its slot to a new tween.
    if (!IsSame(sequence, generation)) return false;
  }
  return local + kEndTolerance >= sequence.duration;
}

// Puts the tween at its elapsed time; true when that is its end.
bool Evaluate(State& state, std::uint32_t index) {
  TweenSlot& slot = state.slots[index];
  const float local = slot.elapsed - slot.delay;
  if (local < 0.f) return false;
  if (slot.property == TweenProperty::Sequence) return EvaluateSequence(state, slot, local);

  Object* target = ResolveObject(slot.target);
  // The tween goes without its callback: returning false tells the callers that no end was
  // reached.
  if (!target) {
    Free(state, index);
    return false;
  }
  // Taken at the first move after the delay, so changes made to the property during the delay
  // count. The flag survives a restart, which therefore replays from the same value.
  if (!slot.fromCaptured) {
    slot.from = Read(slot.property, *target);
    slot.fromCaptured = true;
  }
  float progress = 1.f;
  bool done = true;
  const bool yoyo = slot.loopType == LoopType::Yoyo;
  if (slot.duration > 0.f) {
    const bool endless = slot.loops < 0;
    if (!endless && local + kEndTolerance >= slot.duration * static_cast<float>(slot.loops)) {
      // A yoyo with an even number of loops ends where it began: two loops of 1 s finish at 2 s
      // with progress 0, three finish at 3 s with progress 1.
      progress = (yoyo && slot.loops % 2 == 0) ? 0.f : 1.f;
    } else {
      // Splits the time into whole loops and the part of the current one. For a duration of 2 s
      // and local 3.5 s, loop is 1 and progress 0.75; a yoyo runs odd loops backwards, giving
      // 0.25.
      const float loop = std::floor(local / slot.duration);
      progress = (local - loop * slot.duration) / slot.duration;
      if (yoyo && static_cast<long long>(loop) % 2 == 1) progress = 1.f - progress;
      done = false;
    }
  }
  Write(slot.property, *target, glm::mix(slot.from, slot.to, EaseValue(slot.ease, progress)));
  return done;
}

// Rewinds the slot and its children at every depth. No target is written here; the objects move at
// the next evaluation.
void ResetTimeline(State& state, TweenSlot& slot) {
  slot.elapsed = 0.f;
  slot.finished = false;
  for (const TweenSlot::Child& child : slot.children)
    if (TweenSlot* c = TweenSystem::Find(child.id)) ResetTimeline(state, *c);
}

}  // namespace

TweenId TweenSystem::Create(TweenProperty property, ObjectId target, glm::vec3 to, float duration) {
  assert(TargetFits(property, target) &&
         "TweenSystem::Create: the target is not of the kind the property moves (Scale: a scene "
         "object; Size, AnchoredPosition: a UiRect; the alphas: a UiGroup or a Graphic; a "
         "sequence: none)");
  State& state = GetState();
  std::uint32_t index;
  if (!state.freeSlots.empty()) {
    index = state.freeSlots.back();
    state.freeSlots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(state.slots.size());
    state.slots.emplace_back();
  }
  TweenSlot& slot = state.slots[index];
  std::vector<TweenSlot::Child> children = std::move(slot.children);  // keeps its storage
  // The generation must outlive the wipe: back at 1, ids from the slot's earlier uses would match
  // again.
  const std::uint32_t generation = slot.generation;
  slot = TweenSlot{};
  slot.generation = generation;
  slot.children = std::move(children);
  slot.children.clear();
  slot.alive = true;
  slot.property = property;
  slot.target = target;
  slot.to = to;
  slot.duration = std::max(0.f, duration);
  // Update skips a slot born in its own pass. Otherwise a callback's tween would move at once or a
  // frame later depending on whether its slot lies ahead of the loop or behind it.
  slot.bornInPass = state.inPass ? state.passSerial : 0;
  return {index + 1, generation};
}

// Look the id up again after anything that can run a callback: the pointer stays readable, but the
// slot may hold another tween by then.
TweenSlot* TweenSystem::Find(TweenId id) {
  State& state = GetState();
  if (id.index == 0 || id.index > state.slots.size()) return nullptr;
  TweenSlot& slot = state.slots[id.index - 1];
  return slot.alive && slot.generation == id.generation ? &slot : nullptr;
}

void TweenSystem::Kill(TweenId id, bool complete) {
  State& state = GetState();
  TweenSlot* slot = Find(id);
  if (!slot) return;
  if (complete && !slot->finished) {
    slot->loops = 1;  // an endless tween ends at its end value too
    // With one loop, a delay of 0.5 s and a duration of 2 s this is 2.5 s, so Evaluate lands on
    // the end value. For a sequence it also finishes the remaining children and runs their
    // callbacks.
    slot->elapsed = slot->TotalDuration();
    Evaluate(state, id.index - 1);
    // Evaluate may have removed the tween, through a lost target or a child's callback, and the
    // completion callback may do so too; the slot must not be freed then, as it may already be in
    // use again.
    if (!Find(id) || !RunCompletion(state, id.index - 1)) return;
  }
  Free(state, id.index - 1);
}

bool TweenSystem::Adopt(TweenId sequenceId, TweenId childId, float atSeconds) {
  TweenSlot* sequence = Find(sequenceId);
  TweenSlot* child = Find(childId);
  if (!sequence || !child || child == sequence || child->nested ||
      sequence->property != TweenProperty::Sequence)
    return false;
  child->nested = true;
  child->elapsed = 0.f;
  sequence->children.push_back({childId, atSeconds});
  sequence->lastStart = atSeconds;
  // Grows the sequence to cover the child: a child with 0.5 s delay and two loops of 1 s, placed
  // at 1 s, needs 3.5 s. An earlier, longer child keeps the length.
  sequence->duration = std::max(sequence->duration, atSeconds + child->TotalDuration());
  return true;
}

void TweenSystem::Update(float deltaTime) {
  State& state = GetState();
  const std::uint64_t serial = ++state.passSerial;
  // A callback's exception leaves the pass (the frame loop logs it); the pass flag must not
  // outlive it.
  struct PassScope {
    State& s;
    explicit PassScope(State& st) : s(st) { s.inPass = true; }
    ~PassScope() { s.inPass = false; }
  } scope(state);
  // The size is read again each time round because callbacks can add slots.
  for (std::uint32_t i = 0; i < state.slots.size(); ++i) {
    TweenSlot& slot = state.slots[i];
    if (!slot.alive || slot.nested || !slot.playing || slot.finished || slot.bornInPass == serial)
      continue;
    // Noted before Evaluate, which can run the callbacks of a sequence's children; one of them may
    // free this slot and fill it with another tween.
    const std::uint32_t generation = slot.generation;
    slot.elapsed += deltaTime;
    if (!Evaluate(state, i) || !IsSame(state.slots[i], generation)) continue;
    // With auto-kill off the ended tween keeps its slot, skipped by later passes until it is
    // restarted or killed.
    if (RunCompletion(state, i) && state.slots[i].autoKill) Free(state, i);
  }
}

// Counts paused tweens and ended ones that were kept; a sequence counts as one, without its
// children.
int TweenSystem::ActiveCount() {
  int count = 0;
  for (const TweenSlot& slot : GetState().slots) count += slot.alive && !slot.nested;
  return count;
}

void TweenSystem::Reset() {
  State& state = GetState();
  // The slots stay in the deque with raised generations, so ids from before the reset remain dead.
  for (std::uint32_t i = 0; i < state.slots.size(); ++i) Free(state, i);
  state.inPass = false;
}

void TweenSystem::Restart(TweenId id) {
  if (TweenSlot* slot = Find(id)) {
    ResetTimeline(GetState(), *slot);
    slot->playing = true;
  }
}

}  // namespace engine
