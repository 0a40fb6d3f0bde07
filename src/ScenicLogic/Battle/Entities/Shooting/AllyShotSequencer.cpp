/*
 * Plays a shot sequence as a chain: Continue arms a timer for the current step, the timer's
 * continuation fires the shot and calls Continue again, and past the last step the finish callback
 * runs. Each projectile is a detached task of its own that waits for a pooled item and then
 * launches it. Two cancellation sources keep these apart: timer_ covers the step being waited for,
 * life_ the projectiles. Bind has to supply the pools before anything can fly.
 */
#include "ScenicLogic/Battle/Entities/Shooting/AllyShotSequencer.h"

#include <cmath>
#include <utility>

#include "CoreLogic/BattleLogic/Projectiles.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Characters/CharacterController.h"
#include "ScenicLogic/Battle/Shooting/ProjectileController.h"
#include "ScenicLogic/Common/Layers.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Shooting {

using Battle::Shooting::ProjectileEmitter;
using Battle::Shooting::ShotSequence;

namespace {

// Every ally shot hits enemies and is stopped by nothing else that carries a tag.
const std::vector<std::string>& TargetTags() {
  static const std::vector<std::string> tags{std::string(ScenicLogic::Common::Layers::EnemyTag)};
  return tags;
}

}  // namespace

AllyShotSequencer::AllyShotSequencer() = default;
AllyShotSequencer::~AllyShotSequencer() = default;

void AllyShotSequencer::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  scheduler_ = provider.GetService<Engine::Tasks::TaskScheduler>();
}

void AllyShotSequencer::Bind(std::shared_ptr<PoolTable> poolTable) {
  projectilePoolTable_ = std::move(poolTable);
  Stop();
}

void AllyShotSequencer::Shot(std::shared_ptr<const ShotSequence> sequence, FinishCallback callback) {
  // When turned away here, a step already running goes on and the new callback is not called.
  if (ShotNeedsActiveNode() && !GetGameObject().ActiveInHierarchy()) return;
  RunShotSequence(std::move(sequence), std::move(callback));
}

void AllyShotSequencer::RunShotSequence(std::shared_ptr<const ShotSequence> sequence,
                                        FinishCallback callback) {
  // A sequence stopped part-way leaves no step behind for the next one.
  currentShot_ = 0;
  Continue(std::move(sequence), std::move(callback));
}

void AllyShotSequencer::Continue(std::shared_ptr<const ShotSequence> sequence, FinishCallback callback) {
  Stop();
  // A null sequence counts as one without steps and goes straight to the finish below.
  const size_t steps = sequence ? sequence->ShotSettings.size() : 0;
  if (currentShot_ >= 0 && static_cast<size_t>(currentShot_) < steps) {
    const Battle::Shooting::ShotSettings& step = sequence->ShotSettings[static_cast<size_t>(currentShot_)];
    // The lambda holds the sequence, so its steps outlive the wait even if the caller lets go of
    // it.
    StartCustomTimer(step.StartDelay() * StepDelayScale(), [this, sequence, callback = std::move(callback),
                                                            index = static_cast<size_t>(currentShot_)] {
      // A step without a shot still takes its delay, then passes on to the next.
      if (const Battle::Shooting::Shot* shot = sequence->ShotSettings[index].Shot())
        RunShot(*shot, sequence->UseGlobalAngle);
      ++currentShot_;
      Continue(sequence, callback);
    });
    return;
  }
  // The state is reset before the callback, which comes last because it may start another sequence
  // on this same object; anything done after it would disturb that new run.
  currentShot_ = 0;
  ClearOwnerAim();
  if (callback) callback();
}

void AllyShotSequencer::Stop() {
  // Taken out first: cancelling resumes the timer's routine inside Cancel.
  if (auto timer = std::move(timer_)) timer->Cancel();
}

void AllyShotSequencer::StartCustomTimer(float delay, std::function<void()> continuation) {
  Stop();
  // Steps without a delay run nested in this call: three of them in a row all fire before the
  // first Continue returns.
  if (delay <= 0.0f || !scheduler_) {
    // Without a frame loop to wait on, a step fires at once rather than never.
    continuation();
    return;
  }
  // The source has to exist before the routine starts, as the routine takes its token and clears
  // timer_ at its end.
  timer_ = std::make_unique<Engine::Tasks::CancellationSource>();
  Engine::Tasks::Forget(StepTimer(delay, std::move(continuation), timer_->Token()));
}

Engine::Tasks::Task<> AllyShotSequencer::StepTimer(float delay, std::function<void()> continuation,
                                                   Engine::Tasks::CancellationToken token) {
  float elapsed = 0.0f;
  while (elapsed < delay) {
    // The delta is added before the wait, and a pause of the owner holds the count. With a delay
    // of 0.1 s and frames of 0.04 s, elapsed goes 0.04, 0.08, 0.12, so the step fires after three
    // waits.
    if (OwnerPlays()) elapsed += GetWorld().GetTime().DeltaTime();
    co_await scheduler_->EndOfFrame(token);
  }
  // Cleared before the continuation, whose Continue calls Stop: with timer_ still set, the routine
  // would cancel itself.
  timer_.reset();
  continuation();
}

