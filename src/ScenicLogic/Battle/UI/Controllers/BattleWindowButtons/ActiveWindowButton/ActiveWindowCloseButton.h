// Marks the close button of a window for the back key: put "ActiveWindowCloseButton" on the button's
// element (or on an element with the button among its children). The scene's
// ActiveWindowCloseButtonsManager stacks the marked buttons in the order they become active, and the
// back key presses the newest one.
#pragma once

#include <memory>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Widget.h"

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::ActiveWindowButton {

class ActiveWindowCloseButton final : public Engine::Ui::WidgetOf<ActiveWindowCloseButton> {
 public:
  static constexpr const char* kTypeName = "ActiveWindowCloseButton";

  // The button on the element, else the first one among its descendants; none when there is none.
  [[nodiscard]] Engine::Ui::Button* Component() const;
  // Whether the marker's element is live (not freed).
  [[nodiscard]] bool IsAlive() const { return !life_.expired(); }
  [[nodiscard]] std::weak_ptr<const void> Life() const { return life_; }

  // Makes itself known to the scene's manager (also for copies of the element).
  void OnAttached() override;

 private:
  std::weak_ptr<const void> life_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::ActiveWindowButton
