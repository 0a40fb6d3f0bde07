/*
 * Passes an on/off switch and preset requests on to the haptics service. Both are looked up once
 * in Start, and a missing service turns the calls into no-ops.
 */
#include "ScenicLogic/Haptic/HapticController.h"

#include "CoreLogic/Haptic/HapticManager.h"

namespace TW::RH::ScenicLogic::Haptic {

void HapticController::Start() {
  hapticManager_ = Services().GetService<CoreLogic::Haptic::HapticManager>();
  haptics_ = Services().GetService<Engine::Haptics::IHaptics>();
  if (!hapticManager_) return;
  // The callback holds `this`, so the connection must end with the component; OnDestroy drops it.
  hapticChanged_ = hapticManager_->OnHapticChanged.Connect([this](bool enabled) { HapticEnable(enabled); });
  HapticEnable(hapticManager_->HapticEnabled());
}

void HapticController::OnDestroy() {
  hapticChanged_ = {};
}

void HapticController::HapticEnable(bool enabled) {
  if (haptics_) haptics_->SetEnabled(enabled);
}

void HapticController::PlayPreset(Engine::Haptics::HapticPreset preset) {
  if (haptics_) haptics_->Play(preset);
}

}  // namespace TW::RH::ScenicLogic::Haptic
