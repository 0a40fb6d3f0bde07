// A quest giver's clips on the Animator of its object: "TakeQuest" when the hero takes a quest and the
// hand-in clip when he hands one in. Each clip ends with its event ("OnTakeQuestAnimationComplete",
// "OnCompleteQuestAnimationComplete"), which runs the one handler the last play left; a clip without
// its event never reports, and the giver keeps the look it had.
//
// A scene component beside an Animator. Fields: "animationSet" (the set the Animator plays, with a
// trigger and a state per clip name) and "CompleteQuest" (the hand-in clip's name). The subclass adds
// "takenQuest" and "completedQuest": the clips it plays when the giver shows a running quest or its
// line finished.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Object.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::Engine::Animation {
class AnimationSetLibrary;
}

namespace TW::RH::ScenicLogic::LocalQuests::Entities {

class QuestSenderAnimationController : public Injection::InjectableSceneBehaviour,
                                       public Engine::Animation::IAnimationEventReceiver {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.LocalQuests.Entities.QuestSenderAnimationController";
  static constexpr std::string_view TakeQuest = "TakeQuest";

  // Keys: ScenicLogic/LocalQuests/LocalQuestsFields.cpp
  static const Json::Fields<QuestSenderAnimationController>& JsonFields();

  std::string CompleteQuest = "CompleteQuest";

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnAnimationEvent(const Engine::Animation::AnimationEvent& event) override;

  // Plays the take clip; `onComplete` (replacing the last one) runs at its end.
  void PlayTakeQuest(std::function<void()> onComplete);
  // Plays the hand-in clip; `onComplete` (replacing the last one) runs at its end.
  void PlayCompleteQuest(std::function<void()> onComplete);
  void OnTakeQuestAnimationComplete();
  void OnCompleteQuestAnimationComplete();

  // The giver shows a running quest, or has finished its line: nothing here.
  virtual void ShowTakenQuestAnimation() {}
  virtual void ShowCompletedQuestAnimation() {}

 protected:
  void OnAwake() override;
  void Play(const std::string& clip) const;

 private:
  std::string animationSet_;
  std::shared_ptr<Engine::Animation::AnimationSetLibrary> library_;
  Engine::Handle<Engine::Animation::Animator> animator_;
  std::function<void()> onTakeAnimationComplete_;
  std::function<void()> onCompleteAnimationComplete_;
};

class ExtraQuestSenderAnimationController final : public QuestSenderAnimationController {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.LocalQuests.Entities.ExtraQuestSenderAnimationController";

  // Keys: ScenicLogic/LocalQuests/LocalQuestsFields.cpp
  static const Json::Fields<ExtraQuestSenderAnimationController>& JsonFields();

  std::string takenQuest;
  std::string completedQuest;

  void ShowTakenQuestAnimation() override { Play(takenQuest); }
  void ShowCompletedQuestAnimation() override { Play(completedQuest); }
};

}  // namespace TW::RH::ScenicLogic::LocalQuests::Entities
