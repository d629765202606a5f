#pragma once

#include <memory>

#include "engine/core/Application.h"
#include "engine/resources/Json.h"

namespace Config {

/// This run's `T`, made on first use by `read` from the JSON resource `path`. An asset that is missing or can't be
/// understood is logged and gives a default `T`.
template <class T>
T& SettingsAsset(const char* path, T (*read)(const engine::Json&)) {
  if (T* loaded = engine::App().Find<T>()) return *loaded;
  T& asset = engine::App().Shared<T>();
  try {
    if (const auto json = engine::LoadJson(path)) asset = read(*json);
  } catch (const std::exception& error) {
    engine::Log::Error("Cannot read {}: {}", path, error.what());
  }
  return asset;
}

}  // namespace Config
