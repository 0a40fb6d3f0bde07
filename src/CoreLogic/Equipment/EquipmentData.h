// A piece of equipment: its id, icon key and named parameters.
#pragma once

#include <string>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Common/Data/IEntity.h"
#include "CoreLogic/Common/Data/ParameteredData.h"

namespace TW::RH::CoreLogic::Equipment {

struct EquipmentData : Common::Data::ParameteredData, Common::Data::IEntity {
  [[nodiscard]] const std::string& ID() const override { return id_; }
  [[nodiscard]] std::string_view TypeName() const override { return "EquipmentData"; }

  std::string id_;
  std::string Icon;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        Extend<EquipmentData>(Common::Data::ParameteredData::JsonFields(), Field("id", &EquipmentData::id_),
                              Field("icon", &EquipmentData::Icon));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Equipment
