// A full-area button behind a window's body that closes the active battle window when tapped: put
// "CloseActiveBattleWindowTrigger" next to the Button on the backdrop element.
#pragma once

#include <memory>

#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::Triggers {

class CloseActiveBattleWindowTrigger final : public Engine::Ui::WidgetOf<CloseActiveBattleWindowTrigger>,
                                             public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "CloseActiveBattleWindowTrigger";

  CloseActiveBattleWindowTrigger() = default;
  CloseActiveBattleWindowTrigger(const CloseActiveBattleWindowTrigger&) = default;
  CloseActiveBattleWindowTrigger& operator=(const CloseActiveBattleWindowTrigger&) = delete;

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  // Raises HideActiveBattleWindowEvent.
  void OnCloseButtonClick() const;
  // The first tick wires the button on the same element.
  void Tick(float seconds) override;

 private:
  std::shared_ptr<CoreLogic::Events::EventManager> bus_;
  Engine::Ui::Fresh<bool> wired_ = false;
  Engine::Ui::Fresh<Engine::Ui::Subscription> click_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Triggers
