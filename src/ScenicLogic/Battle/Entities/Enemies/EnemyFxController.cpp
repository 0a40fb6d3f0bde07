/*
 * Drives an enemy's particles and shader values through hits, shots, teleports, attacks and death.
 * The common controller handles auras, rim flash and dissolve, and passes effects peculiar to one
 * enemy to an optional unique controller; the heroic look is switched apart from both. Where an
 * effect's end matters, PlayParticle stores a callback and lists the controller to watch, and
 * CheckFxStop runs that callback once none of the listed ones plays. SetDied(false) clears what a
 * death left behind, so a reused enemy needs it before its next life.
 */
#include "ScenicLogic/Battle/Entities/Enemies/EnemyFxController.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/World.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {

namespace Tasks = Engine::Tasks;
using CoreLogic::Equipment::WeaponType;
using EnvironmentEffect::ParticleController;

// ---- EnemyUniqueFxController -----------------------------------------------------------------------

void EnemyUniqueFxController::OnDamageReceived(WeaponType weaponType) {
  CharacterFxController::OnDamageReceived(weaponType);
  RunWeaponEffect(weaponType, weaponEffectDelay_);
}

// A positive delay with a scheduler present books a second call with delay 0, which then plays;
// without a scheduler the effect plays at once. Only the first entry matching the weapon type is
// tried, even if its particle system is missing, so a duplicate further down is not reached.
void EnemyUniqueFxController::RunWeaponEffect(WeaponType weaponType, float delay) {
  if (weaponEffects_.empty()) return;
  if (delay > 0.0f && scheduler_) {
    Tasks::Forget(InvokeAfterDelayAsync([this, weaponType] { RunWeaponEffect(weaponType, 0.0f); }, delay));
    return;
  }
  for (const WeaponParticleSystem& effect : weaponEffects_) {
    if (effect.WeaponType() != weaponType) continue;
    if (Engine::Particles::ParticleSystem* particles = effect.ParticleSystem()) particles->Play();
    return;
  }
}

void EnemyUniqueFxController::DestroyCorpse(std::function<void()> callback) {
  // With no corpse effect or no scheduler to wait on, the callback runs inside this call, so a
  // caller must be ready for it before DestroyCorpse returns.
  if (!corpseDestroy_ || !scheduler_) {
    if (callback) callback();
    return;
  }
  corpseDestroy_->Play();
  Tasks::Forget(WaitAndInvokeAsync(corpseDestroy_, std::move(callback), UseToken()));
}

void EnemyUniqueFxController::Divide() {
  if (Engine::Particles::ParticleSystem* particles = dividing_.Get()) particles->Play();
}

void EnemyUniqueFxController::Shot() {
  Engine::Particles::ParticleSystem* particles = shot_.Get();
  if (particles == nullptr) return;
  particles->Stop();
  particles->Play();
}

void EnemyUniqueFxController::TeleportStart() {
  TeleportWaitStop();
  if (Characters::FxController* start = teleportStart_.Get()) {
    start->Stop(false);
    start->Play(nullptr);
  }
}

void EnemyUniqueFxController::TeleportFinish() {
  Characters::FxController* finish = teleportFinish_.Get();
  if (finish == nullptr) return;
  finish->Stop(false);
  // The waiting effect follows when the finish effect calls back, so the two run in sequence; it
  // then lasts until the next TeleportStart stops it.
  finish->Play([this] { TeleportWaitPlay(); });
}

void EnemyUniqueFxController::TeleportWaitPlay() {
  if (Characters::FxController* wait = teleportWait_.Get()) wait->Play(nullptr);
}

void EnemyUniqueFxController::TeleportWaitStop() {
  if (Characters::FxController* wait = teleportWait_.Get()) wait->Stop(false);
}

// ---- EnemyFxController -----------------------------------------------------------------------------

void EnemyFxController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  CharacterFxController::InjectServices(provider);
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

