// A stock of equipment entries for the inventory's benchmarks: `count` entries over five definitions of
// rising rarity (every fifth entry shares a definition), at levels 1 to 9.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/Equipment/EquipmentItemInfo.h"

namespace TW::RH::Bench {

inline std::vector<CoreLogic::Equipment::EquipmentItemInfo> EquipmentStock(int count) {
  std::vector<CoreLogic::Equipment::EquipmentItemInfo> items;
  std::vector<std::shared_ptr<const CoreLogic::Equipment::EquipmentData>> kinds;
  for (int k = 0; k < 5; ++k) {
    auto data = std::make_shared<CoreLogic::Equipment::EquipmentData>();
    data->id_ = "item_" + std::to_string(k);
    data->name_ = data->id_;
    data->Rarity = static_cast<CoreLogic::Equipment::Rarity>(k);
    kinds.push_back(std::move(data));
  }
  for (int i = 0; i < count; ++i) {
    auto state = std::make_shared<CoreLogic::Equipment::EquipmentState>();
    const auto& data = kinds[static_cast<size_t>(i % 5)];
    state->ID = data->id_;
    state->UniqueID = "u" + std::to_string(i);
    state->Level = 1 + i % 9;
    items.push_back({data, std::move(state)});
  }
  return items;
}

}  // namespace TW::RH::Bench
