#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/draw/gl/ImGuiLayer.h"
#include "tests/engine/gl/OffscreenGl.h"
#include "tests/support/CleanStartTest.h"

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 120;

// Calls to epoxy's entry points that read GL state back, while a StateReads lives.
int stateReads = 0;

template <auto* Slot, class Function = std::remove_pointer_t<std::remove_pointer_t<decltype(Slot)>>>
struct CountedCall;
template <auto* Slot, class R, class... A>
struct CountedCall<Slot, R(A...)> {
  static inline R (*saved)(A...) = nullptr;
  static R Call(A... args) {
    ++stateReads;
    return saved(args...);
  }
};

// Points epoxy's state getters at counting ones; puts them back when it ends. The getters are
// called once first, so epoxy has resolved them and will not overwrite the counting ones.
class StateReads {
 public:
  StateReads() {
    GLint integer = 0;
    GLboolean boolean = GL_FALSE;
    GLfloat number = 0.f;
    glGetIntegerv(GL_VIEWPORT, &integer);
    glGetBooleanv(GL_BLEND, &boolean);
    glGetFloatv(GL_LINE_WIDTH, &number);
    (void)glIsEnabled(GL_BLEND);
    Hook<&epoxy_glGetIntegerv>();
    Hook<&epoxy_glGetBooleanv>();
    Hook<&epoxy_glGetFloatv>();
    Hook<&epoxy_glIsEnabled>();
    stateReads = 0;
  }
  ~StateReads() {
    for (auto& restore : _restores) restore();
  }
  StateReads(const StateReads&) = delete;
  StateReads& operator=(const StateReads&) = delete;

 private:
  template <auto* Slot>
  void Hook() {
    using Counted = CountedCall<Slot>;
    Counted::saved = *Slot;
    *Slot = &Counted::Call;
    _restores.push_back([] { *Slot = Counted::saved; });
  }
  std::vector<void (*)()> _restores;
};
class ImGuiLayerTest : public testsupport::CleanStartTest {
 protected:
  void SetUp() override {
    CleanStartTest::SetUp();
    std::string whyNot;
    gl = testsupport::OffscreenGl::Make(kWidth, kHeight, whyNot);
    if (!gl) GTEST_SKIP() << "no offscreen OpenGL 3.3 here: " << whyNot;
    engine::Screen::SetSize(kWidth, kHeight);
  }
  void TearDown() override {
    layer.reset();  // with the context still current
    gl.reset();
    CleanStartTest::TearDown();
  }
  // A green rounded button of 100 x 40 in the middle of the canvas.
  static void AddButton() {
    engine::SceneObject& canvas = engine::Scene::Current().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>().SetReferenceResolution({kWidth, kHeight});
    engine::SceneObject& button = engine::Scene::Current().CreateObject("Button", &canvas);
    button.AddComponent<engine::UiRect>().SetSizeDelta({100.f, 40.f});  // centred
    auto& image = button.AddComponent<engine::Image>();
    image.SetShape(engine::ImageShape::RoundedRect);
    image.SetCornerRadius(8.f);
    image.SetColor({0.2f, 0.8f, 0.3f, 1.f});
  }
  static void ClearToBlue() {
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0.1f, 0.1f, 0.5f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  glm::vec3 PixelAt(const std::vector<std::uint8_t>& rgba, int x, int yFromTop) const {
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(yFromTop) * kWidth + x) * 4];
    return glm::vec3(p[0], p[1], p[2]) / 255.f;
  }

  std::unique_ptr<testsupport::OffscreenGl> gl;
  // Declared after `gl`, so it is also destroyed first if TearDown has not already released it.
  std::unique_ptr<engine::ImGuiLayer> layer;
};

TEST_F(ImGuiLayerTest, AButtonDrawnOverTheFramebufferShowsItsColourInItsRectangle) {
  AddButton();
  layer = std::make_unique<engine::ImGuiLayer>();
  for (int frame = 0; frame < 2; ++frame) {
    ClearToBlue();
    layer->Frame(kWidth, kHeight, 1.f / 60.f);
  }
  ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  const std::vector<std::uint8_t> pixels = gl->ReadPixels();
  const glm::vec3 middle = PixelAt(pixels, kWidth / 2, kHeight / 2);
  EXPECT_NEAR(middle.g, 0.8f, 0.02f);
  EXPECT_NEAR(middle.r, 0.2f, 0.02f);
  const glm::vec3 beside = PixelAt(pixels, 20, kHeight / 2);
  EXPECT_NEAR(beside.b, 0.5f, 0.02f);
  EXPECT_NEAR(beside.g, 0.1f, 0.02f);
  const glm::vec3 corner = PixelAt(pixels, 50, 40);  // the rounded corner is cut away
  EXPECT_NEAR(corner.b, 0.5f, 0.1f);
  if (const char* dir = std::getenv("KNOCKLINE_UI_PICTURES"))
    gl->WritePng(std::string(dir) + "/imgui-layer-button.png");
}

// The frame before may leave any state behind; the layer sets what it draws with, asks the
// context for nothing (in a browser each question is a round trip to the GPU process) and leaves
// the state it promises, not the one it found.
TEST_F(ImGuiLayerTest, AFrameSetsItsOwnStateReadsNoneBackAndLeavesWhatItPromises) {
  AddButton();
  layer = std::make_unique<engine::ImGuiLayer>();
  ClearToBlue();
  layer->Frame(kWidth, kHeight, 1.f / 60.f);

  ClearToBlue();
  glViewport(0, 0, 1, 1);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 1, 1);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_NEVER);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_FRONT_AND_BACK);
  glDisable(GL_BLEND);
  int reads = 0;
  {
    const StateReads counting;
    layer->Frame(kWidth, kHeight, 1.f / 60.f);
    reads = stateReads;
  }
  EXPECT_EQ(reads, 0) << "GL state read back during a frame";
  ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  const glm::vec3 middle = PixelAt(gl->ReadPixels(), kWidth / 2, kHeight / 2);
  EXPECT_NEAR(middle.g, 0.8f, 0.02f) << "the button is drawn whatever the state before";
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
}

}  // namespace
