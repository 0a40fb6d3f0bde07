// The mercenary block of the definitions document: the gathering settings, the kinds and their level
// steps, and the altar's multipliers and trait rows.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/Common/Data/Entity.h"
#include "CoreLogic/Currency/CurrencyType.h"
#include "CoreLogic/Defaults/Data/IDefinition.h"
#include "CoreLogic/Defaults/Data/TableBuilding.h"
#include "CoreLogic/Mercenary/Data/AltarUpgradeData.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Mercenary::Data {

struct MercenarySettingsData {
  // The source tag of every mercenary payout.
  std::string CurrencyChangedMessage;
  // Seconds per gathering step.
  int32_t TimerDelay = 0;
  // Away from the altar: offline minutes counted, and the offline cap in steps.
  int32_t MaxOfflineDuration = 0;
  // Away from the altar: the online cap in steps.
  int32_t MaxOnlineDuration = 0;

  // Keys: CoreLogic/Mercenary/MercenaryFields.cpp
  static const Json::Fields<MercenarySettingsData>& JsonFields();
};

// One kind of mercenary; `MercenaryType` is its id everywhere.
struct MercenaryCommonData : CoreLogic::Common::Data::Entity {
  std::string MercenaryType;
  std::string Name;
  std::string Description;
  std::string MercenaryIconId;
  Currency::CurrencyType CurrencyType = Currency::CurrencyType::Soft;
  int32_t MaxLevel = 0;
  std::string ChapterId;
  // Blood essence the mercenary window grants for a rewarded video.
  int64_t BloodEssenceForRV = 0;

  // Keys: CoreLogic/Mercenary/MercenaryFields.cpp
  static const Json::Fields<MercenaryCommonData>& JsonFields();
};

// The step of a kind from `Level` to `Level` + 1.
struct MercenaryData : CoreLogic::Common::Data::Entity {
  std::string MercenaryType;
  int32_t Level = 0;
  int32_t CollectPower = 0;
  // The price: one currency and its amount.
  OrderedMap<Currency::CurrencyType, int64_t> CurrencyCost;
  int32_t HeroLevel = 0;
  int32_t PatrolmanDamage = 0;

  // Keys: CoreLogic/Mercenary/MercenaryFields.cpp
  static const Json::Fields<MercenaryData>& JsonFields();
};

// The altar's collection multipliers (read rounded to one decimal, halves to even), the spacing of its
// banner and the hero level from which it is open.
struct AltarCommonData {
  float DefaultAltarRewardMultiplier = 1.0f;
  float RvAltarRewardMultiplier = 1.0f;
  float RvAltarBannerMultiplier = 1.0f;
  // Seconds between two showings of the banner.
  int64_t BannerTimer = 0;
  int32_t HeroLevel = 0;

  void AfterJsonRead();

  // Keys: CoreLogic/Mercenary/MercenaryFields.cpp
  static const Json::Fields<AltarCommonData>& JsonFields();
};

class MercenaryDataContainer : public Defaults::Data::IDefinition {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::MercenaryDataContainer;
  using AltarUpgradeData = BattleLogic::Mercenary::AltarUpgradeData;
  // Trait level -> row.
  using AltarRows = std::map<int32_t, AltarUpgradeData>;

  MercenarySettingsData MercenarySettings;
  // Row id -> row, in document order (a later row with the same id replaces the earlier in its place).
  OrderedMap<std::string, MercenaryData> Mercenaries;
  OrderedMap<std::string, MercenaryCommonData> MercenaryCommon;
  AltarCommonData AltarCommon;
  AltarRows OfflineAltarUpgradeData;
  AltarRows OnlineAltarUpgradeData;
  AltarRows RosterAltarUpgradeData;
  // The largest level of each trait; 0 without rows.
  int32_t MaxOfflineUpgradeLevel = 0;
  int32_t MaxOnlineUpgradeLevel = 0;
  int32_t MaxRosterUpgradeLevel = 0;

  // The rows of one trait.
  [[nodiscard]] const AltarRows& AltarRowsOf(AltarUpgradeData::UpgradeType type) const;

  // Builds the tables; a null row or two altar rows of one trait and level fail the record.
  void AfterJsonRead();

  // Keys: CoreLogic/Mercenary/MercenaryFields.cpp
  static const Json::Fields<MercenaryDataContainer>& JsonFields();

 private:
  Defaults::Data::RowList<MercenaryData> mercenaryRows_;
  Defaults::Data::RowList<MercenaryCommonData> commonRows_;
  Defaults::Data::RowList<AltarUpgradeData> altarRows_;
};

}  // namespace TW::RH::CoreLogic::Mercenary::Data
