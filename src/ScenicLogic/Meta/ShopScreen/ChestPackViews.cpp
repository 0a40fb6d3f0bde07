/*
 * Draws the chest slots of the shop and carries a click on one through to an opened pack.
 * ChestPackController builds the slots from the element tree, then needs Inject, Initialize and
 * UpdateViews in that order: services first, then the pack each slot names, then the texts. A
 * button remembers the way to pay chosen at its last UpdateView, and a click passes that way with
 * the pack to ChestPackPostPurchase. A reward from the shop leads back to the controller, which
 * announces the chest window and redraws the slots. Packs are borrowed by pointer from the shop's
 * table.
 */
#include "ScenicLogic/Meta/ShopScreen/ChestPackViews.h"

#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/BattleLogic/IBattleProgression.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "Engine/Random.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Defaults/ConstDefaults.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/ButtonSqueezeAnimationOnClick.h"
#include "ScenicLogic/Meta/IMetaScreenData.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/ShopScreen/ChestAnimation.h"
#include "ScenicLogic/Meta/ShopScreen/TimerToOpen.h"
#include "ScenicLogic/TamberWorks/Notification.h"

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

using CoreLogic::Shop::ChestKeyType;
using CoreLogic::Shop::Data::ChestPackData;

namespace {

// Walks the tree depth first, the element itself included, so a card may sit at any depth. The
// pointers are borrowed from the elements: the list must not be used after those are gone.
void CollectCards(Engine::Ui::Element& element, std::vector<CardAnimation*>& cards) {
  if (auto* card = element.Get<CardAnimation>()) cards.push_back(card);
  for (const auto& child : element.Children()) CollectCards(*child, cards);
}

}  // namespace

ChestShopServices ChestShopServices::From(CoreLogic::Container::IServiceProvider& provider,
                                          const Engine::Time* time) {
  ChestShopServices services;
  // The clock is a plain pointer, unlike the shared services: it must outlive the click
  // subscriptions built on it.
  services.time = time;
  services.bus = provider.GetService<CoreLogic::Events::EventManager>();
  services.shop = provider.GetService<CoreLogic::Shop::ShopManager>();
  services.localization = provider.GetService<Localization::LocalizationManager>();
  services.progression = provider.GetService<CoreLogic::BattleLogic::IBattleProgression>();
  services.tweens = provider.GetService<Engine::Tween::TweenManager>();
  services.items = provider.GetService<CoreLogic::Items::ItemsManager>();
  services.ads = provider.GetService<CoreLogic::Advertisement::AdvertisementManager>();
  return services;
}

// ---- ChestPackPostPurchase ------------------------------------------------------------------------

ChestPackPostPurchase::ChestPackPostPurchase(std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                                             std::shared_ptr<CoreLogic::Shop::ShopManager> shopManager,
                                             PackBoughtCallback onPackBought)
    : eventManager_(std::move(eventManager)),
      shopManager_(std::move(shopManager)),
      onPackBoughtCallback_(std::move(onPackBought)) {}

// The event takes its own copy of the pack's ID, so it does not depend on the pack staying alive.
void ChestPackPostPurchase::Opened(const ChestPackData& pack, BuyButtonType type) const {
  if (eventManager_) eventManager_->PushEvent(LootBoxOpenedEvent{pack.ID(), type});
}

