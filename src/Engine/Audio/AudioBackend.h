// The sound output the audio system plays through: voices started from a clip, with gain, pitch and
// looping changed while they play. OpenAL in the window; a recording back-end headless and in tests.
#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Audio/AudioClip.h"

namespace TW::RH::Engine::Audio {

using VoiceId = uint32_t;

struct VoiceSettings {
  float gain = 1.0f;   // linear, 0..1
  float pitch = 1.0f;  // playback speed factor, > 0
  bool loop = false;
};

class IAudioBackend {
 public:
  virtual ~IAudioBackend() = default;
  // Starts a voice at the clip's beginning. Ids are never 0 and not reused while the back-end lives.
  virtual VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) = 0;
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  // Stops and forgets the voice; later calls with its id do nothing.
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetGain(VoiceId voice, float gain) = 0;
  virtual void SetPitch(VoiceId voice, float pitch) = 0;
  virtual void SetLoop(VoiceId voice, bool loop) = 0;
  // True while the voice is sounding: false when paused, stopped or at the end of a one-shot.
  [[nodiscard]] virtual bool IsPlaying(VoiceId voice) const = 0;
  // Play position in seconds into the clip.
  [[nodiscard]] virtual double Position(VoiceId voice) const = 0;
  // Called once per frame with the unscaled frame time.
  virtual void Update(double seconds) = 0;
};

}  // namespace TW::RH::Engine::Audio
