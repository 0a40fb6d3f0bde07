// Records of the shop: goods bought for currency, chests opened, store purchases and their outcome,
// offer packs bought or run out. The names of `PurchaseCurrencyKind` are compared with quest parameters,
// lower case included.
#pragma once

#include <cstdint>
#include <string>

#include "Common/EnumNames.h"
#include "Common/Events/IEvent.h"
#include "CoreLogic/Shop/Data/StoreEntity.h"
#include "CoreLogic/Shop/IapResult.h"

namespace TW::RH::CoreLogic::Offer::Data {
struct OfferPackData;
}

namespace TW::RH::CoreLogic::Shop::Events {

enum class PurchaseCurrencyKind : uint8_t { Undefined = 0, soft = 1, hard = 2, inapp = 3, ads = 4, free = 5 };

// Goods were bought for real money.
struct BoughtHardInStoreEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  PurchaseCurrencyKind Kind{};

  bool operator==(const BoughtHardInStoreEvent&) const = default;
};

// A crystal pack was granted, and how it was paid for.
struct BoughtSoftInStoreEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  PurchaseCurrencyKind Kind{};

  bool operator==(const BoughtSoftInStoreEvent&) const = default;
};

// A chest pack was opened: its id and the number of chests in it.
struct ChestOpenedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string ChestId;
  int32_t Amount = 0;

  bool operator==(const ChestOpenedEvent&) const = default;
};

// A store purchase succeeded.
struct InAppPurchaseCompletedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  IapResult Iap;

  bool operator==(const InAppPurchaseCompletedEvent&) const = default;
};

// A store purchase failed or was cancelled; the result's error says why.
struct InAppPurchaseFailedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  IapResult Iap;

  bool operator==(const InAppPurchaseFailedEvent&) const = default;
};

// An offer pack was bought; the definition is shared.
struct OfferBoughtEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  const Offer::Data::OfferPackData* Data = nullptr;

  bool operator==(const OfferBoughtEvent&) const = default;
};

// The merge pack was bought; the definition is shared.
struct MergeOfferBoughtEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  const Data::StoreEntity* Data = nullptr;

  bool operator==(const MergeOfferBoughtEvent&) const = default;
};

// An offer pack's time ran out; the definition is shared.
struct OfferTimeIsOverEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  const Offer::Data::OfferPackData* Data = nullptr;

  bool operator==(const OfferTimeIsOverEvent&) const = default;
};

}  // namespace TW::RH::CoreLogic::Shop::Events

namespace TW::RH::Common {

template <>
inline constexpr bool kNamedEnum<CoreLogic::Shop::Events::PurchaseCurrencyKind> = true;

}  // namespace TW::RH::Common
