/*
 * Loads the user record on creation and saves the current one on pause, loss of focus and
 * quitting. The object is kept across scenes so that these events still reach it after the first
 * one.
 */
#include "Scripts/Data/LocalDataLoader.h"

#include "Scripts/Data/HandleLocalDataServices.h"
#include "Scripts/Data/UserLocalData.h"
#include "engine/scene/SceneObject.h"

namespace Data {

void LocalDataLoader::LoadLocalData() {
  std::optional<UserLocalData> stored;
  try {
    stored = HandleLocalDataServices::Load<UserLocalData>();
  } catch (const std::exception& error) {
    engine::Log::Error("Cannot read the saved {}: {}", UserLocalData::kTypeName, error.what());
    // Leaves early so that a damaged record is not taken for a missing one: neither the first-play
    // flag nor the day-0 time is set.
    return;
  }
  if (stored) {
    stored->FirstTimePlayGame = false;
    // This replaces the instance, so references obtained from Instance() before loading do not
    // lead to the loaded record.
    UserLocalData::SetInstance(std::make_shared<UserLocalData>(std::move(*stored)));
  } else {
    UserLocalData& user = UserLocalData::Instance();
    user.FirstTimePlayGame = true;
    user.Day0UseInterCappingTime = engine::App().Now().ToString();
  }
}

void LocalDataLoader::SaveLocalData() { HandleLocalDataServices::Save(UserLocalData::Instance()); }

void LocalDataLoader::OnCreate() {
  Object().KeepAcrossScenes();
  LoadLocalData();
}

void LocalDataLoader::OnPause(bool paused) {
  if (paused) SaveLocalData();
}

void LocalDataLoader::OnFocus(bool focused) {
  if (!focused) SaveLocalData();
}

}  // namespace Data