// Free, key and gold report through the shop's return value, so the opening is announced here; an
// advert has no result yet when the call returns. The reward itself comes through the bound
// callbacks, which hold a plain `this`: this object has to live until the shop has answered.
void ChestPackPostPurchase::OnClickBuy(const ChestPackData& pack, BuyButtonType type) {
  if (!shopManager_) return;
  using std::placeholders::_1;
  using std::placeholders::_2;
  bool opened = false;
  switch (type) {
    case BuyButtonType::Free:
      opened = shopManager_->TryToBuyChestPackFree(
          pack, std::bind(&ChestPackPostPurchase::OnPackBoughtFree, this, _1, _2));
      break;
    case BuyButtonType::Ads:
      // Told from the advert's end, once it has paid: a failed advert is no opening.
      shopManager_->TryToBuyChestPackForAds(pack,
                                            std::bind(&ChestPackPostPurchase::OnPackBoughtAds, this, _1, _2));
      return;
    case BuyButtonType::Key:
      opened = shopManager_->TryToBuyChestPackForKey(
          pack, std::bind(&ChestPackPostPurchase::OnPackBoughtForKey, this, _1, _2));
      break;
    case BuyButtonType::HardPrice:
      opened = shopManager_->TryToBuyChestPackForHard(
          pack, std::bind(&ChestPackPostPurchase::OnPackBoughtForHard, this, _1, _2));
      break;
    // Any other type buys nothing and announces nothing.
    default:
      return;
  }
  if (opened) Opened(pack, type);
}

void ChestPackPostPurchase::OnPackBoughtFree(const ChestPackData& pack, const Bundle& reward) const {
  if (reward && onPackBoughtCallback_) onPackBoughtCallback_(pack, reward);
}

// An empty reward means the advert did not pay: the player gets the connection message, and
// neither the opening event nor the callback follows. With a reward the opening is announced
// before the callback shows it.
void ChestPackPostPurchase::OnPackBoughtAds(const ChestPackData& pack, const Bundle& reward) const {
  if (!reward) {
    if (eventManager_) eventManager_->PushEvent(Meta_SystemMessageEvent{"Window_shop_system_connection"});
    return;
  }
  Opened(pack, BuyButtonType::Ads);
  if (onPackBoughtCallback_) onPackBoughtCallback_(pack, reward);
}

void ChestPackPostPurchase::OnPackBoughtForKey(const ChestPackData& pack, const Bundle& reward) const {
  if (reward && onPackBoughtCallback_) onPackBoughtCallback_(pack, reward);
}

// Gold is the one way where an empty reward leads the player on: the events ask for the special
// window, then the hard currency screen, then show the gold message, queued in that order. The
// free and key ways stay silent without a reward.
void ChestPackPostPurchase::OnPackBoughtForHard(const ChestPackData& pack, const Bundle& reward) const {
  if (reward) {
    if (onPackBoughtCallback_) onPackBoughtCallback_(pack, reward);
    return;
  }
  if (!eventManager_) return;
  eventManager_->PushEvent(Meta_ShopSpecialWindowEvent{});
  eventManager_->PushEvent(Meta_ScreenRequestedEvent{&ShopMetaScreenData::HardCurrency()});
  eventManager_->PushEvent(Meta_SystemMessageEvent{"Window_shop_system_gold"});
}

// ---- ChestPackButtonOpen --------------------------------------------------------------------------

ChestPackButtonOpen::ChestPackButtonOpen(Engine::Ui::Element& root) : root_(&root) {}

// The handler captures `this`, so the button view must keep its address from here on. It reads the
// pack, the action and the type at the moment of the click, which lets Inject run before Set and
// lets UpdateView change the way to pay without subscribing again.
void ChestPackButtonOpen::Inject(const ChestShopServices& services) {
  shopManager_ = services.shop;
  localization_ = services.localization;
  auto* button = root_->Get<Engine::Ui::Button>();
  if (button == nullptr) return;
  // Takes its argument generically so that one handler serves both the throttled and the plain
  // click stream.
  const auto handler = [this](const auto&) { OnClick(); };
  click_ = services.time
               ? Defaults::ConstDefaults::Throttle::Clicks(button->OnClick().AsObservable(), *services.time)
                     .Subscribe(handler)
               : button->OnClick().AsObservable().Subscribe(handler);
}

void ChestPackButtonOpen::Set(const ChestPackData* data, ClickAction clickAction) {
  data_ = data;
  clickAction_ = std::move(clickAction);
}

void ChestPackButtonOpen::OnClick() const {
  if (data_ != nullptr && clickAction_) clickAction_(*data_, type_);
}

