/*
 * Turns trigger contact with a player-tagged object into repeated collision damage. Entering
 * stores the hero in `hero_`, runs `Cut` once and then again from a game-time timer. Leaving,
 * being disabled or a failed life check in `Cut` goes through `StopCutting`, which drops timer and
 * hero together.
 */
#include "ScenicLogic/Battle/Entities/Traps/TrapBlade.h"

#include "CoreLogic/BattleLogic/DamageInterfaces.h"
#include "CoreLogic/BattleLogic/HitInfo.h"
#include "CoreLogic/Characteristics/BaseHealthCharacteristic.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Common/Layers.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Traps {

void TrapBlade::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  timers_ = provider.GetService<Engine::Timers::TimerService>();
}

void TrapBlade::OnTriggerEnter(Engine::Physics::Collider& other) {
  if (!other.GetGameObject().CompareTag(Common::Layers::PlayerTag)) return;
  auto* hero = other.GetGameObject().GetComponent<Player::PlayerController>();
  if (hero == nullptr) return;
  hero_ = hero;
  Cut();
  cutting_.Dispose();
  // `Cut` clears `hero_` when it finds the hero dead, so this second check keeps a timer from
  // starting for him.
  if (!timers_ || !hero_) return;
  cutting_ = timers_->Every(period_, Engine::Tasks::TimeKind::Game, [this] { Cut(); });
}

void TrapBlade::OnTriggerExit(Engine::Physics::Collider& other) {
  if (other.GetGameObject().CompareTag(Common::Layers::PlayerTag)) StopCutting();
}

void TrapBlade::Cut() {
  // Looked up anew on each tick, since the hero behind the handle may be gone by then; that case
  // ends in `StopCutting` too.
  Player::PlayerController* hero = hero_.Get();
  const auto* health = hero != nullptr ? hero->BaseHealthCharacteristic() : nullptr;
  // A dead hero is not cut on: he rises elsewhere, and a later touch starts again.
  if (health == nullptr || !health->IsAlive()) {
    StopCutting();
    return;
  }
  if (CoreLogic::BattleLogic::ICollisionDamageReciever* receiver = hero->CollisionDamageReciever())
    receiver->CollisionHit(
        CoreLogic::BattleLogic::HitInfo(CoreLogic::BattleLogic::HitType::Collision, damage_));
}

void TrapBlade::StopCutting() {
  cutting_.Dispose();
  hero_ = nullptr;
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Traps
