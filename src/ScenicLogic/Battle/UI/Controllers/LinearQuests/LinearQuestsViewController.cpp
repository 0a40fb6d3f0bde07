/*
 * Switches the tracker between its goal panel and its reward panel as the quest manager reports
 * changes. Use connects to a manager, and each new quest hides the reward, shows the goal, asks
 * for its progress and then idles. A completion swaps the panels the other way, but one that
 * arrives while the panels are busy is remembered and acted on after the goal's idle. A tap on the
 * reward claims the quest.
 */
#include "ScenicLogic/Battle/UI/Controllers/LinearQuests/LinearQuestsViewController.h"

#include <nlohmann/json.hpp>

#include "Common/Json/JsonRead.h"
#include "CoreLogic/LinearQuests/State/LinearQuestsManager.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Battle/UI/Controllers/AnimatedSlider.h"
#include "ScenicLogic/Battle/UI/Controllers/LinearQuests/LinearQuestRewardView.h"
#include "ScenicLogic/Battle/UI/Controllers/LinearQuests/LinearQuestView.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::LinearQuests {

void LinearQuestsViewController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  Use(provider.GetService<CoreLogic::LinearQuests::State::LinearQuestsManager>());
}

void LinearQuestsViewController::Tick(float) {
  if (started_) return;
  Injection::ScenicInjector::Inject(*this);
  // Injection normally reaches Use, which sets started_. If it did not, this call hides both
  // panels and stops later ticks from trying again.
  if (!started_) Use(nullptr);
}

LinearQuestView* LinearQuestsViewController::QuestView() const {
  Engine::Ui::Element* element = Owner().Find(questViewPath_);
  return element != nullptr ? element->Get<LinearQuestView>() : nullptr;
}

LinearQuestRewardView* LinearQuestsViewController::RewardView() const {
  Engine::Ui::Element* element = Owner().Find(rewardViewPath_);
  return element != nullptr ? element->Get<LinearQuestRewardView>() : nullptr;
}

void LinearQuestsViewController::Use(
    std::shared_ptr<CoreLogic::LinearQuests::State::LinearQuestsManager> manager) {
  // The old connections go first, so a second call with another manager does not leave handlers
  // tied to the earlier one.
  questChanged_ = Connection{};
  progressChanged_ = Connection{};
  completed_ = Connection{};
  allCompleted_ = Connection{};
  rewardPressed_ = Connection{};
  started_ = true;
  manager_ = std::move(manager);
  _hasQuestViewAnimation = false;
  _hasCompletedQuestTrigger = false;
  // Switches both panels off without animation, so the reward's Hide in ShowQuestView goes
  // straight on to the goal.
  ForceHide();
  if (!manager_) return;
  if (manager_->HasQuests()) ShowQuestView();
  if (auto* reward = RewardView())
    rewardPressed_ = reward->OnRewardPressed.Connect([this] { OnRewardPress(); });
  auto& observer = manager_->Observer();
  progressChanged_ =
      observer.OnChangeProgress.Connect([this](int32_t progress) { OnChangeProgress(progress); });
  completed_ = observer.OnComplete.Connect([this] { OnComplete(); });
  questChanged_ = observer.OnChangeQuest.Connect(
      [this](const CoreLogic::LinearQuests::Data::LinearQuestData&) { ShowQuestView(); });
  allCompleted_ = manager_->OnCompleteAllQuests.Connect([this] {
    if (auto* reward = RewardView()) reward->Hide({});
  });
}

void LinearQuestsViewController::ForceHide() {
  if (auto* view = QuestView()) view->Owner().SetActive(false);
  if (auto* reward = RewardView()) reward->Owner().SetActive(false);
}

// The goal is read at each step rather than kept: the line may have moved on meanwhile.
void LinearQuestsViewController::ShowQuestView() {
  // Raised before the reward starts hiding, so a completion at any point of the swap is held back.
  _hasQuestViewAnimation = true;
  auto* reward = RewardView();
  auto showGoal = [this] {
    auto* view = QuestView();
    if (view == nullptr || !manager_ || !manager_->HasQuests()) {
      // Lowered on this way out too; otherwise later completions would be held with no idle left
      // to release them.
      _hasQuestViewAnimation = false;
      return;
    }
    view->Setup(manager_->GetCurrent());
    view->Show([this, view] {
      // Asked for only once the panel is up.
      if (manager_) manager_->Observer().UpdateProgression();
      view->Idle([this] {
        _hasQuestViewAnimation = false;
        // A quest completed 0.5 s into the 0.73 s show waits for the 0.7 s idle as well, so its
        // reward starts about 1.43 s after the goal panel began to appear.
        if (!_hasCompletedQuestTrigger) return;
        _hasCompletedQuestTrigger = false;
        ShowReward();
      });
    });
  };
  if (reward != nullptr) {
    reward->Hide(std::move(showGoal));
  } else {
    showGoal();
  }
}

void LinearQuestsViewController::OnChangeProgress(int32_t progress) {
  auto* view = QuestView();
  AnimatedSlider* slider = view != nullptr ? view->Slider() : nullptr;
  if (slider == nullptr) return;
  slider->AnimateTo(static_cast<float>(progress));
}

void LinearQuestsViewController::OnComplete() {
  auto* reward = RewardView();
  // The reward panel also counts as busy while it waits for a tap or is hiding.
  if ((reward != nullptr && reward->IsActive()) || _hasQuestViewAnimation) {
    _hasCompletedQuestTrigger = true;
    return;
  }
  ShowReward();
}

void LinearQuestsViewController::ShowReward() {
  auto* view = QuestView();
  auto* reward = RewardView();
  if (reward == nullptr || !manager_ || !manager_->HasQuests()) return;
  auto showReward = [this, reward] {
    // Checked again, as the quest may have changed during the goal's hide animation.
    if (!manager_ || !manager_->HasQuests()) return;
    reward->Setup(manager_->GetCurrent());
    reward->Show([reward] { reward->Idle({}); });
  };
  if (view != nullptr) {
    // If the goal panel is already off, Hide runs showReward at once.
    view->Hide(std::move(showReward));
  } else {
    showReward();
  }
}

void LinearQuestsViewController::OnRewardPress() {
  if (!manager_) return;
  manager_->ClaimQuest();
  // Blocks a second claim from the same panel; the next reward's Setup lifts it.
  if (auto* reward = RewardView()) reward->SetIsCollected(true);
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::LinearQuests
