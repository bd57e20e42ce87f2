#pragma once

#include <cstddef>
#include <string>

#include "engine/gl/GlApi.h"

namespace engine::gl {

// A linked shader program, owned: compiled from GLSL bodies with the #version line this
// context takes, then `defines` (#define lines that choose a variant of the bodies). A compile
// or link failure throws std::runtime_error naming the program, the stage and the driver's log.
// Needs its context current when made and destroyed.
class GlProgram {
 public:
  GlProgram(std::string name, const char* vertexBody, const char* fragmentBody,
            const char* defines = "");
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  GLuint Id() const { return _id; }
  GLint Uniform(const char* name) const;  // -1 where the driver dropped it as unused

 private:
  std::string _name;
  GLuint _id = 0;
};

// A buffer object that keeps its storage and grows only when asked for more (doubling), so a
// steady frame re-uploads without reallocating.
class GlStreamBuffer {
 public:
  explicit GlStreamBuffer(GLenum target);
  ~GlStreamBuffer();
  GlStreamBuffer(const GlStreamBuffer&) = delete;
  GlStreamBuffer& operator=(const GlStreamBuffer&) = delete;

  GLuint Id() const { return _id; }
  void Upload(const void* data, std::size_t bytes);  // binds it to its target

 private:
  GLenum _target;
  GLuint _id = 0;
  std::size_t _capacity = 0;
};

// A byte offset into the bound buffer as the pointer GL takes for one (attributes, index ranges).
inline const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Enables attribute `index` of the bound vertex array, read from the bound array buffer:
// `components` values of `type` at byte `offset` of each `stride`-byte vertex (integers read as
// 0 to 1 when `normalized`).
void EnableVertexAttribute(GLuint index, GLint components, GLenum type, std::size_t stride,
                           std::size_t offset, bool normalized = false);

// Linear filtering and edges clamped, for the bound 2D texture.
void SetLinearClampedSampling();

}  // namespace engine::gl
