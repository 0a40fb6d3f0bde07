/*
 * Fills the shop's carousel with the offers that may be shown and keeps their texts, prices and
 * countdowns current. The controller clones one template per permitted offer and decides on
 * visibility by joining an answer remembered for the current opening with the live state of the
 * offer. Slots draw themselves and report clicks back; the controller sends the purchase to the
 * shop and redraws after a success. Inject comes first, then Initialize, which makes no slots
 * without the shop, the offer manager and a carousel; OnAfterEnabled and OnBeforeDisabled then
 * frame each opening.
 */
#include "ScenicLogic/Meta/ShopScreen/OfferPackViews.h"

#include <fmt/format.h>

#include "Common/EnumNames.h"
#include "Common/Events/EventManager.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Offer/Data/OfferPackData.h"
#include "CoreLogic/Offer/OfferManager.h"
#include "CoreLogic/Rewards/RewardItems.h"
#include "CoreLogic/Rewards/RewardsEvents.h"
#include "CoreLogic/Shop/Events/ShopEvents.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Common/UI/StablePositionScrollView.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/ShopScreen/OfferRewardPanel.h"
#include "ScenicLogic/Meta/ShopScreen/PriceText.h"
#include "ScenicLogic/Meta/UI/TimerText.h"

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

using CoreLogic::Offer::Data::OfferPackData;

namespace {

// Still shown by the offer rules (read, never asked again) and, for a limited offer, with purchases left;
// `left` is what remains.
bool MayShow(const CoreLogic::Offer::OfferManager& offers, const std::string& id, bool& limited,
             int32_t& left) {
  // `left` counts only for a limited offer: with 0 left a limited offer is hidden, while an
  // unlimited one is still shown.
  limited = offers.IsLimitedToBuy(id, left);
  const CoreLogic::Offer::Offer* offer = offers.GetOfferState(id);
  return offer != nullptr && offer->IsShowing && (!limited || left > 0);
}

}  // namespace

// ---- OfferPackSlotView ---------------------------------------------------------------------------

OfferPackSlotView::OfferPackSlotView(Engine::Ui::Element& root, std::string id)
    : root_(&root), id_(std::move(id)) {}

void OfferPackSlotView::Inject(std::shared_ptr<GameResources::AtlasSpritesResource> itemIcons,
                               const ChestShopServices& services,
                               std::shared_ptr<CoreLogic::Offer::OfferManager> offerManager) {
  shopManager_ = services.shop;
  offerManager_ = std::move(offerManager);
  localization_ = services.localization;
  // The reward panel gets its icons here, ahead of Initialize, which asks it to show the reward.
  if (Engine::Ui::Element* rewards = root_->Find("rewards"))
    if (auto* panel = rewards->Get<OfferRewardPanel>()) panel->Initialize(std::move(itemIcons));
  if (Engine::Ui::Element* timer = root_->Find("timer"))
    if (auto* countdown = timer->Get<Meta::UI::TimerText>()) countdown->Inject(localization_);
}

void OfferPackSlotView::Initialize(const OfferPackData& data, ClickAction clickAction) {
  // Only the address is kept, so the definition must outlive the slot.
  data_ = &data;
  clickAction_ = std::move(clickAction);
  Engine::Ui::Element* button = root_->Find("button");
  if (auto* buy = button ? button->Get<Engine::Ui::Button>() : nullptr)
    click_ = buy->OnClick().Subscribe([this] {
      if (data_ != nullptr && clickAction_) clickAction_(*data_);
    });
  Engine::Ui::Element* rewards = root_->Find("rewards");
  // The reward is drawn once; UpdateView leaves it alone.
  if (auto* panel = rewards ? rewards->Get<OfferRewardPanel>() : nullptr; panel && shopManager_)
    panel->ShowReward(shopManager_->OfferPacks().GetReward(data));
}

void OfferPackSlotView::Write(const char* path, const std::string& text) const {
  Engine::Ui::Element* element = root_->Find(path);
  auto* label = element ? element->Get<Engine::Ui::Text>() : nullptr;
  if (label == nullptr) return;
  if (localization_) label->SetFont(localization_->CurrentFontName());
  label->SetValue(text);
}

