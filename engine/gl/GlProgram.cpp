/*
 * Wraps shader programs, growing buffers and a little vertex and texture state over plain GL
 * calls. The GlProgram constructor compiles both stages, links them and frees the shader objects,
 * releasing what it has made before it throws. GlStreamBuffer keeps one buffer name for life,
 * while Upload replaces the storage behind it when it is too small.
 */
#include "engine/gl/GlProgram.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace engine::gl {
namespace {

const char* VersionLine() {
  return IsDesktopGl() ? "#version 330 core\n" : "#version 300 es\n";
}

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The reported length counts the closing zero and is 0 without a log; one zero byte then still
  // makes an empty string.
  std::vector<char> log(std::size_t(length > 1 ? length : 1), '\0');
  isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
  return log.data();
}

GLuint Compile(const std::string& program, GLenum stage, const char* defines, const char* body) {
  const GLuint shader = glCreateShader(stage);
  // GLSL wants #version ahead of everything but blanks and comments, so it goes before the
  // defines.
  const char* sources[3] = {VersionLine(), defines, body};
  glShaderSource(shader, 3, sources, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    // Read before the delete, which takes the log with it.
    const std::string log = InfoLog(shader, false);
    glDeleteShader(shader);
    throw std::runtime_error("GlProgram:: (" + program + ") the " +
                             (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                             " shader does not compile: " + log);
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(std::string name, const char* vertexBody, const char* fragmentBody,
                     const char* defines)
    : _name(std::move(name)) {
  const GLuint vertex = Compile(_name, GL_VERTEX_SHADER, defines, vertexBody);
  GLuint fragment = 0;
  try {
    fragment = Compile(_name, GL_FRAGMENT_SHADER, defines, fragmentBody);
  } catch (...) {
    // A constructor that throws gets no destructor call, so the vertex shader is freed here.
    glDeleteShader(vertex);
    throw;
  }
  _id = glCreateProgram();
  glAttachShader(_id, vertex);
  glAttachShader(_id, fragment);
  glLinkProgram(_id);
  // Attached shaders are only marked here and go when the program is deleted.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(_id, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    const std::string log = InfoLog(_id, true);
    glDeleteProgram(_id);
    throw std::runtime_error("GlProgram:: (" + _name + ") does not link: " + log);
  }
}

GlProgram::~GlProgram() { glDeleteProgram(_id); }

GLint GlProgram::Uniform(const char* name) const { return glGetUniformLocation(_id, name); }

GlStreamBuffer::GlStreamBuffer(GLenum target) : _target(target) { glGenBuffers(1, &_id); }

GlStreamBuffer::~GlStreamBuffer() { glDeleteBuffers(1, &_id); }

void GlStreamBuffer::Upload(const void* data, std::size_t bytes) {
  glBindBuffer(_target, _id);
  if (bytes > _capacity) {
    // From a capacity of 1000, 1200 bytes grow it to 2000 and 5000 bytes to 5000.
    _capacity = std::max(bytes, _capacity * 2);
    glBufferData(_target, GLsizeiptr(_capacity), nullptr, GL_DYNAMIC_DRAW);
  }
  if (bytes > 0) glBufferSubData(_target, 0, GLsizeiptr(bytes), data);
}

void EnableVertexAttribute(GLuint index, GLint components, GLenum type, std::size_t stride,
                           std::size_t offset, bool normalized) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, components, type, normalized ? GL_TRUE : GL_FALSE, GLsizei(stride),
                        BufferOffset(offset));
}

void SetLinearClampedSampling() {
  // The default minifying filter needs mipmaps; without this a texture with a single level would
  // be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace engine::gl
