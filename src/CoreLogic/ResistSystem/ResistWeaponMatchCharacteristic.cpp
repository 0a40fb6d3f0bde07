#include "CoreLogic/ResistSystem/ResistWeaponMatchCharacteristic.h"

#include <algorithm>
#include <iterator>

#include "CoreLogic/BattleLogic/Projectiles.h"

namespace TW::RH::CoreLogic::ResistSystem {

void ResistWeaponMatchCharacteristic::PopulateResistsWeaponMatches(const std::string& id,
                                                                   const BattleLogic::HitInfo& hit,
                                                                   bool isResist) {
  auto& target = isResist ? resists_ : weaknesses_;
  // What is known of the equipment behind the hit: the projectile's weapon, or the items granting the effect.
  const std::string* weaponId = nullptr;
  const std::vector<std::string>* granting = nullptr;
  const bool plain = hit.ActiveEffectKind() == BattleLogic::ActiveEffects::ActiveEffectKind::Empty;
  const BattleLogic::IProjectile* projectile = hit.ProjectileInfo().Projectile;
  if (plain && projectile != nullptr && projectile->WeaponInfo() &&
      !projectile->WeaponInfo()->WeaponId.empty()) {
    weaponId = &projectile->WeaponInfo()->WeaponId;
  } else if (!plain && hit.SourceEquipment() != nullptr) {
    if (const auto it = hit.SourceEquipment()->find(id); it != hit.SourceEquipment()->end())
      granting = &it->second;
  }

  const auto first = std::find_if(target.begin(), target.end(),
                                  [&](const ResistWeaponMatchParams& entry) { return entry.ResistId == id; });
  if (first == target.end()) {
    std::vector<std::string> matched;
    if (weaponId != nullptr) matched.push_back(*weaponId);
    if (granting != nullptr) matched = *granting;
    target.push_back({id, std::move(matched)});
    return;
  }
  // Only what the first entry of the id does not list yet; checked before anything is copied, as the same
  // weapon meets the same resistance on almost every hit.
  const auto& listed = first->MatchedEquipment;
  const auto isNew = [&listed](const std::string& item) {
    return std::find(listed.begin(), listed.end(), item) == listed.end();
  };
  std::vector<std::string> remaining;
  if (weaponId != nullptr && isNew(*weaponId)) remaining.push_back(*weaponId);
  if (granting != nullptr)
    std::copy_if(granting->begin(), granting->end(), std::back_inserter(remaining), isNew);
  if (remaining.empty()) return;
  target.push_back({id, std::move(remaining)});
}

void ResistWeaponMatchCharacteristic::Reset() {
  resists_.clear();
  weaknesses_.clear();
}

}  // namespace TW::RH::CoreLogic::ResistSystem
