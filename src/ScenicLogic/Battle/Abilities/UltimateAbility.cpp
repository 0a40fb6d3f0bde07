/*
 * Applies a temporary stat boost by pushing differences as events, and grants abilities through
 * the battle manager. Init must come first, as it fetches the services the other two methods use.
 * StartAbility records what it added in tempUpgradedStats_, and StopAbility pushes the negated
 * totals and empties the record.
 */
#include "ScenicLogic/Battle/Abilities/UltimateAbility.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/UpgradeStats/Events/UpgradeStatsEvents.h"
#include "CoreLogic/BattleLogic/UpgradeStats/UpgradeStatsManager.h"
#include "CoreLogic/Characters/CharactersEvents.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "ScenicLogic/Battle/Abilities/AbilitiesEvents.h"

namespace TW::RH::ScenicLogic::Battle::Abilities {

using CoreLogic::BattleLogic::UpgradeStats::Events::StatsUpgradedEvent;

void UltimateAbility::Init(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  upgradeStatsManager_ = provider.GetService<CoreLogic::BattleLogic::UpgradeStats::UpgradeStatsManager>();
  battleManager_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
  // Cleared first so that a repeated Init without defaults does not keep the former table.
  commonAbilitiesEffects_.clear();
  if (const auto defs = provider.GetService<CoreLogic::Defaults::DefsManager>(); defs && defs->CommonData())
    commonAbilitiesEffects_ = defs->CommonData()->CommonAbilitiesEffects();
}

void UltimateAbility::StartAbility() {
  if (eventManager_ && upgradeStatsManager_) {
    for (const UltimateStatValue& entry : ultimateStatValues) {
      const float current = upgradeStatsManager_->GetCurrentStatValue(entry.upgradeType);
      // Upgrades are sent as differences, not as new values: a stat of 100 with multiplier 1.5
      // gives 50, and with 0.8 it gives -20.
      const float added = current * entry.multiplier - current;
      eventManager_->PushEvent(StatsUpgradedEvent{entry.upgradeType, added, -1});
      // A stat listed twice is taken back by its whole total.
      tempUpgradedStats_[entry.upgradeType] += added;
    }
  }
  if (battleManager_) {
    for (const EffectKind kind : effectKinds) {
      for (const auto& effect : commonAbilitiesEffects_) {
        // The first effect of the wanted kind wins; null entries are passed over, and a kind with
        // no match grants nothing.
        if (!effect || effect->Kind() != kind) continue;
        battleManager_->SelectAbility(effect->AbilityId, CoreLogic::BattleLogic::AbilityHolder::Character);
        break;
      }
    }
  }
  if (eventManager_) eventManager_->PushEvent(StartUltimateAbility{});
}

void UltimateAbility::StopAbility() {
  // Without the bus nothing can be taken back, so only the record is dropped.
  if (!eventManager_) {
    tempUpgradedStats_.clear();
    return;
  }
  for (const auto& [type, added] : tempUpgradedStats_)
    eventManager_->PushEvent(StatsUpgradedEvent{type, -added, -1});
  // Emptying the record keeps a second stop from subtracting again, though the two events below
  // are still pushed.
  tempUpgradedStats_.clear();
  eventManager_->PushEvent(CoreLogic::Characters::ReloadCharacterEvent{});
  eventManager_->PushEvent(StopUltimateAbility{});
}

}  // namespace TW::RH::ScenicLogic::Battle::Abilities
