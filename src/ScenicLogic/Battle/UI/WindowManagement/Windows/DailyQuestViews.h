// The pieces of the daily quests window: the quest rows and their list, the day's experience bar, and
// the reward chests on it. Rows and chests are pooled: reused by position, further ones made from the
// first authored one, surplus ones hidden, none destroyed. Paths are relative to each widget's element.
//
//   {"type": "QuestItem", "experienceText": "exp", "notCompletedTitle": "title", "completedTitle":
//   "doneTitle",
//    "getButton": "getButton", "goOverButton": "goButton", "progressSlider": "progress",
//    "progressText": "progress/text", "activeQuestObjects": [...], "inactiveQuestObjects": [...],
//    "completionColorizingObjects": [...], "notCompletedAlpha": 1, "completedAlpha": 0.8}
//   {"type": "QuestsListController", "scroll": "Scroll", "items": ["Scroll/Content/Row0"]}
//   {"type": "DailyQuestExpProgressionController", "expText": "exp", "slider": "", "slideDuration": 0.2}
//   {"type": "RewardItem", "button": "", "container": "chest", "closedChest": "chest/closed",
//    "openedChest": "chest/opened", "expText": "exp", "animTime": 0.6, "animScale": [0.3, 0.3, 0],
//    "animScaleVibrato": 1, "animScaleElasticity": 10, "animRotate": [0, 0, 15], "animRotateVibrato": 3,
//    "animRotateElasticity": 10}
//   {"type": "RewardsProgressController", "errorController": "Error", "items": ["Chest0"]} beside an
//    AnimatedRewardItemsController.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Math/Vector.h"
#include "Common/Signal.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/AnimatedRewardItemsController.h"

namespace TW::RH::CoreLogic::DailyQuests {
class DailyQuestsManager;
class IDailyQuest;
}  // namespace TW::RH::CoreLogic::DailyQuests
namespace TW::RH::CoreLogic::DailyQuests::Progress {
class IProgressReward;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

// Helpers the hub windows' rows share; paths are relative to `owner` (empty: nothing, for the singles).
// The alpha of every listed graphic, its colour kept.
void SetAlpha(const Engine::Ui::Element& owner, const std::vector<std::string>& graphics, float alpha);
// Every listed element on or off.
void SetActive(const Engine::Ui::Element& owner, const std::vector<std::string>& objects, bool active);
void SetElementActive(const Engine::Ui::Element& owner, const std::string& path, bool active);
// The text of the Text at `path`, in `font` unless it is empty.
void SetLabel(const Engine::Ui::Element& owner, const std::string& path, const std::string& value,
              const std::string& font);
// The scroll view at `path` back at its top, its movement stopped.
void ResetScroll(const Engine::Ui::Element& owner, const std::string& path);
// A pooled row made from `first` as the last child of `parent`, shown and named "<first>_<index>".
Engine::Ui::Element& CloneRow(const Engine::Ui::Element& first, Engine::Ui::Element& parent, size_t index);

class QuestItem final : public Engine::Ui::WidgetOf<QuestItem> {
 public:
  static constexpr const char* kTypeName = "QuestItem";

  class IQuestItemObserver {
   public:
    virtual ~IQuestItemObserver() = default;
    virtual void OnGetRewardRequest(const CoreLogic::DailyQuests::IDailyQuest& quest) = 0;
    virtual void OnGoOverRequest(const CoreLogic::DailyQuests::IDailyQuest& quest) = 0;
  };

  QuestItem() = default;
  // A copy keeps the authored paths and alphas; it shows no quest until given one.
  QuestItem(const QuestItem&) = default;

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<QuestItem>& JsonFields();
  // Takes the texts' language and the row's listener, and wires the buttons.
  void Inject(std::shared_ptr<Localization::LocalizationManager> localization, IQuestItemObserver* observer);
  void SetQuest(const CoreLogic::DailyQuests::IDailyQuest* quest);
  void UpdateState();
  [[nodiscard]] const CoreLogic::DailyQuests::IDailyQuest* Quest() const { return quest_; }

