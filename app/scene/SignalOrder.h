#pragma once

#include <array>
#include <string_view>

// Who hears four of the hub's signals in the composed scene, in delivery order, once the first
// stage is built: the objects whose lifetime token holds each subscription, as
// ComposeGameScene names them, with "Stage" for the stage now built and "Body" for the squad's
// pooled bodies (each of those two stands for one or more subscriptions in a row). An object
// named twice subscribed twice. The order follows from the creation order in GameScene.cpp and
// from each component's own order of subscribing; SignalOrderTest holds the scene to it.
struct SignalHearers {
  std::string_view signal;
  std::array<std::string_view, 12> hearers;  // in delivery order; empty entries end the list
};

inline constexpr std::array<SignalHearers, 4> kSignalOrder{{
    {"GameStarted",
     {"Merge Logic", "Player Controller", "Camera Priority Change", "Lobby Screen", "Game Screen",
      "Game Screen", "Publisher Analytics", "Game Sounds", "Body", "Stage"}},
    {"LevelComplete",
     {"Confetti", "Player Controller", "Game Screen", "Game Screen", "Win Screen", "Rate Us",
      "Analytics", "Publisher Analytics", "Game Sounds", "Stage"}},
    {"LoadLevel", {"Level Controller", "Analytics", "Body"}},
    {"LevelGenerationCompleted",
     {"Merge Logic", "Lobby Screen", "Game Screen", "Game Screen", "Level Progress", "Win Screen",
      "Win Screen", "Fail Screen", "Analytics", "Stage"}},
}};
