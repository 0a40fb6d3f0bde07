/*
 * Lays a shot sequence out as timers and, as each comes due, sends out that step's projectiles.
 * Shot schedules muzzle effects, shots, visual shots and the finish callback; RunShot then starts
 * one independent task per projectile, which waits for a pooled object, rechecks that the enemy
 * still lives the same life, and launches it. Stop reaches only the timers, while the life_ token
 * ends tasks still waiting for the pool. InjectServices and Init must run before Shot, as timers
 * need the scheduler and a view that is playing.
 */
#include "ScenicLogic/TamberWorks/EnemyShootingController.h"

#include <utility>

#include <glm/geometric.hpp>

#include "CoreLogic/BattleLogic/Projectiles.h"
#include "CoreLogic/Characters/Enemy.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/World.h"
#include "ScenicLogic/Audio/CharacterAudioController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyBehaviorData.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Battle/Shooting/ProjectileController.h"
#include "ScenicLogic/Battle/Shooting/ProjectileManager.h"
#include "ScenicLogic/Common/Layers.h"
#include "ScenicLogic/Common/Yaw.h"

namespace TamberWorks {

namespace Tasks = TW::RH::Engine::Tasks;
namespace Shooting = TW::RH::ScenicLogic::Battle::Shooting;
using TW::RH::Common::Vector3;
using TW::RH::ScenicLogic::Common::Layers;

namespace {

const std::vector<std::string>& TargetTags() {
  static const std::vector<std::string> tags{std::string(Layers::PlayerTag)};
  return tags;
}

// Wider than the target tags: a projectile also collides with the player's shield, which is not
// itself a target.
const std::vector<std::string>& CollisionTags() {
  static const std::vector<std::string> tags{std::string(Layers::PlayerTag),
                                             std::string(Layers::PlayerShieldTag)};
  return tags;
}

}  // namespace

EnemyShootingController::EnemyShootingController() = default;
EnemyShootingController::~EnemyShootingController() = default;

void EnemyShootingController::InjectServices(TW::RH::CoreLogic::Container::IServiceProvider& provider) {
  scheduler_ = provider.GetService<Tasks::TaskScheduler>();
}

// Timers and tasks are ended separately, because a shot whose timer has fired may still have
// projectiles waiting for the pool.
void EnemyShootingController::OnDestroy() {
  Stop();
  life_.Cancel();
  returns_.clear();
}

void EnemyShootingController::Init(EnemyView& view, TW::RH::ScenicLogic::Audio::EnemyAudioController* audio,
                                   std::shared_ptr<TW::RH::CoreLogic::Characters::IEnemy> model,
                                   std::shared_ptr<PoolTable> poolTable) {
  // Projectiles of the last life still on their way to the pool are not armed for this one.
  life_.Cancel();
  // Tasks of the old life hold tokens of the cancelled source; a new source is needed so that this
  // life's tokens start out uncancelled.
  life_ = Tasks::CancellationSource();
  enemyController_ = &view;
  audioController_ = audio;
  model_ = std::move(model);
  poolTable_ = std::move(poolTable);
}

bool EnemyShootingController::IsPlaying() const {
  const EnemyView* view = enemyController_.Get();
  const auto* data = view != nullptr ? view->Data() : nullptr;
  return data != nullptr && data->IsPlaying;
}

void EnemyShootingController::StartCustomTimer(float delay, std::function<void()> callback) {
  // An inactive shooter starts nothing: the callback never comes.
  if (!scheduler_ || !GetGameObject().ActiveSelf()) return;
  // The timer's condition goes through a handle, so once the shooter is destroyed it reads as not
  // playing instead of touching freed memory.
  const TW::RH::Engine::Handle<EnemyShootingController> self(this);
  timers_.push_back(CustomTimer::Start(
      *scheduler_, GetWorld().GetTime(),
      [self] {
        const EnemyShootingController* shooter = self.Get();
        return shooter != nullptr && shooter->IsPlaying();
      },
      delay, std::move(callback)));
}

void EnemyShootingController::Shot(ShotSequencePtr sequence, std::function<void()> callback) {
  const TW::RH::Engine::GameObject& object = GetGameObject();
  // Checked before Stop, so a call on an inactive shooter also leaves the earlier sequence's
  // pending steps in place.
  if (!object.ActiveSelf() || !object.ActiveInHierarchy()) return;
  Stop();
  if (!sequence) {
    // With no sequence the callback runs right here, inside the call, and not through a timer.
    if (callback) callback();
    return;
  }
  const bool useGlobalAngle = sequence->UseGlobalAngle;
  // Running time since the start of the sequence. Each step's muzzle effect starts when the
  // previous shot is due, and its own shot follows after its start delay. Start delays of 0.5 and
  // 0.3 put effects at 0 and 0.5, shots at 0.5 and 0.8, and the finish at 0.8.
  float d = 0.0f;
  for (size_t i = 0; i < sequence->ShotSettings.size(); ++i) {
    const Shooting::ShotSettings& step = sequence->ShotSettings[i];
    const float fxDelay = step.FXDelay();
    StartCustomTimer(d, [this, fxDelay] {
      if (EnemyView* view = enemyController_.Get())
        if (auto* fx = view->FxController()) fx->RunShot(fxDelay);
    });
    d += step.StartDelay();
    StartCustomTimer(d, [this, sequence, i, useGlobalAngle] {
      if (const Shooting::Shot* shot = sequence->ShotSettings[i].Shot()) RunShot(*shot, useGlobalAngle);
    });
  }
  // Visual shots run on their own clock from the same start: delays of 0.2 and 0.4 come due at 0.2
  // and 0.6. They do not push back the finish, which uses the shots' total alone.
  float e = 0.0f;
  for (size_t i = 0; i < sequence->FXShotSettings.size(); ++i) {
    e += sequence->FXShotSettings[i].Delay();
    StartCustomTimer(e, [this, sequence, i] { RunFxShot(sequence->FXShotSettings[i]); });
  }
  // Started even for a sequence without shots, where the delay is 0.
  StartCustomTimer(d, [callback = std::move(callback)] {
    if (callback) callback();
  });
}

void EnemyShootingController::Stop() {
  // Moved out first: a stopped timer's callback may start a new sequence.
  auto timers = std::move(timers_);
  timers_.clear();
  for (CustomTimer& timer : timers) timer.Stop();
}

// Destroyed emitters are skipped, both as a match and as the fallback. An unknown id therefore
// still fires from the first living emitter, and null means none is left.
EnemyShootingController::Emitter* EnemyShootingController::GetEmitterById(std::string_view id) const {
  Emitter* first = nullptr;
  for (const auto& handle : emitters_) {
    Emitter* emitter = handle.Get();
    if (emitter == nullptr) continue;
    if (emitter->ID() == id) return emitter;
    if (first == nullptr) first = emitter;
  }
  return first;
}

Vector3 EnemyShootingController::GetTargetPosition(const Vector3& aim, const Vector3& from, float deltaX,
                                                   float deltaZ, TW::RH::Engine::Random& random) {
  const float x = random.Range(-deltaX, deltaX);
  const float z = random.Range(-deltaZ, deltaZ);
  const Vector3 way = aim - from;
  const float length = glm::length(way);
  // When aim and muzzle coincide there is no direction to normalise. A zero vector avoids dividing
  // by zero and cancels both offsets, so the aim comes back unchanged.
  const Vector3 n = length > 0.00001f ? way / length : Vector3(0.0f);
  // Across the line of fire on the ground, whatever its heading.
  const Vector3 across(n.z, 0.0f, -n.x);
  // Example: from (0,0,0) to aim (0,0,10), n is (0,0,1) and across is (1,0,0). Draws of x = 2 and
  // z = -1 give (2,0,9).
  return aim + x * across + z * n;
}

// The attack sound plays once per shot, however many projectiles it holds.
void EnemyShootingController::RunShot(const Shooting::Shot& shot, bool useGlobalAngle) {
  if (auto* audio = audioController_.Get()) audio->PlayAttackSound();
  for (const Shooting::ProjectileSettings& settings : shot.ProjectileSettings)
    RunProjectile(settings, useGlobalAngle);
}

void EnemyShootingController::RunProjectile(const Shooting::ProjectileSettings& settings,
                                            bool useGlobalAngle) {
  // Nobody waits for the task, so projectiles of one shot do not hold each other up and each
  // launches when its pooled object arrives.
  Tasks::Forget(RunProjectileAsync(settings.projectile.asset, settings, useGlobalAngle, life_.Token()));
}

// The settings come by value and the projectile as a shared pointer because the task outlives the
// call; references into the sequence could dangle after the wait.
Tasks::Task<void> EnemyShootingController::RunProjectileAsync(
    std::shared_ptr<const Shooting::Projectile> projectile, Shooting::ProjectileSettings settings,
    bool useGlobalAngle, Tasks::CancellationToken life) {
  // A local copy keeps this pool table alive through the wait, even if Init swaps in another.
  const auto table = poolTable_;
  // No emitter: nothing leaves the enemy.
  Emitter* emitter = GetEmitterById(settings.EmmiterID());
  if (!projectile || !table || emitter == nullptr) co_return;
  const TW::RH::Engine::Handle<EnemyShootingController> self(this);
  auto item = co_await table->GetItemAsync(projectile->Asset, {emitter->Position(), nullptr});
  if (!item) co_return;
  // The wait may outlast the shooter, so from here on members are reached only through the handle.
  // View, emitter and model are fetched again, since those seen before the wait may be gone.
  EnemyShootingController* shooter = self.Get();
  EnemyView* view = shooter != nullptr ? shooter->enemyController_.Get() : nullptr;
  emitter = shooter != nullptr ? shooter->GetEmitterById(settings.EmmiterID()) : nullptr;
  auto* enemy = dynamic_cast<TW::RH::CoreLogic::Characters::Enemy*>(shooter != nullptr ? shooter->model_.get()
                                                                                       : nullptr);
  // The token catches what null checks cannot: the same view already bound to its next life. The
  // object has been taken from the pool by now, so each early exit from here must return it.
  if (life.IsCancellationRequested() || view == nullptr || view->Data() == nullptr || emitter == nullptr ||
      enemy == nullptr) {
    item->ReturnToPool();
    co_return;
  }
  // Read after the wait, so the projectile leaves from where the emitter is now.
  const Vector3 position = emitter->EmmitPosition();
  item->GetTransform().SetPosition(position);
  auto model = enemy->GetProjectile(shooter->weapons_.For(projectile.get(), projectile->CanReturn));
  if (!model) {
    item->ReturnToPool();
    co_return;
  }
  // For global angles the aim is one unit along world +Z from the muzzle, whatever the target. The
  // spread is applied to that near point, so it turns the shot strongly: a sideways offset of 1
  // already swings it by 45 degrees.
  const Vector3 aimPoint =
      useGlobalAngle ? position + Vector3(0.0f, 0.0f, 1.0f) : view->Data()->TargetPosition;
  const Vector3 aim = GetTargetPosition(aimPoint, position, settings.DeltaX(), settings.DeltaZ(),
                                        shooter->GetWorld().GetRandom());
  const int layer = projectile->IsParabola() ? Layers::CollisionWithPlayer() : Layers::EnemyProjectileLayer();
  if (projectile->CanReturn) {
    Shooting::ProjectileController* flying = item.get();
    // Connected before Set launches the projectile, so an early return is not missed. The entry is
    // keyed by the pooled object, and reusing that object replaces its old entry. Neither Stop nor
    // Init clears the map, so a projectile that returns after them is still reported.
    shooter->returns_[flying] = flying->OnReturned.Connect([self](Shooting::ProjectileController& back) {
      if (EnemyShootingController* owner = self.Get()) {
        owner->returns_.erase(&back);
        owner->onProjectileReturned_.Emit();
      }
    });
  }
  // Model and projectile are moved away here, so neither may be used after this call.
  item->Set(layer, TargetTags(), CollisionTags(), aim, nullptr, shooter->returnEmitter_.Get(),
            std::move(model), std::move(projectile), settings.Angle(), view, view->Data()->Target());
}

void EnemyShootingController::RunFxShot(const Shooting::FXShotSettings& settings) {
  const Shooting::FXShot* shot = settings.FXShot();
  const EnemyView* view = enemyController_.Get();
  auto* manager = GetWorld().FindObjectOfType<Shooting::ProjectileManager>(true);
  auto* effects = manager != nullptr ? manager->EnvironmentEffects() : nullptr;
  if (shot == nullptr || view == nullptr || view->Data() == nullptr || effects == nullptr) return;
  for (const Shooting::FXProjectileSettings& fx : shot->FXProjectileSettings()) {
    Emitter* emitter = GetEmitterById(fx.EmmiterID());
    // Ends the whole visual shot, not just this entry: the lookup falls back to any living
    // emitter, so null here means the other entries would find none either.
    if (emitter == nullptr) return;
    const Vector3 position = emitter->EmmitPosition();
    // The entry's angle is added to the heading from its emitter to the target. Visual shots get
    // no random spread and ignore the sequence's global angle flag.
    const float yaw =
        TW::RH::ScenicLogic::Common::Yaw::Of(view->Data()->TargetPosition - position) + fx.Angle();
    Tasks::Forget(effects->SpawnParticleAsync(fx.EffectName(), position,
                                              TW::RH::ScenicLogic::Common::Yaw::Rotation(yaw), 0.0f, true));
  }
}

}  // namespace TamberWorks
