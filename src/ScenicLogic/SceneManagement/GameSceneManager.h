// Puts the selected chapter's world on screen: loads the chapter's scene alone, makes sure the chapter's
// world object is in it (part of the scene, or copied from a content bundle), then adds the battle scene
// "Core" on top. It reloads the chapter after a teleport or a battle reload, and downloads the next
// chapter's world in advance once the hero's level reaches that chapter's preload level.
//
// A chapter that cannot be loaded gives way to the chapter before it in its mode, at most a few times,
// then to "chapter_1"; when that fails too, or a load fails outright, the loading screen shows the failure
// and the load ends with it. Every wait yields to the frame loop, so a failing chapter never spins.
// The hub ("Hub") is loaded alone in their place between stages.
// Every load runs behind the loading screen: the caller shows it, loads in its shown-callback and hides it
// afterwards.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Common/Signal.h"
#include "CoreLogic/BattleLogic/IBattleProgression.h"
#include "CoreLogic/Chapters/ChaptersManager.h"
#include "CoreLogic/Manager.h"
#include "Engine/Log.h"
#include "Engine/SceneLoader.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/World.h"
#include "ScenicLogic/CoreLogic/AssetBundles/AssetBundlesLoader.h"

namespace TW::RH::ScenicLogic::SceneManagement {

// What the scene loading needs of the running game.
struct GameSceneServices {
  Engine::World* world = nullptr;
  Engine::SceneLoader* sceneLoader = nullptr;
  Engine::Tasks::TaskScheduler* scheduler = nullptr;
  Engine::Log* log = nullptr;
  // The content loader once start-up has made it; none before, or without content bundles.
  std::function<std::shared_ptr<CoreLogic::AssetBundles::AssetBundlesLoader>()> bundlesLoader;
};

class GameSceneManager final : public CoreLogic::Manager {
 public:
  // Chapters given way to, one after another, before "chapter_1" is tried.
  static constexpr int kMaxChapterFallbacks = 3;

  // `battleManager` may be none (no session): nothing is then preloaded by level.
  GameSceneManager(std::shared_ptr<CoreLogic::StateLoading::IStateProvider> state,
                   std::shared_ptr<CoreLogic::ILog> log,
                   std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                   std::shared_ptr<CoreLogic::Chapters::ChaptersManager> chaptersManager,
                   std::shared_ptr<CoreLogic::BattleLogic::IBattleProgression> battleManager,
                   GameSceneServices services);

  // Loads the current chapter, then "Core" on top, then starts preloading the next chapter's world.
  [[nodiscard]] Engine::Tasks::Task<void> LoadCoreAsync();
  // Unloads the chapter scene in use, then loads the current chapter again as LoadCoreAsync does.
  // With `betweenScenes`, "Core" is unloaded too and the step runs once both scenes' objects are freed,
  // before anything is loaded again: no view of the old battle sees what the step changes.
  [[nodiscard]] Engine::Tasks::Task<void> ReloadCoreResourceAsync(
      std::function<Engine::Tasks::Task<void>()> betweenScenes = {});
  // Unloads the chapter and "Core" and loads the hub alone. With `betweenScenes`, the step runs once both
  // battle scenes' objects are freed, before the hub is loaded. Throws when the hub cannot be loaded.
  [[nodiscard]] Engine::Tasks::Task<void> LoadHubAsync(
      std::function<Engine::Tasks::Task<void>()> betweenScenes = {});
  [[nodiscard]] bool CurrentSceneIsLobby() const { return activeScene_ == "Hub"; }

  // "chapter_2" gives "Chapter_2": the name of the chapter's world object in the content bundles.
  [[nodiscard]] static std::string ChapterObjectName(std::string_view chapterId);

  [[nodiscard]] const std::string& ActiveScene() const { return activeScene_; }
  [[nodiscard]] const std::string& ActiveChapterScene() const { return activeChapterScene_; }

  void Dispose() override { levelUp_.Disconnect(); }

 private:
  void OnLevelUp(int32_t level);
  [[nodiscard]] Engine::Tasks::Task<bool> LoadChapterSceneAsync();
  [[nodiscard]] Engine::Tasks::Task<bool> CreateChapterAssetAsync(std::string chapterId);
  [[nodiscard]] Engine::Tasks::Task<bool> LoadChapterAssetAsync(std::string name);
  [[nodiscard]] Engine::Tasks::Task<bool> CreateChapterAssetIfLoadedAsync(std::string name);
  [[nodiscard]] Engine::Tasks::Task<void> LoadCoreSceneAsync();
  // None when the scene does not exist or its content is broken.
  [[nodiscard]] Engine::Tasks::Task<Engine::Scene*> LoadSceneAsync(std::string scene,
                                                                   Engine::LoadSceneMode mode);
  [[nodiscard]] Engine::Tasks::Task<void> PreloadNextChapterResourcesAsync();
  // The chapter to try after `tried` failed; empty when none is left.
  void LogError(const std::string& message) const {
    if (services_.log) services_.log->Error(message);
  }
  void LogInfo(const std::string& message) const {
    if (services_.log) services_.log->Info(message);
  }

  std::shared_ptr<CoreLogic::Chapters::ChaptersManager> chaptersManager_;
  std::shared_ptr<CoreLogic::BattleLogic::IBattleProgression> battleManager_;
  GameSceneServices services_;
  Connection levelUp_;
  std::string activeScene_;
  std::string activeChapterScene_;
  std::string nextChapter_;
};

}  // namespace TW::RH::ScenicLogic::SceneManagement
