/*
 * Runs one battle scene from start-up to the way out. Start launches a coroutine that finds the
 * resource root and the hero, wires the effect, stage and loot controllers, loads the level and
 * only then subscribes to the bus. From there bus events drive the rest: a boss's fall completes
 * the stage, while a defeat, a confirmed exit or a change of hero leads to LeaveBattle or
 * ReloadBattle. Those two end in static helpers that work behind the loading screen with services
 * captured by value, because this object may be gone before they finish.
 */
#include "ScenicLogic/Battle/BattleController.h"

#include <exception>
#include <string>

#include "CoreLogic/Chapters/ChaptersManager.h"
#include "CoreLogic/Chapters/StageData.h"
#include "CoreLogic/Characters/CharactersEvents.h"
#include "CoreLogic/Debug.h"
#include "Engine/Log.h"
#include "Engine/World.h"
#include "ResourceSystem/Operation.h"
#include "ScenicLogic/ApplicationEvents.h"
#include "ScenicLogic/Battle/Dungeons/DungeonsController.h"
#include "ScenicLogic/Battle/Loot/LootSpawnController.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/GameResources/CoreResourceManager.h"
#include "ScenicLogic/LevelBuilder/BattleSpawnFactories.h"
#include "ScenicLogic/SceneManagement/SceneManagementEvents.h"
#include "ScenicLogic/Tutorial/TutorialManager.h"

namespace TW::RH::ScenicLogic::Battle {

// The start-up treats these services as optional. Without a scheduler InitAsync runs straight
// through with no frame waits, and without a battle manager LoadLevel asks for stage 0.
void BattleController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  scheduler_ = provider.GetService<Engine::Tasks::TaskScheduler>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  battleManager_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
  sceneManager_ = provider.GetService<SceneManagement::GameSceneManager>();
  sceneLoader_ = provider.GetService<Engine::SceneLoader>();
  log_ = provider.GetService<Engine::Log>();
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
  chapters_ = provider.GetService<CoreLogic::Chapters::ChaptersManager>();
  tutorial_ = provider.GetService<Tutorial::TutorialManager>();
}

void BattleController::Start() {
  Engine::Tasks::Forget(InitAsync());
}

Engine::Tasks::Task<void> BattleController::InitAsync() {
  AcquireAssets();
  Player::PlayerController* hero = playerController_.Get();
  // A missing hero ends the start-up here, before any controller is set up, so neither the level
  // load nor the subscriptions follow.
  if (hero == nullptr) throw std::logic_error("the battle scene has no hero");
  if (UI::BattleUIController* ui = uiController_.Get()) ui->Initialize(*hero);
  if (scheduler_) co_await scheduler_->NextFrame(DestroyCancellationToken());
  SetupControllers();
  // The handle is read again because the hero may have been destroyed while the coroutine was
  // suspended; the pointer taken before the waits must not be used from here on.
  if (Player::PlayerController* placed = playerController_.Get()) placed->GetGameObject().SetActive(true);
  if (scheduler_) co_await scheduler_->NextFrame(DestroyCancellationToken());
  LoadLevel();
  if (eventManager_) {
    // The flag goes up before the first subscription, so Unsubscribe acts as soon as this block
    // has been entered. A handler added here needs its counterpart there.
    subscribed_ = true;
    eventManager_->SubscribeTo<&BattleController::OnBattleComplete>(this);
    eventManager_->SubscribeTo<&BattleController::OnHeroChangedEvent_Handle>(this);
    eventManager_->SubscribeTo<&BattleController::OnMonsterKilled>(this);
    eventManager_->SubscribeTo<&BattleController::OnBattleExit>(this);
    eventManager_->SubscribeTo<&BattleController::OnPlayerRiseStarted>(this);
    eventManager_->PushEvent(CoreLogic::Characters::ReloadCharacterEvent{});
  }
}

Player::PlayerController* BattleController::PlayerController() const {
  return playerController_.Get();
}

void BattleController::AcquireAssets() {
  auto* resources = GetWorld().FindObjectOfType<GameResources::CoreResourceManager>(true);
  if (resources == nullptr)
    throw std::logic_error("the battle scene is loaded without the chapter's resource root");
  battleCommonResources_ = resources->BattleCommonResources();
  Engine::GameObject* hero = resources->PlayerController();
  // The handle ends up empty both when the resource root has no hero object and when that object
  // lacks the component. InitAsync turns either case into its exception.
  playerController_ = Engine::Handle<Player::PlayerController>(
      hero != nullptr ? hero->GetComponent<Player::PlayerController>() : nullptr);
}

