/*
 * Runs the special pack slots of the shop and the window that details one pack. The controller
 * binds each slot to the pack whose id is the name of the slot's element, and the slot asks
 * ShopManager for the box that goes with it. Clicks come back to the controller through the
 * callbacks given in Bind, and purchase answers end in OnPackBought, which reports them as events
 * on the bus. The information window is reached the same way, by an event that carries the pack
 * and the icon tables. Inject has to come before Initialize, and both before OnAfterEnabled starts
 * the countdown that Tick advances.
 */
#include "ScenicLogic/Meta/ShopScreen/SpecialPackViews.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleLogic/IBattleProgression.h"
#include "CoreLogic/Rewards/RewardsEvents.h"
#include "CoreLogic/Shop/Data/SpecialPackData.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/IMetaScreenData.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/ShopScreen/ShopInfoViewEvents.h"
#include "ScenicLogic/Meta/StageReward/StageRewardPanel.h"
#include "ScenicLogic/TamberWorks/Notification.h"

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

using CoreLogic::Shop::Data::ChestFreeOpenType;
using CoreLogic::Shop::Data::CrystalOpenType;
using CoreLogic::Shop::Data::SpecialPack;

namespace {

// A slot without this element, or whose element carries no Notification, is left as it is, so a
// layout may leave a badge out.
void SetBadge(Engine::Ui::Element& root, const char* path, bool shown) {
  Engine::Ui::Element* element = root.Find(path);
  if (auto* badge = element ? element->Get<::TamberWorks::Notification>() : nullptr) badge->SetActive(shown);
}

}  // namespace

void SetSpecialPackIcons(Engine::Ui::Element* icon, GameResources::AtlasSpritesResource* icons,
                         const std::string& packIcon, const std::string& boxIcon) {
  if (icon == nullptr) return;
  const auto set = [&](const char* path, const std::string& id) {
    Engine::Ui::Element* element = icon->Find(path);
    auto* image = element ? element->Get<Engine::Ui::Image>() : nullptr;
    if (image == nullptr) return;
    const std::string* sprite = icons ? icons->FindSprite(id) : nullptr;
    // Set even when no sprite was found: the same image is reused when a slot is bound again, and
    // skipping the call would leave the previous box's picture there.
    image->SetSprite(sprite ? *sprite : std::string());
  };
  set("pack", packIcon);
  set("box", boxIcon);
}

SpecialPackSlotView::SpecialPackSlotView(Engine::Ui::Element& root) : root_(&root) {}

// The element's name doubles as the pack id. Bind looks the pack up by it and GetSlotByData
// compares against it, so renaming a slot element in the layout ties it to another pack or to
// none.
const std::string& SpecialPackSlotView::Id() const {
  return root_->Name();
}

void SpecialPackSlotView::Inject(std::shared_ptr<GameResources::AtlasSpritesResource> shopIcons,
                                 const ChestShopServices& services) {
  icons_ = std::move(shopIcons);
  shopManager_ = services.shop;
  localization_ = services.localization;
}

