// A merchant spot row, looked up by id: the spot's type (by which the world, its window and its events
// name it), the texts and icon of its window, its price and the hero levels from which it can be bought
// and is shown.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/Common/Data/Entity.h"
#include "CoreLogic/Currency/CurrencyType.h"

namespace TW::RH::CoreLogic::ShopSpawn::Data {

struct ShopSpawnCommonData : Common::Data::Entity {
  std::string _shopSpawnType;
  // Localisation keys of the window's title, the spot's name and its description.
  std::string _title;
  std::string _name;
  std::string _description;
  std::string _shopSpawnIconId;
  // The price: one currency and its amount.
  OrderedMap<Currency::CurrencyType, int64_t> CurrencyCost;
  int32_t _heroLevel = 0;
  int32_t _visibilityLevel = 0;

  // Keys: CoreLogic/ShopSpawn/ShopSpawnFields.cpp
  static const Json::Fields<ShopSpawnCommonData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::ShopSpawn::Data