// InitAsync calls this before LoadLevel, so the stage loader already holds its hero and factories
// when it is asked for a stage.
void BattleController::SetupControllers() {
  SetupDamageEffects();
  SetupEnvironmentEffects();
  // Stays null without the asset table or the scene loader. The stage loader is then still
  // initialised, only without a projectile factory.
  std::shared_ptr<LevelBuilder::ProjectileSpawnFactory> projectiles;
  if (battleCommonResources_ && sceneLoader_)
    projectiles = std::make_shared<LevelBuilder::ProjectileSpawnFactory>(LevelBuilder::BattleSpawnServices{
        battleCommonResources_, sceneLoader_.get(), scheduler_.get(), log_.get()});
  Levels::StageLoader* loader = stageLoader_.Get();
  Player::PlayerController* hero = playerController_.Get();
  if (loader != nullptr && hero != nullptr)
    loader->Init(*hero, std::move(projectiles), MakeBattleAssetFactory());
  SetupLoot();
}

void BattleController::SetupLoot() {
  auto* spawner = GetWorld().FindObjectOfType<Loot::LootSpawnController>(true);
  Player::PlayerController* hero = playerController_.Get();
  // Loot is optional: if any one of these four is absent, the spawner is left without its Init
  // call and the rest of the start-up goes on.
  if (spawner == nullptr || hero == nullptr || !battleCommonResources_ || !sceneLoader_) return;
  // The scene loader, scheduler and log go in as bare pointers, so the factories do not keep them
  // alive; only the asset table is shared.
  const LevelBuilder::BattleSpawnServices services{battleCommonResources_, sceneLoader_.get(),
                                                   scheduler_.get(), log_.get()};
  spawner->Init(
      *hero, std::make_shared<LevelBuilder::ParticleLootSpawnFactory>(services),
      std::make_shared<LevelBuilder::BattleAssetItemsSpawnFactory<Loot::EquipmentLootController>>(services));
}

Engine::Log* BattleController::EffectsLog() const {
  // The game hands its log out as a service; a world may carry its own.
  return log_ ? log_.get() : GetWorld().GetLog();
}

// Each call builds a separate factory, so the damage effects, the environment effects and the
// stage loader do not share one. The result may be null: the two effect set-ups then return early,
// while SetupControllers passes it on to the stage loader as it is.
std::shared_ptr<LevelBuilder::BattleAssetItemsSpawnFactory<>> BattleController::MakeBattleAssetFactory() {
  const auto& sceneLoader = sceneLoader_;
  Engine::Log* log = EffectsLog();
  auto* resources = GetWorld().FindObjectOfType<GameResources::CoreResourceManager>(true);
  // A missing log also leads to the null result, but silently, as there is nowhere to write the
  // message.
  if (!sceneLoader || !scheduler_ || log == nullptr || resources == nullptr ||
      !resources->BattleCommonResources()) {
    if (log != nullptr)
      log->Error("The battle's effect visuals have no asset table, scene loader or scheduler");
    return nullptr;
  }
  // The loader outlives the scene; the table goes with this root.
  return std::make_shared<LevelBuilder::BattleAssetItemsSpawnFactory<>>(LevelBuilder::BattleSpawnServices{
      resources->BattleCommonResources(), sceneLoader.get(), scheduler_.get(), log});
}

void BattleController::SetupDamageEffects() {
  DamageEffect::DamageEffectMetaController* meta = damageEffectMetaController_.Get();
  if (meta == nullptr) return;
  auto factory = MakeBattleAssetFactory();
  if (!factory) return;
  // The pools receive this root's destroy token, which ties their pending work to the life of the
  // scene root. The factory is moved in, so the local pointer is empty afterwards.
  meta->Initialize(std::make_shared<DamageEffect::DamageEffectMetaController::PoolTable>(
      std::move(factory),
      Common::Pooling::PoolServices{scheduler_.get(), &GetWorld().GetTime(), EffectsLog(), {}},
      DestroyCancellationToken()));
}

