#include "ScenicLogic/Battle/UI/OfferingCharacters/NpcWindowAnimationController.h"

#include "CoreLogic/Utils/Helpers/MathHelper.h"
#include "Engine/Ui/UiTweens.h"

namespace TW::RH::ScenicLogic::Battle::UI::OfferingCharacters {

using Engine::Tasks::TimeKind;

void LabelDownUpAnimation::Play(Engine::Tween::TweenManager& tweens, Engine::Ui::Element& label) {
  sequence_.Kill();
  if (!hasRest_) {
    rest_ = label.AnchoredPosition();
    hasRest_ = true;
  }
  label.SetAnchoredPosition({rest_.x, rest_.y + drop});
  sequence_ = tweens.CreateSequence();
  sequence_.Append(Engine::Ui::AnchorMoveY(tweens, label, rest_.y - drop / 4, downDuration))
      .Append(Engine::Ui::AnchorMoveY(tweens, label, rest_.y, upDuration));
  sequence_.SetUpdate(TimeKind::Real);
}

void BackgroundFadeAnimation::Play(Engine::Tween::TweenManager& tweens, Engine::Ui::Graphic& background) {
  tween_.Kill();
  Engine::Ui::Color color = background.GetColor();
  if (!hasAlpha_) {
    alpha_ = color.a;
    hasAlpha_ = true;
  }
  color.a = 0.0f;
  background.SetColor(color);
  tween_ = Engine::Ui::Fade(tweens, background, alpha_, duration);
  tween_.SetUpdate(TimeKind::Real);
}

NpcWindowAnimationController::NpcWindowAnimationController(
    Engine::Tween::TweenManager& tweens, std::shared_ptr<Engine::Timers::TimerService> timers,
    NpcWindowAnimationTargets targets, const Settings& settings)
    : tweens_(tweens),
      timers_(std::move(timers)),
      targets_(targets),
      animationStartDelay_(settings.animationStartDelay) {
  windowFadeAnimation_.duration = settings.windowFadeAnimation.duration;
  windowFadeAnimation_.startScale = settings.windowFadeAnimation.startScale;
}

void NpcWindowAnimationController::StartSAnimations() {
  delay_.Dispose();
  if (targets_.group != nullptr) targets_.group->SetAlpha(0.0f);
  if (targets_.label != nullptr) labelDownUpAnimation_.Play(tweens_, *targets_.label);
  if (targets_.background != nullptr) backgroundFadeAnimation_.Play(tweens_, *targets_.background);
  if (!timers_ || Utils::Helpers::MathHelper::ApproximatelyEqual(animationStartDelay_, 0.0f)) {
    DelayedAnimation();
    return;
  }
  delay_ = timers_->After(animationStartDelay_, TimeKind::Real, [this] { DelayedAnimation(); });
}

void NpcWindowAnimationController::DelayedAnimation() {
  if (targets_.group == nullptr || targets_.body == nullptr) return;
  windowFadeAnimation_.ProcessShow(tweens_, *targets_.group, *targets_.body);
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::OfferingCharacters
