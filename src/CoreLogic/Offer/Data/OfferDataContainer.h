// The offers of the definitions: when each may be put in front of the player (its moment, conditions,
// limits and cooldown), the special offers' extra flags and dates, the colours of the status badges and
// the least time between two offers shown at moments.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/JsonFields.h"
#include "Common/Math/Color.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/CommonModules/ConfigUtils.h"
#include "CoreLogic/Common/Data/Entity.h"
#include "CoreLogic/Defaults/Data/IDefinition.h"
#include "CoreLogic/Offer/OfferStatus.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Offer {

// The game moments at which an offer may be asked for.
enum class OfferTriggers : int32_t { Nothing = 0, Base = 1, Death = 2, Start = 3, InventoryOpen = 4, DungeonCompleted = 5 };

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

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        MakeFields<OfferCommonData>(Field("offerShowingCooldown", &OfferCommonData::OfferShowingCooldown));
    return fields;
  }
};

// Its id names an `OfferStatus`.
struct OfferTitleColor : Common::Data::Entity {
  int32_t R = 0;
  int32_t G = 0;
  int32_t B = 0;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using D = OfferTitleColor;
    static const auto fields =
        Extend<D>(Common::Data::Entity::JsonFields(), Field("r", &D::R), Field("g", &D::G), Field("b", &D::B));
    return fields;
  }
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

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using D = OfferConfig;
    static const auto fields = Extend<D>(
        Common::Data::Entity::JsonFields(), Field("buyLimit", &D::BuyLimit), Field("showLimit", &D::ShowLimit),
        Field("cooldown", &D::Cooldown), Field("triggerId", &D::TriggerId), Field("highPriority", &D::HighPriority),
        Field("isActive", &D::IsActive));
    return fields;
  }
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

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using D = SpecialOfferConfig;
    static const auto fields = Extend<D>(
        Common::Data::Entity::JsonFields(), Field("onlyNow", &D::OnlyNow), Field("closeConfirm", &D::CloseConfirm),
        Field("quietOffer", &D::QuietOffer), Field("isIconOffer", &D::IsIconOffer),
        Field("iconOfferTimer", &D::IconOfferTimer), Field("iconOfferFront", &D::IconOfferFront),
        Field("iconOfferBack", &D::IconOfferBack), Field("startDate", &D::StartDate),
        Field("endDate", &D::EndDate));
    return fields;
  }
};

struct OfferCondition {
  std::string OfferId;
  ActionType Action = ActionType::None;
  std::string CompareId;
  int32_t CompareCounter = 0;
  CommonModules::CompareType Compare = CommonModules::CompareType::None;
  CommonModules::ComparerType AndOrOr = CommonModules::ComparerType::And;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using D = OfferCondition;
    static const auto fields = MakeFields<D>(
        Field("offerId", &D::OfferId), Field("conditionType", &D::Action), Field("compareId", &D::CompareId),
        Field("compareCounter", &D::CompareCounter), Field("compareType", &D::Compare),
        Field("andOrOrType", &D::AndOrOr));
    return fields;
  }
};

struct OfferTriggersConfig : Common::Data::Entity {
  OfferTriggers TriggerType = OfferTriggers::Nothing;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = Extend<OfferTriggersConfig>(
        Common::Data::Entity::JsonFields(), Field("triggerType", &OfferTriggersConfig::TriggerType));
    return fields;
  }
};

struct OfferDataContainer : Defaults::Data::IDefinition {
  static constexpr std::string_view kFullTypeName = TypeNames::OfferDataContainer;

  OfferCommonData CommonData;
  std::map<OfferStatus, TW::RH::Common::Color> TitleColors;
  TW::RH::Common::OrderedMap<std::string, OfferConfig> Offers;
  TW::RH::Common::OrderedMap<std::string, SpecialOfferConfig> SpecialOffers;
  // Offer id -> its conditions in table order; offers in the order of their first row.
  TW::RH::Common::OrderedMap<std::string, std::vector<OfferCondition>> Conditions;
  TW::RH::Common::OrderedMap<std::string, OfferTriggersConfig> Triggers;

  void AfterJsonRead();

  std::vector<OfferTitleColor> colorRows;
  std::vector<OfferConfig> offerRows;
  std::vector<SpecialOfferConfig> specialOfferRows;
  std::vector<OfferCondition> conditionRows;
  std::vector<OfferTriggersConfig> triggerRows;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using C = OfferDataContainer;
    static const auto fields = MakeFields<C>(
        Field("commonData", &C::CommonData), Field("colors", &C::colorRows), Field("offers", &C::offerRows),
        Field("specialOffers", &C::specialOfferRows), Field("conditions", &C::conditionRows),
        Field("triggers", &C::triggerRows));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Offer::Data
