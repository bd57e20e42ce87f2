#pragma once

#include <string>
#include <string_view>

namespace engine {

// Shader properties are addressed by an integer id of their name, so hot paths compare ints
// instead of strings. Ids are handed out once per name and stay valid for the whole process
// (also across test resets), because callers cache them in statics ("computed once").
class ShaderProperty {
 public:
  static int ToId(std::string_view name);  // the same name always gives the same id (> 0)
  static const std::string& Name(int id);  // the name behind an id; empty for unknown ids

  // Properties every material has: main colour and emission colour.
  static int ColorId();          // "_Color"
  static int EmissionColorId();  // "_EmissionColor"
};

}  // namespace engine
