#pragma once

namespace engine::gl::shaders {

// GLSL bodies without their #version line, which the program adds for the context it runs
// on (330 core on the desktop, 300 es in a browser): they keep to what both accept. Lighting
// works in linear colour; the output is encoded with gamma 2 (a square root), close to sRGB
// and far cheaper than a power on a software rasteriser.

extern const char* const kMeshVertex;  // instanced meshes, lit, shadowed, fogged
extern const char* const kMeshFragment;
extern const char* const kDepthVertex;  // the same instances into the shadow map
extern const char* const kDepthFragment;
extern const char* const kSkyVertex;  // a full-screen triangle, no buffers
extern const char* const kSkyFragment;
extern const char* const kSpriteVertex;  // particles and trails, blended
extern const char* const kSpriteFragment;
extern const char* const kLineVertex;  // debug lines
extern const char* const kLineFragment;
extern const char* const kUpscaleVertex;  // the world drawn smaller, onto the whole picture
extern const char* const kUpscaleFragment;

}  // namespace engine::gl::shaders
