/*
 * Supplies the GLSL for the stages of a frame: depth from the light, lit meshes, sky, blended
 * sprites, lines and a final stretch of a smaller picture. Each vertex string pairs with the
 * fragment string whose inputs match its outputs by name and type. The mesh and depth stages read
 * the same matrix columns and light matrix, so a change to that layout belongs in both, or shadows
 * part from their casters. The mesh, sky, sprite and line stages take linear colour and write its
 * square root, which is why the last copy must not encode again.
 */
#include "engine/gl/Shaders.h"

namespace engine::gl::shaders {

// Instance attributes: the model matrix in 2-5, colour 6, emission 7.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec4 aEmission;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec3 vEmission;
out vec4 vLight;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  // Rotation times inverse scale: the normal matrix of a rotated, scaled part without a
  // per-vertex inverse.
  vec3 scale2 = vec3(dot(aModel0.xyz, aModel0.xyz), dot(aModel1.xyz, aModel1.xyz),
                     dot(aModel2.xyz, aModel2.xyz));
  vNormal = mat3(model) * (aNormal / max(scale2, vec3(1e-8)));
  vWorld = world.xyz;
  vColor = aColor;
  vEmission = aEmission.rgb;
  vLight = uLightViewProjection * world;
  gl_Position = uViewProjection * world;
}
)";

// With UNSHADOWED defined, lit as if nothing stood in the light: for the blended meshes, whose
// large see-through faces would pay for shadow taps few would notice.
const char* const kMeshFragment = R"(
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec3 vEmission;
in vec4 vLight;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform float uShadowStrength;
uniform float uShadowSoftness;
uniform sampler2DShadow uShadowMap;
out vec4 oColor;

#ifndef UNSHADOWED
float Lit() {
  vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
  p.z -= 0.0006;  // with the caster pass's slope offset: no acne on faces edge-on to the light
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  // Four filtered taps (each already a 2x2 comparison) around the point: soft at a quarter
  // of the cost of a wider kernel. Opposite corners first: where both are wholly lit or wholly
  // shadowed the point is far from a shadow's edge and the other two would say the same.
  vec2 texel = uShadowSoftness * 0.5 / vec2(textureSize(uShadowMap, 0));
  float sum = texture(uShadowMap, vec3(p.xy - texel, p.z));
  sum += texture(uShadowMap, vec3(p.xy + texel, p.z));
  if (sum == 0.0 || sum == 2.0) return sum * 0.5;
  sum += texture(uShadowMap, vec3(p.xy + vec2(texel.x, -texel.y), p.z));
  sum += texture(uShadowMap, vec3(p.xy + vec2(-texel.x, texel.y), p.z));
  return sum * 0.25;
}
#endif

void main() {
  vec3 n = normalize(vNormal);
  float facing = dot(n, uToLight);
  // Wrapped diffuse: the unlit side keeps some shape instead of going flat.
  float diffuse = clamp(facing * 0.8 + 0.2, 0.0, 1.0);
  // No shadows: no shadow-map samples at all (the strength is the same for every fragment,
  // so the branch is one the rasteriser takes or skips whole).
#ifdef UNSHADOWED
  float shadow = facing > 0.0 ? 1.0 : 0.0;
#else
  float shadow = uShadowStrength > 0.0 && facing > 0.0 ? Lit() : 0.0;
#endif
  float light = diffuse * mix(1.0 - uShadowStrength, 1.0, shadow);
  vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
  vec3 color = vColor.rgb * (ambient + uLightColor * light) + vEmission;
  float fog = clamp((distance(vWorld, uEye) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
  color = mix(color, uFogColor, fog);
  oColor = vec4(sqrt(max(color, vec3(0.0))), vColor.a);
}
)";

// The normal's location 1 is left out and the matrix columns stay at 2 to 5, so the mesh pass's
// attribute layout also fits here. The position is the same product that pass hands on as vLight,
// which makes the stored depth comparable with the one Lit() tests.
const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
uniform mat4 uLightViewProjection;
void main() {
  gl_Position = uLightViewProjection * mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
}
)";

// Empty because the rasteriser writes the depth by itself and no colour is wanted; GLES still
// needs a fragment stage for the program to link.
const char* const kDepthFragment = R"(
precision mediump float;
void main() {}
)";

// The sky's colour goes by the height of the view direction above the horizon, so it meets the
// fogged ground at the horizon in the fog's colour whatever the camera's pitch.
const char* const kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
out vec3 vDirection;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
  vDirection = far.xyz / far.w - uEye;
  gl_Position = vec4(corner, 1.0, 1.0);  // on the far plane: drawn where nothing is
}
)";

// The direction is normalised per fragment because interpolation does not keep its length. At or
// below the horizon the result is uHorizon; a height of 0.3 gives an even mix, and from 0.6 up it
// is uTop. Nothing clamps before the square root, so both colours must be non-negative.
const char* const kSkyFragment = R"(
precision mediump float;
in vec3 vDirection;
uniform vec3 uTop;
uniform vec3 uHorizon;
out vec4 oColor;
void main() {
  float height = normalize(vDirection).y;
  vec3 color = mix(uHorizon, uTop, smoothstep(0.0, 0.6, height));
  oColor = vec4(sqrt(color), 1.0);
}
)";

// Corners arrive already in world space and turned to the camera, so there is no model matrix.
// Locations 0 to 2 follow the field order of SpriteVertex, and the position is passed on for the
// fog distance.
const char* const kSpriteVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
  vUv = aUv;
  vColor = aColor;
  vWorld = aPosition;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// With uv (0.5, 0.5) the edge is 0 and the alpha stays whole; at 0.8 it is halved, and at a quad's
// corner, about 1.41, the fragment is discarded. Fog changes the colour but not the alpha, and the
// colour is not multiplied by alpha, so the blend must do that. The two fog distances must differ,
// as their difference is the divisor: with 20 and 100, a fragment 40 away is a quarter fogged.
const char* const kSpriteFragment = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 oColor;
void main() {
  // A soft-edged disc; a trail's u stays at the middle, so only its sides soften.
  float edge = length(vUv * 2.0 - 1.0);
  float alpha = vColor.a * (1.0 - smoothstep(0.6, 1.0, edge));
  if (alpha <= 0.003) discard;
  float fog = clamp((distance(vWorld, uEye) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
  vec3 color = mix(vColor.rgb, uFogColor, fog);
  oColor = vec4(sqrt(max(color, vec3(0.0))), alpha);
}
)";

// Endpoints are in world space. Colour sits at location 1 here, where sprites have their uv, so
// the two need separate attribute setups.
const char* const kLineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// No light or fog is applied, so a line keeps its colour at any distance. Only rgb is encoded,
// 0.25 becoming 0.5; alpha passes through as it is.
const char* const kLineFragment = R"(
precision mediump float;
in vec4 vColor;
out vec4 oColor;
void main() { oColor = vec4(sqrt(vColor.rgb), vColor.a); }
)";

// Vertex ids 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3), one triangle that covers
// the screen without a diagonal seam; uv runs to 2 but stays within 0 to 1 on screen. The draw
// must be three vertices starting at 0.
const char* const kUpscaleVertex = R"(
out vec2 vUv;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vUv = corner * 0.5 + 0.5;
  gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// Already encoded: copied as it is, filtered between the smaller picture's pixels.
const char* const kUpscaleFragment = R"(
precision highp float;
in vec2 vUv;
uniform sampler2D uScene;
out vec4 oColor;
void main() { oColor = vec4(texture(uScene, vUv).rgb, 1.0); }
)";

}  // namespace engine::gl::shaders
