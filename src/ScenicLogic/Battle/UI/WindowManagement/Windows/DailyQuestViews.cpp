/*
 * Fills the rows, bar and chests from quest and reward objects that the widgets point to but do
 * not own. Data comes in through the two list controllers: each hands item i to pooled widget i,
 * cloning the first authored widget when the pool runs short and giving null to the surplus, which
 * hides it. Clicks travel the other way, from a row or chest to its controller as observer, and
 * from there out as a signal. Injection has to come before the data, since drawing uses the
 * injected language and clicks need the observer. Nothing here changes a quest or reward, so the
 * views show a new state only when told to redraw.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/DailyQuestViews.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Common/Json/JsonRead.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/DailyQuests/DailyQuest.h"
#include "CoreLogic/DailyQuests/DailyQuestsManager.h"
#include "CoreLogic/DailyQuests/Progress/DailyQuestProgress.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/ScrollArea.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiTweens.h"
#include "ScenicLogic/Common/UI/ErrorController.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

namespace DQ = CoreLogic::DailyQuests;
using Json::ValueOr;
using ScenicLogic::Common::UI::ElementAt;
using ScenicLogic::Common::UI::ReadPaths;
using ScenicLogic::Common::UI::WidgetAt;

namespace {

// Without a localization the result is empty, which SetLabel takes as leave the font alone.
std::string FontOf(const std::shared_ptr<Localization::LocalizationManager>& localization) {
  return localization ? localization->CurrentFontName() : std::string();
}

// The caller has to keep the returned subscription, as it stands for the connection to the button.
// A path with no button yields an empty subscription, so a row may lack either button.
Engine::Ui::Subscription OnClickOf(const Engine::Ui::Element& owner, const std::string& path,
                                   std::function<void()> handler) {
  auto* button = WidgetAt<Engine::Ui::Button>(owner, path);
  return button ? button->OnClick().Subscribe(std::move(handler)) : Engine::Ui::Subscription{};
}

}  // namespace

Engine::Ui::Element& CloneRow(const Engine::Ui::Element& first, Engine::Ui::Element& parent, size_t index) {
  Engine::Ui::Element& made = parent.Adopt(first.Clone());
  // Named by its place, so that each row can be found by its path.
  made.SetName(first.Name() + "_" + std::to_string(index));
  // The template may be hidden at this moment, because pooled widgets without data are switched
  // off, so the copy is switched on explicitly.
  made.SetActive(true);
  return made;
}

void SetAlpha(const Engine::Ui::Element& owner, const std::vector<std::string>& graphics, float alpha) {
  for (const std::string& path : graphics)
    if (auto* graphic = WidgetAt<Engine::Ui::Graphic>(owner, path)) graphic->SetAlpha(alpha);
}

void SetActive(const Engine::Ui::Element& owner, const std::vector<std::string>& objects, bool active) {
  for (const std::string& path : objects)
    if (Engine::Ui::Element* element = ElementAt(owner, path)) element->SetActive(active);
}

void SetLabel(const Engine::Ui::Element& owner, const std::string& path, const std::string& value,
              const std::string& font) {
  // An empty path means the label is not authored, and it is skipped before any lookup.
  auto* text = path.empty() ? nullptr : WidgetAt<Engine::Ui::Text>(owner, path);
  if (text == nullptr) return;
  if (!font.empty()) text->SetFont(font);
  text->SetValue(value);
}

void SetElementActive(const Engine::Ui::Element& owner, const std::string& path, bool active) {
  if (path.empty()) return;
  if (Engine::Ui::Element* element = owner.Find(path)) element->SetActive(active);
}

void ResetScroll(const Engine::Ui::Element& owner, const std::string& path) {
  if (auto* scroll = WidgetAt<Engine::Ui::ScrollArea>(owner, path)) {
    // Vertical position 1 is the top of the content. The velocity is cleared as well, or a scroll
    // still in motion could carry the view away from the top again.
    scroll->SetNormalizedPosition({0.0f, 1.0f});
    scroll->SetVelocity({0.0f, 0.0f});
  }
}

// ---- QuestItem

void QuestItem::Inject(std::shared_ptr<Localization::LocalizationManager> localization,
                       IQuestItemObserver* observer) {
  localization_ = std::move(localization);
  observer_ = observer;
  // The handlers read quest_ and observer_ when the click happens, not when they are wired. A
  // pooled row can therefore be given another quest without subscribing again, and a click on a
  // row with no quest does nothing.
  get_ = OnClickOf(Owner(), getButton_, [this] {
    if (quest_ != nullptr && observer_ != nullptr) observer_->OnGetRewardRequest(*quest_);
  });
  goOver_ = OnClickOf(Owner(), goOverButton_, [this] {
    if (quest_ != nullptr && observer_ != nullptr) observer_->OnGoOverRequest(*quest_);
  });
}

// Only the pointer is kept, so the quest must stay alive until the row is given another one or
// null.
void QuestItem::SetQuest(const DQ::IDailyQuest* quest) {
  quest_ = quest;
  UpdateState();
}

void QuestItem::UpdateState() {
  if (quest_ == nullptr) {
    Owner().SetActive(false);
    return;
  }
  const std::string font = FontOf(localization_);
  const DQ::IDailyQuest& quest = *quest_;
  SetLabel(Owner(), experienceText_, fmt::format("x{}", quest.RewardExperience()), font);
  Owner().SetActive(true);
  const bool taken = quest.IsRewardTaken();
  SetElementActive(Owner(), completedTitle_, taken);
  SetElementActive(Owner(), notCompletedTitle_, !taken);
  // The description goes to whichever of the two titles was just switched on; the hidden one keeps
  // its old text.
  SetLabel(Owner(), taken ? completedTitle_ : notCompletedTitle_,
           localization_ ? localization_->GetTranslation(quest.Description()) : quest.Description(), font);
  SetActive(Owner(), activeQuestObjects_, !taken);
  SetActive(Owner(), inactiveQuestObjects_, taken);
  SetAlpha(Owner(), completionColorizingObjects_, taken ? completedAlpha : notCompletedAlpha);
  // The two buttons follow separate conditions: going to the quest is offered until it is
  // completed, taking the reward while one is available.
  SetElementActive(Owner(), goOverButton_, !quest.IsCompleted());
  SetElementActive(Owner(), getButton_, quest.IsRewardAvailable());
  // A taken quest leaves the slider and progress text at their last values. Otherwise 3 of 5 gives
  // a range of 0 to 5, a value of 3 and the text "3/5".
  if (taken) return;
  if (auto* slider =
          progressSlider_.empty() ? nullptr : WidgetAt<Engine::Ui::Slider>(Owner(), progressSlider_)) {
    slider->SetRange(0.0f, static_cast<float>(quest.RequiredAmount()));
    slider->SetValue(static_cast<float>(quest.CurrentAmount()));
  }
  SetLabel(Owner(), progressText_, fmt::format("{}/{}", quest.CurrentAmount(), quest.RequiredAmount()), font);
}

// ---- QuestsListController

void QuestsListController::Inject(std::shared_ptr<Localization::LocalizationManager> localization) {
  localization_ = std::move(localization);
  items_.clear();
  for (const std::string& path : itemPaths_)
    if (auto* row = WidgetAt<QuestItem>(Owner(), path)) {
      row->Inject(localization_, this);
      items_.push_back(row);
    }
}

// With one authored row named "Row0" and three quests, quest 0 uses that row and quests 1 and 2
// get the clones "Row0_1" and "Row0_2". A later call with two quests reuses the first two rows and
// hides the third.
void QuestsListController::SetupQuests(const std::vector<const DQ::IDailyQuest*>& quests) {
  auto* scroll = WidgetAt<Engine::Ui::ScrollArea>(Owner(), scroll_);
  Engine::Ui::Element* content = scroll ? scroll->Content() : nullptr;
  for (size_t i = 0; i < quests.size(); ++i) {
    if (i >= items_.size()) {
      // With no template or no scroll content the remaining quests are not shown. Returning here
      // skips no hiding, since this point is reached only when every existing row is already in
      // use.
      if (items_.empty() || content == nullptr) return;
      QuestItem* row = CloneRow(items_.front()->Owner(), *content, i).Get<QuestItem>();
      if (row == nullptr) return;
      // Injected before SetQuest, whose redraw already needs the language and font.
      row->Inject(localization_, this);
      items_.push_back(row);
    }
    items_[i]->SetQuest(quests[i]);
  }
  for (size_t i = quests.size(); i < items_.size(); ++i) items_[i]->SetQuest(nullptr);
}

void QuestsListController::ResetScroll() {
  // The qualification is needed: inside the class the unqualified name finds this method, not the
  // free function.
  Windows::ResetScroll(Owner(), scroll_);
}

// ---- DailyQuestExpProgressionController

void DailyQuestExpProgressionController::Inject(
    std::shared_ptr<DQ::DailyQuestsManager> manager,
    std::shared_ptr<Localization::LocalizationManager> localization,
    std::shared_ptr<Engine::Tween::TweenManager> tweens) {
  manager_ = std::move(manager);
  localization_ = std::move(localization);
  tweens_ = std::move(tweens);
}

void DailyQuestExpProgressionController::SetText(int32_t experience) const {
  SetLabel(Owner(), expText_, std::to_string(experience), FontOf(localization_));
}

// The slider's range is set only here, so this has to run before OnStateUpdate, which moves the
// value within the range it finds.
void DailyQuestExpProgressionController::OnOpen() {
  if (!manager_) return;
  if (auto* slider = WidgetAt<Engine::Ui::Slider>(Owner(), slider_)) {
    slider->SetRange(0.0f, static_cast<float>(manager_->MaxExperience()));
    slider->SetValue(static_cast<float>(manager_->CurrentExperience()));
  }
  SetText(manager_->CurrentExperience());
}

void DailyQuestExpProgressionController::OnStateUpdate() {
  if (!manager_) return;
  // The previous slide is ended first, so that two tweens never drive the slider at once.
  tween_.Kill();
  auto* slider = WidgetAt<Engine::Ui::Slider>(Owner(), slider_);
  if (slider != nullptr && tweens_) {
    tween_ = Engine::Ui::SlideValue(*tweens_, *slider, static_cast<float>(manager_->CurrentExperience()),
                                    slideDuration);
    tween_.SetEase(Engine::Tween::Ease::InOutQuad).SetUpdate(Engine::Tasks::TimeKind::Real);
  }
  SetText(manager_->CurrentExperience());
}

// ---- RewardItem

void RewardItem::Inject(IRewardItemObserver* observer) {
  observer_ = observer;
  click_ = OnClickOf(Owner(), button_, [this] {
    if (observer_ != nullptr) observer_->OnRewardTakeRequest(reward_);
  });
}

void RewardItem::SetReward(const DQ::Progress::IProgressReward* reward) {
  reward_ = reward;
  UpdateRewardView();
}

void RewardItem::UpdateRewardView() {
  if (reward_ == nullptr) {
    Owner().SetActive(false);
    return;
  }
  Owner().SetActive(true);
  // Only a collected reward shows the open chest. One that is ready to take still looks closed and
  // is told apart by its animation.
  const bool collected = reward_->Status() == DQ::Progress::RewardStatus::Collected;
  SetElementActive(Owner(), closedChest_, !collected);
  SetElementActive(Owner(), openedChest_, collected);
  // The text keeps the font the template gave it: the chests have no language of their own.
  SetLabel(Owner(), expText_, std::to_string(reward_->RequiredExperience()), std::string());
}

// Places the chest along the bar by moving its anchors: a reward needing 50 of 200 experience gets
// 0.25 for both horizontal anchors, while the vertical ones stay as authored.
void RewardItem::UpdateChestPositionByExp(int32_t maxExperience) {
  if (reward_ == nullptr) return;
  // A bar of no length puts every chest at its start instead of dividing by zero.
  const float share = maxExperience > 0 ? static_cast<float>(reward_->RequiredExperience()) /
                                              static_cast<float>(maxExperience)
                                        : 0.0f;
  const auto min = Owner().AnchorMin();
  const auto max = Owner().AnchorMax();
  // Read before the anchors change and written back after, so the chest keeps its authored offset
  // from the new anchor point.
  const auto position = Owner().AnchoredPosition();
  Owner().SetAnchors({share, min.y}, {share, max.y});
  Owner().SetAnchoredPosition(position);
}

Engine::Ui::Element* RewardItem::Container() const {
  return ElementAt(Owner(), container_);
}

// Only a reward that can be taken now is animated; an empty result tells the caller there is
// nothing to play for this chest.
std::optional<Engine::Tween::Tween> RewardItem::TryAnimate(Engine::Tween::TweenManager& tweens) {
  if (reward_ == nullptr || reward_->Status() != DQ::Progress::RewardStatus::Opened) return std::nullopt;
  Engine::Ui::Element* container = Container();
  if (container == nullptr) return std::nullopt;
  return PunchChest(tweens, *container,
                    ChestPunch{animTime, animScale, animScaleVibrato, animScaleElasticity, animRotate,
                               animRotateVibrato, animRotateElasticity});
}

// Returns the container to no rotation and unit scale, the two properties the punch is configured
// to move.
void RewardItem::ResetView() {
  if (Engine::Ui::Element* container = Container()) {
    container->SetRotation(0.0f);
    container->SetLocalScale(Vector3(1.0f));
  }
}

// ---- RewardsProgressController

RewardsProgressController::~RewardsProgressController() {
  if (AnimatedRewardItemsController* animation = Animation()) animation->StopAnimation();
}

AnimatedRewardItemsController* RewardsProgressController::Animation() const {
  return Owner().Get<AnimatedRewardItemsController>();
}

void RewardsProgressController::Inject() {
  // SetupRewards calls this each time, so the flag keeps the authored chests from entering items_
  // and the animation twice.
  if (injected_) return;
  injected_ = true;
  AnimatedRewardItemsController* animation = Animation();
  for (const std::string& path : itemPaths_)
    if (auto* chest = WidgetAt<RewardItem>(Owner(), path)) {
      chest->Inject(this);
      items_.push_back(chest);
      if (animation != nullptr) animation->Inject(*chest);
    }
}

void RewardsProgressController::SetupRewards(const std::vector<const DQ::Progress::IProgressReward*>& rewards,
                                             int32_t maxExperience) {
  Inject();
  AnimatedRewardItemsController* animation = Animation();
  for (size_t i = 0; i < rewards.size(); ++i) {
    if (i >= items_.size()) {
      // Leaves the loop rather than the method, so the animation is still refreshed for the chests
      // that were set.
      if (items_.empty()) break;
      Engine::Ui::Element* bar = items_.front()->Owner().Parent();
      RewardItem* chest = bar ? CloneRow(items_.front()->Owner(), *bar, i).Get<RewardItem>() : nullptr;
      if (chest == nullptr) break;
      chest->Inject(this);
      items_.push_back(chest);
      if (animation != nullptr) animation->Inject(*chest);
    }
    items_[i]->SetReward(rewards[i]);
    items_[i]->UpdateChestPositionByExp(maxExperience);
  }
  for (size_t i = rewards.size(); i < items_.size(); ++i) items_[i]->SetReward(nullptr);
  // Comes last because TryAnimate decides by the reward each chest holds, which must already be
  // the new one.
  if (animation != nullptr) animation->UpdateAnimations();
}

void RewardsProgressController::UpdateRewards() {
  for (RewardItem* chest : items_) chest->UpdateRewardView();
  if (AnimatedRewardItemsController* animation = Animation()) animation->UpdateAnimations();
}

void RewardsProgressController::OnClose() {
  if (AnimatedRewardItemsController* animation = Animation()) animation->StopAnimation();
}

// The chest forwards its click whatever its state, even with no reward, and the choice is made
// here: a collected reward is ignored, a closed one shows the error, and an opened one is passed
// on to the subscribers. The chest itself changes only at the next redraw.
void RewardsProgressController::OnRewardTakeRequest(const DQ::Progress::IProgressReward* reward) {
  if (reward == nullptr) return;
  switch (reward->Status()) {
    case DQ::Progress::RewardStatus::Collected:
      return;
    case DQ::Progress::RewardStatus::Closed:
      if (auto* error = WidgetAt<ScenicLogic::Common::UI::ErrorController>(Owner(), errorController_))
        error->ShowError();
      return;
    case DQ::Progress::RewardStatus::Opened:
      TakeRewardRequest.Emit(*reward);
      return;
  }
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
