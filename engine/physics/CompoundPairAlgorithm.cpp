/*
 * Collides a compound shape with another shape child by child. Each step compares the compound's
 * revision with the one the slots were made for, refreshes the old contacts of each live child,
 * then tests that child's bounds and either frees its algorithm or runs it. A slot is null while
 * its child is apart, and the slot lists come from the shared store and return to it when the pair
 * ends.
 */
#include "engine/physics/CompoundPairAlgorithm.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <LinearMath/btAabbUtil2.h>

#include <new>

namespace engine::physics {
namespace {

// The cast is unchecked: callers must pass the wrapper on the compound's side, which `_swapped`
// picks out.
const btCompoundShape& CompoundOf(const btCollisionObjectWrapper& wrapper) {
  return *static_cast<const btCompoundShape*>(wrapper.getCollisionShape());
}

}  // namespace

btCollisionAlgorithm* CompoundPairAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
  // The dispatcher supplies raw pool memory, so the object is built in place and must later be
  // destroyed by an explicit destructor call, as FreeChild does for the children.
  void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CompoundPairAlgorithm));
  return new (memory) CompoundPairAlgorithm(info, body0, body1, m_swapped, *store);
}

CompoundPairAlgorithm::CompoundPairAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                             const btCollisionObjectWrapper* body0,
                                             const btCollisionObjectWrapper* body1, bool swapped,
                                             CompoundPairStore& store)
    : btActivatingCollisionAlgorithm(info, body0, body1),
      _store(store),
      _sharedManifold(info.m_manifold),
      _swapped(swapped) {
  const btCompoundShape& compound = CompoundOf(swapped ? *body1 : *body0);
  // The slots start out null; ProcessChild fills one when that child first overlaps the other
  // shape.
  _children = _store.Take(compound.getNumChildShapes());
  _revision = compound.getUpdateRevision();
}

// The children are freed before the list is handed back, because the store only clears the
// pointers and would leave their algorithms unreleased.
CompoundPairAlgorithm::~CompoundPairAlgorithm() {
  for (int i = 0; i < static_cast<int>(_children.size()); ++i) FreeChild(i);
  _store.Give(std::move(_children));
}

// Does nothing for an empty slot, and nulls the slot after freeing, so it may be called repeatedly
// for the same child.
void CompoundPairAlgorithm::FreeChild(int child) {
  btCollisionAlgorithm*& algorithm = _children[static_cast<std::size_t>(child)];
  if (!algorithm) return;
  algorithm->~btCollisionAlgorithm();
  m_dispatcher->freeCollisionAlgorithm(algorithm);
  algorithm = nullptr;
}

void CompoundPairAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
  for (btCollisionAlgorithm* algorithm : _children)
    if (algorithm) algorithm->getAllContactManifolds(manifolds);
}

void CompoundPairAlgorithm::processCollision(const btCollisionObjectWrapper* body0,
                                             const btCollisionObjectWrapper* body1,
                                             const btDispatcherInfo& dispatchInfo,
                                             btManifoldResult* result) {
  const btCollisionObjectWrapper& compoundWrap = _swapped ? *body1 : *body0;
  const btCollisionObjectWrapper& other = _swapped ? *body0 : *body1;
  const btCompoundShape& compound = CompoundOf(compoundWrap);
  // After a change a slot index may stand for another shape, or for none, so every child algorithm
  // is dropped before the list is resized to the new child count.
  if (compound.getUpdateRevision() != _revision) {
    for (int i = 0; i < static_cast<int>(_children.size()); ++i) FreeChild(i);
    _children.assign(static_cast<std::size_t>(compound.getNumChildShapes()), nullptr);
    _revision = compound.getUpdateRevision();
  }
  for (int i = 0; i < static_cast<int>(_children.size()); ++i) {
    // Refreshing comes before the new test, so contacts that no longer hold at the current poses
    // are gone when the child adds its own.
    if (_children[static_cast<std::size_t>(i)]) RefreshContacts(i, *result);
    ProcessChild(i, compoundWrap, other, dispatchInfo, *result);
  }
}

void CompoundPairAlgorithm::RefreshContacts(int child, btManifoldResult& result) {
  // A child is processed only while the bounds overlap, so its old contacts are checked
  // against the bodies' poses here, every step.
  btManifoldArray& manifolds = _store.Manifolds();
  _children[static_cast<std::size_t>(child)]->getAllContactManifolds(manifolds);
  for (int m = 0; m < manifolds.size(); ++m) {
    if (manifolds[m]->getNumContacts() == 0) continue;
    result.setPersistentManifold(manifolds[m]);
    result.refreshContactPoints();
    // Cleared so that the child's algorithm doesn't start out with a manifold left over from this
    // loop.
    result.setPersistentManifold(nullptr);
  }
  // The list is shared by all pairs of the store, so it is emptied before ProcessChild can reach
  // another compound pair that uses it.
  manifolds.resize(0);
}

void CompoundPairAlgorithm::ProcessChild(int child, const btCollisionObjectWrapper& compoundWrap,
                                         const btCollisionObjectWrapper& other,
                                         const btDispatcherInfo& dispatchInfo,
                                         btManifoldResult& result) {
  const btCompoundShape& compound = CompoundOf(compoundWrap);
  const btCollisionShape* shape = compound.getChildShape(child);
  // The child's pose is local to the compound, so the compound's world transform has to be on the
  // left.
  const btTransform childFrame =
      compoundWrap.getWorldTransform() * compound.getChildTransform(child);
  btVector3 childMin, childMax, otherMin, otherMax;
  shape->getAabb(childFrame, childMin, childMax);
  other.getCollisionShape()->getAabb(other.getWorldTransform(), otherMin, otherMax);
  // A reference to the slot, so the algorithm found below is stored for the following steps.
  btCollisionAlgorithm*& algorithm = _children[static_cast<std::size_t>(child)];
  if (!TestAabbAgainstAabb2(childMin, childMax, otherMin, otherMax)) {
    FreeChild(child);  // apart: its contacts go with it
    return;
  }

  const btCollisionObjectWrapper childWrap(&compoundWrap, shape, compoundWrap.getCollisionObject(),
                                           childFrame, -1, child);
  if (!algorithm)
    algorithm = m_dispatcher->findAlgorithm(&childWrap, &other, _sharedManifold,
                                            BT_CONTACT_POINT_ALGORITHMS);
  // The result takes the child in the compound's place, so its contacts name the child.
  const bool compoundFirst = result.getBody0Internal() == compoundWrap.getCollisionObject();
  const btCollisionObjectWrapper* kept =
      compoundFirst ? result.getBody0Wrap() : result.getBody1Wrap();
  if (compoundFirst) {
    result.setBody0Wrap(&childWrap);
    result.setShapeIdentifiersA(-1, child);
  } else {
    result.setBody1Wrap(&childWrap);
    result.setShapeIdentifiersB(-1, child);
  }
  algorithm->processCollision(&childWrap, &other, dispatchInfo, &result);
  // `childWrap` lives on this stack frame; without putting the old wrapper back, the result would
  // point to a dead object after the return.
  if (compoundFirst) {
    result.setBody0Wrap(kept);
  } else {
    result.setBody1Wrap(kept);
  }
}

}  // namespace engine::physics
