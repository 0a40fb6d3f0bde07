// The base of the HUD buttons whose whole action is opening one window: a tap raises BattleShowWindowEvent
// with the kind's window data and CloseActive true. Kinds answer WindowData.
#pragma once

#include <memory>

#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Battle/Types/IWindowData.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons {

class OpenBattleWindowButton : public Engine::Ui::Widget, public Injection::IInjectableComponent {
 public:
  [[nodiscard]] bool WantsClick() const override { return true; }
  bool OnPointerClick(Engine::Ui::PointerEvent&) override {
    ButtonPressed();
    return true;
  }

  // The request this button makes.
  [[nodiscard]] virtual std::shared_ptr<Types::IWindowData> WindowData() const = 0;
  void ButtonPressed() { ShowWindow(bus_.get(), WindowData()); }
  // Raises the request on `bus` (none: nothing).
  static void ShowWindow(CoreLogic::Events::EventManager* bus,
                         const std::shared_ptr<Types::IWindowData>& data);

  // A button that takes more calls this first.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnAttached() override;

 protected:
  [[nodiscard]] const std::shared_ptr<CoreLogic::Events::EventManager>& Bus() const { return bus_; }

 private:
  std::shared_ptr<CoreLogic::Events::EventManager> bus_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons
