#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/content/FeedbackLookDef.h"
#include "game/content/SquadTuningDef.h"

namespace engine {
class DestroyNotifier;
class FloatingText;
class ParticleSystem;
class SceneObject;
class TextLabel;
class Transform;
}  // namespace engine

class Mergeable;
class PlayerBody;

// How a lobby body answers merging: a merge that raised it pops its figure (a short swell and
// back), bursts in its model's colours and sends a "+1" up; a refused merge shakes it; at the
// top level it wears "MAX" over its number until it runs. Each list holds one entry per model,
// in the body's model order. Touches only looks: figures' scale, the shown model's place in
// the body (back at rest before the run), effects and labels.
//
// Subscribes when created, for its lifetime (_ltt): the mergeable's Merged and Refused, the
// body's levelSet, lvlIncreased and Started, and Hub::UpdateMaxLevel.
class MergeFeedback : public engine::Component {
 public:
  struct Wiring {
    PlayerBody* playerBody = nullptr;
    Mergeable* mergeable = nullptr;
    std::vector<engine::Transform*> figures;  // each model's figure root, what pops; may be null
    std::vector<engine::ParticleSystem*> bursts;  // in each model's colours
    std::vector<engine::TextLabel*> maxTags;      // over each model's number; off below the top
    engine::FloatingText* popup = nullptr;
    std::vector<float> popupHeights;  // where the popup rises from over each model
    PunchLookDef pop;
    ShakeLookDef shake;
    std::string mergeText = BodyTextsDef{}.merge;
    std::string maxText = BodyTextsDef{}.max;
  };

  explicit MergeFeedback(Wiring wiring) : _w(std::move(wiring)) {}

  engine::DestroyNotifier* _ltt = nullptr;

  bool IsPopping() const { return _pop.IsActive(); }
  bool IsShaking() const { return _shake.IsActive(); }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void Pop();
  void Shake();
  void Settle();  // ends the pop and the shake at their rest
  void RefreshTag();

  Wiring _w;
  int _maxLevel = SquadTuningDef{}.maxLevel;
  // Each tween with what it moves and the value it ends on: a pop or a shake cut short is put
  // back there, not left half-way.
  engine::Tween _pop;
  engine::Transform* _popped = nullptr;
  glm::vec3 _popRest{1.f};
  engine::Tween _shake;
  engine::Transform* _shaken = nullptr;
  glm::vec3 _shakeRest{0.f};
};
