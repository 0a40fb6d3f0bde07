// The home base's trigger volume: the hero (a collider tagged "Player") walking in raises
// ReturnToBaseEvent, walking out LeaveFromBaseEvent, and switching the zone off raises LeaveFromBaseEvent
// whether or not he was inside. The hero's controller heals him while at the base, the application root
// saves, and the offers take the return as their moment.
#pragma once

#include <memory>
#include <string_view>

#include "Engine/Physics/ContactReceiver.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}

namespace TW::RH::ScenicLogic {

class HomeExchangeZone final : public Injection::InjectableSceneBehaviour,
                               public Engine::Physics::IContactReceiver {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.HomeExchangeZone";
  static constexpr std::string_view PlayerTag = "Player";

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Construct(std::shared_ptr<CoreLogic::Events::EventManager> eventManager);

  void OnDisable() override;
  void OnTriggerEnter(Engine::Physics::Collider& other) override;
  void OnTriggerExit(Engine::Physics::Collider& other) override;

 private:
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
};

}  // namespace TW::RH::ScenicLogic
