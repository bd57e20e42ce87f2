#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace physicsbench {

// The same stage written straight against Bullet, as a game without our components would,
// set up to do the engine's work and no more. The same pairs: collision groups by role stand
// in for our filter (static and kinematic objects never meet each other; triggers meet
// kinematic and dynamic bodies), and as the stage lets every layer meet, layers filter only
// casts. The same settings: static colliders as bare collision objects left out of the
// per-step bounds update, kinematic bodies for bones, a runner whose capsule sits in a
// compound that turns in place. Bullet's stock collision configuration.
class RawStage {
 public:
  RawStage();
  ~RawStage();

  // The collision group bit of a layer: a cast's filter mask for it.
  static int LayerBit(int layer);

  // Turns the runner's capsule a little (side to side), moves it on, runs one step.
  void Step();
  btDiscreteDynamicsWorld& World() { return *_world; }

 private:
  void Add(std::unique_ptr<btCollisionObject> object, int group, int mask);

  btDefaultCollisionConfiguration _configuration;
  btCollisionDispatcher _dispatcher{&_configuration};
  btDbvtBroadphase _broadphase;
  btSequentialImpulseConstraintSolver _solver;
  std::unique_ptr<btDiscreteDynamicsWorld> _world;
  std::vector<std::unique_ptr<btCollisionShape>> _shapes;
  std::vector<std::unique_ptr<btCollisionObject>> _objects;
  btCompoundShape _runnerShape{/*enableDynamicAabbTree=*/false, 1};
  btRigidBody* _runner = nullptr;
  float _steer;  // degrees, the model's turn in the next step
};

}  // namespace physicsbench