void BattleController::SetupEnvironmentEffects() {
  EnvironmentEffect::EnvironmentEffectMetaController* spawner = environmentEffectMetaController_.Get();
  if (spawner == nullptr) return;
  auto factory = MakeBattleAssetFactory();
  if (!factory) return;
  using EffectPools = Common::Pooling::IdentifiableSceneBehaviourPoolTable<LevelBuilder::BattleAssetItem>;
  Player::PlayerController* hero = playerController_.Get();
  // Unlike the loot set-up, this one goes ahead without a hero: the spawner then gets null for
  // both him and his shooting controller.
  spawner->Initialize(
      std::make_shared<EffectPools>(
          GetWorld(), std::move(factory),
          std::string(EnvironmentEffect::EnvironmentEffectMetaController::PoolName),
          Common::Pooling::PoolServices{scheduler_.get(), &GetWorld().GetTime(), EffectsLog(), {}},
          DestroyCancellationToken()),
      hero, hero != nullptr ? hero->ShootingController() : nullptr);
}

void BattleController::LoadLevel() {
  const CoreLogic::BattleLogic::BattleStageData* stage =
      battleManager_ ? battleManager_->CurrentStageData() : nullptr;
  // The id falls back to 0 when there is no battle manager or no current stage, and the loader is
  // still called with it.
  const int32_t stageId = stage != nullptr ? stage->StageData.ID : 0;
  if (EnvironmentEffect::EnvironmentEffectMetaController* effects = environmentEffectMetaController_.Get())
    effects->Destroy();
  if (Levels::StageLoader* loader = stageLoader_.Get()) loader->LoadLevel(stageId);
  // The session is told only after the loader's call has returned. The flag behind IsStageLoaded
  // is set before the tutorial is notified, so tutorial code that asks for it at that moment
  // already sees a loaded stage.
  if (battleManager_) battleManager_->OnStageLoaded();
  stageLoaded_ = true;
  if (tutorial_) tutorial_->OnStageStarted();
}

namespace {

// The current stage's place among its chapter's stages (0 for the first); -1 without a session.
int32_t StageIndexInChapter(const CoreLogic::BattleLogic::BattleManager& battle) {
  const auto* stage = battle.CurrentStageData();
  const auto& data = battle.ActualBattleData();
  if (stage == nullptr || !data || !data->ChapterData) return -1;
  const auto& stages = data->ChapterData->Stages();
  // Ids are compared, not positions. With stage ids 101, 102 and 103 and a current id of 102,
  // index 0 fails, index 1 matches and 1 is returned. An id that is not in the list gives -1 as
  // well.
  for (size_t index = 0; index < stages.size(); ++index)
    if (stages[index].ID == stage->StageData.ID) return static_cast<int32_t>(index);
  return -1;
}

}  // namespace

void BattleController::OnBattleComplete(const BattleCompletedEvent& /*event*/) {
  // A defeat on the stage ends the run as leaving does; the player is taken back to the hub.
  LeaveBattle();
}

void BattleController::OnHeroChangedEvent_Handle(
    const Meta::UI::Screens::InventoryScreen::CharacterSelect::HeroGlobalChangedEvent& /*event*/) {
  ReloadBattle();
}

void BattleController::OnMonsterKilled(const CoreLogic::BattleLogic::Events::MonsterKilledEvent& event) {
  if (!event.IsBoss || !battleManager_) return;
  // A boss of the mob-wave arena is the side mode's, and a dungeon's boss is that dungeon's goal; the
  // stage's own boss ends the stage.
  if (const auto* mobsWave = GetWorld().FindObjectOfType<Player::IMobsWaveController>(true);
      mobsWave != nullptr && mobsWave->IsPlaying())
    return;
  const auto* dungeons = Dungeons::DungeonsController::Instance();
  if (dungeons != nullptr && dungeons->CurrentDungeon() != nullptr) return;
  // The index is read before CompleteStage, so the tutorial is told about the stage the boss fell
  // on, whatever completing it does to the session.
  const int32_t stage = StageIndexInChapter(*battleManager_);
  battleManager_->CompleteStage();
  // An index of -1 means the stage could not be placed in its chapter; the stage still counts as
  // completed, but the tutorial is not moved on.
  if (tutorial_ && stage >= 0) {
    tutorial_->SetStageCompleted(stage);
    tutorial_->UpdateStep();
  }
}

void BattleController::OnPlayerRiseStarted(const PlayerRiseStarted& /*event*/) {
  auto* dungeons = Dungeons::DungeonsController::Instance();
  if (dungeons != nullptr && dungeons->IsRisingOnDungeon()) dungeons->ResetPlayerOnDungeon();
}

