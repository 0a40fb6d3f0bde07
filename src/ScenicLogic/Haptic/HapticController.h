// Keeps the device's haptic feedback in step with the player's haptics switch and plays presets on
// request (a light impact when an enemy dies, a medium one for a boss). One for the whole run.
#pragma once

#include <memory>
#include <string_view>

#include "Common/Signal.h"
#include "Engine/Haptics/Haptics.h"
#include "ScenicLogic/Injection/ImmortalSceneSingleton.h"

namespace TW::RH::CoreLogic::Haptic {
class HapticManager;
}

namespace TW::RH::ScenicLogic::Haptic {

class HapticController final : public Injection::ImmortalSceneSingleton<HapticController> {
 public:
  static constexpr std::string_view kFullTypeName = "ScenicLogic.Haptic.HapticController";

  // Takes the switch and the haptics service from the provider in force, follows the switch and
  // applies it now.
  void Start() override;
  void OnDestroy() override;

  // Turns the haptics service on or off.
  void HapticEnable(bool enabled);
  // Felt only while the switch is on (and, in the window, on a connected game controller).
  void PlayPreset(Engine::Haptics::HapticPreset preset);

 private:
  std::shared_ptr<CoreLogic::Haptic::HapticManager> hapticManager_;
  std::shared_ptr<Engine::Haptics::IHaptics> haptics_;
  Connection hapticChanged_;
};

}  // namespace TW::RH::ScenicLogic::Haptic
