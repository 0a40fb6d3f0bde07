/*
 * Plays the appearance and disappearance of a set of parts. Show and Hide follow the same path:
 * fire the animator trigger, kill the running sequence, snap the parts to a starting pose, then
 * build a new sequence of position moves. Without a tween manager the parts land in their final
 * pose at once. Show, Hide and HideWithoutAnimation share sequence_, so starting one ends the
 * other's moves.
 */
#include "ScenicLogic/Battle/UI/OfferingCharacters/ObjectSpawnAnimatorController.h"

#include "Engine/Animation/AnimationSet.h"
#include "Engine/GameObject.h"
#include "Engine/Tween/TransformTweens.h"

namespace TW::RH::ScenicLogic::Battle::UI::OfferingCharacters {

int32_t ObjectSpawnAnimatorController::SpawnKeyHash() {
  static const int32_t hash = Engine::Animation::StringToHash(SpawnKey);
  return hash;
}

int32_t ObjectSpawnAnimatorController::UnspawnKeyHash() {
  static const int32_t hash = Engine::Animation::StringToHash(UnspawnKey);
  return hash;
}

void ObjectSpawnAnimatorController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

// A missing or inactive animator just skips the trigger; the part moves do not depend on it.
void ObjectSpawnAnimatorController::SetTrigger(int32_t hash) const {
  Engine::Animation::Animator* animator = animator_.Get();
  if (animator != nullptr && animator->GetGameObject().ActiveInHierarchy()) animator->SetTrigger(hash);
}

void ObjectSpawnAnimatorController::KillRunning() {
  if (sequence_.IsActive()) sequence_.Kill(false);
}

void ObjectSpawnAnimatorController::Show() {
  SetTrigger(SpawnKeyHash());
  KillRunning();
  if (!tweens_) {
    for (const auto& part : animations_) {
      if (Engine::Transform* transform = part.transform.Get()) {
        transform->SetLocalPosition(part.spawnPosition);
        transform->SetLocalEulerAngles(part.spawnRotation);
      }
    }
    return;
  }
  sequence_ = tweens_->CreateSequence();
  for (const auto& part : animations_) {
    Engine::Transform* transform = part.transform.Get();
    if (transform == nullptr) continue;
    transform->SetLocalPosition(part.unspawnPosition);
    // Only the position is tweened; the rotation is set once, here.
    transform->SetLocalEulerAngles(part.spawnRotation);
    // Insert places each move at its own delay from the sequence start, so moves can overlap:
    // delays 0 and 0.2 with times of 0.3 end at 0.3 and 0.5 s.
    sequence_.Insert(part.spawnDelay,
                     Engine::Tween::LocalMove(*tweens_, *transform, part.spawnPosition, part.spawnTime)
                         .SetEase(part.spawnEase));
  }
}

void ObjectSpawnAnimatorController::Hide(std::function<void()> onComplete) {
  SetTrigger(UnspawnKeyHash());
  KillRunning();
  bool moves = false;
  for (const auto& part : animations_) {
    Engine::Transform* transform = part.transform.Get();
    if (transform == nullptr) continue;
    // With tweens the part starts from its shown place; without them it goes straight to the
    // hidden one.
    transform->SetLocalPosition(tweens_ ? part.spawnPosition : part.unspawnPosition);
    transform->SetLocalEulerAngles(part.unspawnRotation);
    moves = true;
  }
  // Nothing to wait for: the vanish is over at once.
  if (!tweens_ || !moves) {
    // Runs inside Hide, before it returns, so the caller must be ready for that.
    if (onComplete) onComplete();
    return;
  }
  sequence_ = tweens_->CreateSequence();
  for (const auto& part : animations_) {
    Engine::Transform* transform = part.transform.Get();
    if (transform == nullptr) continue;
    sequence_.Insert(part.unspawnDelay,
                     Engine::Tween::LocalMove(*tweens_, *transform, part.unspawnPosition, part.unspawnTime)
                         .SetEase(part.unspawnEase));
  }
  if (onComplete) sequence_.OnComplete(std::move(onComplete));
}

void ObjectSpawnAnimatorController::HideWithoutAnimation() {
  SetTrigger(UnspawnKeyHash());
  KillRunning();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::OfferingCharacters
