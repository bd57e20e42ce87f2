#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace physicsbench {

// The same stage written straight against Bullet, as a game without our components would:
// stock world, mass-0 static bodies, kinematic flags on bones, no-contact-response triggers,
// one collision group bit per layer.
class RawStage {
 public:
  RawStage();
  ~RawStage();

  void Step();
  btDiscreteDynamicsWorld& World() { return *_world; }

 private:
  btDefaultCollisionConfiguration _configuration;
  btCollisionDispatcher _dispatcher{&_configuration};
  btDbvtBroadphase _broadphase;
  btSequentialImpulseConstraintSolver _solver;
  std::unique_ptr<btDiscreteDynamicsWorld> _world;
  std::vector<std::unique_ptr<btCollisionShape>> _shapes;
  std::vector<std::unique_ptr<btRigidBody>> _bodies;
  btRigidBody* _runner = nullptr;
};

}  // namespace physicsbench
