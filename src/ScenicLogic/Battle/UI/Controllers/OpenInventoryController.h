// The HUD's inventory button: a tap opens the inventory over the battle (over any window already up). From
// the hero's death until his rise has finished the button is not interactable, and a tap does nothing.
//
// Widget fields: "open" (the button's path below the widget's element; its own element by default).
#pragma once

#include <memory>
#include <string>

#include "Common/Events/Receiver.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::CoreLogic::BattleLogic::Events {
struct PlayerDeath;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::ScenicLogic::Battle {
struct PlayerRiseFinished;
}

namespace TW::RH::ScenicLogic::Battle::UI::Controllers {

class OpenInventoryController final : public Engine::Ui::WidgetOf<OpenInventoryController>,
                                      public CoreLogic::Events::Receiver,
                                      public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "OpenInventoryController";

  OpenInventoryController() = default;
  // A copy wires itself anew.
  OpenInventoryController(const OpenInventoryController&) = default;
  OpenInventoryController& operator=(const OpenInventoryController&) = delete;
  ~OpenInventoryController() override;

  // Keys: ScenicLogic/Battle/UI/Controllers/ControllersFields.cpp
  static const Json::Fields<OpenInventoryController>& JsonFields();
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnAttached() override;
  void Tick(float seconds) override;

  void Construct(std::shared_ptr<CoreLogic::Events::EventManager> eventManager);
  void OnOpenButtonClicked();
  void SetOpenButtonInteractable(bool interactable);

  void PlayerDeathEvent_Handle(const CoreLogic::BattleLogic::Events::PlayerDeath& event);
  void PlayerRiseFinishedEvent_Handle(const PlayerRiseFinished& event);

 private:
  void WireButton();

  std::string open_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Events::EventManager>> eventManager_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> click_;
  Engine::Ui::Fresh<bool> wired_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers
