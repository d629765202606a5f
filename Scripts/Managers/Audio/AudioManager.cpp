/*
 * Keeps one music source and a map of named effect sources, all added to the manager's own object.
 * An effect has to be added before it can be played, since playing only looks the name up. A
 * source takes its mute flag from the settings when it is made, so after a settings change the
 * `...ToUserLocalData` methods must run to update the existing ones.
 */
#include "Scripts/Managers/Audio/AudioManager.h"

#include "Scripts/Data/UserLocalData.h"

namespace Managers::Audio {
namespace {

using namespace engine;

constexpr float kRaisedPitch = 3;

const Data::GameSettingData& Settings() { return Data::UserLocalData::Instance().SettingData; }
std::string MusicPath(std::string_view name) { return fmt::format("Audio/Music/{}", name); }
std::string SoundPath(std::string_view name) { return fmt::format("Audio/Sound/{}", name); }

/// Destruction waits for the end of the frame; the silence doesn't.
void Discard(const Ref<AudioSource>& source) {
  if (!source) return;
  source->Stop();
  source->DestroyComponent();
}

}  // namespace

AudioSource* AudioManager::AddSource(const std::string& clipPath, bool muted) {
  auto clip = App().Sound().LoadClip(clipPath);
  // Checked before the component is added, so a missing clip leaves no silent source on the
  // object.
  if (!clip) return nullptr;
  auto& source = Object().Add<AudioSource>(std::move(clip));
  source.SetMuted(muted);
  return &source;
}

void AudioManager::AddAndPlayMusic(std::string_view musicName, bool isLoop) {
  ClearBackGroundMusic();
  musicBG_ = AddSource(MusicPath(musicName), Settings().IsMusicNotActive);
  if (!musicBG_) return;
  musicBG_->SetLoop(isLoop);
  musicBG_->Play();
}

// The field is emptied first, so it doesn't keep pointing at a source that awaits destruction, and
// a second call finds null and does nothing.
void AudioManager::ClearBackGroundMusic() { Discard(std::exchange(musicBG_, nullptr)); }

void AudioManager::ChangeMusic(std::string_view musicName) {
  if (!musicBG_) return;
  // A missing clip leaves the music as it is.
  if (auto clip = App().Sound().LoadClip(MusicPath(musicName))) musicBG_->SetClip(std::move(clip));
}

void AudioManager::AddSFX(std::string_view sfxName) {
  if (sfxDictionary_.contains(sfxName)) return;
  // A missing clip isn't entered in the map, so a later call for the same name tries to load it
  // again.
  if (auto* source = AddSource(SoundPath(sfxName), Settings().IsSoundNotActive))
    sfxDictionary_.emplace(sfxName, source);
}

void AudioManager::ClearAllSFX() {
  for (const auto& [name, source] : sfxDictionary_) Discard(source);
  sfxDictionary_.clear();
}

AudioSource* AudioManager::GetSFXByName(std::string_view sfxName) const {
  const auto found = sfxDictionary_.find(sfxName);
  return found == sfxDictionary_.end() ? nullptr : found->second.Get();
}

AudioSource* AudioManager::FindOrLog(std::string_view sfxName, std::string_view action) const {
  AudioSource* source = GetSFXByName(sfxName);
  if (!source) Log::Info("{} fail, SFX {} not exist", action, sfxName);
  return source;
}

void AudioManager::StartSFX(std::string_view sfxName, bool loop) {
  AudioSource* source = FindOrLog(sfxName, "Play");
  // `loop` isn't applied to an effect that is already playing: a one-shot in progress doesn't turn
  // into a loop.
  if (!source || source->IsPlaying()) return;
  source->SetLoop(loop);
  source->Play();
}

void AudioManager::StopSFXByName(std::string_view sfxName) {
  if (AudioSource* source = FindOrLog(sfxName, "Stop")) source->Stop();
}

void AudioManager::ControllSFXVolumeByName(std::string_view sfxName, float volumnStr) {
  AudioSource* source = GetSFXByName(sfxName);
  // Unlike the play, stop and pitch calls, this one logs nothing for an unknown name.
  if (source && source->IsPlaying()) source->SetVolume(volumnStr);
}

void AudioManager::RaiseSoundPitch(std::string_view sfxName) {
  // The pitch is set, not multiplied, so repeated calls stay at 3. `StartSFX` doesn't reset it, so
  // later plays of this source keep it.
  if (AudioSource* source = FindOrLog(sfxName, "Raise Pitch")) source->SetPitch(kRaisedPitch);
}

void AudioManager::PlayRandomSound(std::string_view sfxName1, std::string_view sfxName2) {
  PlaySFXByName(App().CosmeticRng().Value() > 0.5f ? sfxName1 : sfxName2);
}

void AudioManager::SetMusicStatusToUserLocalData() {
  if (musicBG_) musicBG_->SetMuted(Settings().IsMusicNotActive);
}

void AudioManager::SetSoundFxStatusToUserLocalData() {
  for (const auto& [name, source] : sfxDictionary_) source->SetMuted(Settings().IsSoundNotActive);
}

void AudioManager::PrepareSettingStatusByUserLocalData() {
  SetMusicStatusToUserLocalData();
  SetSoundFxStatusToUserLocalData();
}

}  // namespace Managers::Audio
