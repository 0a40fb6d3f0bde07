/*
 * Turns the references and settings held since construction into a new characteristic on every Get
 * call; nothing is cached, so two calls give two separate objects. The objects stay linked through
 * what they are handed: the same session generator, and the same `PlayerState` when the caller
 * passes one state to both the damage and the health characteristic.
 */
#include "CoreLogic/Characteristics/PlayerCharacteristicsSystem.h"

#include "CoreLogic/SharedTime.h"

namespace TW::RH::CoreLogic::Characteristics {

namespace {

std::shared_ptr<TW::RH::Common::SystemRandom> FreshRandom() {
  return std::make_shared<TW::RH::Common::SystemRandom>(SharedTime::NewSeed());
}

}  // namespace

// An empty `heroRolls` is replaced here because calling an empty std::function throws;
// GetProjectileDamageCharacteristic can then call `heroRolls_` without a test.
PlayerCharacteristicsSystem::PlayerCharacteristicsSystem(
    IDeathInfoProvider* deathProvider, BattleLogic::IBattleManager& battleManager, float heroHealingEffect,
    std::shared_ptr<const CharacteristicsManager> characteristics,
    const BattleLogic::ActiveEffects::ActiveEffectsManager& activeEffectsManager,
    std::shared_ptr<TW::RH::Common::SystemRandom> random, RandomSource heroRolls)
    : battleManager_(battleManager),
      characteristics_(std::move(characteristics)),
      heroHealingEffect_(heroHealingEffect),
      random_(std::move(random)),
      deathProvider_(deathProvider),
      activeEffectsManager_(activeEffectsManager),
      heroRolls_(heroRolls ? std::move(heroRolls) : RandomSource(FreshRandom)) {}

std::shared_ptr<ActiveEffectsCharacteristic> PlayerCharacteristicsSystem::GetActiveEffectsCharacteristic()
    const {
  return std::make_shared<ActiveEffectsCharacteristic>(random_);
}

std::shared_ptr<AppliedActiveEffectCharacteristic>
PlayerCharacteristicsSystem::GetActiveAppliedEffectsCharacteristic() const {
  return std::make_shared<AppliedActiveEffectCharacteristic>(activeEffectsManager_, random_);
}

std::shared_ptr<EnvironmentInteractionCharacteristic>
PlayerCharacteristicsSystem::GetEnvironmentInteractionCharacteristic() const {
  return std::make_shared<EnvironmentInteractionCharacteristic>(random_);
}

std::shared_ptr<ExpierenceCharacteristic> PlayerCharacteristicsSystem::GetExpierenceCharacteristic() const {
  return std::make_shared<ExpierenceCharacteristic>(random_);
}

std::shared_ptr<BuffCharacteristic> PlayerCharacteristicsSystem::GetBuffEffectCharacteristic() const {
  return std::make_shared<BuffCharacteristic>(random_);
}

std::shared_ptr<WeaponCharacteristic> PlayerCharacteristicsSystem::GetWeaponCharacteristic() const {
  // Dereferences the manager, so it must not be null. The weapon info takes its values at this
  // moment, and what abilities later change in it never reaches the manager.
  return std::make_shared<WeaponCharacteristic>(std::make_shared<WeaponInfo>(*characteristics_), random_);
}

std::shared_ptr<ProjectileDamageCharacteristic>
PlayerCharacteristicsSystem::GetProjectileDamageCharacteristic(
    std::shared_ptr<BattleLogic::PlayerState> playerState) const {
  // Runs the source on every call, so each damage characteristic gets what the source returns
  // then, and building one takes no draw from `random_`.
  return std::make_shared<ProjectileDamageCharacteristic>(heroRolls_(), characteristics_,
                                                          std::move(playerState));
}

std::shared_ptr<HealthCharacteristic> PlayerCharacteristicsSystem::GetHealthCharacteristic(
    std::shared_ptr<BattleLogic::PlayerState> playerState) const {
  // The manager is held by reference, so the health characteristic gets a non-null pointer here
  // although it accepts null.
  return std::make_shared<HealthCharacteristic>(std::move(playerState), random_, deathProvider_,
                                                &battleManager_, characteristics_, heroHealingEffect_);
}

}  // namespace TW::RH::CoreLogic::Characteristics
