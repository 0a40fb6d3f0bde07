/*
 * Drives the battle result window through a chain of steps, each started by the end of the one
 * before: the statistics fade in, the account bar fills level by level, then loot and buttons
 * appear and closing is allowed. At every level gained the bar stops and hands over to the
 * caller's level-up callback, and goes on when ShowAccountProgressContinue is called. Steps that
 * cannot be animated are completed on the spot, so the chain still reaches its end. One of two
 * buttons, chosen per showing, closes the window, and the hide stops whatever is still running
 * before the caller's closing callback runs.
 */
#include "ScenicLogic/Battle/UI/Finish/FinishBattleView.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiTweens.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Battle::UI::Finish {

using Engine::Tasks::TimeKind;

namespace {
constexpr const char* kStatistic = "statistic";
constexpr const char* kLoot = "loot";
constexpr const char* kButtons = "buttons";
constexpr const char* kBackground = "background";
constexpr const char* kClose = "buttons/close";
constexpr const char* kAds = "buttons/ads";
constexpr const char* kChapter = "statistic/chapter";
constexpr const char* kStage = "statistic/stage";
constexpr const char* kDropoutRate = "statistic/dropoutRate";
constexpr const char* kBestStage = "statistic/bestStage";
constexpr const char* kLevel = "level";
constexpr const char* kProgressBar = "progressBar";
constexpr const char* kClickToContinue = "clickToContinue";
}  // namespace

// The callbacks of these animations capture `this`, so they are stopped before the members go
// away.
FinishBattleView::~FinishBattleView() {
  sequence_.Kill(false);
  fillTween_.Kill(false);
  glowTween_.Kill(false);
  hideSequence_.Kill(false);
}

void FinishBattleView::Init(Engine::Ui::Element& view, Settings settings, Services services) {
  view_ = &view;
  viewLife_ = view.LifeToken();
  settings_ = settings;
  services_ = std::move(services);
  if (Engine::Ui::Button* background = ButtonAt(kBackground)) {
    // The background and the close button share one handler; SetupButtons decides which of them is
    // enabled in a showing. The ads button only emits a signal and does not close the view itself.
    background_ = background->OnClick().Subscribe([this] { OnCloseButtonClick(); });
    background->SetInteractable(false);
  }
  if (Engine::Ui::Button* close = ButtonAt(kClose)) {
    close_ = close->OnClick().Subscribe([this] { OnCloseButtonClick(); });
    close->SetInteractable(false);
  }
  if (Engine::Ui::Button* ads = ButtonAt(kAds)) ads_ = ads->OnClick().Subscribe([this] { clickAds_.Emit(); });
  EnableWholeView(false);
}

// The token guards the plain `view_` pointer: after the element's destruction each lookup gives
// null, and the callers skip the part.
Engine::Ui::Element* FinishBattleView::Find(const char* path) const {
  return viewLife_.expired() ? nullptr : view_->Find(path);
}

Engine::Ui::Button* FinishBattleView::ButtonAt(const char* path) const {
  Engine::Ui::Element* element = Find(path);
  return element ? element->Get<Engine::Ui::Button>() : nullptr;
}

void FinishBattleView::SetText(const char* path, const std::string& text) const {
  Engine::Ui::Element* element = Find(path);
  auto* label = element ? element->Get<Engine::Ui::Text>() : nullptr;
  if (label == nullptr) return;
  if (services_.localization) label->SetFont(services_.localization->CurrentFontName());
  label->SetValue(text);
}

void FinishBattleView::SetGroupAlpha(const char* path, float alpha) const {
  Engine::Ui::Element* element = Find(path);
  if (auto* group = element ? element->Get<Engine::Ui::CanvasGroup>() : nullptr) group->SetAlpha(alpha);
}

void FinishBattleView::EnableWholeView(bool enabled) const {
  if (viewLife_.expired()) return;
  view_->SetActive(enabled);
  if (auto* group = view_->Get<Engine::Ui::CanvasGroup>()) {
    group->SetAlpha(enabled ? 1.0f : 0.0f);
    group->SetInteractable(enabled);
  }
  // Hiding also resets the parts: their alphas go to 0 and the buttons' group stops taking input,
  // so the next showing begins with them unseen. Showing leaves them alone, because the entrance
  // brings them in one after another.
  if (enabled) return;
  for (const char* part : {kStatistic, kLoot, kButtons}) SetGroupAlpha(part, 0.0f);
  Engine::Ui::Element* buttons = Find(kButtons);
  if (auto* group = buttons ? buttons->Get<Engine::Ui::CanvasGroup>() : nullptr)
    group->SetInteractable(false);
}

