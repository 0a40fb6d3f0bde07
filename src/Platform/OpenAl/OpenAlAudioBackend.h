// Sound output through OpenAL Soft: one AL source per voice, one AL buffer per clip. Without a sound
// device it falls back to a loopback device that renders and discards the mix each frame, so clip
// timing still holds. Tests open the loopback device on purpose and read the mixed samples.
#pragma once

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Engine/Audio/AudioBackend.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace TW::RH::Platform::OpenAl {

class OpenAlAudioBackend : public Engine::Audio::IAudioBackend {
 public:
  enum class Output { Device, Loopback };

  // Output::Device tries the default device and falls back to loopback. Throws std::runtime_error when
  // neither opens.
  explicit OpenAlAudioBackend(Output output = Output::Device, int loopbackRate = 44100);
  ~OpenAlAudioBackend() override;
  OpenAlAudioBackend(const OpenAlAudioBackend&) = delete;
  OpenAlAudioBackend& operator=(const OpenAlAudioBackend&) = delete;

  Engine::Audio::VoiceId Play(std::shared_ptr<const Engine::Audio::AudioClip> clip,
                              const Engine::Audio::VoiceSettings& settings) override;
  void Pause(Engine::Audio::VoiceId voice) override;
  void Resume(Engine::Audio::VoiceId voice) override;
  void Stop(Engine::Audio::VoiceId voice) override;
  void SetGain(Engine::Audio::VoiceId voice, float gain) override;
  void SetPitch(Engine::Audio::VoiceId voice, float pitch) override;
  void SetLoop(Engine::Audio::VoiceId voice, bool loop) override;
  [[nodiscard]] bool IsPlaying(Engine::Audio::VoiceId voice) const override;
  [[nodiscard]] double Position(Engine::Audio::VoiceId voice) const override;
  // On a loopback device, renders `seconds` of the mix (and drops it).
  void Update(double seconds) override;

  [[nodiscard]] bool IsLoopback() const { return loopback_; }
  // Loopback only: renders `frames` stereo 16-bit frames of the mix.
  [[nodiscard]] std::vector<int16_t> Render(int frames);

 private:
  unsigned BufferFor(const std::shared_ptr<const Engine::Audio::AudioClip>& clip);
  [[nodiscard]] unsigned SourceOf(Engine::Audio::VoiceId voice) const;

  ALCdevice_struct* device_ = nullptr;
  ALCcontext_struct* context_ = nullptr;
  bool loopback_ = false;
  int rate_ = 44100;
  double pendingFrames_ = 0.0;
  Engine::Audio::VoiceId next_ = 1;
  std::map<Engine::Audio::VoiceId, unsigned> sources_;
  std::unordered_map<const Engine::Audio::AudioClip*,
                     std::pair<std::shared_ptr<const Engine::Audio::AudioClip>, unsigned>>
      buffers_;
};

}  // namespace TW::RH::Platform::OpenAl
