/*
 * Shows queued reward bundles one at a time. SetupAndShow adds to the queue, and
 * TryToShowNextReward takes the next bundle only once the popup is set up and nothing is showing;
 * the end of a hide calls it again until the queue is empty and OnAllRewardsProcessed goes out.
 * Setup happens in the first Tick, so bundles that come earlier wait for it. The show and hide
 * coroutines hold a share of the lifetime that the destructor cancels.
 */
#include "ScenicLogic/Meta/UI/RewardPopup.h"

#include <cmath>

#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Audio/AudioController.h"
#include "ScenicLogic/Common/TweenExtensions.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Localization/UI/LocalizationText.h"
#include "ScenicLogic/Meta/StageReward/StageRewardPanel.h"
#include "ScenicLogic/Meta/WindowShowHideAnimation.h"

namespace TW::RH::ScenicLogic::Meta::UI {

void RewardWindowScrollPanelOffset::Initialize() {
  grid_ = Owner().Get<Engine::Ui::GridLayoutGroup>();
  if (grid_ == nullptr) return;
  // A grid of no columns would divide by zero.
  constraintCount_ = std::max(grid_->ConstraintCount(), 1);
  // Has to be read before ChangeTopPaddingOffset writes the grid's padding; running this again
  // later would take a changed value as the default.
  defaultPaddingOffset_ = grid_->GetPadding().top;
}

void RewardWindowScrollPanelOffset::ChangeTopPaddingOffset() {
  if (grid_ == nullptr) Initialize();
  if (grid_ == nullptr) return;
  // Without a path, the panel whose content the grid is.
  const auto* panel =
      stageRewardPanel_.empty()
          ? Owner().GetInParent<StageReward::StageRewardPanel>()
          : ScenicLogic::Common::UI::WidgetAt<StageReward::StageRewardPanel>(Owner(), stageRewardPanel_);
  const int views = panel ? panel->ViewCount() : 0;
  // Rounds up, since a part-filled row takes a full row's height: 7 views in 3 columns make 3 rows
  // and use entry 2 of the list. With no views, or more rows than entries, the default padding
  // returns. The test for zero rows also keeps the unsigned rows - 1 from wrapping.
  const auto rows =
      static_cast<size_t>(std::ceil(static_cast<float>(views) / static_cast<float>(constraintCount_)));
  Engine::Ui::Padding padding = grid_->GetPadding();
  padding.top = rows != 0 && topPaddingOffset_.size() >= rows
                    ? static_cast<float>(topPaddingOffset_[rows - 1])
                    : defaultPaddingOffset_;
  grid_->SetPadding(padding);
}

RewardPopup::RewardPopup() = default;

RewardPopup::RewardPopup(const RewardPopup&) = default;

RewardPopup::~RewardPopup() {
  // Cancelled before the animation is stopped, so that a show or hide that resumes afterwards ends
  // at its check and does not touch the popup's members.
  lifetime_->Cancel();
  close_.Dispose();
  glow_.Kill();
  if (showHideAnimation_) showHideAnimation_->Stop();
}

// Call it before the first Tick: injection fills only what is still empty, and the show and hide
// animation is built during setup from the services held then.
void RewardPopup::Use(std::shared_ptr<Engine::Tween::TweenManager> tweens,
                      std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler) {
  tweens_ = std::move(tweens);
  scheduler_ = std::move(scheduler);
}

// An empty path means no element here, whereas in AnimationTimer it means the owner.
Engine::Ui::Element* RewardPopup::At(const std::string& path) const {
  return path.empty() ? nullptr : Owner().Find(path);
}

StageReward::StageRewardPanel* RewardPopup::RewardPanel() const {
  Engine::Ui::Element* element = At(rewardPanel_);
  return element ? element->Get<StageReward::StageRewardPanel>() : nullptr;
}

void RewardPopup::Tick(float /*seconds*/) {
  if (!isInitialized_) Initialize();
}

void RewardPopup::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  if (!tweens_) tweens_ = provider.GetService<Engine::Tween::TweenManager>();
  if (!scheduler_) scheduler_ = provider.GetService<Engine::Tasks::TaskScheduler>();
  resources_ = provider.GetService<Engine::Resources>();
  log_ = provider.GetService<Engine::Log>();
}

void RewardPopup::Initialize() {
  Injection::ScenicInjector::Inject(*this);
  auto* group = Owner().Get<Engine::Ui::CanvasGroup>();
  Engine::Ui::Element* content = At(contentTransform_);
  // If any of the three is missing there is no animation, and the popup is shown and hidden
  // without one.
  if (tweens_ && scheduler_ && group != nullptr) {
    showHideAnimation_ = std::make_unique<ImmersionShowHideAnimation>(
        *tweens_, *scheduler_, content ? *content : Owner(), *group, &showHideSettings_);
  }
  if (StageReward::StageRewardPanel* panel = RewardPanel()) {
    std::shared_ptr<GameResources::AtlasSpritesResource> icons;
    if (resources_ && !iconItems_.empty())
      icons = GameResources::AtlasSpritesResource::Load(*resources_, iconItems_, log_.get());
    panel->Initialize(std::move(icons));
    if (tweens_) panel->Inject(tweens_);
    // Every tile says how many it pays, a single random item too: its picture does not tell what comes.
    panel->SetForceAmount(true);
  }
  if (Engine::Ui::Element* grid = At(rewardGrid_))
    if (auto* offset = grid->Get<RewardWindowScrollPanelOffset>()) offset->Initialize();
  if (hideAtStart_) DisableWholeView();
  if (Engine::Ui::Element* close = At(closeButton_))
    if (auto* button = close->Get<Engine::Ui::Button>())
      close_ = button->OnClick().Subscribe([this] { Hide(); });
  // Set before the call below, which returns at once while it is false. That call starts a bundle
  // queued before setup, or emits OnAllRewardsProcessed if there is none.
  isInitialized_ = true;
  TryToShowNextReward();
}