// Needs Inject first, because the box comes from shopManager_. The click subscriptions are
// appended to clicks_, so a slot that is already bound has to go through Dispose before it is
// bound again, or one click would run several actions. With null data the slot stays unbound, and
// the controller then keeps it hidden.
void SpecialPackSlotView::Initialize(const SpecialPack* data, BuyAction clickAction,
                                     InfoAction clickInfoAction) {
  data_ = data;
  clickAction_ = std::move(clickAction);
  clickInfoAction_ = std::move(clickInfoAction);
  if (data_ == nullptr || !shopManager_) return;
  // Keeps the address of the box chosen at this moment. The slot doesn't follow a later change of
  // box by itself; UpdateTimer disposes and binds it again for that.
  specialPackBox_ = &shopManager_->GetSpecialPackBox(*data_);
  SetSpecialPackIcons(root_->Find("icon"), icons_.get(), data_->Data.Icon, specialPackBox_->Data.Icon);
  const auto listen = [this](const char* path, std::function<void()> action) {
    Engine::Ui::Element* element = root_->Find(path);
    if (auto* button = element ? element->Get<Engine::Ui::Button>() : nullptr)
      clicks_.push_back(button->OnClick().Subscribe(std::move(action)));
  };
  // Makes one click handler per way of opening. The handlers capture this slot's address, so slots
  // must not be moved or copied once bound; the controller fills its vector in the constructor,
  // before any binding. The pack is read at the time of the click, not when the handler is made.
  const auto buy = [this](CrystalOpenType type) {
    return [this, type] {
      if (data_ != nullptr && clickAction_) clickAction_(*data_, type);
    };
  };
  listen("infoButton", [this] {
    if (data_ != nullptr && clickInfoAction_) clickInfoAction_(*data_);
  });
  listen("hardButton", buy(CrystalOpenType::Hard));
  listen("adsButton", buy(CrystalOpenType::Ads));
  listen("freeButton", buy(CrystalOpenType::Free));
}

// Drops the subscriptions along with the pack and the callbacks, but keeps the injected services
// and icons, so Initialize can follow directly without another Inject.
void SpecialPackSlotView::Dispose() {
  clicks_.clear();
  data_ = nullptr;
  specialPackBox_ = nullptr;
  clickAction_ = nullptr;
  clickInfoAction_ = nullptr;
}

// Asks for the font on every write, so a change of language reaches the label with its next
// refresh. A missing element or label is skipped.
void SpecialPackSlotView::Write(const char* path, const std::string& text) const {
  Engine::Ui::Element* element = root_->Find(path);
  auto* label = element ? element->Get<Engine::Ui::Text>() : nullptr;
  if (label == nullptr) return;
  if (localization_) label->SetFont(localization_->CurrentFontName());
  label->SetValue(text);
}

// Rewrites everything that depends on the number of openings, so it has to run again after each
// purchase; OnPackBought does this for the slot concerned. An unbound slot is left untouched.
void SpecialPackSlotView::UpdateView() {
  if (data_ == nullptr || specialPackBox_ == nullptr || !shopManager_) return;
  // Without a localization manager the bare key is shown and the arguments are dropped.
  const auto translate = [this](const std::string& key, auto... args) {
    return localization_ ? localization_->GetTranslation(key, args...) : key;
  };
  const int32_t count = shopManager_->GetSpecialPackOpenCount(*data_);
  const int32_t max = data_->Data.MaxOpen;
  Write("remaining", translate("Window_shop_specialbox_remaining", max - count));
  Write("cost", fmt::format("<sprite name=Gold> {0}", shopManager_->SpecialPackPrice(*data_)));
  // All four buttons go off first and one is switched on at the end, so the button of an earlier
  // state can't stay visible next to the new one.
  for (const char* button : {"adsButton", "hardButton", "freeButton", "maximumButton"})
    if (Engine::Ui::Element* element = root_->Find(button)) element->SetActive(false);
  SetBadge(*root_, "adsButton/badge", false);
  SetBadge(*root_, "freeButton/badge", false);
  const char* chosen = "hardButton";
  // Only the first opening can be free or for an advert. With MaxOpen 5 and OpenType Free, count 0
  // shows the free button and 5 remaining, count 1 to 4 shows the hard button, and count 5 shows
  // the maximum button with 0 remaining.
  if (count == 0) {
    if (data_->Data.OpenType == ChestFreeOpenType::Free) {
      SetBadge(*root_, "freeButton/badge", true);
      chosen = "freeButton";
    } else if (data_->Data.OpenType == ChestFreeOpenType::Ads) {
      SetBadge(*root_, "adsButton/badge", true);
      chosen = "adsButton";
    }
  }
  // Comes after the choice above so that the limit wins over it: a pack with MaxOpen 0 shows the
  // maximum button even when its first opening would be free.
  if (count >= max) chosen = "maximumButton";
  if (Engine::Ui::Element* element = root_->Find(chosen)) element->SetActive(true);
  Write("header", translate(specialPackBox_->Data.Name));
  Write("description", translate(specialPackBox_->Data.Description));
}

