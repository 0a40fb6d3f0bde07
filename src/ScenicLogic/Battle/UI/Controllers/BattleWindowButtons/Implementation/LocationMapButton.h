// The HUD's map button: opens the location map window, closing the active window first.
#pragma once

#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/OpenBattleWindowButton.h"

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::Implementation {

class LocationMapButton final : public OpenBattleWindowButton {
 public:
  static constexpr const char* kTypeName = "LocationMapButton";

  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<LocationMapButton>(*this);
  }
  [[nodiscard]] std::shared_ptr<Types::IWindowData> WindowData() const override {
    return std::make_shared<Types::LocationMapWindowData>();
  }
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::Implementation
