/*
 * Takes a pooled enemy view by id, binds it to a newly created rules-side enemy and starts its AI.
 * TakeAsync waits for the pool first and asks the battle for its enemy factory only afterwards, so
 * the factory used is the one current once the wait is over.
 */
#include "ScenicLogic/Battle/Entities/Enemies/EnemyViewSource.h"

#include <stdexcept>

#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {

EnemyViewSource::EnemyViewSource(Engine::World& world,
                                 std::shared_ptr<LevelBuilder::LazyAssetFactory> factory,
                                 Common::Pooling::PoolServices pools, Engine::Tasks::CancellationToken token,
                                 std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battle)
    : factory_(std::move(factory)),
      pool_(std::make_shared<PoolTable>(world, factory_, std::string(PoolName), std::move(pools),
                                        std::move(token))),
      battle_(std::move(battle)) {}

Engine::Tasks::Task<SpawnSystem::ISpawnableEnemy*> EnemyViewSource::TakeAsync(const std::string& id,
                                                                              Vector3 position,
                                                                              float multiplier) {
  // Kept alive across the wait: the spawn manager may let go of this source meanwhile.
  const std::shared_ptr<PoolTable> pool = pool_;
  const std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battle = battle_;
  // Copied because `id` is a reference the caller may have dropped by the time the wait ends, and
  // the enemy is created from it afterwards.
  const std::string kind = id;
  std::shared_ptr<LevelBuilder::AssetItem> item =
      co_await pool->GetItemAsync(kind, Common::Pooling::SpawnPoint{position, nullptr});
  if (!item) co_return nullptr;
  auto* view = item->GetComponent<EnemyController>();
  if (view == nullptr) {
    item->ReturnToPool();
    co_return nullptr;
  }
  try {
    ::TamberWorks::EnemyFactory* enemies = battle ? battle->EnemyFactory() : nullptr;
    // Thrown inside the try so that a missing factory takes the same way back to the pool as a
    // failed Init.
    if (enemies == nullptr) throw std::logic_error("the battle session has no enemy factory");
    view->Init(enemies->CreateEnemy(kind, view->SharedSettings(), multiplier));
  } catch (...) {
    item->ReturnToPool();
    throw;
  }
  // Comes last, so a throw from the binding above leaves no AI started on a view that went back to
  // the pool.
  view->StartAI();
  co_return view;
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies
