// Records of the shop's information views.
#pragma once

#include <memory>
#include <utility>

#include "Common/Events/IEvent.h"

namespace TW::RH::CoreLogic::Shop::Data {
struct PremiumChestPackData;
struct SpecialPack;
}  // namespace TW::RH::CoreLogic::Shop::Data
namespace TW::RH::ScenicLogic::GameResources {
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

// Show a special pack's information with the icon tables of items and of shop goods. The pack is the
// shop rules' definition, alive for the run.
class SpecialPackInfoViewEvent {
 public:
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  using Icons = std::shared_ptr<GameResources::AtlasSpritesResource>;

  SpecialPackInfoViewEvent() = default;
  SpecialPackInfoViewEvent(const TW::RH::CoreLogic::Shop::Data::SpecialPack* specialPackData, Icons iconItems,
                           Icons iconShopItems)
      : specialPackData_(specialPackData),
        iconItems_(std::move(iconItems)),
        iconShopItems_(std::move(iconShopItems)) {}

  [[nodiscard]] const TW::RH::CoreLogic::Shop::Data::SpecialPack* SpecialPackData() const {
    return specialPackData_;
  }
  [[nodiscard]] const Icons& IconItems() const { return iconItems_; }
  [[nodiscard]] const Icons& IconShopItems() const { return iconShopItems_; }

  bool operator==(const SpecialPackInfoViewEvent&) const = default;

 private:
  const TW::RH::CoreLogic::Shop::Data::SpecialPack* specialPackData_ = nullptr;
  Icons iconItems_;
  Icons iconShopItems_;
};

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