bool FinishBattleView::IsShown() const {
  return !viewLife_.expired() && view_->ActiveSelf();
}

bool FinishBattleView::CanClose() const {
  // Empty until the first Show has picked a button, and then nothing can be closed. Afterwards the
  // chosen button's interactable flag tells whether the whole chain has finished.
  const Engine::Ui::Button* button =
      currentCloseButton_.empty() ? nullptr : ButtonAt(currentCloseButton_.c_str());
  return IsShown() && !isHidingNow_ && button != nullptr && button->Interactable();
}

void FinishBattleView::Show(const Results& results, int32_t accountLevel, float progress,
                            std::function<void()> closed, std::function<void(int32_t level)> levelUp,
                            bool lootAvailable) {
  if (viewLife_.expired()) return;
  results_ = results;
  accountLevel_ = accountLevel;
  // Kept within the bar's range, so a progress of 1.2 is shown as a full bar.
  accountProgressToNextLevel_ = std::clamp(progress, 0.0f, 1.0f);
  onClosedCallback_ = std::move(closed);
  onShowAccountLvlUpView_ = std::move(levelUp);
  // Stopped first, since the end of an old hide would switch the view off again and use up the
  // callback just stored.
  hideSequence_.Kill(false);
  isHidingNow_ = false;
  waitingForLevelUp_ = false;
  view_->SetLocalScale(Vector3(1.0f));
  EnableWholeView(true);
  UpdateViews();
  if (Engine::Ui::Element* text = Find(kClickToContinue))
    if (auto* label = text->Get<Engine::Ui::Text>()) label->SetAlpha(0.0f);
  // Both are turned off here because SetButtonsActive touches only the close button chosen for
  // this showing.
  for (const char* button : {kBackground, kClose})
    if (Engine::Ui::Button* found = ButtonAt(button)) found->SetInteractable(false);
  SetupButtons(lootAvailable);
  StartWindowAnimation();
}

void FinishBattleView::UpdateViews() {
  // Without a localization manager the key is returned and used as the format.
  const auto translate = [this](const char* key) {
    return services_.localization ? services_.localization->GetTranslation(key) : std::string(key);
  };
  SetText(kChapter,
          Localization::LocalizationManager::Format(translate("Window_finish_battle_chapter"),
                                                    {std::to_string(results_.chapterSerialNumber)}));
  SetText(kStage, std::to_string(results_.stageId));
  SetText(kDropoutRate,
          Localization::LocalizationManager::Format(translate("Window_finish_battle_dropout_rate"),
                                                    {fmt::format("{}", results_.dropoutRate)}));
  // Shown only when the stage reached lies beyond the completed ones: with 4 completed, stage 5
  // shows it; with 5 completed, stage 5 does not.
  if (Engine::Ui::Element* best = Find(kBestStage))
    best->SetActive(results_.completedStages < results_.stageId);
  SetText(kLevel, std::to_string(accountLevel_));
  Engine::Ui::Element* bar = Find(kProgressBar);
  if (auto* image = bar ? bar->Get<Engine::Ui::Image>() : nullptr)
    image->SetFillAmount(accountProgressToNextLevel_);
}

void FinishBattleView::SetupButtons(bool lootAvailable) {
  // The roll is asked once per showing, and only when there is loot to double.
  const bool withButtons =
      lootAvailable && services_.canShowRewardedEndGameRun && services_.canShowRewardedEndGameRun();
  // The prompt and the buttons exclude each other. With the buttons shown, only the close button
  // closes the view; without them, a tap on the background does. The choice in
  // `currentCloseButton_` is also what CanClose and SetButtonsActive work on.
  if (Engine::Ui::Element* text = Find(kClickToContinue)) text->SetActive(!withButtons);
  if (Engine::Ui::Element* buttons = Find(kButtons)) buttons->SetActive(withButtons);
  currentCloseButton_ = withButtons ? kClose : kBackground;
  SetButtonsActive(false);
}

void FinishBattleView::SetButtonsActive(bool active) const {
  if (Engine::Ui::Button* close =
          currentCloseButton_.empty() ? nullptr : ButtonAt(currentCloseButton_.c_str()))
    close->SetInteractable(active);
  if (Engine::Ui::Button* ads = ButtonAt(kAds)) ads->SetInteractable(active);
}

