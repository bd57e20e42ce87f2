#pragma once

#include <glm/glm.hpp>
#include <string>

namespace engine {
class Image;
class Label;
class SceneObject;
class UiRect;
enum class ImageShape;
enum class TextAlignment;
}  // namespace engine

// Where a UI piece sits inside its parent's rectangle, in reference-canvas units (1080x1920,
// origin bottom-left, +Y up): the anchors as fractions of the parent, the pivot as a fraction of
// the piece, the pivot's offset from the anchors and the size beyond the anchors' span (with
// both anchors together, the size).
struct UiPlacement {
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 position{0.f};
  glm::vec2 size{100.f};

  // A fixed-size piece anchored at one point of its parent (pivot on that same point).
  static UiPlacement At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    return {anchor, anchor, anchor, position, size};
  }
  // Covers the parent, less `inset` on every side.
  static UiPlacement Fill(float inset = 0.f) {
    return {glm::vec2(0.f), glm::vec2(1.f), glm::vec2(0.5f), glm::vec2(0.f),
            glm::vec2(-2.f * inset)};
  }
};

namespace UiBuilder {

// A new child object of `parent` carrying a UiRect placed as `placement` says.
engine::UiRect& CreateRect(engine::SceneObject& parent, std::string name,
                           const UiPlacement& placement);
void Place(engine::UiRect& rect, const UiPlacement& placement);

// A filled shape on `object`; it is not a pointer target unless `raycastTarget`.
engine::Image& AddImage(engine::SceneObject& object, engine::ImageShape shape, glm::vec4 color,
                        bool raycastTarget = false);
// A plain (markup-free) label on `object` in the bold face the game's UI reads best in, never
// a pointer target.
engine::Label& AddLabel(engine::SceneObject& object, float fontSize, glm::vec4 color,
                        engine::TextAlignment alignment);

}  // namespace UiBuilder
