// The daily quests window: the day's quests with their progress (claimable first, then those in
// progress, then the taken ones), the day's experience bar with its chests, and the time to the next
// daily reset. It changes no quest itself: a claim goes to the daily quests rules, and the window redraws
// from the events they raise. A new quest day while it is open closes it. The game is paused while it is
// open.
//
// Template fields ("window": {"fields": {...}}), paths under the window's root: "closeButton",
// "timerLabel" (a TimerText), "questsController" (a QuestsListController), "expController" (a
// DailyQuestExpProgressionController), "rewardsProgress" (a RewardsProgressController) and
// "addController" (an AddItemsController: icons fly for the experience a claim gives).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Battle/BattleWindow.h"
#include "ScenicLogic/Battle/Types/WindowData.h"

namespace TW::RH::Engine::Tween {
class TweenManager;
}  // namespace TW::RH::Engine::Tween

namespace TW::RH::CoreLogic::Container {
class IServiceProvider;
}  // namespace TW::RH::CoreLogic::Container

namespace TW::RH::CoreLogic::DailyQuests {
class DailyQuestsManager;
class IDailyQuest;
}  // namespace TW::RH::CoreLogic::DailyQuests
namespace TW::RH::CoreLogic::DailyQuests::Events {
struct DailyQuestCompletedEvent;
struct DailyQuestReadyForCompleteEvent;
struct DailyQuestsReloadedEvent;
}  // namespace TW::RH::CoreLogic::DailyQuests::Events
namespace TW::RH::CoreLogic::DailyQuests::Progress {
class IProgressReward;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::TimeManagement {
class TimeTool;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

class QuestsListController;
class DailyQuestExpProgressionController;
class RewardsProgressController;

// Claimable quests first, then those in progress, then the taken ones; by Index within each; a missing
// quest last.
struct CompletionQuestComparer {
  [[nodiscard]] bool operator()(const CoreLogic::DailyQuests::IDailyQuest* x,
                                const CoreLogic::DailyQuests::IDailyQuest* y) const;
};

class DailyQuestsWindow final : public BattleWindowOf<Types::DailyQuestsWindowData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.DailyQuestsWindow";

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<DailyQuestsWindow>& JsonFields();

  [[nodiscard]] bool IsNeedToPauseGame() const override { return true; }
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  void OnGetQuestRewardRequest(const CoreLogic::DailyQuests::IDailyQuest& quest);
  void OnGoOverRequest(const CoreLogic::DailyQuests::IDailyQuest& quest);
  void OnTakeProgressRewardRequest(const CoreLogic::DailyQuests::Progress::IProgressReward& reward);

  void OnQuestCompleted(const CoreLogic::DailyQuests::Events::DailyQuestCompletedEvent& event);
  void OnQuestReadyForComplete(const CoreLogic::DailyQuests::Events::DailyQuestReadyForCompleteEvent& event);
  void OnQuestsReloaded(const CoreLogic::DailyQuests::Events::DailyQuestsReloadedEvent& event);

  // The window's own copy of the day's quests, in the order shown.
  [[nodiscard]] const std::vector<const CoreLogic::DailyQuests::IDailyQuest*>& Quests() const {
    return questsList_;
  }

 protected:
  void OnCreated() override;
  void OnDestroy() override;
  void PrepareForShowing() override;
  void FinalizeShowing() override;
  void PrepareForHiding() override;
  void FinalizeHiding() override;

 private:
  template <class T>
  [[nodiscard]] T* ViewAt(const std::string& path) const;
  void ResetQuests();
  void UpdateQuests();
  void Unsubscribe();

  std::string closeButton_ = "Panel/closeButton";
  std::string timerLabel_ = "Panel/timer";
  std::string questsController_ = "Panel/Quests";
  std::string expController_ = "Panel/Bar";
  std::string rewardsProgress_ = "Panel/Bar/Chests";
  std::string addController_ = "Panel/Bar/Fly";

  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<CoreLogic::DailyQuests::DailyQuestsManager> dailyQuestsManager_;
  std::shared_ptr<const CoreLogic::TimeManagement::TimeTool> time_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  std::shared_ptr<Localization::LocalizationManager> localization_;
  std::vector<const CoreLogic::DailyQuests::IDailyQuest*> questsList_;
  bool subscribed_ = false;
  Engine::Ui::Subscription close_;
  Connection getReward_;
  Connection goOver_;
  Connection takeReward_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
