/*
 * Runs the rate-us panel from request to answer. A request records its reason and any lobby
 * transition owed, then Show either presents the panel or skips it; both a skip and an answer end
 * in Hide, which publishes that transition. Star presses arrive through _starButtonPressed and set
 * _lastSelectedIndex, which the rate button turns into a rating. Answers are written to the
 * profile's saved record, and ShouldShowRateUs reads that record for the next automatic request.
 */
#include "game/ui/rateus/RateUsScreen.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Application.h"
#include "engine/core/DestroyNotifier.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "framework/utility/extensions/RequireField.h"
#include "game/profile/PlayerProfile.h"
#include "game/ui/rateus/StarButton.h"
#include "game/ui/rateus/UnixClock.h"

namespace {

constexpr float kRateButtonHiddenScale = 0.001f;
constexpr int kStarsThatOpenTheStore = 5;

// Letters, digits, underscores and dots, not starting with a dot: what a store accepts as an
// application id, and nothing that could change what the link does.
bool IsPlainApplicationId(std::string_view id) {
  if (id.empty() || id.front() == '.') return false;
  return std::all_of(id.begin(), id.end(), [](char c) {
    // isalnum is undefined for negative values, which a plain char can hold, hence the cast.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
  });
}

}  // namespace

void RateUsScreen::Awake() {
  engine::DestroyNotifier& token = LifetimeToken(_ltt);
  RequireField(*this, _root, "_root");
  RequireField(*this, _cg, "_cg");
  RequireField(*this, _rateBtn, "_rateBtn");
  RequireField(*this, _cancelBtn, "_cancelBtn");
  RequireField(*this, _rateText, "_rateText");
  RequireField(*this, _rateBtnTrm, "_rateBtnTrm");
  RequireField(*this, _noThanksTrm, "_noThanksTrm");

  InitButtons();
  _starButtonPressed.Subscribe([this](int index) { OnStarButtonPressed(index); }).AddTo(token);
  _rateBtn->OnClick().Subscribe([this] { OnRatePressed(); }).AddTo(token);
  _cancelBtn->OnClick().Subscribe([this] { OnCancelPressed(); }).AddTo(token);
  Hub::ShowRateUs.Subscribe([this](const RateUsRequest& request) { OnShowRequest(request); })
      .AddTo(token);
  // The post-cancel rules count the levels completed since the last cancel.
  Hub::LevelComplete
      .Subscribe([] {
        ::RateUsData data = PlayerProfile::RateUsData();
        data.RateUsLevels = PlayerDataBounds::RateUsLevels.Add(data.RateUsLevels, 1);
        PlayerProfile::SetRateUsData(data);
      })
      .AddTo(token);
  // No request has arrived yet, so no lobby transition is owed and this only switches the panel
  // off.
  Hide(true);
}

void RateUsScreen::OnDestroy() {
  // The fade's completion callback captures this screen, so neither tween may outlive it.
  _showAnimation.Kill();
  _fadeOut.Kill();
}

bool RateUsScreen::IsShown() const { return _root->ActiveSelf(); }

// The second cancel is tested before the first because the first flag stays set once the second
// is. With the defaults, one cancel asks for a day's wait and 1 completed level, two cancels for a
// day's wait and 5 levels; before any cancel only the session count matters.
bool RateUsScreen::ShouldShowRateUs() const {
  const ::RateUsData data = PlayerProfile::RateUsData();
  if (data.RateUsDeniedCompletely) return false;
  if (data.RateUsSecondCancel)
    return IsTimePassed(data.LastCancelTime) && data.RateUsLevels >= _levelsToShowSecondTime;
  if (data.RateUsFirstCancel)
    return IsTimePassed(data.LastCancelTime) && data.RateUsLevels >= _levelsToShowFirstTime;
  return PlayerProfile::TotalSessionsPlayed() >= _sessionsToShowAfter;
}

bool RateUsScreen::IsTimePassed(std::int64_t lastCancelTime) const {
  // The bound is inclusive: with the default delay, 86400 seconds after the cancel passes and
  // 86399 does not. A saved time ahead of the clock gives a negative difference and fails too.
  return UnixClock::Now() - lastCancelTime >= DelayBetweenShowsInSeconds;
}

void RateUsScreen::OnShowRequest(const RateUsRequest& request) {
  // Stored before Show, because a request that the rules turn down goes straight to Hide, which
  // reads this flag.
  _transitionToMainMenu = request.ShouldTransitionToLobby;
  _showReason = request.ShouldTransitionToLobby ? kAutoReason : kUserReason;
  ToggleRateBtn(false);
  Show(request.IsCalledFromSettings);
}

void RateUsScreen::Show(bool fromMainMenu) {
  if (!fromMainMenu && !ShouldShowRateUs()) {
    // Going through Hide rather than just returning keeps the promised lobby transition even when
    // no panel appears.
    Hide(true);
    return;
  }
  // A fade-out still running would switch the panel off under the new showing.
  _fadeOut.Kill();
  _cg->SetInteractable(true);
  // Alpha and button scales are put at their starting values before the panel is switched on, so
  // it does not appear fully drawn first.
  PlayShowAnimation();
  ResetButtonState();
  _root->SetActive(true);
}

