// Holds the player's vibration switch and tells its listeners whenever it is set.
#pragma once

#include <memory>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Haptic {

// {"Enabled":bool}. A file without the key reads as off: only a new state starts on.
struct HapticManagerState : StateLoading::JsonState<HapticManagerState> {
  static constexpr std::string_view kFullTypeName = "CoreLogic.Haptic.HapticManagerState";

  bool Enabled = false;

  // Keys: CoreLogic/Haptic/HapticFields.cpp
  static const Json::Fields<HapticManagerState>& JsonFields();
};

class HapticManager final : public StateManager<HapticManagerState> {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::HapticManager;

  using StateManager::StateManager;

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  [[nodiscard]] bool HapticEnabled() const { return state_->Enabled; }
  // Stores the value and announces it, even when it is unchanged.
  void SetHapticEnabled(bool enabled) {
    state_->Enabled = enabled;
    OnHapticChanged.Emit(enabled);
  }

  // Listeners, called in the order they connected with the new value.
  Signal<bool> OnHapticChanged;

  void Dispose() override {}

 protected:
  void CreateNewState() override {
    state_ = std::make_shared<HapticManagerState>();
    state_->Enabled = true;
  }
};

}  // namespace TW::RH::CoreLogic::Haptic
