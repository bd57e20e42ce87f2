/*
 * Turns the enabled canvases into one flat list of draw items, in the order they are painted.
 * Build starts a Visit at each active outermost canvas, and Visit passes frame, group state and
 * press mapping down by value, so siblings cannot affect each other. Emit appends one item per
 * graphic with two rectangles: one to draw, which shrinks with a pressed button, and one to hit,
 * which does not. HitTest reads the same list backwards, so what is painted last is hit first.
 */
#include "engine/ui/UiWalk.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiGroup.h"

namespace engine {
namespace {

// Shared by the visits of one Build; canvasOrder is set before each outermost canvas, so graphics
// under a nested canvas carry the outer one's order.
struct Pass {
  std::vector<UiDrawItem>& items;
  int canvasOrder = 0;
  UiRect::Rect screen;
};

// A group can only narrow what it inherits: interactable and blocksRaycasts, once false, stay
// false further down unless a group ignores its parents. With alpha 0.5 above and 0.5 here the
// result is 0.25; if this group ignores its parents it is 0.5.
UiGroup::State Combine(const UiGroup::State& above, const SceneObject& object) {
  const UiGroup* group = object.GetComponent<UiGroup>();
  if (!group || !group->Enabled()) return above;
  UiGroup::State state = group->IgnoreParentGroups() ? UiGroup::State{} : above;
  state.alpha *= group->Alpha();
  state.interactable = state.interactable && group->Interactable();
  state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
  return state;
}

// Strict on both sides, so rectangles that merely share an edge do not overlap: one starting at x
// = 1080 is outside a screen 1080 wide.
bool Overlaps(const UiRect::Rect& a, const UiRect::Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Looks for the button on the graphic's own object; white leaves the colour unchanged when
// multiplied in.
glm::vec4 TintOf(const Graphic& graphic) {
  const Button* button = graphic.GetComponent<Button>();
  return button && button->TargetGraphic() == &graphic ? button->Tint() : glm::vec4(1.f);
}

// A negative scale swaps the corners, so they are sorted again; Contains and Overlaps need min
// below max.
UiRect::Rect ScreenRectOf(const UiRect::Frame& frame) {
  const glm::vec2 a = frame.toScreen.Apply(frame.rect.min);
  const glm::vec2 b = frame.toScreen.Apply(frame.rect.max);
  return {glm::min(a, b), glm::max(a, b)};
}

// `inner` first, then `outer`.
UiRect::Mapping Then(const UiRect::Mapping& inner, const UiRect::Mapping& outer) {
  // Expands outer.offset + outer.scale * (inner.offset + inner.scale * p).
  return {outer.scale * inner.scale, outer.offset + outer.scale * inner.offset};
}

// A pressed button is drawn shrunk about its centre, with all that lies on it; where it is hit
// stays put, so a finger at its edge still releases on it.
UiRect::Mapping PressOf(const SceneObject& object, const UiRect::Frame& frame,
                        const UiRect::Mapping& above) {
  // The shrink works in screen pixels, after the frame's own mapping. With the centre at 100 and
  // scale 0.9 the offset is 10: the centre stays at 10 + 90 = 100, while an edge at 50 moves to
  // 55. A shrink from further up is applied after this one.
  const Button* button = object.GetComponent<Button>();
  if (!button || !button->IsPressed() || button->PressedScale() == 1.f) return above;
  const UiRect::Rect rect = ScreenRectOf(frame);
  const glm::vec2 centre = (rect.min + rect.max) * 0.5f;
  const float scale = button->PressedScale();
  return Then({glm::vec2(scale), centre * (1.f - scale)}, above);
}

void Emit(Pass& pass, const Graphic& graphic, const UiRect::Frame& frame,
          const UiGroup::State& group, const UiRect::Mapping& press) {
  UiDrawItem item;
  item.graphic = &graphic;
  // Taken before the press mapping, which is what keeps the hit area still while the picture
  // shrinks.
  item.hitRect = ScreenRectOf(frame);
  const glm::vec2 a = press.Apply(item.hitRect.min);
  const glm::vec2 b = press.Apply(item.hitRect.max);
  item.screenRect = {glm::min(a, b), glm::max(a, b)};
  item.scale = glm::abs(frame.toScreen.scale * press.scale);
  item.color = graphic.Color() * TintOf(graphic);
  item.color.a *= group.alpha;
  item.canvasOrder = pass.canvasOrder;
  item.hitTarget = graphic.RaycastTarget() && group.blocksRaycasts;
  bool hasContent = true;
  if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
    item.image = image;
    item.shape = image->Shape();
    // The smaller axis decides, so an uneven scale does not enlarge the corners beyond what the
    // tighter side allows: radius 10 at scale (2, 1) stays 10.
    item.cornerRadius = image->CornerRadius() * std::min(item.scale.x, item.scale.y);
    item.fill = image->Fill();
    item.fillAmount = image->FillAmount();
    // The fill amount counts only when a fill method is set; without one, an amount of 0 still
    // draws the whole image.
    hasContent = item.fill == FillMethod::None || item.fillAmount > 0.f;
  } else if (const auto* label = dynamic_cast<const Label*>(&graphic)) {
    item.label = label;
    hasContent = !label->Text().empty();
  }
  const glm::vec2 size = item.screenRect.Size();
  // Concerns drawing alone. The item is appended even when not visible, since HitTest ignores this
  // flag and a fully transparent graphic can still take the hit.
  item.visible = hasContent && item.color.a > 0.f && size.x > 0.f && size.y > 0.f &&
                 Overlaps(item.screenRect, pass.screen);
  pass.items.push_back(item);
}

void Visit(Pass& pass, const SceneObject& object, const UiRect::Frame& parentFrame,
           const UiGroup::State& parentGroup, const UiRect::Mapping& parentPress) {
  // Checking the object's own flag is enough, because an inactive ancestor ends the walk before
  // reaching here and Build checks the root's ancestors.
  if (!object.ActiveSelf()) return;
  const UiGroup::State group = Combine(parentGroup, object);
  UiRect::Frame frame = parentFrame;
  const UiRect* rect = object.GetComponent<UiRect>();
  // A canvas sets its own frame and wins over a UiRect on the same object; an object with neither
  // passes its parent's frame through to its children.
  if (const Canvas* canvas = object.GetComponent<Canvas>())
    frame = canvas->ComputeFrame();
  else if (rect)
    frame = rect->ComputeFrameIn(parentFrame);
  const UiRect::Mapping press = rect ? PressOf(object, frame, parentPress) : parentPress;
  if (const Graphic* graphic = object.GetComponent<Graphic>();
      graphic && graphic->Enabled() && rect)
    Emit(pass, *graphic, frame, group, press);
  // Children come after their parent's graphic and so lie on top of it.
  for (int i = 0; i < object.ChildCount(); ++i)
    Visit(pass, object.Child(i), frame, group, press);
}

bool IsNested(const Canvas& canvas) {
  const SceneObject* parent = canvas.sceneObject().Parent();
  return parent && parent->GetComponentInParent<Canvas>() != nullptr;
}

// The groups above a canvas root still apply to it.
UiGroup::State GroupsAbove(const SceneObject& root) {
  // Starts at the parent because Visit combines the root's own group itself; counting it here too
  // would turn an alpha of 0.5 into 0.25.
  const SceneObject* parent = root.Parent();
  return parent ? UiGroup::StateAt(*parent) : UiGroup::State{};
}

}  // namespace

void UiWalk::Build(std::vector<UiDrawItem>& items) {
  items.clear();
  Pass pass{items};
  pass.screen = {glm::vec2(0.f), glm::vec2(static_cast<float>(Screen::Width()),
                                           static_cast<float>(Screen::Height()))};
  for (const Canvas* canvas : UiEventSystem::Canvases()) {
    if (IsNested(*canvas)) continue;  // walked with its outer canvas
    const SceneObject& root = canvas->sceneObject();
    if (!root.ActiveInHierarchy()) continue;
    pass.canvasOrder = canvas->SortOrder();
    Visit(pass, root, canvas->ComputeFrame(), GroupsAbove(root), UiRect::Mapping{});
  }
}

// The result points into `items`, so it is valid only until that storage is rebuilt. Items that
// are not hit targets let the point through to what lies below.
const UiDrawItem* UiWalk::HitTest(std::span<const UiDrawItem> items, glm::vec2 point) {
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    if (it->hitTarget && it->hitRect.Contains(point)) return &*it;
  return nullptr;
}

}  // namespace engine
