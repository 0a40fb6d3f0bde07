// The contact trigger of an enemy: a hero who enters it is hit at once and then every 0.1 s while he
// stays (the enemy view decides whether a hit lands: only while the enemy moves).
#pragma once

#include <memory>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Reactive/Disposable.h"
#include "Engine/Object.h"
#include "Engine/Physics/ContactReceiver.h"
#include "Engine/Timers/TimerService.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {

class EnemyController;

class CollisionDamageDetector final : public Injection::InjectableSceneBehaviour,
                                      public Engine::Physics::IContactReceiver {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Entities.Enemies.CollisionDamageDetector";
  // Seconds between contact hits.
  static constexpr float DamagePeriod = 0.1f;

  // Keys: ScenicLogic/Battle/Entities/Enemies/EnemiesFields.cpp
  static const Json::Fields<CollisionDamageDetector>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  void OnTriggerEnter(Engine::Physics::Collider& other) override;
  void OnTriggerExit(Engine::Physics::Collider& other) override;
  void OnDisable() override { StopPeriodicDamage(); }

  void StartPeriodicDamage();
  void StopPeriodicDamage() { disposable_.Dispose(); }
  [[nodiscard]] bool IsRunning() const { return disposable_.IsActive(); }

 private:
  Engine::Handle<EnemyController> enemy_;
  std::shared_ptr<Engine::Timers::TimerService> timers_;
  TW::RH::Common::Reactive::Disposable disposable_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies
