// Builds the rules-side model of every enemy the scene spawns, with its chapter's strength, its tag
// resistances and the timed effects that abilities aimed at enemies have granted; keeps the living
// enemies; and settles a death: the loot is rolled, dropped on the scene and credited as "mob_die"
// (not for a dividing enemy, nor for a kill by a mercenary guard), then Died is raised (not for a
// dividing enemy) and the enemy is disposed.
//
// One factory lives with each initialisation of the battle session, which creates it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Signal.h"
#include "CoreLogic/BattleLogic/Abilities/Effect.h"
#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffectsManager.h"
#include "CoreLogic/Characteristics/ActiveEffectCharacteristics.h"
#include "CoreLogic/Characteristics/CharacteristicHolders.h"
#include "CoreLogic/Characteristics/IDeathInfoProvider.h"
#include "CoreLogic/Characters/Enemy.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Loot/LootSystem.h"
#include "CoreLogic/ResistSystem/MobsResistancesManager.h"

namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}

namespace TamberWorks {

class EnemyFactory final
    : public TW::RH::CoreLogic::Characteristics::IAppliedActiveEffectCharacteristicHolder,
      public TW::RH::CoreLogic::Characteristics::IDeathInfoProvider {
 public:
  // Every collaborator must outlive the factory; `resistances` may be null (enemies then resist nothing).
  EnemyFactory(
      TW::RH::CoreLogic::BattleLogic::BattleManager& battleManager,
      std::shared_ptr<const TW::RH::CoreLogic::Defaults::DefsManager> defsManager,
      const TW::RH::CoreLogic::BattleLogic::ActiveEffects::ActiveEffectsManager& activeEffectsManager,
      std::shared_ptr<TW::RH::CoreLogic::ResistSystem::MobsResistancesManager> resistances,
      std::shared_ptr<TW::RH::CoreLogic::Loot::LootSystem> lootSystem);
  ~EnemyFactory() override;
  EnemyFactory(const EnemyFactory&) = delete;
  EnemyFactory& operator=(const EnemyFactory&) = delete;

  // A new living enemy of the monster `enemyId`, its strength scaled by `multiplier`. Throws
  // std::runtime_error "Can't find Enemy <id> in Chapter Settings: <chapter>" when the session's chapter
  // has no row for it, and "Can't find Enemy <id> in Common Settings" when the common table has none;
  // nothing is built then. `settings` must not be null.
  [[nodiscard]] std::shared_ptr<TW::RH::CoreLogic::Characters::Enemy> CreateEnemy(
      const std::string& enemyId,
      std::shared_ptr<const TW::RH::CoreLogic::Characters::IEnemySettings> settings, float multiplier);
  // The effects of an ability aimed at enemies: each is applied to the factory (an instant effect
  // applier records its timed effect for the enemies to come), and the timed effect of each instant
  // effect applier goes at once to every living enemy.
  void AddEffects(
      const std::vector<std::shared_ptr<TW::RH::CoreLogic::BattleLogic::Abilities::Effect>>& effects);
  // Ends the timed effects of every living enemy and forgets the granted ones.
  void RemoveEffects();

  // In creation order.
  [[nodiscard]] std::vector<std::shared_ptr<TW::RH::CoreLogic::Characters::Enemy>> Enemies() const;

  [[nodiscard]] const std::shared_ptr<TW::RH::CoreLogic::Characteristics::AppliedActiveEffectCharacteristic>&
  AppliedEffectCharacteristic() const override {
    return activeEffectsCharacteristic_;
  }
  // Raised when an enemy that does not divide dies.
  [[nodiscard]] TW::RH::Common::Signal<>& Died() override { return died_; }

 private:
  struct LivingEnemy {
    std::shared_ptr<TW::RH::CoreLogic::Characters::Enemy> Enemy;
    TW::RH::Common::Connection DeathConnection;
  };

  void ApplyGrantedEffect(const std::string& effectId,
                          const std::shared_ptr<TW::RH::CoreLogic::Characters::Enemy>& enemy);
  void OnEnemyDied(const std::shared_ptr<TW::RH::CoreLogic::Characters::Enemy>& enemy,
                   const TW::RH::CoreLogic::BattleLogic::HitInfo& hit);

  std::vector<LivingEnemy> enemies_;
  TW::RH::CoreLogic::BattleLogic::BattleManager& battleManager_;
  std::shared_ptr<const TW::RH::CoreLogic::Defaults::DefsManager> defsManager_;
  std::shared_ptr<TW::RH::CoreLogic::Loot::LootSystem> lootSystem_;
  std::shared_ptr<TW::RH::CoreLogic::ResistSystem::MobsResistancesManager> resistanceManager_;
  const TW::RH::CoreLogic::BattleLogic::ActiveEffects::ActiveEffectsManager& activeEffectsManager_;
  std::shared_ptr<TW::RH::CoreLogic::Characteristics::AppliedActiveEffectCharacteristic>
      activeEffectsCharacteristic_;
  TW::RH::Common::Signal<> died_;
};

}  // namespace TamberWorks
