// The hub's battle pass button: shown while a season runs, with the season's number in its title, the
// progress of the current level and a badge while rewards wait to be taken. A press opens the battle
// pass window.
//   {"type": "BattlePassButtonController", "title": "title", "progress": "progress",
//    "progressLabel": "progress/label", "notification": "Badge", "titleLocalizationKey":
//    "Window_battle_pass_button"}
#pragma once

#include <memory>
#include <string>

#include "Common/Events/Receiver.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::CoreLogic::BattlePass {
class BattlePassManager;
}
namespace TW::RH::CoreLogic::BattlePass::Events {
struct BattlePassRewardsAmountChangedEvent;
struct BattlePassExperienceChangedEvent;
struct BattlePassStartedEvent;
struct BattlePassFinishedEvent;
}  // namespace TW::RH::CoreLogic::BattlePass::Events
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Meta::BattlePass {

class BattlePassButtonController final : public Engine::Ui::WidgetOf<BattlePassButtonController>,
                                         public CoreLogic::Events::Receiver,
                                         public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "BattlePassButtonController";

  BattlePassButtonController() = default;
  // A copy takes its own services when attached.
  BattlePassButtonController(const BattlePassButtonController&) = default;
  ~BattlePassButtonController() override;

  // Keys: ScenicLogic/Meta/BattlePass/BattlePassFields.cpp
  static const Json::Fields<BattlePassButtonController>& JsonFields();
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnAttached() override;
  // The first frame draws the button: its children are not there yet when it is attached.
  void Tick(float seconds) override;
  // Services instead of the application root's (tests).
  void Use(std::shared_ptr<CoreLogic::BattlePass::BattlePassManager> manager,
           std::shared_ptr<CoreLogic::Events::EventManager> bus,
           std::shared_ptr<Localization::LocalizationManager> localization);

  void Setup();
  void SetupProgress();
  void SetupTitle();
  void SetupNotification();
  void OpenWindow();

  void OnRewardsChanged(const CoreLogic::BattlePass::Events::BattlePassRewardsAmountChangedEvent&) {
    SetupNotification();
  }
  void OnExperienceChanged(const CoreLogic::BattlePass::Events::BattlePassExperienceChangedEvent&) {
    SetupProgress();
  }
  void OnStarted(const CoreLogic::BattlePass::Events::BattlePassStartedEvent&) { Setup(); }
  void OnFinished(const CoreLogic::BattlePass::Events::BattlePassFinishedEvent&) { Setup(); }

 private:
  void Unsubscribe();

  std::string title_ = "title";
  std::string progress_ = "progress";
  std::string progressLabel_ = "progress/label";
  std::string notification_ = "Badge";
  std::string titleLocalizationKey_ = "Window_battle_pass_button";
  Engine::Ui::Fresh<bool> subscribed_ = false;
  Engine::Ui::Fresh<bool> drawn_ = false;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::BattlePass::BattlePassManager>> manager_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Events::EventManager>> bus_;
  Engine::Ui::Fresh<std::shared_ptr<Localization::LocalizationManager>> localization_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> click_;
};

}  // namespace TW::RH::ScenicLogic::Meta::BattlePass
