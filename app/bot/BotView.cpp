/*
 * Turns the live scene into plain values the bot can decide on: screen points, levels and places
 * on the track. Lookups of what the scene holds are kept, while state that changes in play
 * (active, enabled, moving, position) is read afresh on each call. The button list is filled on
 * the first call that finds some. GatesAhead and RowsAhead both go through SeeStage first, which
 * gathers their lists again when the current stage is another one.
 */
#include "app/bot/BotView.h"

#include <algorithm>

#include "app/scene/GameScene.h"
#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiRect.h"
#include "game/levels/Level.h"
#include "game/levels/LevelController.h"
#include "game/obstacles/Enemy.h"
#include "game/obstacles/GateCorp.h"
#include "game/obstacles/Joint.h"
#include "game/obstacles/Row.h"
#include "game/obstacles/SpeedGate.h"
#include "game/player/MergeLogic.h"
#include "game/player/PlayerBody.h"
#include "game/player/PlayerContainer.h"
#include "game/player/PlayerController.h"
#include "game/ui/screens/SplashScreenBlocker.h"

namespace {

// Hidden ones too: a screen's buttons are there, switched off, long before it shows.
template <class T>
std::vector<T*> InScene() {
  std::vector<T*> found;
  for (const auto& root : engine::Scene::Current().Roots())
    root->GetComponentsInChildren(found, /*includeInactive=*/true);
  return found;
}

}  // namespace

bool BotView::SplashShown() const {
  return _scene.splashScreenBlocker &&
         _scene.splashScreenBlocker->sceneObject().ActiveInHierarchy();
}

// AutoplayBot compares this matrix exactly with the last frame's, so even a tiny camera movement
// starts its count of still frames again.
glm::mat4 BotView::CameraPose() const {
  return _scene.mainCamera->transform().LocalToWorldMatrix();
}

BotView::~BotView() = default;

// Gives a point only if a press there would work now: the button is alive, interactable, and the
// topmost thing hit at its middle belongs to it. Several buttons may share a name, so one that
// fails a test is passed over and the search goes on.
std::optional<glm::vec2> BotView::Button(const std::string& name) const {
  if (_buttons.empty())
    for (engine::Button* button : InScene<engine::Button>())
      _buttons.push_back({button->sceneObject().Name(), button});
  for (const NamedButton& named : _buttons) {
    if (named.name != name) continue;
    const engine::Button* button = named.button.Get();
    if (!button || !button->IsInteractable()) continue;
    if (const auto* rect = button->GetComponent<engine::UiRect>()) {
      const engine::UiRect::Rect r = rect->ScreenRect();
      const glm::vec2 centre = (r.min + r.max) * 0.5f;
      // Only where a finger reaches it: a panel or a screen above it takes the touch.
      const engine::Graphic* hit = engine::UiEventSystem::Raycast(centre);
      // The ray may hit a graphic lower in the button's own hierarchy, such as its label, and that
      // still counts as the button.
      if (hit && hit->transform().IsChildOf(button->transform())) return centre;
    }
  }
  return std::nullopt;
}

std::vector<BotView::Body> BotView::LobbyBodies() const {
  std::vector<Body> bodies;
  for (PlayerBody* body : _scene.playerContainer->SpawnedBodies()) {
    // Bodies that are switched off or moving are left out, so the bot does not plan a drag on
    // them.
    if (!body->sceneObject().ActiveInHierarchy() || body->IsMoving()) continue;
    const glm::vec3 screen =
        _scene.mainCamera->WorldToScreenPoint(body->BodyCollider()->GetBounds().center);
    if (screen.z <= 0.f) continue;  // behind the camera
    bodies.push_back({body->Level(), glm::vec2(screen)});
  }
  return bodies;
}

std::optional<BotView::Runner> BotView::RunningBody() const {
  // A fallen or stopped body gives nullopt too, which AutoplayBot takes as no run under way: it
  // stops steering and lifts its thumb.
  const PlayerBody* body = _scene.playerController->SteeredBody();
  if (!body || !body->IsMoving() || body->HasFallen()) return std::nullopt;
  return Runner{body->transform().Position(), body->Level(), body->Speed(), body->InFever()};
}

void BotView::SeeStage() const {
  Level* stage = _scene.levelController->CurrentStage();
  if (_stage.Get() == stage) return;  // a destroyed stage reads as none
  _stage = stage;
  _gates.clear();
  _rows.clear();
  if (!stage) return;
  // Inactive gates are gathered as well, so one that is switched on later is already listed;
  // GatesAhead checks the active state itself.
  stage->sceneObject().GetComponentsInChildren(_gates, /*includeInactive=*/true);
  stage->sceneObject().GetComponentsInChildren(_rows, /*includeInactive=*/true);
}

std::vector<BotView::Gate> BotView::GatesAhead(float z) const {
  SeeStage();
  std::vector<Gate> gates;
  for (GateCorp* gate : _gates) {
    if (!gate->sceneObject().ActiveInHierarchy()) continue;  // taken
    const glm::vec3 at = gate->transform().Position();
    if (at.z <= z) continue;
    const GateKind kind = dynamic_cast<SpeedGate*>(gate) ? GateKind::Speed : GateKind::Power;
    gates.push_back({kind, at.x, at.z});
  }
  // Gates side by side tie on z: x orders them the same way with every standard library.
  std::sort(gates.begin(), gates.end(), [](const Gate& a, const Gate& b) {
    // Gates at (x 2, z 30), (x -2, z 30) and (x 0, z 15) come out as 0, -2, 2. The bot aims at the
    // first, so of a tied pair it takes the one with the smaller x.
    return a.z != b.z ? a.z < b.z : a.x < b.x;
  });
  return gates;
}

std::vector<BotView::Row> BotView::RowsAhead(float z) const {
  SeeStage();
  std::vector<Row> rows;
  for (::Row* row : _rows) {
    const float rowZ = row->transform().Position().z;
    if (rowZ <= z) continue;
    Row seen{rowZ, {}};
    for (Joint* joint : row->JointsInRow()) {
      // A joint counts as an opening while its collider is on and at least two enemies are left.
      if (!joint->ThisJointCollider()->Enabled() || joint->EnemiesLeft() < 2) continue;
      float levels = 0.f;
      for (const Enemy* enemy : joint->EnemiesInJoint())
        levels += static_cast<float>(enemy->KnockLevel());
      // The mean is over the EnemiesInJoint list, not over EnemiesLeft. Levels 3 and 4 give 3.5,
      // which AimFor takes as breakable for a runner of level 4 but not of level 3.
      seen.openings.push_back({joint->transform().Position().x,
                               levels / static_cast<float>(joint->EnemiesInJoint().size())});
    }
    // Callers rely on each row having an opening: AimFor dereferences the best one without a null
    // check.
    if (!seen.openings.empty()) rows.push_back(std::move(seen));
  }
  std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.z < b.z; });
  return rows;
}

int BotView::MaxLevel() const { return _scene.mergeLogic->MaxLevel(); }

glm::vec2 BotView::JoystickPlace() const {
  // Low on the screen, where a thumb rests, so the joystick drawn under it hides no runner.
  return {engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.15f};
}

// Steer multiplies its push of -1 to 1 by this, so a full push moves the thumb one radius
// sideways.
float BotView::JoystickRadius() const { return _scene.floatingJoystick->Radius(); }