void SpecialPackSlotView::Toggle(bool active) const {
  root_->SetActive(active);
}

// ---- SpecialPackController -----------------------------------------------------------------------

SpecialPackController::SpecialPackController(Engine::Ui::Element& root) : root_(&root) {
  if (Engine::Ui::Element* list = root.Find("Slots"))
    for (const auto& slot : list->Children()) slots_.emplace_back(*slot);
}

// Destroying alive_ makes the weak pointers held by pending purchase answers expire, which is what
// keeps them from calling into a destroyed controller.
SpecialPackController::~SpecialPackController() = default;

void SpecialPackController::Inject(std::shared_ptr<GameResources::AtlasSpritesResource> itemIcons,
                                   std::shared_ptr<GameResources::AtlasSpritesResource> shopIcons,
                                   const ChestShopServices& services) {
  services_ = services;
  itemIcons_ = std::move(itemIcons);
  shopIcons_ = std::move(shopIcons);
  // Passes the member, since the parameter was moved from just above.
  for (SpecialPackSlotView& slot : slots_) slot.Inject(shopIcons_, services);
}

// Used for the first binding and again at each new day. An id the shop doesn't know gives a null
// pack, which leaves the slot unbound and hidden by UpdateView. The callbacks capture this
// controller, which is neither copyable nor assignable, so the address stays valid while the slots
// live.
void SpecialPackController::Bind(SpecialPackSlotView& slot) {
  const SpecialPack* pack = nullptr;
  if (services_.shop && !services_.shop->SpecialPacks().TryGetData(slot.Id(), pack)) pack = nullptr;
  slot.Initialize(
      pack, [this](const SpecialPack& bought, CrystalOpenType type) { OnClickBuyButton(bought, type); },
      [this](const SpecialPack& shown) { OnClickInfoButton(shown); });
}

void SpecialPackController::Initialize() {
  for (SpecialPackSlotView& slot : slots_) Bind(slot);
}

// Counts as level 0 without a progression service, so packs with an UnlockLevel above 0 stay
// hidden.
int32_t SpecialPackController::HeroLevel() const {
  return services_.progression ? services_.progression->ProgressionLevel() : 0;
}

// Shows the slots and the time left at once, then sets the first tick a full second ahead. Without
// the early return a section inside a closed screen would start counting unseen.
void SpecialPackController::OnAfterEnabled() {
  if (!root_->ActiveInHierarchy()) return;
  UpdateViews();
  UpdateTimer();
  counting_ = true;
  untilTick_ = 1.0f;
}

void SpecialPackController::OnBeforeDisabled() {
  counting_ = false;
}

void SpecialPackController::Tick(float realSeconds) {
  if (!counting_) return;
  untilTick_ -= realSeconds;
  if (untilTick_ > 0.0f) return;
  // Adds a second instead of resetting to one, so the overshoot of a frame isn't lost: 0.01 left
  // and a frame of 0.03 gives -0.02, and the next wait is 0.98. A call refreshes at most once,
  // however long the frame was.
  untilTick_ += 1.0f;
  UpdateTimer();
}

void SpecialPackController::UpdateView(SpecialPackSlotView& slot) const {
  const bool shown = slot.Data() != nullptr && HeroLevel() >= slot.Data()->Data.UnlockLevel;
  slot.Toggle(shown);
  if (shown) slot.UpdateView();
}

// Switches the whole section off when no slot is shown. ActiveSelf is the slot's own switch, so
// the result doesn't depend on whether the section itself is active yet.
void SpecialPackController::UpdateViews() {
  bool any = false;
  for (SpecialPackSlotView& slot : slots_) {
    UpdateView(slot);
    any = any || slot.Root().ActiveSelf();
  }
  root_->SetActive(any);
}

