// The shop window's list of sections: one rectangle per shop section, shown when the window data names
// the section and the window holds a controller for it. Each section is its controller.
//
// Elements: the section rectangles "offersRect", "noAdsRect", "chestsRect", "coinRect", "cristalRect",
// "premiumChestsRect", "specialPackRect", "battlePassRect" below the list; the controllers' sections are
// "offersRect/Offers", "chestsRect/Chests", "premiumChestsRect/PremiumChests", "coinRect/CoinPacks",
// "cristalRect/CrystalPacks" and "specialPackRect/SpecialPacks", the no-ads section's "noAdsRect/NoAds";
// "empty" (a text, may be missing) shows while no section does.
#pragma once

#include <memory>
#include <vector>

#include "CoreLogic/Shop/ShopType.h"
#include "ScenicLogic/Meta/ShopScreen/ChestPackViews.h"
#include "ScenicLogic/Meta/ShopScreen/CoinPackViews.h"
#include "ScenicLogic/Meta/ShopScreen/CrystalPackViews.h"
#include "ScenicLogic/Meta/ShopScreen/OfferPackViews.h"
#include "ScenicLogic/Meta/ShopScreen/PremiumChestViews.h"
#include "ScenicLogic/Meta/ShopScreen/SpecialPackViews.h"
#include "ScenicLogic/Meta/UI/Screens/ShopScreen/NoAdsController.h"

namespace TW::RH::Engine {
class Random;
}
namespace TW::RH::Engine::Ui {
class Element;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Views::LootBoxes {

class LootBoxesView {
 public:
  explicit LootBoxesView(Engine::Ui::Element& root);

  // `itemIcons`: the items' icon table (best items); `shopIcons`: the packs' (coin and crystal icons).
  void Inject(const Meta::ShopScreen::ChestShopServices& services,
              std::shared_ptr<GameResources::AtlasSpritesResource> itemIcons,
              std::shared_ptr<GameResources::AtlasSpritesResource> shopIcons);
  void Initialize();
  void OnAfterEnabled(Engine::Random& random);
  void OnBeforeDisabled();
  // The special packs' countdown, on real time.
  void Tick(float realSeconds);
  // The chest and premium chest sections again, after an opening or a store purchase.
  void UpdateViews();

  // Every section hidden, then those of `shopTypes` shown that the window can fill.
  void SetShopTypes(const std::vector<CoreLogic::Shop::ShopType>& shopTypes);
  void DisableAllRects();
  // Hides the shown sections whose content has hidden itself (no pack the hero's level opens, no offer
  // running), so that the list shows no blank room; with none left the list says so.
  void CollapseEmptySections();
  void SetView(CoreLogic::Shop::ShopType type, bool active);
  // The section's rectangle; an unknown value logs and gives the offers' one.
  [[nodiscard]] Engine::Ui::Element* GetRect(CoreLogic::Shop::ShopType type) const;
  [[nodiscard]] Meta::ShopScreen::ChestPackController* ChestPacks() const {
    return chestPackController_.get();
  }
  [[nodiscard]] Meta::ShopScreen::PremiumChestPackController* PremiumChests() const {
    return premiumChestPackController_.get();
  }
  [[nodiscard]] Meta::ShopScreen::CoinPackController* CoinPacks() const { return coinPackController_.get(); }
  [[nodiscard]] Meta::ShopScreen::CrystalPackController* CrystalPacks() const {
    return crystalPackController_.get();
  }
  [[nodiscard]] Meta::ShopScreen::SpecialPackController* SpecialPacks() const {
    return specialPackController_.get();
  }
  [[nodiscard]] Meta::ShopScreen::OfferPackController* OfferPacks() const {
    return offerPackController_.get();
  }

 private:
  [[nodiscard]] bool HasController(CoreLogic::Shop::ShopType type) const;

  Engine::Ui::Element* root_;
  std::unique_ptr<Meta::ShopScreen::ChestPackController> chestPackController_;
  std::unique_ptr<Meta::ShopScreen::PremiumChestPackController> premiumChestPackController_;
  std::unique_ptr<Meta::ShopScreen::CoinPackController> coinPackController_;
  std::unique_ptr<Meta::ShopScreen::CrystalPackController> crystalPackController_;
  std::unique_ptr<Meta::ShopScreen::SpecialPackController> specialPackController_;
  std::unique_ptr<Meta::ShopScreen::OfferPackController> offerPackController_;
  Meta::UI::Screens::ShopScreen::NoAdsController* noAdsController_ = nullptr;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Views::LootBoxes
