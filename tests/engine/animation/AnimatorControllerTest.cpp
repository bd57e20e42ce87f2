/*
 * Builds animator controllers from descriptions and checks both outcomes. Good content compiles
 * into layers whose states, parameters and transitions refer to each other by index, and bad
 * content is refused with std::invalid_argument. Each bad case takes its own copy of the same body
 * description, spoils one thing in it and expects a message that names the place.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/animation/AnimatorController.h"
#include "tests/engine/animation/Figure.h"

namespace {

using engine::AnimatorControllerDesc;
using testing::AllOf;
using testing::HasSubstr;

struct BadContent {
  const char* what;
  // Edits the description in place, leaving the rest as it was, so the error can be put down to
  // this one change.
  std::function<void(AnimatorControllerDesc&)> spoil;
  // Only a part of the expected text; the controller's prefix is checked for all cases together.
  const char* message;
};

class AnimatorControllerTest : public testing::TestWithParam<BadContent> {};

TEST(AnimatorControllerBuild, CompilesStatesParametersAndTransitions) {
  const engine::AnimatorController c(animtest::BodyControllerDesc());
  // Stops the test here on a wrong count, since the next line indexes the first layer.
  ASSERT_EQ(c.Layers().size(), 1u);
  const auto& layer = c.Layers()[0];
  EXPECT_EQ(layer.states.size(), 4u);
  EXPECT_EQ(c.FindState(0, engine::Animator::StringToHash("Run")), 1);
  // An unknown name is answered with -1, not an exception.
  EXPECT_EQ(c.FindState(0, engine::Animator::StringToHash("Dance")), -1);
  EXPECT_EQ(c.FindParameter(engine::Animator::StringToHash("fallen")), 1);
  // The content names this parameter by a string; the build turns it into an index, 0 for the
  // first one listed.
  EXPECT_EQ(layer.states[1].speedParameter, 0);
  // The any-state transition is tried first, whatever its place in the content.
  EXPECT_EQ(layer.transitions.front().from, -1);
  EXPECT_EQ(layer.transitions.front().to, 2);
}

TEST_P(AnimatorControllerTest, BadContentNamesTheControllerAndThePlace) {
  AnimatorControllerDesc desc = animtest::BodyControllerDesc();
  GetParam().spoil(desc);
  try {
    engine::AnimatorController controller(desc);
    // Reached only if the constructor did not throw. An exception of another type passes the catch
    // below and fails the test too.
    FAIL() << "accepted: " << GetParam().what;
  } catch (const std::invalid_argument& e) {
    EXPECT_THAT(e.what(),
                AllOf(HasSubstr("AnimatorController:: (body) "), HasSubstr(GetParam().message)));
  }
}

using engine::AnimatorConditionMode;

INSTANTIATE_TEST_SUITE_P(
    Content, AnimatorControllerTest,
    testing::Values(
        BadContent{"no layer", [](auto& d) { d.layers.clear(); }, "has no layer"},
        BadContent{"empty layer", [](auto& d) { d.layers[0].states.clear(); },
                   "layer 'Base Layer': the layer has no state"},
        BadContent{"state twice",
                   [](auto& d) { d.layers[0].states.push_back(d.layers[0].states[0]); },
                   "state 'Idle': listed twice"},
        BadContent{"zero length", [](auto& d) { d.layers[0].states[1].length = 0.f; },
                   "state 'Run': length must be more than 0"},
        BadContent{"speed from a trigger",
                   [](auto& d) { d.layers[0].states[1].speedParameter = "fallen"; },
                   "speed parameter 'fallen' is not a float parameter"},
        BadContent{"unknown default", [](auto& d) { d.layers[0].defaultState = "Sleep"; },
                   "default state 'Sleep'"},
        BadContent{"unknown target", [](auto& d) { d.layers[0].transitions[0].to = "Fly"; },
                   "transition 'Idle' -> 'Fly': unknown destination state"},
        BadContent{"unknown source", [](auto& d) { d.layers[0].transitions[0].from = "Sit"; },
                   "transition 'Sit' -> 'Run': unknown source state"},
        BadContent{"unknown parameter",
                   [](auto& d) { d.layers[0].transitions[0].conditions[0].parameter = "sped"; },
                   "unknown parameter 'sped'"},
        BadContent{"trigger compared",
                   [](auto& d) {
                     // This condition is on a trigger, which has no value to compare.
                     d.layers[0].transitions[2].conditions[0].mode = AnimatorConditionMode::Greater;
                   },
                   "condition on 'fallen' does not fit its type"},
        BadContent{"fires every frame",
                   [](auto& d) { d.layers[0].transitions[0].conditions.clear(); },
                   "needs a condition or an exit time"},
        BadContent{"parameter twice", [](auto& d) { d.parameters.push_back(d.parameters[0]); },
                   "parameter 'speed': listed twice"}),
    [](const auto& param) {
      // GoogleTest takes only letters, digits and underscores in a parameter's name, so "zero
      // length" becomes zero_length. The names must also differ from one another.
      std::string name = param.param.what;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

}  // namespace
