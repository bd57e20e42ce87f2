#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class DestroyNotifier;
}

class Enemy;
class Joint;

// A row of enemies holding hands across the track. It brings its enemies' models one second
// apart once the run starts (enemiesInRow[n] after n seconds) and collapses as a whole when
// any of its joints breaks.
class Row : public engine::Component {
 public:
  struct Wiring {
    std::vector<Joint*> jointsInRow;
    std::vector<Enemy*> enemiesInRow;  // in the order their models show up
  };

  explicit Row(Wiring wiring)
      : jointsInRow(std::move(wiring.jointsInRow)), enemiesInRow(std::move(wiring.enemiesInRow)) {}

  engine::DestroyNotifier* _ltt = nullptr;

  const std::vector<Joint*>& JointsInRow() const { return jointsInRow; }

  // Lets go of every joint of the row but the broken one, in list order: their enemies
  // collapse without being knocked off (they do not join the squad) and nothing is published.
  void DisableOtherJoints(const Joint& brokenJoint);

 protected:
  // Subscribes each joint's JointBroken, then gives each enemy its delay and subscribes
  // Hub::GameStarted to bring its model; all for the row's lifetime.
  void Awake() override;

 private:
  std::vector<Joint*> jointsInRow;
  std::vector<Enemy*> enemiesInRow;
  float _delay = 0.f;  // seconds: the next enemy's model delay
};
