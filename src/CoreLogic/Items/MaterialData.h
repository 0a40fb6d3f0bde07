// A crafting material, such as the scrolls that upgrade one kind of equipment. Always stackable, never
// dismantlable.
#pragma once

#include <string>
#include <utility>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "CoreLogic/Common/Data/Entity.h"
#include "CoreLogic/Equipment/EquipmentType.h"
#include "CoreLogic/Items/IInventoryItemData.h"

namespace TW::RH::CoreLogic::Items {

struct MaterialData : Common::Data::Entity, IInventoryItemData {
  MaterialData() = default;
  // A material made in code.
  MaterialData(std::string name, std::string description)
      : name_(std::move(name)), description_(std::move(description)) {}

  [[nodiscard]] const std::string& ID() const override { return id_; }
  [[nodiscard]] const std::string& Name() const override { return name_; }
  [[nodiscard]] const std::string& Icon() const override { return icon_; }
  [[nodiscard]] const std::string& Description() const override { return description_; }
  [[nodiscard]] bool IsStackable() const override { return true; }
  [[nodiscard]] LootType LootKind() const override { return LootType::Material; }
  [[nodiscard]] bool IsDismantlable() const override { return false; }

  std::string name_;
  std::string description_;
  std::string icon_;
  // The kind of equipment the material serves.
  Equipment::EquipmentType Target = Equipment::EquipmentType::Weapon;

  // Keys: CoreLogic/Items/ItemsFields.cpp
  static const Json::Fields<MaterialData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Items
