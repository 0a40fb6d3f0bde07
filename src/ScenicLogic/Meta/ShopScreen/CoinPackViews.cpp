/*
 * Shows the coin packs of the shop and runs their purchase through the store. The controller
 * builds its slots from the element tree, Inject connects clicks and price updates, Initialize
 * gives each slot its pack, and UpdateViews fills the texts. A click shows the loader and asks the
 * shop to buy; the answer, good or bad, hides the loader and redraws the slots. Prices also take a
 * path of their own, since the shop can announce new ones at any time.
 */
#include "ScenicLogic/Meta/ShopScreen/CoinPackViews.h"

#include <fmt/format.h>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Rewards/RewardItems.h"
#include "CoreLogic/Shop/Data/CoinPackData.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/UI/Events/UIEvents.h"

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

using CoreLogic::Shop::Data::CoinPackData;

CoinPackSlotView::CoinPackSlotView(Engine::Ui::Element& root) : root_(&root) {}

const std::string& CoinPackSlotView::Id() const {
  return root_->Name();
}

// The click handler holds the slot's address, so the slot must not move afterwards. It checks the
// pack at click time: before Initialize, or in a slot without a pack, a click does nothing.
void CoinPackSlotView::Inject(std::shared_ptr<GameResources::AtlasSpritesResource> icons,
                              const ChestShopServices& services) {
  icons_ = std::move(icons);
  shopManager_ = services.shop;
  localization_ = services.localization;
  Engine::Ui::Element* button = root_->Find("button");
  if (auto* buy = button ? button->Get<Engine::Ui::Button>() : nullptr)
    click_ = buy->OnClick().Subscribe([this] {
      if (data_ != nullptr && clickAction_) clickAction_(*data_);
    });
}

// Null data is allowed and clears the slot's earlier pack. The image keeps its present sprite when
// the atlas does not know the icon.
void CoinPackSlotView::Initialize(const CoinPackData* data, ClickAction clickAction) {
  data_ = data;
  clickAction_ = std::move(clickAction);
  Engine::Ui::Element* icon = root_->Find("icon");
  auto* image = icon ? icon->Get<Engine::Ui::Image>() : nullptr;
  if (data_ == nullptr || image == nullptr || !icons_) return;
  if (const std::string* sprite = icons_->FindSprite(data_->Icon)) image->SetSprite(*sprite);
}

void CoinPackSlotView::Write(const char* path, const std::string& text) const {
  Engine::Ui::Element* element = root_->Find(path);
  auto* label = element ? element->Get<Engine::Ui::Text>() : nullptr;
  if (label == nullptr) return;
  if (localization_) label->SetFont(localization_->CurrentFontName());
  label->SetValue(text);
}

void CoinPackSlotView::UpdateView() {
  if (data_ == nullptr || !shopManager_) return;
  const auto reward = shopManager_->CoinPacks().GetReward(*data_);
  // A pack without a reward entry shows 0.
  const int64_t hard = reward ? reward->HardCurrency : 0;
  Write("header", std::to_string(hard));
  Write("description",
        localization_ ? localization_->GetTranslation(data_->Description) : data_->Description);
  const bool first = shopManager_->IsFirstCoinPackBuy(*data_);
  if (Engine::Ui::Element* badge = root_->Find("firstBuy")) badge->SetActive(first);
  if (first) {
    // The badge names the extra gold, which equals the pack's normal amount: a pack of 500 has
    // "500" as its header and "+500" here. Without localization the coloured amount stands alone.
    const std::string amount = fmt::format("<color=#ffe87b>+{0}</color>", hard);
    Write("firstBuy/text",
          localization_ ? localization_->GetTranslation("Window_shop_firstbuy", "\n", amount) : amount);
  }
  UpdatePrice();
}

void CoinPackSlotView::UpdatePrice() {
  if (data_ != nullptr && shopManager_) Write("cost", shopManager_->GetCost(*data_));
}

