// The battle scene's root ("Core"): when it starts it takes the hero's copy and the battle's asset table
// from the chapter's resource root, gives the hero his input, takes the battle session, builds the
// projectile factory, sets up the stage loader, activates the hero and loads the current stage, two
// frames after it started; on a change of hero it reloads the battle behind the loading screen. The fall
// of a boss completes the stage (the finish window follows; closing it takes the session on to its next
// stage and the player back to the hub); leaving from the pause menu shows the run's results, starts a
// new run and returns to the hub; a defeat (a death the revive offer did not undo) ends the run the same
// way, without results. Other battle pieces reach the hero's view through it.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "Common/Events/EventManager.h"
#include "Common/Json/Fields.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "Engine/Log.h"
#include "Engine/Object.h"
#include "Engine/SceneLoader.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Tween/Tween.h"
#include "ScenicLogic/Battle/DamageEffect/DamageEffectMetaController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/EnvironmentEffectMetaController.h"
#include "ScenicLogic/Battle/Levels/PlayerSpawner.h"
#include "ScenicLogic/Battle/Levels/StageLoader.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Battle/UI/BattleUIController.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Battle/WorldEvents.h"
#include "ScenicLogic/GameResources/CommonResources.h"
#include "ScenicLogic/Injection/SceneSingletone.h"
#include "ScenicLogic/LevelBuilder/BattleSpawnFactories.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/CharacterSelect/CharacterSelectEvents.h"
#include "ScenicLogic/SceneManagement/GameSceneManager.h"

namespace TW::RH::ScenicLogic::Tutorial {
class TutorialManager;
}

namespace TW::RH::ScenicLogic::Battle {

class BattleController final : public Injection::SceneSingletone<BattleController> {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.BattleController";

  // Keys: ScenicLogic/Battle/BattleFields.cpp
  static const Json::Fields<BattleController>& JsonFields();

  // The hero's view of this battle scene; none before the start-up found it.
  [[nodiscard]] Player::PlayerController* PlayerController() const;
  // The source of the damage effects' visuals; none when the scene has none.
  [[nodiscard]] DamageEffect::DamageEffectMetaController* DamageEffectMetaController() const {
    return damageEffectMetaController_.Get();
  }
  // The spawner of the battle's pooled effects; none when the scene has none.
  [[nodiscard]] EnvironmentEffect::EnvironmentEffectMetaController* EnvironmentEffectMetaController() const {
    return environmentEffectMetaController_.Get();
  }
  // The start-up has loaded the stage.
  [[nodiscard]] bool IsStageLoaded() const { return stageLoaded_; }

  void Start() override;

  // The end of a death sequence: the run ends (LeaveBattle, without results) and the player lands in the hub.
  void OnBattleComplete(const BattleCompletedEvent& event);
  void OnHeroChangedEvent_Handle(
      const Meta::UI::Screens::InventoryScreen::CharacterSelect::HeroGlobalChangedEvent& event);
  // A boss fell outside a dungeon: the stage is completed.
  void OnMonsterKilled(const CoreLogic::BattleLogic::Events::MonsterKilledEvent& event);
  // The hero rises: a dungeon's restart puts him back at the dungeon's start.
  void OnPlayerRiseStarted(const PlayerRiseStarted& event);
  // The player left from the pause menu: the run's results, then a new run (LeaveBattle).
  void OnBattleExit(const BattleExitEvent& event);
  // Ends the run: behind the loading screen a new session starts in the session's chapter, on the stage
  // the chapter's progress has reached, with the hero at level 1 and no abilities taken; the wallet, the
  // items and the chapter's progress stay the player's. The player lands in the hub.
  void LeaveBattle();
  // After a completed stage's results: the session goes on to the stage the chapter's progress has
  // reached and the player lands in the hub, whose Play starts that stage. A stage whose level cannot be
  // read is logged and the current one played again.
  void GoToNextStage();

  // Shows the loading screen, reloads the chapter and the battle scene behind it (`sceneManager` may be
  // none: nothing is reloaded), hides the screen, then calls `finished`. The reload replaces this scene's
  // objects, so nothing of the old scene is used after the screen is shown. `betweenScenes`, when given,
  // runs while neither scene is loaded (GameSceneManager::ReloadCoreResourceAsync).
  static void ReloadBattle(std::shared_ptr<SceneManagement::GameSceneManager> sceneManager,
                           std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                           std::function<void()> finished,
                           std::function<Engine::Tasks::Task<void>()> betweenScenes = {});
  // Shows the loading screen, unloads both battle scenes and loads the hub behind it, hides the screen and
  // lets interface input through. `betweenScenes`, when given, runs while no battle scene is loaded.
  static void ReturnToHub(std::shared_ptr<SceneManagement::GameSceneManager> sceneManager,
                          std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                          std::function<Engine::Tasks::Task<void>()> betweenScenes = {});
  // Closes the active window and lets interface input through.
  static void UnblockUI(CoreLogic::Events::EventManager& eventManager);

 protected:
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Unsubscribe() override;

 private:
  Engine::Tasks::Task<void> InitAsync();
  void AcquireAssets();
  void SetupControllers();
  void SetupDamageEffects();
  // The loot spawner draws its objects from the asset table and sends them to the hero.
  void SetupLoot();
  void SetupEnvironmentEffects();
  // A factory of the battle's asset table, or none (logged) when the scene lacks what it needs.
  [[nodiscard]] std::shared_ptr<LevelBuilder::BattleAssetItemsSpawnFactory<>> MakeBattleAssetFactory();
  [[nodiscard]] Engine::Log* EffectsLog() const;
  void LoadLevel();
  void ReloadBattle();

  Engine::Handle<Levels::StageLoader> stageLoader_;
  Engine::Handle<UI::BattleUIController> uiController_;
  Engine::Handle<DamageEffect::DamageEffectMetaController> damageEffectMetaController_;
  Engine::Handle<EnvironmentEffect::EnvironmentEffectMetaController> environmentEffectMetaController_;
  Engine::Handle<Player::PlayerController> playerController_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battleManager_;
  std::shared_ptr<SceneManagement::GameSceneManager> sceneManager_;
  std::shared_ptr<GameResources::BattleCommonResources> battleCommonResources_;
  std::shared_ptr<Engine::SceneLoader> sceneLoader_;
  std::shared_ptr<Engine::Log> log_;
  std::shared_ptr<CoreLogic::Chapters::ChaptersManager> chapters_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler_;
  // None where no tutorial runs.
  std::shared_ptr<Tutorial::TutorialManager> tutorial_;
  bool subscribed_ = false;
  bool stageLoaded_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle
