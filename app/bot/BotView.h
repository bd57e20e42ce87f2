#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Weak.h"

struct GameScene;
class GateCorp;
class Level;
class Row;

namespace engine {
class Button;
}

// What the bot sees of the game on the screen: the buttons it could press, the bodies in the
// lobby with their levels, and during a run the running body and what lies ahead of it on
// the track (gates and the joints of enemy rows, with the levels written over them).
// Positions on the track are world units; positions on the screen are pixels, origin
// bottom-left. What the scene holds is looked up once (the buttons, each stage's gates and
// rows) and kept while it lasts: the bot must cost the game next to nothing.
class BotView {
 public:
  struct Body {
    int level = 0;
    glm::vec2 onScreen{0.f};
  };
  struct Runner {
    glm::vec3 position{0.f};
    int level = 0;
    float speed = 0.f;
    bool inFever = false;
  };
  enum class GateKind { Power, Speed };
  struct Gate {
    GateKind kind = GateKind::Power;
    float x = 0.f, z = 0.f;
  };
  struct Opening {  // a joint of a row: where a body can hit it, and what holds it
    float x = 0.f;
    float enemyLevels = 0.f;  // the mean level of the joint's enemies
  };
  struct Row {
    float z = 0.f;
    std::vector<Opening> openings;
  };

  explicit BotView(const GameScene& scene) : _scene(scene) {}
  ~BotView();

  bool SplashShown() const;      // the start-up splash, which swallows every touch
  glm::mat4 CameraPose() const;  // the main camera's, to see when the view has come to rest
  // Where the named button's middle is on the screen, while it can be pressed.
  std::optional<glm::vec2> Button(const std::string& name) const;
  std::vector<Body> LobbyBodies() const;
  std::optional<Runner> RunningBody() const;
  std::vector<Gate> GatesAhead(float z) const;  // not yet taken, nearest first
  std::vector<Row> RowsAhead(float z) const;    // nearest first
  int MaxLevel() const;
  glm::vec2 JoystickPlace() const;  // where a thumb rests to steer
  float JoystickRadius() const;

 private:
  struct NamedButton {
    std::string name;
    engine::Weak<engine::Button> button;
  };
  void SeeStage() const;  // finds the current stage's gates and rows when the stage changed

  const GameScene& _scene;
  mutable std::vector<NamedButton> _buttons;  // every button of the scene, found once
  mutable engine::Weak<Level> _stage;
  mutable std::vector<GateCorp*> _gates;  // of _stage, which owns them
  mutable std::vector<::Row*> _rows;      // the stage's rows (BotView::Row is what is seen of one)
};
