// Haptic presets as rumble of the connected game controllers. Without a controller, or while off,
// nothing is felt; a preset is never replaced by a plain vibration.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Haptics/Haptics.h"

struct _SDL_GameController;

namespace TW::RH::Platform::Sdl {

class SdlHaptics final : public Engine::Haptics::IHaptics {
 public:
  // Motor strengths (0..65535) and length of one preset.
  struct Rumble {
    uint16_t low = 0;
    uint16_t high = 0;
    uint32_t milliseconds = 0;
  };

  SdlHaptics() = default;
  ~SdlHaptics() override;
  SdlHaptics(const SdlHaptics&) = delete;
  SdlHaptics& operator=(const SdlHaptics&) = delete;

  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  [[nodiscard]] bool Enabled() const override { return enabled_; }
  // Needs SDL's game controller subsystem initialised.
  void Play(Engine::Haptics::HapticPreset preset) override;

  [[nodiscard]] static Rumble RumbleOf(Engine::Haptics::HapticPreset preset);

 private:
  void OpenControllers();

  bool enabled_ = true;
  std::vector<_SDL_GameController*> controllers_;
};

}  // namespace TW::RH::Platform::Sdl
