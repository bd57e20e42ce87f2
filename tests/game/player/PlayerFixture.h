#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/HeadlessHost.h"
#include "engine/core/Scene.h"
#include "engine/core/Subscription.h"
#include "engine/core/Template.h"
#include "game/templates/TemplateLibrary.h"
#include "tests/support/CleanStartTest.h"
#include "tests/support/game/TinyContent.h"

class Enemy;
class PlayerBody;

// A headless game with a generic pooler, the player profile on a data folder of the test's
// own and the update systems running; bodies are the game's own, from the template library.
class PlayerFixture : public testsupport::CleanStartTest {
 protected:
  explicit PlayerFixture(float frameSeconds = 1.f / 60.f) : _frameSeconds(frameSeconds) {}

  void SetUp() override;
  void TearDown() override;

  // Starts the host: the pooler, then what the case composes; no frame has run yet.
  void StartGame(const std::function<void(engine::Scene&)>& compose = {});
  void Step(int frames = 1) { _host->Step(frames); }
  void RunFor(float seconds) { _host->RunFor(seconds); }

  // A bare body template, for the case that needs what the game's body lacks: `models`
  // models, each an object with a collider and nothing else; the body has a collider of its
  // own and a kinematic rigid body without gravity.
  const engine::Template& BareBodyTemplate(int models);
  // The game's body template, built by a template library of this content that lasts the case.
  const engine::Template& GameBody(const GameContent& content = testsupport::TinyContent(10));
  // A commissioned body of the template (made when the pool has none waiting).
  PlayerBody& TakeBody(const engine::Template& source);

  // Enemies of these levels, each on an object of its own, made by hand: the body's collision
  // rule reads only their levels, so they need neither a row nor models.
  std::vector<Enemy*> Enemies(const std::vector<int>& levels);

  // Keeps a test's own subscriptions until the case ends.
  void Keep(engine::Subscription subscription) {
    _subscriptions.push_back(std::move(subscription));
  }

  std::vector<std::string> events;  // what the recorders below saw, in order

  // Records a signal as `name` (and its payload) into `events`.
  template <class Stream>
  void Record(Stream& stream, const std::string& name);

 private:
  float _frameSeconds;
  std::filesystem::path _dataDir;
  std::unique_ptr<engine::HeadlessHost> _host;
  std::vector<std::unique_ptr<engine::Template>> _templates;
  std::vector<std::unique_ptr<TemplateLibrary>> _libraries;
  std::vector<engine::Subscription> _subscriptions;
};

namespace playertest {
inline std::string Text(bool value) { return value ? "true" : "false"; }
inline std::string Text(int value) { return std::to_string(value); }
inline std::string Text(float value) {
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}
// Names the cases of a table by their `name` field.
inline constexpr auto CaseName = [](const auto& tested) { return std::string(tested.param.name); };

template <class T>
std::string Text(const std::vector<T*>* list) {
  return std::to_string(list->size()) + " bodies";
}
}  // namespace playertest

template <class Stream>
void PlayerFixture::Record(Stream& stream, const std::string& name) {
  Keep(stream.Subscribe([this, name](const auto&... value) {
    std::string line = name;
    ((line += " " + playertest::Text(value)), ...);
    events.push_back(line);
  }));
}
