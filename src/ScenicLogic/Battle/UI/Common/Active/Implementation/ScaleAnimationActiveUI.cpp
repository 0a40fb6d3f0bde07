/*
 * Each Show or Hide records the new state at once, stops both tweens and starts one towards that
 * call's scale. The tween manager is injected when the widget is attached. The destructor stops
 * whatever is still running.
 */
#include "ScenicLogic/Battle/UI/Common/Active/Implementation/ScaleAnimationActiveUI.h"

#include "Engine/Ui/UiTweens.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Battle::UI::Common::Active::Implementation {

ScaleAnimationActiveUI::~ScaleAnimationActiveUI() {
  showTween_.Kill();
  hideTween_.Kill();
}

void ScaleAnimationActiveUI::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

void ScaleAnimationActiveUI::OnAttached() {
  Injection::ScenicInjector::Inject(*this);
}

Engine::Tween::Tween ScaleAnimationActiveUI::ScaleTo(const TweenScale& parameters) {
  // Without a manager the scale jumps straight to its target and an empty tween is returned, so
  // Show and Hide need no second path.
  if (!tweens_) {
    Owner().SetLocalScale(Vector3(parameters.scale));
    return {};
  }
  return Engine::Ui::Scale(*tweens_, Owner(), parameters.scale, parameters.duration);
}

void ScaleAnimationActiveUI::Show() {
  isActive_ = true;
  hideTween_.Kill();
  showTween_.Kill();
  showTween_ = ScaleTo(showParameters);
}

void ScaleAnimationActiveUI::Hide() {
  isActive_ = false;
  showTween_.Kill();
  hideTween_.Kill();
  hideTween_ = ScaleTo(hideParameters);
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Common::Active::Implementation
