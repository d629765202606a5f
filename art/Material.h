#pragma once

#include <map>
#include <string>

#include "engine/draw/Picture.h"

namespace art {

/// A named way of drawing.
struct Shader {
  /// The highest level of detail that it may use; -1 sets no limit.
  int maximumLOD = -1;
};

/// The run's shaders by name, at first the studio's four. Reach it with `App().Shared<ShaderLibrary>()`.
struct ShaderLibrary {
  ShaderLibrary();
  /// Null if there is none.
  Shader* Find(std::string_view name);

  std::map<std::string, Shader, std::less<>> shaders;
};

/// A shader and the textures that it is given, by property name. Only the main texture is drawn.
struct Material {
  static constexpr const char* kMainTexture = "_MainTex";

  struct Slot {
    engine::Picture texture;
    /// In fractions of the texture.
    engine::Vec2 offset{0};
  };

  std::string shader;
  std::map<std::string, Slot, std::less<>> slots;
};

}  // namespace art
