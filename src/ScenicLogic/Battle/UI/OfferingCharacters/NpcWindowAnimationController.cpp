/*
 * Runs a window's opening in two stages. StartSAnimations hides the body group and plays the title
 * and backdrop animations at once, then DelayedAnimation brings the body in, either directly or
 * from a real-time timer. The targets are raw pointers, so the elements must outlive the
 * controller's use of them.
 */
#include "ScenicLogic/Battle/UI/OfferingCharacters/NpcWindowAnimationController.h"

#include "CoreLogic/Utils/Helpers/MathHelper.h"
#include "Engine/Ui/UiTweens.h"

namespace TW::RH::ScenicLogic::Battle::UI::OfferingCharacters {

using Engine::Tasks::TimeKind;

NpcWindowAnimationController::NpcWindowAnimationController(
    Engine::Tween::TweenManager& tweens, std::shared_ptr<Engine::Timers::TimerService> timers,
    NpcWindowAnimationTargets targets, const Settings& settings)
    : tweens_(tweens),
      timers_(std::move(timers)),
      targets_(targets),
      animationStartDelay_(settings.animationStartDelay) {
  windowFadeAnimation_.animationDuration = settings.windowFadeAnimation.animationDuration;
  windowFadeAnimation_.startScale = settings.windowFadeAnimation.startScale;
  namespace Meta = TW::RH::ScenicLogic::Meta;
  if (targets_.label != nullptr)
    labelDownUpAnimation_ = std::make_unique<Meta::LabelDownUpAnimation>(tweens_, *targets_.label);
  if (targets_.background != nullptr)
    backgroundFadeAnimation_ =
        std::make_unique<Meta::BackgroundFadeAnimation>(tweens_, targets_.background->Owner());
}

void NpcWindowAnimationController::StartSAnimations() {
  // A restart drops the earlier timer first, otherwise the body's show would run twice.
  delay_.Dispose();
  if (targets_.group != nullptr) targets_.group->SetAlpha(0.0f);
  if (labelDownUpAnimation_) labelDownUpAnimation_->Play();
  if (backgroundFadeAnimation_) backgroundFadeAnimation_->Play();
  // With no timer service or a delay of about 0 the body shows within this call; with 0.4 it waits
  // 0.4 s.
  if (!timers_ || Utils::Helpers::MathHelper::ApproximatelyEqual(animationStartDelay_, 0.0f)) {
    DelayedAnimation();
    return;
  }
  // The callback captures this, so its handle stays in delay_, which the destructor disposes.
  delay_ = timers_->After(animationStartDelay_, TimeKind::Real, [this] { DelayedAnimation(); });
}

void NpcWindowAnimationController::DelayedAnimation() {
  if (targets_.group == nullptr || targets_.body == nullptr) return;
  windowFadeAnimation_.ProcessShow(tweens_, *targets_.group, *targets_.body);
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::OfferingCharacters
