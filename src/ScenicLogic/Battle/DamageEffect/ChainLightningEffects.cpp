#include "ScenicLogic/Battle/DamageEffect/ChainLightningEffects.h"

#include <algorithm>

#include "Engine/Log.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Characters/CharacterController.h"
#include "ScenicLogic/Battle/DamageEffect/ScanEnemies.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Common/Layers.h"

namespace TW::RH::ScenicLogic::Battle::DamageEffect {

using Entities::Enemies::EnemyController;

void ChainLightningSearch::Start(Engine::Timers::TimerService* timers,
                                 Characters::CharacterController& carrier, float radius,
                                 std::function<void(EnemyList)> found) {
  Stop();
  if (timers == nullptr) return;
  ScanEnemies& probe = ScanEnemies::Create(carrier.GetWorld(), carrier.GetTransform().Position(),
                                           TW::RH::ScenicLogic::Common::Layers::PlayerLayer(), radius);
  scanEnemy_ = Engine::Handle<Engine::GameObject>(&probe.GetGameObject());
  const Engine::Handle<ScanEnemies> scan(&probe);
  const Engine::Transform* own = &carrier.GetTransform();
  // The physics step after the probe was made reports what it overlaps.
  wait_ = timers->EveryFixedStep([this, scan, own, found = std::move(found)] {
    EnemyList enemies;
    if (ScanEnemies* probe = scan.Get()) {
      for (const auto& entry : probe->Enemies()) {
        EnemyController* enemy = entry.Get();
        if (enemy == nullptr || !enemy->IsAlive() || &enemy->GetTransform() == own) continue;
        const bool repeat = std::any_of(enemies.begin(), enemies.end(),
                                        [&](const auto& kept) { return kept.Get() == enemy; });
        if (!repeat) enemies.push_back(entry);
      }
    }
    const auto report = found;
    Stop();
    report(std::move(enemies));
  });
}

void ChainLightningSearch::Stop() {
  wait_.Dispose();
  if (Engine::GameObject* probe = std::exchange(scanEnemy_, {}).Get()) probe->Destroy();
}

template <class M>
void ChainLightningEffect<M>::Started() {
  Characters::CharacterController* carrier = this->CharacterController();
  FX_ChainLightning* chain =
      this->visualEffect_
          ? this->visualEffect_->GetGameObject().template GetComponentInChildren<FX_ChainLightning>(true)
          : nullptr;
  if (chain == nullptr) {
    if (carrier != nullptr && carrier->GetWorld().GetLog() != nullptr)
      carrier->GetWorld().GetLog()->Error(
          std::string(this->VisualEffectName()) +
          " does not contain TW.RH.ScenicLogic.Battle.DamageEffect.FX_ChainLightning component.");
    return;
  }
  const auto model = this->Model();
  if (carrier == nullptr || !model) return;
  chainLightning_ = Engine::Handle<FX_ChainLightning>(chain);
  chain->Initialize(&carrier->GetTransform());
  // Held through the strike's set-up: the carrier's own hit may kill it, and its death lets go of the effect.
  const std::weak_ptr<DamageEffect> weak = this->weak_from_this();
  search_.Start(this->Timers().get(), *carrier, Radius(*model),
                [weak](ChainLightningSearch::EnemyList enemies) {
                  if (const auto self = std::static_pointer_cast<ChainLightningEffect>(weak.lock()))
                    self->SetEnemyEffects(enemies);
                });
}

template <class M>
void ChainLightningEffect<M>::SetEnemyEffects(const ChainLightningSearch::EnemyList& enemies) {
  const auto model = this->Model();
  if (!model || chainLightning_.Get() == nullptr) return;
  if (Characters::CharacterController* carrier = this->CharacterController())
    if (auto* receiver = carrier->ProjectileDamageReceiver()) StrikeCarrier(*model, *receiver);
  // The carrier's own hit may have killed it, and its death finished this effect: the visual is back in
  // its pool and the chain was cleared, so there is nothing left to strike with.
  FX_ChainLightning* chain = chainLightning_.Get();
  if (this->IsFinished() || chain == nullptr) return;
  // The chain lives on the pooled visual and its strike may outlive this effect: it reaches the effect
  // only while the effect exists.
  const std::weak_ptr<DamageEffect> weak = this->weak_from_this();
  chain->LightningStrike(enemies, [weak] {
    const auto self = std::static_pointer_cast<ChainLightningEffect>(weak.lock());
    if (!self) return;
    if (FX_ChainLightning* strikeChain = self->chainLightning_.Get()) strikeChain->SetDamage(nullptr);
    self->InvokeReturnAction();
  });
  chain->SetDamage([weak](EnemyController& enemy) {
    const auto self = std::static_pointer_cast<ChainLightningEffect>(weak.lock());
    if (!self || self->IsFinished()) return;
    const auto struck = self->Model();
    if (!struck) return;
    if (auto* receiver = enemy.ProjectileDamageReceiver()) self->StrikeEnemy(*struck, *receiver);
  });
}

template class ChainLightningEffect<CoreLogic::BattleLogic::ActiveEffects::BoltEffect>;
template class ChainLightningEffect<CoreLogic::BattleLogic::ActiveEffects::PassiveBoltEffect>;

}  // namespace TW::RH::ScenicLogic::Battle::DamageEffect
