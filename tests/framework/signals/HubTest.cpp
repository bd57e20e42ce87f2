/*
 * Tests when subscriptions to the static Hub signals end: when the object owning them is
 * destroyed, or when the static services are reset. Each Listener ties its subscriptions to the
 * DestroyNotifier on its own object and writes what it receives into a shared journal, so the
 * journal shows who was still subscribed and in what order. Because the signals are static, a
 * subscription left over from one test could otherwise reach the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/DestroyNotifier.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticServices.h"
#include "framework/signals/Hub.h"
#include "framework/signals/SignalExt.h"
#include "tests/support/CleanStartTest.h"

namespace {

using HubTest = testsupport::CleanStartTest;

// Subscribes the way game components do: every subscription goes to the lifetime token.
class Listener final : public engine::Component {
 public:
  // Stays null until MakeListener sets it after adding the component. The handlers use it
  // unchecked, so no signal may be fired before then.
  std::vector<std::string>* journal = nullptr;

 protected:
  void Awake() override {
    // The notifier must already be on the object, because the result is dereferenced without a
    // check. MakeListener therefore adds it before the Listener.
    auto& ltt = *GetComponent<engine::DestroyNotifier>();
    Hub::GameStarted.Subscribe([this] { journal->push_back(Name() + " started"); }).AddTo(ltt);
    Hub::TrackRateUs
        .Subscribe([this](const RateUsTrackData& d) {
          journal->push_back(Name() + " " + d.ShowReason + std::to_string(d.RateResult));
        })
        .AddTo(ltt);
  }
};

Listener& MakeListener(const std::string& name, std::vector<std::string>& journal) {
  auto& object = engine::Scene::Current().CreateObject(name);
  object.AddComponent<engine::DestroyNotifier>();
  auto& listener = object.AddComponent<Listener>();
  listener.SetName(name);
  listener.journal = &journal;
  return listener;
}

TEST_F(HubTest, ADestroyedObjectsTokenEndsAllItsSubscriptions) {
  std::vector<std::string> journal;
  auto& first = MakeListener("first", journal);
  MakeListener("second", journal);

  SignalExt::Fire(Hub::GameStarted);
  engine::Destroy(first.sceneObject());
  // Running a frame carries out the destruction, which ends the first listener's subscriptions.
  // The next GameStarted then reaches only the second.
  engine::FrameLoop::RunFrame(1.f / 60.f, 1.0 / 60.0);
  SignalExt::Fire(Hub::GameStarted);
  SignalExt::Fire(Hub::TrackRateUs, RateUsTrackData{.ShowReason = "settings", .RateResult = 5});

  EXPECT_EQ(journal, (std::vector<std::string>{"first started", "second started", "second started",
                                               "second settings5"}));
  // Two listeners subscribed and one was destroyed, so exactly one subscription is left.
  EXPECT_EQ(Hub::GameStarted.SubscriberCount(), 1u);
}

TEST_F(HubTest, PublishingWithNoSubscribersDoesNothing) {
  EXPECT_EQ(Hub::CoinFlightComplete.SubscriberCount(), 0u);
  EXPECT_NO_THROW(SignalExt::Fire(Hub::CoinFlightComplete));
}

TEST_F(HubTest, TheCleanStartEndsEverySubscriptionOfTheHub) {
  int calls = 0;
  // Held past the reset on purpose: only the reset may end them.
  auto a = Hub::LoadLevel.Subscribe([&] { ++calls; });
  auto b = Hub::UpdateMaxLevel.Subscribe([&](const int&) { ++calls; });
  auto c = Hub::ForceRefreshSoftCurrency.Subscribe([&] { ++calls; });
  engine::ResetStaticServices();
  SignalExt::Fire(Hub::LoadLevel);
  SignalExt::Fire(Hub::UpdateMaxLevel, 4);
  SignalExt::Fire(Hub::ForceRefreshSoftCurrency);
  // A subscription that survived the reset would have raised the count when its signal was fired.
  EXPECT_EQ(calls, 0);
}

}  // namespace
