/*
 * Follows a floating text through its life by reading the label it drives: position, size, alpha
 * and whether the label is listed for drawing. The fixture puts a TextLabel and a FloatingText on
 * one object resting at y = 2, and the tests call Show and step the host in 0.1 s frames. With a
 * life of 1 s, each frame is a tenth of it, so the expected values can be worked out from the
 * frame count.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Scene.h"
#include "engine/effects/FloatingText.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/TextLabel.h"
#include "tests/support/HostedTest.h"

namespace {

using engine::FloatingText;

class FloatingTextTest : public testsupport::HostedTest {
 protected:
  FloatingTextTest() : HostedTest(0.1f) {}
  void SetUp() override {
    HostedTest::SetUp();
    engine::SceneObject& object = engine::Scene::Current().CreateObject("Popup");
    object.transform().SetLocalPosition({0.f, 2.f, 0.f});
    label = &object.AddComponent<engine::TextLabel>(
        engine::TextLabelDesc{.color = {1.f, 0.9f, 0.2f, 1.f}, .size = 0.5f});
    // Swell multiplies the label's own size, so a show starts at 0.5 * 1.5 = 0.75. The fade takes
    // the second half of the life.
    text = &object.AddComponent<FloatingText>(
        engine::FloatingTextDesc{.rise = 1.f, .seconds = 1.f, .swell = 1.5f, .fadeFrom = 0.5f});
  }
  bool Listed() const {
    for (const engine::TextLabel* each : engine::RenderWorld::TextLabels())
      if (each == label) return true;
    return false;
  }

  engine::TextLabel* label = nullptr;
  FloatingText* text = nullptr;
};

TEST_F(FloatingTextTest, AShownTextRisesShrinksFromItsSwellFadesAndGoes) {
  EXPECT_FALSE(Listed()) << "nothing shows before the first Show";
  text->Show("+1");
  EXPECT_TRUE(Listed());
  EXPECT_EQ(label->Text(), "+1");
  EXPECT_FLOAT_EQ(label->Size(), 0.75f) << "the swell";
  host->Step(3);  // 0.3 s
  // The rise is faster at first: at a steady pace 0.3 s would only reach 2.3.
  EXPECT_GT(text->transform().LocalPosition().y, 2.4f);
  EXPECT_FLOAT_EQ(label->Size(), 0.5f) << "settled after a fifth of its life";
  EXPECT_FLOAT_EQ(label->Color().a, 1.f);
  host->Step(4);  // 0.7 s: fading
  // The fade began at 0.5 s, so 0.2 of its 0.5 s have passed; an even fade would leave an alpha of
  // 0.6.
  EXPECT_LT(label->Color().a, 0.7f);
  // Eleven frames in all, one more than the life needs, so rounding in the summed time cannot keep
  // the text showing.
  host->Step(4);
  EXPECT_FALSE(text->IsShowing());
  EXPECT_FALSE(Listed());
  EXPECT_FLOAT_EQ(text->transform().LocalPosition().y, 2.f) << "back at rest for the next";
  EXPECT_FLOAT_EQ(label->Color().a, 1.f);
}

TEST_F(FloatingTextTest, ANewShowStartsOverFromRest) {
  text->Show("+1 LVL");
  host->Step(5);
  text->Show("SPEED");
  EXPECT_EQ(label->Text(), "SPEED");
  EXPECT_FLOAT_EQ(text->Age(), 0.f);
  EXPECT_FLOAT_EQ(text->transform().LocalPosition().y, 2.f);
  EXPECT_FLOAT_EQ(label->Color().a, 1.f);
}

// Over bodies of different heights: a show rises from where it is told, the next from rest.
TEST_F(FloatingTextTest, AShowFromAPointRisesFromItAndTheNextFromRest) {
  text->Show("+1", {0.f, 0.5f, 0.f});
  EXPECT_FLOAT_EQ(text->transform().LocalPosition().y, 0.5f);
  host->Step(3);
  EXPECT_GT(text->transform().LocalPosition().y, 0.9f);
  // The full rise of 1 from 0.5 would end at 1.5, so both bounds hold only if the rise began at
  // the given point and not at rest.
  EXPECT_LT(text->transform().LocalPosition().y, 1.5f);
  text->Show("+2");
  EXPECT_FLOAT_EQ(text->transform().LocalPosition().y, 2.f);
}

TEST_F(FloatingTextTest, ABadDescriptionIsRefusedNamingTheField) {
  for (const auto& [desc, field] :
       {std::pair{engine::FloatingTextDesc{.seconds = 0.f}, "seconds"},
        std::pair{engine::FloatingTextDesc{.swell = -1.f}, "swell"},
        std::pair{engine::FloatingTextDesc{.fadeFrom = 1.f}, "fadeFrom"}}) {
    try {
      // Built without a scene object, since the constructor itself checks the description. A
      // fadeFrom of exactly 1 is already out of range.
      FloatingText refused(desc);
      ADD_FAILURE() << field << " was taken";
    } catch (const std::invalid_argument& error) {
      EXPECT_NE(std::string(error.what()).find(field), std::string::npos) << error.what();
    }
  }
}

}  // namespace
