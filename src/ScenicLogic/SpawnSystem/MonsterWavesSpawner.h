// Brings a level's monster waves onto its stage, one after another. Each monster of a wave gets a spawn
// point on its cell, opened `timer` seconds of game time after its wave began; these points spawn their
// enemy once (no respawn, no saved memory) through the battle's spawn manager like any other point. The
// next wave begins once every monster of the one under way has come and died; after the last wave the
// stage stays empty. A monster whose id cannot name an enemy kind is left out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Signal.h"
#include "CoreLogic/Levels/Block.h"
#include "CoreLogic/Levels/ILevelData.h"
#include "Engine/Component.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/SpawnSystem/EnemySpawnPoint.h"

namespace TW::RH::ScenicLogic::SpawnSystem {

class MonsterWavesSpawner final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.SpawnSystem.MonsterWavesSpawner";

  // Takes the waves of `level` by number and begins the first.
  void Init(CoreLogic::Levels::ILevelData& level);
  void FixedUpdate() override;

  // The number of the wave under way; the wave count once all are over.
  [[nodiscard]] int32_t CurrentWave() const { return static_cast<int32_t>(wave_); }
  [[nodiscard]] int32_t WavesCount() const { return static_cast<int32_t>(waves_.size()); }
  // The points opened so far for the wave under way.
  [[nodiscard]] std::vector<EnemySpawnPoint*> OpenPoints() const;

 private:
  struct Monster {
    CoreLogic::Levels::Block block;
    Engine::Handle<EnemySpawnPoint> point;
    bool opened = false;
    bool gone = false;
    Connection spawned;
    // The current enemy's death and removal; a removed enemy comes again and is watched afresh.
    Connection died;
    Connection removed;
  };

  void BeginWave(size_t index);
  void Open(size_t index);
  void Watch(size_t index, ISpawnableEnemy& enemy);
  void EndWave();

  std::string levelId_;
  std::vector<std::vector<CoreLogic::Levels::Block>> waves_;
  std::vector<Monster> monsters_;
  size_t wave_ = 0;
  double waveStart_ = 0.0;
};

}  // namespace TW::RH::ScenicLogic::SpawnSystem
