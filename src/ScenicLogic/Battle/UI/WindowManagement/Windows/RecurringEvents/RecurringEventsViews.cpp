/*
 * Shows the event's offers as slots and its countdown as a header, both read from the recurring
 * events manager. The exchanger grows its slot list by cloning the first slot, and each slot works
 * out its button state from the exchange limit and the wallet. A purchase or a currency change
 * sends the slot through the same refresh. The header runs one countdown at a time, to the event's
 * end or to the next event, and asks the manager for the remaining time at each redraw. The views
 * keep references to the services and template elements, which must outlive them.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/RecurringEvents/RecurringEventsViews.h"

#include <algorithm>

#include <fmt/format.h>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Items/IInventoryItemData.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/RecurringInGameEvents/RecurringEventsManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/DailyQuestViews.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/ItemSlotExtensions.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

namespace {

using CoreLogic::Currency::CurrencyType;
namespace Slots = Meta::UI::Screens::InventoryScreen::ItemSlotExtensions;

Engine::Ui::Image* SlotImage(Engine::Ui::Element& root, const char* path) {
  Engine::Ui::Element* element = root.Find(path);
  return element != nullptr ? element->Get<Engine::Ui::Image>() : nullptr;
}

// A missing element or button yields an empty subscription, so a template may leave the button
// out.
Engine::Ui::Subscription SlotClick(Engine::Ui::Element& root, const char* path,
                                   std::function<void()> handler) {
  Engine::Ui::Element* element = root.Find(path);
  auto* button = element != nullptr ? element->Get<Engine::Ui::Button>() : nullptr;
  return button != nullptr ? button->OnClick().Subscribe(std::move(handler)) : Engine::Ui::Subscription();
}

void SetSpriteOf(Engine::Ui::Image* image, const std::string& sprite) {
  if (image != nullptr) image->SetSprite(sprite);
}

}  // namespace

// ---- offer slot

RecurringEventsExchangerSlot::RecurringEventsExchangerSlot(Engine::Ui::Element& root,
                                                           const RecurringEventsViewServices& services,
                                                           const ExchangerSlotSprites& sprites)
    : root_(root), services_(services), sprites_(sprites) {
  // Both handlers capture `this`, so a slot must keep its address. The exchanger therefore holds
  // slots through unique_ptr, and growing its vector does not move them.
  buy_ = SlotClick(root_, "buyButton", [this] { GetReward(); });
  preview_ = SlotClick(root_, "previewButton", [this] { ShowPreviewInfo(); });
}

void RecurringEventsExchangerSlot::SetData(
    const CoreLogic::RecurringInGameEvents::Data::RecurringEventsExchangeData* offer) {
  if (offer == nullptr) {
    root_.SetActive(false);
    return;
  }
  root_.SetActive(true);
  SetExchangeIcon(SlotImage(root_, "icon"), offer->RewardItemIcon, offer->RewardItemName, services_);
  SetupFrameView(offer->RewardItemName);
  // A count has no language of its own: the label keeps its font.
  if (Engine::Ui::Element* count = root_.Find("rewardCount"))
    if (auto* text = count->Get<Engine::Ui::Text>())
      text->SetValue(fmt::format("x{}", offer->RewardItemCount));
  // This has to be filled before the refresh below, which returns without drawing anything while
  // there is no data.
  exchangeData_ =
      ExchangeData{offer->ID(), offer->RewardItemName, offer->RewardItemCount, offer->ExchangeCost};
  UpdateGetButtonInteractivity();
  SetIconById(SlotImage(root_, "buyButton/currencyIcon"), sprites_.currencyIcon, services_);
}

// Starts from the authored default sprites and replaces each one separately when the item has its
// own. An unknown item, a missing icon table or an empty sprite name leaves the default in place.
void RecurringEventsExchangerSlot::SetupFrameView(const std::string& itemKey) {
  std::shared_ptr<const CoreLogic::Items::IInventoryItemData> item;
  if (services_.items) item = services_.items->GetItemDataById(itemKey);
  std::string background = sprites_.defaultRaritySprite;
  std::string frame = sprites_.defaultFrameSprite;
  if (item && services_.icons) {
    if (const std::string& own = Slots::GetBackgroundItem(*item, *services_.icons); !own.empty())
      background = own;
    if (const std::string& own = Slots::GetFrameItem(*item, *services_.icons); !own.empty()) frame = own;
  }
  SetSpriteOf(SlotImage(root_, "rarityBackground"), background);
  SetSpriteOf(SlotImage(root_, "frame"), frame);
}

void RecurringEventsExchangerSlot::UpdateGetButtonInteractivity() {
  if (!exchangeData_ || !services_.recurringEvents) return;
  auto& events = *services_.recurringEvents;
  // Disabled means the rules do not allow the exchange; Inactive means they do but the wallet
  // cannot cover the cost, or there is no wallet. With an exchange allowed at cost 50, the state
  // is Active if CanSpend accepts 50 and Inactive if it does not.
  state_ = ButtonState::Disabled;
  if (events.CanExchange(exchangeData_->Id))
    state_ = services_.currency &&
                     services_.currency->CanSpend(CurrencyType::RecurringCurrency, exchangeData_->Cost)
                 ? ButtonState::Active
                 : ButtonState::Inactive;
  CoreLogic::RecurringInGameEvents::ExchangeState exchange;
  // With 2 available of at most 5 the label reads "2/5"; an offer without a known state gets an
  // empty label instead of an old count.
  const std::string count = events.TryGetExchangeState(exchangeData_->Id, exchange)
                                ? fmt::format("{}/{}", exchange.AvailableCount, exchange.MaxCount)
                                : std::string();
  if (Engine::Ui::Element* available = root_.Find("availableCount"))
    if (auto* text = available->Get<Engine::Ui::Text>()) text->SetValue(count);
  Engine::Ui::Element* buy = root_.Find("buyButton");
  if (buy == nullptr) return;
  // Just the Active state accepts clicks. Disabled and Inactive both block them and differ in
  // their sprite.
  if (auto* button = buy->Get<Engine::Ui::Button>()) button->SetInteractable(state_ == ButtonState::Active);
  if (Engine::Ui::Element* cost = buy->Find("cost"))
    if (auto* text = cost->Get<Engine::Ui::Text>()) text->SetValue(std::to_string(exchangeData_->Cost));
  switch (state_) {
    case ButtonState::Disabled:
      SetSpriteOf(buy->Get<Engine::Ui::Image>(), sprites_.disabledButtonSprite);
      break;
    case ButtonState::Inactive:
      SetSpriteOf(buy->Get<Engine::Ui::Image>(), sprites_.inactiveButtonSprite);
      break;
    case ButtonState::Active:
      SetSpriteOf(buy->Get<Engine::Ui::Image>(), sprites_.activeButtonSprite);
      break;
  }
}

void RecurringEventsExchangerSlot::GetReward() {
  if (!exchangeData_ || !services_.recurringEvents) return;
  // TryExchange makes the final decision, whatever state the button was drawn in. After a refusal
  // the slot stays as it is; after a success the refresh updates the count and button without
  // relying on the currency signal.
  if (!services_.recurringEvents->TryExchange(exchangeData_->Id)) return;
  UpdateGetButtonInteractivity();
}

void RecurringEventsExchangerSlot::ShowPreviewInfo() {
  if (!exchangeData_ || !services_.items || !services_.bus) return;
  std::shared_ptr<const CoreLogic::Items::IInventoryItemData> item;
  if (services_.items->TryGetInventoryItemData(exchangeData_->ItemName, item) && item)
    services_.bus->PushEvent(Meta::ShopEquipmentInfoViewEvent{item.get()});
}

void RecurringEventsExchangerSlot::Bind() {
  // Catches up with currency changes that happened while the slot was unbound, before listening
  // for new ones.
  UpdateGetButtonInteractivity();
  if (services_.currency)
    currencyChanged_ =
        services_.currency->CurrencyAmountChanged().Connect([this] { UpdateGetButtonInteractivity(); });
}

// ---- offer list

RecurringEventsExchanger::RecurringEventsExchanger(Engine::Ui::Element& root,
                                                   const RecurringEventsViewServices& services,
                                                   ExchangerSlotSprites sprites)
    : root_(root), services_(services), sprites_(std::move(sprites)) {
  // The template's first slot is also the pattern for all later copies; without it the list stays
  // empty and SetupRewardsData does nothing. Slots are given the member `sprites_`, not the
  // parameter, because they keep a reference to it.
  if (Engine::Ui::Element* first = root_.Find("Offers/Viewport/Content/Slot0"))
    slots_.push_back(std::make_unique<RecurringEventsExchangerSlot>(*first, services_, sprites_));
}

void RecurringEventsExchanger::ResetScroll() {
  Windows::ResetScroll(root_, "Offers");
}

void RecurringEventsExchanger::SetupRewardsData() {
  if (slots_.empty()) return;
  // Gives the case without an event an empty list, so the loops below handle it unchanged: nothing
  // is filled and every slot is hidden.
  static const std::vector<CoreLogic::RecurringInGameEvents::Data::RecurringEventsExchangeData> kNone;
  const auto& offers = services_.recurringEvents && services_.recurringEvents->HasActiveEvent()
                           ? services_.recurringEvents->GetExchangeData()
                           : kNone;
  Engine::Ui::Element* content = root_.Find("Offers/Viewport/Content");
  for (size_t i = 0; i < offers.size(); ++i) {
    // Slots are made on demand and then reused. With one slot and four offers, indexes 1 to 3 are
    // cloned; a later call with four offers clones nothing.
    if (i >= slots_.size()) {
      if (content == nullptr) break;
      Engine::Ui::Element& copy = CloneRow(slots_.front()->Root(), *content, i);
      slots_.push_back(std::make_unique<RecurringEventsExchangerSlot>(copy, services_, sprites_));
      // The exchanger's own Bind has normally run before this copy exists, so without this call
      // the copy would miss currency changes until the next showing.
      slots_.back()->Bind();
    }
    slots_[i]->SetData(&offers[i]);
  }
  // A later event with fewer offers leaves nothing of the earlier one on show.
  for (size_t i = offers.size(); i < slots_.size(); ++i) slots_[i]->SetData(nullptr);
}

void RecurringEventsExchanger::Bind() {
  for (const auto& slot : slots_) slot->Bind();
}

void RecurringEventsExchanger::Unbind() {
  for (const auto& slot : slots_) slot->Unbind();
}

// ---- header

RecurringWindowAchievementTimer::RecurringWindowAchievementTimer(Engine::Ui::Element& root,
                                                                 Engine::Ui::Element* challengesButton,
                                                                 Engine::Ui::Element* rewardsButton,
                                                                 const RecurringEventsViewServices& services)
    : root_(root), challengesButton_(challengesButton), rewardsButton_(rewardsButton), services_(services) {}

void RecurringWindowAchievementTimer::SetShown(const char* path, bool shown) const {
  SetElementActive(root_, path, shown);
}

// Clears both labels, since Draw writes just the one that is ticking and the other would keep its
// last text.
void RecurringWindowAchievementTimer::EmptyTimers() const {
  SetEventLabel(root_, "timer", std::string(), services_);
  SetEventLabel(root_, "timerToEvent", std::string(), services_);
}

void RecurringWindowAchievementTimer::SetEventTimer() {
  if (challengesButton_ != nullptr) challengesButton_->SetActive(true);
  if (rewardsButton_ != nullptr) rewardsButton_->SetActive(true);
  // Emptied first so that an earlier event's title does not remain when no key or localization is
  // available.
  SetEventLabel(root_, "title", std::string(), services_);
  SetShown("title", true);
  std::string key;
  if (services_.recurringEvents && services_.recurringEvents->TryGetCurrentEventLocalizationKey(key) &&
      services_.localization)
    SetEventLabel(root_, "title", services_.localization->GetTranslation(key), services_);
  SetShown("completedTitle", false);
  SetShown("eventTimerTitle", true);
  SetShown("timerToEventTitle", false);
  EmptyTimers();
  // Must come last: if no time is known, the first draw hides the timer captions, and showing them
  // afterwards would undo that.
  StartTimer("timer");
}

void RecurringWindowAchievementTimer::SetTimerToEvent() {
  if (challengesButton_ != nullptr) challengesButton_->SetActive(false);
  if (rewardsButton_ != nullptr) rewardsButton_->SetActive(false);
  SetShown("title", false);
  SetShown("completedTitle", true);
  SetShown("eventTimerTitle", false);
  SetShown("timerToEventTitle", true);
  EmptyTimers();
  StartTimer("timerToEvent");
}

// Leaves the tab buttons and "completedTitle" as the current mode set them; just the title text,
// the captions and the countdowns go.
void RecurringWindowAchievementTimer::ClearTimerInfo() {
  SetEventLabel(root_, "title", std::string(), services_);
  SetShown("eventTimerTitle", false);
  SetShown("timerToEventTitle", false);
  EmptyTimers();
  StopTimer();
}

void RecurringWindowAchievementTimer::StartTimer(const char* text) {
  StopTimer();
  // The path doubles as the running flag, with null meaning stopped. The pointer is stored without
  // copying the text, so callers pass string literals. It is set before Draw, which writes to the
  // label it names.
  ticking_ = text;
  nextTickIn_ = 1.0f;
  Draw();
}

void RecurringWindowAchievementTimer::Tick(float seconds) {
  if (ticking_ == nullptr) return;
  nextTickIn_ -= seconds;
  if (nextTickIn_ > 0.0f) return;
  // Adding a second instead of resetting to one carries the overshoot over: with 0.1 left, a frame
  // of 0.25 gives -0.15 and then 0.85. A long frame draws once per call, and the shown time stays
  // right because Draw reads it afresh.
  nextTickIn_ += 1.0f;
  Draw();
}

void RecurringWindowAchievementTimer::Draw() {
  int64_t left = 0;
  // An unknown time also stops the ticker, so nothing is redrawn until SetEventTimer or
  // SetTimerToEvent starts it again.
  if (!services_.recurringEvents || !services_.recurringEvents->TryGetRemainingTime(left)) {
    ClearTimerInfo();
    return;
  }
  // The remaining time is in milliseconds, and a negative one counts as zero. For example,
  // 93,784,500 gives 93,784 seconds, drawn as "01:02:03:04" in days, hours, minutes and seconds.
  // Days are not wrapped, so 100 days or more take extra digits. With less than a second left the
  // label is empty, but the ticker keeps running.
  const int64_t seconds = std::max<int64_t>(left, 0) / 1000;
  const std::string text = seconds == 0 ? std::string()
                                        : fmt::format("{:02}:{:02}:{:02}:{:02}", seconds / 86'400,
                                                      seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
  SetEventLabel(root_, ticking_, text, services_);
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