// Does nothing when the path or its Text is missing, so a layout may leave parts out. The font is
// read again at each write, so a changed current font is picked up by the next refresh.
void ChestPackButtonOpen::Write(const char* path, const std::string& text) const {
  Engine::Ui::Element* element = root_->Find(path);
  auto* label = element ? element->Get<Engine::Ui::Text>() : nullptr;
  if (label == nullptr) return;
  if (localization_) label->SetFont(localization_->CurrentFontName());
  label->SetValue(text);
}

// Picks the first way that applies, in the order free, advert, sale, key, full price, and stores
// it in type_ for the next click. The order matters: a pack that is on sale and also has a usable
// key shows the sale. Without a pack or a shop the old face and type stay.
void ChestPackButtonOpen::UpdateView(bool isFirstOpen) {
  if (data_ == nullptr || !shopManager_) return;
  const ChestPackData& pack = *data_;
  const auto translate = [this](std::string_view key) {
    return localization_ ? localization_->GetTranslation(key) : std::string(key);
  };
  const int32_t count = shopManager_->PackAvailableForPurchase(pack);
  Engine::Ui::Element* badgeElement = root_->Find("badge");
  auto* badge = badgeElement ? badgeElement->Get<::TamberWorks::Notification>() : nullptr;
  if (badge != nullptr) {
    const auto* settings = root_->Get<ChestPackButtonOpenSettings>();
    // The badge needs a count above zero and no setting against it: a count of 2 without a
    // settings widget shows "2", a count of 0 hides the badge.
    badge->SetActive(count > 0 && (settings == nullptr || !settings->DontUseNotification()));
    Write("badge/text", std::to_string(count));
  }
  // All panels go off first, so the face of the previous refresh cannot stay visible beside the
  // new one.
  for (const char* panel : {"free", "ads", "key", "price", "sale"})
    if (Engine::Ui::Element* element = root_->Find(panel)) element->SetActive(false);
  const auto show = [this](const char* panel) {
    if (Engine::Ui::Element* element = root_->Find(panel)) element->SetActive(true);
  };
  // Stays empty for the sale and full price faces, which leave the badge's colour as it was.
  std::optional<::TamberWorks::NotificationIconColor> color;
  if (shopManager_->CanBuyChestPackForFree(pack)) {
    type_ = BuyButtonType::Free;
    show("free");
    Write("free/text", translate("Window_shop_safe_free"));
    color = ::TamberWorks::NotificationIconColor::Red;
  } else if (shopManager_->CanBuyChestPackForAds(pack)) {
    type_ = BuyButtonType::Ads;
    show("ads");
    Write("ads/text", "<sprite name=AD> " + translate("Window_shop_safe_ads"));
    color = ::TamberWorks::NotificationIconColor::Green;
  } else if (shopManager_->IsDiscountOnPack(pack)) {
    // Same type as the full price below: the click says only that gold is paid, not which of the
    // two prices was on show.
    type_ = BuyButtonType::HardPrice;
    show("sale");
    Write("sale/old", "<sprite name=Gold> " + std::to_string(pack.HardPrice));
    Write("sale/new", "<sprite name=Gold> " + std::to_string(pack.HardPriceSale));
  } else if (pack.Key != ChestKeyType::None && shopManager_->CanBuyChestPackForKey(pack.Key)) {
    type_ = BuyButtonType::Key;
    show("key");
    // Reads as keys needed over keys owned: an Old key pack with 3 keys gives the old_key sprite
    // followed by "1/3".
    Write("key/text",
          std::string(pack.Key == ChestKeyType::Old ? "<sprite name=old_key>" : "<sprite name=rich_key>") +
              "1/" + std::to_string(shopManager_->GetChestKeyAmount(pack.Key)));
    color = ::TamberWorks::NotificationIconColor::Red;
  } else {
    type_ = BuyButtonType::HardPrice;
    show("price");
    Write("price/title", translate(isFirstOpen ? "Window_shop_safe_open_1" : "Window_shop_safe_open_2"));
    Write("price/text", "<sprite name=Gold> " + std::to_string(pack.HardPrice));
  }
  if (badge != nullptr && color) badge->SetViewColor(*color);
}

