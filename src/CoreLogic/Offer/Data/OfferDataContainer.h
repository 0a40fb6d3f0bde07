// The offers of the definitions: when each may be put in front of the player (its moment, conditions,
// limits and cooldown), the special offers' extra flags and dates, the colours of the status badges and
// the least time between two offers shown at moments.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Math/Color.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/Common/Data/Entity.h"
#include "CoreLogic/CommonModules/ConfigUtils.h"
#include "CoreLogic/Defaults/Data/IDefinition.h"
#include "CoreLogic/Offer/OfferStatus.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Offer {

// The game moments at which an offer may be asked for.
enum class OfferTriggers : int32_t {
  Nothing = 0,
  Base = 1,
  Death = 2,
  Start = 3,
  InventoryOpen = 4,
  DungeonCompleted = 5
};

enum class ActionType : uint8_t {
  None = 0,
  PlayerLevel = 1,
  ItemBought = 2,
  AnyBuy = 3,
  BattlePass = 4,
  Subscription = 5,
  ItemDressed = 6,
  ItemInInventory = 7,
  KilledBy = 8,
  OfferDiscard = 9,
  Kill = 10,
};

}  // namespace TW::RH::CoreLogic::Offer

namespace TW::RH::CoreLogic::Offer::Data {

struct OfferCommonData {
  // Seconds between two offers shown at moments.
  int64_t OfferShowingCooldown = 0;

  // Keys: CoreLogic/Offer/OfferFields.cpp
  static const Json::Fields<OfferCommonData>& JsonFields();
};

// Its id names an `OfferStatus`.
struct OfferTitleColor : Common::Data::Entity {
  int32_t R = 0;
  int32_t G = 0;
  int32_t B = 0;

  // Keys: CoreLogic/Offer/OfferFields.cpp
  static const Json::Fields<OfferTitleColor>& JsonFields();
};

// One offer; its id is also the id of its offer pack.
struct OfferConfig : Common::Data::Entity {
  // 0 or less: no limit.
  int32_t BuyLimit = 0;
  int32_t ShowLimit = 0;
  // Seconds after the pack's own time before the offer may come again; 0 or less: none.
  int64_t Cooldown = 0;
  std::string TriggerId;
  bool HighPriority = false;
  bool IsActive = false;

  // Keys: CoreLogic/Offer/OfferFields.cpp
  static const Json::Fields<OfferConfig>& JsonFields();
};

struct SpecialOfferConfig : Common::Data::Entity {
  bool OnlyNow = false;
  bool CloseConfirm = false;
  bool QuietOffer = false;
  bool IsIconOffer = false;
  // Seconds; above 0 the icon counts down and the icon offer ends with it.
  int64_t IconOfferTimer = 0;
  std::string IconOfferFront;
  std::string IconOfferBack;
  // "dd/MM/yyyy HH:mm" in device local time; empty: no bound.
  std::string StartDate;
  std::string EndDate;

  // Keys: CoreLogic/Offer/OfferFields.cpp
  static const Json::Fields<SpecialOfferConfig>& JsonFields();
};

struct OfferCondition {
  std::string OfferId;
  ActionType Action = ActionType::None;
  std::string CompareId;
  int32_t CompareCounter = 0;
  CommonModules::CompareType Compare = CommonModules::CompareType::None;
  CommonModules::ComparerType AndOrOr = CommonModules::ComparerType::And;

  // Keys: CoreLogic/Offer/OfferFields.cpp
  static const Json::Fields<OfferCondition>& JsonFields();
};

struct OfferTriggersConfig : Common::Data::Entity {
  OfferTriggers TriggerType = OfferTriggers::Nothing;

  // Keys: CoreLogic/Offer/OfferFields.cpp
  static const Json::Fields<OfferTriggersConfig>& JsonFields();
};

struct OfferDataContainer : Defaults::Data::IDefinition {
  static constexpr std::string_view kFullTypeName = TypeNames::OfferDataContainer;

  OfferCommonData CommonData;
  std::map<OfferStatus, TW::RH::Common::Color> TitleColors;
  OrderedMap<std::string, OfferConfig> Offers;
  OrderedMap<std::string, SpecialOfferConfig> SpecialOffers;
  // Offer id -> its conditions in table order; offers in the order of their first row.
  OrderedMap<std::string, std::vector<OfferCondition>> Conditions;
  OrderedMap<std::string, OfferTriggersConfig> Triggers;

  void AfterJsonRead();

  std::vector<OfferTitleColor> colorRows;
  std::vector<OfferConfig> offerRows;
  std::vector<SpecialOfferConfig> specialOfferRows;
  std::vector<OfferCondition> conditionRows;
  std::vector<OfferTriggersConfig> triggerRows;

  // Keys: CoreLogic/Offer/OfferFields.cpp
  static const Json::Fields<OfferDataContainer>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Offer::Data
