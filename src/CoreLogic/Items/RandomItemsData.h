// A random-item row of the definitions: its card's sprites and the weighted item ids it draws from.
#pragma once

#include <string>

#include "Common/Json/Fields.h"
#include "CoreLogic/Common/Data/Entity.h"
#include "CoreLogic/Items/IRandomItemData.h"

namespace TW::RH::CoreLogic::Items {

struct RandomItemsData : Common::Data::Entity, IRandomItemData {
  [[nodiscard]] const std::string& ID() const override { return id_; }
  [[nodiscard]] const std::string& Icon() const override { return icon_; }
  [[nodiscard]] const std::string& Background() const override { return background_; }
  [[nodiscard]] const std::string& Frame() const override { return frame_; }
  [[nodiscard]] const WeightTable& Items() const override { return items_; }

  std::string icon_;
  std::string background_;
  std::string frame_;
  WeightTable items_;

  // Keys: CoreLogic/Items/ItemsFields.cpp
  static const Json::Fields<RandomItemsData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Items
