/*
 * Turns pointer input into button presses and clicks, and keeps the sorted list of enabled
 * canvases. A FrameLoop hook, added when the shared State is built, feeds Input to Process: a
 * press remembers the button under it, and a release clicks if that button is still under the
 * pointer. Raycast, Process and LinkOfClick each rebuild the walk in one shared buffer, as its
 * items point into the scene and do not outlast a change.
 */
#include "engine/ui/UiEventSystem.h"

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/EngineServices.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/StaticService.h"
#include "engine/core/Weak.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiWalk.h"

namespace engine {
namespace {

struct State {
  static constexpr ServiceKey kService = kEngineServices.Key("UiEventSystem");
  std::vector<Canvas*> canvases;  // ascending sort order, stable
  std::vector<UiDrawItem> walk;   // scratch of the latest hit-test walk, storage kept
  // Held weakly because the button may go away between press and release; Process checks for null
  // before using it.
  Weak<Button> pressed;
  Subject<> clicked;
  Subscription hook;

  State() {
    canvases.reserve(16);
    hook = FrameLoop::AddHook(FrameSlot::UiEvents, [](float) {
      UiEventSystem::Process({Input::PointerDown(), Input::PointerHeld(), Input::PointerUp(),
                              Input::PointerPosition()});
    });
  }
  void Reset() { UiEventSystem::Reset(); }
};

State& GetState() { return StaticService<State>::Get(); }

Button* ButtonAt(std::span<const UiDrawItem> walk, glm::vec2 point) {
  const UiDrawItem* hit = UiWalk::HitTest(walk, point);
  return hit ? hit->graphic->sceneObject().GetComponentInParent<Button>() : nullptr;
}

}  // namespace

Graphic* UiEventSystem::Raycast(glm::vec2 screenPoint) {
  State& state = GetState();
  UiWalk::Build(state.walk);
  const UiDrawItem* hit = UiWalk::HitTest(state.walk, screenPoint);
  // The walk only reads the scene; the caller of a hit test may well change what it hit.
  return hit ? const_cast<Graphic*>(hit->graphic) : nullptr;
}

bool UiEventSystem::IsPointerOverUi() { return IsOverUi(Input::PointerPosition()); }

void UiEventSystem::Process(const Pointer& pointer) {
  State& state = GetState();
  // A pointer that is merely held or idle changes nothing, so such frames skip the cost of a walk.
  if (!pointer.down && !pointer.up) return;
  // One walk serves the press and the release of this frame.
  UiWalk::Build(state.walk);
  if (pointer.down) {
    // A second press with no release in between must not leave the earlier button marked as held.
    if (Button* old = state.pressed.Get()) old->SetPressed(false);
    Button* button = ButtonAt(state.walk, pointer.position);
    // A press on a button that is not interactable is forgotten at once, so enabling it before the
    // release gives no click.
    state.pressed = (button && button->IsInteractable()) ? button : nullptr;
    if (Button* pressed = state.pressed.Get()) pressed->SetPressed(true);
  }
  // Handled after the press, so a tap that begins and ends within one frame still clicks.
  if (pointer.up) {
    Button* pressed = state.pressed.Get();
    // Cleared before the early returns and the click, so a cancelled press leaves nothing behind
    // and listeners find no pressed button.
    state.pressed = nullptr;
    if (!pressed) return;
    pressed->SetPressed(false);
    // Sliding off the button, or its being switched off while held, cancels the click.
    if (ButtonAt(state.walk, pointer.position) != pressed || !pressed->IsInteractable()) return;
    pressed->Click();
    state.clicked.OnNext();
  }
}

std::span<Canvas* const> UiEventSystem::Canvases() { return GetState().canvases; }

Button* UiEventSystem::PressedButton() { return GetState().pressed.Get(); }

Subject<>& UiEventSystem::Clicked() { return GetState().clicked; }

std::string_view UiEventSystem::LinkOfClick(glm::vec2 down, glm::vec2 up) {
  State& state = GetState();
  UiWalk::Build(state.walk);
  const Button* button = ButtonAt(state.walk, up);
  // Mirrors the conditions of a click in Process, but without touching the pressed state.
  if (!button || !button->IsInteractable() || ButtonAt(state.walk, down) != button) return {};
  // The view points into the button's own string, so it holds only until the link changes or the
  // button is destroyed.
  return button->Link();
}

void UiEventSystem::AddCanvas(Canvas& canvas) {
  State& state = GetState();
  // Adding a canvas twice keeps a single entry.
  if (std::find(state.canvases.begin(), state.canvases.end(), &canvas) == state.canvases.end())
    state.canvases.push_back(&canvas);
  SortCanvases();
}

void UiEventSystem::RemoveCanvas(Canvas& canvas) { std::erase(GetState().canvases, &canvas); }

void UiEventSystem::SortCanvases() {
  std::vector<Canvas*>& canvases = GetState().canvases;
  // Stable, so canvases of equal order keep their relative places when another one changes.
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    return a->SortOrder() < b->SortOrder();
  });
}

// Leaves the frame hook alone, since only State's constructor adds it.
void UiEventSystem::Reset() {
  State& state = GetState();
  state.canvases.clear();
  state.pressed = nullptr;
  state.clicked.Clear();
}

}  // namespace engine
