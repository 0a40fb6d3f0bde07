/*
 * Draws the exchanger tab and the header from the festival manager and the wallet, and passes
 * presses back to the manager. FestivalRewardViewController holds the offers and the milestone
 * bar, which in turn holds its chests; rows beyond the first are cloned from the template's first
 * row. A press asks the manager to act, then the row redraws from what the manager reports, so the
 * views keep no counts or statuses of their own. All of them hold references to their elements and
 * to one shared FestivalViewServices, which must outlive them. The header's countdown moves only
 * through Tick, once StartTickTimer has armed it.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Festival/FestivalRewardViews.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Festivals/FestivalManager.h"
#include "CoreLogic/TimeManagement/LocalClock.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/DailyQuestViews.h"
#include "ScenicLogic/Common/UI/DisabledPress.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Localization/TimeLeftText.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

namespace {

using CoreLogic::Currency::CurrencyType;
using CoreLogic::Festivals::RewardStatus;

// A missing element or a missing Button gives an empty subscription, so a template without that
// button still builds and simply has no click there. The handlers passed in capture their view, so
// the view keeps the result as a member.
Engine::Ui::Subscription ClickOfPath(Engine::Ui::Element& root, const char* path,
                                     std::function<void()> handler) {
  Engine::Ui::Element* element = root.Find(path);
  auto* button = element != nullptr ? element->Get<Engine::Ui::Button>() : nullptr;
  return button != nullptr ? button->OnClick().Subscribe(std::move(handler)) : Engine::Ui::Subscription();
}

Engine::Ui::Image* ImageOfPath(Engine::Ui::Element& root, const char* path) {
  Engine::Ui::Element* element = root.Find(path);
  return element != nullptr ? element->Get<Engine::Ui::Image>() : nullptr;
}

}  // namespace

// ---- offer

FestivalRewardView::FestivalRewardView(Engine::Ui::Element& root, const FestivalViewServices& services,
                                       const std::string& currencyIcon)
    : root_(root), services_(services) {
  // Set once here and not in SetData, because each offer is paid in the same festival currency.
  SetIconById(ImageOfPath(root_, "from/icon"), currencyIcon, services_);
  click_ = ClickOfPath(root_, "getButton", [this] { GetReward(); });
  // The disabled press asks WhyNotNow at the moment of the press, so its answer follows the
  // current limit and wallet, not the state at creation.
  if (Engine::Ui::Element* get = root_.Find("getButton"))
    if (auto* button = get->Get<Engine::Ui::Button>())
      clickDisabled_ =
          ScenicLogic::Common::UI::SayWhyWhenDisabled(*button, services_.bus, [this] { return WhyNotNow(); });
}

// The limit is checked before the wallet: an offer that is both used up and too expensive says it
// is used up, since earning more currency would not help.
std::string FestivalRewardView::WhyNotNow() const {
  if (!exchangeData_ || !services_.festival) return {};
  if (!services_.festival->ExchangeAvailable(exchangeData_->Id)) return std::string(kUsedUpKey);
  if (services_.currency &&
      !services_.currency->CanSpend(CurrencyType::FestivalCurrency, exchangeData_->Cost))
    return ScenicLogic::Common::UI::NotEnoughKey(CurrencyType::FestivalCurrency);
  return {};
}

// Copies what later presses need into exchangeData_, so the view does not depend on the offer
// object after this call. That copy must be made before the redraw at the end, which returns early
// without it and would leave the button and the limits as they were.
void FestivalRewardView::SetData(const CoreLogic::Festivals::Data::FestivalRewardExchangeData& offer) {
  SetEventLabel(root_, "from/count", fmt::format("x{}", offer.ExchangeCost), services_);
  SetExchangeIcon(ImageOfPath(root_, "to/icon"), offer.RewardItemIcon, offer.RewardItemName, services_);
  SetEventLabel(root_, "to/count", fmt::format("x{}", offer.RewardItemCount), services_);
  exchangeData_ = ExchangeData{offer.ID(), offer.RewardItemName, offer.RewardItemCount, offer.ExchangeCost};
  UpdateGetButtonInteractivity();
}

// A refused exchange leaves the view untouched. After a successful one the redraw is made here
// directly, because the remaining count has to be refreshed even when the view is not bound to the
// wallet.
void FestivalRewardView::GetReward() {
  if (!exchangeData_ || !services_.festival) return;
  if (!services_.festival->TryExchange(exchangeData_->Id)) return;
  UpdateGetButtonInteractivity();
}

void FestivalRewardView::UpdateGetButtonInteractivity() {
  if (!exchangeData_ || !services_.festival) return;
  // The two conditions are kept apart: the backgrounds follow the limit alone, while the button
  // needs the limit and the wallet. An offer with exchanges left but too little currency therefore
  // keeps its active background with a disabled button.
  const bool available = services_.festival->ExchangeAvailable(exchangeData_->Id);
  const bool affordable =
      services_.currency && services_.currency->CanSpend(CurrencyType::FestivalCurrency, exchangeData_->Cost);
  if (Engine::Ui::Element* get = root_.Find("getButton"))
    if (auto* button = get->Get<Engine::Ui::Button>()) button->SetInteractable(available && affordable);
  SetElementActive(root_, "backgroundActive", available);
  SetElementActive(root_, "backgroundInactive", !available);
  // With 2 exchanges left of 3 and no localization service the label reads "2/3"; otherwise both
  // numbers go into the translated text.
  const int32_t left = services_.festival->GetAvailableExchangeCount(exchangeData_->Id);
  const int32_t most = services_.festival->GetMaxExchangeCount(exchangeData_->Id);
  const std::string text = services_.localization
                               ? services_.localization->GetTranslation(kAvailableCountKey, left, most)
                               : fmt::format("{}/{}", left, most);
  SetEventLabel(root_, "availableCount", text, services_);
}

// Redraws before connecting, because the wallet may have changed while the view was unbound and no
// signal will repeat that change.
void FestivalRewardView::Bind() {
  UpdateGetButtonInteractivity();
  if (services_.currency)
    currencyChanged_ =
        services_.currency->CurrencyAmountChanged().Connect([this] { UpdateGetButtonInteractivity(); });
}

// ---- milestone chest

FestivalMilestoneRewardItem::FestivalMilestoneRewardItem(Engine::Ui::Element& root,
                                                         const FestivalViewServices& services,
                                                         ChestPunch punch)
    : root_(root), services_(services), punch_(punch) {
  click_ = ClickOfPath(root_, "getButton", [this] { GetReward(); });
}

void FestivalMilestoneRewardItem::SetData(const std::string& id, int32_t required) {
  milestoneRewardId_ = id;
  // A number has no language of its own: the label keeps its font.
  if (Engine::Ui::Element* text = root_.Find("required"))
    if (auto* label = text->Get<Engine::Ui::Text>()) label->SetValue(std::to_string(required));
}

// RewardStatus::Opened means reached and waiting to be collected, not an open lid: only Collected
// shows the "opened" picture. Without a festival the chest shows closed.
void FestivalMilestoneRewardItem::UpdateMilestoneStatus() {
  const RewardStatus status = services_.festival
                                  ? services_.festival->GetMilestoneRewardStatus(milestoneRewardId_)
                                  : RewardStatus::Closed;
  ShowChest(status == RewardStatus::Collected);
}

void FestivalMilestoneRewardItem::ShowChest(bool opened) const {
  SetElementActive(root_, "closed", !opened);
  SetElementActive(root_, "opened", opened);
}

// Status and availability are both asked again at the press, so a chest that is not reached or
// already collected gives nothing.
void FestivalMilestoneRewardItem::GetReward() {
  auto& festival = services_.festival;
  if (festival && festival->IsMilestoneRewardAvailable(milestoneRewardId_) &&
      festival->GetMilestoneRewardStatus(milestoneRewardId_) == RewardStatus::Opened)
    festival->OpenMilestoneReward(milestoneRewardId_);
  UpdateMilestoneStatus();
}

// Only a chest waiting to be collected gets a tween; nullopt leaves the others still.
std::optional<Engine::Tween::Tween> FestivalMilestoneRewardItem::TryAnimate(
    Engine::Tween::TweenManager& tweens) {
  if (!services_.festival ||
      services_.festival->GetMilestoneRewardStatus(milestoneRewardId_) != RewardStatus::Opened)
    return std::nullopt;
  return PunchChest(tweens, root_, punch_);
}

// Brings rotation and scale back to rest, as a punch stopped midway could leave the chest tilted
// or enlarged. The position is left alone because UpdateInfo sets it.
void FestivalMilestoneRewardItem::ResetView() {
  root_.SetRotation(0.0f);
  root_.SetLocalScale(Vector3(1.0f));
}

// ---- milestone bar

FestivalMilestoneProgressController::FestivalMilestoneProgressController(Engine::Ui::Element& root,
                                                                         const FestivalViewServices& services)
    : root_(root), services_(services) {
  // Without "Chest0" the list stays empty, and UpdateInfo then returns before it would need a
  // first chest to clone.
  Engine::Ui::Element* chests = root_.Find("Chests");
  Engine::Ui::Element* first = chests != nullptr ? chests->Find("Chest0") : nullptr;
  if (first == nullptr) return;
  chests_.push_back(std::make_unique<FestivalMilestoneRewardItem>(*first, services_, ChestPunch{}));
  // Each chest, the first as well as later copies, has to be injected into the animation
  // controller, which otherwise would not know of it.
  if (AnimatedRewardItemsController* animation = Animation()) animation->Inject(*chests_.back());
}

AnimatedRewardItemsController* FestivalMilestoneProgressController::Animation() const {
  return root_.Get<AnimatedRewardItemsController>();
}

// Can be called again: chests made by an earlier call are reused, and copies are made only for
// milestones beyond them. Positions are in proportion to the required amount: on a bar 600 wide
// with a total of 300, a milestone at 150 stands at 300 and one at 300 at the right end.
void FestivalMilestoneProgressController::UpdateInfo() {
  Engine::Ui::Element* container = root_.Find("Chests");
  if (container == nullptr || chests_.empty() || !services_.festival) return;
  const float width = container->Size().x;
  const int32_t total = services_.festival->GetMilestoneFillingProgress();
  size_t i = 0;
  for (const auto& [id, milestone] : services_.festival->GetMilestoneData()) {
    if (i >= chests_.size()) {
      Engine::Ui::Element& copy = CloneRow(chests_.front()->Root(), *container, i);
      chests_.push_back(std::make_unique<FestivalMilestoneRewardItem>(copy, services_, ChestPunch{}));
      if (AnimatedRewardItemsController* animation = Animation()) animation->Inject(*chests_.back());
    }
    FestivalMilestoneRewardItem& chest = *chests_[i];
    // A bar without milestones has no length: every chest stays at its start.
    const float x = total > 0
                        ? width / static_cast<float>(total) * static_cast<float>(milestone.RequiredExperience)
                        : 0.0f;
    // Only x comes from the milestone; y stays as the template placed it.
    chest.Root().SetAnchoredPosition({x, chest.Root().AnchoredPosition().y});
    chest.SetData(id, milestone.RequiredExperience);
    ++i;
  }
  UpdateMilestoneProgressView();
}

// Chests whose status changed may now qualify for the animation or drop out of it, so the
// animation is restarted after the slider and the chests are redrawn.
void FestivalMilestoneProgressController::UpdateMilestoneProgressView() {
  if (!services_.festival) return;
  if (Engine::Ui::Element* bar = root_.Find("Bar"))
    if (auto* slider = bar->Get<Engine::Ui::Slider>())
      slider->SetValue(services_.festival->GetMilestoneFillingPercent());
  for (const auto& chest : chests_) chest->UpdateMilestoneStatus();
  RestartAnimation();
}

// This changes the manager's progress, not just the picture, so it must run once per exchange; a
// second call for the same exchange would count its cost twice.
void FestivalMilestoneProgressController::OnFestivalExchanged(int32_t amount) {
  if (!services_.festival) return;
  services_.festival->AddMilestoneProgress(amount);
  UpdateMilestoneProgressView();
}

void FestivalMilestoneProgressController::RestartAnimation() {
  if (AnimatedRewardItemsController* animation = Animation()) animation->UpdateAnimations();
}

void FestivalMilestoneProgressController::OnClose() {
  if (AnimatedRewardItemsController* animation = Animation()) animation->StopAnimation();
}

// ---- offers

FestivalRewardViewController::FestivalRewardViewController(Engine::Ui::Element& root,
                                                           const FestivalViewServices& services,
                                                           const std::string& currencyIcon)
    : root_(root),
      services_(services),
      currencyIcon_(currencyIcon),
      milestones_(root.Find("Milestones") != nullptr ? *root.Find("Milestones") : root, services) {
  // Only the first offer comes from the template. If it is missing there is nothing to clone, and
  // SetupRewardsData does nothing.
  if (Engine::Ui::Element* first = root_.Find("Offers/Viewport/Content/Offer0"))
    rewardViews_.push_back(std::make_unique<FestivalRewardView>(*first, services_, currencyIcon_));
}

void FestivalRewardViewController::ResetScroll() {
  // The qualifier is needed: inside this class the plain name finds the member, which takes no
  // arguments.
  Windows::ResetScroll(root_, "Offers");
}

void FestivalRewardViewController::SetupRewardsData() {
  if (!services_.festival || rewardViews_.empty()) return;
  Engine::Ui::Element* content = root_.Find("Offers/Viewport/Content");
  size_t i = 0;
  for (const auto& [id, offer] : services_.festival->GetConversionRewardsData()) {
    if (i >= rewardViews_.size()) {
      if (content == nullptr) return;
      Engine::Ui::Element& copy = CloneRow(rewardViews_.front()->Root(), *content, i);
      rewardViews_.push_back(std::make_unique<FestivalRewardView>(copy, services_, currencyIcon_));
      // Bind() of the controller reaches only the views that exist when it runs, so a copy made
      // later is bound here. Its first redraw does nothing, having no data yet; SetData below
      // draws it.
      rewardViews_.back()->Bind();
    }
    rewardViews_[i]->SetData(offer);
    ++i;
  }
}

void FestivalRewardViewController::Bind() {
  for (const auto& view : rewardViews_) view->Bind();
}

void FestivalRewardViewController::Unbind() {
  for (const auto& view : rewardViews_) view->Unbind();
}

// ---- header

FestivalCurrencyView::FestivalCurrencyView(Engine::Ui::Element& root, const FestivalViewServices& services,
                                           const std::string& currencyIcon)
    : root_(root),
      services_(services),
      currency_(root.Find("currency"), CurrencyType::FestivalCurrency, currencyIcon, services) {}

// Draws at once, then arms the ticker with the seconds left in the current minute: at second 37
// the next redraw is 23 seconds away, at second 0 a full 60. Without a clock it also waits 60.
void FestivalCurrencyView::StartTickTimer() {
  Draw();
  // The first redraw comes at the next full minute of the local clock.
  int64_t second = 0;
  if (services_.clock) {
    const auto now = services_.clock->Now().time_since_epoch();
    second = std::chrono::duration_cast<std::chrono::seconds>(now).count() % 60;
    // The remainder of a negative count is negative in C++, so a time before the epoch is brought
    // back into 0 to 59.
    if (second < 0) second += 60;
  }
  nextTickIn_ = static_cast<float>(60 - second);
}

void FestivalCurrencyView::Tick(float seconds) {
  if (!nextTickIn_) return;
  *nextTickIn_ -= seconds;
  // The minute is added to the remainder instead of replacing it, so frame overshoot does not
  // build up: a remainder of -0.02 becomes 59.98. One call redraws at most once, even after a long
  // frame.
  if (*nextTickIn_ > 0.0f) return;
  Draw();
  *nextTickIn_ += 60.0f;
}

void FestivalCurrencyView::Draw() {
  if (!services_.festival) return;
  const auto [festivalLeft, exchangerLeft] = services_.festival->GetRemainingFestivalTime();
  // The festival can be over while its exchanger still runs, so the first label switches to the
  // time-is-up text on its own. Without localization it stays a countdown even at zero.
  const std::string festival =
      festivalLeft > 0 || !services_.localization
          ? Localization::DaysHoursMinutesLeft(festivalLeft, services_.localization.get())
          : services_.localization->GetTranslation(kTimeIsUpKey);
  SetEventLabel(root_, "endDate", festival, services_);
  SetEventLabel(root_, "exchangerEndDate",
                Localization::DaysHoursMinutesLeft(exchangerLeft, services_.localization.get()), services_);
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
