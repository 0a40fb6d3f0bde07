// The shop's saved record. Collections that older saves lack are created at load or at first use.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/Shop/ChestKeyType.h"
#include "CoreLogic/Shop/State/PackTimerData.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Shop::State {

struct ShopState : StateLoading::JsonState<ShopState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.Shop.State.ShopState";

  std::map<ChestKeyType, int32_t> ChestKeys;
  std::map<std::string, int64_t> OpeningTime;
  // Chest pack id -> the wait (ms) its OpeningTime was set with; absent from older saves.
  std::optional<std::map<std::string, int64_t>> OpeningDelay;
  std::optional<std::map<std::string, int32_t>> GuaranteedCount;
  bool IsChestsOnceAvailable = false;
  bool NeedsToShowStarterPack = false;
  bool IsDailyQuestOnceAvailable = false;
  // Store product id -> completed purchases.
  std::optional<std::map<std::string, int32_t>> PurchasedProducts;
  std::optional<std::vector<std::string>> PurchasedCoinPacks;
  std::optional<std::vector<std::string>> ExpiredOffers;
  // The key is spelled so in every save.
  std::optional<std::map<std::string, State::CrystalPackTimerData>> CrystalPacTimerkData;
  std::optional<std::map<std::string, State::OfferPackTimerData>> OfferPackTimerData;
  std::optional<SpecialPackTimerData> SpecialPackTimer;
  std::optional<std::set<std::string>> ShowedOffers;
  // Store transactions already granted: a second delivery of one grants nothing.
  std::optional<std::set<std::string>> AppliedTransactions;
  // Subscriptions (by their first transaction) whose instant reward was paid.
  std::optional<std::set<std::string>> RewardedSubscriptions;
  // Store product id of a merge pack asked for -> the equipment it grants; a payment completed later
  // (even after a restart) grants it.
  std::optional<std::map<std::string, std::string>> PendingMergePacks;

  // Keys: CoreLogic/Shop/ShopFields.cpp
  static const Json::Fields<ShopState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Shop::State
