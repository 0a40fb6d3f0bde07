// The HUD menu's pass button: opens the battle pass window over the battle.
#pragma once

#include <memory>

#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/OpenBattleWindowButton.h"

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::Implementation {

// On a tap the inherited click handler asks WindowData for the request and pushes it on the bus,
// so this kind supplies only the data. Each call builds a fresh BattlePassWindowData, and Clone
// copies the whole button through its copy constructor.
class BattlePassWindowButton final : public OpenBattleWindowButton {
 public:
  static constexpr const char* kTypeName = "BattlePassWindowButton";

  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<BattlePassWindowButton>(*this);
  }
  [[nodiscard]] std::shared_ptr<Types::IWindowData> WindowData() const override {
    return std::make_shared<Types::BattlePassWindowData>();
  }
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::Implementation
