/*
 * Opens an OpenAL output and loads Ogg clips for it, looking up each path only once. The output is
 * a real device, a loopback that renders when `Listen` asks, or nothing. Without one, clips still
 * get their length, so that whatever times itself by them works the same.
 */
#include "engine/sound/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <sndfile.h>
#include <unistd.h>

#include "engine/resources/Resources.h"

namespace engine {

namespace {

// About 11 minutes at 44100 Hz. In 16-bit stereo that is 120 MB, which still fits the `ALsizei`
// given to OpenAL.
constexpr sf_count_t kLongestClipFrames = 30'000'000;

/// Without a sound card the libraries below OpenAL fill the terminal with complaints, and have no switch for that.
ALCdevice* OpenDeviceQuietly() {
  // Swaps the descriptor itself, since C libraries write past any C++ stream. This silences the
  // whole process until the device is open.
  const int terminal = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (terminal >= 0) dup2(nowhere, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  dup2(terminal, STDERR_FILENO);
  close(terminal);
  close(nowhere);
  return device;
}

}  // namespace

struct Mixer::Output {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool loopback = false;
  bool paused = false;

  // The order matters: a context must not be current when it is destroyed, and a device can't be
  // closed while it has one.
  ~Output() {
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
  }
};

Mixer::Mixer(SoundOutput output) {
  if (output == SoundOutput::None) return;
  // Pairs of attribute and value, ended by 0. Mono floats are what `Listen` has room for.
  constexpr ALCint kLoopbackFormat[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate, 0};
  output_ = std::make_unique<Output>();
  // These are references into `*output_`, so the reset below also closes whatever was opened
  // before a failure.
  auto& [device, context, loopback, paused] = *output_;
  loopback = output == SoundOutput::Loopback;
  device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenDeviceQuietly();
  if (device) context = alcCreateContext(device, loopback ? kLoopbackFormat : nullptr);
  if (context && alcMakeContextCurrent(context)) return;
  Log::Warning("There is no sound device; the game is silent");
  output_.reset();
}

Mixer::~Mixer() {
  // Runs before `output_` is destroyed, while the context that deleting buffers needs is still
  // current.
  for (const auto& [path, clip] : clips_) {
    if (clip && clip->buffer) alDeleteBuffers(1, &clip->buffer);
  }
}

std::shared_ptr<const AudioClip> Mixer::LoadClip(std::string_view path) {
  if (const auto found = clips_.find(path); found != clips_.end()) return found->second;
  // The entry exists, as null, before anything can fail, so a bad clip is neither tried nor logged
  // again.
  auto& loaded = clips_[std::string(path)];
  const auto file = App().Assets().Locate(path, ".ogg");
  SF_INFO info{};
  const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> sound(file ? sf_open(file->c_str(), SFM_READ, &info) : nullptr,
                                                          sf_close);
  if (!sound || info.channels > 2 || info.frames <= 0 || info.frames > kLongestClipFrames) {
    Log::Error("The sound {}.ogg is {}", path, file ? "malformed" : "missing");
    return nullptr;
  }
  // The length comes from the header: 88200 frames at 44100 Hz are 2 s.
  AudioClip clip{std::string(path), static_cast<float>(info.frames) / static_cast<float>(info.samplerate)};
  if (output_) {
    // A frame holds one sample for each channel. OpenAL copies them, so this buffer may go
    // afterwards.
    std::vector<short> samples(info.frames * info.channels);
    sf_readf_short(sound.get(), samples.data(), info.frames);
    alGenBuffers(1, &clip.buffer);
    alBufferData(clip.buffer, info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(short)), info.samplerate);
  }
  return loaded = std::make_shared<AudioClip>(std::move(clip));
}

std::vector<float> Mixer::Listen(float seconds) {
  if (!output_ || !output_->loopback) throw std::logic_error("only a loopback output can be listened to");
  std::vector<float> mix(static_cast<std::size_t>(seconds * kLoopbackRate));
  // While paused, the mix stays at zeros and the sources don't advance.
  if (!output_->paused) alcRenderSamplesSOFT(output_->device, mix.data(), static_cast<ALCsizei>(mix.size()));
  return mix;
}

void Mixer::SetPaused(bool paused) {
  if (!output_) return;
  output_->paused = paused;
  // Nothing runs a loopback by itself, so there the flag is enough.
  if (!output_->loopback) (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(output_->device);
}

}  // namespace engine
