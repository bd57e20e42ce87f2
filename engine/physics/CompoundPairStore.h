#pragma once

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>

#include <vector>

namespace engine::physics {

// What the compound pair algorithms of one collision configuration share, so that a pair
// that begins or ends costs no heap allocation once the store has grown: child-algorithm
// lists handed back by ended pairs, kept with their capacity for the next pairs, and one
// scratch list of manifolds. Outlives every algorithm that uses it. Bullet runs our
// narrow phase on one thread, so there is no locking.
class CompoundPairStore {
 public:
  using ChildList = std::vector<btCollisionAlgorithm*>;

  // A list of `count` empty slots: a kept one when there is one.
  ChildList Take(int count);
  // An ended pair's list, its algorithms already freed.
  void Give(ChildList&& list);
  // Scratch for one child's manifolds at a time: filled, read and emptied again before
  // anything that may want it too runs (a child's collision can be another compound pair).
  btManifoldArray& Manifolds() { return _manifolds; }

 private:
  std::vector<ChildList> _kept;
  btManifoldArray _manifolds;
};

}  // namespace engine::physics
