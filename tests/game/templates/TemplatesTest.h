#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/DestroyNotifier.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "game/content/ContentLoader.h"
#include "game/player/PlayerContainer.h"
#include "game/profile/PlayerProfile.h"
#include "game/templates/TemplateLibrary.h"
#include "tests/support/HostedTest.h"
#include "tests/support/ScratchFolder.h"

// The default content, loaded once, a template library made from it for each case, and a
// hosted clean start whose profile has a data folder of the case's own. Copies made in a case
// are created at once.
class TemplatesTest : public testsupport::HostedTest {
 protected:
  void BeforeStart() override {
    engine::Application::SetPersistentDataPath(_data.Path());
    InstallPlayerProfile();
  }

  static const GameContent& Content() {
    static const GameContent content = [] {
      ContentLoadResult loaded = LoadContent(KNOCKLINE_CONTENT_DIR);
      if (!loaded)
        throw std::runtime_error("the default content has problems: " +
                                 loaded.Problems().front().Text());
      return loaded.TakeContent();
    }();
    return content;
  }

  // The scene's squad spawner, which stages hand their places to.
  PlayerContainer& AddSquad() {
    engine::SceneObject& object = engine::Scene::Current().CreateObject("Squad");
    object.SetActive(false);
    object.AddComponent<engine::DestroyNotifier>();
    auto& container = object.AddComponent<PlayerContainer>(
        PlayerContainer::Wiring{.playerBody = &library.Body()});
    object.SetActive(true);
    return container;
  }

  testsupport::ScratchFolder _data{"knockline-templates"};
  TemplateLibrary library{Content()};
};
