/*
 * Runs an enemy's aim lines through one held timer that either shows or hides them. Aim clears
 * what is there, waits out the start delay, then spawns lines and gives them both end points;
 * AimUpdate moves the end points later, and Stop hides the lines at once or through a timer of its
 * own. The end points are read from the emitter and the enemy's data at the moment of each call.
 * No timer starts before InjectServices has supplied the scheduler, and its play condition fails
 * until Init has set the view.
 */
#include "ScenicLogic/TamberWorks/EnemyAimingController.h"

#include <utility>

#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/GameObject.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyBehaviorData.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"

namespace TamberWorks {

using TW::RH::Common::Vector3;

void EnemyAimingController::InjectServices(TW::RH::CoreLogic::Container::IServiceProvider& provider) {
  scheduler_ = provider.GetService<TW::RH::Engine::Tasks::TaskScheduler>();
}

void EnemyAimingController::OnDestroy() {
  DespawnLineController();
}

void EnemyAimingController::Init(TW::RH::ScenicLogic::Battle::Entities::Enemies::EnemyController& view) {
  view_ = &view;
}

// A missing view or missing data counts as not playing, so a timer asking this needs no null
// checks of its own.
bool EnemyAimingController::IsPlaying() const {
  const auto* view = view_.Get();
  const auto* data = view != nullptr ? view->Data() : nullptr;
  return data != nullptr && data->IsPlaying;
}

Vector3 EnemyAimingController::AimStart() const {
  if (const TW::RH::Engine::GameObject* emitter = aimingEmitter_.Get())
    return emitter->GetTransform().Position();
  return GetTransform().Position();
}

// Without a view or data the target falls back to the start point, which gives a line of zero
// length.
Vector3 EnemyAimingController::AimTarget() const {
  const auto* view = view_.Get();
  const auto* data = view != nullptr ? view->Data() : nullptr;
  return data != nullptr ? data->TargetPosition : AimStart();
}

void EnemyAimingController::StartCustomTimer(float delay, std::function<void()> callback) {
  // Lets go of the held timer without stopping it, even when no new one starts below. Aim has
  // already stopped it through DespawnLineController; a delayed Stop relies on it not being
  // stopped.
  timer_ = {};
  if (!scheduler_ || !GetGameObject().ActiveSelf()) return;
  const TW::RH::Engine::Handle<EnemyAimingController> self(this);
  timer_ = CustomTimer::Start(
      *scheduler_, GetWorld().GetTime(),
      [self] {
        const EnemyAimingController* aiming = self.Get();
        return aiming != nullptr && aiming->IsPlaying();
      },
      delay, std::move(callback));
}

void EnemyAimingController::Aim(std::shared_ptr<const AimingSequence> sequence, bool updateTargetPosition) {
  DespawnLineController();
  if (!sequence) return;
  // Capturing the shared sequence keeps its settings alive until the timer is due.
  StartCustomTimer(sequence->AimingSettings.StartDelay(), [this, sequence, updateTargetPosition] {
    const auto* shot = sequence->AimingSettings.Shot();
    if (shot == nullptr) return;
    // Lines are drawn per projectile; a shot with more projectiles than lines shows only the first ones.
    for (size_t i = 0; i < shot->ProjectileSettings.size() && i < aimingLines_.size(); ++i) {
      Line* line = aimingLines_[i].Get();
      if (line == nullptr) continue;
      line->Spawn();
      line->SetParams(AimStart(), AimTarget(), sequence->AimingSettings, shot->ProjectileSettings[i],
                      updateTargetPosition);
    }
  });
}

// Pairs line i with projectile i exactly as Aim does, so each line keeps its own projectile's
// settings. With 3 projectiles and 2 lines, only indices 0 and 1 are updated.
void EnemyAimingController::AimUpdate(const AimingSequence& sequence) {
  const auto* shot = sequence.AimingSettings.Shot();
  if (shot == nullptr) return;
  for (size_t i = 0; i < shot->ProjectileSettings.size() && i < aimingLines_.size(); ++i)
    if (Line* line = aimingLines_[i].Get())
      line->UpdateParams(AimStart(), AimTarget(), shot->ProjectileSettings[i]);
}

void EnemyAimingController::Stop(float delay) {
  if (delay <= 0.0f) {
    DespawnLineController();
    return;
  }
  // The aim timer held before runs on: its lines show when due, until this hides them.
  StartCustomTimer(delay, [this] { DespawnLineController(); });
}

// Stops the held timer before hiding the lines; otherwise an aim still waiting in it would bring
// them back.
void EnemyAimingController::DespawnLineController() {
  timer_.Stop();
  timer_ = {};
  for (const auto& handle : aimingLines_)
    if (Line* line = handle.Get()) line->Despawn();
}

}  // namespace TamberWorks
