// The festival's button: shown while the festival's exchanger runs (and from the festival's start to its
// finish), with its mark ("mark", a path below the button) while a challenge's reward waits. A press
// opens the festival window when its template names a window class the scenes know.
//   {"type": "FestivalAchievementButtonController", "mark": "Mark"}
#pragma once

#include <memory>
#include <string>

#include "Common/Events/Receiver.h"
#include "Common/Signal.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::Festivals {
class FestivalManager;
struct StartFestivalEvent;
struct FinishFestivalEvent;
struct GetFestivalAchievementEvent;
}  // namespace TW::RH::CoreLogic::Festivals
namespace TW::RH::CoreLogic::PlayerStatistics {
class StatisticsManager;
}
namespace TW::RH::Engine {
class ComponentRegistry;
class Resources;
}  // namespace TW::RH::Engine

namespace TW::RH::ScenicLogic::Meta::Festival {

class FestivalAchievementButtonController final
    : public Engine::Ui::WidgetOf<FestivalAchievementButtonController>,
      public CoreLogic::Events::Receiver,
      public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "FestivalAchievementButtonController";
  FestivalAchievementButtonController() = default;
  // A copy takes its own services when attached.
  FestivalAchievementButtonController(const FestivalAchievementButtonController&) = default;
  ~FestivalAchievementButtonController() override;

  // Keys: ScenicLogic/Meta/Festival/FestivalFields.cpp
  static const Json::Fields<FestivalAchievementButtonController>& JsonFields();
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnAttached() override;
  // Services instead of the application root's (tests).
  void Use(std::shared_ptr<CoreLogic::Festivals::FestivalManager> festival,
           std::shared_ptr<CoreLogic::PlayerStatistics::StatisticsManager> statistics,
           std::shared_ptr<CoreLogic::Events::EventManager> bus, std::shared_ptr<Engine::Resources> resources,
           std::shared_ptr<Engine::ComponentRegistry> components);

  // The button as the festival has it now, and its mark.
  void Refresh();
  void UpdateMark();
  void OnClick();

  void OnStart(const CoreLogic::Festivals::StartFestivalEvent&);
  void OnFinish(const CoreLogic::Festivals::FinishFestivalEvent&);
  void OnChallengeTaken(const CoreLogic::Festivals::GetFestivalAchievementEvent&) { UpdateMark(); }

 private:
  void Unsubscribe();

  std::string markPath_ = "Mark";
  Engine::Ui::Fresh<bool> subscribed_ = false;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Festivals::FestivalManager>> festival_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Events::EventManager>> bus_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Resources>> resources_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::ComponentRegistry>> components_;
  Engine::Ui::Fresh<Connection> counterChanged_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> click_;
};

}  // namespace TW::RH::ScenicLogic::Meta::Festival
