// Where the spawn manager gets its enemies from: a view from the pool "Enemies" (templates made by the
// lazy asset factory), placed, bound to a new rules-side enemy of the battle's enemy factory and started.
#pragma once

#include <memory>
#include <string>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "Engine/Log.h"
#include "Engine/Tasks/Cancellation.h"
#include "ScenicLogic/Common/Pooling/IdentifiableSceneBehaviourPoolTable.h"
#include "ScenicLogic/LevelBuilder/AssetItem.h"
#include "ScenicLogic/LevelBuilder/LazyAssetFactory.h"
#include "ScenicLogic/TamberWorks/EnemySpawnManager.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {

class EnemyViewSource final : public ::TamberWorks::IEnemyViewSource {
 public:
  static constexpr std::string_view PoolName = "Enemies";
  using PoolTable = Common::Pooling::IdentifiableSceneBehaviourPoolTable<LevelBuilder::AssetItem>;

  // The pool lives until `token` is cancelled (its owner's object is destroyed). The battle's enemy
  // factory is read at every spawn: the session makes a new one at each of its set-ups.
  EnemyViewSource(Engine::World& world, std::shared_ptr<LevelBuilder::LazyAssetFactory> factory,
                  Common::Pooling::PoolServices pools, Engine::Tasks::CancellationToken token,
                  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battle);

  // None when the pool gives nothing or a view without an EnemyController (that one goes back). A failure
  // of the enemy factory or of the binding returns the view to its pool before it is reported.
  Engine::Tasks::Task<SpawnSystem::ISpawnableEnemy*> TakeAsync(const std::string& id, Vector3 position,
                                                               float multiplier) override;
  void ClearCache() override { factory_->ClearCache(); }

 private:
  std::shared_ptr<LevelBuilder::LazyAssetFactory> factory_;
  std::shared_ptr<PoolTable> pool_;
  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battle_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies
