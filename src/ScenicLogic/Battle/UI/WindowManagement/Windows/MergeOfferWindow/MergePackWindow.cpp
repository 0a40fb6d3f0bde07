/*
 * Sells one copy of an item through the store, with the request's equipment choosing the product
 * by its rarity. Each showing rebuilds the product pointer, the reward and the equipment id in
 * ProcessShow, and Buy later reads those same three, so a purchase matches what the view displays.
 * The store answers through a callback that ends in OnPurchased, while the loader, messages,
 * reward popup and offer refusal all travel as events. A null product pointer means there is
 * nothing to buy, and Buy then does nothing.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/MergeOfferWindow/MergePackWindow.h"

#include <exception>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/MergeOfferModule/Data/MergeOfferStoreEntity.h"
#include "CoreLogic/MergeOfferModule/MergeOfferManager.h"
#include "CoreLogic/Offer/Events/OfferEvents.h"
#include "CoreLogic/Rewards/RewardsEvents.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/OfferViews.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/StarterPackWindow/OfferPackWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/StarterPackWindow/StarterPackRewardPanel.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/StarterPackWindow/StarterPackWindow.h"
#include "ScenicLogic/Defaults/ConstDefaults.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/ShopScreen/PriceText.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::MergeOfferWindow {

using Offers::WidgetAt;
namespace Pack = StarterPackWindow;

void MergePackWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  BattleWindowOf::InjectServices(provider);
  itemsManager_ = provider.GetService<CoreLogic::Items::ItemsManager>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  shopManager_ = provider.GetService<CoreLogic::Shop::ShopManager>();
  mergeOfferManager_ = provider.GetService<CoreLogic::MergeOfferModule::MergeOfferManager>();
  localization_ = provider.GetService<Localization::LocalizationManager>();
  // The atlas is loaded here because OnCreated hands it to the reward panel; without a resource
  // service the panel is initialized with a null atlas.
  if (const auto resources = provider.GetService<Engine::Resources>())
    atlas_ = GameResources::AtlasSpritesResource::Load(*resources, atlasPath_,
                                                       provider.GetService<Engine::Log>().get());
}

void MergePackWindow::OnCreated() {
  Engine::Ui::Element* view = View();
  if (view == nullptr) return;
  // One purchase request per throttle period, however fast the button is pressed.
  if (auto* buy = WidgetAt<Engine::Ui::Button>(view, buyButton_))
    buy_ = Defaults::ConstDefaults::Throttle::Clicks(buy->OnClick().AsObservable(), GetWorld().GetTime())
               .Subscribe([this](const auto&) { Buy(); });
  if (auto* close = WidgetAt<Engine::Ui::Button>(view, closeButton_))
    close_ = close->OnClick().Subscribe([this] { TryCloseStarterPackWindow(); });
  // The panel gets its atlas once per view, and ProcessShow then only swaps the reward it
  // displays.
  auto* block = WidgetAt<Pack::OfferPackWindow>(view, offer_);
  if (Pack::StarterPackRewardPanel* panel = block != nullptr ? block->Slots() : nullptr)
    panel->Initialize(atlas_);
}

// Both click handlers capture `this`, so their subscriptions are dropped before the base class
// tears down.
void MergePackWindow::OnDestroy() {
  buy_ = {};
  close_ = {};
  BattleWindowOf::OnDestroy();
}

void MergePackWindow::ProcessShow() {
  BattleWindowOf::ProcessShow();
  // Cleared before any early exit, so a showing that fails leaves no product or reward of the
  // previous one for Buy to use.
  data_ = nullptr;
  rewardItems_.reset();
  const auto& request = WindowData();
  const CoreLogic::Equipment::EquipmentData* item = request ? request->EquipmentData.get() : nullptr;
  if (item == nullptr || !mergeOfferManager_ || !shopManager_ || !itemsManager_) {
    // Nothing to sell: the window goes without turning the offer down.
    HideRequest();
    return;
  }
  // A throw from the lookup skips the assignment, so the product pointer stays null; the error is
  // logged and the window asks to be hidden without pushing the discard event.
  try {
    data_ = &mergeOfferManager_->GetPackStoreEntity(item->Rarity);
  } catch (const std::exception& e) {
    CoreLogic::Debug::LogError(e.what());
    HideRequest();
    return;
  }
  // Kept as a member because Buy needs the id after this method, and its reference to the request,
  // are gone.
  equipmentId_ = item->ID();
  CoreLogic::Rewards::RewardTable table;
  // The table maps an id to an amount, here a single copy; the reward built from it is both shown
  // in the panel and passed to the store.
  table[equipmentId_] = 1;
  rewardItems_ = CoreLogic::Rewards::RewardItems::CreateRewardItems(*itemsManager_, table);
  auto* block = WidgetAt<Pack::OfferPackWindow>(View(), offer_);
  if (Pack::StarterPackRewardPanel* panel = block != nullptr ? block->Slots() : nullptr)
    panel->ShowReward(rewardItems_);
  const std::string priceText = shopManager_->GetCost(*data_);
  // The old price exists only for a discount above zero: with 0.3 the price text is multiplied by
  // the product's multiplier, with 0 no old price is passed on.
  const std::optional<std::string> oldPrice =
      data_->Discount > 0.0f ? Meta::ShopScreen::MultipliedPriceText(priceText, data_->PriceMultiplty)
                             : std::nullopt;
  Pack::ShowOfferPrice(View(),
                       {price_, oldPrice_, discount_, discountGo_, priceHeightWithoutDiscount_,
                        priceHeightWithDiscount_, discountKey_},
                       localization_.get(), priceText, oldPrice, data_->Discount);
}

// From here Data() returns null and Buy refuses to run; the reward items stay until the next
// showing replaces them.
void MergePackWindow::FinalizeHiding() {
  data_ = nullptr;
  BattleWindowOf::FinalizeHiding();
}

void MergePackWindow::Buy() {
  // The window can be shown for a moment without a product, when ProcessShow has given up, so both
  // are checked.
  if (!IsShown() || data_ == nullptr || !shopManager_) return;
  // An inactive shop gets a message and no loader, since no purchase starts and so no result would
  // come to take the loader down.
  if (!shopManager_->IsActive()) {
    if (eventManager_)
      eventManager_->PushEvent(Meta::Meta_SystemMessageEvent{"Window_shop_system_connection"});
    return;
  }
  // Pushed before the purchase starts, so that the hide event from OnPurchased follows it even if
  // the store answers within the call.
  if (eventManager_) eventManager_->PushEvent(Meta::ShowProcessingLoaderEvent{"system_purchase_processing"});
  // The result may come after the window has been destroyed, so the callback holds a handle and
  // looks the window up instead of capturing `this`.
  shopManager_->TryToBuyMergePack(
      *data_, rewardItems_,
      [window = Engine::Handle<MergePackWindow>(this)](
          const CoreLogic::Shop::IapResult& result,
          std::shared_ptr<const CoreLogic::Rewards::RewardItems> reward) {
        if (MergePackWindow* self = window.Get()) self->OnPurchased(result, std::move(reward));
      },
      equipmentId_);
}

void MergePackWindow::OnPurchased(const CoreLogic::Shop::IapResult& result,
                                  std::shared_ptr<const CoreLogic::Rewards::RewardItems> reward) {
  // The loader goes on success and failure alike; after a failure the window stays open and the
  // purchase can be tried again.
  if (eventManager_) eventManager_->PushEvent(Meta::HideProcessingLoaderEvent{});
  if (!result.IsSuccess()) return;
  // Hides directly and not through TryCloseStarterPackWindow, which would also report the bought
  // offer as discarded.
  HideRequest();
  if (eventManager_)
    eventManager_->PushEvent(CoreLogic::Rewards::RewardPopupEvent{std::move(reward), false, {}, {}});
}

void MergePackWindow::TryCloseStarterPackWindow() {
  // The discard event goes out only for a window that is shown, so a stray call on a hidden one
  // does not turn the offer down.
  if (!IsShown()) return;
  HideRequest();
  if (eventManager_)
    eventManager_->PushEvent(CoreLogic::Offer::Events::DiscardOfferEvent{std::string(MergeOfferId)});
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::MergeOfferWindow