void RewardPopup::SetupAndShow(CoreLogic::Rewards::RewardPopupEvent event) {
  popupQueue_.push_back(std::move(event));
  TryToShowNextReward();
}

void RewardPopup::TryToShowNextReward() {
  if (!isInitialized_ || isShowing_) return;
  if (popupQueue_.empty()) {
    OnAllRewardsProcessed.Emit();
    return;
  }
  CoreLogic::Rewards::RewardPopupEvent event = std::move(popupQueue_.front());
  popupQueue_.pop_front();
  // Reads the key before the event is moved into the coroutine on the next line.
  UpdateTitle(event.LocalizationKey);
  Engine::Tasks::Forget(ShowAsync(std::move(event)));
}

void RewardPopup::UpdateTitle(const std::string& key) {
  Engine::Ui::Element* element = At(titleLocalization_);
  auto* title = element ? element->Get<Localization::UI::LocalizationText>() : nullptr;
  if (title == nullptr) return;
  // Remembers the template's key before the first change. With key A in the template, a bundle
  // with key B shows B, and a following one without a key shows A again.
  if (!templateTitleKey_) templateTitleKey_ = title->Key();
  // A bundle without a key of its own goes back to the template's title.
  const std::string& wanted = key.empty() ? *templateTitleKey_ : key;
  if (title->Key() != wanted) title->ChangeLocalizationKey(wanted);
}

Engine::Tasks::Task<> RewardPopup::ShowAsync(CoreLogic::Rewards::RewardPopupEvent event) {
  const auto lifetime = lifetime_.Shared();
  StageReward::StageRewardPanel* panel = RewardPanel();
  if (panel != nullptr) panel->ShowReward(event.Items, event.ShowExperience);
  if (Engine::Ui::Element* grid = At(rewardGrid_))
    if (auto* offset = grid->Get<RewardWindowScrollPanelOffset>()) offset->ChangeTopPaddingOffset();
  // Set before the first wait, so a bundle that arrives during the delay stays in the queue.
  isShowing_ = true;
  if (scheduler_) co_await scheduler_->Delay(delayToShow_, Engine::Tasks::TimeKind::Real, lifetime->Token());
  if (Audio::AudioController* audio = Audio::AudioController::Instance())
    audio->PlaySound(Audio::UISounds::WindowShow);
  EnableWholeView();
  Engine::Ui::Element* continueElement = At(clickToContinueText_);
  auto* continueText = continueElement ? continueElement->Get<Engine::Ui::Text>() : nullptr;
  // The glow of the previous bundle would go on changing the alpha that is set to zero next; the
  // text stays invisible until the show animation is over.
  glow_.Kill();
  if (continueText != nullptr) continueText->SetAlpha(0.0f);
  if (event.OnShownCallback) event.OnShownCallback();
  // The callback may have ended the popup, so the coroutine's own share of the lifetime is asked
  // before any member is used again.
  if (lifetime->IsCancellationRequested()) co_return;
  if (Engine::Ui::Element* header = At(headerSizeFitter_)) Engine::Ui::ForceRebuild(*header);
  if (panel != nullptr) panel->PlayShowAnimation(showHideSettings_.duration);
  if (showHideAnimation_) co_await showHideAnimation_->PlayShowAnimationAsync();
  // A hide that began during the show animation also ends this coroutine, so no glow starts on a
  // closing popup.
  if (lifetime->IsCancellationRequested() || isHidingNow_) co_return;
  glow_.Kill();
  if (continueText != nullptr && tweens_)
    glow_ = ScenicLogic::Common::TweenExtensions::BeginGlowTween(*tweens_, *continueText, glowPeriod_,
                                                                 minAlpha_, maxAlpha_);
}

void RewardPopup::Hide() {
  Engine::Tasks::Forget(HideAsync());
}

Engine::Tasks::Task<> RewardPopup::HideAsync() {
  // A second tap during the hide animation is ignored; otherwise two hides would each go on to the
  // next bundle.
  if (isHidingNow_) co_return;
  const auto lifetime = lifetime_.Shared();
  isHidingNow_ = true;
  if (Audio::AudioController* audio = Audio::AudioController::Instance())
    audio->PlaySound(Audio::UISounds::MetaScroll);
  if (showHideAnimation_) co_await showHideAnimation_->PlayHideAnimationAsync();
  if (lifetime->IsCancellationRequested()) co_return;
  DisableWholeView();
  isHidingNow_ = false;
  // Cleared before the next call, which would otherwise return and leave the rest of the queue
  // waiting.
  isShowing_ = false;
  TryToShowNextReward();
}

void RewardPopup::EnableWholeView() {
  Owner().SetActive(true);
}

void RewardPopup::DisableWholeView() {
  Owner().SetActive(false);
}

}  // namespace TW::RH::ScenicLogic::Meta::UI
