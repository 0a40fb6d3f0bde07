// `ProjectileManager`: the battle scene's one mover of projectiles. It holds the projectile pool table
// the stage loader builds ("Projectiles"), and each physics step moves every projectile in flight in the
// order they started flying; one that ends during its move leaves the list at once.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Common/Math/Vector.h"
#include "Engine/Object.h"
#include "ScenicLogic/Battle/EnvironmentEffect/IEnvironmentEffectMetaController.h"
#include "ScenicLogic/Battle/Shooting/ProjectileController.h"
#include "ScenicLogic/Battle/Shooting/ProjectileMoves.h"
#include "ScenicLogic/Common/InterfaceHandle.h"
#include "ScenicLogic/Common/Pooling/IdentifiableSceneBehaviourPoolTable.h"
#include "ScenicLogic/Injection/SceneSingletone.h"

namespace TW::RH::Engine {
class Component;
class Time;
}  // namespace TW::RH::Engine
namespace TW::RH::Engine::Physics {
class PhysicsWorld;
}

namespace TW::RH::ScenicLogic::Battle::Shooting {

// What the step of a plain straight flight reads and keeps, side by side for every projectile in flight
// (what every step reads first): a step over thousands then touches this array, each projectile's
// transform and the projectile's own object only when it meets something or ends. Filled by the
// projectile when it starts flying and again whenever it changes what is here.
struct ProjectileFlight {
  ProjectileController* controller = nullptr;
  Engine::Transform* transform = nullptr;
  const Engine::Time* time = nullptr;
  Engine::Physics::PhysicsWorld* physics = nullptr;
  float speed = 0.0f;
  // The asset's speed: the rays reach one base-speed step ahead.
  float baseSpeed = 0.0f;
  // The ray fan's half width; 0 casts one ray.
  float radius = 0.0f;
  uint32_t mask = 0;
  double autoDestroyTime = 0.0;
  // How far ahead of its position the projectile's front is.
  float frontReach = 0.0f;
  // Stepped from here unless flying home; false for the flights the projectile steps itself (other
  // paths, its own collider).
  bool straight = false;
  bool obstacleKnown = false;
  Vector3 obstaclePoint{0.0f};
  // Kept across refills: what it keeps holds for any transform.
  StraightCourse course;
  const CoreLogic::BattleLogic::SimpleProjectile* model = nullptr;
  Engine::Handle<Engine::Component> shooter;
};

class ProjectileManager final : public Injection::SceneSingletone<ProjectileManager> {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Shooting.ProjectileManager";
  using PoolTableType = Common::Pooling::IdentifiableSceneBehaviourPoolTable<ProjectileController>;

  // Keeps the scene's projectile pool table.
  void Initialize(std::shared_ptr<PoolTableType> poolTable) { poolTable_ = std::move(poolTable); }
  [[nodiscard]] const std::shared_ptr<PoolTableType>& PoolTable() const { return poolTable_; }

  // Moves every projectile in flight (an index and a count taken at the start; each that ends steps
  // both back by one).
  void FixedUpdate() override;

  void AddProjectile(ProjectileController& controller);
  // Nothing when the projectile is not listed.
  void RemoveProjectile(const ProjectileController& controller);
  // The listed projectile's flight state; none when it is not listed.
  [[nodiscard]] ProjectileFlight* FlightOf(const ProjectileController& controller);
  // Ends every projectile in flight (before a stage is built).
  void DeSpawnAll();

  // The battle's effect spawner, found in the loaded scenes (searched at most once a frame while there
  // is none); what projectiles leave behind goes there.
  [[nodiscard]] EnvironmentEffect::IEnvironmentEffectMetaController* EnvironmentEffects();

  // In the order they started flying.
  [[nodiscard]] const std::vector<ProjectileController*>& AllProjectiles() const { return allProjectiles_; }

 protected:
  // At the manager's destruction: the objects of the projectiles still in flight go with it.
  void Unsubscribe() override;

 private:
  std::shared_ptr<PoolTableType> poolTable_;
  std::vector<ProjectileController*> allProjectiles_;
  // Entry for entry beside the list.
  std::vector<ProjectileFlight> flights_;
  // The index of the projectile being moved (its flight is asked for most).
  size_t moving_ = 0;
  Common::InterfaceHandle<EnvironmentEffect::IEnvironmentEffectMetaController> environmentEffects_;
  int64_t environmentEffectsSearchFrame_ = -1;
};

}  // namespace TW::RH::ScenicLogic::Battle::Shooting
