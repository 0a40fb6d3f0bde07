// What the player did with each offer, and when an offer was last put in front of him at a moment.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/StateLoading/JsonState.h"

namespace TW::RH::CoreLogic::Offer {

struct Offer {
  std::string Id;
  // Milliseconds since 1970 UTC: the last activation, and the earliest next one.
  int64_t ShowTime = 0;
  int64_t NextActivationTime = 0;
  int32_t ShowingCount = 0;
  int32_t BuyCount = 0;
  int32_t DiscardCount = 0;
  // Activated and neither run out nor refused by its conditions since.
  bool IsShowing = false;

  bool operator==(const Offer&) const = default;
  // Keys: CoreLogic/Offer/OfferFields.cpp
  static const Json::Fields<Offer>& JsonFields();
};

struct SpecialIconOffer {
  std::string Id;

  bool operator==(const SpecialIconOffer&) const = default;
  // Keys: CoreLogic/Offer/OfferFields.cpp
  static const Json::Fields<SpecialIconOffer>& JsonFields();
};

struct OfferManagerState : StateLoading::JsonState<OfferManagerState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.Offer.OfferManagerState";

  // 0: never.
  int64_t LastOfferShowingTime = 0;
  std::vector<Offer> Offers;
  std::optional<SpecialIconOffer> ActiveIconOffer;

  // Keys: CoreLogic/Offer/OfferFields.cpp
  static const Json::Fields<OfferManagerState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Offer
