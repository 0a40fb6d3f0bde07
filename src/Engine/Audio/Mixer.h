// Mixer groups with volumes in decibels, each exposed under a parameter name ("MusicVolume" for the
// "Music" group...). A source's gain is its own volume times its group's gain.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TW::RH::Engine::Audio {

// Decibels to linear gain; -80 dB and below is silence.
[[nodiscard]] float DecibelsToGain(float decibels);
// Linear gain to decibels, -80 for silence.
[[nodiscard]] float GainToDecibels(float gain);

class Mixer {
 public:
  static constexpr float kMinDecibels = -80.0f;
  static constexpr float kMaxDecibels = 20.0f;

  // The groups "Music", "UI" and "Battle" with the parameters "MusicVolume", "UIVolume" and
  // "BattleVolume", all at 0 dB.
  Mixer();

  // Sets an exposed parameter (clamped to -80..20 dB); false for an unknown name.
  bool SetFloat(std::string_view parameter, float decibels);
  [[nodiscard]] std::optional<float> GetFloat(std::string_view parameter) const;
  // Linear gain of a group by its name; 1 for an unknown group (sources without a group).
  [[nodiscard]] float GroupGain(std::string_view group) const;
  // Counts every parameter change, so sources know when to refresh their gains.
  [[nodiscard]] uint64_t Revision() const { return revision_; }

 private:
  struct Group {
    std::string name;
    std::string parameter;
    float decibels = 0.0f;
  };
  std::vector<Group> groups_;
  uint64_t revision_ = 0;
};

}  // namespace TW::RH::Engine::Audio
