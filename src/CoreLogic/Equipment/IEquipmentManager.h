// What the battle characters, the starting kit and the battle session need of the worn equipment: stat
// totals, the weapon's parameters, free places, wearing an item, what is worn, and the rebuild of the
// battle's abilities from hero and equipment. The equipment manager implements it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Common/Signal.h"
#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/Equipment/EquipmentItemInfo.h"
#include "CoreLogic/Equipment/EquipmentPlace.h"
#include "CoreLogic/Equipment/EquipmentType.h"
#include "CoreLogic/Equipment/WeaponType.h"
#include "CoreLogic/Stats/Stat.h"

namespace TW::RH::CoreLogic::Equipment {

class IEquipmentManager {
 public:
  virtual ~IEquipmentManager() = default;

  // The stat's default value plus its total over the worn items.
  [[nodiscard]] virtual float GetStatValue(Stats::Stat stat) const = 0;
  // `GetStatValue` of `AttackSpeedBonus`.
  [[nodiscard]] virtual float AttackSpeedBonus() const = 0;
  // The worn weapon's "dmg_mod" and "attack_speed_mod"; 1 with no weapon worn.
  [[nodiscard]] virtual float ItemDamageModifier() const = 0;
  [[nodiscard]] virtual float AttackSpeedModifier() const = 0;
  // The weapon's (or, with none worn, the default weapon's) "attack_range", "knockback" and whether its
  // "can_return" is 1.
  [[nodiscard]] virtual float AttackRange() const = 0;
  [[nodiscard]] virtual float KnockBackDistance() const = 0;
  [[nodiscard]] virtual bool IsReturnableWeapon() const = 0;
  [[nodiscard]] virtual WeaponType GetWeaponType() const = 0;
  // The definition id of the weapon, or of the default weapon when none is worn.
  [[nodiscard]] virtual const std::string& GetWeaponId() const = 0;

  // One item's value of a stat at the item's level. By default the item's own value (0 without one),
  // for managers without levels.
  [[nodiscard]] virtual float GetStatValue(const EquipmentData& data, Stats::Stat stat, int32_t level) const {
    (void)level;
    const auto& stats = data.Stats();
    const auto it = stats.find(stat);
    return it == stats.end() ? 0.0f : it->second;
  }

  // True with the first empty place of the kind; false with None when all are taken.
  virtual bool CanEquipment(EquipmentType kind, EquipmentPlace& place) const = 0;
  // Puts the item in the place when the place is empty.
  virtual void Equip(const EquipmentItemInfo& view, EquipmentPlace place) = 0;
  // A view of every occupied place, in place order.
  [[nodiscard]] virtual std::vector<std::pair<EquipmentPlace, EquipmentItemInfo>> GetEquipedItems() const = 0;

  // The ids of the worn items that grant the ability, in the order they are worn. The battle characters
  // name them as the source of the timed effects the ability gives. None by default, for managers that
  // grant no abilities.
  [[nodiscard]] virtual std::vector<std::string> GetEquipmentWithAbility(const std::string& abilityId) const {
    (void)abilityId;
    return {};
  }

  // Asks the battle session to reset its abilities and apply the hero's default ability and the worn
  // items' abilities again.
  virtual void UpdateStatsAndAbilities() = 0;
  // Raised first on every change of the worn items or their levels.
  [[nodiscard]] virtual Signal<>& ItemChanged() = 0;

  // An item was put on, or taken off, at a place (after ItemChanged). A change of item at one place
  // comes as the old one taken off, then the new one put on.
  Signal<const EquipmentItemInfo&, EquipmentPlace> ItemEquipped;
  Signal<const std::shared_ptr<EquipmentState>&, EquipmentPlace> ItemUnequipped;
};

}  // namespace TW::RH::CoreLogic::Equipment
