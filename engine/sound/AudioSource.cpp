/*
 * Plays a clip through an OpenAL source but keeps its own count of the time. `OnAnimate` ends or
 * wraps the playback by the clip's length, so `IsPlaying` doesn't depend on a sound output. The
 * setters store their value and pass it on to the source if there is one.
 */
#include "engine/sound/AudioSource.h"

#include <AL/al.h>

#include <algorithm>

namespace engine {

AudioSource::~AudioSource() { Stop(); }

// Voices are few, so a source holds one only from its play to its stop.
void AudioSource::Play() {
  if (!clip_ || !IsLive()) return;
  playing_ = true;
  played_ = 0;
  // Without an output the clip has no buffer, yet the source counts as playing.
  if (!clip_->buffer) return;
  if (!voice_) alGenSources(1, &voice_);
  if (!voice_) return;
  // OpenAL refuses to change the buffer of a source that is playing.
  alSourceStop(voice_);
  alSourcei(voice_, AL_BUFFER, static_cast<ALint>(clip_->buffer));
  ApplySettings();
  alSourcePlay(voice_);
}

void AudioSource::Stop() {
  playing_ = false;
  if (voice_) alDeleteSources(1, &voice_);
  voice_ = 0;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  // `OnAnimate` reads the clip unchecked while playing, so playing must end before the clip
  // changes.
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  ApplySettings();
}

void AudioSource::SetMuted(bool muted) {
  muted_ = muted;
  ApplySettings();
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  ApplySettings();
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = pitch;
  ApplySettings();
}

void AudioSource::OnAnimate() {
  // At pitch 2, a 3 s clip is over after 1.5 s of frames.
  if (!playing_ || (played_ += kFrameSeconds * pitch_) < clip_->seconds) return;
  played_ -= clip_->seconds;
  playing_ = loop_;
}

void AudioSource::ApplySettings() const {
  if (!voice_) return;
  alSourcei(voice_, AL_LOOPING, loop_);
  alSourcef(voice_, AL_GAIN, muted_ ? 0 : volume_);
  alSourcef(voice_, AL_PITCH, pitch_);
}

}  // namespace engine