  float notCompletedAlpha = 1.0f;
  float completedAlpha = 0.8f;

 private:
  std::string experienceText_;
  std::string notCompletedTitle_;
  std::string completedTitle_;
  std::string getButton_;
  std::string goOverButton_;
  std::string progressSlider_;
  std::string progressText_;
  std::vector<std::string> activeQuestObjects_;
  std::vector<std::string> inactiveQuestObjects_;
  std::vector<std::string> completionColorizingObjects_;
  Engine::Ui::Fresh<std::shared_ptr<Localization::LocalizationManager>> localization_;
  Engine::Ui::Fresh<const CoreLogic::DailyQuests::IDailyQuest*> quest_ = nullptr;
  Engine::Ui::Fresh<IQuestItemObserver*> observer_ = nullptr;
  Engine::Ui::Fresh<Engine::Ui::Subscription> get_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> goOver_;
};

class QuestsListController final : public Engine::Ui::WidgetOf<QuestsListController>,
                                   public QuestItem::IQuestItemObserver {
 public:
  static constexpr const char* kTypeName = "QuestsListController";

  QuestsListController() = default;
  // A copy keeps the authored paths; its rows are found again when it is set up.
  QuestsListController(const QuestsListController&) = default;

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<QuestsListController>& JsonFields();
  // Takes the language and makes itself the listener of the authored rows.
  void Inject(std::shared_ptr<Localization::LocalizationManager> localization);
  // Row i shows quest i; rows past the last quest are hidden.
  void SetupQuests(const std::vector<const CoreLogic::DailyQuests::IDailyQuest*>& quests);
  // To the top, movement stopped.
  void ResetScroll();
  [[nodiscard]] const std::vector<QuestItem*>& Items() const { return items_; }

  void OnGetRewardRequest(const CoreLogic::DailyQuests::IDailyQuest& quest) override {
    GetRewardRequest.Emit(quest);
  }
  void OnGoOverRequest(const CoreLogic::DailyQuests::IDailyQuest& quest) override {
    GoOverRequest.Emit(quest);
  }

  Engine::Ui::Fresh<Signal<const CoreLogic::DailyQuests::IDailyQuest&>> GetRewardRequest;
  Engine::Ui::Fresh<Signal<const CoreLogic::DailyQuests::IDailyQuest&>> GoOverRequest;

 private:
  std::string scroll_;
  std::vector<std::string> itemPaths_;
  Engine::Ui::Fresh<std::vector<QuestItem*>> items_;
  Engine::Ui::Fresh<std::shared_ptr<Localization::LocalizationManager>> localization_;
};

class DailyQuestExpProgressionController final
    : public Engine::Ui::WidgetOf<DailyQuestExpProgressionController> {
 public:
  static constexpr const char* kTypeName = "DailyQuestExpProgressionController";

  DailyQuestExpProgressionController() = default;
  DailyQuestExpProgressionController(const DailyQuestExpProgressionController&) = default;
  ~DailyQuestExpProgressionController() override { tween_.Kill(); }

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<DailyQuestExpProgressionController>& JsonFields();
  void Inject(std::shared_ptr<CoreLogic::DailyQuests::DailyQuestsManager> manager,
              std::shared_ptr<Localization::LocalizationManager> localization,
              std::shared_ptr<Engine::Tween::TweenManager> tweens);
  // The bar at the day's experience at once.
  void OnOpen();
  // The bar slides to the day's experience; the number shows it at once.
  void OnStateUpdate();
  void OnClose() { tween_.Kill(); }

  float slideDuration = 0.2f;

 private:
  void SetText(int32_t experience) const;

  std::string expText_;
  std::string slider_;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::DailyQuests::DailyQuestsManager>> manager_;
  Engine::Ui::Fresh<std::shared_ptr<Localization::LocalizationManager>> localization_;
  Engine::Ui::Fresh<std::shared_ptr<Engine::Tween::TweenManager>> tweens_;
  Engine::Ui::Fresh<Engine::Tween::Tween> tween_;
};

class RewardItem final : public Engine::Ui::WidgetOf<RewardItem>, public IAnimatedRewardItem {
 public:
  static constexpr const char* kTypeName = "RewardItem";

