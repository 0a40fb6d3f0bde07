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

void ChainLightningSearch::Start(Characters::CharacterController& carrier, float radius,
                                 std::function<void(EnemyList)> found) {
  Stop();
  const auto timers = DamageEffect::Timers();
  if (!timers) return;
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
  search_.Start(*carrier, Radius(*model),
                [this](ChainLightningSearch::EnemyList enemies) { SetEnemyEffects(enemies); });
}

template <class M>
void ChainLightningEffect<M>::SetEnemyEffects(const ChainLightningSearch::EnemyList& enemies) {
  const auto model = this->Model();
  FX_ChainLightning* chain = chainLightning_.Get();
  if (!model || chain == nullptr) return;
  if (Characters::CharacterController* carrier = this->CharacterController())
    if (auto* receiver = carrier->ProjectileDamageReceiver()) StrikeCarrier(*model, *receiver);
  chain->LightningStrike(enemies, [this] {
    if (FX_ChainLightning* strikeChain = chainLightning_.Get()) strikeChain->SetDamage(nullptr);
    this->InvokeReturnAction();
  });
  chain->SetDamage([this](EnemyController& enemy) {
    const auto struck = this->Model();
    if (!struck) return;
    if (auto* receiver = enemy.ProjectileDamageReceiver()) StrikeEnemy(*struck, *receiver);
  });
}

template class ChainLightningEffect<CoreLogic::BattleLogic::ActiveEffects::BoltEffect>;
template class ChainLightningEffect<CoreLogic::BattleLogic::ActiveEffects::PassiveBoltEffect>;

}  // namespace TW::RH::ScenicLogic::Battle::DamageEffect
