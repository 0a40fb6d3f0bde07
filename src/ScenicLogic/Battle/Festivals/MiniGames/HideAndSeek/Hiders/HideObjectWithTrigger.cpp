/*
 * Turns the hero's entry into the trigger into a find: OnTriggerEnter filters the contact, and
 * FoundAsync shows the line, waits and completes the stage.
 */
#include "ScenicLogic/Battle/Festivals/MiniGames/HideAndSeek/Hiders/HideObjectWithTrigger.h"

#include "Engine/GameObject.h"
#include "Engine/Tasks/TaskScheduler.h"

namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames::HideAndSeek::Hiders {

void HideObjectWithTrigger::Awake() {
  HideObjectBase::Awake();
  collider_ = GetGameObject().GetComponent<Engine::Physics::Collider>();
}

Engine::Tasks::Task<> HideObjectWithTrigger::InternalSpawn() {
  if (scheduler_) co_await scheduler_->NextFrame();
}

void HideObjectWithTrigger::OnTriggerEnter(Engine::Physics::Collider& other) {
  // FoundAsync uses collider_ without a check of its own and relies on this one; an object with no
  // collider is never found.
  if (!other.CompareTag("Player") || collider_ == nullptr || !collider_->Enabled()) return;
  Engine::Tasks::Forget(FoundAsync());
}

Engine::Tasks::Task<> HideObjectWithTrigger::FoundAsync() {
  ShowCompleteReaction();
  // Comes before the wait, so an entry during the delay fails the Enabled check and starts no
  // second find.
  collider_->SetEnabled(false);
  const Engine::Handle<HideObjectWithTrigger> self(*this);
  if (scheduler_ && delayBtwAnimationHide_ > 0.0f)
    co_await scheduler_->Delay(delayBtwAnimationHide_, Engine::Tasks::TimeKind::Game);
  if (HideObjectWithTrigger* hider = self.Get()) hider->CompleteStage();
}

Engine::Tasks::Task<> HideObjectWithTrigger::InternalDestroy() {
  const Engine::Handle<HideObjectWithTrigger> self(*this);
  if (scheduler_) co_await scheduler_->NextFrame();
  // Only the hider's own object has to go, as InternalSpawn placed nothing besides it.
  if (HideObjectWithTrigger* hider = self.Get()) hider->GetGameObject().Destroy();
}

}  // namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames::HideAndSeek::Hiders
