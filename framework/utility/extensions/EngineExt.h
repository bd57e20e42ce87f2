#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Weak.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class Collider;
}

namespace Utility {

// The declared values of an enumeration, for RandomEnumValue. C++ cannot list an enum's
// values by itself, so an enumeration that wants it specialises this:
//   template <> struct EnumValues<Lane> { static constexpr std::array values{Lane::Left, ...}; };
template <class TEnum>
struct EnumValues;

// Extension operations on engine objects: activity tests, log-name prefixes, component
// look-ups, colours, layer masks. Layer masks hold one bit per layer (bit n = layer n);
// colours are (r, g, b, a) in [0, 1].
class EngineExt {
 public:
  EngineExt() = delete;

  // Limits the rotation about the x axis to [minX, maxX] degrees. The result is scaled so that
  // w is 1 and is not normalised.
  static glm::quat ClampXAxis(glm::quat q, float minX, float maxX);

  // Whether the mask has the bit of `layer`, the layer taken modulo 32.
  static bool Contains(engine::LayerMask mask, int layer);

  // Six hexadecimal digits without a leading '#': "FF8000" is (1, 128/255, 0, 1). Text
  // shorter than six characters, or with other characters among the six, is refused with
  // std::invalid_argument naming the text; characters after the sixth are not read.
  static glm::vec4 HexToColor(std::string_view hex);

  // One of the enumeration's declared values, picked with the engine's shared random source.
  template <class TEnum>
  static TEnum RandomEnumValue() {
    const auto& values = EnumValues<TEnum>::values;
    static_assert(!EnumValues<TEnum>::values.empty(), "RandomEnumValue needs declared values");
    const int index = engine::Random::Range(0, static_cast<int>(values.size()));
    return values[static_cast<std::size_t>(index)];
  }

  // A component is active when it exists, is enabled and its object is active in the
  // hierarchy; an object when it exists and is active in the hierarchy.
  static bool IsActive(const engine::Component* behaviour);
  static bool IsActive(const engine::SceneObject* sceneObject);
  template <class T>
  static bool IsActive(const engine::Weak<T>& reference) {
    return IsActive(reference.Get());
  }

  // The layer index of a one-layer mask (the base-2 logarithm of the mask, truncated); -1 for
  // the empty mask, which names no layer.
  static int MaskToLayer(engine::LayerMask layerMask);

  // The first T on the component's object or its ancestors. Without includeInactive, objects
  // that are not active in the hierarchy are passed over.
  template <class T>
  static T* GetComponentInParent(const engine::Component& behaviour, bool includeInactive) {
    for (const engine::SceneObject* o = &behaviour.sceneObject(); o; o = o->Parent()) {
      if (!includeInactive && !o->ActiveInHierarchy()) continue;
      if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
  }

  template <class T, class... Args>
  static T& AddComponent(engine::Transform& transform, Args&&... args) {
    return transform.sceneObject().AddComponent<T>(std::forward<Args>(args)...);
  }

  // The object's T if it has one, else a newly added T.
  template <class T>
  static T& GetAddComponent(engine::SceneObject& sceneObject) {
    if (T* existing = sceneObject.GetComponent<T>()) return *existing;
    return sceneObject.AddComponent<T>();
  }

  // engine::ComponentName for a data asset: its type name, ":: (", its name, ") ".
  static std::string AssetName(const engine::Object& asset);

  // Logs "<ComponentName>Component not assigned in the inspector" with the component as context.
  static void ComponentNotAssigned(const engine::Component& component);

  // Stops the routine on `behaviour` if the handle is set, and clears the handle.
  static void Stop(engine::Component& behaviour, engine::RoutineHandle& routine);

  // Per channel: the desired value when it is within `speed`, else the current value moved
  // by `speed` toward it.
  static glm::vec4 MoveTowards(glm::vec4 currentColor, glm::vec4 desiredColor, float speed);

  // The object's name without vowels (a e i o u y, either case) and spaces, "_" and an
  // eight-character short id: "Yellow Box" gives "llwBx_" and eight more characters.
  static std::string GenerateUniqueId(const engine::Object& obj);

  // Components that are not a number become 0; infinities stay.
  static void FixNaNs(glm::vec3& v);

  // Debug lines for the four edges of the rectangle of size scale.x by scale.y centred on
  // pos, at depth pos.z + scale.z / 2. Drawn for this frame only.
  static void DrawWireCube(glm::vec3 pos, glm::vec4 col, glm::vec3 scale);

  // A ray bent toward toDir, cast in castCount segments of maxDistance / castCount: before
  // each segment the direction turns toward toDir by at most rotationPerCast radians. True on
  // the first segment that hits a layer of hitMask. Each ray reaches one segment, but the
  // position then advances by segment times the (length-kept) direction. A zero fromDir casts
  // nothing.
  static bool CurveCast(glm::vec3 fromPos, glm::vec3 fromDir, glm::vec3 toDir, float maxDistance,
                        int castCount, float rotationPerCast, engine::LayerMask hitMask);

  // For a cast that started inside the collider (hitDistance 0 or less), which reports no
  // useful point: hitPoint becomes the collider's point nearest to rayPosition. Otherwise
  // hitPoint is left as it is. (The engine's colliders are all convex primitives, so the
  // bounding-box fallback that terrain and concave meshes need never applies.)
  static void FixCastResult(float hitDistance, const engine::Collider& col, glm::vec3 rayPosition,
                            glm::vec3& hitPoint);

  // Fill a reference that is unset or whose target was destroyed, searching inactive objects
  // too: from the component's object and its children, from it and its ancestors, or from
  // its own object only.
  template <class T>
  static void GetFromChildrenIfNull(const engine::Component& component, engine::Weak<T>& comp) {
    if (!comp) comp = component.sceneObject().GetComponentInChildren<T>(true);
  }
  template <class T>
  static void GetFromParentIfNull(const engine::Component& component, engine::Weak<T>& comp) {
    if (!comp) comp = GetComponentInParent<T>(component, true);
  }
  template <class T>
  static void GetFromThisObjectIfNull(const engine::Component& component, engine::Weak<T>& comp) {
    if (!comp) comp = component.GetComponent<T>();
  }
};

}  // namespace Utility
