#include "CoreLogic/ResistSystem/ResistWeaponMatchCharacteristic.h"

#include <algorithm>

#include "CoreLogic/BattleLogic/Projectiles.h"

namespace TW::RH::CoreLogic::ResistSystem {

void ResistWeaponMatchCharacteristic::PopulateResistsWeaponMatches(const std::string& id,
                                                                   const BattleLogic::HitInfo& hit,
                                                                   bool isResist) {
  auto& target = isResist ? resists_ : weaknesses_;
  std::vector<std::string> matched;
  const bool plain = hit.ActiveEffectKind() == BattleLogic::ActiveEffects::ActiveEffectKind::Empty;
  const BattleLogic::IProjectile* projectile = hit.ProjectileInfo().Projectile;
  if (plain && projectile != nullptr && projectile->WeaponInfo() &&
      !projectile->WeaponInfo()->WeaponId.empty()) {
    matched.push_back(projectile->WeaponInfo()->WeaponId);
  } else if (!plain && hit.SourceEquipment() != nullptr) {
    if (const auto it = hit.SourceEquipment()->find(id); it != hit.SourceEquipment()->end())
      matched = it->second;
  }

  const auto first = std::find_if(target.begin(), target.end(),
                                  [&](const ResistWeaponMatchParams& entry) { return entry.ResistId == id; });
  if (first != target.end()) {
    std::erase_if(matched, [&](const std::string& item) {
      return std::find(first->MatchedEquipment.begin(), first->MatchedEquipment.end(), item) !=
             first->MatchedEquipment.end();
    });
    if (matched.empty()) return;
  }
  target.push_back({id, std::move(matched)});
}

void ResistWeaponMatchCharacteristic::Reset() {
  resists_.clear();
  weaknesses_.clear();
}

}  // namespace TW::RH::CoreLogic::ResistSystem
