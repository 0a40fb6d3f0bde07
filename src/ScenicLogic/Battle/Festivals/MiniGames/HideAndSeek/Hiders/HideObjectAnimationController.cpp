/*
 * Plays a hider's spawn and leave animations by setting an animator trigger and then waiting a
 * configured time. SetSpawn and SetDestroy share Play and differ only in trigger and duration. The
 * wait does not ask the animator when the clip ends, so the durations have to match the clips in
 * the set.
 */
#include "ScenicLogic/Battle/Festivals/MiniGames/HideAndSeek/Hiders/HideObjectAnimationController.h"

#include "Engine/GameObject.h"
#include "Engine/Tasks/TaskScheduler.h"

namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames::HideAndSeek::Hiders {

namespace {
const int32_t kSpawnHash = Engine::Animation::StringToHash(HideObjectAnimationController::SpawnKey);
const int32_t kDestroyHash = Engine::Animation::StringToHash(HideObjectAnimationController::DestroyKey);
}  // namespace

void HideObjectAnimationController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  library_ = provider.GetService<Engine::Animation::AnimationSetLibrary>();
  scheduler_ = provider.GetService<Engine::Tasks::TaskScheduler>();
}

void HideObjectAnimationController::OnAwake() {
  const auto& library = library_;
  Engine::Animation::Animator* animator = animator_.Get();
  if (animator == nullptr || !library || animationSet_.empty()) return;
  if (auto set = library->Load(animationSet_)) animator->SetAnimationSet(std::move(set));
}

Engine::Tasks::Task<> HideObjectAnimationController::SetSpawn() {
  return Play(kSpawnHash, spawnDurationSec_);
}

Engine::Tasks::Task<> HideObjectAnimationController::SetDestroy() {
  return Play(kDestroyHash, destroyDurationSec_);
}

Engine::Tasks::Task<> HideObjectAnimationController::Play(int32_t trigger, float seconds) {
  // An animator on an inactive object gets no trigger, yet the wait still follows.
  if (auto* animator = animator_.Get(); animator != nullptr && animator->GetGameObject().ActiveInHierarchy())
    animator->SetTrigger(trigger);
  // A duration of 0 ends the task without a wait. The delay takes no token, so the caller must
  // check afterwards what is still there.
  if (scheduler_ && seconds > 0.0f) co_await scheduler_->Delay(seconds, Engine::Tasks::TimeKind::Game);
}

}  // namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames::HideAndSeek::Hiders
