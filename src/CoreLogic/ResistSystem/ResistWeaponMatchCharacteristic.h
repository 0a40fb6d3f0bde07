// An enemy's record of which of the hero's equipment met each of its resistances and weaknesses; a boss
// reports it when its encounter ends.
#pragma once

#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/HitInfo.h"
#include "CoreLogic/Characteristics/Characteristic.h"
#include "CoreLogic/ResistSystem/MobsResistsParams.h"

namespace TW::RH::CoreLogic::ResistSystem {

class ResistWeaponMatchCharacteristic : public Characteristics::Characteristic {
 public:
  using Characteristic::Characteristic;

  [[nodiscard]] const std::vector<ResistWeaponMatchParams>& ResistsWeaponMatches() const { return resists_; }
  void SetResistsWeaponMatches(std::vector<ResistWeaponMatchParams> matches) {
    resists_ = std::move(matches);
  }
  [[nodiscard]] const std::vector<ResistWeaponMatchParams>& WeaknessWeaponMatches() const {
    return weaknesses_;
  }
  void SetWeaknessWeaponMatches(std::vector<ResistWeaponMatchParams> matches) {
    weaknesses_ = std::move(matches);
  }

  // Records the equipment behind `hit` against the resistance (or weakness) `id`: the projectile's weapon
  // for a plain hit, the items granting the effect for an effect hit, else nothing known. Only the first
  // entry of an id is compared; items it lists already are dropped, and nothing is recorded when none is
  // left (an unknown source is recorded only while the id has no entry).
  void PopulateResistsWeaponMatches(const std::string& id, const BattleLogic::HitInfo& hit, bool isResist);
  // Empties both lists.
  void Reset();

 private:
  std::vector<ResistWeaponMatchParams> resists_;
  std::vector<ResistWeaponMatchParams> weaknesses_;
};

}  // namespace TW::RH::CoreLogic::ResistSystem
