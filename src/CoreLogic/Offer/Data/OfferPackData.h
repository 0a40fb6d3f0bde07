// An offer pack sold in the store.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "CoreLogic/Offer/OfferStatus.h"
#include "CoreLogic/Offer/OfferType.h"
#include "CoreLogic/Shop/Data/StoreEntityFields.h"

namespace TW::RH::CoreLogic::Offer::Data {

// A store entity extended with what an offer adds; OfferManager looks it up in the shop's offer
// packs under the same id as the matching OfferConfig.
struct OfferPackData : Shop::Data::StoreEntity {
  std::string Name{};
  float PriceMultiplty{};
  std::unordered_map<std::string, int32_t> Parameters{};
  // Seconds; added to the offer's Cooldown when its next activation time is worked out.
  int64_t Time{};
  float Discount{};
  CoreLogic::Offer::OfferType OfferInfoType{};
  CoreLogic::Offer::OfferStatus Status{};

  // Keys: CoreLogic/Offer/OfferFields.cpp
  static const Json::Fields<OfferPackData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Offer::Data
