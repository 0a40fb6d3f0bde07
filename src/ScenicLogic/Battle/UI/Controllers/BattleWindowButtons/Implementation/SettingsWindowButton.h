// The HUD's settings button: opens the settings window with its one shared request.
#pragma once

#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/OpenBattleWindowButton.h"

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::Implementation {

class SettingsWindowButton final : public OpenBattleWindowButton {
 public:
  static constexpr const char* kTypeName = "SettingsWindowButton";

  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<SettingsWindowButton>(*this);
  }
  [[nodiscard]] std::shared_ptr<Types::IWindowData> WindowData() const override {
    return Types::SettingsWindowData::Default();
  }
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::Implementation