// Finds the dissolve value that later lives return to, in the first renderer whose material has
// the property, skinned ones before meshes. The optional tells a found 0 from nothing found: a
// skinned material at 0 ends the search, while no match goes on to the meshes and finally to 0.
void EnemyFxController::Start() {
  auto startValue = [](const auto& renderers) -> std::optional<float> {
    for (const auto& handle : renderers) {
      const Engine::Rendering::SceneRenderer* renderer = handle.Get();
      if (renderer != nullptr && renderer->material.HasProperty(DissolveMaterialPropName))
        return renderer->material.GetFloat(DissolveMaterialPropName);
    }
    return std::nullopt;
  };
  dissolveValue_ = startValue(mainSkinnedRenderers_);
  if (!dissolveValue_) dissolveValue_ = startValue(mainMeshRenderers_);
  if (!dissolveValue_) dissolveValue_ = 0.0f;
  SetDisolveValue(*dissolveValue_);
}

void EnemyFxController::OnEnable() {
  // Empty until Start has run, so an earlier enabling leaves the dissolve alone.
  if (dissolveValue_) SetDisolveValue(*dissolveValue_);
}

void EnemyFxController::OnDestroy() {
  CharacterFxController::OnDestroy();
  sequence_.Kill(false);
  sequenceRimHit_.Kill(true);
  sequence_ = {};
  sequenceRimHit_ = {};
  callback_ = nullptr;
}

void EnemyFxController::SetPropertyBlockValue(std::string_view property, float value) {
  Engine::Rendering::MaterialPropertyBlock block;
  auto write = [&](const auto& renderers) {
    for (const auto& handle : renderers) {
      Engine::Rendering::SceneRenderer* renderer = handle.Get();
      if (renderer == nullptr || !renderer->material.HasProperty(property)) continue;
      // The renderer's own block is read before the write, so values set for other properties
      // survive. The material itself is not changed.
      renderer->GetPropertyBlock(block);
      block.SetFloat(property, value);
      renderer->SetPropertyBlock(block);
    }
  };
  write(mainSkinnedRenderers_);
  write(mainMeshRenderers_);
}

void EnemyFxController::OnDamageReceived(WeaponType weaponType) {
  CharacterFxController::OnDamageReceived(weaponType);
  if (EnemyUniqueFxController* unique = unique_.Get()) unique->OnDamageReceived(weaponType);
  RunRimHit();
}

void EnemyFxController::InsertValueTween(Engine::Tween::Sequence& sequence, double at, float from, float to,
                                         double seconds, void (EnemyFxController::*write)(float)) {
  Engine::Tween::Tween tween = tweens_->To<float>(
      [from] { return from; }, [this, write](const float& value) { (this->*write)(value); }, to, seconds);
  sequence.Insert(at, tween);
}

void EnemyFxController::RunRimHit() {
  if (rimeHitDuration_ <= 0.0f || !tweens_) return;
  Engine::Tween::Sequence flash = tweens_->CreateSequence();
  // Two ramps back to back: with a delay of 0.1 and a duration of 0.2, the value climbs from 0 to
  // 1 between 0.1 and 0.3 s, then falls back to 0 by 0.5 s.
  InsertValueTween(flash, rimHitDelay_, 0.0f, 1.0f, rimeHitDuration_, &EnemyFxController::SetRimHitValue);
  InsertValueTween(flash, rimHitDelay_ + rimeHitDuration_, 1.0f, 0.0f, rimeHitDuration_,
                   &EnemyFxController::SetRimHitValue);
  flash.SetLink(DestroyCancellationToken());
  sequenceRimHit_ = flash;
}

void EnemyFxController::RunShot(float delay) {
  if (delay > 0.0f && scheduler_) {
    Tasks::Forget(InvokeAfterDelayAsync([this] { RunShot(0.0f); }, delay));
    return;
  }
  if (EnemyUniqueFxController* unique = unique_.Get()) unique->Shot();
}

void EnemyFxController::TeleportStart(float delay) {
  if (delay > 0.0f && scheduler_) {
    Tasks::Forget(InvokeAfterDelayAsync([this] { TeleportStart(0.0f); }, delay));
    return;
  }
  if (EnemyUniqueFxController* unique = unique_.Get()) unique->TeleportStart();
}