void SpecialPackController::UpdateTimer() {
  if (!services_.shop) return;
  int64_t left = services_.shop->TimeToUpdateSpecialPack();
  // The rules start the new day as soon as they are asked after the old one ran out, so a countdown that
  // went up is a new day as much as one that reached 0.
  const bool newDay = left <= 0 || (lastLeft_ >= 0 && left > lastLeft_);
  // The shop is asked to turn the day before the slots are bound again below, so that they pick up
  // the new box, and the time is read again for the label. The first reading can't count as a
  // rise, because lastLeft_ is still -1.
  if (left <= 0) {
    services_.shop->UpdateSpecialPackTimer();
    left = services_.shop->TimeToUpdateSpecialPack();
  }
  lastLeft_ = left;
  if (newDay) {
    for (SpecialPackSlotView& slot : slots_) {
      slot.Dispose();
      Bind(slot);
      UpdateView(slot);
    }
  }
  // Whole minutes, rounded down: 5,430,000 ms is 90 minutes and reads "1h 30m", and the last
  // minute reads "0h 0m".
  const int64_t minutes = left / 60'000;
  Engine::Ui::Element* timer = root_->Find("timer");
  auto* label = timer ? timer->Get<Engine::Ui::Text>() : nullptr;
  if (label == nullptr) return;
  if (services_.localization) label->SetFont(services_.localization->CurrentFontName());
  label->SetValue(fmt::format("{0}h {1}m", minutes / 60, minutes % 60));
}

void SpecialPackController::OnClickBuyButton(const SpecialPack& pack, CrystalOpenType openType) {
  if (!services_.shop) return;
  // The answer may arrive after this controller is destroyed, so it checks alive_ through a weak
  // pointer before it touches this. Capturing the shared pointer itself would keep the check true
  // forever.
  const auto answer = [this, alive = std::weak_ptr<int>(alive_), openType](const SpecialPack& bought,
                                                                           Bundle reward) {
    if (!alive.expired()) OnPackBought(bought, reward, openType);
  };
  switch (openType) {
    case CrystalOpenType::Hard:
      services_.shop->TryToBuySpecialPackForHard(pack, answer);
      return;
    case CrystalOpenType::Ads:
      services_.shop->TryToBuySpecialPackForAds(pack, answer);
      return;
    case CrystalOpenType::Free:
      services_.shop->TryToBuySpecialPackForFree(pack, answer);
      return;
  }
  throw std::out_of_range("openType");
}

void SpecialPackController::OnPackBought(const SpecialPack& pack, const Bundle& reward,
                                         CrystalOpenType openType) {
  if (!services_.bus) return;
  // An empty reward means the purchase didn't go through. For hard currency that leads to the
  // top-up strip, the currency screen and a message; for the other two ways a connection message
  // is enough.
  if (!reward) {
    if (openType == CrystalOpenType::Hard) {
      services_.bus->PushEvent(Meta_ShopSpecialWindowEvent{});
      services_.bus->PushEvent(Meta_ScreenRequestedEvent{&ShopMetaScreenData::HardCurrency()});
      services_.bus->PushEvent(Meta_SystemMessageEvent{"Window_shop_system_gold"});
    } else {
      services_.bus->PushEvent(Meta_SystemMessageEvent{"Window_shop_system_connection"});
    }
    return;
  }
  services_.bus->PushEvent(CoreLogic::Rewards::RewardPopupEvent{reward, false, {}, {}});
  // The opening changed the count, and with it the price, the remaining number and possibly the
  // button, so the slot is redrawn here.
  if (SpecialPackSlotView* slot = GetSlotByData(pack)) slot->UpdateView();
  const BuyButtonType opened = openType == CrystalOpenType::Hard  ? BuyButtonType::HardPrice
                               : openType == CrystalOpenType::Ads ? BuyButtonType::Ads
                                                                  : BuyButtonType::Free;
  services_.bus->PushEvent(LootBoxOpenedEvent{pack.Data.ID(), opened});
}

void SpecialPackController::OnClickInfoButton(const SpecialPack& pack) const {
  if (services_.bus) services_.bus->PushEvent(SpecialPackInfoViewEvent{&pack, itemIcons_, shopIcons_});
}

