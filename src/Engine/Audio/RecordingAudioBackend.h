// A silent audio back-end that keeps a log of every call and plays voices on a virtual clock advanced by
// Update, so one-shots end after their length divided by their pitch. For headless runs and tests.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Audio/AudioBackend.h"

namespace TW::RH::Engine::Audio {

struct AudioCall {
  enum class Kind { Play, Pause, Resume, Stop, SetGain, SetPitch, SetLoop };
  Kind kind;
  VoiceId voice = 0;
  std::string clip;    // the clip's path, for Play
  float value = 0.0f;  // gain, pitch, or loop as 0/1
};

class RecordingAudioBackend : public IAudioBackend {
 public:
  VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void Stop(VoiceId voice) override;
  void SetGain(VoiceId voice, float gain) override;
  void SetPitch(VoiceId voice, float pitch) override;
  void SetLoop(VoiceId voice, bool loop) override;
  [[nodiscard]] bool IsPlaying(VoiceId voice) const override;
  [[nodiscard]] double Position(VoiceId voice) const override;
  void Update(double seconds) override;

  [[nodiscard]] const std::vector<AudioCall>& Calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }
  // The current gain of a live voice (0 for an unknown one).
  [[nodiscard]] float Gain(VoiceId voice) const;
  [[nodiscard]] size_t LiveVoices() const { return voices_.size(); }

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    VoiceSettings settings;
    double position = 0.0;
    bool paused = false;
    bool finished = false;
  };
  void Record(AudioCall::Kind kind, VoiceId voice, float value = 0.0f, std::string clip = {});

  std::map<VoiceId, Voice> voices_;
  VoiceId next_ = 1;
  std::vector<AudioCall> calls_;
};

}  // namespace TW::RH::Engine::Audio
