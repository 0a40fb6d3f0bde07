/*
 * Plays reward punches one after another in an endless loop on real time. UpdateAnimations clears
 * the old state and starts a delay, whose callback lets StartLoop ask each item for a tween and
 * chain the answers. StopAnimation undoes both stages, so at most one delay and one loop belong to
 * the controller.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/AnimatedRewardItemsController.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Common/Json/JsonRead.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

// Scale and rotation run side by side because the second punch is joined, not appended. Both
// elasticities are clamped to 0..1, so the default of 10 acts as 1. The setters hold a raw pointer
// to the chest, and the life token ties each tween to that element.
Engine::Tween::Sequence PunchChest(Engine::Tween::TweenManager& tweens, Engine::Ui::Element& chest,
                                   const ChestPunch& punch) {
  Engine::Tween::Sequence sequence = tweens.CreateSequence();
  sequence.Append(tweens
                      .Punch([c = &chest] { return c->LocalScale(); },
                             [c = &chest](const Vector3& v) { c->SetLocalScale(v); }, punch.animScale,
                             punch.animTime, punch.animScaleVibrato,
                             std::clamp(punch.animScaleElasticity, 0.0f, 1.0f))
                      .SetTarget(chest.LifeToken()));
  sequence.Join(tweens
                    .Punch([c = &chest] { return Vector3(0.0f, 0.0f, c->Rotation()); },
                           [c = &chest](const Vector3& v) { c->SetRotation(v.z); }, punch.animRotate,
                           punch.animTime, punch.animRotateVibrato,
                           std::clamp(punch.animRotateElasticity, 0.0f, 1.0f))
                    .SetTarget(chest.LifeToken()));
  return sequence;
}

void AnimatedRewardItemsController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

void AnimatedRewardItemsController::UpdateAnimations() {
  StopAnimation();
  // Services are fetched on first use if none were handed over; without a tween manager the items
  // simply stay at rest.
  if (!tweens_) Injection::ScenicInjector::Inject(*this);
  if (!tweens_) return;
  // The start delay stands before the first round only: the loop is built when it ends.
  delay_ = tweens_->CreateSequence();
  delay_.AppendInterval(delayTime).AppendCallback([this] { StartLoop(); });
  delay_.SetUpdate(Engine::Tasks::TimeKind::Real);
}

void AnimatedRewardItemsController::StartLoop() {
  Engine::Tween::Sequence sequence = tweens_->CreateSequence();
  bool any = false;
  for (IAnimatedRewardItem* item : items_) {
    // Items are asked only while the loop is built, so a change in what is claimable shows after
    // the next UpdateAnimations.
    std::optional<Engine::Tween::Tween> tween = item->TryAnimate(*tweens_);
    if (!tween) continue;
    // The pause comes before each tween: two 0.6 s tweens with a 0.3 s interval make a round of
    // 1.8 s.
    sequence.AppendInterval(animationInterval).Append(*tween);
    any = true;
  }
  // A loop of nothing but pauses would run for ever doing nothing.
  if (!any) {
    sequence.Kill();
    return;
  }
  sequence.SetLoops(-1, Engine::Tween::LoopType::Restart).SetUpdate(Engine::Tasks::TimeKind::Real);
  sequence_ = sequence;
}

void AnimatedRewardItemsController::StopAnimation() {
  // Both sequences die before the items are reset, or a running tween could overwrite the rest
  // pose.
  delay_.Kill();
  delay_ = Engine::Tween::Sequence{};
  sequence_.Kill();
  sequence_ = Engine::Tween::Sequence{};
  for (IAnimatedRewardItem* item : items_) item->ResetView();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
