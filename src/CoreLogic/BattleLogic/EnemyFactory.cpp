/*
 * Builds enemies from two sets of definitions and lists them until they die. CreateEnemy joins the
 * chapter's data with the common row, adds resistances and the effects granted so far, and hooks
 * the death signal that leads to OnEnemyDied. AddEffects and RemoveEffects work on two places at
 * once: the shared characteristic, read for enemies still to come, and the enemies already listed.
 * OnEnemyDied settles the loot before it unlists and disposes the enemy.
 */
#include "CoreLogic/BattleLogic/EnemyFactory.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "CoreLogic/BattleLogic/Abilities/FrameworkEffects.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Characteristics/ProjectileDamageCharacteristic.h"
#include "CoreLogic/Characters/IPatrolman.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Defaults/Data/CommonData.h"

namespace TamberWorks {

namespace CL = TW::RH::CoreLogic;
using CL::Characters::Enemy;

EnemyFactory::EnemyFactory(CL::BattleLogic::BattleManager& battleManager,
                           std::shared_ptr<const CL::Defaults::DefsManager> defsManager,
                           const CL::BattleLogic::ActiveEffects::ActiveEffectsManager& activeEffectsManager,
                           std::shared_ptr<CL::ResistSystem::MobsResistancesManager> resistances,
                           std::shared_ptr<CL::Loot::LootSystem> lootSystem)
    : battleManager_(battleManager),
      defsManager_(std::move(defsManager)),
      lootSystem_(std::move(lootSystem)),
      resistanceManager_(std::move(resistances)),
      activeEffectsManager_(activeEffectsManager),
      activeEffectsCharacteristic_(std::make_shared<CL::Characteristics::AppliedActiveEffectCharacteristic>(
          activeEffectsManager, battleManager.Random())) {}

EnemyFactory::~EnemyFactory() = default;

std::shared_ptr<Enemy> EnemyFactory::CreateEnemy(
    const std::string& enemyId, std::shared_ptr<const CL::Characters::IEnemySettings> settings,
    float multiplier) {
  auto stageData = battleManager_.GetEnemyData(enemyId);
  if (!stageData) {
    throw std::runtime_error("Can't find Enemy " + enemyId +
                             " in Chapter Settings: " + battleManager_.CurrentChapterId());
  }
  const auto& common = defsManager_->CommonData();
  const CL::BattleLogic::Enemies::EnemyCommonData* commonRow = nullptr;
  if (common) {
    if (const auto found = common->Enemies().find(enemyId); found != common->Enemies().end())
      commonRow = &found->second;
  }
  if (commonRow == nullptr) throw std::runtime_error("Can't find Enemy " + enemyId + " in Common Settings");
  // Points at the single row but shares ownership of the whole common table, so the row stays
  // valid for as long as the enemy's data holds this pointer.
  const std::shared_ptr<const CL::BattleLogic::Enemies::EnemyCommonData> commonData(common, commonRow);

  CL::ResistSystem::MobsResistsParams resists;
  if (resistanceManager_) resists = resistanceManager_->GetResistances(commonData->Tags);

  auto enemy =
      std::make_shared<Enemy>(CL::Characters::EnemyData(commonData, std::move(stageData), multiplier),
                              std::move(settings), battleManager_, activeEffectsManager_);
  enemy->SetResists(std::move(resists));
  for (const auto& granted : activeEffectsCharacteristic_->GetEffects())
    ApplyGrantedEffect(granted.Effect, enemy);

  // The handler hangs on the enemy's own health, so it captures the enemy weakly; a strong capture
  // would make the enemy own itself and never be freed.
  auto connection = enemy->BaseHealthCharacteristic()->Died().Connect(
      [this, weak = std::weak_ptr<Enemy>(enemy)](CL::BattleLogic::HitType,
                                                 const CL::BattleLogic::HitInfo& hit) {
        // The lock keeps the enemy alive through OnEnemyDied, which erases the list's reference
        // and still calls Dispose afterwards.
        if (const auto dying = weak.lock()) OnEnemyDied(dying, hit);
      });
  enemies_.push_back(LivingEnemy{enemy, std::move(connection)});
  return enemy;
}

void EnemyFactory::AddEffects(
    const std::vector<std::shared_ptr<CL::BattleLogic::Abilities::Effect>>& effects) {
  for (const auto& effect : effects) {
    if (!effect) continue;
    // Runs before the type test, so an effect that is no instant applier still acts on the factory
    // and merely skips the living enemies.
    effect->ApplyTo(*this);
    const auto* instant = dynamic_cast<const CL::BattleLogic::Abilities::InstantEffectApplier*>(effect.get());
    if (instant == nullptr) continue;
    // A copy: an effect may kill an enemy, which leaves the list.
    for (const auto& enemy : Enemies()) ApplyGrantedEffect(instant->ActiveEffectKind(), enemy);
  }
}

void EnemyFactory::RemoveEffects() {
  // Running effects sit on the enemies and grants in the characteristic. Clearing only the first
  // would give the effects to the next enemy created; clearing only the second would leave them
  // running on the living.
  for (const auto& enemy : Enemies()) enemy->RemoveEffects();
  activeEffectsCharacteristic_->Reset();
}

std::vector<std::shared_ptr<Enemy>> EnemyFactory::Enemies() const {
  std::vector<std::shared_ptr<Enemy>> enemies;
  enemies.reserve(enemies_.size());
  // The copied pointers own their enemies, so a caller can finish its loop even when a death in
  // the middle of it shrinks enemies_.
  for (const auto& living : enemies_) enemies.push_back(living.Enemy);
  return enemies;
}

void EnemyFactory::ApplyGrantedEffect(const std::string& effectId, const std::shared_ptr<Enemy>& enemy) {
  const auto& hero = battleManager_.Player();
  // The effect is applied with the hero's projectile damage, so without a hero it is skipped with
  // a warning, and CreateEnemy still returns its enemy.
  if (!hero || !hero->ProjectileDamageCharacteristic()) {
    CL::Debug::LogWarning(
        fmt::format("No hero in the session: the effect {0} is not granted to an enemy", effectId));
    return;
  }
  (void)activeEffectsManager_.ApplyEffectById(effectId, enemy, nullptr,
                                              *hero->ProjectileDamageCharacteristic());
}

void EnemyFactory::OnEnemyDied(const std::shared_ptr<Enemy>& enemy, const CL::BattleLogic::HitInfo& hit) {
  if (!enemy->Settings().IsDividing()) {
    // A hit without an attacker, such as one built for a timed effect, has a null character; the
    // cast then gives null too, and the kill earns loot.
    if (dynamic_cast<const CL::Characters::IPatrolman*>(hit.Character()) == nullptr) {
      // Rolled once and used twice, so what drops on the scene is exactly what is credited.
      const CL::Loot::Loot loot = lootSystem_->GetRandomizedLoot(enemy->Data());
      enemy->DropLoot(loot);
      battleManager_.ApplyLoot(loot, std::string(CL::Currency::CurrencyManager::kMobDieSource));
    }
    // Raised before the list is trimmed: a listener that calls Enemies() here still finds the dead
    // enemy in it.
    died_.Emit();
  }
  // The enemy is not reused, so its death handler goes with it.
  std::erase_if(enemies_, [&enemy](const LivingEnemy& living) { return living.Enemy == enemy; });
  enemy->Dispose();
}

}  // namespace TamberWorks
