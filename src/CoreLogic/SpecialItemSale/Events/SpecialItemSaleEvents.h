// Records of the timed sale of one equipment item.
#pragma once

#include <string>

#include "Common/Events/IEvent.h"

namespace TW::RH::CoreLogic::SpecialItemSale::Data {
struct SpecialItemSaleItemData;
}

namespace TW::RH::CoreLogic::SpecialItemSale::Events {

// The sale of a newly obtained item started; the sale entry of its rarity is shared.
struct SpecialItemSaleStartedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string Id;
  const Data::SpecialItemSaleItemData* SaleItemData = nullptr;

  bool operator==(const SpecialItemSaleStartedEvent&) const = default;
};

}  // namespace TW::RH::CoreLogic::SpecialItemSale::Events
