#include "engine/gl/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/gl/FrameMatrices.h"
#include "engine/gl/GlProgram.h"
#include "engine/gl/MeshBatches.h"
#include "engine/gl/PrimitiveGeometry.h"
#include "engine/gl/Shaders.h"
#include "engine/gl/ShadowFit.h"
#include "engine/gl/SpriteBuffer.h"
#include "engine/render/DebugLines.h"
#include "engine/render/RenderLook.h"
#include "engine/render/RenderWorld.h"

namespace engine::gl {
namespace {

constexpr int kShadowMapSize = 1024;
constexpr float kShadowReach =
    30.f;                      // casters this far beyond the shadowed slice, towards the light
constexpr int kMeshCount = 6;  // every PrimitiveMesh

struct LineVertex {
  glm::vec3 position;
  glm::vec4 color;
};

struct MeshBuffers {
  GLuint vao = 0, vertices = 0, indices = 0;
  GLsizei indexCount = 0;
};

// Uniform locations, looked up once.
struct DepthUniforms {
  GLint lightViewProjection;
};

struct LineUniforms {
  GLint viewProjection;
};

struct MeshUniforms {
  GLint eye;
  GLint fogColor;
  GLint fogRange;
  GLint groundAmbient;
  GLint lightColor;
  GLint lightViewProjection;
  GLint shadowSoftness;
  GLint shadowStrength;
  GLint skyAmbient;
  GLint toLight;
  GLint viewProjection;
};

struct SkyUniforms {
  GLint eye;
  GLint horizon;
  GLint inverseViewProjection;
  GLint top;
};

struct SpriteUniforms {
  GLint eye;
  GLint fogColor;
  GLint fogRange;
  GLint viewProjection;
};

void SetVec3(GLint location, glm::vec3 v) { glUniform3f(location, v.x, v.y, v.z); }

}  // namespace

struct Renderer::State {
  GlProgram mesh{"mesh", shaders::kMeshVertex, shaders::kMeshFragment};
  GlProgram depth{"shadow depth", shaders::kDepthVertex, shaders::kDepthFragment};
  GlProgram sky{"sky", shaders::kSkyVertex, shaders::kSkyFragment};
  GlProgram sprite{"sprites", shaders::kSpriteVertex, shaders::kSpriteFragment};
  GlProgram line{"debug lines", shaders::kLineVertex, shaders::kLineFragment};
  DepthUniforms depthAt{depth.Uniform("uLightViewProjection")};
  LineUniforms lineAt{line.Uniform("uViewProjection")};
  MeshUniforms meshAt{mesh.Uniform("uEye"),
                      mesh.Uniform("uFogColor"),
                      mesh.Uniform("uFogRange"),
                      mesh.Uniform("uGroundAmbient"),
                      mesh.Uniform("uLightColor"),
                      mesh.Uniform("uLightViewProjection"),
                      mesh.Uniform("uShadowSoftness"),
                      mesh.Uniform("uShadowStrength"),
                      mesh.Uniform("uSkyAmbient"),
                      mesh.Uniform("uToLight"),
                      mesh.Uniform("uViewProjection")};
  SkyUniforms skyAt{sky.Uniform("uEye"), sky.Uniform("uHorizon"),
                    sky.Uniform("uInverseViewProjection"), sky.Uniform("uTop")};
  SpriteUniforms spriteAt{sprite.Uniform("uEye"), sprite.Uniform("uFogColor"),
                          sprite.Uniform("uFogRange"), sprite.Uniform("uViewProjection")};
  GlStreamBuffer instances{GL_ARRAY_BUFFER};
  GlStreamBuffer spriteVertices{GL_ARRAY_BUFFER};
  GlStreamBuffer spriteIndices{GL_ELEMENT_ARRAY_BUFFER};
  GlStreamBuffer lineVertices{GL_ARRAY_BUFFER};
  std::array<MeshBuffers, kMeshCount> meshes{};
  GLuint spriteVao = 0, lineVao = 0, emptyVao = 0;
  GLuint shadowFramebuffer = 0, shadowMap = 0;

