#pragma once

namespace engine {

// How Rigidbody::AddForce reads its vector.
enum class ForceMode {
  Force,           // newtons, applied over the next physics step (mass matters)
  Acceleration,    // units/s², applied over the next physics step (mass ignored)
  Impulse,         // newton-seconds, applied at once (mass matters)
  VelocityChange,  // units/s, applied at once (mass ignored)
};

}  // namespace engine
