#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/scene/HeadlessGame.h"
#include "app/scene/SignalOrder.h"
#include "engine/core/DestroyNotifier.h"
#include "engine/core/Scene.h"
#include "framework/signals/Hub.h"
#include "tests/support/CleanStartTest.h"
#include "tests/support/ScratchFolder.h"

namespace {

// The names that stand for one or more subscriptions in a row (see SignalOrder.h).
std::string TableName(const std::string& object) {
  if (object.starts_with("Stage ")) return "Stage";
  return object;
}
bool Folds(std::string_view name) { return name == "Stage" || name == "Body"; }

struct Hearers {
  std::vector<std::string> names;  // in delivery order, folded as the table folds them
  std::size_t found = 0;           // subscriptions found on lifetime tokens
};

// The signal's subscriptions held by the scene's lifetime tokens, ordered by their ids, which
// is the order of delivery.
template <class... Args>
Hearers HeardBy(const engine::Subject<Args...>& signal) {
  std::vector<engine::DestroyNotifier*> tokens;
  for (const auto& root : engine::Scene::Current().Roots())
    root->GetComponentsInChildren(tokens, /*includeInactive=*/true);
  std::vector<std::pair<std::uint64_t, std::string>> held;
  for (const engine::DestroyNotifier* token : tokens)
    for (const engine::Subscription& s : token->Subscriptions())
      if (signal.Holds(s)) held.emplace_back(s.Id(), TableName(token->sceneObject().Name()));
  std::sort(held.begin(), held.end());
  Hearers hearers{.found = held.size()};
  for (auto& [id, name] : held)
    if (hearers.names.empty() || !Folds(name) || hearers.names.back() != name)
      hearers.names.push_back(std::move(name));
  return hearers;
}

// Calls `visit` with the hub signal of that name; false for a name it does not know.
template <class F>
bool VisitSignal(std::string_view name, F&& visit) {
  if (name == "GameStarted") visit(Hub::GameStarted);
  else if (name == "LevelComplete") visit(Hub::LevelComplete);
  else if (name == "LoadLevel") visit(Hub::LoadLevel);
  else if (name == "LevelGenerationCompleted") visit(Hub::LevelGenerationCompleted);
  else return false;
  return true;
}

class SignalOrderTest : public testsupport::CleanStartTest {
 protected:
  testsupport::ScratchFolder _data{"knockline-order"};
};

// The composed scene delivers each of these signals in the order the table beside the scene
// gives, and every subscription to them belongs to an object of the scene.
TEST_F(SignalOrderTest, TheComposedSceneDeliversInTheOrderOfItsTable) {
  HeadlessGame game({.content = KNOCKLINE_CONTENT_DIR, .dataDir = _data.Path()});
  game.Step();  // the first stage is built and its bodies are placed
  for (const SignalHearers& row : kSignalOrder) {
    std::vector<std::string> expected;
    for (std::string_view name : row.hearers)
      if (!name.empty()) expected.emplace_back(name);
    Hearers heard;
    std::size_t subscribers = 0;
    ASSERT_TRUE(VisitSignal(row.signal, [&](const auto& signal) {
      heard = HeardBy(signal);
      subscribers = signal.SubscriberCount();
    })) << "SignalOrder.h names " << row.signal << ", which this test does not know";
    EXPECT_EQ(heard.names, expected) << row.signal;
    EXPECT_EQ(heard.found, subscribers)
        << row.signal << ": a subscription outside the scene's lifetime tokens";
  }
}

}  // namespace