CoinPackController::CoinPackController(Engine::Ui::Element& root) : root_(&root) {
  if (Engine::Ui::Element* list = root.Find("Slots"))
    for (const auto& slot : list->Children()) slots_.emplace_back(*slot);
}

// The price signal belongs to the shop, which may outlive this section; its handler captures
// `this` and must be cut off first.
CoinPackController::~CoinPackController() {
  prices_.Disconnect();
}

void CoinPackController::Inject(std::shared_ptr<GameResources::AtlasSpritesResource> icons,
                                const ChestShopServices& services) {
  services_ = services;
  if (services_.shop) prices_ = services_.shop->OnPricesUpdated.Connect([this] { UpdatedPrices(); });
  // The icons are copied to each slot rather than moved, because the next slot needs them too.
  for (CoinPackSlotView& slot : slots_) slot.Inject(icons, services);
}

// Unlike the chest section, a slot without a pack is still initialized, with null, so a second
// call drops a pack that has left the table.
void CoinPackController::Initialize() {
  for (CoinPackSlotView& slot : slots_) {
    const CoinPackData* data = nullptr;
    if (services_.shop && !services_.shop->CoinPacks().TryGetData(slot.Id(), data)) data = nullptr;
    slot.Initialize(data, [this](const CoinPackData& pack) { OnClickBuy(pack); });
    slot.Root().SetActive(data != nullptr);
  }
}

// Skips the work while the section or a parent is hidden, so it has to be called again once the
// section shows.
void CoinPackController::UpdateViews() {
  if (!root_->ActiveInHierarchy()) return;
  for (CoinPackSlotView& slot : slots_) slot.UpdateView();
}

// Runs for hidden sections too, so the price texts are current when the section appears.
void CoinPackController::UpdatedPrices() {
  for (CoinPackSlotView& slot : slots_) slot.UpdatePrice();
}

void CoinPackController::OnClickBuy(const CoinPackData& pack) {
  if (!services_.shop) return;
  if (!services_.shop->IsActive()) {
    if (services_.bus) services_.bus->PushEvent(Meta_SystemMessageEvent{"Window_shop_system_connection"});
    return;
  }
  // The loader goes up before the purchase starts, so an answer that arrives during the call still
  // finds it there to hide.
  if (services_.bus) services_.bus->PushEvent(ShowProcessingLoaderEvent{"system_purchase_processing"});
  // The weak pointer expires with the controller, and it is checked before `this` is touched: a
  // late answer is then dropped.
  services_.shop->TryToBuyCoinPack(pack, [this, alive = std::weak_ptr<int>(alive_)](
                                             const CoreLogic::Shop::IapResult& result, const Bundle&) {
    if (!alive.expired()) OnPackBought(result);
  });
}

// The loader is hidden before the result is looked at, so a failed purchase does not leave it on
// screen. The gold animation starts at the centre of the slot that sold the pack, and needs both a
// success and a matching slot.
void CoinPackController::OnPackBought(const CoreLogic::Shop::IapResult& result) {
  if (services_.bus) {
    services_.bus->PushEvent(HideProcessingLoaderEvent{});
    if (result.IsSuccess() && result.StoreEntity != nullptr)
      if (CoinPackSlotView* slot = GetSlotByData(*result.StoreEntity)) {
        const TW::RH::Common::Vector2 at = slot->Root().WorldCenter();
        services_.bus->PushEvent(ScenicLogic::UI::Events::Currency_AddHardAnimationEvent{Vector3(at, 0.0f)});
      }
  }
  UpdateViews();
}

// Compares IDs, not addresses, and passes over slots without a pack. Returns null when no slot
// sells the entity; the pointer refers into slots_.
CoinPackSlotView* CoinPackController::GetSlotByData(const CoreLogic::Shop::Data::StoreEntity& entity) {
  for (CoinPackSlotView& slot : slots_)
    if (slot.Data() != nullptr && slot.Data()->ID() == entity.ID()) return &slot;
  return nullptr;
}

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