  class IRewardItemObserver {
   public:
    virtual ~IRewardItemObserver() = default;
    virtual void OnRewardTakeRequest(const CoreLogic::DailyQuests::Progress::IProgressReward* reward) = 0;
  };

  RewardItem() = default;
  // A copy keeps the authored paths and punches; it shows no reward until given one.
  RewardItem(const RewardItem&) = default;

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<RewardItem>& JsonFields();
  // Takes the chest's listener and wires its button.
  void Inject(IRewardItemObserver* observer);
  void SetReward(const CoreLogic::DailyQuests::Progress::IProgressReward* reward);
  void UpdateRewardView();
  // Both horizontal anchors at the reward's share of `maxExperience` (0 for a bar of no length).
  void UpdateChestPositionByExp(int32_t maxExperience);
  [[nodiscard]] const CoreLogic::DailyQuests::Progress::IProgressReward* Reward() const { return reward_; }

  [[nodiscard]] std::optional<Engine::Tween::Tween> TryAnimate(Engine::Tween::TweenManager& tweens) override;
  void ResetView() override;

  float animTime = 0.6f;
  Vector3 animScale{0.3f, 0.3f, 0.0f};
  int32_t animScaleVibrato = 1;
  float animScaleElasticity = 10.0f;
  Vector3 animRotate{0.0f, 0.0f, 15.0f};
  int32_t animRotateVibrato = 3;
  float animRotateElasticity = 10.0f;

 private:
  [[nodiscard]] Engine::Ui::Element* Container() const;

  std::string button_;
  std::string container_;
  std::string closedChest_;
  std::string openedChest_;
  std::string expText_;
  Engine::Ui::Fresh<IRewardItemObserver*> observer_ = nullptr;
  Engine::Ui::Fresh<const CoreLogic::DailyQuests::Progress::IProgressReward*> reward_ = nullptr;
  Engine::Ui::Fresh<Engine::Ui::Subscription> click_;
};

class RewardsProgressController final : public Engine::Ui::WidgetOf<RewardsProgressController>,
                                        public RewardItem::IRewardItemObserver {
 public:
  static constexpr const char* kTypeName = "RewardsProgressController";

  RewardsProgressController() = default;
  RewardsProgressController(const RewardsProgressController&) = default;
  ~RewardsProgressController() override;

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<RewardsProgressController>& JsonFields();
  // Makes itself the listener of the authored chests and hands them to the animation beside it.
  void Inject();
  // Chest i shows reward i, placed on a bar of `maxExperience`; surplus chests are hidden.
  void SetupRewards(const std::vector<const CoreLogic::DailyQuests::Progress::IProgressReward*>& rewards,
                    int32_t maxExperience);
  // Every chest redraws; the punch starts again.
  void UpdateRewards();
  void OnClose();
  [[nodiscard]] const std::vector<RewardItem*>& Items() const { return items_; }
  [[nodiscard]] AnimatedRewardItemsController* Animation() const;

  void OnRewardTakeRequest(const CoreLogic::DailyQuests::Progress::IProgressReward* reward) override;

  Engine::Ui::Fresh<Signal<const CoreLogic::DailyQuests::Progress::IProgressReward&>> TakeRewardRequest;

 private:
  std::string errorController_;
  std::vector<std::string> itemPaths_;
  Engine::Ui::Fresh<std::vector<RewardItem*>> items_;
  Engine::Ui::Fresh<bool> injected_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
