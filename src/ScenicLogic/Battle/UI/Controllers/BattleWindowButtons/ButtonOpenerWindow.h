// Marks a HUD window button with the kind of window it stands for and reports its clicks; it opens
// nothing itself: its owner (the announced-button spawner, the sub-menu) decides what a click does.
// Template: {"type": "ButtonOpenerWindow", "battleWindowType": "Shop"}.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/BattleWindowType.h"

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons {

class ButtonOpenerWindow final : public Engine::Ui::WidgetOf<ButtonOpenerWindow> {
 public:
  static constexpr const char* kTypeName = "ButtonOpenerWindow";

  [[nodiscard]] BattleWindowType GetBattleWindowType() const { return battleWindowType_; }
  void SetBattleWindowType(BattleWindowType type) { battleWindowType_ = type; }
  // Every pointer click on the element.
  [[nodiscard]] Engine::Ui::Stream<>& OnButtonClicked() { return onButtonClicked_; }

  [[nodiscard]] bool WantsClick() const override { return true; }
  bool OnPointerClick(Engine::Ui::PointerEvent&) override {
    onButtonClicked_.Emit();
    return true;
  }
  void Read(const nlohmann::json& fields) override;

 private:
  BattleWindowType battleWindowType_ = BattleWindowType::None;
  Engine::Ui::Stream<> onButtonClicked_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons
