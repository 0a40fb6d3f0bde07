/*
 * Keeps group volumes in decibels and converts them to linear gain on each request. Groups are
 * found by linear search, by parameter for setting and reading, and by name for gains.
 */
#include "Engine/Audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace TW::RH::Engine::Audio {

float DecibelsToGain(float decibels) {
  if (decibels <= Mixer::kMinDecibels) return 0.0f;
  // 20 dB gives 10, 0 dB gives 1 and -20 dB gives 0.1.
  return std::pow(10.0f, decibels / 20.0f);
}

float GainToDecibels(float gain) {
  if (gain <= 0.0f) return Mixer::kMinDecibels;
  // A gain of 0.00001 would be -100 dB and is raised to -80.
  return std::max(20.0f * std::log10(gain), Mixer::kMinDecibels);
}

Mixer::Mixer()
    : groups_{{"Music", "MusicVolume", 0.0f}, {"UI", "UIVolume", 0.0f}, {"Battle", "BattleVolume", 0.0f}} {}

bool Mixer::SetFloat(std::string_view parameter, float decibels) {
  for (auto& group : groups_) {
    if (group.parameter != parameter) continue;
    group.decibels = std::clamp(decibels, kMinDecibels, kMaxDecibels);
    // Moves even when the value stays the same; unknown parameters leave it alone.
    ++revision_;
    return true;
  }
  return false;
}

std::optional<float> Mixer::GetFloat(std::string_view parameter) const {
  for (const auto& group : groups_)
    if (group.parameter == parameter) return group.decibels;
  return std::nullopt;
}

float Mixer::GroupGain(std::string_view name) const {
  for (const auto& group : groups_)
    if (group.name == name) return DecibelsToGain(group.decibels);
  return 1.0f;
}

}  // namespace TW::RH::Engine::Audio