void AllyShotSequencer::RunShot(const Battle::Shooting::Shot& shot, bool useGlobalAngle) {
  if (Audio::BattleSoundSource* sound = sound_.Get()) sound->Play();
  // The tasks get the token of life_, not of timer_, so Stop leaves them running.
  for (const Battle::Shooting::ProjectileSettings& settings : shot.ProjectileSettings)
    Engine::Tasks::Forget(RunProjectile(settings, useGlobalAngle, life_.Token()));
}

// The settings come by value because the task can outlast the loop that started it.
Engine::Tasks::Task<> AllyShotSequencer::RunProjectile(Battle::Shooting::ProjectileSettings settings,
                                                       bool useGlobalAngle,
                                                       Engine::Tasks::CancellationToken life) {
  // Local shared pointers keep the asset and the pool table alive across the wait, even if Bind
  // swaps the table meanwhile.
  const std::shared_ptr<const Battle::Shooting::Projectile> asset = settings.projectile.asset;
  const auto table = projectilePoolTable_;
  // An empty emitter list is an authoring fault: nothing is fired rather than a guess of where from.
  if (!asset || !table || GetEmitterById(settings.EmmiterID()) == nullptr) co_return;
  auto item = co_await table->GetItemAsync(asset->Asset, {GetTransform().Position(), nullptr});
  if (!item) co_return;
  ProjectileEmitter* emitter = GetEmitterById(settings.EmmiterID());
  if (life.IsCancellationRequested() || emitter == nullptr) {
    item->ReturnToPool();
    co_return;
  }
  // Moved to the muzzle before `from` is read below, so the way and the spread are measured from
  // there.
  item->GetTransform().SetPosition(emitter->EmmitPosition());
  auto projectile = MakeProjectile(weapons_.For(asset.get(), false, knockBackDistance));
  if (!projectile) {
    item->ReturnToPool();
    co_return;
  }
  const Vector3 from = item->GetTransform().Position();
  // A global angle aims one unit along the world's z axis, whatever the target or the emitter's
  // facing; the spread still applies.
  const Vector3 aim = useGlobalAngle ? from + Vector3(0.0f, 0.0f, 1.0f) : AimPoint(*emitter);
  const Vector3 target =
      GetTargetPosition(aim, from, settings.DeltaX(), settings.DeltaZ(), GetWorld().GetRandom());
  const int layer = asset->IsParabola() ? ScenicLogic::Common::Layers::CollisionWithEnemy()
                                        : ScenicLogic::Common::Layers::PlayerProjectileLayer();
  item->Set(layer, TargetTags(), TargetTags(), target, nullptr, nullptr, std::move(projectile), asset,
            settings.Angle(), Shooter(), OwnerTarget());
}

// The target as it stands now; without one the shot goes straight out of its emitter, never at a stale
// point or the world's origin.
Vector3 AllyShotSequencer::AimPoint(const ProjectileEmitter& emitter) const {
  if (const Characters::CharacterController* enemy = OwnerTarget()) return enemy->GetTransform().Position();
  return emitter.Position() + emitter.Forward();
}

// Handles that no longer resolve are skipped, so the fallback is the first live emitter: with
// "left" and "right", asking for "mid" gives "left".
ProjectileEmitter* AllyShotSequencer::GetEmitterById(std::string_view id) const {
  ProjectileEmitter* first = nullptr;
  for (const auto& handle : emmiters_) {
    ProjectileEmitter* emitter = handle.Get();
    if (emitter == nullptr) continue;
    if (emitter->ID() == id) return emitter;
    if (first == nullptr) first = emitter;
  }
  return first;
}

Vector3 AllyShotSequencer::GetTargetPosition(const Vector3& aim, const Vector3& from, float deltaX,
                                             float deltaZ, Engine::Random& random) {
  // Both numbers are drawn even when the deltas are 0, so each call takes two from the generator.
  const float rx = random.Range(-deltaX, deltaX);
  const float rz = random.Range(-deltaZ, deltaZ);
  const Vector3 way = aim - from;
  const float length = glm::length(way);
  // For an aim of (0, 0, 10) from the origin, n is (0, 0, 1); rx = 0.5 and rz = -1 give (0.5, 0,
  // 9). When both points coincide, n is zero and the aim comes back unmoved, without a division by
  // zero.
  const Vector3 n = length > 0.00001f ? way / length : Vector3(0.0f);
  // Across the way on the ground, and along it.
  return aim + rx * Vector3(n.z, 0.0f, -n.x) + rz * n;
}

void AllyShotSequencer::OnDestroy() {
  Stop();
  life_.Cancel();
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Shooting
