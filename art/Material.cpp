/*
 * Fills the shader library with the studio's shaders, with no detail limit at first, and finds
 * them by name.
 */
#include "art/Material.h"

#include "art/KorvoStudio.h"

namespace art {

ShaderLibrary::ShaderLibrary() {
  for (const char* name : KorvoStudio::kShaders) shaders.emplace(name, Shader());
}

Shader* ShaderLibrary::Find(std::string_view name) {
  const auto found = shaders.find(name);
  return found == shaders.end() ? nullptr : &found->second;
}

}  // namespace art
