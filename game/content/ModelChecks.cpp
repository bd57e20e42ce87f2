/*
 * Judges model data already held in structs and reports what breaks the rules at a JSON pointer
 * built on the caller's own. Parts and bones refer to each other by name, so the checks rest on
 * FindPart, which searches a chosen stretch from the start of a list and so turns "listed before"
 * into a matter of index. A check goes on past a problem where the rest can still be judged, and
 * leaves out what would only echo an earlier report. CheckBones hands each bone's collider to
 * CheckCollider.
 */
#include "game/content/ModelChecks.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ProceduralMotion.h"
#include "game/content/ContentEnums.h"
#include "game/content/ContentText.h"
#include "game/content/JsonPointer.h"

namespace {

using Figure = std::vector<FigurePartDef>;

// Searches only the first `before` parts: a part's own index asks for an earlier part,
// figure.size() for any part. The first match wins. The result points into the vector, which lets
// callers get its index back by subtracting figure.data().
const FigurePartDef* FindPart(const Figure& figure, std::size_t before, std::string_view name) {
  const auto end = figure.begin() + std::ptrdiff_t(before);
  const auto found =
      std::find_if(figure.begin(), end, [&](const auto& p) { return p.name == name; });
  // `end` is the limit of the search, not the end of the figure, so a name that stands only later
  // counts as not found.
  return found == end ? nullptr : &*found;
}

// False only when the part's chain of parents is sound and ends elsewhere: a broken chain is
// reported on its own. Parents are found only before their children, so the walk ends.
bool HangsFromBody(const Figure& figure, std::size_t index) {
  for (const FigurePartDef* part = &figure[index];;) {
    if (part->name == "Body") return true;
    if (part->parent.empty()) return false;
    // The limit is the current part's own index, so each step lands strictly lower. A part that
    // names itself or a later one as parent gives null here instead of a loop.
    part = FindPart(figure, std::size_t(part - figure.data()), part->parent);
    // CheckFigure's first loop has already reported this missing parent, so true avoids a second
    // report.
    if (!part) return true;
  }
}

bool IsRigPart(std::string_view name) {
  const auto& names = engine::ProceduralMotion::kPartNames;
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

void CheckFigure(const Figure& figure, const std::string& pointer, ContentFile& file) {
  for (std::size_t i = 0; i < figure.size(); ++i) {
    const FigurePartDef& part = figure[i];
    if (part.name.empty()) file.Report(JsonPointer(pointer, i, "name"), "a part needs a name");
    // Looks only at earlier parts, so a repeated name is reported at the later copy and the first
    // one stays clear.
    if (FindPart(figure, i, part.name))
      file.Report(JsonPointer(pointer, i, "name"), "\"" + part.name + "\" names two parts");
    if (!part.parent.empty() && !FindPart(figure, i, part.parent))
      file.Report(JsonPointer(pointer, i, "parent"),
                  "\"" + part.parent + "\" is no part listed before this one");
  }
  const FigurePartDef* body = FindPart(figure, figure.size(), "Body");
  // Without a Body each rig part would fail the last loop as well, so this one report stands for
  // them all.
  if (!body) return file.Report(pointer, "the figure needs a part named \"Body\", its root");
  if (!body->parent.empty())
    file.Report(JsonPointer(pointer, std::size_t(body - figure.data()), "parent"),
                "\"Body\" is the figure's root and has no parent");
  // Body itself passes, since HangsFromBody compares the name before it looks at the parent. Other
  // rig parts may hang from it through parts in between.
  for (std::size_t i = 0; i < figure.size(); ++i)
    if (IsRigPart(figure[i].name) && !HangsFromBody(figure, i))
      file.Report(JsonPointer(pointer, i, "parent"),
                  "\"" + figure[i].name + "\" must hang from \"Body\" to move with it");
}

void CheckLadder(const std::vector<LookDef>& models, const std::string& pointer,
                 ContentFile& file) {
  // Starts at level 1, so an empty list or a single model has nothing to compare and passes.
  for (std::size_t level = 1; level < models.size(); ++level) {
    const LookDef& below = models[level - 1];
    const LookDef& look = models[level];
    const std::string under = "level " + std::to_string(level - 1) + "'s ";
    // Equal heights are reported too. Breadth is judged only once the height is right. Over a
    // model of height 1 and width 1, one of height 2 may have width 0.5 (breadth 1), but width 0.4
    // gives 0.8 and is reported.
    if (!(look.height > below.height))
      file.Report(JsonPointer(pointer, level, "height"),
                  "is " + FormatNumber(look.height) + ", not above " + under + "height (" +
                      FormatNumber(below.height) +
                      "): each level stands taller than the one "
                      "below");
    else if (look.height * look.width < below.height * below.width)
      file.Report(JsonPointer(pointer, level, "width"),
                  "makes the model " + FormatMeasured(look.height * look.width) +
                      " broad, narrower than " + under +
                      FormatMeasured(below.height * below.width) +
                      ": each level is at least as broad as the one below");
    // An exact comparison of all four channels, alpha included, with the level directly below.
    if (look.color == below.color)
      file.Report(JsonPointer(pointer, level, "color"),
                  "is " + under + "colour: each level needs a colour of its own");
  }
}

// The tests are independent, so one collider can get two reports: a capsule of size (0.3, 0.2,
// 0.4) is neither round nor tall enough. A capsule as tall as it is wide passes.
void CheckCollider(const ColliderDef& collider, const std::string& pointer, ContentFile& file) {
  const glm::vec3 s = collider.size;
  if (collider.shape == ShapeKind::Sphere && !(s.x == s.y && s.y == s.z))
    file.Report(JsonPointer(pointer, "size"), "a sphere's size must be the same on every axis");
  if (collider.shape == ShapeKind::Capsule && s.x != s.z)
    file.Report(JsonPointer(pointer, "size"),
                "a capsule stands along Y: its size on x and z (its diameter) must be the same");
  if (collider.shape == ShapeKind::Capsule && s.y < s.x)
    file.Report(JsonPointer(pointer, "size"),
                "a capsule's height (y) must be at least its diameter (x)");
}

void CheckBones(const std::vector<BoneDef>& bones, const Figure& figure, const std::string& pointer,
                ContentFile& file) {
  if (bones.empty()) file.Report(pointer, "the ragdoll needs at least one bone");
  bool partsSound = true;  // so far: a bone on a wrong part leaves its limbs unjudged
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const std::string part = JsonPointer(pointer, i, "part");
    if (!FindPart(figure, figure.size(), bones[i].part)) {
      file.Report(part, "\"" + bones[i].part + "\" is no part of the figure");
      partsSound = false;
    }
    // Comparing with earlier bones only reports a clash once, at the later bone. The break keeps
    // it to the first holder: with bones 0, 1 and 2 on one part, 1 and 2 are each reported against
    // bone 0.
    for (std::size_t j = 0; j < i; ++j)
      if (bones[j].part == bones[i].part) {
        file.Report(part, "\"" + bones[i].part + "\" carries a bone already (bone " +
                              std::to_string(j) + ")");
        break;
      }
    // Searched among the first i bones, so a link to the bone's own part or to a later bone is not
    // found. An empty name means no link and passes.
    const std::string& linkedTo = bones[i].linkedTo;
    const auto holder = std::find_if(bones.begin(), bones.begin() + std::ptrdiff_t(i),
                                     [&](const BoneDef& b) { return b.part == linkedTo; });
    if (partsSound && !linkedTo.empty() && holder == bones.begin() + std::ptrdiff_t(i))
      file.Report(JsonPointer(pointer, i, "linkedTo"),
                  "\"" + linkedTo + "\" carries no bone listed before this one");
    CheckCollider(bones[i].collider, JsonPointer(pointer, i, "collider"), file);
  }
}

void CheckHandLinks(const Figure& figure, const std::string& pointer, ContentFile& file) {
  for (std::size_t i = 0; i < figure.size(); ++i) {
    // An empty `arm` marks a part that is no hand link. The test below wants the arm as direct
    // parent; hanging from it through another part is not enough.
    const std::string_view arm = figure[i].name == "LinkL"   ? "ArmL"
                                 : figure[i].name == "LinkR" ? "ArmR"
                                                             : "";
    if (!arm.empty() && figure[i].parent != arm)
      file.Report(JsonPointer(pointer, i, "parent"),
                  "\"" + figure[i].name + "\" is drawn from the hand of \"" + std::string(arm) +
                      "\" and must hang from it");
  }
}

void CheckAnimator(const engine::AnimatorControllerDesc& animator,
                   std::span<const RequiredParameter> required, const std::string& pointer,
                   ContentFile& file) {
  // The engine's own constructor is the validator: the object is thrown away, and the message of a
  // refusal becomes the report.
  try {
    engine::AnimatorController accepted(animator);
  } catch (const std::invalid_argument& e) {
    file.Report(pointer, e.what());
    // The code below takes the first layer and dereferences its start state without checking, so
    // it must run only on a description the engine accepted.
    return;
  }
  for (const RequiredParameter& need : required) {
    const auto found = std::find_if(animator.parameters.begin(), animator.parameters.end(),
                                    [&](const auto& p) { return p.name == need.name; });
    // A parameter of the right name but the wrong type is reported like a missing one.
    if (found == animator.parameters.end() || found->type != need.type)
      file.Report(JsonPointer(pointer, "parameters"),
                  "the game drives a " + std::string(EnumName(need.type)) + " parameter \"" +
                      std::string(need.name) + "\"; add it");
  }
  const engine::AnimatorLayerDesc& base = animator.layers.front();
  // An empty defaultState stands for the layer's first state.
  const auto start = base.defaultState.empty()
                         ? base.states.begin()
                         : std::find_if(base.states.begin(), base.states.end(),
                                        [&](const auto& s) { return s.name == base.defaultState; });
  if (start->motion != engine::ProceduralMotion::Motion::Idle)
    file.Report(
        JsonPointer(pointer, "layers", 0),
        "layer 0 must start in an idle state (motion \"Idle\"), not \"" + start->name + "\"");
}
