// An offer pack sold in the store.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/EnumNames.h"
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Offer/OfferStatus.h"
#include "CoreLogic/Offer/OfferType.h"
#include "CoreLogic/Shop/Data/StoreEntityFields.h"

namespace TW::RH::CoreLogic::Offer::Data {

struct OfferPackData : Shop::Data::StoreEntity {
  std::string Name{};
  float PriceMultiplty{};
  std::unordered_map<std::string, int32_t> Parameters{};
  int64_t Time{};
  float Discount{};
  CoreLogic::Offer::OfferType OfferInfoType{};
  CoreLogic::Offer::OfferStatus Status{};

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = Extend<OfferPackData>(
        Shop::Data::StoreEntityFields(), Field("name", &OfferPackData::Name),
        Field("price_multiplty", &OfferPackData::PriceMultiplty),
        Field("parameters", &OfferPackData::Parameters), Field("time", &OfferPackData::Time),
        Field("discount", &OfferPackData::Discount), Field("offerType", &OfferPackData::OfferInfoType),
        Field("offerClass", &OfferPackData::Status,
              EnumByName<CoreLogic::Offer::OfferStatus>()));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Offer::Data