// The squeeze is reset before the button's state changes. Each half is skipped when its widget is
// missing.
void ChestPackButtonOpen::Enable(bool interactable, bool reset) {
  if (reset)
    if (auto* squeeze = root_->Get<ButtonSqueezeAnimationOnClickButton>()) squeeze->ResetState();
  if (auto* button = root_->Get<Engine::Ui::Button>()) button->SetInteractable(interactable);
}

float ChestPackButtonOpen::UnSqueezeAnimationDuration() const {
  const auto* squeeze = root_->Get<ButtonSqueezeAnimationOnClickButton>();
  return squeeze ? squeeze->UnSqueezeAnimationDuration() : 1.0f;
}

// ---- ChestPackSlotView ----------------------------------------------------------------------------

ChestPackSlotView::ChestPackSlotView(Engine::Ui::Element& root)
    : root_(&root), buttonOpen_(root.Find("button") ? *root.Find("button") : root) {}

// The countdown is a widget of the element tree, so it gets its services from the injector instead
// of from `services`. The button view sits on the "button" child, or on the slot's own element
// when there is no such child.
void ChestPackSlotView::Inject(const ChestShopServices& services) {
  shopManager_ = services.shop;
  localization_ = services.localization;
  if (Engine::Ui::Element* timer = root_->Find("timer"))
    if (auto* countdown = timer->Get<TimerToOpen>()) Injection::ScenicInjector::Inject(*countdown);
  buttonOpen_.Inject(services);
}

// The element's name is the key into the chest pack table, so renaming a slot in the layout
// changes which pack it sells.
const std::string& ChestPackSlotView::Id() const {
  return root_->Name();
}

void ChestPackSlotView::Initialize(const ChestPackData* data, ChestPackButtonOpen::ClickAction clickAction) {
  data_ = data;
  if (Engine::Ui::Element* timer = root_->Find("timer"))
    if (auto* countdown = timer->Get<TimerToOpen>()) {
      // The table outlives the shop's views: the countdown only borrows the pack.
      countdown->Initialize(std::shared_ptr<const ChestPackData>(std::shared_ptr<const void>(), data));
      // When the countdown ends the slot redraws itself, since the way to open the pack may have
      // changed. Subscribing before the countdown's first update means an end raised during that
      // update is heard too.
      timerFinished_ = countdown->TimerFinished().Subscribe([this] { UpdateView(); });
      countdown->UpdateView();
    }
  buttonOpen_.Set(data, std::move(clickAction));
}

void ChestPackSlotView::UpdateView() {
  if (data_ == nullptr) return;
  const auto write = [this](const char* path, const std::string& text) {
    Engine::Ui::Element* element = root_->Find(path);
    auto* label = element ? element->Get<Engine::Ui::Text>() : nullptr;
    if (label == nullptr) return;
    if (localization_) label->SetFont(localization_->CurrentFontName());
    label->SetValue(text);
  };
  const auto translate = [this](const std::string& key) {
    return localization_ ? localization_->GetTranslation(key) : key;
  };
  write("header", translate(data_->Name));
  write("description", translate(data_->Description));
  // A pack without a guaranteed count leaves the line untouched, with whatever text the layout
  // gave it.
  if (data_->GuaranteedCount > 0 && shopManager_) {
    if (shopManager_->CanOpenChestPackWithGuaranteedReward(*data_)) {
      write("guaranteed", translate(data_->GuaranteedOpenText));
    } else {
      // The translated text is the pattern and the shop's count is its single argument, so a count
      // of 4 is passed in as "4".
      const std::string format = translate(data_->GuaranteedLockedText);
      write("guaranteed", Localization::LocalizationManager::Format(
                              format, {std::to_string(shopManager_->GetGuaranteedCount(*data_))}));
    }
  }
  buttonOpen_.UpdateView(true);
}

void ChestPackSlotView::Toggle(bool active) const {
  root_->SetActive(active);
}

