/*
 * Plays the hero's effects through handles that are resolved at each use, since their targets may
 * be absent. Services arrive in InjectServices; the rim flash then runs on the tween manager,
 * while heal and resurrection wait for their particles and finish in a callback.
 */
#include "ScenicLogic/Battle/Player/PlayerFxController.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/GameObject.h"
#include "ScenicLogic/Battle/WindowEvents.h"

namespace TW::RH::ScenicLogic::Battle::Player {

void PlayerFxController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  CharacterFxController::InjectServices(provider);
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

void PlayerFxController::OnAwake() {
  CharacterFxController::OnAwake();
  // The dust stays paused until Init(true) plays it.
  if (auto* dust = stepsDustEffect_.Get()) dust->Pause();
}

void PlayerFxController::Init(bool value) {
  auto* dust = stepsDustEffect_.Get();
  if (dust == nullptr) return;
  if (value) {
    dust->Play();
  } else {
    dust->Pause();
  }
}

void PlayerFxController::OnDamageReceived(CoreLogic::Equipment::WeaponType weaponType) {
  CharacterFxController::OnDamageReceived(weaponType);
  if (rimMaterial_.Get() == nullptr) return;
  // Written at once, so that the flash also shows during the delay, before the tween's first
  // write.
  SetRim(kRimFlash);
  if (!tweens_) return;
  // An earlier flash's tween runs on; the newest write wins each frame.
  Engine::Tween::Sequence flash = tweens_->CreateSequence();
  flash.AppendInterval(highlightDelay_);
  // With the default delay of 0 and duration of 0.3, the rim goes from -0.5 to 0 over 0.3.
  flash.Append(tweens_->To<float>([] { return kRimFlash; }, [this](const float& value) { SetRim(value); },
                                  0.0f, highlightDuration_));
  // The setter captures this, so the sequence is tied to the component's destruction.
  flash.SetLink(DestroyCancellationToken());
}

void PlayerFxController::SetRim(float value) {
  if (auto* renderer = rimMaterial_.Get()) renderer->material.SetFloat(RimScale, value);
}

float PlayerFxController::RimValue() const {
  const auto* renderer = rimMaterial_.Get();
  // Without a renderer this gives 0, the same value a finished flash leaves.
  return renderer != nullptr ? renderer->material.GetFloat(RimScale) : 0.0f;
}

void PlayerFxController::ShowHeal() {
  auto* heal = healEffect_.Get();
  if (heal == nullptr) return;
  // The callback below switches the object off after each run, so it must be switched on again
  // before playing.
  heal->GetGameObject().SetActive(true);
  heal->Play();
  Engine::Tasks::Forget(WaitAndInvokeAsync(healEffect_,
                                           [handle = healEffect_] {
                                             // The copied handle is resolved again, because the
                                             // effect may be gone once the wait ends.
                                             if (auto* effect = handle.Get())
                                               effect->GetGameObject().SetActive(false);
                                           },
                                           {}));
}

void PlayerFxController::ShowLevelUp() {
  if (auto* levelUp = levelUp_.Get()) levelUp->Play();
  // Sent without waiting for the particles, and also when there is no level-up effect.
  NotifyLevelUpFxFinished();
}

void PlayerFxController::NotifyLevelUpFxFinished() {
  if (eventManager_) eventManager_->PushEvent(BattleLevelUpFxFinishedEvent{});
}

void PlayerFxController::ShowResurrection(std::function<void()> finished) {
  auto* rise = resurectionEffect_.Get();
  // Without an effect or a scheduler nothing can be waited for, so the callback runs before this
  // method returns.
  if (rise == nullptr || !scheduler_) {
    if (finished) finished();
    return;
  }
  rise->Play();
  Engine::Tasks::Forget(WaitAndInvokeAsync(resurectionEffect_, std::move(finished), {}));
}

void PlayerFxController::ShowUltimateEffect() {
  if (auto* node = ultimateEffect_.Get()) node->SetActive(true);
}

void PlayerFxController::HideUltimateEffect() {
  if (auto* node = ultimateEffect_.Get()) node->SetActive(false);
}

void PlayerFxController::StopEffects() {
  if (auto* levelUp = levelUp_.Get()) levelUp->Stop();
  if (auto* crystal = getCrystallEffect_.Get()) {
    crystal->Stop();
    crystal->GetGameObject().SetActive(false);
  }
}

}  // namespace TW::RH::ScenicLogic::Battle::Player
