/*
 * Turns the hero's entry into a break and later undoes it. The spawner decides whether a break
 * counts; only then does the object change, and the children hide when the animation's end event
 * returns through OnAnimationEvent. Until Inject has supplied a spawner, entering the zone does
 * nothing.
 */
#include "ScenicLogic/BreakableObjects/BreakableObjectController.h"

#include "Engine/Physics/Collider.h"
#include "ScenicLogic/BreakableObjects/BreakableObjectAnimation.h"
#include "ScenicLogic/BreakableObjects/BreakableObjectSpawner.h"

namespace TW::RH::ScenicLogic::BreakableObjects {

void BreakableObjectController::Awake() {
  animation_ = Engine::Handle<BreakableObjectAnimation>(GetComponent<BreakableObjectAnimation>());
  collider_ = Engine::Handle<Engine::Physics::Collider>(GetComponent<Engine::Physics::Collider>());
}

void BreakableObjectController::Inject(BreakableObjectSpawner& spawner) {
  spawner_ = Engine::Handle<BreakableObjectSpawner>(spawner);
}

void BreakableObjectController::OnPlayerInTrigger() {
  BreakObject();
}

void BreakableObjectController::BreakObject() {
  BreakableObjectSpawner* spawner = spawner_.Get();
  if (spawner == nullptr || broken_) return;
  // A refusal leaves the flag, collider and animation untouched, so a later entry can try again.
  if (!spawner->BreakObject()) return;
  broken_ = true;
  if (auto* collider = collider_.Get()) collider->SetEnabled(false);
  if (auto* animation = animation_.Get()) {
    animation->Play();
  } else {
    // With no animation no end event would arrive, so the children are hidden at once.
    DeactivateObject();
  }
}

void BreakableObjectController::ShowChildren(bool shown) {
  for (const auto& handle : nestedObjects)
    if (Engine::GameObject* child = handle.Get()) child->SetActive(shown);
}

void BreakableObjectController::DeactivateObject() {
  ShowChildren(false);
}

void BreakableObjectController::RecreateObject() {
  broken_ = false;
  // "Init" comes before the children are shown: it cuts a break still playing, whose end event
  // would otherwise hide them again.
  ResetAnimator();
  if (auto* collider = collider_.Get()) collider->SetEnabled(true);
  ShowChildren(true);
}

void BreakableObjectController::ResetAnimator() {
  if (auto* animation = animation_.Get()) animation->Play(InitAnimationName);
}

void BreakableObjectController::OnAnimationEvent(const Engine::Animation::AnimationEvent& event) {
  if (event.function == BreakableObjectAnimation::EndOfBreakEvent) DeactivateObject();
}

}  // namespace TW::RH::ScenicLogic::BreakableObjects