// ---- ChestPackController --------------------------------------------------------------------------

ChestPackController::ChestPackController(Engine::Ui::Element& root) : root_(&root) {
  // The slots are complete before Inject runs. Their subscriptions capture slot addresses, so
  // adding to or removing from the vector after Inject would leave those captures dangling.
  if (Engine::Ui::Element* slots = root.Find("Slots"))
    for (const auto& slot : slots->Children()) slots_.emplace_back(*slot);
  CollectCards(root, cardAnimations_);
}

void ChestPackController::Inject(const ChestShopServices& services) {
  services_ = services;
  // Made anew on each Inject. The slots' click actions reach it through the controller's member,
  // so they use the current one.
  chestPackPostPurchase_ = std::make_unique<ChestPackPostPurchase>(
      services.bus, services.shop,
      [this](const ChestPackData& pack, Bundle reward) { OnPackBought(pack, reward); });
  for (ChestPackSlotView& slot : slots_) slot.Inject(services);
}

// Counts as level 0 without a progression service, which hides any pack whose UnlockLevel is above
// 0.
int32_t ChestPackController::HeroLevel() const {
  return services_.progression ? services_.progression->ProgressionLevel() : 0;
}

void ChestPackController::Initialize() {
  const int32_t level = HeroLevel();
  for (ChestPackSlotView& slot : slots_) {
    const ChestPackData* data = nullptr;
    // A slot must name a pack of the table.
    if (!services_.shop || !services_.shop->ChestPacks().TryGetData(slot.Id(), data)) {
      // The slot is skipped before it gets a pack, and UpdateViews skips it as well, so it stays
      // hidden.
      slot.Toggle(false);
      continue;
    }
    slot.Initialize(data, [this](const ChestPackData& pack, BuyButtonType type) {
      chestPackPostPurchase_->OnClickBuy(pack, type);
    });
    // The unlock level itself is enough: at level 5 a pack with UnlockLevel 5 shows, one with 6
    // does not.
    slot.Toggle(level >= data->UnlockLevel);
  }
  RefreshVisibility();
}

// Looks the packs up again and redraws hidden slots too, so a slot that unlocks now appears with
// current texts.
void ChestPackController::UpdateViews() {
  const int32_t level = HeroLevel();
  for (ChestPackSlotView& slot : slots_) {
    const ChestPackData* data = nullptr;
    if (!services_.shop || !services_.shop->ChestPacks().TryGetData(slot.Id(), data)) continue;
    slot.UpdateView();
    slot.Toggle(level >= data->UnlockLevel);
  }
  // Always recomputed: a section hidden until a level-up shows again at the next refresh.
  RefreshVisibility();
  if (services_.shop) services_.shop->SetIsChestsOnceAvailable(true);
}

// Asks for each slot's own flag, not whether it is visible on screen: inside a hidden section no
// slot is visible, so the section could never show again.
void ChestPackController::RefreshVisibility() const {
  bool any = false;
  for (const ChestPackSlotView& slot : slots_) any = any || slot.Root().ActiveSelf();
  root_->SetActive(any);
}

// The event carries the pack's address, so the pack must come from the table and not be a
// temporary. The redraw follows because the purchase may have changed keys, free openings or the
// guaranteed count.
void ChestPackController::OnPackBought(const ChestPackData& pack, const Bundle& reward) {
  if (!reward) return;
  if (services_.bus) services_.bus->PushEvent(Meta_ShopChestWindowEvent{&pack, reward});
  UpdateViews();
}

void ChestPackController::OnAfterEnabled(Engine::Random& random) {
  if (!services_.tweens) return;
  // Each card gets a random value of its own, so the cards do not move in step.
  for (CardAnimation* card : cardAnimations_) card->Play(*services_.tweens, random.Value());
}

// Needs no tween service, so it can be called even if the cards never started.
void ChestPackController::OnBeforeDisabled() {
  for (CardAnimation* card : cardAnimations_) card->Stop();
}

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
