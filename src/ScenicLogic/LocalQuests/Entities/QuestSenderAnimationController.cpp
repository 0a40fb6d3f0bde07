/*
 * Plays the giver's clips by setting triggers on the Animator and passes the clips' end events
 * back to the handler stored by the caller. Take and hand-in each have their own handler slot, so
 * one does not overwrite the other.
 */
#include "ScenicLogic/LocalQuests/Entities/QuestSenderAnimationController.h"

#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/Animation/AnimationSet.h"

namespace TW::RH::ScenicLogic::LocalQuests::Entities {

void QuestSenderAnimationController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  library_ = provider.GetService<Engine::Animation::AnimationSetLibrary>();
}

// The library must have been injected before this runs. Without an Animator, a set name or a
// library the Animator keeps the set it has.
void QuestSenderAnimationController::OnAwake() {
  animator_ = GetComponent<Engine::Animation::Animator>();
  Engine::Animation::Animator* animator = animator_.Get();
  if (animator == nullptr || animationSet_.empty() || !library_) return;
  if (auto set = library_->Load(animationSet_)) animator->SetAnimationSet(std::move(set));
}

// A missing Animator or an empty clip name does nothing, so no clip starts and no end event
// follows from this call.
void QuestSenderAnimationController::Play(const std::string& clip) const {
  if (Engine::Animation::Animator* animator = animator_.Get(); animator != nullptr && !clip.empty())
    animator->SetTrigger(clip);
}

void QuestSenderAnimationController::PlayTakeQuest(std::function<void()> onComplete) {
  // Stored before the trigger is set, so that the handler is in place whenever the clip's event
  // arrives.
  onTakeAnimationComplete_ = std::move(onComplete);
  Play(std::string(TakeQuest));
}

void QuestSenderAnimationController::PlayCompleteQuest(std::function<void()> onComplete) {
  onCompleteAnimationComplete_ = std::move(onComplete);
  Play(CompleteQuest);
}

void QuestSenderAnimationController::OnTakeQuestAnimationComplete() {
  // The handler is not cleared after running, so a repeated event runs it again; it should
  // therefore bear being called twice.
  if (onTakeAnimationComplete_) onTakeAnimationComplete_();
}

void QuestSenderAnimationController::OnCompleteQuestAnimationComplete() {
  if (onCompleteAnimationComplete_) onCompleteAnimationComplete_();
}

void QuestSenderAnimationController::OnAnimationEvent(const Engine::Animation::AnimationEvent& event) {
  // Matched by the exact function name set in the clip; events with other names are ignored.
  if (event.function == "OnTakeQuestAnimationComplete") {
    OnTakeQuestAnimationComplete();
  } else if (event.function == "OnCompleteQuestAnimationComplete") {
    OnCompleteQuestAnimationComplete();
  }
}

}  // namespace TW::RH::ScenicLogic::LocalQuests::Entities
