/*
 * Checks the settings panel: its toggles, its opening and closing, its rate-us button and the
 * errors for missing parts. Build makes the panel and starts recording two signals; the cases then
 * press buttons, let half a second pass for the animation and read the panel. Profile values are
 * set ahead of Build or of an opening, depending on the case. The last two cases take a working
 * wiring, drop one part and expect an error that names it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/DestroyNotifier.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "framework/signals/Hub.h"
#include "game/ui/settings/DisabledStateBtn.h"
#include "game/ui/settings/SettingsPanel.h"
#include "game/ui/settings/SettingsPanelBuilder.h"
#include "tests/game/ui/UiPieceTest.h"

namespace {

class SettingsPanelTest : public UiPieceTest {
 protected:
  // Called by each case rather than from SetUp, so that a case can set profile flags or choose
  // heights first. Until it has run, panel is null.
  void Build(const SettingsPanel::OpenHeights& openHeights = {}) {
    parts = BuildSettingsPanel(*canvas, openHeights);
    panel = parts.panel;
    subscriptions.push_back(
        Hub::ShowRateUs.Subscribe([this](const RateUsRequest& r) { requests.push_back(r); }));
    subscriptions.push_back(Hub::RequestLobbyTransition.Subscribe([this] { ++lobbyRequests; }));
  }
  void TearDown() override {
    // The handlers capture this, so they end before the base class takes its part down.
    subscriptions.clear();
    UiPieceTest::TearDown();
  }
  float Height() const { return panel->SettingsBg()->SizeDelta().y; }
  // `add` puts the part, lacking `named`, on a new inactive object `object` under the canvas:
  // waking it must fail naming what it lacks.
  void ExpectNamesMissing(const std::string& object, const std::string& named,
                          const std::function<void(engine::SceneObject&)>& add) {
    // The checks run in loops over parts, so a failure needs the part's name to tell which round
    // it came from.
    SCOPED_TRACE(named);
    engine::SceneObject& made = canvas->scene().CreateObject(object, canvas);
    // Switched off before the part is added, so the missing piece is reported when the object is
    // activated below.
    made.SetActive(false);
    try {
      add(made);
      made.SetActive(true);
      // Unlike FAIL, this does not return, so the object is still destroyed at the end.
      ADD_FAILURE() << "created without " << named;
    } catch (const std::logic_error& e) {
      // For the object Partial Panel and the part _soundBtn, the text looked for is "(Partial
      // Panel) _soundBtn is not set"; anything may stand before or after it.
      EXPECT_NE(std::string(e.what()).find("(" + object + ") " + named + " is not set"),
                std::string::npos)
          << e.what();
    }
    canvas->scene().Destroy(made);
  }
  // The button toggles, so this is for a closed panel that is not animating: on an open one the
  // same press would close it. The assertion leaves only this method, and the calling case runs on
  // after a failure.
  void OpenFully() {
    Press(*parts.settingsButton);
    RunFor(0.5f);
    ASSERT_TRUE(panel->IsActive());
  }

  SettingsPanelParts parts;
  SettingsPanel* panel = nullptr;
  std::vector<engine::Subscription> subscriptions;
  std::vector<RateUsRequest> requests;
  int lobbyRequests = 0;
};

TEST_F(SettingsPanelTest, TheTogglesShowTheProfileFlagsAndFlipThemThroughTheSignals) {
  // The profile stores what is disabled while a toggle's state means enabled, so true here shows
  // as a false state.
  PlayerProfile::SetVibroDisabled(true);
  Build();
  EXPECT_FALSE(panel->VibroBtn()->State());
  // The two looks are read differently: the off look by its object being active, the on look by
  // its component being enabled.
  EXPECT_TRUE(panel->VibroBtn()->OffState()->ActiveSelf());
  EXPECT_TRUE(panel->SoundBtn()->State());
  EXPECT_TRUE(panel->SoundBtn()->OnState()->Enabled());
  OpenFully();

  Press(*panel->VibroBtn()->Button());
  EXPECT_FALSE(PlayerProfile::VibroDisabled());
  EXPECT_TRUE(panel->VibroBtn()->State());
  Press(*panel->SoundBtn()->Button());
  EXPECT_TRUE(PlayerProfile::SoundDisabled());
  EXPECT_FALSE(panel->SoundBtn()->State());

  // Any other change of the flags shows too.
  PlayerProfile::SetSoundDisabled(false);
  EXPECT_TRUE(panel->SoundBtn()->State());
}

TEST_F(SettingsPanelTest, PressesDuringAnAnimationAreIgnoredAndClosingSwitchesTheContentOff) {
  Build();
  EXPECT_FALSE(panel->Root()->ActiveSelf());
  Press(*parts.settingsButton);
  EXPECT_TRUE(panel->IsTweening());
  Press(*parts.settingsButton);  // ignored: still opening
  RunFor(0.5f);
  EXPECT_TRUE(panel->IsActive());
  // Build was given no heights and the rating record is untouched, so the default panelSize
  // applies.
  EXPECT_FLOAT_EQ(Height(), SettingsPanel::OpenHeights{}.panelSize);
  EXPECT_EQ(panel->SoundButtonTrm()->LocalScale(), glm::vec3(1.f));

  Press(*parts.settingsButton);
  // The panel stops being active with the press itself, while its content is expected to be off
  // once the animation has ended.
  EXPECT_FALSE(panel->IsActive());
  RunFor(0.5f);
  EXPECT_FALSE(panel->IsTweening());
  EXPECT_FALSE(panel->Root()->ActiveSelf());
  EXPECT_FLOAT_EQ(Height(), panel->_closePanelSize);
  // Closing shrinks the buttons in x and y only; z stays at 1.
  EXPECT_EQ(panel->VibroButtonTrm()->LocalScale(), glm::vec3(0.f, 0.f, 1.f));
}

TEST_F(SettingsPanelTest, TheOpenHeightIsChosenAtEachOpeningFromTheRatingRecord) {
  // Two different heights make the choice visible: 610 is expected with an untouched record and
  // 430 once RateUsDeniedCompletely is set.
  Build({.panelSize = 610.f, .panelSizeNoRateUs = 430.f});
  OpenFully();
  EXPECT_FLOAT_EQ(Height(), 610.f);
  // The closing has to finish before the next opening, because a press during an animation is
  // ignored.
  Press(*parts.settingsButton);
  RunFor(0.5f);

  ::RateUsData rated;
  rated.RateUsDeniedCompletely = true;
  PlayerProfile::SetRateUsData(rated);
  OpenFully();
  EXPECT_FLOAT_EQ(Height(), 430.f);
}

TEST_F(SettingsPanelTest, TheRateUsButtonAsksForTheRateUsPanelWithoutALobbyTransitionAndCloses) {
  ::RateUsData rated;
  rated.RateUsDeniedCompletely = true;  // also after a rating
  PlayerProfile::SetRateUsData(rated);
  Build();
  OpenFully();
  // The record set above does not keep the button from sending its request.
  Press(*parts.rateUsButton);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_TRUE(requests[0].IsCalledFromSettings);
  EXPECT_FALSE(requests[0].ShouldTransitionToLobby);
  // Counted apart from the payload's flag, which would not show a transition fired on its own.
  EXPECT_EQ(lobbyRequests, 0);
  RunFor(0.5f);
  EXPECT_FALSE(panel->Root()->ActiveSelf());
}

TEST_F(SettingsPanelTest, ForceHideStopsAnOpeningWhereItIs) {
  Build();
  Press(*parts.settingsButton);
  // Press has run a single frame, so the opening is still under way here.
  panel->ForceHide();
  RunFor(0.5f);  // what was left of the opening does not finish it
  EXPECT_FALSE(panel->IsActive());
  EXPECT_FALSE(panel->IsTweening());
  EXPECT_FLOAT_EQ(Height(), panel->_closePanelSize);
  EXPECT_TRUE(panel->Root()->ActiveSelf());  // the content's state is left alone
}

// Each part is checked on its own, so a panel built without one names the part it lacks.
TEST_F(SettingsPanelTest, APanelWithoutOneOfItsPartsNamesThatPart) {
  Build();
  // Read back from a working panel, so each round lacks nothing but the part it drops.
  const SettingsPanel::Wiring whole{.root = panel->Root(),
                                    .settingsBtn = parts.settingsButton,
                                    .settingsBg = panel->SettingsBg(),
                                    .vibroButtonTrm = panel->VibroButtonTrm(),
                                    .soundButtonTrm = panel->SoundButtonTrm(),
                                    .vibroBtn = panel->VibroBtn(),
                                    .soundBtn = panel->SoundBtn()};
  struct Case {
    std::string named;
    void (*drop)(SettingsPanel::Wiring&);
  };
  const Case cases[] = {
      {"_settingsBg", [](SettingsPanel::Wiring& w) { w.settingsBg = nullptr; }},
      {"_soundBtn", [](SettingsPanel::Wiring& w) { w.soundBtn = nullptr; }},
  };
  for (const Case& c : cases) {
    // A fresh copy per round puts the part dropped in the round before back in place.
    SettingsPanel::Wiring wiring = whole;
    c.drop(wiring);
    ExpectNamesMissing("Partial Panel", c.named, [&](engine::SceneObject& object) {
      // Goes on ahead of the panel, so that the dropped part is the one thing left to report.
      object.AddComponent<engine::DestroyNotifier>();
      object.AddComponent<SettingsPanel>(wiring);
    });
  }
}

// A toggle is handed its looks and button when made, and names the one it lacks.
TEST_F(SettingsPanelTest, AToggleWithoutOneOfItsPartsNamesThatPart) {
  Build();
  const DisabledStateBtn& made = *panel->VibroBtn();
  // Borrows the looks and button of the panel's own vibro toggle; only pointers are taken, and
  // that toggle stays as it is.
  const DisabledStateBtn::Wiring whole{
      .offState = made.OffState(), .onState = made.OnState(), .button = made.Button()};
  struct Case {
    std::string named;
    void (*drop)(DisabledStateBtn::Wiring&);
  };
  const Case cases[] = {
      {"_offState", [](DisabledStateBtn::Wiring& w) { w.offState = nullptr; }},
      {"_onState", [](DisabledStateBtn::Wiring& w) { w.onState = nullptr; }},
      {"_button", [](DisabledStateBtn::Wiring& w) { w.button = nullptr; }},
  };
  for (const Case& c : cases) {
    DisabledStateBtn::Wiring wiring = whole;
    c.drop(wiring);
    ExpectNamesMissing("Partial Toggle", c.named, [&](engine::SceneObject& object) {
      object.AddComponent<DisabledStateBtn>(wiring);
    });
  }
}

}  // namespace
