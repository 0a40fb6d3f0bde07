// `PlayerShootingController`: the hero shoots by himself. While he holds a target he turns to it and,
// once his attack interval has passed since the last shot moment and he faces it closely enough, starts
// an attack; the attack clip's event is the shot moment, at which a sequence of shots leaves 150 ms
// apart, each releasing the waves of projectiles of his weapon from its emitter layout.
//
// The hero step calls `SetTarget` and `StartShooting` (or `StopDisposable`) every physics step, and
// `StartShooting` re-arms the attack timer each time, so the rhythm comes from the last shot moment.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Common/Events/EventManager.h"
#include "Common/Json/Fields.h"
#include "Common/Math/Color.h"
#include "Common/Reactive/Disposable.h"
#include "Common/Signal.h"
#include "CoreLogic/BattleLogic/UpgradeStats/Events/UpgradeStatsEvents.h"
#include "CoreLogic/Characteristics/CharacteristicsManager.h"
#include "CoreLogic/Characters/PlayerCharacter.h"
#include "CoreLogic/Equipment/WeaponType.h"
#include "Engine/Object.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/Transform.h"
#include "ScenicLogic/Battle/Characters/CharacterController.h"
#include "ScenicLogic/Battle/Player/PlayerCompanions.h"
#include "ScenicLogic/Battle/Player/PlayerEmitterController.h"
#include "ScenicLogic/Battle/Player/Shooting/ShotPattern.h"
#include "ScenicLogic/Battle/Shooting/Projectile.h"
#include "ScenicLogic/Battle/Shooting/ProjectileManager.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::ScenicLogic::Battle::Player {
class PlayerAnimationController;
class WeaponViewController;
}  // namespace TW::RH::ScenicLogic::Battle::Player

namespace TW::RH::ScenicLogic::Battle::Player::Shooting {

class PlayerShootingController final : public Injection::InjectableSceneBehaviour,
                                       public IPlayerShootingController {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Player.Shooting.PlayerShootingController";
  // The weapon's own speed handed to the animation.
  static constexpr float WeaponAttackSpeed = 1.0f;
  // Seconds of game time between the shots of one sequence.
  static constexpr double ShotGap = 0.15;

  // Keys: ScenicLogic/Battle/Player/PlayerFields.cpp
  static const Json::Fields<PlayerShootingController>& JsonFields();

  PlayerShootingController();
  ~PlayerShootingController() override;

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  // The hero's view and model; the range comes from `characteristics`, the projectile pools from the
  // scene's projectile manager.
  void Initialize(PlayerController& view,
                  const std::shared_ptr<CoreLogic::Characters::IPlayerCharacter>& model,
                  const CoreLogic::Characteristics::CharacteristicsManager& characteristics) override;
  // The equipped weapon: its projectile, its throw look and its emitter layout (none without one).
  void SetWeapon(CoreLogic::Equipment::WeaponType type,
                 std::shared_ptr<const Battle::Shooting::Projectile> projectile);

  [[nodiscard]] float AttackRange() const override { return attackRange_; }
  [[nodiscard]] Vector3 EmitPosition() override;
  void SetTarget(Characters::CharacterController* target) override;
  void StartShooting() override;
  void StopDisposable() override;
  [[nodiscard]] bool InRange() const override { return inRange_; }

  // StopDisposable, then the hero and his animation go idle.
  void StopShooting();
  void BreakShotSequence();
  // The shot moment (see the .cpp).
  void Shoot();

  [[nodiscard]] Battle::Shooting::ProjectileEmitter* BaseEmitter() const;
  [[nodiscard]] float ShootSpeed() const;
  [[nodiscard]] Characters::CharacterController* Target() const { return target_.Get(); }
  [[nodiscard]] WeaponEmitters* Emitters() const { return weaponEmitters_.Get(); }
  [[nodiscard]] const std::shared_ptr<const Battle::Shooting::Projectile>& ProjectileAsset() const {
    return projectile_;
  }
  [[nodiscard]] double LastShootTime() const { return lastShootTime_; }

  void FixedUpdate() override;
  void OnDestroy() override;

  float speedRotation = 9000.0f;
  float shootAngle = 5.0f;
  float sqrDistanceToIgnoreRotation = 0.001f;
  TW::RH::Common::Color shootingZoneBaseColor{1.0f, 1.0f, 1.0f, 0.3f};
  TW::RH::Common::Color shootingZoneActiveColor{1.0f, 0.3f, 0.3f, 0.5f};

 private:
  [[nodiscard]] bool HeroAlive() const;
  [[nodiscard]] double Now() const;
  // The hero's weapon record; none without one.
  [[nodiscard]] const CoreLogic::Characteristics::WeaponInfo* Weapon() const;
  [[nodiscard]] Engine::Transform& Aim() const;
  // Turns the aiming node towards the target by one step; the angle left in degrees.
  float TurnTowards(const Vector3& direction);
  void StartShootingLoop();
  void StartShoot();
  void RunShotSequence(int count);
  Engine::Tasks::Task<> ShotSequence(int count, Engine::Tasks::CancellationToken token);
  void RunShot(bool isFirstShot);
  Engine::Tasks::Task<> FireWave(std::vector<ProjectileLaunch> launches,
                                 Engine::Tasks::CancellationToken life);
  void Arm(Battle::Shooting::ProjectileController& projectile, const ProjectileLaunch& launch);
  [[nodiscard]] Vector3 AimPoint(const Battle::Shooting::ProjectileEmitter* emitter) const;
  void UpdateAttackRange();
  void OnAttackRangeChanged(
      const CoreLogic::BattleLogic::UpgradeStats::Events::AttackRangeUpgradedEvent& event);
  void OnAttackSpeedChange();
  void Release();

  Engine::Handle<Engine::Transform> transform_;
  Engine::Handle<PlayerEmitterController> playerEmitterController_;
  Engine::Handle<WeaponViewController> weaponView_;
  Engine::Handle<PlayerAnimationController> animation_;
  Engine::Handle<Engine::Rendering::SpriteRenderer> heroShootingZone_;

  Engine::Handle<WeaponEmitters> weaponEmitters_;
  std::shared_ptr<const Battle::Shooting::Projectile> projectile_;
  std::shared_ptr<Battle::Shooting::ProjectileManager::PoolTableType> projectilePoolTable_;
  Engine::Handle<PlayerController> playerController_;
  const CoreLogic::Characteristics::CharacteristicsManager* characteristicsManager_ = nullptr;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<Engine::Timers::TimerService> timers_;
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler_;
  std::shared_ptr<CoreLogic::Characters::IPlayerCharacter> playerCharacter_;
  Engine::Handle<Characters::CharacterController> target_;
  std::unique_ptr<Engine::Tasks::CancellationSource> shotSequenceCancel_;
  // Ends the waves still waiting for the pool when the component goes.
  Engine::Tasks::CancellationSource life_;
  TW::RH::Common::Reactive::Disposable shootingDisposable_;
  Connection attackSpeedConnection_;
  std::vector<ProjectileLaunch> launches_;
  bool isShootDelay_ = false;
  bool inRange_ = false;
  bool subscribed_ = false;
  double lastShootTime_ = 0.0;
  float attackRange_ = 0.0f;
};

}  // namespace TW::RH::ScenicLogic::Battle::Player::Shooting
