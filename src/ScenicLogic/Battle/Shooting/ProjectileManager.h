// `ProjectileManager`: the battle scene's one mover of projectiles. It holds the projectile pool table
// the stage loader builds ("Projectiles"), and each physics step moves every projectile in flight in the
// order they started flying; one that ends during its move leaves the list at once.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "ScenicLogic/Battle/EnvironmentEffect/IEnvironmentEffectMetaController.h"
#include "ScenicLogic/Battle/Shooting/ProjectileController.h"
#include "ScenicLogic/Common/InterfaceHandle.h"
#include "ScenicLogic/Common/Pooling/IdentifiableSceneBehaviourPoolTable.h"
#include "ScenicLogic/Injection/SceneSingletone.h"

namespace TW::RH::ScenicLogic::Battle::Shooting {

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
  Common::InterfaceHandle<EnvironmentEffect::IEnvironmentEffectMetaController> environmentEffects_;
  int64_t environmentEffectsSearchFrame_ = -1;
};

}  // namespace TW::RH::ScenicLogic::Battle::Shooting
