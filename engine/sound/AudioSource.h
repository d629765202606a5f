#pragma once

#include "engine/scene/Component.h"
#include "engine/sound/Mixer.h"

namespace engine {

/// Plays one clip. Whether it is playing follows the game's clock, heard or not. Hiding the object stops it.
class AudioSource : public Component {
 public:
  explicit AudioSource(std::string_view clipPath) : AudioSource(App().Sound().LoadClip(clipPath)) {}
  explicit AudioSource(std::shared_ptr<const AudioClip> clip) : clip_(std::move(clip)) {}
  ~AudioSource() override;

  /// From the start, even if it is playing.
  void Play();
  void Stop();
  bool IsPlaying() const { return playing_; }

  /// Null if the clip is missing.
  const AudioClip* Clip() const { return clip_.get(); }
  /// Stops what is playing.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  bool Loops() const { return loop_; }
  void SetLoop(bool loop);
  /// A muted source plays on unheard.
  bool IsMuted() const { return muted_; }
  void SetMuted(bool muted);
  void SetVolume(float volume);
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);

 protected:
  void OnAnimate() override;
  void OnHide() override { Stop(); }

 private:
  void ApplySettings() const;

  std::shared_ptr<const AudioClip> clip_;
  unsigned voice_ = 0;
  float played_ = 0;
  float volume_ = 1;
  float pitch_ = 1;
  bool playing_ = false;
  bool loop_ = false;
  bool muted_ = false;
};

}  // namespace engine
