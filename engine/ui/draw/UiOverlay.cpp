/*
 * Builds the overlay's draw data in an ImGui context of its own, one frame per call. ImGui works
 * on a single current context, so the pointer and frame calls make this one current first. Draw
 * and DrawSplash both open the frame through BeginFrame, which sets sizes and time, and close it
 * with Render. The pointer calls only write into the io, where the next frame picks them up.
 */
#include "engine/ui/draw/UiOverlay.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>

#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "engine/ui/draw/ImGuiMath.h"
#include "engine/ui/draw/WorldLabelDrawer.h"

namespace engine {
namespace {

constexpr float kMinDeltaTime = 1e-4f;  // ImGui refuses a frame of no time
constexpr glm::vec4 kSplashTop{0.36f, 0.62f, 1.f, 1.f};
constexpr glm::vec4 kSplashBottom{0.55f, 0.35f, 0.95f, 1.f};
constexpr glm::vec4 kNoticeBackground{0.62f, 0.1f, 0.1f, 0.88f};

void Style() {
  ImGuiStyle& style = ImGui::GetStyle();
  ImGui::StyleColorsDark(&style);
  style.WindowRounding = 8.f;
  style.FrameRounding = 6.f;
  style.GrabRounding = 6.f;
  style.WindowPadding = ImVec2(10.f, 10.f);
  style.FramePadding = ImVec2(10.f, 6.f);
  // Comes after StyleColorsDark, which would overwrite it; only the alpha changes.
  style.Colors[ImGuiCol_WindowBg].w = 0.9f;
}

}  // namespace

UiOverlay::UiOverlay(const UiOverlayOptions& options) {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  _context = ImGui::CreateContext();
  ImGui::SetCurrentContext(_context);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  // Made while the new context is current and before Build, which bakes the atlas from the fonts
  // added so far.
  _fonts = std::make_unique<UiFonts>(options.fonts);
  io.Fonts->Build();
  Style();
  _panel.SetOpen(options.debugPanelOpen);
  FontMetrics::Set(_fonts.get());
  // An overlay made beside another context leaves that one current; with none before it, its own
  // stays current.
  if (previous) ImGui::SetCurrentContext(previous);
}

UiOverlay::~UiOverlay() {
  // The installed metrics are shared, so they are cleared only while they are still these fonts:
  // another overlay may have installed its own since.
  if (&FontMetrics::Current() == _fonts.get()) FontMetrics::Set(nullptr);
  // Left to the member destructors, the fonts would go after their context.
  _fonts.reset();
  ImGui::DestroyContext(_context);
}

void UiOverlay::OnPointerMoved(float x, float y) {
  ImGui::SetCurrentContext(_context);
  ImGui::GetIO().MousePos = ImVec2(x, y);
}

void UiOverlay::OnPointerButton(bool down) {
  ImGui::SetCurrentContext(_context);
  ImGui::GetIO().MouseDown[0] = down;
}

bool UiOverlay::WantsPointer() const {
  ImGui::SetCurrentContext(_context);
  // ImGui works the flag out in NewFrame, so after the panel closes it can still hold the last
  // frame's answer; the open check covers that.
  return _panel.IsOpen() && ImGui::GetIO().WantCaptureMouse;
}

float UiOverlay::BeginFrame(int framebufferWidth, int framebufferHeight, float deltaTime) {
  ImGui::SetCurrentContext(_context);
  ImGuiIO& io = ImGui::GetIO();
  // A Screen side of zero falls back to the framebuffer's, which makes that axis' scale 1. With a
  // 1080 x 1920 screen and a 540 x 960 framebuffer, the UI lays out in 1080 x 1920 and the scale
  // is 0.5.
  const float width = Screen::Width() > 0 ? static_cast<float>(Screen::Width())
                                          : static_cast<float>(framebufferWidth);
  const float height = Screen::Height() > 0 ? static_cast<float>(Screen::Height())
                                            : static_cast<float>(framebufferHeight);
  io.DisplaySize = ImVec2(width, height);
  io.DisplayFramebufferScale = ImVec2(static_cast<float>(framebufferWidth) / width,
                                      static_cast<float>(framebufferHeight) / height);
  io.DeltaTime = std::max(deltaTime, kMinDeltaTime);
  _panel.AddFrame(deltaTime);
  ImGui::NewFrame();
  return height;
}

ImDrawData& UiOverlay::Draw(int framebufferWidth, int framebufferHeight, float deltaTime) {
  const float height = BeginFrame(framebufferWidth, framebufferHeight, deltaTime);
  ImDrawList& background = *ImGui::GetBackgroundDrawList();
  // Without a main camera the labels are left out and the rest still draws.
  if (const Camera* camera = Camera::Main())
    WorldLabelDrawer::Draw(background, *camera, *_fonts, height);
  _drawer.Draw(background, *_fonts, height);
  if (!_notice.empty()) DrawNotice(background);
  _panel.Draw();
  ImGui::Render();
  return *ImGui::GetDrawData();
}

void UiOverlay::DrawNotice(ImDrawList& list) const {
  const ImVec2 size = ImGui::GetIO().DisplaySize;
  const float pixelSize = std::min(size.x * 0.034f, size.y * 0.019f);
  const float margin = size.x * 0.04f;
  const float padding = pixelSize * 0.6f;
  // The measuring and the drawing below must use this same width, or the box would not fit the
  // lines. At 1080 x 1920 the letters are 36.48 high (the height's limit is the lower), the margin
  // 43.2 and the padding 21.888, which leaves 949.824 for the text.
  const float wrap = size.x - 2.f * (margin + padding);
  ImFont* font = _fonts->Bold();
  const char* begin = _notice.data();
  const char* end = begin + _notice.size();
  const ImVec2 extent = font->CalcTextSizeA(pixelSize, FLT_MAX, wrap, begin, end);
  const ImVec2 boxMax(size.x - margin, size.y - margin);
  // The bottom edge is fixed and the top follows from the text's height, so more lines grow the
  // box upwards.
  const ImVec2 boxMin(margin, boxMax.y - extent.y - 2.f * padding);
  list.AddRectFilled(boxMin, boxMax, imguimath::Pack(kNoticeBackground), padding);
  list.AddText(font, pixelSize, ImVec2(boxMin.x + padding, boxMin.y + padding),
               imguimath::Pack({1.f, 1.f, 1.f, 1.f}), begin, end, wrap);
}

ImDrawData& UiOverlay::DrawSplash(int framebufferWidth, int framebufferHeight, float deltaTime,
                                  std::string_view title) {
  BeginFrame(framebufferWidth, framebufferHeight, deltaTime);
  const ImVec2 size = ImGui::GetIO().DisplaySize;
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  // The colours go clockwise from the top left corner, so two equal pairs make a vertical
  // gradient.
  list.AddRectFilledMultiColor(ImVec2(0.f, 0.f), size, imguimath::Pack(kSplashTop),
                               imguimath::Pack(kSplashTop), imguimath::Pack(kSplashBottom),
                               imguimath::Pack(kSplashBottom));
  const float pixelSize = std::min(size.x * 0.14f, size.y * 0.1f);
  ImFont* font = _fonts->Bold();
  const char* begin = title.data();
  const char* end = begin + title.size();
  const ImVec2 extent = font->CalcTextSizeA(pixelSize, FLT_MAX, 0.f, begin, end);
  // Centred across, but with 45% of the free height above, a little over the middle: at 1080 x
  // 1920 the letters are 151.2 high and start at y 795.96 instead of 884.4.
  const ImVec2 at((size.x - extent.x) * 0.5f, (size.y - extent.y) * 0.45f);
  list.AddText(font, pixelSize, ImVec2(at.x, at.y + pixelSize * 0.06f),
               imguimath::Pack({0.f, 0.f, 0.f, 0.3f}), begin, end);
  list.AddText(font, pixelSize, at, imguimath::Pack({1.f, 1.f, 1.f, 1.f}), begin, end);
  ImGui::Render();
  return *ImGui::GetDrawData();
}

}  // namespace engine
