// A merchant spot row, looked up by id: the spot's type (by which the world, its window and its events
// name it), the texts and icon of its window, its price and the hero levels from which it can be bought
// and is shown.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Json/JsonFields.h"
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
  TW::RH::Common::OrderedMap<Currency::CurrencyType, int64_t> CurrencyCost;
  int32_t _heroLevel = 0;
  int32_t _visibilityLevel = 0;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using D = ShopSpawnCommonData;
    static const auto fields =
        Extend<D>(Common::Data::Entity::JsonFields(), Field("shopSpawn_type", &D::_shopSpawnType),
                  Field("title", &D::_title), Field("name", &D::_name),
                  Field("description", &D::_description), Field("shopSpawn_icon_id", &D::_shopSpawnIconId),
                  Field("CurrencyCost", &D::CurrencyCost,
                        MapOf(EnumByName<Currency::CurrencyType>(),
                              Converter<int64_t>{})),
                  Field("hero_level", &D::_heroLevel), Field("visibility_level", &D::_visibilityLevel));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::ShopSpawn::Data
