#include "ScenicLogic/Battle/Entities/Enemies/AI/EnemyBehavior.h"

#include <stdexcept>
#include <string>

#include "Engine/Animation/Animator.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyAnimationController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI {
namespace {

using ScenicLogic::Common::AnimatorParameter;

AnimatorParameter ReadParameter(const nlohmann::ordered_json& json) {
  const std::string type = json.at("type").get<std::string>();
  std::string key = json.at("key").get<std::string>();
  if (type == "Int") return {std::move(key), json.value("value", int32_t{0})};
  if (type == "Float") return {std::move(key), json.value("value", 0.0f)};
  if (type == "Bool") return {std::move(key), json.value("value", false)};
  if (type == "Trigger") return AnimatorParameter(std::move(key));
  throw std::invalid_argument("unknown animator parameter type " + type);
}

}  // namespace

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
    data->ResetVelocity();
  }
  SetupAnimationSpeed(context.view, 0.0f);
}

void EnemyBehavior::OnResume(const BehaviorContext& context) const {
  if (EnemyBehaviorData* data = context.view.Data()) data->IsPlaying = true;
  SetupAnimationSpeed(context.view, 1.0f);
}

void EnemyBehavior::Read(const nlohmann::ordered_json& json) {
  ReadAnimatorParameters(json, "startAnimatorParameters", startAnimatorParameters);
  ReadAnimatorParameters(json, "finishAnimatorParameters", finishAnimatorParameters);
}

void EnemyBehavior::ReadAnimatorParameters(const nlohmann::ordered_json& json, const char* key,
                                           std::vector<AnimatorParameter>& out) {
  const auto found = json.find(key);
  if (found == json.end()) return;
  out.clear();
  for (const auto& entry : *found) out.push_back(ReadParameter(entry));
}

void EnemyBehavior::SetupAnimations(EnemyAnimationController* controller,
                                    const std::vector<AnimatorParameter>& parameters) {
  if (controller == nullptr) return;
  Engine::Animation::Animator* animator = controller->Animator();
  if (animator == nullptr) return;
  for (const AnimatorParameter& parameter : parameters) parameter.ApplyTo(*animator);
}

void EnemyBehavior::SetupAnimationSpeed(EnemyController& view, float value) {
  if (EnemyAnimationController* controller = view.AnimationController()) controller->SetAnimationSpeed(value);
}

void EnemyBehavior::DidFinishAnimation(EnemyController& view) const {
  SetupAnimations(view.AnimationController(), finishAnimatorParameters);
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI
