#pragma once

// The content's cameras are framed for a portrait phone of 9:16: narrower screens (9:19.5,
// 9:21) widen their view to keep that width, so no body or lane drops off the sides.
inline constexpr float kContentCameraAspect = 9.f / 16.f;
