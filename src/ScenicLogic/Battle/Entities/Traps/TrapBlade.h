// The cutting part of a trap (the chainsaw's blade): a hero who touches its trigger is hit at once and
// then every `_period` seconds of game time while he stays; the hero's own damage cooldown decides which
// of those hits land. Its reach sits on the layer "Ignore Raycast", so that enemies' casts do not take
// it for a wall.
#pragma once

#include <memory>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Reactive/Disposable.h"
#include "Engine/Object.h"
#include "Engine/Physics/ContactReceiver.h"
#include "Engine/Timers/TimerService.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::ScenicLogic::Battle::Player {
class PlayerController;
}

namespace TW::RH::ScenicLogic::Battle::Entities::Traps {

class TrapBlade final : public Injection::InjectableSceneBehaviour, public Engine::Physics::IContactReceiver {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Entities.Traps.TrapBlade";

  // Keys: ScenicLogic/Battle/Entities/Traps/TrapsFields.cpp
  static const Json::Fields<TrapBlade>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  void OnTriggerEnter(Engine::Physics::Collider& other) override;
  void OnTriggerExit(Engine::Physics::Collider& other) override;
  void OnDisable() override { StopCutting(); }

  // True while a hero is in the blade's reach and being hit.
  [[nodiscard]] bool IsCutting() const { return cutting_.IsActive(); }

 private:
  void Cut();
  void StopCutting();

  // Collision damage of one hit, before the hero's resistances.
  float damage_ = 40.0f;
  // Seconds between hits while the hero stays.
  float period_ = 0.25f;
  std::shared_ptr<Engine::Timers::TimerService> timers_;
  Engine::Handle<Player::PlayerController> hero_;
  TW::RH::Common::Reactive::Disposable cutting_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Traps
