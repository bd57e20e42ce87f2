#pragma once

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

#include "engine/physics/CompoundPairStore.h"

namespace engine::physics {

// A body's compound shape against one other shape (another compound included): each child
// that overlaps the other shape's bounds meets it through an algorithm of its own, made when
// they begin to overlap and freed when they part, and its contacts carry the child's index.
// Bullet's own compound algorithm works the same way but takes a fresh heap list for every
// new pair, so a body that keeps meeting new objects allocates every few steps; this one
// takes its list from the store. Children that change (count or shapes, not poses) drop the
// child algorithms, which are made again for the new children.
class CompoundPairAlgorithm final : public btActivatingCollisionAlgorithm {
 public:
  // Makes the algorithm in the dispatcher's pool; `m_swapped` when the compound is body 1.
  struct CreateFunc final : btCollisionAlgorithmCreateFunc {
    CreateFunc(CompoundPairStore& pairStore, bool swapped) : store(&pairStore) {
      m_swapped = swapped;
    }
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override;
    CompoundPairStore* store;
  };

  CompoundPairAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                        const btCollisionObjectWrapper* body0,
                        const btCollisionObjectWrapper* body1, bool swapped,
                        CompoundPairStore& store);
  ~CompoundPairAlgorithm() override;

  void processCollision(const btCollisionObjectWrapper* body0,
                        const btCollisionObjectWrapper* body1, const btDispatcherInfo& dispatchInfo,
                        btManifoldResult* result) override;
  // Only continuous dispatch asks for it, and the world runs discrete dispatch: no impact.
  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1.f;
  }
  void getAllContactManifolds(btManifoldArray& manifolds) override;

 private:
  void FreeChild(int child);
  void RefreshContacts(int child, btManifoldResult& result);
  void ProcessChild(int child, const btCollisionObjectWrapper& compound,
                    const btCollisionObjectWrapper& other, const btDispatcherInfo& dispatchInfo,
                    btManifoldResult& result);

  CompoundPairStore& _store;
  CompoundPairStore::ChildList _children;  // one slot per child shape, null while apart
  btPersistentManifold* _sharedManifold;
  bool _swapped;
  int _revision;  // the compound's update revision the slots were made for
};

}  // namespace engine::physics
