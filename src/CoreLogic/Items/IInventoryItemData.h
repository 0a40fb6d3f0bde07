// An item definition the inventory can hold: a material or a piece of equipment.
#pragma once

#include <string>

#include "CoreLogic/Items/LootType.h"

namespace TW::RH::CoreLogic::Items {

class IInventoryItemData {
 public:
  virtual ~IInventoryItemData() = default;
  [[nodiscard]] virtual const std::string& ID() const = 0;
  // Localisation key.
  [[nodiscard]] virtual const std::string& Name() const = 0;
  // Sprite id.
  [[nodiscard]] virtual const std::string& Icon() const = 0;
  // Localisation key.
  [[nodiscard]] virtual const std::string& Description() const = 0;
  [[nodiscard]] virtual bool IsStackable() const = 0;
  [[nodiscard]] virtual LootType LootKind() const = 0;
  [[nodiscard]] virtual bool IsDismantlable() const = 0;
};

}  // namespace TW::RH::CoreLogic::Items
