/*
 * Shows how far a dungeon has been completed and lets the player start it. PrepareForShowing reads
 * the dungeon's state, picks currentItem_ and starts the countdown; ProcessShow then lights that
 * item or plays its opening, so it relies on the earlier step having run. The two timers,
 * countdown_ and reveal_, call back into the window and are dropped together by Cancel. Starting
 * the dungeon is left to the action in the window data.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Dungeons/DungeonEnterWindow.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/Dungeons/DungeonsManager.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Common/UI/DisabledPress.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Dungeons {

void DungeonEnterWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  BattleWindowOf::InjectServices(provider);
  manager_ = provider.GetService<CoreLogic::Dungeons::DungeonsManager>();
  timers_ = provider.GetService<Engine::Timers::TimerService>();
  localization_ = provider.GetService<Localization::LocalizationManager>();
  bus_ = provider.GetService<CoreLogic::Events::EventManager>();
}

Engine::Ui::Button* DungeonEnterWindow::EnterButton() const {
  Engine::Ui::Element* element = View() ? View()->Find(dungeonEnterButton_) : nullptr;
  return element ? element->Get<Engine::Ui::Button>() : nullptr;
}

void DungeonEnterWindow::OnCreated() {
  if (Engine::Ui::Button* button = EnterButton()) {
    enter_ = button->OnClick().Subscribe([this] { Enter(); });
    // The callback reads dungeonId_ when it runs, so this one subscription serves whichever
    // dungeon is shown.
    enterWhileResting_ = ScenicLogic::Common::UI::SayWhyWhenDisabled(*button, bus_, [this] {
      return manager_ && !manager_->IsAvailableDungeon(dungeonId_) ? std::string(kRestingKey) : std::string();
    });
  }
  Engine::Ui::Element* close = View() ? View()->Find(closeButton_) : nullptr;
  if (auto* button = close ? close->Get<Engine::Ui::Button>() : nullptr)
    close_ = button->OnClick().Subscribe([this] { HideRequest(); });
}

void DungeonEnterWindow::Enter() {
  if (!IsShown() || !WindowData()) return;
  // Copied out first, so the callable stays alive even if running it replaces the window's data.
  const auto action = WindowData()->StartDungeonAction;
  if (action) action();
  HideRequest();
}

void DungeonEnterWindow::SetShown(const std::string& path, bool shown) const {
  if (Engine::Ui::Element* element = View() ? View()->Find(path) : nullptr) element->SetActive(shown);
}

void DungeonEnterWindow::SetTimerText(const std::string& text) const {
  Engine::Ui::Element* element = View() ? View()->Find(timer_) : nullptr;
  if (auto* label = element ? element->Get<Engine::Ui::Text>() : nullptr) label->SetValue(text);
}

void DungeonEnterWindow::PrepareForShowing() {
  BattleWindowOf::PrepareForShowing();
  Engine::Ui::Element* view = View();
  if (view == nullptr || !WindowData() || !manager_) return;
  dungeonId_ = WindowData()->DungeonId;
  const bool available = manager_->IsAvailableDungeon(dungeonId_);
  if (Engine::Ui::Button* button = EnterButton()) button->SetInteractable(available);
  const int32_t count = manager_->GetDungeonCompletingCount(dungeonId_);
  // The count is also the index of the current step. With 3 items, a count of 2 gives 3 > 3,
  // false, so item 2 is current; a count of 3 gives the boss. An empty list goes straight to the
  // boss.
  if (static_cast<size_t>(count) + 1 > difficultyItems_.size()) {
    SetShown(bossDifficultyContainer_, true);
    SetShown(difficultyContainer_, false);
    currentItem_ = &bossDifficultyItem_;
    bossDifficultyItem_.SetCurrentItem(*view);
  } else {
    SetShown(bossDifficultyContainer_, false);
    SetShown(difficultyContainer_, true);
    const bool shown = manager_->IsNewDifficultyShowed(dungeonId_);
    for (size_t i = 0; i < difficultyItems_.size(); ++i) {
      const DungeonDifficultyItem& item = difficultyItems_[i];
      // Cleared before the flame is lit below, or the current step would lose it again.
      item.ClearParticles(*view);
      // With a count of 1, item 0 is shown and items 1 and 2 are hidden; item 1 appears below if
      // its opening was already played, else through ProcessShow.
      item.SetActivity(*view, static_cast<int32_t>(i) < count);
      if (static_cast<int32_t>(i) != count) continue;
      // Points into difficultyItems_, so that vector must not be resized while the pointer is in
      // use.
      currentItem_ = &item;
      if (shown) {
        item.SetActivity(*view, true);
        item.SetCurrentItem(*view);
      }
    }
  }
  Cancel();
  if (available) {
    SetTimerText({});
    return;
  }
  // Called once directly so the text is right at once; the timer's first tick comes a step later.
  CountDown();
  if (timers_)
    countdown_ = timers_->Every(kStepSeconds, Engine::Tasks::TimeKind::Real, [this] { CountDown(); });
}

void DungeonEnterWindow::CountDown() {
  if (!manager_) return;
  const int64_t left = manager_->GetTimeToDungeonActivation(dungeonId_);
  if (left > 0) {
    SetTimerText(Battle::Dungeons::DungeonRespawnTimer::Format(localization_.get(), timerKey_, left));
    return;
  }
  SetTimerText({});
  if (Engine::Ui::Button* button = EnterButton()) button->SetInteractable(true);
  // The countdown ends itself from its own tick once no time is left.
  countdown_.Dispose();
}

void DungeonEnterWindow::ProcessShow() {
  Engine::Ui::Element* view = View();
  if (view == nullptr || currentItem_ == nullptr || !manager_) return;
  if (manager_->IsNewDifficultyShowed(dungeonId_)) {
    currentItem_->SetCurrentItem(*view);
    return;
  }
  // Completed since the window last showed it: the next step opens, once.
  currentItem_->ShowOpeningTeaser(*view);
  // Comes after the IsNewDifficultyShowed test above, which has to see the state from before this
  // call.
  manager_->ShowIncreasingDungeonDifficulty(dungeonId_);
  if (!timers_) return;
  reveal_ = timers_->After(kStepSeconds, Engine::Tasks::TimeKind::Real, [this] {
    // The view is fetched again, not captured, because this runs a second later.
    Engine::Ui::Element* shownView = View();
    if (shownView == nullptr || currentItem_ == nullptr) return;
    currentItem_->SetActivity(*shownView, true);
    currentItem_->SetCurrentItem(*shownView);
  });
}

void DungeonEnterWindow::Cancel() {
  countdown_.Dispose();
  reveal_.Dispose();
}

void DungeonEnterWindow::FinalizeHiding() {
  BattleWindowOf::FinalizeHiding();
  Cancel();
}

void DungeonEnterWindow::OnDestroy() {
  // Timers and click handlers capture this, so they are released before the base class tears down.
  Cancel();
  enter_ = {};
  enterWhileResting_ = {};
  close_ = {};
  BattleWindowOf::OnDestroy();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Dungeons
