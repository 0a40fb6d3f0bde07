// The device's haptic feedback: a global switch and short presets. Back-ends: controller rumble through
// SDL (Platform::Sdl::SdlHaptics) in the window, RecordingHaptics headless.
#pragma once

#include <cstdint>
#include <vector>

namespace TW::RH::Engine::Haptics {

enum class HapticPreset : int32_t {
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
  RigidImpact = 7,
  SoftImpact = 8,
  None = -1,
};

class IHaptics {
 public:
  virtual ~IHaptics() = default;

  // While off, presets are not felt.
  virtual void SetEnabled(bool enabled) = 0;
  [[nodiscard]] virtual bool Enabled() const = 0;
  // Plays the preset where the device can (never as a plain vibration instead); None plays nothing.
  virtual void Play(HapticPreset preset) = 0;
};

// Keeps the presets that would have been felt, in order.
class RecordingHaptics final : public IHaptics {
 public:
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  [[nodiscard]] bool Enabled() const override { return enabled_; }
  void Play(HapticPreset preset) override {
    if (enabled_ && preset != HapticPreset::None) played_.push_back(preset);
  }

  [[nodiscard]] const std::vector<HapticPreset>& Played() const { return played_; }

 private:
  bool enabled_ = true;
  std::vector<HapticPreset> played_;
};

}  // namespace TW::RH::Engine::Haptics
