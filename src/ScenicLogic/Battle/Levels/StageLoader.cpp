/*
 * Init collects the services, wires the actors around the session's hero and creates builder_;
 * LoadLevel then relies on that state for each stage. Scene pieces are held as handles and checked
 * at each use, so an absent one is skipped, while a missing battle session throws. Within
 * LoadLevel the stage is built before the hero is spawned, because the spawner's markers come from
 * the block templates.
 */
#include "ScenicLogic/Battle/Levels/StageLoader.h"

#include <stdexcept>
#include <vector>

#include "CoreLogic/TimeManagement/LoadingTimer.h"
#include "CoreLogic/WorldEvents.h"
#include "Engine/World.h"
#include "ScenicLogic/ApplicationEvents.h"
#include "ScenicLogic/Battle/Levels/Frame/FrameScaler.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/SpawnSystem/LevelSpawnGroup.h"
#include "ScenicLogic/SpawnSystem/MonsterWavesSpawner.h"
#include "ScenicLogic/WorldEvents.h"

namespace TW::RH::ScenicLogic::Battle::Levels {

// Init insists on battleManager_ and characteristics_. The other services may be null, and the
// steps that need them are then left out.
void StageLoader::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  sceneLoader_ = provider.GetService<Engine::SceneLoader>();
  battleManager_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
  characteristics_ = provider.GetService<CoreLogic::Characteristics::CharacteristicsManager>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  pools_ = provider.GetService<Common::Pooling::PoolServices>();
}

void StageLoader::Init(Player::PlayerController& playerController,
                       std::shared_ptr<LevelBuilder::ProjectileSpawnFactory> projectileFactory,
                       std::shared_ptr<Player::Equipment::PetBattleController::Factory> petFactory) {
  // Injection comes first because the checks and wiring below read the services it stores.
  Injection::ScenicInjector::Inject(*this);
  const auto& pools = pools_;
  // Checked before any actor is touched, so a failure here leaves none of them half wired.
  if (!battleManager_ || !battleManager_->Player() || !characteristics_)
    throw std::logic_error("the battle scene is set up before the battle session has its hero");
  playerController_ = Engine::Handle<Player::PlayerController>(playerController);
  Shooting::ProjectileManager* projectiles = projectileManager_.Get();
  // Without a manager, a factory or pool services, Initialize is not called at all. The factory is
  // moved into the table and must not be used afterwards.
  if (projectiles != nullptr && projectileFactory && pools)
    projectiles->Initialize(std::make_shared<Shooting::ProjectileManager::PoolTableType>(
        GetWorld(), std::move(projectileFactory), std::string(kProjectilePool), *pools,
        DestroyCancellationToken(), -1));
  auto enemies = Common::InterfaceHandle<Player::IEnemiesManager>(
      GetWorld().FindObjectOfType<Player::IEnemiesManager>(true));
  playerController.SetEnemiesManager(enemies.Get());
  playerController.Initialize(battleManager_->Player(), *characteristics_);
  // The enemies manager gets the hero only after he is bound to the session's hero, while the hero
  // already has the manager, which may be null.
  if (enemies) enemies->Initialize(playerController);
  // The empty function means that no extra level-up offer ever waits after the entrance.
  if (PlayerSpawner* spawner = playerSpawner_.Get()) spawner->Initialize(playerController, {});
  if (Player::Equipment::PetBattleController* pets = petBattleController_.Get())
    pets->Initialize(playerController, std::move(petFactory));
  // Without a scene loader builder_ stays empty and LoadLevel builds no objects. The builder keeps
  // a reference to the loader, which sceneLoader_ keeps alive; builder_ is declared after it and
  // so is destroyed first.
  if (sceneLoader_) builder_.emplace(GetWorld(), *sceneLoader_);
  if (Entities::Npcs::NpcMetaController* npcs = npcMetaController_.Get()) {
    // Any earlier subscription is dropped before the bus is handed over again.
    npcs->UnSubscribe();
    npcs->Init(eventManager_, battleManager_);
  }
}

void StageLoader::LoadLevel(int32_t stageId) {
  if (!battleManager_) throw std::logic_error("LoadLevel before Init");
  Entities::Npcs::NpcMetaController* npcs = npcMetaController_.Get();
  if (npcs != nullptr) npcs->HideAllNpc();
  if (Shooting::ProjectileManager* projectiles = projectileManager_.Get()) projectiles->DeSpawnAll();
  const CoreLogic::BattleLogic::BattleStageData* stage = battleManager_->CurrentStageData();
  // Without level data nothing is built and the frames keep their scale, but the hero is still
  // placed and the events still go out.
  if (builder_ && stage != nullptr && stage->LevelData) {
    Engine::GameObject& root = builder_->Build(*stage->LevelData);
    // Spawn points the chapter world places for this level stand in for the level's own waves.
    if (!SpawnSystem::LevelSpawnGroup::ServesLevel(GetWorld(), stage->LevelData->Id())) {
      // The waves hang under the stage root, so the next Build destroys them together with the
      // stage.
      Engine::GameObject& waves = GetWorld().CreateGameObject("MonsterWaves", &root.GetTransform());
      waves.AddComponent<SpawnSystem::MonsterWavesSpawner>().Init(*stage->LevelData);
    }
  }
  // Kept apart from the building step, so the frames are scaled even when there is no builder.
  if (stage != nullptr && stage->LevelData) {
    // The level's row count is its length type; unknown lengths frame as short ones.
    const auto length = static_cast<LevelLengthType>(stage->LevelData->Height());
    std::vector<Frame::FrameScaler*> scalers;
    GetWorld().FindObjectsOfType(scalers, true);
    for (Frame::FrameScaler* scaler : scalers) scaler->SetScaleByLevelLengthType(length);
  }
  if (PlayerSpawner* spawner = playerSpawner_.Get()) {
    spawner->SpawnPlayer(battleManager_->HasSpawnOnEntry());
    spawner->OnStageLoaded();
  }
  if (npcs != nullptr) npcs->OnStageLoaded(stageId);
  if (!eventManager_) return;
  eventManager_->PushEvent(StageLoadedEvent{});
  // The rules hear it too: the battle interface's offers start their wait again.
  eventManager_->PushEvent(CoreLogic::StageLoadedEvent{});
  // The stopwatch is stopped while this last event is made, after the hero is placed and both
  // stage events are pushed. Without a bus the method has already returned and does not stop it.
  eventManager_->PushEvent(GameLoaded{CoreLogic::TimeManagement::LoadingTimer::Stop()});
}

}  // namespace TW::RH::ScenicLogic::Battle::Levels
