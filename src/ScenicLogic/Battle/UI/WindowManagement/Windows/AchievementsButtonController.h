// The hub's achievements button: a click opens the achievements window over the one up. On a cell of the
// bottom bar it takes the click only while the bar lets the player choose.
//   {"type": "AchievementsButtonController"}
#pragma once

#include <memory>

#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

class AchievementsButtonController final : public Engine::Ui::WidgetOf<AchievementsButtonController>,
                                           public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "AchievementsButtonController";
  AchievementsButtonController() = default;
  // A copy listens on its own.
  AchievementsButtonController(const AchievementsButtonController&) = default;

  // Takes the bus from the application root and listens to the element's button.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnAttached() override;
  // The bus instead of the application root's (tests).
  void Use(std::shared_ptr<CoreLogic::Events::EventManager> bus) { eventManager_ = std::move(bus); }
  void OnClick();

 private:
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Events::EventManager>> eventManager_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> click_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
