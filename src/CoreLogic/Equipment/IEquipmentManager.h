// What the starting kit and the battle session need of the worn equipment: finding a free place,
// wearing an item there and listing what is worn.
#pragma once

#include <utility>
#include <vector>

#include "CoreLogic/Equipment/EquipmentItemInfo.h"
#include "CoreLogic/Equipment/EquipmentPlace.h"
#include "CoreLogic/Equipment/EquipmentType.h"

namespace TW::RH::CoreLogic::Equipment {

class IEquipmentManager {
 public:
  virtual ~IEquipmentManager() = default;
  // True with the first empty place of the kind; false with None when all are taken.
  virtual bool CanEquipment(EquipmentType kind, EquipmentPlace& place) const = 0;
  // Puts the item in the place when the place is empty.
  virtual void Equip(const EquipmentItemInfo& view, EquipmentPlace place) = 0;
  // A view of every occupied place, in place order.
  [[nodiscard]] virtual std::vector<std::pair<EquipmentPlace, EquipmentItemInfo>> GetEquipedItems() const = 0;
};

}  // namespace TW::RH::CoreLogic::Equipment
