#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gl/ImGuiRenderer.h"
#include "tests/engine/gl/OffscreenGl.h"

namespace {

constexpr int kSize = 64;

// A context of its own, so the case owns the ImGui io the renderer is made from.
class ImGuiRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string whyNot;
    gl = testsupport::OffscreenGl::Make(kSize, kSize, whyNot);
    if (!gl) GTEST_SKIP() << "no offscreen OpenGL 3.3 here: " << whyNot;
    context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(kSize, kSize);
    io.DeltaTime = 1.f / 60.f;
    renderer = std::make_unique<engine::gl::ImGuiRenderer>(io);
  }
  void TearDown() override {
    renderer.reset();  // with the GL context still current
    if (context) ImGui::DestroyContext(context);
    gl.reset();
  }

  std::unique_ptr<testsupport::OffscreenGl> gl;
  ImGuiContext* context = nullptr;
  std::unique_ptr<engine::gl::ImGuiRenderer> renderer;
};

// With 16-bit indices a list of more vertices than they reach goes on at a vertex offset; what
// is drawn after that point lands where it was put.
TEST_F(ImGuiRendererTest, ADrawListPastSixteenBitIndicesDrawsItsLaterShapesInPlace) {
  ImGui::NewFrame();
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  for (int i = 0; i < 17000; ++i)  // 68000 vertices in the top-left corner
    list.AddRectFilled(ImVec2(0.f, 0.f), ImVec2(8.f, 8.f), IM_COL32(255, 0, 0, 255));
  list.AddRectFilled(ImVec2(40.f, 40.f), ImVec2(56.f, 56.f), IM_COL32(0, 255, 0, 255));
  ImGui::Render();
  ASSERT_GT(ImGui::GetDrawData()->TotalVtxCount, 65536);

  glViewport(0, 0, kSize, kSize);
  glClearColor(0.f, 0.f, 1.f, 1.f);
  glClear(GL_COLOR_BUFFER_BIT);
  renderer->Draw(*ImGui::GetDrawData());
  ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

  const std::vector<std::uint8_t> rgba = gl->ReadPixels();
  auto pixel = [&rgba](int x, int yFromTop) {
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(yFromTop) * kSize + x) * 4];
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(pixel(48, 48), (std::array<int, 3>{0, 255, 0})) << "the shape after the offset";
  EXPECT_EQ(pixel(4, 4), (std::array<int, 3>{255, 0, 0})) << "the shapes before it";
  EXPECT_EQ(pixel(24, 24), (std::array<int, 3>{0, 0, 255})) << "nothing between";
}

}  // namespace
