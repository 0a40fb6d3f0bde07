// The base of the HUD buttons whose whole action is opening one window: a tap raises BattleShowWindowEvent
// with the kind's window data and CloseActive true. Kinds answer WindowData.
#pragma once

#include <memory>

#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Battle/Types/IWindowData.h"

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons {

class OpenBattleWindowButton : public Engine::Ui::Widget {
 public:
  [[nodiscard]] bool WantsClick() const override { return true; }
  bool OnPointerClick(Engine::Ui::PointerEvent&) override {
    ButtonPressed();
    return true;
  }

  // The request this button makes.
  [[nodiscard]] virtual std::shared_ptr<Types::IWindowData> WindowData() const = 0;
  void ButtonPressed() { ShowWindow(WindowData()); }
  // Raises the request on the game's bus (none: nothing).
  static void ShowWindow(const std::shared_ptr<Types::IWindowData>& data);
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons
