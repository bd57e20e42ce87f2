#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"

namespace engine {

enum class LabelAlignment { Left, Center, Right };

struct TextLabelDesc {
  std::string text;
  glm::vec4 color{1.f};  // linear rgba
  float size = 1.f;      // letter height, world units
  LabelAlignment alignment = LabelAlignment::Center;
  bool faceCamera = false;  // turn to the camera instead of keeping the object's rotation
  // A ring of this colour drawn around the letters, so they read on light and dark ground
  // alike; alpha 0 draws a soft shadow instead.
  glm::vec4 outlineColor{0.f};
  float outlineWidth = 0.08f;  // ring thickness, as a share of the letter height
  // Far labels are drawn no smaller than this share of the screen's height (0: no minimum).
  float minScreenHeight = 0.f;
};

// Text placed in the world (the level numbers on the track), drawn at the object's transform:
// its local XY plane, reading along +X, seen from -Z. Listed in RenderWorld while enabled on
// an active object.
class TextLabel final : public Component {
 public:
  explicit TextLabel(TextLabelDesc desc = {}) : _desc(std::move(desc)) {}

  const std::string& Text() const { return _desc.text; }
  void SetText(std::string_view text) { _desc.text.assign(text); }  // reuses the storage
  glm::vec4 Color() const { return _desc.color; }
  void SetColor(glm::vec4 color) { _desc.color = color; }
  float Size() const { return _desc.size; }
  void SetSize(float size) { _desc.size = size; }
  LabelAlignment Alignment() const { return _desc.alignment; }
  void SetAlignment(LabelAlignment alignment) { _desc.alignment = alignment; }
  bool FaceCamera() const { return _desc.faceCamera; }
  void SetFaceCamera(bool face) { _desc.faceCamera = face; }
  glm::vec4 OutlineColor() const { return _desc.outlineColor; }
  float OutlineWidth() const { return _desc.outlineWidth; }
  float MinScreenHeight() const { return _desc.minScreenHeight; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  TextLabelDesc _desc;
};

}  // namespace engine
