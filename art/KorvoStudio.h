#pragma once

/// Switches the level of detail of the studio's family of shaders, to trade quality for speed.
struct KorvoStudio {
  static constexpr const char* NAME = "KorvoStudio";
  static constexpr const char* STANDARD_SHADER = "KorvoStudio/Standard";
  static constexpr const char* STANDARD_URP_SHADER = "KorvoStudio/Standard URP";
  static constexpr const char* TRIPLANAR_SHADER = "KorvoStudio/Triplanar";
  static constexpr const char* TRIPLANAR_URP_SHADER = "KorvoStudio/Triplanar URP";
  static constexpr const char* kShaders[] = {STANDARD_SHADER, STANDARD_URP_SHADER, TRIPLANAR_SHADER,
                                             TRIPLANAR_URP_SHADER};
  static constexpr int NORMAL_LOD = 200;
  static constexpr int FALLBACK_LOD = 100;
  /// Where texture offsets wrap on the triplanar shaders.
  static constexpr float TRIPLANAR_UV_SCALE = 32;

  /// Shaders that are missing are skipped.
  static void SetShaderLOD(int lod);
  static void SetNormalShader() { SetShaderLOD(NORMAL_LOD); }
  static void SetFallbackShader() { SetShaderLOD(FALLBACK_LOD); }
  static bool IsFallbackShader();
};
