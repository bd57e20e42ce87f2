/*
 * Turns the body's run signals into popups, a banner and a camera jolt. Awake checks the wired
 * objects, then subscribes one handler per signal under the lifetime token. Handlers read the
 * body's state at the moment a signal fires and ask Over where to place the text, so the height
 * follows the model shown then.
 */
#include "game/player/RunFeedback.h"

#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/DestroyNotifier.h"
#include "engine/effects/FloatingText.h"
#include "framework/utility/extensions/RequireField.h"
#include "game/player/IKnockable.h"
#include "game/player/PlayerBody.h"

void RunFeedback::Awake() {
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  PlayerBody& body = RequireField(*this, _w.playerBody, "playerBody");
  RequireField(*this, _w.popup, "popup");
  RequireField(*this, _w.banner, "banner");
  // In the lobby a level comes from a merge, which answers for itself.
  body.lvlIncreased
      .Subscribe([this] {
        if (_w.playerBody->IsMoving()) _w.popup->Show(_w.texts.power, Over());
      })
      .AddTo(token);
  body.IncreaseSpeed
      .Subscribe([this] {
        if (_w.playerBody->IsMoving()) _w.popup->Show(_w.texts.speed, Over());
      })
      .AddTo(token);
  body.CollideWithEnemies
      .Subscribe([this](const std::vector<IKnockable*>& enemies) {
        const CameraJoltDef& jolt = _w.rowHit;
        // Jolts before the checks below, so a hit that fells the body, or one with an empty list,
        // still shakes the camera.
        engine::CameraBrain::ShakeAll(
            jolt.trauma,
            {.distance = jolt.distance, .frequency = jolt.frequency, .decay = jolt.decay});
        // The body has had its say: still running, it knocked them all off into the squad.
        if (_w.playerBody->HasFallen() || enemies.empty()) return;
        // Assign then append reuses the string's buffer from one knock to the next.
        _count.assign(_w.texts.recruit).append(std::to_string(enemies.size()));
        _w.popup->Show(_count, Over());
      })
      .AddTo(token);
  body.ToggledFeverMode
      .Subscribe([this](bool started) {
        if (started) _w.banner->Show(_w.texts.fever, Over(_w.bannerAbove));
      })
      .AddTo(token);
}

glm::vec3 RunFeedback::Over(float above) const {
  // The model's number indexes popupHeights directly, so the wiring must supply a height for every
  // model the body can show.
  const auto shown = static_cast<std::size_t>(_w.playerBody->CurrentModel());
  return {0.f, _w.popupHeights[shown] + above, 0.f};
}
