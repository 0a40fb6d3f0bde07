#include "ScenicLogic/Meta/WindowShowHideAnimation.h"

#include <memory>
#include <stdexcept>

#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/UiTweens.h"

namespace TW::RH::ScenicLogic::Meta {

ImmersionShowHideAnimation::ImmersionShowHideAnimation(Engine::Tween::TweenManager& tweens,
                                                       Engine::Tasks::TaskScheduler& scheduler,
                                                       Engine::Ui::Element& targetRect,
                                                       Engine::Ui::CanvasGroup& targetCanvas,
                                                       const Settings* settings)
    : tweens_(tweens), scheduler_(scheduler), targetRect_(targetRect), targetCanvas_(targetCanvas) {
  if (settings == nullptr) throw std::invalid_argument("settings cannot be null");
  settings_ = *settings;
}

ImmersionShowHideAnimation::~ImmersionShowHideAnimation() {
  sequence_.Kill(false);
}

Engine::Tasks::Task<> ImmersionShowHideAnimation::PlayShowAnimationAsync() {
  return PlayAsync({1.0f, 1.0f, 1.0f}, 1.0f);
}

Engine::Tasks::Task<> ImmersionShowHideAnimation::PlayHideAnimationAsync() {
  return PlayAsync(settings_.scale, 0.0f);
}

void ImmersionShowHideAnimation::Stop() {
  sequence_.Kill(true);
}

Engine::Tasks::Task<> ImmersionShowHideAnimation::PlayAsync(Vector3 scale, float alpha) {
  // Each play has its own flag: a second play on the same target does not end the first one's wait.
  auto busy = std::make_shared<bool>(true);
  Engine::Tween::Sequence sequence = tweens_.CreateSequence();
  sequence.Append(Engine::Ui::Scale(tweens_, targetRect_, scale, settings_.duration))
      .Join(Engine::Ui::Fade(tweens_, targetCanvas_, alpha, settings_.duration));
  sequence.SetUpdate(Engine::Tasks::TimeKind::Real);
  // Killed with or without completing (by Stop, with the animation or with the target), the wait ends.
  sequence.OnKill([busy] { *busy = false; });
  sequence_ = sequence;
  auto& scheduler = scheduler_;
  co_await scheduler.WaitUntil([busy] { return !*busy; });
}

}  // namespace TW::RH::ScenicLogic::Meta
