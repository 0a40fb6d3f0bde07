// `EnemyShootingController`: plays an enemy's shot sequences. Each step's shot leaves the enemy's emitters
// as pooled projectiles aimed at the blackboard's target (or along world yaws), spread around the aim
// point, with the enemy's muzzle effect, visual shots alongside and a finish callback after the last shot.
// Every delay is a CustomTimer: a paused enemy's pending shots wait.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "Common/Signal.h"
#include "Engine/Object.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyCompanions.h"
#include "ScenicLogic/Battle/Shooting/ProjectileEmitter.h"
#include "ScenicLogic/Battle/Shooting/ShotAssets.h"
#include "ScenicLogic/Battle/Shooting/ShotWeapons.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"
#include "ScenicLogic/TamberWorks/CustomTimer.h"

namespace TW::RH::CoreLogic::Characters {
class IEnemy;
}
namespace TW::RH::Engine {
class Random;
}
namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}
namespace TW::RH::ScenicLogic::Audio {
class EnemyAudioController;
}
namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect {
class IEnvironmentEffectMetaController;
}

namespace TamberWorks {

class EnemyShootingController final
    : public TW::RH::ScenicLogic::Injection::InjectableSceneBehaviour,
      public TW::RH::ScenicLogic::Battle::Entities::Enemies::IEnemyShootingController {
 public:
  static constexpr std::string_view kFullTypeName = "TamberWorks.EnemyShootingController";
  using Emitter = TW::RH::ScenicLogic::Battle::Shooting::ProjectileEmitter;
  using EnemyView = TW::RH::ScenicLogic::Battle::Entities::Enemies::EnemyController;
  using PoolTable = TW::RH::ScenicLogic::Battle::Entities::Enemies::ProjectilePoolTable;
  using ShotSequencePtr = std::shared_ptr<const TW::RH::ScenicLogic::Battle::Shooting::ShotSequence>;

  // Keys: ScenicLogic/TamberWorks/TamberWorksFields.cpp
  static const TW::RH::Common::Json::Fields<EnemyShootingController>& JsonFields();

  EnemyShootingController();
  ~EnemyShootingController() override;

  void InjectServices(TW::RH::CoreLogic::Container::IServiceProvider& provider) override;
  void OnDestroy() override;

  // For one life of the enemy; `audio` and `poolTable` may be none (no sounds; nothing flies).
  void Init(EnemyView& view, TW::RH::ScenicLogic::Audio::EnemyAudioController* audio,
            std::shared_ptr<TW::RH::CoreLogic::Characters::IEnemy> model,
            std::shared_ptr<PoolTable> poolTable);
  // Replaces the pending steps of the last sequence with this one's; `callback` (may be empty) comes with
  // its last shot. An inactive shooter fires nothing and calls nothing back.
  void Shot(ShotSequencePtr sequence, std::function<void()> callback);
  // Pending steps are dropped; projectiles already on their way fly on.
  void Stop();
  // The first emitter of that id, else the first emitter; none when the enemy has none.
  [[nodiscard]] Emitter* GetEmitterById(std::string_view id) const;

  // Where one projectile aims: `aim` moved at random by up to `deltaX` across the line of fire from
  // `from` and up to `deltaZ` along it.
  [[nodiscard]] static TW::RH::Common::Vector3 GetTargetPosition(const TW::RH::Common::Vector3& aim,
                                                                 const TW::RH::Common::Vector3& from,
                                                                 float deltaX, float deltaZ,
                                                                 TW::RH::Engine::Random& random);

  [[nodiscard]] TW::RH::Common::Signal<>& OnProjectileReturned() override { return onProjectileReturned_; }

 private:
  void StartCustomTimer(float delay, std::function<void()> callback);
  [[nodiscard]] bool IsPlaying() const;
  void RunShot(const TW::RH::ScenicLogic::Battle::Shooting::Shot& shot, bool useGlobalAngle);
  void RunProjectile(const TW::RH::ScenicLogic::Battle::Shooting::ProjectileSettings& settings,
                     bool useGlobalAngle);
  TW::RH::Engine::Tasks::Task<void> RunProjectileAsync(
      std::shared_ptr<const TW::RH::ScenicLogic::Battle::Shooting::Projectile> projectile,
      TW::RH::ScenicLogic::Battle::Shooting::ProjectileSettings settings, bool useGlobalAngle,
      TW::RH::Engine::Tasks::CancellationToken life);
  void RunFxShot(const TW::RH::ScenicLogic::Battle::Shooting::FXShotSettings& settings);

  std::vector<TW::RH::Engine::Handle<Emitter>> emitters_;
  TW::RH::Engine::Handle<Emitter> returnEmitter_;
  TW::RH::Engine::Handle<EnemyView> enemyController_;
  TW::RH::Engine::Handle<TW::RH::ScenicLogic::Audio::EnemyAudioController> audioController_;
  std::shared_ptr<PoolTable> poolTable_;
  std::shared_ptr<TW::RH::CoreLogic::Characters::IEnemy> model_;
  std::shared_ptr<TW::RH::Engine::Tasks::TaskScheduler> scheduler_;
  std::vector<CustomTimer> timers_;
  TW::RH::Common::Signal<> onProjectileReturned_;
  std::unordered_map<const void*, TW::RH::Common::Connection> returns_;
  TW::RH::ScenicLogic::Battle::Shooting::ShotWeapons weapons_;
  // Ends the projectile tasks of this life.
  TW::RH::Engine::Tasks::CancellationSource life_;
};

}  // namespace TamberWorks
