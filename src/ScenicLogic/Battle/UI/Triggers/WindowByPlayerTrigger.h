// Zones that open a battle window when the hero walks in: each entry asks for a new record of the zone's
// window data type (PlayerTrigger::RequestWindow: never over another window, never twice).
#pragma once

#include <memory>
#include <string_view>

#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/Triggers/PlayerTrigger.h"
#include "ScenicLogic/Battle/WindowEvents.h"

namespace TW::RH::ScenicLogic::Battle::UI::Triggers {

template <class T>
requires std::is_base_of_v<Types::IWindowData, T> && std::is_default_constructible_v<T>
class WindowByPlayerTrigger : public PlayerTrigger {
 protected:
  void OnPlayerInTrigger() override { RequestWindow(std::make_shared<T>()); }
};

// The game-modes board.
class GameModesWindowTrigger final : public WindowByPlayerTrigger<Types::GameModesWindowData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.Triggers.GameModesWindowTrigger";
};

// The fusion apparatus.
class FusionWindowTrigger final : public WindowByPlayerTrigger<Types::FusionWindowData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.Triggers.FusionWindowTrigger";
};

// The equipment wheel.
class EquipmentRouletteWindowTrigger final
    : public WindowByPlayerTrigger<Types::EquipmentRouletteWindowData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.Triggers.EquipmentRouletteWindowTrigger";
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Triggers
