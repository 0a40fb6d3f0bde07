// `WeaponInfo` is one weapon in battle: the equipped weapon's identity, knock-back and return trait, the
// pattern of a shot (how many projectiles fly where; bounces, ricochets, pierces and their damage
// factors) and the timed effects its hits apply. Abilities change it during the session; a reload of the
// hero replaces it with a fresh one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CoreLogic/Equipment/WeaponType.h"

namespace TW::RH::CoreLogic::Characteristics {

class CharacteristicsManager;

// A timed effect granted by an ability: the ability's id and the active effect's id.
struct EffectParams {
  std::string AbilityId;
  std::string Effect;

  bool operator==(const EffectParams&) const = default;
};

struct WeaponInfo {
  // A fresh weapon: one shot of one front projectile, no loss of damage, no type or id.
  WeaponInfo() = default;
  // A fresh weapon with the equipped weapon's type, id, knock-back and return trait.
  explicit WeaponInfo(const CharacteristicsManager& characteristics);

  // Adds the pair to the effects every hit applies; an equal pair already there changes nothing.
  void AddEffectData(const std::string& abilityId, const std::string& effectId);

  // Applied by every hit, in the order added, without repeats.
  std::vector<EffectParams> ActiveEffects;
  Equipment::WeaponType WeaponType = Equipment::WeaponType::None;
  std::string WeaponId;
  // Knock-back happens when above 0.
  float KnockBackDistance = 0.0f;
  // Projectiles fly back to the shooter.
  bool CanReturn = false;

  // Shots in a row for one attack.
  int32_t ArrowSequenceLength = 1;
  // Projectiles of type Main fired ahead.
  int32_t FrontArrowCount = 1;
  int32_t DiagonalArrowsCount = 0;
  bool IsBouncing = false;
  // Damage factor applied at each bounce.
  float BounceMultiplier = 1.0f;
  int32_t BounceCount = 0;
  // Share of damage taken off projectiles of type Main.
  float AdditionalArrowMultiplier = 0.0f;
  // Share of damage taken off every projectile.
  float SequenceMultiplier = 0.0f;
  bool IsRicocheting = false;
  // Damage loss per ricochet.
  float RicochetMultiplier = 0.0f;
  // At most count - 1 ricochets.
  int32_t RicochetCount = 0;
  bool IsPiercing = false;
  // At most count - 1 pierces.
  int32_t PiercingCount = 0;
  // Damage loss per pierce.
  float PiercingMultiplier = 0.0f;
  int32_t SideArrowsCount = 0;
  int32_t RearArrowsCount = 0;
  int32_t ShotgunShotsCount = 0;
  float ShotgunShotsAngle = 0.0f;
  // Damage factor of a returning projectile.
  float ReturnMultiplier = 0.3f;
};

}  // namespace TW::RH::CoreLogic::Characteristics
