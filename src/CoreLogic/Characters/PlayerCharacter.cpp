/*
 * Keeps the hero's characteristics in step with the battle session and turns hits, stat upgrades
 * and timed effects into calls on them. `Inject` stores the collaborators, subscribes to signals
 * and bus events, and ends in `SetupCharacteristics`, which creates the characteristic objects;
 * the other methods rely on that having run. Later changes arrive through those subscriptions:
 * `OnStatsUpgraded` adjusts single values, while `ReloadCharacteristics` resets the objects in
 * place and applies the abilities again. The projectile damage and health objects are given the
 * same `playerState_` that the session holds, and `sourceEquipment_` is derived from the weapon
 * and the active abilities.
 */
#include "CoreLogic/Characters/PlayerCharacter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Common/MathUtils.h"
#include "CoreLogic/BattleLogic/Abilities/FrameworkEffects.h"
#include "CoreLogic/BattleLogic/PlayerState.h"
#include "CoreLogic/TaroCards/TaroCardEvents.h"

namespace TW::RH::CoreLogic::Characters {

using BattleLogic::HitInfo;
using BattleLogic::UpgradeStats::UpgradeType;
using BattleLogic::UpgradeStats::Events::AttackRangeUpgradedEvent;
using BattleLogic::UpgradeStats::Events::StatsUpgradedEvent;

PlayerCharacter::PlayerCharacter(BattleLogic::IBattleManager& battleManager) : Character(battleManager) {
  // Connected before `Inject` has run, so the handler can fire while `health_` is still null;
  // `OnStageCompleted` tests for that.
  stageCompleted_ = battleManager.StageCompleted().Connect([this] { OnStageCompleted(); });
}

void PlayerCharacter::Inject(
    std::shared_ptr<BattleLogic::PlayerState>& playerStateSlot, Signal<>& levelUpCompleted,
    std::shared_ptr<Characteristics::PlayerCharacteristicsSystem> characteristicsSystem,
    std::shared_ptr<const Characteristics::CharacteristicsManager> characteristics,
    std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
    std::shared_ptr<Currency::ICurrencyManager> currencyManager,
    std::shared_ptr<Equipment::IEquipmentManager> equipmentManager) {
  eventManager_ = std::move(eventManager);
  characteristicsSystem_ = std::move(characteristicsSystem);
  characteristics_ = std::move(characteristics);
  currencyManager_ = std::move(currencyManager);
  equipmentManager_ = std::move(equipmentManager);

  // Has to follow the assignments above, because `CreateState` reads `characteristics_`. The slot
  // is a reference, so a new state also lands in the caller's record, while a state already there
  // is kept with its values.
  if (!playerStateSlot) playerStateSlot = CreateState();
  playerState_ = playerStateSlot;

  levelUpCompleted_ = levelUpCompleted.Connect([this] { OnLevelUpCompleted(); });
  itemChanged_ = equipmentManager_->ItemChanged().Connect([this] { ReloadCharacteristics(); });
  eventManager_->SubscribeTo<&PlayerCharacter::OnStatsUpgraded>(this);
  eventManager_->SubscribeTo<&PlayerCharacter::OnReloadCharacter>(this);

  // Comes last: it passes `playerState_` on and calls the characteristics system, the
  // characteristics manager and the equipment manager, so all of them must be stored by now.
  SetupCharacteristics();
}

float PlayerCharacter::MoveSpeed() const {
  return playerState_->MoveSpeed;
}

void PlayerCharacter::SetMoveSpeed(float value) {
  playerState_->MoveSpeed = value;
}

std::shared_ptr<BattleLogic::PlayerState> PlayerCharacter::CreateState() const {
  auto state = std::make_shared<BattleLogic::PlayerState>();
  state->Health = characteristics_->HpBase();
  state->LifesCount = 1;
  state->HealthBonus = 1.0f;
  state->IsRising = false;
  state->HeathRegeneration = characteristics_->GetStatValue(Stats::Stat::HealthRegeneration);
  return state;
}

void PlayerCharacter::SetupCharacteristics() {
  activeEffects_ = characteristicsSystem_->GetActiveEffectsCharacteristic();
  appliedEffects_ = characteristicsSystem_->GetActiveAppliedEffectsCharacteristic();
  weapon_ = characteristicsSystem_->GetWeaponCharacteristic();
  projectileDamage_ = characteristicsSystem_->GetProjectileDamageCharacteristic(playerState_);
  environment_ = characteristicsSystem_->GetEnvironmentInteractionCharacteristic();
  health_ = characteristicsSystem_->GetHealthCharacteristic(playerState_);
  experience_ = characteristicsSystem_->GetExpierenceCharacteristic();
  buffs_ = characteristicsSystem_->GetBuffEffectCharacteristic();
  // The base class's handles to the same two objects. They need no refresh on a reload, which
  // resets these objects rather than replacing them.
  projectileDamageCharacteristic_ = projectileDamage_;
  healthCharacteristic_ = health_;
  // Connected before the equipment manager applies abilities below, so that effects added during
  // that call are already forwarded.
  WireCharacteristics();
  // Every characteristic exists before the session applies the default and equipment abilities, which
  // take effect as they are handed over; the validation then adds nothing a second time.
  UpdateResistances();
  equipmentManager_->UpdateStatsAndAbilities();
  Validate();
}

// Called from the setup and not from a reload: the objects connected here are reset in place, so
// the connections stay good. Replacing one of them instead would leave its handler listening to
// the old object.
void PlayerCharacter::WireCharacteristics() {
  abilityAdded_ = activeEffects_->EffectAdded().Connect(
      [this](const std::shared_ptr<BattleLogic::Abilities::ActiveEffectAbility>& ability) {
        activeAbilityReceived_.Emit(ability);
      });
  abilityRemoved_ = activeEffects_->EffectRemoved().Connect(
      [this](const std::shared_ptr<BattleLogic::Abilities::ActiveEffectAbility>& ability) {
        activeAbilityDeactivate_.Emit(ability);
      });
  // Effects the hero holds for himself go through the same `ApplyEffect` as those meant for
  // others, with himself as the receiver, so matching buffs strengthen them too.
  selfEffectAdded_ = appliedEffects_->EffectAdded().Connect(
      [this](const Characteristics::EffectParams& params) { ApplyEffect(shared_from_this(), params); });
}

void PlayerCharacter::ReloadCharacteristics() {
  // The share of the whole maximum, abilities included: keeping it against the maximum from the sources
  // alone would lower (or raise) the hero's health each time an ability raises (or lowers) the maximum
  // again.
  const float share = health_->ShareOfMaximum();
  ClearAllEffects();
  buffs_->Reset();
  activeEffects_->Reset();
  appliedEffects_->Reset();
  // The weapon characteristic is fetched again instead of reset; no signal of it is connected
  // here, so swapping the pointer loses nothing.
  weapon_ = characteristicsSystem_->GetWeaponCharacteristic();
  projectileDamage_->ResetModifiers();
  // Reset to the sources first, so that the abilities applied next are not overwritten, and count once.
  projectileDamage_->Reset();
  health_->Reset();
  experience_->Reset();
  environment_->Reset();
  UpdateResistances();
  equipmentManager_->UpdateStatsAndAbilities();
  // Done after the abilities have been applied, since they can still change the maximum. A hero at
  // a share of 0.5 before the reload is put back at 0.5 of the new maximum.
  health_->SetShareOfMaximum(share);
  health_->FinishRebuild();
  // Needs the new weapon and the abilities applied above, as the map is built from both.
  RebuildSourceEquipment();
  eventManager_->PushEvent(AttackRangeUpgradedEvent{});
}

// Builds the new lists in a local map first and then carries them over, so an effect that is still
// given keeps its map entry and gets just its list replaced.
void PlayerCharacter::RebuildSourceEquipment() {
  BattleLogic::SourceEquipmentMap rebuilt;
  const auto add = [&](const std::string& abilityId, const std::string& effectId) {
    std::vector<std::string> items = equipmentManager_->GetEquipmentWithAbility(abilityId);
    // `try_emplace` leaves `items` untouched when the key exists, which is why the loop below may
    // still read it. Two abilities giving the same effect are merged without duplicates: lists {a,
    // b} and {b, c} become {a, b, c}.
    const auto [it, added] = rebuilt.try_emplace(effectId, std::move(items));
    if (added) return;
    for (auto& item : items) {
      if (std::find(it->second.begin(), it->second.end(), item) == it->second.end())
        it->second.push_back(std::move(item));
    }
  };
  if (weapon_ && weapon_->Info()) {
    for (const auto& entry : weapon_->Info()->ActiveEffects) add(entry.AbilityId, entry.Effect);
  }
  for (const auto& ability : activeEffects_->GetEffects())
    add(ability->AbilityId(), ability->ActiveEffectKind());
  // In place: hits in flight and timed effects read the map through the hero.
  for (auto& [effectId, items] : rebuilt) sourceEquipment_[effectId] = std::move(items);
  // Drops the effects that nothing gives any more. The lists in `rebuilt` have been moved out by
  // now, but its keys are intact, and the test needs no more than those.
  std::erase_if(sourceEquipment_, [&](const auto& entry) { return !rebuilt.contains(entry.first); });
}

void PlayerCharacter::CheckTaroCardsMatchWithEquipment(
    const std::vector<Characteristics::BuffEffectParams>& buffs) {
  for (const auto& buff : buffs) {
    const std::vector<std::string> carriers = equipmentManager_->GetEquipmentWithAbility(buff.AbilityId);
    if (carriers.empty()) continue;
    const std::vector<std::string> strengthened = equipmentManager_->GetEquipmentWithAbility(buff.Activator);
    if (strengthened.empty()) continue;
    // One event per item carrying the buff, each with the full list of strengthened items: two
    // carriers and three strengthened items give two events that list three ids each.
    for (const auto& id : carriers)
      eventManager_->PushEvent(ResistSystem::TaroCardMatchedWithEquipmentEvent{id, strengthened});
  }
}

void PlayerCharacter::UpdateResistances() {
  const float projectile = characteristics_->ProjectileDamageResistance();
  // The bonus scales the resistance instead of adding to it: 0.2 with a bonus of 0.5 gives 0.2 +
  // 0.1 = 0.3, and a resistance of 0 stays 0 whatever the bonus.
  projectileDamageResistance_ = projectile + projectile * characteristics_->ProjectileResistanceBonus();
  damageResistance_ = characteristics_->DamageResistance();
}

float PlayerCharacter::GetProjectileDamage(const HitInfo& hit) const {
  // Both fractions are summed before they are applied. A hit of 25 with 0.2 and 0.1 leaves 17.5,
  // rounded up to 18; fractions adding up to 1 or more leave nothing, and the floor of 1 applies.
  const float d = std::ceil(hit.Damage() * (1.0f - (projectileDamageResistance_ + damageResistance_)));
  return d > 0.0f ? d : 1.0f;
}

float PlayerCharacter::GetCollisionDamage(const HitInfo& hit) const {
  const auto resistance = static_cast<float>(characteristics_->CollisionResistanceTalent());
  // Rounded up before the fractions apply, and not again afterwards: damage 20.4 less 3 is 17.4,
  // which becomes 18, and a combined 0.25 then leaves 13.5. A result between 0 and 1 is therefore
  // returned as it is.
  const float c = std::ceil(hit.Damage() - resistance);
  const float result =
      c * (1.0f - (characteristics_->CollisionResistEquipment() + characteristics_->DamageResistance()));
  return result <= 0.0f ? 1.0f : result;
}

void PlayerCharacter::CollisionHit(const HitInfo& hit) {
  health_->ApplyDamage(GetCollisionDamage(hit), hit.Kind(), hit);
}

void PlayerCharacter::OnStageLoaded() {
  health_->SetIsDamageEnabled(true);
  RebuildSourceEquipment();
  // A copy: a listener may add buffs.
  CheckTaroCardsMatchWithEquipment(std::vector<Characteristics::BuffEffectParams>(buffs_->Buffs()));
  buffAdded_ = buffs_->BuffAdded().Connect(
      [this](const Characteristics::BuffEffectParams& buff) { CheckTaroCardsMatchWithEquipment({buff}); });
}

void PlayerCharacter::OnStageCompleted() {
  isDamageRecievedOnce_ = false;
  if (health_) health_->SetIsDamageEnabled(false);
  buffAdded_.Disconnect();
}

void PlayerCharacter::OnLevelUpCompleted() {
  health_->ApplyHeal(static_cast<float>(characteristics_->InsprireTalent()));
  levelUp_.Emit();
}

// Values held by `projectileDamage_` and `health_` are those of the running session, upgrades
// included; the others come from `characteristics_` or the currency manager.
float PlayerCharacter::GetCurrentStatValue(UpgradeType type) const {
  switch (type) {
    case UpgradeType::Attack:
      return projectileDamage_->CurrentDamage;
    case UpgradeType::Health:
      return characteristics_->HpBase();
    case UpgradeType::Backpack:
      return static_cast<float>(currencyManager_->MaxHeroProgressCurrencyAmount());
    case UpgradeType::AttackSpeed:
      return characteristics_->GetHeroAttackSpeedPercent();
    case UpgradeType::CriticalChance:
      return projectileDamage_->CritChance;
    case UpgradeType::AttackRange:
      return characteristics_->AttackRange();
    case UpgradeType::CriticalPercentDamage:
      return characteristics_->CritMultiplier();
    case UpgradeType::HealthRegeneration:
      return health_->RegenerationHealthPerSec();
    case UpgradeType::HealthBonus:
      return health_->HealthBonus();
    case UpgradeType::DamageReduce:
      return health_->DamageReduce();
    case UpgradeType::Dodge:
      return characteristics_->DodgeChance();
    case UpgradeType::DamageBonus:
      return projectileDamage_->DamageBonus();
    case UpgradeType::HeadShot:
      return projectileDamage_->HeadshotChance();
    case UpgradeType::MoveSpeed:
      return characteristics_->MoveSpeed();
  }
  // Reached for a value outside the cases above. With no `default` in the switch, compilers can
  // warn when an enumerator is left out.
  return 0.0f;
}

// For most types the event carries a difference, not a new total: a critical chance of 0.10 with a
// value of 0.05 becomes 0.15.
void PlayerCharacter::OnStatsUpgraded(const StatsUpgradedEvent& event) {
  const float value = event.Value;
  switch (event.Type) {
    case UpgradeType::Attack:
      projectileDamage_->CurrentDamage += value;
      break;
    // Through the maximum's setter: no heal.
    case UpgradeType::Health:
      health_->SetMaxHealth(health_->MaxHealth() + value);
      break;
    case UpgradeType::Backpack:
      // The event's value is a float, and a plain cast of one outside the 32-bit range would be
      // undefined behaviour, hence the clamp.
      currencyManager_->ChangeMaxHeroCurrencyAmount(TW::RH::Common::ClampToInt32(value));
      break;
    // Recomputed from every source; the value itself is not used.
    case UpgradeType::AttackSpeed:
      projectileDamage_->SetAttackSpeed(characteristics_->GetHeroAttackSpeed());
      break;
    case UpgradeType::CriticalChance:
      projectileDamage_->CritChance += value;
      break;
    case UpgradeType::AttackRange:
      // Nothing is stored for the range here; the event just announces the change, as at the end
      // of a reload.
      eventManager_->PushEvent(AttackRangeUpgradedEvent{});
      break;
    case UpgradeType::CriticalPercentDamage:
      projectileDamage_->CritMultiplier += value;
      break;
    case UpgradeType::HealthRegeneration:
      health_->SetRegenerationHealthPerSec(health_->RegenerationHealthPerSec() + value);
      break;
    case UpgradeType::HealthBonus:
      health_->SetHealthBonus(health_->HealthBonus() + value);
      break;
    case UpgradeType::DamageReduce:
      health_->SetDamageReduce(health_->DamageReduce() + value);
      break;
    case UpgradeType::Dodge:
      health_->AddDodgeChance(value);
      break;
    case UpgradeType::DamageBonus:
      projectileDamage_->SetDamageBonus(projectileDamage_->DamageBonus() + value);
      break;
    case UpgradeType::HeadShot:
      projectileDamage_->SetHeadshotChance(projectileDamage_->HeadshotChance() + value);
      break;
    case UpgradeType::MoveSpeed:
      SetMoveSpeed(MoveSpeed() + value);
      break;
  }
}

void PlayerCharacter::OnReloadCharacter(const ReloadCharacterEvent&) {
  ReloadCharacteristics();
}

std::shared_ptr<BattleLogic::Projectile> PlayerCharacter::GetProjectile(BattleLogic::ProjectileType type) {
  if (projectilesSystem_ == nullptr) return nullptr;
  // `shared_from_this` requires the hero to be owned by a `shared_ptr`; without an owner it throws
  // `std::bad_weak_ptr`. The cast restores the hero's own type, which the call below passes in two
  // roles.
  auto self = std::static_pointer_cast<PlayerCharacter>(shared_from_this());
  return projectilesSystem_->GetProjectile(self, self, weapon_->Info(), projectileDamage_, health_, type);
}

void PlayerCharacter::ApplyEffect(
    const std::shared_ptr<BattleLogic::ActiveEffects::IEffectReceiver>& receiver,
    const Characteristics::EffectParams& params) {
  const auto effect = appliedEffects_->GetEffect(params.Effect);
  auto self = std::static_pointer_cast<PlayerCharacter>(shared_from_this());
  auto* multiplied = dynamic_cast<BattleLogic::Abilities::IMultipliedEffect*>(effect.get());
  // An effect that takes no modifiers is applied as it is, without looking at the buffs.
  if (multiplied == nullptr) {
    effect->Apply(receiver, self, *projectileDamage_);
    return;
  }
  int added = 0;
  for (const auto& buff : buffs_->Buffs()) {
    // The second test keeps an effect without an ability id from matching buffs that have no
    // activator.
    if (buff.Activator != params.AbilityId || buff.Activator.empty()) continue;
    multiplied->AddModifier(buff.Multiplier);
    ++added;
  }
  effect->Apply(receiver, self, *projectileDamage_);
  // The modifiers sit on the effect object itself, so they are removed once applied; otherwise
  // they could carry over into a later application through the same object. With two matching
  // buffs, both multipliers are added, the effect is applied once, and then both are cleared.
  if (added > 0) multiplied->ResetModifiers();
}

}  // namespace TW::RH::CoreLogic::Characters
