/*
 * Runs the enemies of a battle on top of a spawn manager that it creates in Initialize and drives
 * from Update with the hero's position. Queries and group commands go through Enemies, a cached
 * list of views refreshed when the spawn manager's version changes. The hero's death and rise
 * arrive as health signals, summons over the event bus, and divisions through a callback given to
 * the spawn manager. Initialize has to come first: until then spawning returns null, spawn points
 * are ignored and the list is empty. Release undoes the subscriptions.
 */
#include "ScenicLogic/Battle/Entities/Enemies/EnemiesManager.h"

#include <algorithm>
#include <utility>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Characteristics/BaseHealthCharacteristic.h"
#include "CoreLogic/Characters/Enemy.h"
#include "CoreLogic/ResistSystem/ResistSystemEvents.h"
#include "Engine/Log.h"
#include "Engine/Random.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Resources.h"
#include "Engine/SceneLoader.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemiesEvents.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyViewSource.h"
#include "ScenicLogic/Battle/EnvironmentEffect/IEnvironmentEffectMetaController.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Common/Pooling/PoolServices.h"
#include "ScenicLogic/CoreLogic/AssetBundles/AssetBundlesLoader.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/SpawnSystem/EnemySpawnStateManager.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {

EnemiesManager::EnemiesManager() = default;
EnemiesManager::~EnemiesManager() = default;

// Returns null when a required service is absent, and the other methods check for that, so the
// battle goes on without enemies.
std::unique_ptr<::TamberWorks::EnemySpawnManager> EnemiesManager::MakeSpawnManager() {
  Engine::World& world = GetWorld();
  Engine::Log* log = log_ ? log_.get() : world.GetLog();
  const bool pooled = sceneLoader_ && resources_;
  // An offered view source replaces the scene loader and resources, but not the spawn state,
  // scheduler or log. With views_ set and resources_ empty this passes; with both empty it fails.
  // If no log is found either, it fails without a message.
  if (!spawnState_ || !scheduler_ || log == nullptr || (!views_ && !pooled)) {
    if (log != nullptr)
      log->Warning("Enemies cannot spawn: the spawn state or the content services are missing");
    return nullptr;
  }
  std::shared_ptr<::TamberWorks::IEnemyViewSource> views = views_;
  if (!views) {
    // Works on its own copy, which is moved into the view source below and leaves the shared
    // pools_ untouched. Without that service, a set is put together from the scheduler, the
    // world's clock and the log.
    Common::Pooling::PoolServices pools =
        pools_ ? *pools_ : Common::Pooling::PoolServices{scheduler_.get(), &world.GetTime(), log, {}};
    auto factory = std::make_shared<LevelBuilder::LazyAssetFactory>(*sceneLoader_, *resources_, *scheduler_,
                                                                    bundles_, *log);
    views = std::make_shared<EnemyViewSource>(world, std::move(factory), std::move(pools),
                                              DestroyCancellationToken(), battle_);
  }
  // Without a UI service the screen size is passed as zero by zero. The callback captures this, so
  // the spawn manager must not outlive the object that owns it.
  return std::make_unique<::TamberWorks::EnemySpawnManager>(::TamberWorks::EnemySpawnServices{
      spawnState_, std::move(views), scheduler_.get(), &world.GetTime(), log,
      Engine::Handle<Engine::Rendering::SceneCamera>(Engine::Rendering::SceneCamera::Main(world)),
      ui_ ? ui_->ScreenPixels() : TW::RH::Common::Vector2(0.0f, 0.0f),
      world.FindObjectOfType<EnvironmentEffect::IEnvironmentEffectMetaController>(true),
      [this](SpawnSystem::ISpawnableEnemy& enemy) {
        // The division runs unawaited, so the spawn manager does not wait for the children.
        // Enemies of another view type are ignored.
        if (auto* view = dynamic_cast<EnemyController*>(&enemy)) Engine::Tasks::Forget(TryToDivide(*view));
      }});
}

void EnemiesManager::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  battle_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
  spawnState_ = provider.GetService<TW::RH::EnemySpawnStateManager>();
  sceneLoader_ = provider.GetService<Engine::SceneLoader>();
  resources_ = provider.GetService<Engine::Resources>();
  scheduler_ = provider.GetService<Engine::Tasks::TaskScheduler>();
  log_ = provider.GetService<Engine::Log>();
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
  pools_ = provider.GetService<const Common::Pooling::PoolServices>();
  bundles_ = provider.GetService<CoreLogic::AssetBundles::AssetBundlesLoader>();
  views_ = provider.GetService<::TamberWorks::IEnemyViewSource>();
}

void EnemiesManager::Initialize(Player::PlayerController& hero) {
  Injection::ScenicInjector::Inject(*this);
  // Cut before the new hero is bound, so the health of a previous hero can no longer freeze or
  // release the enemies.
  diedConnection_.Disconnect();
  risenConnection_.Disconnect();
  playerController_ = hero;
  // The old manager's enemies stay on the scene but are no longer listed.
  enemySpawnManager_ = MakeSpawnManager();
  // The cache belongs to the replaced spawn manager. List and version are reset together, so
  // Enemies compares the new manager's version with zero and an empty list.
  enemies_.clear();
  enemiesVersion_ = 0;
  closestTargetSelector_ =
      std::make_unique<EnemyTargetSelector>(GetWorld().GetPhysics(), GetWorld().GetTime());
  SetFullHealthToAllEnemy();
  if (auto* health = hero.BaseHealthCharacteristic()) {
    diedConnection_ = health->Died().Connect(
        [this](CoreLogic::BattleLogic::HitType type, const CoreLogic::BattleLogic::HitInfo& hit) {
          OnPlayerDied(type, hit);
        });
    risenConnection_ = health->RiseFinished().Connect([this] { OnPlayerRisen(); });
  }
  // The flag keeps a second Initialize from subscribing again, which would answer one summon
  // twice. Release clears it.
  if (eventManager_ && !summonSubscribed_) {
    summonSubscribed_ = true;
    eventManager_->SubscribeTo<&EnemiesManager::OnSummonEnemy>(this);
  }
  // Comes before the announcement, so a handler that looks up the current manager finds this one,
  // with its spawn manager already made.
  SetCurrent(this);
  if (eventManager_) eventManager_->PushEvent<EnemyMetaControllerInitialized>();
  isInitialized_ = true;
}

// The span points into enemies_, and a later call may rebuild that vector. Use it at once and
// don't keep it across a spawn or a co_await.
std::span<EnemyController* const> EnemiesManager::Enemies() {
  if (!enemySpawnManager_) return {};
  if (enemySpawnManager_->ControllersVersion() != enemiesVersion_) {
    enemiesVersion_ = enemySpawnManager_->ControllersVersion();
    enemies_.clear();
    // Handles that no longer resolve and controllers of another type both give null in the cast
    // and are left out, so the list can be shorter than the spawn manager's.
    for (const auto& handle : enemySpawnManager_->Controllers())
      if (auto* view = dynamic_cast<EnemyController*>(handle.Get())) enemies_.push_back(view);
  }
  return enemies_;
}

void EnemiesManager::AddSpawnPoint(SpawnSystem::EnemySpawnPoint& point) {
  if (enemySpawnManager_) enemySpawnManager_->AddSpawnPoint(point);
}

void EnemiesManager::RemoveSpawnPoint(SpawnSystem::EnemySpawnPoint& point) {
  if (enemySpawnManager_) enemySpawnManager_->RemoveSpawnPoint(point);
}

void EnemiesManager::SpawnEffectOnSpawn(Vector3 position) {
  if (enemySpawnManager_) Engine::Tasks::Forget(enemySpawnManager_->PlaySpawnEffectAsync(position));
}

Characters::CharacterController* EnemiesManager::GetClosestEnemy(const Vector3& position, float range) {
  return GetClosestEnemyView(position, range);
}

EnemyController* EnemiesManager::GetClosestEnemyView(const Vector3& position, float range) {
  if (!closestTargetSelector_) return nullptr;
  return closestTargetSelector_->GetClosestTargetFrom(Enemies(), position, range);
}

// Null means no spawn manager, no enemy from it, or an enemy that is not an EnemyController.
// Callers have to check.
Engine::Tasks::Task<EnemyController*> EnemiesManager::SpawnAsync(const std::string& id, Vector3 position,
                                                                 float multiplier) {
  if (!enemySpawnManager_) co_return nullptr;
  SpawnSystem::ISpawnableEnemy* enemy = co_await enemySpawnManager_->SpawnAsync(id, position, multiplier);
  co_return dynamic_cast<EnemyController*>(enemy);
}

// Children use the multiplier 1, not the parent's; a child that divides splits again when it dies.
Engine::Tasks::Task<> EnemiesManager::TryToDivide(EnemyController& enemy) {
  if (!enemy.EnemySetting().IsDividing()) co_return;
  // The parent may disappear while a child is being spawned, so after each wait it is reached
  // through this handle, not through the reference.
  Engine::Handle<EnemyController> parent(enemy);
  enemy.Divide();
  const std::vector<std::string> children = enemy.EnemySetting().DividingResultEnemiesId();
  for (const std::string& id : children) {
    EnemyController* dividing = parent.Get();
    if (dividing == nullptr) co_return;
    const TW::RH::Common::Vector2 disc = GetWorld().GetRandom().InsideUnitCircle();
    // A disc point of (0.6, -0.8) gives the offset (0.3, 0, -0.4), which is 0.5 from the parent;
    // height stays the parent's. The position is read anew for each child, so a parent that moves
    // takes the spot with it.
    const Vector3 position =
        dividing->GetTransform().Position() + Vector3(kDivideRadius * disc.x, 0.0f, kDivideRadius * disc.y);
    EnemyController* child = co_await SpawnAsync(id, position, 1.0f);
    // If the parent vanished during the wait, the child stays on the scene but is not linked, and
    // the next round ends the loop.
    dividing = parent.Get();
    if (child != nullptr && dividing != nullptr) dividing->DivideOnEnemy(*child);
  }
}