void OfferPackSlotView::Show(const char* path, bool active) const {
  if (Engine::Ui::Element* element = root_->Find(path)) element->SetActive(active);
}

void OfferPackSlotView::UpdateView(bool shownThisOpening) {
  if (data_ == nullptr || !offerManager_ || !shopManager_) return;
  bool limited = false;
  int32_t left = 0;
  // The caller brings the answer remembered for this opening. MayShow is asked again for the
  // current state, and also fills `limited` and `left` for the lines below.
  isEnable_ = shownThisOpening && MayShow(*offerManager_, id_, limited, left);
  root_->SetActive(isEnable_);
  if (!isEnable_) return;
  Write("header", localization_ ? localization_->GetTranslation(data_->Name) : data_->Name);
  // The general format drops trailing zeros: 2.5 stays "2.5" and 3.0 becomes "3".
  const std::string multiplier = fmt::format("{:g}", data_->PriceMultiplty);
  Write("description",
        localization_ ? localization_->GetTranslation(DiscountLocalizationKey, multiplier) : multiplier);
  const CoreLogic::Offer::OfferStatus status = data_->Status;
  Show("offerClass", status != CoreLogic::Offer::OfferStatus::None);
  // The ribbon element carries its own Text, so colour and wording both depend on the offer's
  // status.
  if (Engine::Ui::Element* ribbon = root_->Find("offerClass"))
    if (auto* label = ribbon->Get<Engine::Ui::Text>()) label->SetColor(offerManager_->GetTitleColor(status));
  Write("offerClass", std::string(TW::RH::Common::EnumToString(status)));
  UpdatePrice();
  // A timed offer the shop lists before its pop-up started the countdown has no time to show yet.
  const bool timed = data_->Time > 0 && shopManager_->IsOfferTimerStarted(data_->ID());
  Show("timer", timed);
  Show("availableTime", timed);
  // Countdown and count exclude each other. A limited offer with a running timer shows the time,
  // one without shows the purchases left, and an unlimited offer without a timer shows neither.
  Show("availableCount", !timed && limited);
  if (timed)
    if (Engine::Ui::Element* timer = root_->Find("timer"))
      if (auto* countdown = timer->Get<Meta::UI::TimerText>())
        countdown->Set(shopManager_->GetLeftTime(*data_));
  Write("availableCount/text", std::to_string(left));
}

void OfferPackSlotView::UpdatePrice() {
  if (data_ == nullptr || !shopManager_) return;
  const std::string price = shopManager_->GetCost(*data_);
  // The shop gives the price as finished text, so the old price is derived from that text and the
  // discount. No result hides the old price.
  const std::optional<std::string> old = PriceBeforeDiscountText(price, data_->Discount);
  Show("costOld", old.has_value());
  if (old) {
    // Logged only when an old price was to be expected, that is for a discount above zero and
    // below FullPercentage. An offer without a discount just has none to show.
    Write("costOld", *old);
  } else if (data_->Discount > 0.0f && data_->Discount < FullPercentage && !priceErrorLogged_) {
    // Prices are refreshed often; one line says it.
    priceErrorLogged_ = true;
    CoreLogic::Debug::LogError(
        fmt::format("Offer pack name {0} error: no price in \"{1}\"", data_->Name, price));
  }
  Write("cost", price);
}

// ---- OfferPackController -------------------------------------------------------------------------

OfferPackController::OfferPackController(Engine::Ui::Element& root) : root_(&root) {
  if (Engine::Ui::Element* carousel = root.Find("Carousel"))
    carousel_ = carousel->Get<Common::UI::StablePositionScrollView>();
}

OfferPackController::~OfferPackController() {
  // The price signal is cut before the slots go, so that an update cannot reach slots being torn
  // down.
  prices_.Disconnect();
  ClearSlots();
}

void OfferPackController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  offerManager_ = provider.GetService<CoreLogic::Offer::OfferManager>();
}