void BattleController::OnBattleExit(const BattleExitEvent& /*event*/) {
  if (!eventManager_) return;
  // The run does not end here: the window data carries a callback, and LeaveBattle runs when that
  // is invoked. It holds a handle instead of `this`, so it does nothing once this root is gone.
  eventManager_->PushEvent(BattleShowWindowEvent(
      std::make_shared<Types::FinishBattleWindowData>([root = Engine::Handle<BattleController>(this)] {
        if (BattleController* self = root.Get()) self->LeaveBattle();
      }),
      true));
}

namespace {

// Turns the manager's callback into something a coroutine can await. The parameters are taken by
// value because the frame must own them while it is suspended; a reference to the caller's chapter
// id could dangle by then.
Engine::Tasks::Task<void> StartNewRunAsync(std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battle,
                                           std::string chapterId, int32_t mode) {
  Packages::ResourceSystem::Operation<Packages::ResourceSystem::Unit> started;
  // The callback works on a copy of the operation, and the copy shares its outcome with the one
  // awaited below.
  battle->StartNewBattleAsync(chapterId, mode, [started](std::exception_ptr failure) mutable {
    if (failure) {
      started.Fail(std::move(failure));
    } else {
      started.Resolve({});
    }
  });
  try {
    co_await started;
  } catch (const std::exception& error) {
    // The error is logged and not passed on, so a run that fails to start does not break off the
    // return to the hub that awaits this task.
    CoreLogic::Debug::LogError(std::string("A new run cannot be started: ") + error.what());
  }
}

}  // namespace

void BattleController::LeaveBattle() {
  // Without a session there is no run to end, so the battle is only reloaded and the player does
  // not go to the hub.
  if (!battleManager_) {
    ReloadBattle();
    return;
  }
  // Chapter and kind are read now and carried by value into the new run, as the callback must not
  // reach back into this object. An empty id falls back to the first chapter, and a chapter
  // without a description keeps the Normal kind.
  std::string chapterId = battleManager_->CurrentChapterId();
  if (chapterId.empty()) chapterId = std::string(CoreLogic::Chapters::ChaptersManager::kFirstChapter);
  auto mode = CoreLogic::Chapters::ChapterKind::Normal;
  if (chapters_)
    if (const auto* description = chapters_->GetChapterDescriptionData(chapterId)) mode = description->Kind;
  // Running tweens are ended before the scene change, so none goes on driving objects that the
  // change destroys.
  if (tweens_) tweens_->KillAll(false);
  if (eventManager_) UnblockUI(*eventManager_);
  battleManager_->StartStageReloading();
  // The run ends with the results: the next one starts with a new hero on the stage the chapter has
  // reached, once no view of this battle is left to see the session change.
  ReturnToHub(sceneManager_, eventManager_, [battle = battleManager_, chapterId, mode] {
    return StartNewRunAsync(battle, chapterId, static_cast<int32_t>(mode));
  });
}

void BattleController::GoToNextStage() {
  if (!battleManager_) return;
  battleManager_->LoadNextStageAsync(
      [root = Engine::Handle<BattleController>(this)](std::exception_ptr failure) {
        // The load may finish after this root has been destroyed; the handle is then empty and
        // nothing more is done.
        BattleController* self = root.Get();
        if (self == nullptr) return;
        if (failure) {
          try {
            // An exception_ptr cannot be inspected directly, so it is rethrown to reach its
            // message. The code below the catch runs after a failure too, which is how the player
            // still gets to the hub.
            std::rethrow_exception(failure);
          } catch (const std::exception& error) {
            CoreLogic::Debug::LogError(std::string("The next stage cannot be loaded: ") + error.what());
          }
        }
        if (self->tweens_) self->tweens_->KillAll(false);
        if (self->eventManager_) UnblockUI(*self->eventManager_);
        if (self->battleManager_) self->battleManager_->StartStageReloading();
        ReturnToHub(self->sceneManager_, self->eventManager_);
      });
}

void BattleController::ReloadBattle() {
  if (tweens_) tweens_->KillAll(false);
  if (eventManager_) UnblockUI(*eventManager_);
  // The session is told of the reload before the loading screen is requested, the same order as in
  // LeaveBattle and GoToNextStage.
  if (battleManager_) battleManager_->StartStageReloading();
  // The reload destroys this root, so its end is told through the bus alone.
  ReloadBattle(sceneManager_, eventManager_, [bus = eventManager_] {
    if (!bus) return;
    bus->PushEvent(CoreLogic::Characters::ReloadCharacterEvent{});
    UnblockUI(*bus);
  });
}