SpecialPackSlotView* SpecialPackController::GetSlotByData(const SpecialPack& pack) {
  for (SpecialPackSlotView& slot : slots_)
    if (slot.Id() == pack.Data.ID()) return &slot;
  return nullptr;
}

// ---- SpecialPackInfoView -------------------------------------------------------------------------

SpecialPackInfoView::SpecialPackInfoView(Engine::Ui::Element& root) : ShopInfoViewBase(root) {}

SpecialPackInfoView::~SpecialPackInfoView() {
  if (eventManager_) eventManager_->UnSubscribeFrom<&SpecialPackInfoView::OnSpecialPackInfoViewEvent>(this);
}

void SpecialPackInfoView::Inject(const ChestShopServices& services) {
  shopManager_ = services.shop;
  localization_ = services.localization;
  if (Engine::Ui::Element* rewards = root_->FindByName("rewards"))
    if (auto* panel = rewards->Get<StageReward::StageRewardPanel>(); panel && services.tweens)
      panel->Inject(services.tweens);
}

// The base class takes the bus first. The subscription then goes through eventManager_, because
// the parameter has been moved from, and the destructor removes it through the same member.
void SpecialPackInfoView::Initialize(std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                                     std::shared_ptr<Engine::Tween::TweenManager> tweens,
                                     Engine::Ui::UiSystem* ui) {
  ShopInfoViewBase::Initialize(std::move(eventManager), std::move(tweens), ui);
  if (eventManager_) eventManager_->SubscribeTo<&SpecialPackInfoView::OnSpecialPackInfoViewEvent>(this);
}

// Both icon tables must be in place before Show, which fills the window straight away: shopIcons_
// serves the pack and box pictures, the item icons serve the rewards panel.
void SpecialPackInfoView::OnSpecialPackInfoViewEvent(const SpecialPackInfoViewEvent& event) {
  if (event.SpecialPackData() == nullptr) return;
  shopIcons_ = event.IconShopItems();
  if (Engine::Ui::Element* rewards = root_->FindByName("rewards"))
    if (auto* panel = rewards->Get<StageReward::StageRewardPanel>()) panel->Initialize(event.IconItems());
  Show(*event.SpecialPackData());
}

// Keeps the pack's address, so the pack must outlive its display. It is set first because
// GetPreparedForAnimation reads it, and the contents are filled before the entrance starts.
void SpecialPackInfoView::Show(const SpecialPack& pack) {
  specialPackData_ = &pack;
  EnableWholeView();
  GetPreparedForAnimation();
  StartWindowAnimation();
}

void SpecialPackInfoView::Write(const char* path, const std::string& text) const {
  Engine::Ui::Element* element = root_->FindByName(path);
  auto* label = element ? element->Get<Engine::Ui::Text>() : nullptr;
  if (label == nullptr) return;
  if (localization_) label->SetFont(localization_->CurrentFontName());
  label->SetValue(text);
}

// Looks the box up anew at each showing instead of taking it from the slot, so the texts, icons
// and rewards all come from the same current box.
void SpecialPackInfoView::GetPreparedForAnimation() {
  if (specialPackData_ == nullptr || !shopManager_) return;
  const auto& box = shopManager_->GetSpecialPackBox(*specialPackData_);
  SetSpecialPackIcons(root_->FindByName("icon"), shopIcons_.get(), specialPackData_->Data.Icon,
                      box.Data.Icon);
  Write("header", localization_ ? localization_->GetTranslation(box.Data.Name) : box.Data.Name);
  Write("description",
        localization_ ? localization_->GetTranslation(box.Data.Description) : box.Data.Description);
  Engine::Ui::Element* rewards = root_->FindByName("rewards");
  if (auto* panel = rewards ? rewards->Get<StageReward::StageRewardPanel>() : nullptr)
    panel->ShowReward(shopManager_->SpecialPacks().GetRewardItems(*specialPackData_, box.Data.ID()), false);
}

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
