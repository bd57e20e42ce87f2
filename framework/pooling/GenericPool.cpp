#include "framework/pooling/GenericPool.h"

#include <stdexcept>
#include <unordered_map>

#include "engine/core/Scene.h"

namespace {

// Every live pool by id. Never freed, so that pools and elements torn down by static
// destructors at exit still find it.
std::unordered_map<std::int32_t, GenericPool*>& LivePools() {
  static auto* pools = new std::unordered_map<std::int32_t, GenericPool*>();
  return *pools;
}

// Destroy marks only the object it is given; an element may sit below a copy's root.
bool IsGoingAway(const engine::SceneObject& object) {
  for (const engine::SceneObject* o = &object; o; o = o->Parent())
    if (o->IsDestroyPending()) return true;
  return false;
}

// The copy an element belongs to: the root that copying the template made. The element may
// sit on a child of it, and destroying only that child would leave the rest of the copy behind.
engine::SceneObject& CopyOf(const IGenericPoolElement& element, const engine::Template& source) {
  for (engine::SceneObject* o = &element.sceneObject(); o; o = o->Parent())
    if (o->SourceTemplate() == &source) return *o;
  return element.sceneObject();
}

std::int32_t NextPoolId() {
  static std::int32_t lastId = 0;  // 0 is "no pool", the default PoolRef
  return ++lastId;
}

}  // namespace

GenericPool::GenericPool(const engine::Template& source) : _template(&source), _id(NextPoolId()) {
  LivePools().emplace(_id, this);
}

GenericPool::~GenericPool() { LivePools().erase(_id); }

GenericPool* GenericPool::Find(std::int32_t id) {
  auto& pools = LivePools();
  auto it = pools.find(id);
  return it == pools.end() ? nullptr : it->second;
}

IGenericPoolElement* GenericPool::PoolFirst() {
  while (!_available.empty()) {
    IGenericPoolElement* element = _available.back();
    _available.pop_back();
    if (IsGoingAway(element->sceneObject())) continue;
    Push(_inUse, *element);
    return element;
  }
  return nullptr;
}

void GenericPool::TrimTo(std::int32_t objCount) {
  if (objCount <= 0) return;
  const auto keep = static_cast<std::size_t>(objCount);
  if (_available.size() <= keep) return;
  const std::size_t drop = _available.size() - keep;
  // The front holds the elements returned longest ago; they go, newest of them first.
  for (std::size_t i = drop; i-- > 0;) engine::Destroy(CopyOf(*_available[i], *_template));
  _available.erase(_available.begin(), _available.begin() + static_cast<std::ptrdiff_t>(drop));
  Renumber(_available, 0);
}

void GenericPool::AddToPool(IGenericPoolElement& element) {
  element.SetPoolRef(_id);
  Push(_inUse, element);
}

void GenericPool::ReturnToPool(IGenericPoolElement& element) {
  if (!Holds(_available, element)) {
    if (Holds(_inUse, element)) SwapRemove(_inUse, element);
    Push(_available, element);
  }
  element.SetIsCommissioned(false);
}

void GenericPool::RemoveFromPool(IGenericPoolElement& element) {
  if (Holds(_inUse, element)) {
    SwapRemove(_inUse, element);
  } else if (Holds(_available, element)) {
    // Keeps the hand-out order of the others.
    _available.erase(_available.begin() + static_cast<std::ptrdiff_t>(element._poolSlot));
    Renumber(_available, element._poolSlot);
  }
}

void GenericPool::ForceDecommissionAll() {
  if (_decommissioning)
    throw std::logic_error(
        "GenericPool:: ForceDecommissionAll called from a Decommission of pool \"" +
        _template->Name() + "\"; decommission elements one by one instead");
  _elementBuffer.assign(_inUse.begin(), _inUse.end());
  _decommissioning = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{_decommissioning};
  for (IGenericPoolElement* element : _elementBuffer) element->Decommission();
  _inUse.clear();
}

bool GenericPool::Holds(const std::vector<IGenericPoolElement*>& list,
                        const IGenericPoolElement& element) {
  return element._poolSlot < list.size() && list[element._poolSlot] == &element;
}

void GenericPool::Push(std::vector<IGenericPoolElement*>& list, IGenericPoolElement& element) {
  element._poolSlot = list.size();
  list.push_back(&element);
}

void GenericPool::SwapRemove(std::vector<IGenericPoolElement*>& list,
                             IGenericPoolElement& element) {
  const std::size_t slot = element._poolSlot;
  list[slot] = list.back();
  list[slot]->_poolSlot = slot;
  list.pop_back();
}

void GenericPool::Renumber(std::vector<IGenericPoolElement*>& list, std::size_t from) {
  for (std::size_t i = from; i < list.size(); ++i) list[i]->_poolSlot = i;
}