void EnemyFxController::TeleportFinish(float delay) {
  if (delay > 0.0f && scheduler_) {
    Tasks::Forget(InvokeAfterDelayAsync([this] { TeleportFinish(0.0f); }, delay));
    return;
  }
  if (EnemyUniqueFxController* unique = unique_.Get()) unique->TeleportFinish();
}

void EnemyFxController::Divide() {
  if (EnemyUniqueFxController* unique = unique_.Get()) unique->Divide();
}

void EnemyFxController::PlayAttack() {
  // Without attack auras the resting aura must stay on, because what brings it back is the end of
  // the attack auras.
  if (attackAurasParticles_.empty()) return;
  StopParticles(auraParticles_);
  PlayParticles(attackAurasParticles_, [this] { FinishAttack(); });
}

void EnemyFxController::FinishAttack() {
  StopParticles(attackAurasParticles_);
  PlayParticles(auraParticles_, nullptr);
}

void EnemyFxController::PlayMove() {
  PlayParticles(moveParticles_, nullptr);
}

void EnemyFxController::StopMove() {
  StopParticles(moveParticles_);
}

// Runs two independent tracks: the death auras, whose end runs the callback, and the dissolve,
// which reports to nobody. A missing tween manager or a negative dissolve delay therefore drops
// only the dissolve, and the callback does not depend on it.
void EnemyFxController::RunDieVfx(std::function<void()> callback) {
  if (!auraParticles_.empty() || !deathAurasParticles_.empty()) {
    StopParticles(auraParticles_);
    StopParticles(attackAurasParticles_);
    StopParticles(moveParticles_);
  }
  // An enemy inactive in the hierarchy skips the delay and goes straight to the auras, unless the
  // aura is picked at random, which keeps the delay either way.
  const bool delayed =
      dieDelayTime_ > 0.0f && scheduler_ && (isRandomDeathAura_ || GetGameObject().ActiveInHierarchy());
  if (delayed) {
    Tasks::Forget(InvokeAfterDelayAsync([this, callback] { PlayDeathAuras(callback); }, dieDelayTime_));
  } else {
    PlayDeathAuras(callback);
  }
  SetRimHitValue(0.0f);
  if (disolveTimeDelay_ < 0.0f || !tweens_) return;
  sequence_.Kill(false);
  sequence_ = tweens_->CreateSequence();
  InsertValueTween(sequence_, disolveTimeDelay_, disolveStartValue_, disolveValue_, disolveTime_,
                   &EnemyFxController::SetDisolveValue);
  sequence_.SetLink(DestroyCancellationToken());
}

void EnemyFxController::PlayDeathAuras(const std::function<void()>& callback) {
  const bool any = std::any_of(deathAurasParticles_.begin(), deathAurasParticles_.end(),
                               [](const auto& handle) { return handle.IsAlive(); });
  if (!any) {
    // Nothing to wait for: the death's effect is over.
    if (callback) callback();
    return;
  }
  if (isRandomDeathAura_) {
    PlayRandomParticles(deathAurasParticles_, callback);
  } else {
    PlayParticles(deathAurasParticles_, callback);
  }
  // Auras that play nothing never report their stop.
  if (callback) CheckFxStop();
}

void EnemyFxController::RunLiveVfx() {
  // A death's dissolve, a last flash or a death's completion must not run on into the next life.
  sequence_.Kill(false);
  sequenceRimHit_.Kill(false);
  // Forgotten before the death auras are hidden, so a stop reported by that hiding can't complete
  // the old death in the new life.
  callback_ = nullptr;
  particleControllers_.clear();
  StopParticles(deathAurasParticles_);
  PlayParticles(auraParticles_, nullptr);
  SetDisolveValue(dissolveValue_.value_or(disolveStartValue_));
  SetRimHitValue(0.0f);
}

void EnemyFxController::SetDied(bool value, std::function<void()> callback) {
  if (value) {
    RunDieVfx(std::move(callback));
  } else {
    RunLiveVfx();
  }
}