void BattleController::UnblockUI(CoreLogic::Events::EventManager& eventManager) {
  eventManager.PushEvent(HideActiveBattleWindowEvent{});
  eventManager.PushEvent(UnblockEventSystemEvent{});
}

namespace {

// The frames hold the managers by plain pointers, as every coroutine of the game does: a shared pointer in
// a frame still suspended at quit would keep the manager, its scheduler and so the frame itself alive.
Engine::Tasks::Task<void> ReloadBehindTheLoader(SceneManagement::GameSceneManager* sceneManager,
                                                CoreLogic::Events::EventManager* eventManager,
                                                std::function<void()> finished,
                                                std::function<Engine::Tasks::Task<void>()> betweenScenes) {
  // Without a scene manager the reload is skipped, yet the loading screen is still hidden and
  // `finished` still runs, so the player is not left behind the screen.
  if (sceneManager) co_await sceneManager->ReloadCoreResourceAsync(std::move(betweenScenes));
  eventManager->PushEvent(SceneManagement::SceneHideLoaderEvent{});
  if (finished) finished();
}

}  // namespace

namespace {

Engine::Tasks::Task<void> ReturnToHubBehindTheLoader(
    SceneManagement::GameSceneManager* sceneManager, CoreLogic::Events::EventManager* eventManager,
    std::function<Engine::Tasks::Task<void>()> betweenScenes) {
  if (sceneManager) co_await sceneManager->LoadHubAsync(std::move(betweenScenes));
  eventManager->PushEvent(SceneManagement::SceneHideLoaderEvent{});
  // Input is let through only after the hub has loaded and the loader has been told to hide.
  // LeaveBattle has already called this once for the battle's own window.
  BattleController::UnblockUI(*eventManager);
}

}  // namespace

void BattleController::ReturnToHub(std::shared_ptr<SceneManagement::GameSceneManager> sceneManager,
                                   std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                                   std::function<Engine::Tasks::Task<void>()> betweenScenes) {
  // The loading screen is requested through the bus, so without one nothing happens at all, not
  // even the scene change.
  if (!eventManager) return;
  // The reference is taken before the capture list moves the shared pointer out; the parameter is
  // empty after that, while the manager lives on in the callback.
  auto& bus = *eventManager;
  bus.PushEvent(SceneManagement::SceneShowLoaderEvent(
      [sceneManager = std::move(sceneManager), eventManager = std::move(eventManager),
       betweenScenes = std::move(betweenScenes)]() mutable {
        // The scene change starts only when the loading screen invokes this callback.
        // `betweenScenes` is moved out of the capture here, so the callback is good for one call.
        Engine::Tasks::Forget(
            ReturnToHubBehindTheLoader(sceneManager.get(), eventManager.get(), std::move(betweenScenes)));
      },
      SceneManagement::LoadingScreen::LoadingScreenType::Base, false));
}

void BattleController::ReloadBattle(std::shared_ptr<SceneManagement::GameSceneManager> sceneManager,
                                    std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                                    std::function<void()> finished,
                                    std::function<Engine::Tasks::Task<void>()> betweenScenes) {
  if (!eventManager) return;
  auto& bus = *eventManager;
  bus.PushEvent(SceneManagement::SceneShowLoaderEvent(
      [sceneManager = std::move(sceneManager), eventManager = std::move(eventManager),
       finished = std::move(finished), betweenScenes = std::move(betweenScenes)]() mutable {
        // Both functions move into the coroutine's frame, so they outlast this callback; as in
        // ReturnToHub, it can serve only once.
        Engine::Tasks::Forget(ReloadBehindTheLoader(sceneManager.get(), eventManager.get(),
                                                    std::move(finished), std::move(betweenScenes)));
      },
      SceneManagement::LoadingScreen::LoadingScreenType::Base, false));
}

void BattleController::Unsubscribe() {
  // A root destroyed during the start-up's frame waits has not subscribed yet, so there is nothing
  // to undo.
  if (!eventManager_ || !subscribed_) return;
  eventManager_->UnSubscribeFrom<&BattleController::OnBattleComplete>(this);
  eventManager_->UnSubscribeFrom<&BattleController::OnHeroChangedEvent_Handle>(this);
  eventManager_->UnSubscribeFrom<&BattleController::OnMonsterKilled>(this);
  eventManager_->UnSubscribeFrom<&BattleController::OnBattleExit>(this);
  eventManager_->UnSubscribeFrom<&BattleController::OnPlayerRiseStarted>(this);
}

}  // namespace TW::RH::ScenicLogic::Battle