// Stops what an earlier showing may have left running, then fades the statistics in and starts the
// bar. The bar waits for the end of the fade, so its movement is not lost behind a transparent
// group.
void FinishBattleView::StartWindowAnimation() {
  sequence_.Kill(false);
  fillTween_.Kill(false);
  glowTween_.Kill(false);
  for (const char* part : {kStatistic, kLoot, kButtons}) SetGroupAlpha(part, 0.0f);
  Engine::Ui::Element* statistic = Find(kStatistic);
  auto* group = statistic ? statistic->Get<Engine::Ui::CanvasGroup>() : nullptr;
  // With no tweens or no group there is nothing to fade, so the bar step starts directly and the
  // chain is not broken.
  if (!services_.tweens || group == nullptr) {
    if (group != nullptr) group->SetAlpha(1.0f);
    FillAccountBar(accountProgressToNextLevel_);
    return;
  }
  sequence_ = services_.tweens->CreateSequence();
  sequence_.Append(Engine::Ui::Fade(*services_.tweens, *group, 1.0f, settings_.fadeDuration))
      .AppendCallback([this] { FillAccountBar(accountProgressToNextLevel_); });
  sequence_.SetUpdate(TimeKind::Real);
}

// Moves the bar between two amounts and runs `then` at the end. `then` may run before this method
// returns, when there is no image, no tween manager or no distance to cover, so callers must have
// their state ready beforehand.
void FinishBattleView::FillTo(float from, float to, std::function<void()> then) {
  Engine::Ui::Element* bar = Find(kProgressBar);
  auto* image = bar ? bar->Get<Engine::Ui::Image>() : nullptr;
  fillTween_.Kill(false);
  if (image != nullptr) image->SetFillAmount(from);
  // The time grows with the distance, which keeps the pace equal for each stretch: 0.25 to 0.75
  // takes half as long as 0 to 1. A target at or below the start gives 0, and the bar jumps.
  const double seconds = std::max(0.0, static_cast<double>(to - from) * FillAmountSpeed);
  if (image == nullptr || !services_.tweens || seconds <= 0.0) {
    if (image != nullptr) image->SetFillAmount(to);
    then();
    return;
  }
  fillTween_ = Engine::Ui::Fill(*services_.tweens, *image, to, seconds)
                   .SetEase(Engine::Tween::Ease::Linear)
                   .SetUpdate(TimeKind::Real)
                   .OnComplete(std::move(then));
}

// Runs one stretch of the bar and picks what follows. From level 3 at 0.4 with level 5 reached, it
// fills 0.4 to 1, then 0 to 1 as level 4, then 0 to `progressToNextLevel` as level 5, and
// finishes. If the shown level already equals or exceeds the reached one, only the last stretch
// runs.
void FinishBattleView::FillAccountBar(float from) {
  SetText(kLevel, std::to_string(accountLevel_));
  if (accountLevel_ >= results_.reachedLevel)
    FillTo(from, std::clamp(results_.progressToNextLevel, 0.0f, 1.0f),
           [this] { ShowAccountProgressFinish(); });
  else
    FillTo(from, 1.0f, [this] { OnLevelUp(); });
}

void FinishBattleView::OnLevelUp() {
  ++accountLevel_;
  SetText(kLevel, std::to_string(accountLevel_));
  Engine::Ui::Element* bar = Find(kProgressBar);
  if (auto* image = bar ? bar->Get<Engine::Ui::Image>() : nullptr) image->SetFillAmount(0.0f);
  // Set before the callback, which may call ShowAccountProgressContinue straight away; that call
  // would be ignored if the flag were still off. Without a callback the bar resumes by itself.
  waitingForLevelUp_ = true;
  if (onShowAccountLvlUpView_)
    onShowAccountLvlUpView_(accountLevel_);
  else
    ShowAccountProgressContinue();
}

void FinishBattleView::ShowAccountProgressContinue() {
  // Only a level-up the bar is waiting for resumes it, so a stray call never runs the bar twice.
  if (!waitingForLevelUp_ || isHidingNow_) return;
  // Cleared before the refill, because a stretch that completes at once can reach the next
  // level-up inside this call and set the flag again. Clearing it afterwards would leave the bar
  // stuck at that level.
  waitingForLevelUp_ = false;
  FillAccountBar(0.0f);
}