  MeshBatches batches;
  MeshInstance ground;
  SpriteBuffer sprites;
  std::vector<LineVertex> lines;
  FrameStats stats;
  bool debugLines = false;

  State();
  ~State();
  void PointInstances(int first) const;
  void DrawMeshes(bool transparent, bool shadowPass);
};

Renderer::State::State() {
  for (int m = 0; m < kMeshCount; ++m) {
    const Geometry geometry = BuildGeometry(static_cast<PrimitiveMesh>(m));
    MeshBuffers& mb = meshes[std::size_t(m)];
    glGenVertexArrays(1, &mb.vao);
    glGenBuffers(1, &mb.vertices);
    glGenBuffers(1, &mb.indices);
    glBindVertexArray(mb.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mb.vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(geometry.vertices.size() * sizeof(MeshVertex)),
                 geometry.vertices.data(), GL_STATIC_DRAW);
    EnableVertexAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    EnableVertexAttribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mb.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 GLsizeiptr(geometry.indices.size() * sizeof(std::uint16_t)),
                 geometry.indices.data(), GL_STATIC_DRAW);
    mb.indexCount = GLsizei(geometry.indices.size());
    for (GLuint a = 2; a <= 7; ++a) {
      glEnableVertexAttribArray(a);
      glVertexAttribDivisor(a, 1);
    }
  }

  glGenVertexArrays(1, &spriteVao);
  glBindVertexArray(spriteVao);
  glBindBuffer(GL_ARRAY_BUFFER, spriteVertices.Id());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, spriteIndices.Id());
  EnableVertexAttribute(0, 3, GL_FLOAT, sizeof(SpriteVertex), offsetof(SpriteVertex, position));
  EnableVertexAttribute(1, 2, GL_FLOAT, sizeof(SpriteVertex), offsetof(SpriteVertex, uv));
  EnableVertexAttribute(2, 4, GL_FLOAT, sizeof(SpriteVertex), offsetof(SpriteVertex, color));

  glGenVertexArrays(1, &lineVao);
  glBindVertexArray(lineVao);
  glBindBuffer(GL_ARRAY_BUFFER, lineVertices.Id());
  EnableVertexAttribute(0, 3, GL_FLOAT, sizeof(LineVertex), offsetof(LineVertex, position));
  EnableVertexAttribute(1, 4, GL_FLOAT, sizeof(LineVertex), offsetof(LineVertex, color));

  glGenVertexArrays(1, &emptyVao);
  glBindVertexArray(0);

  glGenTextures(1, &shadowMap);
  glBindTexture(GL_TEXTURE_2D, shadowMap);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0,
               GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  SetLinearClampedSampling();
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenFramebuffers(1, &shadowFramebuffer);
  GLint previous = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
  if (status != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("GL renderer: the shadow map framebuffer is incomplete (status " +
                             std::to_string(status) + ")");

  glUseProgram(mesh.Id());
  glUniform1i(mesh.Uniform("uShadowMap"), 0);
  glUseProgram(0);
}

Renderer::State::~State() {
  for (const MeshBuffers& mb : meshes) {
    glDeleteVertexArrays(1, &mb.vao);
    glDeleteBuffers(1, &mb.vertices);
    glDeleteBuffers(1, &mb.indices);
  }
  glDeleteVertexArrays(1, &spriteVao);
  glDeleteVertexArrays(1, &lineVao);
  glDeleteVertexArrays(1, &emptyVao);
  glDeleteFramebuffers(1, &shadowFramebuffer);
  glDeleteTextures(1, &shadowMap);
}

// Instance attributes 2-7 of the bound mesh array, from instance `first` on (GL 3.3 has no
// base instance, so the pointers move instead).
void Renderer::State::PointInstances(int first) const {
  const std::size_t base = std::size_t(first) * sizeof(MeshInstance);
  glBindBuffer(GL_ARRAY_BUFFER, instances.Id());
  for (GLuint column = 0; column < 4; ++column)
    glVertexAttribPointer(
        2 + column, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
        BufferOffset(base + offsetof(MeshInstance, model) + column * sizeof(glm::vec4)));
  glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                        BufferOffset(base + offsetof(MeshInstance, color)));
  glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                        BufferOffset(base + offsetof(MeshInstance, emission)));
}

