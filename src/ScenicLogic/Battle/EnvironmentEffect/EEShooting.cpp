/*
 * Plays a sequence of shots, each launching pooled projectiles. `Init` supplies the data, then
 * `RunShotSequence` drives `RunStep`, which launches the shots due now and sets one timer for the
 * next delayed one. Each projectile runs its own coroutine, which waits for a pooled item, joins
 * it to the rules-side model from `GetProjectile` and sends it off. `currentShot_` is the place in
 * the sequence, `disposeShooting_` holds the pending step, and `life_` governs the launches still
 * waiting.
 */
#include "ScenicLogic/Battle/EnvironmentEffect/EEShooting.h"

#include <utility>

#include "CoreLogic/BattleLogic/IBattleManager.h"
#include "CoreLogic/BattleLogic/Projectiles.h"
#include "CoreLogic/Characters/ICharacter.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/Log.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Characters/CharacterController.h"
#include "ScenicLogic/Battle/Shooting/ProjectileController.h"
#include "ScenicLogic/Battle/Shooting/ProjectileManager.h"
#include "ScenicLogic/Battle/Shooting/ShootingAssets.h"

namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect {

EEShooting::EEShooting() = default;
EEShooting::~EEShooting() = default;

void EEShooting::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  timers_ = provider.GetService<Engine::Timers::TimerService>();
  battleManager_ = provider.GetService<CoreLogic::BattleLogic::IBattleManager>();
}

Vector3 EEShooting::EmitPoint() {
  if (Shooting::ProjectileEmitter* emitter = emmiter_.Get()) return emitter->EmmitPosition();
  return GetTransform().Position();
}

void EEShooting::Init(int layer, std::vector<std::string> targetTags, std::vector<std::string> collisionTags,
                      ShotSequencePtr shotSequence, Characters::CharacterController* shooter,
                      Characters::CharacterController* target) {
  // Setting these neither stops a running sequence nor moves `currentShot_`: pending steps keep
  // the old sequence, but their launches use the layer, tags, shooter and target set here.
  layer_ = layer;
  targetTags_ = std::move(targetTags);
  collisionTags_ = std::move(collisionTags);
  shotSequence_ = std::move(shotSequence);
  shooter_ = shooter;
  target_ = target;
}

void EEShooting::SetTarget(Characters::CharacterController* target) {
  target_ = target;
}

void EEShooting::Stop() {
  // Cancels only the pending step. `currentShot_` stays, so the next run goes on from that shot,
  // and projectiles already waiting for their item are not called off.
  disposeShooting_.Dispose();
}

void EEShooting::ResetSequence() {
  Stop();
  currentShot_ = 0;
}

void EEShooting::RunShotSequence(std::function<void()> callback, std::function<void()> updateTarget) {
  RunStep(std::move(callback), std::move(updateTarget));
}

void EEShooting::RunStep(std::function<void()> callback, std::function<void()> updateTarget) {
  // Held for the whole run: a new Init meanwhile does not pull the sequence from under its steps.
  const ShotSequencePtr sequence = shotSequence_;
  // No sequence counts as zero steps, so the run ends at once and still calls `callback`.
  const size_t steps = sequence ? sequence->ShotSettings.size() : 0;
  // A step without a delay launches at once, in the same frame as the one before it.
  while (currentShot_ >= 0 && static_cast<size_t>(currentShot_) < steps &&
         sequence->ShotSettings[static_cast<size_t>(currentShot_)].StartDelay() <= 0.0f) {
    if (const Shooting::Shot* shot = sequence->ShotSettings[static_cast<size_t>(currentShot_)].Shot())
      RunShot(*shot, sequence->UseGlobalAngle, updateTarget);
    ++currentShot_;
  }
  if (currentShot_ < 0 || static_cast<size_t>(currentShot_) >= steps || !timers_) {
    // Set back before `callback`, so that a run started from inside it begins with the first shot.
    currentShot_ = 0;
    disposeShooting_.Dispose();
    if (callback) callback();
    return;
  }
  const Shooting::ShotSettings& step = sequence->ShotSettings[static_cast<size_t>(currentShot_)];
  // Each delay counts from the launch of the step before it. Delays of 0, 0, 0.5 and 0 launch the
  // first two shots now, the third after 0.5 s and the fourth together with the third, then
  // `callback` runs.
  disposeShooting_ =
      timers_->After(step.StartDelay(), Engine::Timers::TimeKind::Game,
                     [this, sequence, index = static_cast<size_t>(currentShot_),
                      callback = std::move(callback), updateTarget = std::move(updateTarget)]() mutable {
                       if (const Shooting::Shot* shot = sequence->ShotSettings[index].Shot())
                         RunShot(*shot, sequence->UseGlobalAngle, updateTarget);
                       ++currentShot_;
                       RunStep(std::move(callback), std::move(updateTarget));
                     });
}

