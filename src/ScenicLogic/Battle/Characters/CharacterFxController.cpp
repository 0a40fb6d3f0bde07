/*
 * Plays particle effects and runs the coroutines that wait on them. CharacterFxController ties its
 * waits to use_, which is cancelled and replaced when a new life begins; FxController ties the
 * wait started by Play to cts_, which Stop cancels and replaces in the same way. Both get the
 * scheduler from InjectServices, and without it effects start at once and no wait runs.
 */
#include "ScenicLogic/Battle/Characters/CharacterFxController.h"

#include "Engine/GameObject.h"

namespace TW::RH::ScenicLogic::Battle::Characters {

namespace Tasks = Engine::Tasks;

void CharacterFxController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  scheduler_ = provider.GetService<Tasks::TaskScheduler>();
}

void CharacterFxController::OnAwake() {}

void CharacterFxController::OnDamageReceived(CoreLogic::Equipment::WeaponType /*weaponType*/) {
  RunDamageEffect(damageEffectDelay_);
}

void CharacterFxController::CancelPendingEffects() {
  use_.Cancel();
  // A cancelled source stays cancelled, so the next life needs a new one for its waits to run.
  // Waits already started keep the old token and end.
  use_ = Tasks::CancellationSource();
}

void CharacterFxController::RunDamageEffect(float delay) {
  Engine::Particles::ParticleSystem* effect = damageEffect_.Get();
  if (effect == nullptr) return;
  if (delay <= 0.0f || !scheduler_) {
    effect->Play();
    return;
  }
  // With a delay of 0.3 this waits 0.3 seconds and calls again with 0, which takes the branch
  // above and plays. The second call resolves the handle afresh, so an effect gone in the meantime
  // is skipped.
  Tasks::Forget(InvokeAfterDelayAsync([this] { RunDamageEffect(0.0f); }, delay));
}

Tasks::Task<void> CharacterFxController::WaitAndInvokeAsync(
    Engine::Handle<Engine::Particles::ParticleSystem> particleEffect, std::function<void()> callback,
    Tasks::CancellationToken token) {
  if (!callback || !scheduler_) co_return;
  // The wait also ends with the character's life.
  const auto linked = Tasks::CancellationSource::LinkedTo({token, use_.Token()});
  // The frame wait comes before the first check, so the callback never runs inside the caller's
  // own call. A missing effect counts as ended and still leads to the callback.
  for (;;) {
    co_await scheduler_->NextFrame(linked.Token());
    const Engine::Particles::ParticleSystem* effect = particleEffect.Get();
    if (effect == nullptr || !effect->IsPlaying()) break;
  }
  callback();
}

Tasks::Task<void> CharacterFxController::InvokeAfterDelayAsync(std::function<void()> action, float delay) {
  if (!scheduler_) co_return;
  co_await scheduler_->Delay(delay, Tasks::TimeKind::Game, use_.Token());
  if (action) action();
}

void FxController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  scheduler_ = provider.GetService<Tasks::TaskScheduler>();
}

void FxController::OnAwake() {}

void FxController::Play(std::function<void()> callback) {
  // Stored before the early return so a later Stop(true) can find it; an empty callback drops the
  // one stored before.
  finishCallback_ = std::move(callback);
  Engine::Particles::ParticleSystem* particles = particles_.Get();
  if (particles == nullptr || !GetGameObject().ActiveInHierarchy()) return;
  if (!finishCallback_ || !scheduler_) {
    particles->Play();
    return;
  }
  Tasks::Forget(WaitForStop(cts_.Token()));
}

Tasks::Task<void> FxController::WaitForStop(Tasks::CancellationToken token) {
  if (Engine::Particles::ParticleSystem* particles = particles_.Get()) particles->Play();
  for (;;) {
    const Engine::Particles::ParticleSystem* particles = particles_.Get();
    if (token.IsCancellationRequested() || particles == nullptr || !particles->IsPlaying()) break;
    co_await scheduler_->NextFrame(token);
  }
  Finish();
}

void FxController::Finish() {
  // Cleared before it runs: the callback may play this effect again with a new one.
  auto callback = std::exchange(finishCallback_, nullptr);
  if (callback) callback();
}

void FxController::Stop(bool invokeFinish) {
  Engine::Particles::ParticleSystem* particles = particles_.Get();
  if (particles == nullptr) return;
  particles->Stop(true);
  // The source is replaced before Finish because the callback may call Play, whose wait takes its
  // token from cts_ and must not receive a cancelled one.
  cts_.Cancel();
  cts_ = Tasks::CancellationSource();
  if (invokeFinish) Finish();
}

void FxController::Pause() {
  if (Engine::Particles::ParticleSystem* particles = particles_.Get()) particles->Pause(true);
}

void FxController::SetActive(bool value) {
  GetGameObject().SetActive(value);
}

void FxController::OnDestroy() {
  // Cleared before the cancel, so a wait that reaches Finish because of it finds no callback to
  // run.
  finishCallback_ = nullptr;
  cts_.Cancel();
}

}  // namespace TW::RH::ScenicLogic::Battle::Characters
