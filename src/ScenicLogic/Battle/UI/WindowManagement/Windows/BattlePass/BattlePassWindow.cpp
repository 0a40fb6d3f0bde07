/*
 * Builds the battle pass window from its view and keeps it in step with BattlePassManager.
 * OnCreated makes one controller or popup per view element and wires their signals back to the
 * window; PrepareForShowing then fills them from the active season and joins the event bus. Clicks
 * go through the window to the manager, after which Refresh reads the manager's state again
 * instead of patching what is on screen. Bus events are heard between PrepareForShowing and
 * PrepareForHiding, so each opening has to redraw from scratch. Services and view elements may be
 * absent, which is why the setup methods test their pointers.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/BattlePass/BattlePassWindow.h"

#include <fmt/format.h>

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattlePass/BattlePassManager.h"
#include "CoreLogic/BattlePass/Events/BattlePassEvents.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/NoAds/NoAdsManager.h"
#include "CoreLogic/Rewards/RewardsEvents.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "Engine/KeptAssets.h"
#include "Engine/Resources.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/ScrollArea.h"
#include "Engine/Ui/Text.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/OfferViews.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/GameResources/CommonResources.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/IMetaScreenData.h"
#include "ScenicLogic/Meta/MetaEvents.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::BattlePass {

namespace Events = CoreLogic::BattlePass::Events;
using Offers::WidgetAt;

namespace {

// The season's time left: days and hours, hours and minutes, or minutes and seconds.
std::string TimeLeftText(int64_t milliseconds, const Localization::LocalizationManager* localization) {
  // Zero or less gives an empty text; SetupTimer also passes 0 when there is no manager.
  if (milliseconds <= 0) return {};
  const int64_t seconds = milliseconds / 1000;
  // Each unit is the remainder of the larger one. 93784000 ms is 93784 s: 1 day, then 7384 s left,
  // which is 2 hours, then 184 s, which is 3 minutes and 4 seconds. The day form takes "01" and
  // "02"; the minutes and seconds are dropped.
  const int64_t days = seconds / 86400;
  const int64_t hours = seconds % 86400 / 3600;
  const int64_t minutes = seconds % 3600 / 60;
  // Minutes and seconds are the default, replaced below by the largest unit that is at least one.
  // With 184000 ms neither branch applies and the arguments stay "03" and "04".
  std::string key = "Window_battle_pass_time_left_minutes";
  std::vector<std::string> args = {fmt::format("{:02}", minutes), fmt::format("{:02}", seconds % 60)};
  if (days >= 1) {
    key = "Window_battle_pass_time_left_days";
    args = {fmt::format("{:02}", days), fmt::format("{:02}", hours)};
  } else if (hours >= 1) {
    key = "Window_battle_pass_time_left_hours";
    args = {fmt::format("{:02}", hours), fmt::format("{:02}", minutes)};
  }
  return Localization::LocalizationManager::Format(Offers::TranslateOr(localization, key), args);
}

// The one place the window hands a taken reward to the reward popup.
void ShowRewardPopup(CoreLogic::Events::EventManager& bus,
                     std::shared_ptr<CoreLogic::Rewards::RewardItems> items) {
  bus.PushEvent(CoreLogic::Rewards::RewardPopupEvent{std::move(items), false, {}, {}});
}

}  // namespace

BattlePassWindow::BattlePassWindow() = default;

// The bus holds this window by raw pointer, so a window destroyed while still subscribed must
// leave it first. After a normal hide the call does nothing.
BattlePassWindow::~BattlePassWindow() {
  Unsubscribe();
}

void BattlePassWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  BattleWindowOf::InjectServices(provider);
  manager_ = provider.GetService<CoreLogic::BattlePass::BattlePassManager>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  currencyManager_ = provider.GetService<CoreLogic::Currency::CurrencyManager>();
  shopManager_ = provider.GetService<CoreLogic::Shop::ShopManager>();
  itemsManager_ = provider.GetService<CoreLogic::Items::ItemsManager>();
  localization_ = provider.GetService<Localization::LocalizationManager>();
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
  // The lambda holds its own copy of the manager pointer. Without the service noAdsEnabled_ stays
  // an empty function, which must be tested before it is called.
  if (auto noAds = provider.GetService<CoreLogic::NoAds::NoAdsManager>())
    noAdsEnabled_ = [noAds] { return noAds->IsEnable(); };
  // Without Resources all three asset pointers stay null, and the code that uses them has to allow
  // for that.
  if (const auto resources = provider.GetService<Engine::Resources>()) {
    battlePassIcons_ = Engine::LoadKept<GameResources::IconsResources>(*resources, battlePassIconsPath_);
    inventoryIcons_ = GameResources::AtlasSpritesResource::Load(*resources, inventoryIconsPath_,
                                                                provider.GetService<Engine::Log>().get());
    promoAssets_ = Engine::LoadKept<BattlePassPromoAssetsContainer>(*resources, promoAssetsPath_);
  }
}

// Null without a manager or an active season. A non-null result therefore also proves that
// manager_ is set, which SetupSeparator relies on.
const CoreLogic::BattlePass::BattlePassSeason* BattlePassWindow::Season() const {
  return manager_ ? manager_->Processor().ActiveSeason() : nullptr;
}

void BattlePassWindow::OnCreated() {
  Engine::Ui::Element* view = View();
  // Without a view no controller is built, so the methods that run later test their controller
  // before using it.
  if (view == nullptr) return;
  // The parts receive raw service pointers. The window's shared pointers keep those services
  // alive, and as they are declared before the controllers they are also released after them.
  Localization::LocalizationManager* localization = localization_.get();
  title_ = std::make_unique<BattlePassTitleController>(view->Find(kTitle), view->Find(kName),
                                                       titleLocalizationKey_, localization);
  progress_ = std::make_unique<BattlePassProgressBarController>(
      view->Find(kProgress), view->Find(kProgressLabel), localization, manager_.get());
  const RewardRowServices rowServices{manager_.get(), itemsManager_.get(), eventManager_.get(),
                                      battlePassIcons_.get(), inventoryIcons_.get()};
  // Created whenever there is a view, even if a row is not found; the signal wiring below uses
  // rewards_ without a test because of this.
  rewards_ = std::make_unique<RewardsController>(view->Find(kPremiumRow), view->Find(kFreeRow), rowServices);
  if (Engine::Ui::Element* separator = view->Find(kSeparator))
    separator_ = std::make_unique<RewardSeparatorController>(view->Find(kContent), *separator,
                                                             view->Find(kMarker), view->Find(kMarkerPrice),
                                                             separatorSettings_, localization);
  if (Engine::Ui::Element* additional = view->Find(kAdditional))
    additional_ = std::make_unique<SpecialRewardsController>(*additional, manager_.get(), localization);
  if (Engine::Ui::Element* notice = view->Find(kNotice)) {
    notice_ = std::make_unique<RewardNotificationController>(*notice,
                                                             WidgetAt<Engine::Ui::ScrollArea>(view, kTrack),
                                                             noticeSettings_, localization, tweens_.get());
    // The notice gets its reward list here, at creation. PrepareForShowing later calls only Setup,
    // which picks from this list.
    if (const auto* season = Season())
      notice_->Inject(season->PremiumRewards(), inventoryIcons_, battlePassIcons_);
  }
  const BattlePassPopupServices popupServices{manager_.get(), eventManager_.get(), shopManager_.get(),
                                              localization, noAdsEnabled_};
  if (Engine::Ui::Element* premium = view->Find(kPremiumPopup)) {
    premiumPopup_ = std::make_unique<BattlePassPremiumBuyingWindowPopupController>(*premium, popupServices);
    premiumPopup_->Subscribe();
    premiumPopup_->Setup();
  }
  // Buying a level takes two steps: the marker's button opens this popup with the price, and only
  // its OnBuyClicked reaches OnBuyLevelClicked, which spends the currency.
  if (Engine::Ui::Element* level = view->Find(kLevelPopup)) {
    levelPopup_ = std::make_unique<BattlePassBuyingLevelPopup>(*level, localization);
    subscriptions_.Add(levelPopup_->OnBuyClicked.Connect([this] { OnBuyLevelClicked(); }));
  }
  if (Engine::Ui::Element* bundle = view->Find(kBundleInfo)) {
    bundleInfo_ = std::make_unique<BattlePassBundleInfoPopup>(*bundle);
    bundleInfo_->Inject(inventoryIcons_);
  }
  if (Engine::Ui::Element* info = view->Find(kInfoPopUp))
    infoPopUp_ = std::make_unique<BattlePassInfoPopUp>(*info, eventManager_.get(), localization);

  // A button missing from the view is skipped. The handlers capture this, so their subscriptions
  // are kept in clicks_ and dropped in OnDestroy.
  const auto wire = [&](std::string_view path, std::function<void()> handler) {
    if (auto* button = WidgetAt<Engine::Ui::Button>(view, path))
      clicks_.push_back(button->OnClick().Subscribe(std::move(handler)));
  };
  wire(kBuyPremiumButton, [this] { OnBuyingButtonClick(); });
  wire(kBuyLevelButton, [this] { OnBuyingLevelButtonClick(); });
  wire(kQuestButton, [this] { OnQuestWindowButton(); });
  wire(kCloseButton, [this] { HideRequest(); });
  subscriptions_.Add(rewards_->RewardClicked.Connect(
      [this](TW::RH::Common::Vector2 position, BattlePassBundleInfoPopup::FrameSide side,
             RewardInfoPtr info) { OnRewardClicked(position, side, std::move(info)); }));
  subscriptions_.Add(rewards_->CollectReward.Connect(
      [this](std::shared_ptr<CoreLogic::Rewards::RewardItems> items) { OnCollectReward(std::move(items)); }));
  if (additional_) {
    subscriptions_.Add(
        additional_->CollectReward.Connect([this](std::shared_ptr<CoreLogic::Rewards::RewardItems> items) {
          OnCollectReward(std::move(items));
        }));
    subscriptions_.Add(additional_->PremiumRequested.Connect([this] {
      if (premiumPopup_) premiumPopup_->Open();
    }));
  }
}

// The order matters: bus, click and signal handlers go first because they call into the window and
// its popups, then those parts are released, and the base class finishes last.
void BattlePassWindow::OnDestroy() {
  Unsubscribe();
  clicks_.clear();
  subscriptions_.Clear();
  infoPopUp_.reset();
  premiumPopup_.reset();
  notice_.reset();
  BattleWindowOf::OnDestroy();
}

// The flag makes repeated calls harmless, so no handler is registered twice. Without an event
// manager it stays false, and Unsubscribe then never touches the null pointer.
void BattlePassWindow::Subscribe() {
  if (subscribed_ || !eventManager_) return;
  subscribed_ = true;
  eventManager_->SubscribeTo<&BattlePassWindow::OnProgressChanged>(this);
  eventManager_->SubscribeTo<&BattlePassWindow::OnPremiumPurchased>(this);
  eventManager_->SubscribeTo<&BattlePassWindow::OnBattlePassFinished>(this);
}

// A set flag implies a non-null eventManager_. The three handlers here must match those in
// Subscribe, or the bus would keep a pointer to this window.
void BattlePassWindow::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  eventManager_->UnSubscribeFrom<&BattlePassWindow::OnProgressChanged>(this);
  eventManager_->UnSubscribeFrom<&BattlePassWindow::OnPremiumPurchased>(this);
  eventManager_->UnSubscribeFrom<&BattlePassWindow::OnBattlePassFinished>(this);
}

// Draws everything that depends on the season except the level numbers and marker, which
// ProcessShow places. The premium offer comes last, once the window behind it is filled in.
void BattlePassWindow::PrepareForShowing() {
  BattleWindowOf::PrepareForShowing();
  Subscribe();
  const auto* season = Season();
  Engine::Ui::Element* view = View();
  if (season != nullptr && view != nullptr) {
    // The background changes only when the promo table knows the season's promo id; otherwise the
    // image keeps the sprite it had.
    const PromoData* promo = nullptr;
    if (promoAssets_ && promoAssets_->TryGetPromoData(season->PromoId(), promo))
      if (auto* background = WidgetAt<Engine::Ui::Image>(view, kBackground))
        background->SetSprite(promo->background);
    if (title_) title_->Set(season->SeasonNumber(), season->Name());
  }
  SetupTimer();
  SetupPremiumButton();
  if (additional_) additional_->Setup();
  SetupProgress();
  SetupRewards();
  SetupCost();
  if (notice_) notice_->Setup();
  TryShowPremiumPopup();
}

// The only place that scrolls the track to the next level. Later redraws pass false so that they
// do not move the track under the player's finger.
void BattlePassWindow::ProcessShow() {
  BattleWindowOf::ProcessShow();
  SetupSeparator(true);
}

void BattlePassWindow::FinalizeShowing() {
  BattleWindowOf::FinalizeShowing();
  if (eventManager_) eventManager_->PushEvent(BattleShowBottomScrollPanelEvent{WindowData()});
}

// A hidden window ignores progress and purchase events. Nothing is lost, since the next
// PrepareForShowing reads the current state again.
void BattlePassWindow::PrepareForHiding() {
  BattleWindowOf::PrepareForHiding();
  Unsubscribe();
}

void BattlePassWindow::Update() {
  if (!IsShown()) return;
  // Unscaled time keeps the countdown running while the window pauses the game. The remainder past
  // zero is not carried over: with frames of 0.4 s the label is redrawn after 1.2 s, not 1.0 s.
  timerIn_ -= GetWorld().GetTime().UnscaledDeltaTime();
  if (timerIn_ <= 0.0f) SetupTimer();
}

// Restarts the countdown before drawing, so a call from PrepareForShowing also puts off the next
// redraw by a full step.
void BattlePassWindow::SetupTimer() {
  timerIn_ = kTimerStep;
  if (Engine::Ui::Element* view = View())
    Offers::SetLabel(WidgetAt<Engine::Ui::Text>(view, kTimer),
                     TimeLeftText(manager_ ? manager_->GetTimeLeft() : 0, localization_.get()),
                     Offers::FontOf(localization_.get()));
}

// Only the success of the store lookup matters here; SetupCost fetches the entity again for its
// price. Must run again after a purchase, as OnPremiumPurchased does.
void BattlePassWindow::SetupPremiumButton() {
  // Without the season's store product no purchase could start: the button is not offered.
  const CoreLogic::BattlePass::BattlePassStoreEntity* entity = nullptr;
  if (Engine::Ui::Element* button = View() ? View()->Find(kBuyPremiumButton) : nullptr)
    button->SetActive(manager_ && manager_->IsAvailableForPurchase() &&
                      manager_->TryToGetStoreEntity(entity));
}

// The price text is left as it was if the manager, the shop, the store entity or the view is
// missing.
void BattlePassWindow::SetupCost() {
  const CoreLogic::BattlePass::BattlePassStoreEntity* entity = nullptr;
  if (!manager_ || !shopManager_ || !manager_->TryToGetStoreEntity(entity) || View() == nullptr) return;
  Offers::SetLabel(WidgetAt<Engine::Ui::Text>(View(), kCost), shopManager_->GetCost(*entity),
                   Offers::FontOf(localization_.get()));
}

void BattlePassWindow::SetupProgress() {
  if (progress_ && manager_) progress_->SetupFrom(*manager_);
}

// The content height uses the same separatorSettings_.distance by which the separator scrolls, so
// the two must stay in the same unit. With a distance of 100 and 30 levels the content is 3000
// high; its width is kept.
void BattlePassWindow::SetupRewards() {
  const auto* season = Season();
  if (season == nullptr || !rewards_) return;
  rewards_->Set(season->FreeRewards(), season->PremiumRewards());
  // The track is as long as the season.
  if (Engine::Ui::Element* content = View() ? View()->Find(kContent) : nullptr)
    content->SetSizeDelta(
        {content->SizeDelta().x, separatorSettings_.distance * static_cast<float>(season->LevelsCount())});
}

// Asked from the manager on each call, so the marker and the level popup show the price of the
// moment. Without a manager the text is "0".
std::string BattlePassWindow::NextLevelPrice() const {
  return std::to_string(manager_ ? manager_->Processor().CalculateNextLevelHardPrice() : 0);
}

void BattlePassWindow::SetupSeparator(bool scroll) {
  const auto* season = Season();
  if (!separator_ || season == nullptr) return;
  const auto& processor = manager_->Processor();
  // The marker stands at the next level, not the reached one: a SeasonLevel of 4 puts it at 5.
  separator_->Set(NextLevelPrice(), season->LevelsCount(), processor.SeasonLevel() + 1, scroll);
  // Has to follow Set, which switches the marker on again. The buy button is a child of the marker
  // in the view and disappears with it.
  if (!processor.CanBuyNextLevel()) separator_->HideHorizontal();
}

// Redraws what a change of experience, level or taken reward can alter, and leaves the scroll
// position alone. The title, timer and premium button are not touched.
void BattlePassWindow::Refresh() {
  SetupProgress();
  SetupRewards();
  SetupSeparator(false);
}

void BattlePassWindow::TryShowPremiumPopup() {
  const auto& data = WindowData();
  // Kept for the whole showing, because OnBuyingButtonClick passes it on when the player opens the
  // offer by hand.
  fromPromo_ = data && data->FromPromo;
  if (!premiumPopup_ || !manager_) return;
  // The notification has priority over the promotion, so an opening that qualifies for both shows
  // the popup once, with the promotion details.
  if (manager_->Processor().CanShowBattlePassNotification()) {
    const auto* season = Season();
    premiumPopup_->Open(fromPromo_, data && data->StartPromoWindow,
                        season ? season->PromoId() : std::string());
    // Reported only in this branch; an offer shown merely because the window came from a promotion
    // does not count as the notification.
    manager_->NotificationShowed();
  } else if (fromPromo_) {
    premiumPopup_->Open();
  }
}

void BattlePassWindow::OnProgressChanged(const Events::BattlePassExperienceChangedEvent&) {
  Refresh();
}

// Premium changes which rewards can be taken and whether the offer button is shown, so only those
// two are redrawn.
void BattlePassWindow::OnPremiumPurchased(const Events::BattlePassPurchaseProcessedEvent&) {
  SetupRewards();
  SetupPremiumButton();
}

// With the season over there is nothing left to draw, so the window asks to be closed.
void BattlePassWindow::OnBattlePassFinished(const Events::BattlePassFinishedEvent&) {
  HideRequest();
}

void BattlePassWindow::OnBuyingButtonClick() {
  if (!premiumPopup_) return;
  const auto& data = WindowData();
  const auto* season = Season();
  premiumPopup_->Open(fromPromo_, data && data->StartPromoWindow, season ? season->PromoId() : std::string());
}

void BattlePassWindow::OnBuyingLevelButtonClick() {
  if (levelPopup_) levelPopup_->Open(NextLevelPrice());
}

// The window asks to hide before it requests the quests window; without an event manager it only
// hides.
void BattlePassWindow::OnQuestWindowButton() {
  HideRequest();
  if (eventManager_)
    eventManager_->PushEvent(BattleShowWindowEvent(std::make_shared<Types::DailyQuestsWindowData>(), true));
}

// The popup closes whatever the outcome. The price is calculated again here instead of being taken
// from the popup, whose text may be older.
void BattlePassWindow::OnBuyLevelClicked() {
  if (levelPopup_) levelPopup_->Close();
  if (!manager_ || !currencyManager_) return;
  const int64_t price = manager_->Processor().CalculateNextLevelHardPrice();
  // A balance equal to the price is enough: at a price of 50, 50 buys the level and 49 leads to
  // the shop.
  if (currencyManager_->GetCurrencyAmount(CoreLogic::Currency::CurrencyType::Hard) < price) {
    HideRequest();
    if (!eventManager_) return;
    // The shop window is requested first and the hard-currency screen second. Returning here keeps
    // the purchase from being tried without enough currency.
    eventManager_->PushEvent(BattleShowWindowEvent(
        std::make_shared<Types::LootBoxWindowData>(std::vector{CoreLogic::Shop::ShopType::CoinPack}), true));
    eventManager_->PushEvent(Meta::Meta_ScreenRequestedEvent{&Meta::ShopMetaScreenData::HardCurrency()});
    return;
  }
  manager_->TryToBuyNextBattlePassLevel();
  // The redraw reads the manager's state, so it shows the right level whether or not the purchase
  // went through.
  Refresh();
}

void BattlePassWindow::OnRewardClicked(TW::RH::Common::Vector2 position,
                                       BattlePassBundleInfoPopup::FrameSide side, RewardInfoPtr info) {
  if (bundleInfo_) bundleInfo_->Show(position, side, std::move(info));
}

// Handles both the row rewards and the additional ones. The popup needs an event bus and items,
// but the redraw runs regardless, so a taken reward does not stay drawn as ready.
void BattlePassWindow::OnCollectReward(std::shared_ptr<CoreLogic::Rewards::RewardItems> items) {
  if (eventManager_ && items) ShowRewardPopup(*eventManager_, std::move(items));
  Refresh();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::BattlePass
