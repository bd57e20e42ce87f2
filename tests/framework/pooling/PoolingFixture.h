#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/HeadlessHost.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "framework/pooling/AutoPooler.h"
#include "framework/pooling/GenericPooler.h"
#include "tests/framework/pooling/TestElement.h"
#include "tests/support/CleanStartTest.h"

// A headless scene with a generic pooler and an auto pooler on objects of their own, and
// templates whose copies carry a TestElement.
class PoolingFixture : public testsupport::CleanStartTest {
 protected:
  // Composes the scene: the poolers, then whatever the case adds; the first frame has run
  // when this returns.
  void StartScene(const std::function<void(engine::Scene&)>& more = {}) {
    host = std::make_unique<engine::HeadlessHost>();
    host->Start([&](engine::Scene& scene) {
      genericPooler = &scene.CreateObject("Pools").AddComponent<GenericPooler>();
      autoPooler = &scene.CreateObject("AutoPools").AddComponent<AutoPooler>();
      if (more) more(scene);
    });
    host->Step(1);
  }

  // Live copies of a template in the scene, active or not.
  int CopiesOf(const engine::Template& source) const {
    int count = 0;
    for (const auto& root : engine::Scene::Current().Roots())
      if (root->SourceTemplate() == &source && !root->IsDestroyPending()) ++count;
    return count;
  }

  TestElement& Take(const engine::Template& source) {
    return PoolingExt::Pool<TestElement>(source);
  }

  // `count` elements handed out at once, in the order they were taken.
  std::vector<TestElement*> TakeMany(const engine::Template& source, int count) {
    std::vector<TestElement*> taken;
    for (int i = 0; i < count; ++i) taken.push_back(&Take(source));
    return taken;
  }

  GenericPool& PoolOf(const engine::Template& source) const {
    return *genericPooler->PoolFor(source);
  }

  static void AddTestElement(engine::SceneObject& root) { root.AddComponent<TestElement>(); }

  engine::Template coin{"Coin", &AddTestElement};
  engine::Template gem{"Gem", &AddTestElement};
  std::unique_ptr<engine::HeadlessHost> host;
  GenericPooler* genericPooler = nullptr;
  AutoPooler* autoPooler = nullptr;
};