void EEShooting::RunShot(const Shooting::Shot& shot, bool useGlobalAngle,
                         const std::function<void()>& updateTarget) {
  for (const Shooting::ProjectileSettings& settings : shot.ProjectileSettings) {
    RunProjectile(settings, useGlobalAngle);
    // Runs after each projectile, not once a shot; a launch still waiting for its item reads the
    // target only when the item arrives.
    if (updateTarget) updateTarget();
  }
}

void EEShooting::RunProjectile(const Shooting::ProjectileSettings& projectileSettings, bool useGlobalAngle) {
  // The model is fetched now, before any wait, from the shooter of this moment. The coroutine
  // takes its arguments by value, so it does not depend on `projectileSettings` when it resumes.
  Engine::Tasks::Forget(RunProjectileAsync(projectileSettings.projectile.asset, projectileSettings.Angle(),
                                           GetProjectile(projectileSettings), useGlobalAngle, life_.Token()));
}

Engine::Tasks::Task<> EEShooting::RunProjectileAsync(
    std::shared_ptr<const Shooting::Projectile> projectile, float angle,
    std::shared_ptr<CoreLogic::BattleLogic::SimpleProjectile> model, bool useGlobalAngle,
    Engine::Tasks::CancellationToken life) {
  const auto* manager = GetWorld().FindObjectOfType<Shooting::ProjectileManager>(true);
  const auto table = manager != nullptr ? manager->PoolTable() : nullptr;
  if (!projectile || !table) {
    // The coroutine holds the model until `Set` takes it, so an early exit has to give it back to
    // its pool.
    if (model) model->ReturnToPool();
    co_return;
  }
  auto item = co_await table->GetItemAsync(projectile->Asset, {EmitPoint(), nullptr});
  // Checked before any member is touched again, since the wait may outlast this object.
  if (life.IsCancellationRequested() || !item) {
    if (item) item->ReturnToPool();
    if (model) model->ReturnToPool();
    co_return;
  }
  if (!model) {
    // No rules side to fly for: nothing flies.
    item->ReturnToPool();
    co_return;
  }
  // One point of the emitter's disc for both: a second sample one unit off would turn a global-angle
  // shot by up to atan(2r) from the world yaw it was authored at.
  const Vector3 from = EmitPoint();
  item->GetTransform().SetPosition(from);
  // One unit along world z makes the angle count from that axis wherever the target is: from (2,
  // 0, 5) the aim is (2, 0, 6).
  const Vector3 target = useGlobalAngle ? from + Vector3(0.0f, 0.0f, 1.0f) : TargetPosition;
  item->Set(layer_, targetTags_, collisionTags_, target, nullptr, nullptr, std::move(model),
            std::move(projectile), angle, shooter_.Get(), target_.Get());
  if (Audio::BattleSoundSource* sound = sound_.Get()) sound->Play();
}

std::shared_ptr<CoreLogic::BattleLogic::SimpleProjectile> EEShooting::GetProjectile(
    const Shooting::ProjectileSettings& projectileSettings) {
  CoreLogic::BattleLogic::IProjectilesSystem* system =
      battleManager_ ? battleManager_->ProjectilesSystem() : nullptr;
  // On a null model `RunProjectileAsync` sends its pooled item back and nothing flies.
  if (system == nullptr) return nullptr;
  const Characters::CharacterController* shooter = shooter_.Get();
  const auto character = shooter != nullptr ? shooter->ModelPtr() : nullptr;
  // A shooter without a rules side (or none) has no projectile of its own to lend the hits.
  if (!character) return system->GetSimpleProjectile(nullptr, nullptr);
  return system->GetProjectile(nullptr, character, weapons_.For(projectileSettings.Projectile()),
                               character->BaseProjectileCharacteristic(),
                               character->BaseHealthCharacteristic(),
                               CoreLogic::BattleLogic::ProjectileType::Main);
}

void EEShooting::OnDestroy() {
  Stop();
  // Calls off the launches that wait for an item; `Stop` reaches only the timer.
  life_.Cancel();
}

void ResolveShotSequence(Shooting::AssetReference<Shooting::ShotSequence>& reference,
                         CoreLogic::Container::IServiceProvider& provider, std::string_view owner) {
  // An empty path means there is nothing to load, and an asset already present is not loaded
  // again, so repeated calls are harmless.
  if (reference.path.empty() || reference.asset) return;
  const auto assets = provider.GetService<Shooting::ShootingAssets>();
  if (!assets) return;
  reference.asset = assets->LoadShotSequence(reference.path);
  if (reference.asset) return;
  if (const auto log = provider.GetService<Engine::Log>())
    log->Error("Missing asset " + reference.path + " referenced by " + std::string(owner));
}

}  // namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect
