// The battle scene's source of damage-effect visuals: it hands out pooled battle assets by name, placed
// on a character's body, and drops a handed-out visual from its pool when the visual's object is
// destroyed, so the pool never hands out a dead object. One per battle scene: the battle scene root
// holds it and gives it its pool table; effects reach it through `Instance()`.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Signal.h"
#include "Engine/Tasks/Task.h"
#include "ScenicLogic/Common/Pooling/IIdentifiableSpawnFactory.h"
#include "ScenicLogic/Common/Pooling/IdentifiablePoolTable.h"
#include "ScenicLogic/Injection/SceneSingletone.h"
#include "ScenicLogic/LevelBuilder/BattleAssetItem.h"

namespace TW::RH::ScenicLogic::Battle::DamageEffect {

class DamageEffectMetaController final : public Injection::SceneSingletone<DamageEffectMetaController> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.DamageEffect.DamageEffectMetaController";
  using PoolTable =
      TW::RH::ScenicLogic::Common::Pooling::IdentifiablePoolTable<LevelBuilder::BattleAssetItem>;
  using Item = std::shared_ptr<LevelBuilder::BattleAssetItem>;

  // The named pools the visuals come from.
  void Initialize(std::shared_ptr<PoolTable> poolTable) { poolTable_ = std::move(poolTable); }

  // The visual `path` from its pool, under `spawnPoint.parent` (world rotation kept), at
  // `spawnPoint.position`, scale 1. Throws std::runtime_error when there is no pool table or the pool
  // gives no item.
  [[nodiscard]] Engine::Tasks::Task<Item> SpawnAsync(
      std::string path, TW::RH::ScenicLogic::Common::Pooling::SpawnPoint spawnPoint);

  // The visuals handed out and not destroyed since, each once, in the order first handed out.
  [[nodiscard]] std::vector<LevelBuilder::BattleAssetItem*> AllEffects() const;

 protected:
  void Unsubscribe() override;

 private:
  struct Tracked {
    Item item;
    Connection destroyed;
  };
  void OnDestroyAssetItem(LevelBuilder::BattleAssetItem& item);

  std::shared_ptr<PoolTable> poolTable_;
  // With the one destruction handler of each.
  std::vector<Tracked> allEffects_;
};

}  // namespace TW::RH::ScenicLogic::Battle::DamageEffect
