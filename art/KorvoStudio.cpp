/*
 * Sets and reads the detail limit of the studio's shaders, looked up by name in the running
 * application's shared library.
 */
#include "art/KorvoStudio.h"

#include "art/Material.h"
#include "engine/core/Application.h"

namespace {

art::Shader* FindShader(const char* name) { return engine::App().Shared<art::ShaderLibrary>().Find(name); }

}  // namespace

void KorvoStudio::SetShaderLOD(int lod) {
  for (const char* name : kShaders) {
    if (art::Shader* shader = FindShader(name)) shader->maximumLOD = lod;
  }
}

bool KorvoStudio::IsFallbackShader() {
  const art::Shader* shader = FindShader(STANDARD_SHADER);
  if (!shader) shader = FindShader(STANDARD_URP_SHADER);
  if (!shader) engine::Log::Warning("{}: Cannot find {}", NAME, STANDARD_SHADER);
  // A limit of 100 counts as fallback; 200 and the unlimited -1 do not.
  return shader && shader->maximumLOD > 0 && shader->maximumLOD < NORMAL_LOD;
}
