/*
 * Carries an effect from construction to its end, whichever way that comes. A built effect listens
 * for its carrier's death, may fetch a pooled visual asynchronously, and ends through `Finish`,
 * called by the controller or by the death handler here. The `finished_` flag links the two paths:
 * a visual that arrives after the end sees it and goes back to the pool.
 */
#include "ScenicLogic/Battle/DamageEffect/DamageEffect.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/Tween/Tween.h"
#include "ScenicLogic/Battle/Characters/CharacterController.h"
#include "ScenicLogic/Battle/DamageEffect/DamageEffectMetaController.h"

namespace TW::RH::ScenicLogic::Battle::DamageEffect {

DamageEffectServices DamageEffectServices::From(CoreLogic::Container::IServiceProvider& provider) {
  return {provider.GetService<Engine::Timers::TimerService>(),
          provider.GetService<Engine::Tween::TweenManager>(),
          provider.GetService<Engine::Tasks::TaskScheduler>(),
          provider.GetService<CoreLogic::Events::EventManager>(),
          provider.GetService<CoreLogic::BattleLogic::BattleManager>()};
}

DamageEffect::DamageEffect(const DamageEffectData& data)
    : effect_(data.Model), characterController_(data.CharacterControllerController) {
  if (Characters::CharacterController* carrier = characterController_.Get())
    diedConnection_ = carrier->Died.Connect([this] { TargetDied(); });
}

Characters::CharacterController* DamageEffect::CharacterController() const {
  return characterController_.Get();
}

void DamageEffect::TargetDied() {
  // Held through the call: unlisting drops the controller's reference.
  const auto self = shared_from_this();
  // The order matters: the effect is finished and off the list before its death reaction runs.
  // Taking `unlist_` out first means the callback is used at most once.
  Finish();
  if (auto unlist = std::exchange(unlist_, nullptr)) unlist(*this);
  CarrierDied();
}

void DamageEffect::Finish() {
  // Set before anything else and never cleared, so a spawn still waiting for its visual finds it.
  // The exchange below empties `visualEffect_` first, so a repeated finish cannot return the same
  // visual twice.
  finished_ = true;
  if (auto visual = std::exchange(visualEffect_, nullptr)) visual->ReturnToPool();
  durationSub_.Dispose();
  if (effect_) effect_->Complete();
  diedConnection_.Disconnect();
}

void DamageEffect::Discard() {
  // Neither marks the effect finished nor completes its model, unlike `Finish`.
  diedConnection_.Disconnect();
}

void DamageEffect::InvokeReturnAction() {
  if (returnAction_) returnAction_(*this);
}

std::shared_ptr<DamageEffect> DamageEffect::CreateInstance(const DamageEffectData& data) const {
  std::shared_ptr<DamageEffect> built = MakeInstance(data);
  // Assigned only after construction, so the constructor of an effect class cannot use `Timers()`,
  // `Battle()` and the like; `Run` can.
  built->services_ = services_;
  return built;
}

void DamageEffect::SpawnVisual(const SpawnPoint& spawnPoint, ReturnAction returnAction,
                               std::function<void()> started) {
  Engine::Tasks::Forget(SpawnVisualAsync(spawnPoint, std::move(returnAction), std::move(started)));
}

// The parameters are taken by value because the coroutine outlives the caller's arguments once it
// suspends.
Engine::Tasks::Task<void> DamageEffect::SpawnVisualAsync(SpawnPoint spawnPoint, ReturnAction returnAction,
                                                         std::function<void()> started) {
  // The effect lives on while its visual is on the way, whoever still holds it.
  const auto self = shared_from_this();
  DamageEffectMetaController* meta = DamageEffectMetaController::Instance();
  if (meta == nullptr) throw std::runtime_error("No damage-effect visuals in this scene");
  auto visual = co_await meta->SpawnAsync(std::string(VisualEffectName()), spawnPoint);
  if (!visual) co_return;
  // Checked after the wait, since the effect may have ended while suspended.
  if (finished_) {
    visual->ReturnToPool();
    co_return;
  }
  // Both members are in place before `started` runs, so it may use the visual or report the end at
  // once.
  visualEffect_ = std::move(visual);
  returnAction_ = std::move(returnAction);
  if (started) started();
}

}  // namespace TW::RH::ScenicLogic::Battle::DamageEffect
