/*
 * Show and hide each build a fresh sequence from a scale tween and a fade tween, both inserted at
 * time 0 so that they run side by side. The two methods share one sequence member, so each kills
 * the running one before it builds its own.
 */
#include "ScenicLogic/Common/Animation/WindowFadeAnimation.h"

#include "Engine/Ui/UiTweens.h"

namespace TW::RH::ScenicLogic::Common::Animation {

using Engine::Tasks::TimeKind;

void WindowFadeAnimation::ProcessShow(Engine::Tween::TweenManager& tweens, Engine::Ui::CanvasGroup& group,
                                      Engine::Ui::Element& target) {
  Stop();
  target.SetLocalScale(Vector3(startScale));
  group.SetAlpha(0.0f);
  sequence_ = tweens.CreateSequence();
  sequence_.Insert(0.0, Engine::Ui::Scale(tweens, target, 1.0f, animationDuration))
      .Insert(0.0, Engine::Ui::Fade(tweens, group, 1.0f, animationDuration));
  sequence_.SetUpdate(TimeKind::Real);
}

void WindowFadeAnimation::ProcessHide(Engine::Tween::TweenManager& tweens, Engine::Ui::CanvasGroup& group,
                                      Engine::Ui::Element& target, std::function<void()> completed) {
  // Unlike a show, nothing is snapped first: a hide that cuts in on a show carries on from the
  // scale and alpha it finds.
  Stop();
  sequence_ = tweens.CreateSequence();
  sequence_.Insert(0.0, Engine::Ui::Scale(tweens, target, startScale, animationDuration))
      .Insert(0.0, Engine::Ui::Fade(tweens, group, 0.0f, animationDuration));
  sequence_.SetUpdate(TimeKind::Real);
  if (completed) sequence_.OnComplete(std::move(completed));
}

}  // namespace TW::RH::ScenicLogic::Common::Animation