// Killing both tweens first keeps an earlier show or fade from working against this one. The lobby
// transition is fired as the fade begins, not when it ends, and the flag is then cleared so a
// later Hide does not repeat it.
void RateUsScreen::Hide(bool instantly) {
  _showAnimation.Kill();
  _fadeOut.Kill();
  if (instantly) {
    _root->SetActive(false);
  } else {
    // No second answer while the panel fades out.
    _cg->SetInteractable(false);
    _fadeOut = engine::Tweens::AlphaTo(*_cg, 0.f, _fadeDuration);
    _fadeOut.OnComplete([this] { _root->SetActive(false); });
  }
  if (_transitionToMainMenu) {
    SignalExt::Fire(Hub::RequestLobbyTransition);
    _transitionToMainMenu = false;
  }
}

void RateUsScreen::OnRatePressed() {
  // -1 means no star is chosen, so there is no rating to record.
  if (_lastSelectedIndex < 0) return;
  const int stars = _lastSelectedIndex + 1;
  // The index counts from zero: the fifth star has index 4, gives 5 stars and opens the store;
  // index 3 gives 4 stars and is only recorded and tracked.
  if (stars >= kStarsThatOpenTheStore) OpenStore();
  ::RateUsData data = PlayerProfile::RateUsData();
  data.RateUsDeniedCompletely = true;
  PlayerProfile::SetRateUsData(data);
  SignalExt::Fire(Hub::TrackRateUs,
                  RateUsTrackData{.ShowReason = _showReason, .RateResult = stars});
  Hide(false);
}

void RateUsScreen::OnCancelPressed() {
  // Read before Hide, which clears the flag; read afterwards, every cancel would look like one
  // from settings.
  const bool automatic = _transitionToMainMenu;
  Hide(false);
  SignalExt::Fire(Hub::TrackRateUs, RateUsTrackData{.ShowReason = _showReason, .RateResult = 0});
  if (!automatic) return;  // a cancel from settings leaves the record alone
  ::RateUsData data = PlayerProfile::RateUsData();
  // The first automatic cancel sets the first flag and any later one sets the second. Each also
  // restarts both the level count and the waiting time.
  if (!data.RateUsFirstCancel)
    data.RateUsFirstCancel = true;
  else
    data.RateUsSecondCancel = true;
  data.RateUsLevels = 0;
  data.LastCancelTime = UnixClock::Now();
  PlayerProfile::SetRateUsData(data);
}

// The pressed star has already flipped itself before reporting, so the whole row is set again
// here: index 2 lights stars 0, 1 and 2, even if star 2 was lit before the press. Passing false
// for sendEvent keeps these changes from being reported back to this handler.
void RateUsScreen::OnStarButtonPressed(int index) {
  ResetButtonState();
  _lastSelectedIndex = index;
  for (StarButton* star : _starButtons) star->ToggleState(star->Index() <= index, false);
  ToggleRateBtn(true);
  // Said before the rate button's click, so a host that opens links only from the press can.
  _rateBtn->SetLink(index + 1 >= kStarsThatOpenTheStore ? StoreLink() : std::string());
}

void RateUsScreen::ToggleRateBtn(bool state) {
  _rateText->SetAlpha(state ? 1.f : _rateTextTransparency);
  _rateBtn->SetInteractable(state);
}

// Clears the choice, the link and the stars, but leaves the rate button's interactable state
// alone; OnShowRequest disables the button separately.
void RateUsScreen::ResetButtonState() {
  _lastSelectedIndex = -1;
  _rateBtn->SetLink({});
  for (StarButton* star : _starButtons) star->ToggleState(false, false);
}

void RateUsScreen::PlayShowAnimation() {
  _showAnimation.Kill();
  _rateBtnTrm->SetLocalScale(glm::vec3(kRateButtonHiddenScale));
  _noThanksTrm->SetLocalScale(glm::vec3(0.f));
  _cg->SetAlpha(0.f);
  engine::Tween rateIn = engine::Tweens::ScaleTo(*_rateBtnTrm, glm::vec3(1.f), RandomPopDuration());
  rateIn.SetEase(engine::Ease::InOutBack);
  engine::Tween cancelIn =
      engine::Tweens::ScaleTo(*_noThanksTrm, glm::vec3(1.f), RandomPopDuration());
  cancelIn.SetEase(engine::Ease::Linear);
  engine::Sequence show = engine::Tweens::NewSequence();
  // The steps run one after another: fade, rate button, pause, cancel button. With the default
  // timings the cancel button is at full size after 1.45 to 1.55 seconds.
  show.Append(engine::Tweens::AlphaTo(*_cg, 1.f, _fadeDuration))
      .Append(rateIn)
      .AppendInterval(_animNoThanksAfter)
      .Append(cancelIn);
  _showAnimation = show;
}

std::string RateUsScreen::StoreLink() {
  const std::string& id = engine::Application::Identifier();
  return IsPlainApplicationId(id) ? std::string(kStoreLinkPrefix) + id : std::string();
}

void RateUsScreen::OpenStore() {
  const std::string link = StoreLink();
  if (link.empty()) {
    engine::Log::Warning(engine::ComponentName(*this) +
                             "the application identifier is not a plain application id; the "
                             "store page is not opened",
                         this);
    return;
  }
  engine::Application::OpenURL(link);
}

void RateUsScreen::InitButtons() {
  // Each star's index is its place in the list, so the list must run left to right for a press to
  // light the stars on its left.
  for (std::size_t i = 0; i < _starButtons.size(); ++i)
    _starButtons[i]->Init(static_cast<int>(i), &_starButtonPressed);
}

float RateUsScreen::RandomPopDuration() const {
  return engine::Random::Range(_minMaxAnimDuration.x, _minMaxAnimDuration.y);
}