void OfferPackController::Inject(std::shared_ptr<GameResources::AtlasSpritesResource> itemIcons,
                                 const ChestShopServices& services) {
  services_ = services;
  itemIcons_ = std::move(itemIcons);
  Injection::ScenicInjector::Inject(*this);
  if (services_.shop) prices_ = services_.shop->OnPricesUpdated.Connect([this] { UpdatedPrices(); });
  // Wires one arrow: -1 selects the previous offer, +1 the next. A missing button is skipped.
  auto arrow = [this](const char* path, int32_t direction) {
    Engine::Ui::Element* element = root_->Find(path);
    if (auto* button = element ? element->Get<Engine::Ui::Button>() : nullptr)
      subscriptions_.Add(button->OnClick().Subscribe([this, direction] {
        if (carousel_ != nullptr) carousel_->SelectNextChild(direction);
      }));
  };
  arrow("btnPrev", -1);
  arrow("btnNext", +1);
  if (carousel_ != nullptr) {
    subscriptions_.Add(carousel_->ChangeSelectItem().Subscribe([this] { OnChangeSelectItem(); }));
    subscriptions_.Add(carousel_->BeginDrag().Subscribe([this] { OnBeginDrag(); }));
  }
}

void OfferPackController::Initialize() {
  if (carousel_ == nullptr || !services_.shop || !offerManager_) return;
  carousel_->Initialize();
  Engine::Ui::Element* templates = root_->Find("Templates");
  Engine::Ui::Element* content = carousel_->Owner().Find("Content");
  if (templates == nullptr || content == nullptr) return;
  for (const auto& slotTemplate : templates->Children()) {
    const std::string& id = slotTemplate->Name();
    const OfferPackData* data = nullptr;
    // A template whose name the shop does not know is logged and skipped; the others are still
    // built.
    if (!services_.shop->OfferPacks().TryGetData(id, data) || data == nullptr) {
      CoreLogic::Debug::LogWarning(fmt::format("Missing {0} in {1}", id, "OfferPackSystem"));
      continue;
    }
    // This already counts as the question for the current opening, and UpdateViews reuses the
    // answer. A refused offer gets no slot, and later updates only go over the slots made here.
    if (!CanShowOffer(id)) continue;
    Engine::Ui::Element& made = content->Adopt(slotTemplate->Clone());
    made.SetActive(true);
    // Held through a pointer because the click handler captures the slot's address, which must not
    // change while the vector grows.
    auto slot = std::make_unique<OfferPackSlotView>(made, id);
    // Inject before Initialize, which needs the shop manager to fetch the reward.
    slot->Inject(itemIcons_, services_, offerManager_);
    slot->Initialize(*data, [this](const OfferPackData& pack) { OnClickBuy(pack); });
    slots_.push_back(std::move(slot));
  }
}

void OfferPackController::OnAfterEnabled() {
  if (services_.bus) services_.bus->SubscribeTo<&OfferPackController::OfferTimeIsOverHandler>(this);
  UpdateViews();
}

void OfferPackController::OnBeforeDisabled() {
  if (services_.bus) services_.bus->UnSubscribeFrom<&OfferPackController::OfferTimeIsOverHandler>(this);
  // Forgetting the answers lets the next opening ask the offer rules afresh.
  askedThisOpening_.clear();
}

void OfferPackController::UpdateViews() {
  // A section that hid itself for want of an offer looks again.
  if (Engine::Ui::Element* parent = root_->Parent(); parent == nullptr || !parent->ActiveInHierarchy())
    return;
  for (const auto& slot : slots_) slot->UpdateView(CanShowOffer(slot->Id()));
  UpdateCarousel();
  // The carousel is back on its first offer: the arrows follow.
  OnChangeSelectItem();
}

void OfferPackController::UpdatedPrices() {
  // Prices only: visibility, carousel position and arrows stay as they are.
  for (const auto& slot : slots_) slot->UpdatePrice();
}

