#include "engine/ui/UiEventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/StaticServices.h"
#include "engine/core/Weak.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

struct State {
  std::vector<Canvas*> canvases;  // ascending sort order, stable
  Weak<Button> pressed;
  Subscription hook;
};

State& GetState() {
  static State* state = [] {
    auto* created = new State;
    created->canvases.reserve(16);
    RegisterStaticReset(&UiEventSystem::Reset);
    created->hook = FrameLoop::AddHook(FrameSlot::UiEvents, [](float) {
      UiEventSystem::Process({Input::PointerDown(), Input::PointerHeld(), Input::PointerUp(),
                              Input::PointerPosition()});
    });
    return created;
  }();
  return *state;
}

bool IsHit(const SceneObject& object, glm::vec2 point, Graphic*& graphic) {
  graphic = object.GetComponent<Graphic>();
  if (!graphic || !graphic->Enabled() || !graphic->RaycastTarget()) return false;
  const UiRect* rect = graphic->Rect();
  return rect && rect->ContainsScreenPoint(point) && UiGroup::StateAt(object).blocksRaycasts;
}

// Depth first in drawing order, so the last hit is the topmost.
void Walk(const SceneObject& object, glm::vec2 point, Graphic*& topmost) {
  if (!object.ActiveInHierarchy()) return;
  if (Graphic* graphic = nullptr; IsHit(object, point, graphic)) topmost = graphic;
  for (int i = 0; i < object.ChildCount(); ++i) Walk(object.Child(i), point, topmost);
}

bool IsNested(const Canvas& canvas) {
  const SceneObject* parent = canvas.sceneObject().Parent();
  return parent && parent->GetComponentInParent<Canvas>() != nullptr;
}

Button* ButtonAt(glm::vec2 point) {
  Graphic* hit = UiEventSystem::Raycast(point);
  return hit ? hit->sceneObject().GetComponentInParent<Button>() : nullptr;
}

}  // namespace

Graphic* UiEventSystem::Raycast(glm::vec2 screenPoint) {
  const State& state = GetState();
  for (auto it = state.canvases.rbegin(); it != state.canvases.rend(); ++it) {
    // Nested canvases are walked with their outer canvas.
    if (IsNested(**it)) continue;
    Graphic* topmost = nullptr;
    Walk((*it)->sceneObject(), screenPoint, topmost);
    if (topmost) return topmost;
  }
  return nullptr;
}

bool UiEventSystem::IsPointerOverUi() { return IsOverUi(Input::PointerPosition()); }

void UiEventSystem::Process(const Pointer& pointer) {
  State& state = GetState();
  if (pointer.down) {
    if (Button* old = state.pressed.Get()) old->SetPressed(false);
    Button* button = ButtonAt(pointer.position);
    state.pressed = (button && button->IsInteractable()) ? button : nullptr;
    if (Button* pressed = state.pressed.Get()) pressed->SetPressed(true);
  }
  if (pointer.up) {
    Button* pressed = state.pressed.Get();
    state.pressed = nullptr;
    if (!pressed) return;
    pressed->SetPressed(false);
    if (ButtonAt(pointer.position) == pressed) pressed->Click();
  }
}

Button* UiEventSystem::PressedButton() { return GetState().pressed.Get(); }

void UiEventSystem::AddCanvas(Canvas& canvas) {
  State& state = GetState();
  if (std::find(state.canvases.begin(), state.canvases.end(), &canvas) == state.canvases.end())
    state.canvases.push_back(&canvas);
  SortCanvases();
}

void UiEventSystem::RemoveCanvas(Canvas& canvas) { std::erase(GetState().canvases, &canvas); }

void UiEventSystem::SortCanvases() {
  std::vector<Canvas*>& canvases = GetState().canvases;
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    return a->SortOrder() < b->SortOrder();
  });
}

void UiEventSystem::Reset() {
  State& state = GetState();
  state.canvases.clear();
  state.pressed = nullptr;
}

}  // namespace engine
