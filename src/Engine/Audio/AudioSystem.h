// The game's audio: the mixer, the clip loader and the back-end, and the sources made from them. As a
// frame service it advances the back-end and keeps every source's gain in step with the mixer.
#pragma once

#include <memory>
#include <vector>

#include "Engine/Audio/AudioBackend.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/ClipLoader.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/FrameService.h"

namespace TW::RH::Engine::Audio {

class AudioSystem : public IFrameService {
 public:
  // `backend` and `loader` must outlive the system; its sources must be gone before it is.
  AudioSystem(IAudioBackend& backend, ClipLoader& loader) : backend_(backend), loader_(loader) {}
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  [[nodiscard]] std::unique_ptr<AudioSource> CreateSource() { return std::make_unique<AudioSource>(*this); }
  [[nodiscard]] Mixer& GetMixer() { return mixer_; }
  [[nodiscard]] const Mixer& GetMixer() const { return mixer_; }
  [[nodiscard]] IAudioBackend& Backend() { return backend_; }
  [[nodiscard]] ClipLoader& Clips() { return loader_; }

  // Advances the back-end by `seconds` and refreshes the sources.
  void Update(double seconds);
  void RunPhase(FramePhase phase, const Time& time) override {
    if (phase == FramePhase::Update) Update(time.UnscaledDeltaTime());
  }

 private:
  friend class AudioSource;
  IAudioBackend& backend_;
  ClipLoader& loader_;
  Mixer mixer_;
  std::vector<AudioSource*> sources_;
};

}  // namespace TW::RH::Engine::Audio
