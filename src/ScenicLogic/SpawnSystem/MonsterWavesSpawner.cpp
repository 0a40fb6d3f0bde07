/*
 * Plays a level's waves one after another by creating spawn points and watching their enemies.
 * Init copies the usable blocks and starts the first wave; FixedUpdate opens each monster once its
 * timer has passed and, when all are gone, calls EndWave, which destroys the points and begins the
 * next. The handlers attached in Open and Watch refer to a monster by its index in monsters_, so
 * BeginWave fills that list whole and it must keep its order and size until the wave ends.
 */
#include "ScenicLogic/SpawnSystem/MonsterWavesSpawner.h"

#include <algorithm>

#include "CoreLogic/Common/ContentId.h"
#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/PositionConverter.h"

namespace TW::RH::ScenicLogic::SpawnSystem {

void MonsterWavesSpawner::Init(CoreLogic::Levels::ILevelData& level) {
  levelId_ = level.Id();
  waves_.clear();
  for (int32_t id = 0; id < level.GetWavesCount(); ++id) {
    const auto wave = level.GetWave(id);
    if (!wave) continue;
    std::vector<CoreLogic::Levels::Block> monsters;
    for (const CoreLogic::Levels::Block& block : wave->Blocks()) {
      // Ids come from level files: only plain content ids name an enemy kind.
      if (block.IsValid() && CoreLogic::Common::IsValidContentId(block.id)) monsters.push_back(block);
    }
    // Waves left without a usable block are dropped and the numbering closes up: if the level's
    // wave 0 is empty, its wave 1 is stored as 0 and its point names carry _Wave0.
    if (!monsters.empty()) waves_.push_back(std::move(monsters));
  }
  BeginWave(0);
}

void MonsterWavesSpawner::BeginWave(size_t index) {
  wave_ = index;
  monsters_.clear();
  waveStart_ = GetWorld().GetTime().GameTime();
  // Past the last wave, monsters_ stays empty and wave_ is no longer below waves_.size(), which is
  // how FixedUpdate knows that nothing is left to do.
  if (index >= waves_.size()) return;
  for (const CoreLogic::Levels::Block& block : waves_[index]) monsters_.emplace_back().block = block;
}

void MonsterWavesSpawner::Open(size_t index) {
  Monster& monster = monsters_[index];
  monster.opened = true;
  // Unique to the level, wave and place: a point's name keys everything the spawn state keeps of it.
  Engine::GameObject& object = GetWorld().CreateGameObject(
      levelId_ + "_Wave" + std::to_string(wave_) + "_" + std::to_string(index) + "_" + monster.block.id,
      &GetTransform());
  object.GetTransform().SetPosition(Battle::PositionConverter::Int2PosToVector3(monster.block.position));
  auto& point = object.AddComponent<EnemySpawnPoint>();
  point.Setup(monster.block.id, 0);
  monster.point = Engine::Handle<EnemySpawnPoint>(point);
  monster.spawned =
      point.OnEnemySpawned.Connect([this, index](ISpawnableEnemy& enemy) { Watch(index, enemy); });
}

// Runs for each enemy the point receives, replacing both connections. A removal leaves gone false,
// so the wave goes on waiting until the point spawns again and that enemy dies.
void MonsterWavesSpawner::Watch(size_t index, ISpawnableEnemy& enemy) {
  monsters_[index].died = enemy.SpawnDied().Connect([this, index] { monsters_[index].gone = true; });
  // Taken away alive (the hero walked off): its view may serve another point before this one comes again.
  monsters_[index].removed =
      enemy.SpawnDisabled().Connect([this, index] { monsters_[index].died.Disconnect(); });
}

void MonsterWavesSpawner::EndWave() {
  for (Monster& monster : monsters_) {
    if (EnemySpawnPoint* point = monster.point.Get()) point->GetGameObject().Destroy();
  }
  BeginWave(wave_ + 1);
}

void MonsterWavesSpawner::FixedUpdate() {
  if (wave_ >= waves_.size()) return;
  const double elapsed = GetWorld().GetTime().GameTime() - waveStart_;
  bool over = true;
  for (size_t i = 0; i < monsters_.size(); ++i) {
    Monster& monster = monsters_[i];
    if (!monster.opened && !(elapsed < static_cast<double>(monster.block.timer))) Open(i);
    // A point destroyed from outside spawns nothing more.
    if (monster.opened && !monster.point) monster.gone = true;
    // An unopened monster is not gone and so holds the wave: with timers 0 and 5, killing the
    // first at 2 still waits for the second to open and die.
    over = over && monster.gone;
  }
  if (over) EndWave();
}

// Monsters not opened yet, and those whose point has been destroyed, have an empty handle and are
// left out.
std::vector<EnemySpawnPoint*> MonsterWavesSpawner::OpenPoints() const {
  std::vector<EnemySpawnPoint*> points;
  for (const Monster& monster : monsters_) {
    if (EnemySpawnPoint* point = monster.point.Get()) points.push_back(point);
  }
  return points;
}

}  // namespace TW::RH::ScenicLogic::SpawnSystem
