/*
 * Holds the steps that behaviours share: the playing flag on the enemy's data, and the parameters
 * and speed pushed to its animator. Start and finish set the flag and apply one authored list
 * each, while pause and resume set the flag and stop or restart the animation without touching the
 * lists. Data, controller or animator that is absent is skipped, and the rest of the step still
 * runs.
 */
#include "ScenicLogic/Battle/Entities/Enemies/AI/EnemyBehavior.h"

#include "Engine/Animation/Animator.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyAnimationController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI {
using ScenicLogic::Common::AnimatorParameter;

float FixedStep(const BehaviorContext& context) {
  return context.view.GetWorld().GetTime().FixedDeltaTime();
}

float FrameStep(const BehaviorContext& context) {
  return context.view.GetWorld().GetTime().DeltaTime();
}

void EnemyBehavior::OnStart(const FinishCallback&, const BehaviorContext& context) const {
  if (EnemyBehaviorData* data = context.view.Data()) data->IsPlaying = true;
  SetupAnimations(context.view.AnimationController(), startAnimatorParameters);
}

void EnemyBehavior::OnFinish(const BehaviorContext& context) const {
  if (EnemyBehaviorData* data = context.view.Data()) data->IsPlaying = false;
  SetupAnimations(context.view.AnimationController(), finishAnimatorParameters);
}

void EnemyBehavior::OnPause(const BehaviorContext& context) const {
  if (EnemyBehaviorData* data = context.view.Data()) {
    data->IsPlaying = false;
    // OnResume does not give this velocity back; a later tick has to set the enemy moving again.
    data->ResetVelocity();
  }
  SetupAnimationSpeed(context.view, 0.0f);
}

void EnemyBehavior::OnResume(const BehaviorContext& context) const {
  if (EnemyBehaviorData* data = context.view.Data()) data->IsPlaying = true;
  SetupAnimationSpeed(context.view, 1.0f);
}

void EnemyBehavior::Read(const nlohmann::ordered_json& json) {
  // Must come before ReadFields: run afterwards, the defaults would overwrite the lists just read.
  SetNewAssetValues();
  ReadFields(json);
}

void EnemyBehavior::ReadFields(const nlohmann::ordered_json& json) {
  BehaviorFields::ReadStrict(JsonFields(), json, *this);
}

void EnemyBehavior::SetupAnimations(EnemyAnimationController* controller,
                                    const std::vector<AnimatorParameter>& parameters) {
  if (controller == nullptr) return;
  Engine::Animation::Animator* animator = controller->Animator();
  if (animator == nullptr) return;
  // Applied in authored order, so a later entry for the same parameter goes over an earlier one.
  for (const AnimatorParameter& parameter : parameters) parameter.ApplyTo(*animator);
}

void EnemyBehavior::SetupAnimationSpeed(EnemyController& view, float value) {
  if (EnemyAnimationController* controller = view.AnimationController()) controller->SetAnimationSpeed(value);
}

void EnemyBehavior::DidFinishAnimation(EnemyController& view) const {
  // Unlike OnFinish, leaves the playing flag set.
  SetupAnimations(view.AnimationController(), finishAnimatorParameters);
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI
