// The HUD menu's awards button: opens the achievements window over the battle.
#pragma once

#include <memory>

#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/OpenBattleWindowButton.h"

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::Implementation {

// Supplies OpenBattleWindowButton with the data that stands for the achievements window, as a new
// object on each WindowData call.
class AchievementsWindowButton final : public OpenBattleWindowButton {
 public:
  static constexpr const char* kTypeName = "AchievementsWindowButton";

  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    // Names the concrete class, so a copy made through a Widget pointer keeps this WindowData.
    return std::make_unique<AchievementsWindowButton>(*this);
  }
  [[nodiscard]] std::shared_ptr<Types::IWindowData> WindowData() const override {
    return std::make_shared<Types::AchievementsWindowData>();
  }
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::Implementation