void Renderer::State::DrawMeshes(bool transparent, bool shadowPass) {
  for (const MeshBatch& batch : batches.Batches()) {
    if (batch.transparent != transparent || (shadowPass && !batch.castsShadow)) continue;
    const MeshBuffers& mb = meshes[std::size_t(batch.mesh)];
    glBindVertexArray(mb.vao);
    PointInstances(batch.first);
    glDrawElementsInstanced(GL_TRIANGLES, mb.indexCount, GL_UNSIGNED_SHORT, nullptr, batch.count);
    ++stats.drawCalls;
    if (!shadowPass) stats.meshInstances += batch.count;
  }
}

Renderer::Renderer() : _state(std::make_unique<State>()) {}
Renderer::~Renderer() = default;

void Renderer::SetDebugLinesVisible(bool visible) { _state->debugLines = visible; }
bool Renderer::DebugLinesVisible() const { return _state->debugLines; }
const FrameStats& Renderer::LastFrameStats() const { return _state->stats; }

void Renderer::DrawFrame(int width, int height) {
  State& s = *_state;
  s.stats = {};
  if (width <= 0 || height <= 0) return;  // a minimised window: nothing to draw into
  const RenderLookSettings& look = RenderLook::Get();
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);

  const Camera* camera = Camera::Main();
  const float aspect = height > 0 ? float(width) / float(height) : 1.f;
  glm::mat4 viewProjection(1.f), lightViewProjection(1.f);
  glm::vec3 eye(0.f);
  const glm::vec3 toLight = -glm::normalize(look.lightDirection);
  const bool shadows = look.shadowStrength > 0.f;
  const glm::vec2 fogRange(look.fogStart, std::max(look.fogEnd, look.fogStart + 1e-3f));
  if (camera) {
    viewProjection = ProjectionMatrix(*camera, width, height) * ViewMatrix(*camera);
    eye = camera->transform().Position();
    // The ground: a plane under the camera reaching past the far plane (the fog hides its edge),
    // moved in whole steps so its shading does not swim.
    std::span<const MeshInstance> ground;
    if (look.groundVisible) {
      const float reach = camera->FarClipPlane() * 2.f;
      const glm::vec3 centre(std::round(eye.x / 10.f) * 10.f, look.groundHeight,
                             std::round(eye.z / 10.f) * 10.f);
      s.ground.model = glm::scale(glm::translate(glm::mat4(1.f), centre),
                                  glm::vec3(reach / 10.f, 1.f, reach / 10.f));
      s.ground.color = glm::vec4(look.groundColor, 1.f);
      s.ground.emission = glm::vec4(0.f);
      ground = std::span<const MeshInstance>(&s.ground, 1);
    }
    s.batches.Build(RenderWorld::MeshRenderers(), eye, ground);
    const float shadowFar = std::min(look.shadowDistance, camera->FarClipPlane());
    lightViewProjection = FitShadow(ViewSlice(*camera, aspect, camera->NearClipPlane(), shadowFar),
                                    look.lightDirection, kShadowMapSize, kShadowReach);
    s.instances.Upload(s.batches.Instances().data(), s.batches.Instances().size_bytes());
  }

  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);

  // The shadow map: opaque casters only.
  if (camera && shadows) {
    glBindFramebuffer(GL_FRAMEBUFFER, s.shadowFramebuffer);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.f, 4.f);
    glUseProgram(s.depth.Id());
    glUniformMatrix4fv(s.depthAt.lightViewProjection, 1, GL_FALSE,
                       glm::value_ptr(lightViewProjection));
    s.DrawMeshes(false, true);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
  }

  glViewport(0, 0, width, height);
  glClearColor(look.skyHorizonColor.r, look.skyHorizonColor.g, look.skyHorizonColor.b, 1.f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  if (camera) {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // the camera's view mirrors handedness (see Camera::ViewMatrix)

    glUseProgram(s.mesh.Id());
    glUniformMatrix4fv(s.meshAt.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniformMatrix4fv(s.meshAt.lightViewProjection, 1, GL_FALSE,
                       glm::value_ptr(lightViewProjection));
    SetVec3(s.meshAt.toLight, toLight);
    SetVec3(s.meshAt.lightColor, look.lightColor * look.lightIntensity);
    SetVec3(s.meshAt.skyAmbient, look.skyAmbient);
    SetVec3(s.meshAt.groundAmbient, look.groundAmbient);
    SetVec3(s.meshAt.eye, eye);
    SetVec3(s.meshAt.fogColor, look.fogColor);
    glUniform2f(s.meshAt.fogRange, fogRange.x, fogRange.y);
    glUniform1f(s.meshAt.shadowStrength, shadows ? look.shadowStrength : 0.f);
    glUniform1f(s.meshAt.shadowSoftness, look.shadowSoftness);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, s.shadowMap);
    s.DrawMeshes(false, false);
    glBindTexture(GL_TEXTURE_2D, 0);
  }

  // The sky, on the far plane after the opaque world, so only the pixels nothing covers pay
  // for it.
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glUseProgram(s.sky.Id());
  SetVec3(s.skyAt.top, look.skyTopColor);
  SetVec3(s.skyAt.horizon, look.skyHorizonColor);
  const glm::mat4 inverseViewProjection = glm::inverse(viewProjection);
  glUniformMatrix4fv(s.skyAt.inverseViewProjection, 1, GL_FALSE,
                     glm::value_ptr(inverseViewProjection));
  SetVec3(s.skyAt.eye, eye);
  glBindVertexArray(s.emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++s.stats.drawCalls;

  if (camera) {
    glEnable(GL_CULL_FACE);
    glUseProgram(s.mesh.Id());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, s.shadowMap);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    s.DrawMeshes(true, false);
    glBindTexture(GL_TEXTURE_2D, 0);

    // Particles and trails, facing the camera.
    const Facing facing{eye, camera->transform().Right(), camera->transform().Up()};
    s.sprites.Clear();
    for (const ParticleSystem* system : RenderWorld::ParticleSystems()) {
      s.sprites.AddParticles(*system, facing);
      s.stats.particles += system->ParticleCount();
    }
    const float now = Time::GameTime();
    for (const TrailRenderer* trail : RenderWorld::Trails()) {
      s.sprites.AddTrail(*trail, trail->transform().Position(), now, facing);
      s.stats.trailPoints += trail->PositionCount();
    }
    if (!s.sprites.Indices().empty()) {
      glDisable(GL_CULL_FACE);
      glUseProgram(s.sprite.Id());
      glUniformMatrix4fv(s.spriteAt.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
      SetVec3(s.spriteAt.eye, eye);
      SetVec3(s.spriteAt.fogColor, look.fogColor);
      glUniform2f(s.spriteAt.fogRange, fogRange.x, fogRange.y);
      glBindVertexArray(s.spriteVao);
      s.spriteVertices.Upload(s.sprites.Vertices().data(), s.sprites.Vertices().size_bytes());
      s.spriteIndices.Upload(s.sprites.Indices().data(), s.sprites.Indices().size_bytes());
      glDrawElements(GL_TRIANGLES, GLsizei(s.sprites.Indices().size()), GL_UNSIGNED_INT, nullptr);
      ++s.stats.drawCalls;
    }

    // Debug lines over everything, so they show through walls.
    if (s.debugLines && !DebugLines::Lines().empty()) {
      s.lines.clear();
      for (const DebugLines::Line& line : DebugLines::Lines()) {
        s.lines.push_back({line.from, line.color});
        s.lines.push_back({line.to, line.color});
      }
      glDisable(GL_DEPTH_TEST);
      glUseProgram(s.line.Id());
      glUniformMatrix4fv(s.lineAt.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
      glBindVertexArray(s.lineVao);
      s.lineVertices.Upload(s.lines.data(), s.lines.size() * sizeof(LineVertex));
      glDrawArrays(GL_LINES, 0, GLsizei(s.lines.size()));
      ++s.stats.drawCalls;
      s.stats.debugLines = int(DebugLines::Lines().size());
    }
  }

  // What the UI drawn next expects.
  glBindVertexArray(0);
  glUseProgram(0);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glFrontFace(GL_CCW);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace engine::gl
