// The component and widget types of this folder that content may name.
#include "ScenicLogic/FeatureComponents.h"

#include "Engine/ComponentRegistry.h"
#include "ScenicLogic/SpawnSystem/EnemyRespawnTimer.h"
#include "ScenicLogic/SpawnSystem/EnemySpawnPoint.h"
#include "ScenicLogic/SpawnSystem/LevelSpawnGroup.h"
#include "ScenicLogic/SpawnSystem/MonsterWavesSpawner.h"
#include "ScenicLogic/SpawnSystem/SpawnsPreloader.h"

namespace TW::RH::ScenicLogic {

// Each call registers exactly the type in its angle brackets, so a derived type needs a line of
// its own: ProgressiveEnemySpawnPoint is not covered by EnemySpawnPoint's registration. A
// component added to this folder must be added here before content can name it.
void RegisterSpawnSystemComponents(Engine::ComponentRegistry& registry) {
  registry.Register<SpawnSystem::SpawnsPreloader>();
  registry.Register<SpawnSystem::EnemySpawnPoint>();
  registry.Register<SpawnSystem::ProgressiveEnemySpawnPoint>();
  registry.Register<SpawnSystem::EnemyRespawnTimer>();
  registry.Register<SpawnSystem::LevelSpawnGroup>();
  registry.Register<SpawnSystem::MonsterWavesSpawner>();
}

}  // namespace TW::RH::ScenicLogic
