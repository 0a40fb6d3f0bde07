// Records of the shop's information views.
#pragma once

#include <memory>
#include <utility>

#include "Common/Events/IEvent.h"

namespace TW::RH::CoreLogic::Shop {
class SpecialPack;
}
namespace TW::RH::CoreLogic::Shop::Data {
struct PremiumChestPackData;
}
namespace TW::RH::ScenicLogic {
class AtlasSpritesResource;
}

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

// The packs of the four premium chest slots, in slot order; the definitions are shared.
struct PremiumChestInfoViewEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  const TW::RH::CoreLogic::Shop::Data::PremiumChestPackData* ChestData = nullptr;
  const TW::RH::CoreLogic::Shop::Data::PremiumChestPackData* PyramidData = nullptr;
  const TW::RH::CoreLogic::Shop::Data::PremiumChestPackData* ResistData = nullptr;
  const TW::RH::CoreLogic::Shop::Data::PremiumChestPackData* NobleData = nullptr;

  bool operator==(const PremiumChestInfoViewEvent&) const = default;
};

// Show a special pack's information with the icon tables of items and of shop goods. The view keeps the
// pack; the icon tables are authoring data shared for the whole run.
class SpecialPackInfoViewEvent {
 public:
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  SpecialPackInfoViewEvent() = default;
  SpecialPackInfoViewEvent(std::shared_ptr<const TW::RH::CoreLogic::Shop::SpecialPack> specialPackData,
                           const AtlasSpritesResource* iconItems, const AtlasSpritesResource* iconShopItems)
      : specialPackData_(std::move(specialPackData)), iconItems_(iconItems), iconShopItems_(iconShopItems) {}

  [[nodiscard]] const std::shared_ptr<const TW::RH::CoreLogic::Shop::SpecialPack>& SpecialPackData() const {
    return specialPackData_;
  }
  [[nodiscard]] const AtlasSpritesResource* IconItems() const { return iconItems_; }
  [[nodiscard]] const AtlasSpritesResource* IconShopItems() const { return iconShopItems_; }

  bool operator==(const SpecialPackInfoViewEvent&) const = default;

 private:
  std::shared_ptr<const TW::RH::CoreLogic::Shop::SpecialPack> specialPackData_;
  const AtlasSpritesResource* iconItems_ = nullptr;
  const AtlasSpritesResource* iconShopItems_ = nullptr;
};

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
