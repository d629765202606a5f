#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Scripts/Utils/Pattern/PersistentManager.h"
#include "engine/sound/AudioSource.h"

namespace Managers::Audio {

/// Plays the music and the named effects, muted as the player's settings say. Muting never stops a sound.
class AudioManager : public Utils::Pattern::PersistentManager<AudioManager> {
 public:
  /// Replaces the music; a missing clip leaves none.
  void AddAndPlayMusic(std::string_view musicName, bool isLoop);
  void ClearBackGroundMusic();
  /// Swaps the music's clip without starting it.
  void ChangeMusic(std::string_view musicName);

  /// Makes an effect playable by its name, unless its clip is missing.
  void AddSFX(std::string_view sfxName);
  void ClearAllSFX();
  /// An effect that is playing is left as it is, by this and by `LoopSFXByName`.
  void PlaySFXByName(std::string_view sfxName) { StartSFX(sfxName, false); }
  void LoopSFXByName(std::string_view sfxName) { StartSFX(sfxName, true); }
  void StopSFXByName(std::string_view sfxName);
  /// Null for a name that was not added.
  engine::AudioSource* GetSFXByName(std::string_view sfxName) const;
  /// Only while the effect is playing.
  void ControllSFXVolumeByName(std::string_view sfxName, float volumnStr);
  void RaiseSoundPitch(std::string_view sfxName);
  void PlayRandomSound(std::string_view sfxName1, std::string_view sfxName2);

  void SetMusicStatusToUserLocalData();
  void SetSoundFxStatusToUserLocalData();
  void PrepareSettingStatusByUserLocalData();

 private:
  engine::AudioSource* AddSource(const std::string& clipPath, bool muted);
  engine::AudioSource* FindOrLog(std::string_view sfxName, std::string_view action) const;
  void StartSFX(std::string_view sfxName, bool loop);

  engine::Ref<engine::AudioSource> musicBG_;
  std::map<std::string, engine::Ref<engine::AudioSource>, std::less<>> sfxDictionary_;
};

}  // namespace Managers::Audio