void FinishBattleView::ShowAccountProgressFinish() {
  Engine::Ui::Element* buttons = Find(kButtons);
  Engine::Ui::Element* loot = Find(kLoot);
  auto* buttonsGroup = buttons ? buttons->Get<Engine::Ui::CanvasGroup>() : nullptr;
  auto* lootGroup = loot ? loot->Get<Engine::Ui::CanvasGroup>() : nullptr;
  if (!services_.tweens) {
    OnWindowAnimationCompleted();
    return;
  }
  Engine::Tween::TweenManager& tweens = *services_.tweens;
  sequence_.Kill(false);
  sequence_ = tweens.CreateSequence();
  // The group takes input only after its fade has completed, so half-visible buttons cannot be
  // pressed.
  if (buttonsGroup != nullptr)
    sequence_.Insert(
        0.0, Engine::Ui::Fade(tweens, *buttonsGroup, 1.0f, settings_.fadeDuration).OnComplete([buttonsGroup] {
          buttonsGroup->SetInteractable(true);
        }));
  if (lootGroup != nullptr)
    sequence_.Insert(0.0, Engine::Ui::Fade(tweens, *lootGroup, 1.0f, settings_.fadeDuration));
  // Placed by time and not tied to either fade, so the window also completes when the loot or
  // buttons group is absent.
  sequence_.InsertCallback(settings_.fadeDuration, [this] { OnWindowAnimationCompleted(); });
  sequence_.SetUpdate(TimeKind::Real);
}

// Last step of the entrance: starts the endless pulse of the prompt, 0.7 alpha at most under no
// assumption but the given settings, and enables the chosen close button, from which point
// CanClose can be true.
void FinishBattleView::OnWindowAnimationCompleted() {
  if (viewLife_.expired()) return;
  Engine::Ui::Element* text = Find(kClickToContinue);
  auto* label = text ? text->Get<Engine::Ui::Text>() : nullptr;
  if (label != nullptr && services_.tweens) {
    label->SetAlpha(settings_.minAlpha);
    glowTween_ = Engine::Ui::Fade(*services_.tweens, *label, settings_.maxAlpha, settings_.glowPeriod)
                     .SetLoops(-1, Engine::Tween::LoopType::Yoyo)
                     .SetUpdate(TimeKind::Real);
  }
  SetButtonsActive(true);
}

// Goes straight to Hide, so closing with the back key asks for no interstitial, unlike a press on
// the background or the close button.
void FinishBattleView::OnBack() {
  if (CanClose()) Hide();
}

void FinishBattleView::OnCloseButtonClick() {
  // Only the press that starts the hiding asks: a second tap while the view fades asks nothing.
  if (isHidingNow_ || !IsShown()) return;
  Hide();
  if (services_.showInterstitial) services_.showInterstitial();
}

void FinishBattleView::Hide() {
  if (isHidingNow_ || !IsShown()) return;
  isHidingNow_ = true;
  // Stopping both ends the chain wherever it stands: levels not yet counted are no longer
  // announced, and no late callback enables the buttons on a closing view. A level-up view that
  // reports back meanwhile is turned away by `isHidingNow_`.
  sequence_.Kill(false);
  fillTween_.Kill(false);
  SetButtonsActive(false);
  // Used by both the immediate and the animated way out. The pulse is stopped only here, so the
  // prompt goes on glowing while the view fades. The flags are reset and the stored callback is
  // emptied before `closed` runs, which lets `closed` open the view again without its new state
  // being overwritten.
  const auto finish = [this] {
    glowTween_.Kill(false);
    EnableWholeView(false);
    isHidingNow_ = false;
    waitingForLevelUp_ = false;
    if (auto closed = std::exchange(onClosedCallback_, nullptr)) closed();
  };
  auto* group = view_->Get<Engine::Ui::CanvasGroup>();
  if (!services_.tweens || group == nullptr) {
    finish();
    return;
  }
  // On real time: the finish window keeps the game paused while this view hides.
  hideSequence_ = services_.tweens->CreateSequence();
  // The callback sits at the moment the fade ends, so the element is switched off only once it is
  // fully transparent.
  hideSequence_.Insert(0.0, Engine::Ui::Fade(*services_.tweens, *group, 0.0f, settings_.hideDuration))
      .InsertCallback(settings_.hideDuration, finish);
  hideSequence_.SetUpdate(TimeKind::Real);
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Finish