// The first listed enemy that calls minions stands for all summoners, and its dividing list
// doubles as the list of minions. Without such an enemy the request is dropped.
void EnemiesManager::OnSummonEnemy(const SummonMonsterEvent& event) {
  EnemyController* summoner = nullptr;
  for (EnemyController* view : Enemies())
    if (view != nullptr && view->EnemySetting().IsCallMinions()) {
      summoner = view;
      break;
    }
  if (summoner == nullptr) return;
  const std::vector<std::string> ids = summoner->EnemySetting().DividingResultEnemiesId();
  for (const std::string& id : ids) {
    // Fetched again for each id, because the spawn started in the previous round may have changed
    // the list.
    const auto views = Enemies();
    const auto count = std::count_if(views.begin(), views.end(), [&id](const EnemyController* view) {
      const auto* data = view != nullptr ? view->Data() : nullptr;
      const auto* item = data != nullptr ? data->AssetItem() : nullptr;
      return item != nullptr && item->Id() == id;
    });
    // The limit holds per id, and each entry adds at most one enemy. With a maximum of 3, two
    // listed enemies of that id allow one more and three allow none.
    if (count < event.MaxAmountOnScene) Engine::Tasks::Forget(SpawnAsync(id, event.Position, 1.0f));
  }
}

void EnemiesManager::ToggleFreeze(bool state) {
  for (EnemyController* view : Enemies())
    if (view != nullptr) view->ToggleFreeze(state);
}

void EnemiesManager::StopMovement() {
  for (EnemyController* view : Enemies())
    if (view != nullptr) view->StopMovement();
}

void EnemiesManager::RemoveEffectsFromEnemies() {
  for (EnemyController* view : Enemies())
    if (view != nullptr) view->RemoveEffects();
}

void EnemiesManager::SetFullHealthToAllEnemy() {
  // Enemies that are not alive are skipped, so healing does not refill one that is already dying.
  for (EnemyController* view : Enemies())
    if (view != nullptr && view->IsAlive()) view->SetFullHealth();
}

void EnemiesManager::OnPlayerDied(CoreLogic::BattleLogic::HitType /*type*/,
                                  const CoreLogic::BattleLogic::HitInfo& hit) {
  StopMovement();
  ToggleFreeze(true);
  SetFullHealthToAllEnemy();
  RemoveEffectsFromEnemies();
  // The hit names who dealt it. Anything but a boss ends the method here, after the steps that
  // apply to all enemies.
  auto* boss = dynamic_cast<CoreLogic::Characters::Enemy*>(hit.Character());
  if (boss == nullptr || !boss->IsBoss() || !eventManager_) return;
  auto& matches = boss->ResistsWeaponMatchCharacteristic();
  // Sent before the reset below, so the event is built from the boss's resist data as it stood
  // when the hero died.
  eventManager_->PushEvent(CoreLogic::ResistSystem::ResistibleBossEncounterFinishedEvent{
      boss->Data().CommonData().ID(), boss->ResistsParams(), matches.ResistsWeaponMatches(),
      matches.WeaknessWeaponMatches(), false});
  boss->ResetCharacteristics();
}

void EnemiesManager::OnPlayerRisen() {
  ToggleFreeze(false);
}

void EnemiesManager::Update() {
  Player::PlayerController* hero = playerController_.Get();
  // Without a living handle to the hero there is no position to pass on, so the spawn manager is
  // not updated in that frame.
  if (hero == nullptr || !enemySpawnManager_) return;
  enemySpawnManager_->Update(hero->GetTransform().Position());
}

// Enemies are cleared while the spawn manager still exists; it is kept afterwards, not destroyed.
// Unsubscribing depends on the flag, so a repeated call does not remove the summon handler twice.
void EnemiesManager::Release() {
  ClearCurrent(this);
  if (enemySpawnManager_) enemySpawnManager_->ClearEnemies();
  diedConnection_.Disconnect();
  risenConnection_.Disconnect();
  if (eventManager_ && summonSubscribed_)
    eventManager_->UnSubscribeFrom<&EnemiesManager::OnSummonEnemy>(this);
  summonSubscribed_ = false;
  isInitialized_ = false;
}

void EnemiesManager::Unsubscribe() {
  Release();
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies
