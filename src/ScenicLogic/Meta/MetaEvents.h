// Records among the hub windows: screen requests, the page scroll lock, the system-message toast and the
// purchase loader, the showcase cameras, shop sections and purchase results.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Common/Events/IEvent.h"
#include "CoreLogic/Offer/OfferType.h"
#include "CoreLogic/Shop/Data/CrystalPackData.h"
#include "ScenicLogic/Meta/IMetaScreenData.h"
#include "ScenicLogic/Meta/ScreenType.h"
#include "ScenicLogic/Meta/Types/IWindowData.h"

namespace TW::RH::CoreLogic::Items {
class IInventoryItemData;
}
namespace TW::RH::CoreLogic::Rewards {
class RewardItems;
}
namespace TW::RH::CoreLogic::Shop::Data {
struct ChestPackData;
struct PremiumChestPackData;
}  // namespace TW::RH::CoreLogic::Shop::Data

namespace TW::RH::ScenicLogic::Meta {

// A hub screen is requested, always as one of the shared presets of the screen-data classes.
struct Meta_ScreenRequestedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  const IMetaScreenData* screenData = nullptr;

  bool operator==(const Meta_ScreenRequestedEvent&) const = default;
};

// A hub window asked to show, or to hide; the data is a shared instance (StarterPackWindowData::Default).
struct Meta_ShowWindowEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  const Types::IWindowData* WindowData = nullptr;

  bool operator==(const Meta_ShowWindowEvent&) const = default;
};
struct Meta_HideWindowEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  const Types::IWindowData* windowData = nullptr;

  bool operator==(const Meta_HideWindowEvent&) const = default;
};

// The hub screen now shown.
struct Meta_ScreenDisplayed {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  ScreenType Screen{};

  bool operator==(const Meta_ScreenDisplayed&) const = default;
};

// A full-page overlay opened: the hub pages stop scrolling. Locking does not nest.
struct Meta_BlockPageScrollEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  bool HideScroll = false;

  bool operator==(const Meta_BlockPageScrollEvent&) const = default;
};

// An overlay closed: the hub pages scroll again.
struct Meta_UnblockPageScrollEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const Meta_UnblockPageScrollEvent&) const = default;
};

// The drawing order asked of the upper panel.
struct Meta_ChangeSortOrderUpperPanelEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  int32_t sortOrder = 0;

  bool operator==(const Meta_ChangeSortOrderUpperPanelEvent&) const = default;
};

// Show the toast with the translation of a localisation key.
struct Meta_SystemMessageEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string message;

  bool operator==(const Meta_SystemMessageEvent&) const = default;
};

// A purchase starts: show the loader with the translation of a localisation key.
struct ShowProcessingLoaderEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::string TextKey;

  bool operator==(const ShowProcessingLoaderEvent&) const = default;
};

// A purchase reported back: hide the loader.
struct HideProcessingLoaderEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const HideProcessingLoaderEvent&) const = default;
};

// Whether the camera behind the inventory runs.
struct Meta_InventoryCameraEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  bool Active = false;

  bool operator==(const Meta_InventoryCameraEvent&) const = default;
};

// Whether the inventory camera's background shows.
struct Meta_InventoryCameraBackgroundVisibilityRequest {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  bool IsVisible = false;

  bool operator==(const Meta_InventoryCameraBackgroundVisibilityRequest&) const = default;
};

// Open the fusion view.
struct Meta_InventoryFusionEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const Meta_InventoryFusionEvent&) const = default;
};

// Show an item definition in the equipment information view; the definition is shared.
struct ShopEquipmentInfoViewEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  const TW::RH::CoreLogic::Items::IInventoryItemData* InventoryData = nullptr;

  bool operator==(const ShopEquipmentInfoViewEvent&) const = default;
};

// Ask to confirm buying a crystal pack for hard currency; the callback buys the pack it is given.
struct Meta_ShopConfirmWindowEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  const TW::RH::CoreLogic::Shop::Data::CrystalPackData* crystalPackData = nullptr;
  std::function<void(const TW::RH::CoreLogic::Shop::Data::CrystalPackData*)> actionBuy;
};

// Hard currency is short: show the coin packs.
struct Meta_ShopSpecialWindowEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const Meta_ShopSpecialWindowEvent&) const = default;
};

// A chest pack was opened and what it gave.
struct Meta_ShopChestWindowEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  const TW::RH::CoreLogic::Shop::Data::ChestPackData* ChestPackData = nullptr;
  std::shared_ptr<const TW::RH::CoreLogic::Rewards::RewardItems> RewardItems;

  bool operator==(const Meta_ShopChestWindowEvent&) const = default;
};

// A premium chest pack was opened and what it gave.
struct Meta_ShopPremiumChestWindowEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  const TW::RH::CoreLogic::Shop::Data::PremiumChestPackData* PremiumChestPackData = nullptr;
  std::shared_ptr<const TW::RH::CoreLogic::Rewards::RewardItems> RewardItems;

  bool operator==(const Meta_ShopPremiumChestWindowEvent&) const = default;
};

// Whether the offers showcase runs, and the offer whose model it shows.
struct Meta_OffersCameraEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  bool Active = false;
  TW::RH::CoreLogic::Offer::OfferType OfferType{};

  bool operator==(const Meta_OffersCameraEvent&) const = default;
};

// Whether the premium chest showcase runs; `ChestKind` is the pack's id, empty before there is one.
struct Meta_PremiumChestCameraEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  bool Active = false;
  bool InCenter = false;
  std::string ChestKind;

  bool operator==(const Meta_PremiumChestCameraEvent&) const = default;
};

}  // namespace TW::RH::ScenicLogic::Meta
