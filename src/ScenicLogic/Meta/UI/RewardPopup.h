// The reward popup: shows the bundles of prizes it is given one at a time, in the order they came. Each
// bundle waits `delayToShow`, appears (its tiles growing in as the popup finishes appearing), glows its
// "tap to continue" text and waits for a press of the close area; the popup then hides and shows the
// next bundle, or announces that every bundle has been shown. Everything runs on real time, so a popup
// raised over a window that pauses the game finishes. It credits nothing: the bundles are paid already.
//
// On the popup template's root, beside a CanvasGroup:
//   {"type": "RewardPopup", "closeButton": "Close", "contentTransform": "Content", "rewardPanel":
//   "Content/Rewards",
//    "titleLocalization": "Content/Header/title", "headerSizeFitter": "Content/Header",
//    "clickToContinueText": "Content/continue", "iconItems": "Settings/ItemIcons", "delayToShow": 0.2,
//    "glowPeriod": 0.7, "minAlpha": 0.2, "maxAlpha": 0.7, "hideAtStart": true,
//    "rewardGrid": "Content/Rewards/content", "showHideSettings": {"duration": 0.2, "scale": [0.2, 0.2, 1]}}
// A bundle without a title key shows the template's title.
//
// RewardWindowScrollPanelOffset, on the reward grid (a GridLayoutGroup of a fixed column count), sets the
// grid's top padding by the number of rows the bundle fills ("stageRewardPanel": a path below the grid;
// unset, the panel the grid is inside):
//   {"type": "RewardWindowScrollPanelOffset", "topPaddingOffset": [60, 30, 0]}
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CoreLogic/Rewards/RewardsEvents.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/Meta/UI/WidgetLifetime.h"
#include "ScenicLogic/Meta/WindowShowHideAnimation.h"

namespace TW::RH::Engine {
class Log;
class Resources;
}  // namespace TW::RH::Engine
namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}
namespace TW::RH::Engine::Ui {
class GridLayoutGroup;
}
namespace TW::RH::ScenicLogic::Meta::StageReward {
class StageRewardPanel;
}

namespace TW::RH::ScenicLogic::Meta::UI {

class RewardWindowScrollPanelOffset final : public Engine::Ui::WidgetOf<RewardWindowScrollPanelOffset> {
 public:
  static constexpr const char* kTypeName = "RewardWindowScrollPanelOffset";

  // Keys: ScenicLogic/Meta/UI/UIFields.cpp
  static const Json::Fields<RewardWindowScrollPanelOffset>& JsonFields();
  // Takes the grid on this element, its column count and its top padding as the default.
  void Initialize();
  // The padding entry of the panel's row count, or the default when there is none.
  void ChangeTopPaddingOffset();

 private:
  std::string stageRewardPanel_;
  std::vector<int32_t> topPaddingOffset_;
  Engine::Ui::GridLayoutGroup* grid_ = nullptr;
  int constraintCount_ = 1;
  float defaultPaddingOffset_ = 0.0f;
};

class RewardPopup final : public Engine::Ui::WidgetOf<RewardPopup>, public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "RewardPopup";

  RewardPopup();
  // A copy keeps the authored fields and starts with an empty queue.
  RewardPopup(const RewardPopup& other);
  ~RewardPopup() override;

  // Keys: ScenicLogic/Meta/UI/UIFields.cpp
  static const Json::Fields<RewardPopup>& JsonFields();
  void Tick(float seconds) override;
  // Services instead of the application root's (tests); call before the first frame.
  void Use(std::shared_ptr<Engine::Tween::TweenManager> tweens,
           std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler);
  // Takes the content and the log, and what Use did not give.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // Queues the bundle and shows it when nothing is shown.
  void SetupAndShow(CoreLogic::Rewards::RewardPopupEvent event);
  void TryToShowNextReward();
  // Hides the shown bundle, then shows the next; a press while it hides is ignored.
  void Hide();
  void EnableWholeView();
  void DisableWholeView();

  [[nodiscard]] bool IsShowing() const { return isShowing_; }
  [[nodiscard]] bool IsHidingNow() const { return isHidingNow_; }
  [[nodiscard]] size_t QueuedCount() const { return popupQueue_.size(); }
  [[nodiscard]] StageReward::StageRewardPanel* RewardPanel() const;

  // After a close when no bundle is left.
  Engine::Ui::Stream<> OnAllRewardsProcessed;

 private:
  void Initialize();
  void UpdateTitle(const std::string& key);
  Engine::Tasks::Task<> ShowAsync(CoreLogic::Rewards::RewardPopupEvent event);
  Engine::Tasks::Task<> HideAsync();
  [[nodiscard]] Engine::Ui::Element* At(const std::string& path) const;

  std::string closeButton_;
  std::string contentTransform_;
  std::string rewardPanel_;
  std::string titleLocalization_;
  std::string headerSizeFitter_;
  std::string clickToContinueText_;
  std::string iconItems_;
  std::string rewardGrid_;
  float delayToShow_ = 0.0f;
  float glowPeriod_ = 0.7f;
  float minAlpha_ = 0.2f;
  float maxAlpha_ = 0.7f;
  bool hideAtStart_ = true;
  ImmersionShowHideAnimation::Settings showHideSettings_;

  Engine::Ui::Fresh<std::shared_ptr<Engine::Tween::TweenManager>> tweens_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Tasks::TaskScheduler>> scheduler_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Resources>> resources_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Log>> log_;
  Engine::Ui::Fresh<std::unique_ptr<ImmersionShowHideAnimation>> showHideAnimation_;
  Engine::Ui::Fresh<std::optional<std::string>> templateTitleKey_;
  Engine::Ui::Fresh<bool> isHidingNow_ = false;
  Engine::Ui::Fresh<bool> isInitialized_ = false;
  Engine::Ui::Fresh<bool> isShowing_ = false;
  Engine::Ui::Fresh<std::deque<CoreLogic::Rewards::RewardPopupEvent>> popupQueue_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> close_;
  Engine::Ui::Fresh<Engine::Tween::Tween> glow_;
  WidgetLifetime lifetime_;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI
