#include "game/ui/tutorial/TutorialBuilder.h"

#include <glm/glm.hpp>
#include <string>
#include <utility>

#include "engine/core/DestroyNotifier.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UiRect.h"
#include "game/ui/look/UiPalette.h"
#include "game/ui/look/UiPlacement.h"
#include "game/ui/tutorial/MergeTutorial.h"
#include "game/ui/tutorial/MovingTutorial.h"

namespace {

// Layout on the 1080x1920 reference canvas. The merge hint's markers and finger all sit at the
// canvas centre with the same placement and are moved by their transforms, so equal local
// positions are equal screen positions. The steering hint's track lies low in the safe area,
// under the runner (whose feet stand at about 27 % of the screen's height on any shape, 290
// units on a landscape screen's 1080) and clear of the HUD's bars at the top.
struct Layout {
  static constexpr glm::vec2 kCentre{0.5f};
  static constexpr glm::vec2 kMarkerSize{110.f};
  static constexpr glm::vec2 kFingerSize{170.f};
  static constexpr glm::vec2 kTrackAnchor{0.5f, 0.f};
  static constexpr float kTrackHeight = 180.f;  // the track's middle, from the safe area's bottom
  static constexpr glm::vec2 kTrackSize{700.f, 24.f};
  // The track is 700 wide, so it ends at -350 and 350 and the finger's centre turns 30 units
  // inside either end.
  static constexpr float kSwingHalfWidth = 320.f;  // the steering finger's ends, from the middle
  static constexpr glm::vec4 kMarker{1.f, 1.f, 1.f, 0.45f};
  static constexpr glm::vec4 kFinger{1.f, 1.f, 1.f, 1.f};
  static constexpr glm::vec4 kTrack{1.f, 1.f, 1.f, 0.35f};
  static constexpr int kMarkers = 2;  // the two bodies; the configured path is empty
};

engine::Image& AddPiece(engine::SceneObject& parent, std::string name,
                        const UiPlacement& placement, engine::ImageShape shape, glm::vec4 color) {
  engine::UiRect& rect = UiBuilder::CreateRect(parent, std::move(name), placement);
  return UiBuilder::AddImage(rect.sceneObject(), shape, color);
}

UiPlacement AtCentre(glm::vec2 size) {
  return UiPlacement::At(Layout::kCentre, glm::vec2(0.f), size);
}

// Centred on the steering hint's track line (At would put the pivot on the bottom anchor).
UiPlacement OnTrack(glm::vec2 size) {
  return {.anchorMin = Layout::kTrackAnchor,
          .anchorMax = Layout::kTrackAnchor,
          .position = {0.f, Layout::kTrackHeight},
          .size = size};
}

}  // namespace

MergeTutorial& BuildMergeTutorial(engine::SceneObject& canvas, engine::Camera& mainCamera,
                                  engine::Button* startButton) {
  engine::SceneObject& top =
      UiBuilder::CreateRect(canvas, "Merge Tutorial", UiPlacement::Fill()).sceneObject();
  // Built switched off, so the hint is created with every reference in place.
  top.SetActive(false);
  top.AddComponent<engine::DestroyNotifier>();
  engine::SceneObject& overlay =
      UiBuilder::CreateRect(top, "Overlay", UiPlacement::Fill()).sceneObject();
  overlay.SetActive(false);
  MergeTutorial::Wiring wiring{
      .MainCamera = &mainCamera, .tutorialRoot = &overlay, .startButton = startButton};
  for (int i = 0; i < Layout::kMarkers; ++i)
    wiring.fingerPoints.push_back(&AddPiece(overlay, "Marker " + std::to_string(i),
                                            AtCentre(Layout::kMarkerSize),
                                            engine::ImageShape::Circle, Layout::kMarker));
  wiring.pointer = &AddPiece(overlay, "Finger", AtCentre(Layout::kFingerSize),
                             engine::ImageShape::Finger, Layout::kFinger);
  auto& tutorial = top.AddComponent<MergeTutorial>(std::move(wiring));
  top.SetActive(true);
  return tutorial;
}

MovingTutorial& BuildMovingTutorial(engine::SceneObject& parent,
                                    const engine::FloatingJoystick& joystick) {
  engine::SceneObject& top =
      UiBuilder::CreateRect(parent, "Moving Tutorial", UiPlacement::Fill()).sceneObject();
  top.SetActive(false);
  top.AddComponent<engine::SafeArea>();
  engine::SceneObject& overlay =
      UiBuilder::CreateRect(top, "Overlay", UiPlacement::Fill()).sceneObject();
  AddPiece(overlay, "Track", OnTrack(Layout::kTrackSize), engine::ImageShape::RoundedRect,
           Layout::kTrack);
  const auto point = [&](std::string name, float x) -> engine::Transform& {
    engine::UiRect& rect = UiBuilder::CreateRect(overlay, std::move(name), OnTrack(glm::vec2(0.f)));
    rect.transform().SetLocalPosition({x, 0.f, 0.f});
    return rect.transform();
  };
  engine::Transform& left = point("Left Point", -Layout::kSwingHalfWidth);
  engine::Transform& right = point("Right Point", Layout::kSwingHalfWidth);
  engine::Transform& finger = AddPiece(overlay, "Finger", OnTrack(Layout::kFingerSize),
                                       engine::ImageShape::Finger, Layout::kFinger)
                                  .transform();
  auto& tutorial = top.AddComponent<MovingTutorial>(MovingTutorial::Wiring{
      .tutorialRoot = &overlay,
      .pointer = &finger,
      .leftPoint = &left,
      .rightPoint = &right,
      .joystick = &joystick});
  top.SetActive(true);
  return tutorial;
}
