// The battle HUD's tracker of the linear quest line: the current goal in its panel, and once the goal is
// reached a reward button that claims it on a tap; the next goal then pops in. A goal reached while the
// goal panel is still coming up shows its reward after that animation and the idle.
//   {"type": "LinearQuestsViewController", "linearQuestView": "Goal", "linearQuestRewardView": "Reward"}
#pragma once

#include <memory>
#include <string>

#include "Common/Signal.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::CoreLogic::LinearQuests::Data {
struct LinearQuestData;
}
namespace TW::RH::CoreLogic::LinearQuests::State {
class LinearQuestsManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::LinearQuests {

class LinearQuestView;
class LinearQuestRewardView;

class LinearQuestsViewController final : public Engine::Ui::WidgetOf<LinearQuestsViewController>,
                                         public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "LinearQuestsViewController";
  LinearQuestsViewController() = default;
  // A copy takes its own services when attached.
  LinearQuestsViewController(const LinearQuestsViewController&) = default;

  // Keys: ScenicLogic/Battle/UI/UIFields.cpp
  static const Json::Fields<LinearQuestsViewController>& JsonFields();
  // The tracker starts on its first frame, once its panels are attached below it.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Tick(float seconds) override;
  // Follows `manager` instead of the application root's (tests); none shows nothing.
  void Use(std::shared_ptr<CoreLogic::LinearQuests::State::LinearQuestsManager> manager);

  [[nodiscard]] LinearQuestView* QuestView() const;
  [[nodiscard]] LinearQuestRewardView* RewardView() const;

 private:
  void ForceHide();
  void ShowQuestView();
  void ShowReward();
  void OnChangeProgress(int32_t progress);
  void OnComplete();
  void OnRewardPress();

  std::string questViewPath_ = "Goal";
  std::string rewardViewPath_ = "Reward";
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::LinearQuests::State::LinearQuestsManager>> manager_;
  Engine::Ui::Fresh<bool> started_ = false;
  Engine::Ui::Fresh<bool> _hasQuestViewAnimation = false;
  Engine::Ui::Fresh<bool> _hasCompletedQuestTrigger = false;
  Engine::Ui::Fresh<Connection> questChanged_;
  Engine::Ui::Fresh<Connection> progressChanged_;
  Engine::Ui::Fresh<Connection> completed_;
  Engine::Ui::Fresh<Connection> allCompleted_;
  Engine::Ui::Fresh<Connection> rewardPressed_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::LinearQuests
