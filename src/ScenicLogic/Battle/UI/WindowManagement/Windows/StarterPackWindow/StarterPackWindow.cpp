/*
 * Drives one offer through the window's life, from looking it up to its purchase, refusal or
 * expiry. OnCreated wires the buttons and maps offer types to reward panels; each showing then
 * resolves the requested name into data_ in PrepareForShowing, and Show fills the view from it.
 * data_ is the state the later steps share: while it is null, buying, the close button and the
 * expiry handler do nothing, and Show asks to hide. It is kept until FinalizeHiding, so the steps
 * rely on being called in the order prepare, process, finalize. Purchase results come back through
 * a callback that may arrive after the window has changed state.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/StarterPackWindow/StarterPackWindow.h"

#include <fmt/format.h>

#include "Common/EnumNames.h"
#include "Common/Events/EventManager.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Offer/Data/OfferPackData.h"
#include "CoreLogic/Offer/Events/OfferEvents.h"
#include "CoreLogic/Offer/OfferManager.h"
#include "CoreLogic/PurchaseEvents.h"
#include "CoreLogic/Rewards/RewardsEvents.h"
#include "CoreLogic/Shop/Events/ShopEvents.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Battle/Entities/Altar/MercenaryAltarController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/OfferViews.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/StarterPackWindow/OfferPackWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/StarterPackWindow/StarterPackRewardPanel.h"
#include "ScenicLogic/Defaults/ConstDefaults.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Localization/UI/LocalizationText.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/ShopScreen/PriceText.h"
#include "ScenicLogic/Meta/UI/TimerText.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::StarterPackWindow {

using CoreLogic::Offer::OfferType;
using Offers::FontOf;
using Offers::SetLabel;
using Offers::WidgetAt;

namespace {

// Tolerates a null view and a path that finds nothing, so a template may leave out optional parts
// such as the ribbon or the notes.
void SetActiveAt(const Engine::Ui::Element* view, std::string_view path, bool active) {
  Engine::Ui::Element* element = view != nullptr ? view->Find(path) : nullptr;
  if (element != nullptr) element->SetActive(active);
}

}  // namespace

// The presence of the old price alone decides the discounted case; a zero or odd percentage is not
// looked at here.
void ShowOfferPrice(const Engine::Ui::Element* view, const OfferPriceLabels& labels,
                    const Localization::LocalizationManager* localization, const std::string& priceText,
                    const std::optional<std::string>& oldPriceText, float discountPercent) {
  const std::string font = FontOf(localization);
  const bool discounted = oldPriceText.has_value();
  SetActiveAt(view, labels.oldPrice, discounted);
  SetActiveAt(view, labels.discountGo, discounted);
  if (discounted) {
    SetLabel(WidgetAt<Engine::Ui::Text>(view, labels.oldPrice), *oldPriceText, font);
    const std::string format = Offers::TranslateOr(localization, labels.discountKey);
    std::string text;
    // The format string comes from a translation, so it is only checked at run time. A malformed
    // placeholder makes fmt throw, and the raw translation is then shown instead of letting the
    // exception leave the window's showing.
    try {
      text = fmt::format(fmt::runtime(format), discountPercent);
    } catch (const fmt::format_error&) {
      text = format;
    }
    SetLabel(WidgetAt<Engine::Ui::Text>(view, labels.discount), std::move(text), font);
  }
  if (Engine::Ui::Element* price = view != nullptr ? view->Find(labels.price) : nullptr) {
    // With the window's default fields, a label 200 wide becomes 200 by 40 when discounted,
    // leaving room for the old price, and 200 by 56 otherwise. The height is set on each call
    // because the same label serves both cases in turn.
    const float height = discounted ? labels.priceHeightWithDiscount : labels.priceHeightWithoutDiscount;
    price->SetSizeDelta({price->SizeDelta().x, height});
    SetLabel(price->Get<Engine::Ui::Text>(), priceText, font);
  }
}

void StarterPackWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  BattleWindowOf::InjectServices(provider);
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  localization_ = provider.GetService<Localization::LocalizationManager>();
  shopManager_ = provider.GetService<CoreLogic::Shop::ShopManager>();
  offerManager_ = provider.GetService<CoreLogic::Offer::OfferManager>();
  // The atlas is loaded from atlasPath_ here, ahead of OnCreated, which hands it to the reward
  // panels. Without a resource service atlas_ is left as it was.
  if (const auto resources = provider.GetService<Engine::Resources>())
    atlas_ = GameResources::AtlasSpritesResource::Load(*resources, atlasPath_,
                                                       provider.GetService<Engine::Log>().get());
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
  scheduler_ = provider.GetService<Engine::Tasks::TaskScheduler>();
}

// Looked up by path on each call and not cached; the result is null when the template has no
// confirmation, and callers test for that.
StarterPackCloseConfirm* StarterPackWindow::CloseConfirm() const {
  return WidgetAt<StarterPackCloseConfirm>(View(), closeConfirm_);
}

// One-time wiring. The lambdas capture this, so the subscriptions are kept in members and dropped
// in OnDestroy.
void StarterPackWindow::OnCreated() {
  Engine::Ui::Element* view = View();
  if (view == nullptr) return;
  // One purchase request per throttle period, however fast the button is pressed.
  if (auto* buy = WidgetAt<Engine::Ui::Button>(view, buyButton_))
    buy_ = Defaults::ConstDefaults::Throttle::Clicks(buy->OnClick().AsObservable(), GetWorld().GetTime())
               .Subscribe([this](const auto&) { Buy(); });
  if (auto* close = WidgetAt<Engine::Ui::Button>(view, closeButton_))
    close_ = close->OnClick().Subscribe([this] { TryCloseStarterPackWindow(); });
  // The first block of a type serves it; every block's slots are readied.
  for (const std::string& path : offers_) {
    auto* block = WidgetAt<OfferPackWindow>(view, path);
    StarterPackRewardPanel* panel = block != nullptr ? block->Slots() : nullptr;
    if (panel == nullptr) continue;
    // emplace does not replace an existing entry, which is what keeps the first block of a type.
    // The map holds plain pointers into the view's widgets and does not own them.
    offersMap_.emplace(block->TypeOfOffer(), panel);
    panel->Initialize(atlas_);
  }
  if (auto* confirm = CloseConfirm()) confirm->Bind();
  if (auto* timer = WidgetAt<Meta::UI::TimerText>(view, timer_)) timer->Inject(localization_);
  Engine::Ui::Element* content = view->Find(contentContainer_);
  auto* group = view->Get<Engine::Ui::CanvasGroup>();
  // The show animation is optional: if a service, the content element or the root's CanvasGroup is
  // missing, showHideAnimation_ stays null and the window appears without it.
  if (tweens_ && scheduler_ && content != nullptr && group != nullptr) {
    Meta::ImmersionShowHideAnimation::Settings settings;
    settings.duration = animationDuration_;
    // Only x and y start small; z stays at 1 because the content is flat.
    settings.scale = {animationScale_, animationScale_, 1.0f};
    showHideAnimation_ = std::make_unique<Meta::ImmersionShowHideAnimation>(*tweens_, *scheduler_, *content,
                                                                            *group, &settings);
  }
}

// The animation works on the content and group of this view, so it is stopped and released before
// the base class tears the window down. Clearing the subscriptions ends the callbacks that capture
// this.
void StarterPackWindow::OnDestroy() {
  if (showHideAnimation_) showHideAnimation_->Stop();
  showHideAnimation_.reset();
  buy_ = {};
  close_ = {};
  confirmYes_ = {};
  BattleWindowOf::OnDestroy();
}

void StarterPackWindow::PrepareForShowing() {
  BattleWindowOf::PrepareForShowing();
  // subscribed_ pairs this with the removal in PrepareForHiding, so a repeated prepare does not
  // register the handler twice.
  if (eventManager_ && !subscribed_) {
    eventManager_->SubscribeTo<&StarterPackWindow::OfferTimeIsOverHandler>(this);
    subscribed_ = true;
  }
  if (auto* confirm = CloseConfirm())
    confirmYes_ = confirm->OnYesClickAction.Connect([this] {
      // The answer may come when the window is already on its way out; the offer is then not
      // turned down.
      if (IsShown()) DiscardOffer();
    });
  const auto& request = WindowData();
  // Cleared before the checks below, so a missing request, shop or pack cannot leave the previous
  // offer in place. Show sees the null and closes the window.
  data_ = nullptr;
  offerOnGameStart_ = false;
  if (!request || !shopManager_) return;
  const CoreLogic::Offer::Data::OfferPackData* data = nullptr;
  if (!shopManager_->OfferPacks().TryGetData(request->SwappedOfferName, data)) {
    CoreLogic::Debug::LogError("No offer pack " + request->SwappedOfferName);
    return;
  }
  // From here on a non-null data_ also means that shopManager_ was present, which Show relies on
  // when it uses the shop without testing it. The pack is not owned: the pointer refers to the
  // shop's data.
  data_ = data;
  Engine::Ui::Element* view = View();
  for (const std::string& path : offers_) {
    auto* block = WidgetAt<OfferPackWindow>(view, path);
    if (block == nullptr) continue;
    // Blocks of other types are switched off as well as the matching one on, since the view is
    // reused and may still show the block of an earlier offer. The background is toggled
    // separately, through the block's own accessor.
    const bool shown = block->TypeOfOffer() == data_->OfferInfoType;
    block->Owner().SetActive(shown);
    if (Engine::Ui::Element* background = block->Background()) background->SetActive(shown);
  }
  if (auto* title = WidgetAt<Localization::UI::LocalizationText>(view, localizationTitleText_))
    title->ChangeLocalizationKey(request->SwappedOfferName);
  offerOnGameStart_ = request->OfferOnGameStart;
  if (eventManager_) eventManager_->PushEvent(CoreLogic::OfferWindowShowedEvent{request->SwappedOfferName});
}

// Show may itself ask to hide, so IsShown is tested after it and the animation is not started on a
// window that has already left the shown state.
void StarterPackWindow::ProcessShow() {
  BattleWindowOf::ProcessShow();
  Show();
  if (IsShown() && showHideAnimation_) Engine::Tasks::Forget(showHideAnimation_->PlayShowAnimationAsync());
}

void StarterPackWindow::ProcessHide() {
  BattleWindowOf::ProcessHide();
  // The content is left at full size for the next showing.
  if (showHideAnimation_) showHideAnimation_->Stop();
}

// Fills the view from data_. The checks that can fail come first, so the labels are not touched
// when there is no offer or no panel for its type.
void StarterPackWindow::Show() {
  if (data_ == nullptr) {
    // Nothing to sell: the window goes without turning any offer down.
    HideRequest();
    return;
  }
  const auto panel = offersMap_.find(data_->OfferInfoType);
  if (panel == offersMap_.end()) {
    CoreLogic::Debug::LogError(fmt::format("Missing offer reward panel with type: {0}",
                                           TW::RH::Common::EnumToString(data_->OfferInfoType, "Unknown")));
    HideRequest();
    return;
  }
  panel->second->ShowReward(shopManager_->OfferPacks().GetReward(*data_));
  Engine::Ui::Element* view = View();
  const std::string font = FontOf(localization_.get());
  const CoreLogic::Offer::OfferStatus status = data_->Status;
  // The ribbon is hidden for status None; its text and colour are still written below, which does
  // no harm on an inactive element.
  SetActiveAt(view, offerClass_, status != CoreLogic::Offer::OfferStatus::None);
  if (auto* ribbon = WidgetAt<Engine::Ui::Text>(view, offerClass_)) {
    if (offerManager_) ribbon->SetColor(offerManager_->GetTitleColor(status));
    SetLabel(ribbon, std::string(TW::RH::Common::EnumToString(status)), font);
  }
  // The store's price text is the source for the old price too: it is worked out from this text
  // and the discount, and an empty result selects the layout without a discount.
  const std::string priceText = shopManager_->GetCost(*data_);
  ShowOfferPrice(view, PriceLabels(), localization_.get(), priceText,
                 Meta::ShopScreen::PriceBeforeDiscountText(priceText, data_->Discount), data_->Discount);
  SetActiveAt(view, onlyNowText_, offerManager_ && offerManager_->IsOnlyNowOffer(data_->ID()));
  // An offer whose countdown has not started (opened before its placement showed it) has no time to tell.
  const int64_t left = data_->Time > 0 ? shopManager_->GetLeftTime(*data_) : 0;
  const bool timed = left > 0;
  SetActiveAt(view, timer_, timed);
  SetActiveAt(view, availableForText_, timed);
  if (auto* timer = WidgetAt<Meta::UI::TimerText>(view, timer_)) {
    if (timed) {
      timer->Set(left);
    } else {
      // The timer widget is shared between showings, so a countdown left from an earlier offer has
      // to be stopped when this one has none.
      timer->Stop();
    }
  }
}

void StarterPackWindow::FinalizeShowing() {
  BattleWindowOf::FinalizeShowing();
  // A showing that ended early, or had no offer, moves no camera and is not reported to the shop
  // as shown.
  if (!IsShown() || data_ == nullptr) return;
  if (eventManager_) eventManager_->PushEvent(Meta::Meta_OffersCameraEvent{true, data_->OfferInfoType});
  if (!shopManager_) return;
  // A starter pack is reported twice: once through its own call and once by ID like other offers.
  if (data_->OfferInfoType == OfferType::StarterPack) shopManager_->StarterPackShowed();
  shopManager_->OfferShowed(data_->ID());
}

// Ends the reactions that belong to a shown window: the expiry handler and the confirmation's yes.
// data_ stays set, as the hide is still in progress. The confirmation is switched off so that it
// is not open at the next showing.
void StarterPackWindow::PrepareForHiding() {
  BattleWindowOf::PrepareForHiding();
  if (eventManager_ && subscribed_) {
    eventManager_->UnSubscribeFrom<&StarterPackWindow::OfferTimeIsOverHandler>(this);
    subscribed_ = false;
  }
  confirmYes_ = {};
  if (auto* confirm = CloseConfirm()) confirm->Owner().SetActive(false);
}

void StarterPackWindow::FinalizeHiding() {
  if (eventManager_) eventManager_->PushEvent(Meta::Meta_OffersCameraEvent{false, OfferType::StarterPack});
  // Copied before the reset, because the altar banner is only tried after the base class has
  // finished hiding, when this window's state is already clean for another showing.
  const bool askAltar = offerOnGameStart_;
  offerOnGameStart_ = false;
  data_ = nullptr;
  BattleWindowOf::FinalizeHiding();
  if (!askAltar) return;
  if (auto* altar = Entities::Altar::MercenaryAltarController::Instance())
    altar->TryShowAltarBannerOnGameStart();
}

void StarterPackWindow::Buy() {
  if (!IsShown() || data_ == nullptr || !shopManager_) return;
  // Checked before the loader is raised, so a shop that is not ready gives only a message and no
  // loader that would wait for an answer.
  if (!shopManager_->IsActive()) {
    if (eventManager_)
      eventManager_->PushEvent(Meta::Meta_SystemMessageEvent{"Window_shop_system_connection"});
    return;
  }
  if (eventManager_) eventManager_->PushEvent(Meta::ShowProcessingLoaderEvent{"system_purchase_processing"});
  // The callback holds a handle instead of this, since the store may answer after the window is
  // gone; a null handle drops the answer.
  shopManager_->TryToBuyOfferPack(*data_, [window = Engine::Handle<StarterPackWindow>(this)](
                                              const CoreLogic::Shop::IapResult& result,
                                              std::shared_ptr<const CoreLogic::Rewards::RewardItems> reward) {
    if (StarterPackWindow* self = window.Get()) self->OnPurchased(result, std::move(reward));
  });
}

// The loader is taken down for success and failure alike. On failure the window stays open with
// its offer, so the player can try again; on success it hides without a DiscardOfferEvent.
void StarterPackWindow::OnPurchased(const CoreLogic::Shop::IapResult& result,
                                    std::shared_ptr<const CoreLogic::Rewards::RewardItems> reward) {
  if (eventManager_) eventManager_->PushEvent(Meta::HideProcessingLoaderEvent{});
  if (!result.IsSuccess()) return;
  HideRequest();
  if (eventManager_)
    eventManager_->PushEvent(CoreLogic::Rewards::RewardPopupEvent{std::move(reward), false, {}, {}});
}

void StarterPackWindow::TryCloseStarterPackWindow() {
  if (!IsShown() || data_ == nullptr) return;
  if (offerManager_ && offerManager_->IsCloseConfirmOffer(data_->ID())) {
    // If the offer asks for confirmation but the template has no such widget, control falls
    // through and the offer is turned down directly, so the close button still works.
    if (auto* confirm = CloseConfirm()) {
      confirm->ShowCloseConfirmWindow();
      return;
    }
  }
  DiscardOffer();
}

void StarterPackWindow::DiscardOffer() {
  // The ID is copied before HideRequest, because hiding clears data_ in FinalizeHiding. With no
  // offer the ID is empty, and the window hides without sending the event.
  const std::string offerId = data_ != nullptr ? data_->ID() : std::string();
  HideRequest();
  if (eventManager_ && !offerId.empty())
    eventManager_->PushEvent(CoreLogic::Offer::Events::DiscardOfferEvent{offerId});
}

void StarterPackWindow::OfferTimeIsOverHandler(const CoreLogic::Shop::Events::OfferTimeIsOverEvent& e) {
  // Compares pack pointers, so another offer running out while this one is shown leaves the window
  // open.
  if (IsShown() && data_ != nullptr && e.Data == data_) HideRequest();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::StarterPackWindow
