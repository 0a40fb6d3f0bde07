/*
 * Turns an effect sequence into a set of timers, all started together from the sequence's due
 * times, plus one for the finish callback. When a step's timer is due, RunEffects looks up the
 * scene's effect spawner and the hero's current position and spawns there. The timers are kept in
 * one list, which Stop empties and OnDestroy clears through Stop. InjectServices and Init must
 * come first: without a scheduler no timer starts, and without a view the play condition is false.
 */
#include "ScenicLogic/TamberWorks/EnemyAttackEnvironmentEffectController.h"

#include <utility>

#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/GameObject.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/World.h"
#include "ScenicLogic/Audio/CharacterAudioController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyBehaviorData.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Battle/Shooting/ProjectileManager.h"
#include "ScenicLogic/Common/Layers.h"

namespace TamberWorks {

namespace Effects = TW::RH::ScenicLogic::Battle::EnvironmentEffects;
using TW::RH::Common::Vector3;

void EnemyAttackEnvironmentEffectController::InjectServices(
    TW::RH::CoreLogic::Container::IServiceProvider& provider) {
  scheduler_ = provider.GetService<TW::RH::Engine::Tasks::TaskScheduler>();
}

void EnemyAttackEnvironmentEffectController::OnDestroy() {
  Stop();
}

void EnemyAttackEnvironmentEffectController::Init(
    TW::RH::ScenicLogic::Audio::EnemyAudioController* audio,
    TW::RH::ScenicLogic::Battle::Entities::Enemies::EnemyController& view) {
  audioController_ = audio;
  enemyController_ = &view;
}

// Starts nothing on an inactive object, so a sequence run then drops its steps and its finish
// callback alike.
void EnemyAttackEnvironmentEffectController::StartCustomTimer(float delay, std::function<void()> callback) {
  if (!scheduler_ || !GetGameObject().ActiveSelf()) return;
  // The condition holds a handle, not `this`, so it can still be asked after the controller is
  // gone and then answers false.
  const TW::RH::Engine::Handle<EnemyAttackEnvironmentEffectController> self(this);
  timers_.push_back(CustomTimer::Start(
      *scheduler_, GetWorld().GetTime(),
      [self] {
        const auto* controller = self.Get();
        const auto* view = controller != nullptr ? controller->enemyController_.Get() : nullptr;
        return view != nullptr && view->Data() != nullptr && view->Data()->IsPlaying;
      },
      delay, std::move(callback)));
}

void EnemyAttackEnvironmentEffectController::RunSequence(std::shared_ptr<const Sequence> sequence,
                                                         std::function<void()> callback,
                                                         bool playSoundOnStart) {
  if (playSoundOnStart)
    if (auto* audio = audioController_.Get()) audio->PlayAttackSound();
  // Ends up as the due time of the last step, which the finish timer reuses. Due times of 0.5 and
  // 1.25 give step timers at 0.5 and 1.25 and a finish at 1.25; a null or empty sequence leaves 0.
  float d = 0.0f;
  if (sequence) {
    const std::vector<float> due = sequence->DueTimes();
    for (size_t i = 0; i < due.size(); ++i) {
      d = due[i];
      // Each timer shares ownership of the sequence, since the step's settings are read only when
      // it is due.
      StartCustomTimer(d, [this, sequence, i] {
        if (const Effects::EnvironmentEffect* effect = sequence->Settings()[i].EnvironmentEffect())
          RunEffects(*effect);
      });
    }
  }
  // With an empty callback the target is left as it was. Otherwise it is zeroed first, so a
  // callback that sets a new target does not have it overwritten.
  StartCustomTimer(d, [this, callback = std::move(callback)] {
    if (!callback) return;
    if (auto* view = enemyController_.Get(); view != nullptr && view->Data() != nullptr)
      view->Data()->TargetPosition = Vector3(0.0f);
    callback();
  });
}

void EnemyAttackEnvironmentEffectController::RunEffects(const Effects::EnvironmentEffect& effect) {
  auto* view = enemyController_.Get();
  auto* manager = GetWorld().FindObjectOfType<TW::RH::ScenicLogic::Battle::Shooting::ProjectileManager>(true);
  auto* effects = manager != nullptr ? manager->EnvironmentEffects() : nullptr;
  const auto* data = view != nullptr ? view->Data() : nullptr;
  // The hero's transform is looked up when the step is due, so the effects follow where he has
  // moved since the sequence began. Without a hero or a spawner the step is skipped, while the
  // finish timer is unaffected.
  const TW::RH::Engine::Transform* hero = data != nullptr ? data->TargetTransform() : nullptr;
  if (effects == nullptr || hero == nullptr) return;
  for (const Effects::EnvironmentEffectSettings& entry : effect.EnvironmentEffectSettings()) {
    // Only effects placed at the hero's point are this enemy's to spawn.
    if (entry.moveType != Effects::EnvironmentEffectMoveType::SpawnOnPlayerPoint) continue;
    effects->SpawnEnvironmentEffect(entry.spawnEffect, view->ModelPtr(), hero->Position(),
                                    std::string(TW::RH::ScenicLogic::Common::Layers::PlayerTag), -1.0f);
  }
}

void EnemyAttackEnvironmentEffectController::Stop() {
  // The list is emptied before any timer is stopped, so whatever a stop sets off finds no old
  // timers in it and can add new ones without disturbing this loop.
  auto timers = std::move(timers_);
  timers_.clear();
  for (CustomTimer& timer : timers) timer.Stop();
}

}  // namespace TamberWorks