void EnemyFxController::DestroyCorpse(std::function<void()> callback) {
  if (EnemyUniqueFxController* unique = unique_.Get()) {
    unique->DestroyCorpse(std::move(callback));
    return;
  }
  if (callback) callback();
}

// Searches inactive children too, since effects are hidden by deactivating them. A controller
// added here remains on the particle system's object, so the next play finds it instead of adding
// another.
ParticleController& EnemyFxController::ParticleControllerOf(Engine::GameObject& object) const {
  if (auto* controller = object.GetComponentInChildren<ParticleController>(true)) return *controller;
  auto* particles = object.GetComponentInChildren<Engine::Particles::ParticleSystem>(true);
  if (particles == nullptr)
    throw std::runtime_error(GetGameObject().Name() + ": Effect '" + object.Name() +
                             "' does not contain any particles");
  auto& controller = particles->GetGameObject().AddComponent<ParticleController>();
  controller.SetParticleSystem(particles);
  return controller;
}

void EnemyFxController::PlayParticle(Engine::GameObject* object, const std::function<void()>& callback) {
  if (object == nullptr) return;
  if (callback) {
    // One slot serves all the objects of a call, and a newer call overwrites it: death auras that
    // start during an attack replace FinishAttack with the death's callback.
    callback_ = callback;
    ParticleController& controller = ParticleControllerOf(*object);
    // Set up before SetActive, so that the watch is in place when the effect begins to play.
    controller.Init([this] { CheckFxStop(); });
    const bool listed = std::any_of(particleControllers_.begin(), particleControllers_.end(),
                                    [&](const auto& handle) { return handle.Get() == &controller; });
    if (!listed) particleControllers_.emplace_back(controller);
  }
  object->SetActive(true);
}

void EnemyFxController::PlayParticles(const Objects& objects, const std::function<void()>& callback) {
  for (const auto& handle : objects) PlayParticle(handle.Get(), callback);
}

void EnemyFxController::PlayRandomParticles(const Objects& objects, const std::function<void()>& callback) {
  if (objects.empty()) return;
  const int32_t index = GetWorld().GetRandom().Range(0, static_cast<int32_t>(objects.size()));
  PlayParticle(objects[static_cast<size_t>(index)].Get(), callback);
}

void EnemyFxController::StopParticles(const Objects& objects) {
  for (const auto& handle : objects) {
    if (Engine::GameObject* object = handle.Get()) object->SetActive(false);
  }
}

void EnemyFxController::CheckFxStop() {
  // With two auras playing, the first one's stop finds the second still active and returns; the
  // second's stop gets through the loop.
  for (const auto& handle : particleControllers_) {
    const ParticleController* controller = handle.Get();
    // A hidden effect plays nothing any more.
    if (controller != nullptr && controller->IsActiveAndEnabled() && controller->IsPlaying()) return;
  }
  particleControllers_.clear();
  // The slot is emptied before the call, so the callback runs once and may itself hide or start
  // effects: FinishAttack does both, and a stop reported from inside it finds nothing left to
  // call.
  if (auto callback = std::exchange(callback_, nullptr)) callback();
}

// ---- EnemyHeroicViewController -----------------------------------------------------------------------

void EnemyHeroicViewController::SetView(bool heroic) {
  if (Engine::GameObject* vfx = heroicVFX_.Get()) vfx->SetActive(heroic);
  if (Engine::GameObject* transformation = heroicTransformation_.Get()) transformation->SetActive(heroic);
  if (Engine::Rendering::SceneRenderer* renderer = materialRenderer_.Get())
    renderer->material.SetFloat(HeroicShaderProperty, heroic ? 1.0f : 0.0f);
}

// Hides just the effect; the transformation object and the shader value stay as they are, so the
// corpse keeps that part of the heroic look until SetView(false).
void EnemyHeroicViewController::OnDied() {
  if (Engine::GameObject* vfx = heroicVFX_.Get()) vfx->SetActive(false);
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies
