/*
 * Builds a controller for each shop section found under the root and passes the window's life
 * cycle on to them. A section that is absent from the template leaves a null controller, which
 * every pass checks for. Visibility has two stages: SetShopTypes shows the rectangles that the
 * data names and a controller can fill, then CollapseEmptySections hides those whose content
 * turned out to be inactive. OnAfterEnabled reads the rectangles' active state, so it depends on
 * SetShopTypes having run, and the collapse is meaningful once the controllers have updated their
 * content.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Views/LootBoxes/LootBoxesView.h"

#include <algorithm>

#include <fmt/format.h>

#include "CoreLogic/Debug.h"
#include "Engine/Ui/Element.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Views::LootBoxes {

using CoreLogic::Shop::ShopType;

namespace {

// A path that finds nothing gives a null controller instead of an error, so a template may leave
// sections out. The controller works on the element it is given; the view owns the controller, not
// the element.
template <class Controller>
std::unique_ptr<Controller> SectionAt(Engine::Ui::Element& root, const char* path) {
  Engine::Ui::Element* section = root.Find(path);
  return section ? std::make_unique<Controller>(*section) : nullptr;
}

}  // namespace

LootBoxesView::LootBoxesView(Engine::Ui::Element& root)
    : root_(&root),
      chestPackController_(SectionAt<Meta::ShopScreen::ChestPackController>(root, "chestsRect/Chests")),
      premiumChestPackController_(
          SectionAt<Meta::ShopScreen::PremiumChestPackController>(root, "premiumChestsRect/PremiumChests")),
      coinPackController_(SectionAt<Meta::ShopScreen::CoinPackController>(root, "coinRect/CoinPacks")),
      crystalPackController_(
          SectionAt<Meta::ShopScreen::CrystalPackController>(root, "cristalRect/CrystalPacks")),
      specialPackController_(
          SectionAt<Meta::ShopScreen::SpecialPackController>(root, "specialPackRect/SpecialPacks")),
      offerPackController_(SectionAt<Meta::ShopScreen::OfferPackController>(root, "offersRect/Offers")) {
  // Unlike the other controllers this one is a widget already sitting on its element, so the view
  // holds a plain pointer and does not delete it. It also gets no Inject or Initialize call from
  // here.
  if (Engine::Ui::Element* noAds = root.Find("noAdsRect/NoAds"))
    noAdsController_ = noAds->Get<Meta::UI::Screens::ShopScreen::NoAdsController>();
}

// The two icon tables are not interchangeable: coin and crystal packs take the shop icons, premium
// chests and offers the item icons, and special packs take both, items first.
void LootBoxesView::Inject(const Meta::ShopScreen::ChestShopServices& services,
                           std::shared_ptr<GameResources::AtlasSpritesResource> itemIcons,
                           std::shared_ptr<GameResources::AtlasSpritesResource> shopIcons) {
  if (chestPackController_) chestPackController_->Inject(services);
  if (premiumChestPackController_) premiumChestPackController_->Inject(itemIcons, services);
  if (coinPackController_) coinPackController_->Inject(shopIcons, services);
  if (crystalPackController_) crystalPackController_->Inject(shopIcons, services);
  if (specialPackController_) specialPackController_->Inject(itemIcons, shopIcons, services);
  if (offerPackController_) offerPackController_->Inject(itemIcons, services);
}

void LootBoxesView::Initialize() {
  if (chestPackController_) chestPackController_->Initialize();
  if (premiumChestPackController_) premiumChestPackController_->Initialize();
  if (coinPackController_) coinPackController_->Initialize();
  if (crystalPackController_) crystalPackController_->Initialize();
  if (specialPackController_) specialPackController_->Initialize();
  if (offerPackController_) offerPackController_->Initialize();
}

void LootBoxesView::OnAfterEnabled(Engine::Random& random) {
  // The whole chain of parents must be active, so a no-ads section whose rectangle SetShopTypes
  // left hidden is not enabled.
  if (noAdsController_ && noAdsController_->Owner().ActiveInHierarchy()) noAdsController_->OnEnabled();
  // Covers the chest and premium chest sections; coins and crystals are refreshed by the two calls
  // below, because UpdateViews leaves them out.
  UpdateViews();
  if (coinPackController_) coinPackController_->UpdateViews();
  if (crystalPackController_) crystalPackController_->UpdateViews();
  if (chestPackController_) chestPackController_->OnAfterEnabled(random);
  if (offerPackController_) offerPackController_->OnAfterEnabled();
  if (specialPackController_) {
    // Its own switch decides: a section that hid itself for want of a pack is shown again first.
    if (const Engine::Ui::Element* rect = GetRect(ShopType::SpecialPack); rect && rect->ActiveSelf())
      specialPackController_->Root().SetActive(true);
    // Called even when the rectangle is hidden; in that case the section's root keeps whatever
    // active state it had.
    specialPackController_->OnAfterEnabled();
  }
}

// Coin, crystal and premium chest sections are absent because OnAfterEnabled merely updates their
// views and starts nothing on them that would need ending. The no-ads call has no visibility test,
// so it also runs when the section was not enabled.
void LootBoxesView::OnBeforeDisabled() {
  if (noAdsController_) noAdsController_->OnDisabled();
  if (chestPackController_) chestPackController_->OnBeforeDisabled();
  if (specialPackController_) specialPackController_->OnBeforeDisabled();
  if (offerPackController_) offerPackController_->OnBeforeDisabled();
}

void LootBoxesView::Tick(float realSeconds) {
  if (specialPackController_) specialPackController_->Tick(realSeconds);
}

void LootBoxesView::UpdateViews() {
  if (chestPackController_) chestPackController_->UpdateViews();
  if (premiumChestPackController_) premiumChestPackController_->UpdateViews();
}

// The names are those of direct paths under the root, and the result is null when the template has
// no such element, so callers check it. The switch has no default: a value outside it leaves the
// name null and takes the logged fallback.
Engine::Ui::Element* LootBoxesView::GetRect(ShopType type) const {
  const char* name = nullptr;
  switch (type) {
    case ShopType::ChestPack:
      name = "chestsRect";
      break;
    case ShopType::PremiumChestPack:
      name = "premiumChestsRect";
      break;
    case ShopType::CoinPack:
      name = "coinRect";
      break;
    case ShopType::BattlePassPack:
      name = "battlePassRect";
      break;
    case ShopType::CrystalPack:
      name = "cristalRect";
      break;
    case ShopType::SpecialPack:
      name = "specialPackRect";
      break;
    case ShopType::OffersPack:
      name = "offersRect";
      break;
    case ShopType::NoAds:
      name = "noAdsRect";
      break;
  }
  if (name == nullptr) {
    CoreLogic::Debug::LogError(
        fmt::format("{0} hasn't in switch labels. Return offerRect by default.", static_cast<int>(type)));
    name = "offersRect";
  }
  return root_->Find(name);
}

// BattlePassPack has a rectangle in GetRect but no controller here, so it falls to the default and
// SetShopTypes does not show it.
bool LootBoxesView::HasController(ShopType type) const {
  switch (type) {
    case ShopType::ChestPack:
      return chestPackController_ != nullptr;
    case ShopType::PremiumChestPack:
      return premiumChestPackController_ != nullptr;
    case ShopType::CoinPack:
      return coinPackController_ != nullptr;
    case ShopType::CrystalPack:
      return crystalPackController_ != nullptr;
    case ShopType::SpecialPack:
      return specialPackController_ != nullptr;
    case ShopType::NoAds:
      return noAdsController_ != nullptr;
    case ShopType::OffersPack:
      return offerPackController_ != nullptr;
    default:
      return false;
  }
}

// A new shop type needs an entry in this list, in the one in CollapseEmptySections, and in the
// switches of GetRect and HasController. Left out here, its rectangle would stay visible after the
// data stopped naming it.
void LootBoxesView::DisableAllRects() {
  for (const ShopType type :
       {ShopType::ChestPack, ShopType::PremiumChestPack, ShopType::CoinPack, ShopType::BattlePassPack,
        ShopType::CrystalPack, ShopType::SpecialPack, ShopType::OffersPack, ShopType::NoAds})
    SetView(type, false);
}

void LootBoxesView::SetView(ShopType type, bool active) {
  if (Engine::Ui::Element* rect = GetRect(type)) rect->SetActive(active);
}

// Looks two levels below each rectangle. A rectangle stays if at least one of its children is
// active and that child is either childless or has an active child of its own. For example, an
// active section with three packs, two of them inactive, stays; with all three inactive its
// rectangle is hidden.
void LootBoxesView::CollapseEmptySections() {
  bool any = false;
  for (const ShopType type :
       {ShopType::ChestPack, ShopType::PremiumChestPack, ShopType::CoinPack, ShopType::BattlePassPack,
        ShopType::CrystalPack, ShopType::SpecialPack, ShopType::OffersPack, ShopType::NoAds}) {
    Engine::Ui::Element* rect = GetRect(type);
    // Rectangles already hidden are passed over, so this step can hide but not bring back. A
    // section that gains content later needs SetShopTypes or SetView to show it again before the
    // next collapse.
    if (rect == nullptr || !rect->ActiveSelf()) continue;
    // A section hides itself or, as the no-ads one does, its content.
    const auto showing = [](const auto& element) { return element->ActiveSelf(); };
    const auto& sections = rect->Children();
    // A rectangle without any children also counts as blank, since any_of over an empty range is
    // false.
    const bool shows = std::any_of(sections.begin(), sections.end(), [&](const auto& section) {
      const auto& content = section->Children();
      return section->ActiveSelf() &&
             (content.empty() || std::any_of(content.begin(), content.end(), showing));
    });
    if (!shows) rect->SetActive(false);
    any = any || shows;
  }
  if (Engine::Ui::Element* empty = root_->Find("empty")) empty->SetActive(!any);
}

// The request replaces the previous one, because everything is hidden first. Order and duplicates
// in the list make no difference to the outcome. A list holding just BattlePassPack shows no
// section, and "empty" appears as it does for an empty list.
void LootBoxesView::SetShopTypes(const std::vector<ShopType>& shopTypes) {
  DisableAllRects();
  bool any = false;
  for (const ShopType type : shopTypes)
    if (HasController(type)) {
      SetView(type, true);
      any = true;
    }
  // Before the first section unlocks the list would be blank: it says so instead.
  if (Engine::Ui::Element* empty = root_->Find("empty")) empty->SetActive(!any);
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Views::LootBoxes
