/*
 * Registers one start-up hook per update system; the update passes themselves begin only when the
 * engine reaches the AfterFirstScene stage and runs the hooks.
 */
#include "framework/update/InstallUpdateSystems.h"

#include "engine/core/Application.h"
#include "framework/update/TickUpdateSystem.h"
#include "framework/update/UpdateSystem.h"

void InstallUpdateSystems() {
  engine::Application::AddStartupHook(engine::StartupStage::AfterFirstScene, "UpdateSystem",
                                      [] { UpdateSystem::Init(); });
  engine::Application::AddStartupHook(engine::StartupStage::AfterFirstScene, "TickUpdateSystem",
                                      [] { TickUpdateSystem::Init(); });
}
