/*
 * Brings the engine to a clean, seeded state, then composes the first scene between two rounds of
 * start-up hooks. Prepare comes before Run, and hooks are added between the two, as its reset
 * drops earlier ones.
 */
#include "engine/core/Startup.h"

#include <stdexcept>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/FailureText.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticServices.h"

namespace engine {
namespace {

void RefuseHooksAddedBeforeTheHost() {
  if (Application::StartupBegun()) return;  // they belong to the run that started
  const std::vector<std::string> names = Application::StartupHookNames();
  if (names.empty()) return;
  std::string list;
  // Names a and b give 'a', 'b'.
  for (const std::string& name : names) list += (list.empty() ? "'" : ", '") + name + "'";
  throw std::logic_error("Startup:: start-up hooks " + list +
                         " were added before the host was built; building a host starts every "
                         "service clean, which would drop them. Build the host first, then add "
                         "its start-up hooks");
}

// The composition's failure is the one the caller hears of; one from ending the load after it
// is logged.
void EndLoadAfterFailure(Scene& scene) {
  // Nothing may escape here, or Run's bare throw would not be reached and the composition's
  // exception would be lost.
  try {
    scene.EndLoad();
  } catch (...) {
    Log::Error("Startup:: ending the load of a first scene that failed: " + CurrentFailureText());
  }
}

}  // namespace

void Startup::Prepare(std::uint32_t seed, const std::filesystem::path& dataDir) {
  RefuseHooksAddedBeforeTheHost();
  // Must precede the next two calls: it resets Random and Application, which would undo the seed
  // and the data folder.
  ResetStaticServices();
  Random::InitState(seed);
  if (!dataDir.empty()) Application::SetPersistentDataPath(dataDir);
}

void Startup::Run(const std::function<void(Scene&)>& composeFirstScene) {
  if (Application::StartupBegun())
    throw std::logic_error("Startup:: the start-up sequence runs once per host");
  Application::RunStartupHooks(StartupStage::BeforeFirstScene);
  Scene& scene = Scene::Current();
  scene.BeginLoad();
  try {
    // An empty function composes nothing, but the load still begins and ends.
    if (composeFirstScene) composeFirstScene(scene);
  } catch (...) {
    EndLoadAfterFailure(scene);
    throw;
  }
  // Outside the try, so a failure here reaches the caller without EndLoad being called a second
  // time.
  scene.EndLoad();
  Application::RunStartupHooks(StartupStage::AfterFirstScene);
}

}  // namespace engine
