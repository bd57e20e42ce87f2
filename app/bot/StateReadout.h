#pragma once

#include <nlohmann/json.hpp>

#include "app/bot/BotView.h"

struct GameScene;

// What a check driving the game from outside its process reads of it (the browser check):
//   {"screen": "lobby", "level": 0, "coins": 0, "soundOff": false, "runner": null,
//    "size": [1080, 1920], "buttons": {"Play": [540, 310], ...}}
// "screen" is the first of "splash", "win", "fail", "run" and "lobby" that shows ("" between
// them); "runner" is null or {"x", "z", "level"} of the running body (world units); "buttons"
// holds each button a finger can press now, at its middle in screen pixels (origin
// bottom-left, of a screen of "size"). Reads only.
class StateReadout {
 public:
  explicit StateReadout(const GameScene& scene) : _scene(scene), _view(scene) {}

  nlohmann::ordered_json Read() const;

 private:
  const GameScene& _scene;
  BotView _view;
};