bool OfferPackController::CanShowOffer(const std::string& offerId) {
  if (!offerManager_) return false;
  // Asking activates a quiet offer and starts its time again: once an opening, whatever redraws it.
  const auto [answer, first] = askedThisOpening_.try_emplace(offerId, false);
  if (first) answer->second = offerManager_->CanShowOfferInShop(offerId);
  bool limited = false;
  int32_t left = 0;
  // The stored answer alone is not enough. An offer allowed at the start of the opening still
  // disappears once its last purchase is used or its state no longer shows it, whereas a refused
  // one stays refused until the next opening.
  return answer->second && MayShow(*offerManager_, offerId, limited, left);
}

void OfferPackController::OnClickBuy(const OfferPackData& pack) {
  if (!services_.shop) return;
  // Checked before the loader is pushed, so an inactive shop leaves only the message and no loader
  // to remove.
  if (!services_.shop->IsActive()) {
    if (services_.bus) services_.bus->PushEvent(Meta_SystemMessageEvent{"Window_shop_system_connection"});
    return;
  }
  if (services_.bus) services_.bus->PushEvent(ShowProcessingLoaderEvent{"system_purchase_processing"});
  // The store may answer after the controller is gone; the weak token is tested before `this` is
  // used.
  services_.shop->TryToBuyOfferPack(
      pack, [this, alive = std::weak_ptr<int>(alive_)](const CoreLogic::Shop::IapResult& result,
                                                       const Bundle& reward) {
        if (!alive.expired()) OnPackBought(result, reward);
      });
}

void OfferPackController::OnPackBought(const CoreLogic::Shop::IapResult& result, const Bundle& reward) {
  if (services_.bus) services_.bus->PushEvent(HideProcessingLoaderEvent{});
  // An unsuccessful purchase only removes the loader; nothing is redrawn.
  if (!result.IsSuccess()) return;
  if (services_.bus) services_.bus->PushEvent(CoreLogic::Rewards::RewardPopupEvent{reward, false, {}, {}});
  // Redrawn at once because the purchase may have used up the offer: with one left before, the
  // slot now hides and the carousel closes the gap.
  UpdateViews();
}

void OfferPackController::OfferTimeIsOverHandler(const CoreLogic::Shop::Events::OfferTimeIsOverEvent& event) {
  if (event.Data == nullptr) return;
  // Only the slot whose time ran out is redrawn, but the carousel is updated in any case, since a
  // slot may have left it.
  for (const auto& slot : slots_)
    if (slot->Id() == event.Data->ID()) slot->UpdateView(CanShowOffer(slot->Id()));
  UpdateCarousel();
}

void OfferPackController::UpdateCarousel() {
  // The carousel lays the slots shown or hidden just now out itself before it rests on the first.
  if (carousel_ != nullptr) carousel_->UpdateViews();
  CheckZeroChildrenCountCase();
}

void OfferPackController::CheckZeroChildrenCountCase() {
  // Read after the carousel's own update, so the count includes the latest change. A section
  // without offers switches itself off and comes back on when there is one again.
  const bool any = carousel_ != nullptr && carousel_->ChildCount > 0;
  if (root_->ActiveSelf() != any) root_->SetActive(any);
}

void OfferPackController::ShowArrow(const char* path, bool active) const {
  if (Engine::Ui::Element* arrow = root_->Find(path)) arrow->SetActive(active);
}

void OfferPackController::OnChangeSelectItem() {
  if (carousel_ == nullptr) return;
  // Select counts from zero. With three offers, 0 shows only the next arrow, 1 shows both and 2
  // only the previous one; a single offer shows neither.
  ShowArrow("btnPrev", carousel_->Select != 0);
  ShowArrow("btnNext", carousel_->ChildCount != carousel_->Select + 1);
}

// Both arrows are hidden while the player drags. OnChangeSelectItem sets them again from the
// selected offer.
void OfferPackController::OnBeginDrag() {
  ShowArrow("btnPrev", false);
  ShowArrow("btnNext", false);
}

void OfferPackController::ClearSlots() {
  // The cloned elements belong to the carousel's content, so clearing the vector would remove the
  // views and leave the clones. They are destroyed first, while the slots still know them.
  for (const auto& slot : slots_) slot->Root().Destroy();
  slots_.clear();
}

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
