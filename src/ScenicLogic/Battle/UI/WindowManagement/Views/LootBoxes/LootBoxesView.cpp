#include "ScenicLogic/Battle/UI/WindowManagement/Views/LootBoxes/LootBoxesView.h"

#include <fmt/format.h>

#include "Engine/Ui/Element.h"
#include "CoreLogic/Debug.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Views::LootBoxes {

using CoreLogic::Shop::ShopType;

LootBoxesView::LootBoxesView(Engine::Ui::Element& root) : root_(&root) {
  if (Engine::Ui::Element* chests = root.Find("chestsRect/Chests"))
    chestPackController_ = std::make_unique<Meta::ShopScreen::ChestPackController>(*chests);
  if (Engine::Ui::Element* noAds = root.Find("noAdsRect/NoAds"))
    noAdsController_ = noAds->Get<Meta::UI::Screens::ShopScreen::NoAdsController>();
}

void LootBoxesView::Inject(const Meta::ShopScreen::ChestShopServices& services) {
  if (chestPackController_) chestPackController_->Inject(services);
}

void LootBoxesView::Initialize() {
  if (chestPackController_) chestPackController_->Initialize();
}

void LootBoxesView::OnAfterEnabled(Engine::Random& random) {
  if (noAdsController_ && noAdsController_->Owner().ActiveInHierarchy()) noAdsController_->OnEnabled();
  if (!chestPackController_) return;
  chestPackController_->UpdateViews();
  chestPackController_->OnAfterEnabled(random);
}

void LootBoxesView::OnBeforeDisabled() {
  if (noAdsController_) noAdsController_->OnDisabled();
  if (chestPackController_) chestPackController_->OnBeforeDisabled();
}

void LootBoxesView::UpdateViews() {
  if (chestPackController_) chestPackController_->UpdateViews();
}

Engine::Ui::Element* LootBoxesView::GetRect(ShopType type) const {
  const char* name = nullptr;
  switch (type) {
    case ShopType::ChestPack: name = "chestsRect"; break;
    case ShopType::PremiumChestPack: name = "premiumChestsRect"; break;
    case ShopType::CoinPack: name = "coinRect"; break;
    case ShopType::BattlePassPack: name = "battlePassRect"; break;
    case ShopType::CrystalPack: name = "cristalRect"; break;
    case ShopType::SpecialPack: name = "specialPackRect"; break;
    case ShopType::OffersPack: name = "offersRect"; break;
    case ShopType::NoAds: name = "noAdsRect"; break;
  }
  if (name == nullptr) {
    CoreLogic::Debug::LogError(fmt::format("{0} hasn't in switch labels. Return offerRect by default.", static_cast<int>(type)));
    name = "offersRect";
  }
  return root_->Find(name);
}

bool LootBoxesView::HasController(ShopType type) const {
  // The other sections come with their own controllers; until then they stay hidden.
  return (type == ShopType::ChestPack && chestPackController_ != nullptr) ||
         (type == ShopType::NoAds && noAdsController_ != nullptr);
}

void LootBoxesView::DisableAllRects() {
  for (const ShopType type : {ShopType::ChestPack, ShopType::PremiumChestPack, ShopType::CoinPack,
                              ShopType::BattlePassPack, ShopType::CrystalPack, ShopType::SpecialPack,
                              ShopType::OffersPack, ShopType::NoAds})
    SetView(type, false);
}

void LootBoxesView::SetView(ShopType type, bool active) {
  if (Engine::Ui::Element* rect = GetRect(type)) rect->SetActive(active);
}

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
