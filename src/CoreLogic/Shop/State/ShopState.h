// The shop's saved record. Collections that older saves lack are created at load or at first use.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Shop/ChestKeyType.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Shop::State {

struct CrystalPackTimerData {
  int64_t Time = 0;
  int64_t AvailableCount = 0;

  bool operator==(const CrystalPackTimerData&) const = default;
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using S = CrystalPackTimerData;
    static const auto fields = MakeFields<S>(Field("Time", &S::Time), Field("AvailableCount", &S::AvailableCount));
    return fields;
  }
};

struct OfferPackTimerData {
  // When the offer's countdown started, ms since 1970 UTC.
  int64_t StartTime = 0;

  bool operator==(const OfferPackTimerData&) const = default;
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<OfferPackTimerData>(Field("StartTime", &OfferPackTimerData::StartTime));
    return fields;
  }
};

struct SpecialPackCurrentBoxData {
  std::string BoxName;
  int32_t Count = 0;

  bool operator==(const SpecialPackCurrentBoxData&) const = default;
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using S = SpecialPackCurrentBoxData;
    static const auto fields = MakeFields<S>(Field("BoxName", &S::BoxName), Field("Count", &S::Count));
    return fields;
  }
};

struct SpecialPackTimerData {
  int64_t Time = 0;
  std::map<std::string, SpecialPackCurrentBoxData> Boxes;

  bool operator==(const SpecialPackTimerData&) const = default;
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using S = SpecialPackTimerData;
    static const auto fields = MakeFields<S>(Field("Time", &S::Time), Field("Boxes", &S::Boxes));
    return fields;
  }
};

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

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using S = ShopState;
    static const auto fields = MakeFields<S>(
        Field("ChestKeys", &S::ChestKeys), Field("OpeningTime", &S::OpeningTime),
        Field("GuaranteedCount", &S::GuaranteedCount), Field("IsChestsOnceAvailable", &S::IsChestsOnceAvailable),
        Field("NeedsToShowStarterPack", &S::NeedsToShowStarterPack),
        Field("IsDailyQuestOnceAvailable", &S::IsDailyQuestOnceAvailable),
        Field("PurchasedProducts", &S::PurchasedProducts), Field("PurchasedCoinPacks", &S::PurchasedCoinPacks),
        Field("ExpiredOffers", &S::ExpiredOffers), Field("CrystalPacTimerkData", &S::CrystalPacTimerkData),
        Field("OfferPackTimerData", &S::OfferPackTimerData), Field("SpecialPackTimer", &S::SpecialPackTimer),
        Field("ShowedOffers", &S::ShowedOffers), Field("AppliedTransactions", &S::AppliedTransactions),
        Field("RewardedSubscriptions", &S::RewardedSubscriptions), Field("PendingMergePacks", &S::PendingMergePacks),
        Field("OpeningDelay", &S::OpeningDelay));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Shop::State
