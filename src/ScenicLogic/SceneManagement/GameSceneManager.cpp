/*
 * Loads the game's scenes: a chapter scene with its chapter object and the Core scene added on
 * top, or the Hub in their place. LoadCoreAsync drives the first path and moves to other chapters
 * when one cannot be loaded. The chapter steps report failure by returning false, while a failure
 * that ends the whole load is logged, pushed as an event and thrown. activeChapterScene_ links the
 * steps: the chapter load sets it, and the object check and the unloading look the scene up by it.
 * The next chapter's bundle is fetched in the background after a load and at each level-up.
 */
#include "ScenicLogic/SceneManagement/GameSceneManager.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "Engine/Template.h"
#include "ResourceSystem/Asset.h"
#include "ResourceSystem/Operation.h"
#include "ScenicLogic/Defaults/ConstDefaults.h"
#include "ScenicLogic/GameResources/ChapterObject.h"
#include "ScenicLogic/GameResources/CoreResourceManager.h"
#include "ScenicLogic/SceneManagement/SceneManagementEvents.h"

namespace TW::RH::ScenicLogic::SceneManagement {

namespace {

using SceneName = Defaults::ConstDefaults::SceneName;

bool Contains(const std::vector<std::string>& list, std::string_view value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

GameSceneManager::GameSceneManager(std::shared_ptr<CoreLogic::StateLoading::IStateProvider> state,
                                   std::shared_ptr<CoreLogic::ILog> log,
                                   std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                                   std::shared_ptr<CoreLogic::Chapters::ChaptersManager> chaptersManager,
                                   std::shared_ptr<CoreLogic::BattleLogic::IBattleProgression> battleManager,
                                   GameSceneServices services)
    : Manager(std::move(state), std::move(log), std::move(eventManager)),
      chaptersManager_(std::move(chaptersManager)),
      battleManager_(std::move(battleManager)),
      services_(std::move(services)) {
  // The battle manager may be null; then there are no level-ups to follow and preloading stops
  // early.
  if (battleManager_)
    levelUp_ = battleManager_->LevelUp().Connect([this](int32_t level) { OnLevelUp(level); });
}

// Gives the resource name of a chapter's object: "forest" becomes "Forest", and an empty id stays
// empty. The cast to unsigned char is needed because toupper is undefined for negative values.
std::string GameSceneManager::ChapterObjectName(std::string_view chapterId) {
  std::string name(chapterId);
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

// The level is not needed, as the preload reads the progression level itself. Nothing waits for
// the download.
void GameSceneManager::OnLevelUp(int32_t /*level*/) {
  Engine::Tasks::Forget(PreloadNextChapterResourcesAsync());
}

Engine::Tasks::Task<void> GameSceneManager::LoadCoreAsync() {
  // Kept outside the handler so that the original exception can be thrown again after the log line
  // and the event.
  std::exception_ptr failure;
  std::string message;
  try {
    std::vector<std::string> tried;
    // Each failed round picks an untried chapter: the previous one while attempt is below
    // kMaxChapterFallbacks, otherwise the first chapter. Starting at chapter 3 with a limit of 1,
    // the rounds try 3, 2 and 1, then throw. An empty previous chapter also leads to the first
    // one.
    for (int attempt = 0;; ++attempt) {
      tried.push_back(chaptersManager_->CurrentChapter());
      if (co_await LoadChapterSceneAsync()) {
        // A failure here throws instead of returning false, so it ends the load without trying
        // another chapter.
        co_await LoadCoreSceneAsync();
        Engine::Tasks::Forget(PreloadNextChapterResourcesAsync());
        co_return;
      }
      std::string next;
      if (attempt < kMaxChapterFallbacks) {
        const std::string previous = chaptersManager_->GetPreviousChapter();
        if (!Contains(tried, previous)) next = previous;
      }
      const std::string first(CoreLogic::Chapters::ChaptersManager::kFirstChapter);
      if (next.empty() && !Contains(tried, first)) next = first;
      if (next.empty() || attempt > kMaxChapterFallbacks)
        throw std::runtime_error(
            fmt::format("No chapter could be loaded (tried {})", fmt::join(tried, ", ")));
      tried.push_back(next);
      // Changes the actual selection, which the next round reads back through CurrentChapter and
      // GetPreviousChapter.
      chaptersManager_->SelectChapter(next);
      co_await services_.scheduler->NextFrame();
    }
  } catch (const Engine::Tasks::TaskCanceled&) {
    // A cancelled load is passed on without a log line or a failure event.
    throw;
  } catch (const std::exception& error) {
    failure = std::current_exception();
    message = error.what();
  }
  LogError(message);
  PushEvent(SceneLoaderFailedEvent{"The chapter could not be loaded. " + message});
  std::rethrow_exception(failure);
}

Engine::Tasks::Task<void> GameSceneManager::ReloadCoreResourceAsync(
    std::function<Engine::Tasks::Task<void>()> betweenScenes) {
  if (Engine::Scene* chapter = services_.world->FindScene(activeChapterScene_))
    services_.world->UnloadScene(*chapter);
  // Core is unloaded here only when there is work to do between the scenes, so that the work runs
  // with both scenes gone.
  if (betweenScenes)
    if (Engine::Scene* core = services_.world->FindScene(std::string(SceneName::Core)))
      services_.world->UnloadScene(*core);
  // Their objects are freed at the end of this frame.
  co_await services_.scheduler->NextFrame();
  if (betweenScenes) co_await betweenScenes();
  co_await LoadCoreAsync();
}

Engine::Tasks::Task<void> GameSceneManager::LoadHubAsync(
    std::function<Engine::Tasks::Task<void>()> betweenScenes) {
  if (betweenScenes) {
    if (Engine::Scene* chapter = services_.world->FindScene(activeChapterScene_))
      services_.world->UnloadScene(*chapter);
    if (Engine::Scene* core = services_.world->FindScene(std::string(SceneName::Core)))
      services_.world->UnloadScene(*core);
    co_await services_.scheduler->NextFrame();
    co_await betweenScenes();
  }
  // Cleared only after the unloading above, which finds the chapter scene by this name.
  activeChapterScene_.clear();
  if (!co_await LoadSceneAsync(std::string(SceneName::Hub), Engine::LoadSceneMode::Single)) {
    const std::string message = "Failed to load the scene " + std::string(SceneName::Hub);
    LogError(message);
    PushEvent(SceneLoaderFailedEvent{message});
    throw std::runtime_error(message);
  }
}

// False covers an unknown chapter, a scene that does not load and a missing chapter object alike;
// LoadCoreAsync answers each with another chapter.
Engine::Tasks::Task<bool> GameSceneManager::LoadChapterSceneAsync() {
  const std::string chapter = chaptersManager_->CurrentChapter();
  const auto& scenes = SceneName::CoreResourcesByChapter();
  const auto found = scenes.find(chapter);
  if (found == scenes.end()) {
    LogError("Failed to get resource by chapter for: " + chapter);
    co_return false;
  }
  // Set before the load because the object check afterwards searches the scene of this name.
  activeChapterScene_ = found->second;
  if (!co_await LoadSceneAsync(activeChapterScene_, Engine::LoadSceneMode::Single)) {
    LogError("Failed to load the chapter scene: " + activeChapterScene_);
    co_return false;
  }
  co_return co_await CreateChapterAssetAsync(chapter);
}

// A chapter object already among the scene's live root objects is used as it is, which prevents a
// second one. Objects deeper in the scene are not looked at.
Engine::Tasks::Task<bool> GameSceneManager::CreateChapterAssetAsync(std::string chapterId) {
  if (const Engine::Scene* scene = services_.world->FindScene(activeChapterScene_)) {
    for (const auto& root : scene->RootGameObjects()) {
      if (!root->IsDestroyed() && root->GetComponent<GameResources::ChapterObject>()) {
        LogInfo("Scene already contains chapter object");
        co_return true;
      }
    }
  }
  LogInfo("Loading and instantiating Chapter Prefab");
  co_return co_await LoadChapterAssetAsync(ChapterObjectName(chapterId));
}

// Tries what is already downloaded, then preloads and tries once more. The first try also returns
// false when a downloaded asset fails to load or parse, so that case gets a second try too.
Engine::Tasks::Task<bool> GameSceneManager::LoadChapterAssetAsync(std::string name) {
  LogInfo("Loading chapter asset");
  if (co_await CreateChapterAssetIfLoadedAsync(name)) co_return true;
  // Both the function and the loader it returns may be null; without a loader the chapter counts
  // as failed.
  const auto loader = services_.bundlesLoader ? services_.bundlesLoader() : nullptr;
  if (!loader) co_return false;
  co_await loader->PreloadAsync(name);
  co_return co_await CreateChapterAssetIfLoadedAsync(name);
}

Engine::Tasks::Task<bool> GameSceneManager::CreateChapterAssetIfLoadedAsync(std::string name) {
  const auto loader = services_.bundlesLoader ? services_.bundlesLoader() : nullptr;
  if (!loader || !loader->IsDownloaded(name)) co_return false;
  std::string failure;
  try {
    const auto asset = co_await loader->LoadAsync<Packages::ResourceSystem::TextAsset>(name);
    // Thrown so that a missing asset takes the same path as text that does not parse.
    if (!asset) throw std::runtime_error("Res " + name + " not found");
    (void)services_.sceneLoader->Instantiate(
        Engine::Template{name, nlohmann::ordered_json::parse(asset->Text())});
  } catch (const Engine::Tasks::TaskCanceled&) {
    throw;
  } catch (const std::exception& error) {
    failure = error.what();
  }
  // Reached after success and after an ordinary failure, which is why the handler only keeps the
  // message.
  loader->Unload(false);
  if (!failure.empty()) {
    LogError("Failed to make the chapter object " + name + ": " + failure);
    co_return false;
  }
  co_return true;
}

// Needs the chapter scene loaded first, since that is expected to bring the CoreResourceManager.
// Its resources are loaded before Core, while the asset preload runs alongside unawaited.
Engine::Tasks::Task<void> GameSceneManager::LoadCoreSceneAsync() {
  auto* resources = services_.world->FindObjectOfType<GameResources::CoreResourceManager>(true);
  if (!resources)
    throw std::runtime_error("The chapter scene " + activeChapterScene_ + " has no CoreResourceManager");
  resources->LoadResources();
  Engine::Tasks::Forget(resources->PreloadAssetsAsync());
  if (!co_await LoadSceneAsync(std::string(SceneName::Core), Engine::LoadSceneMode::Additive))
    throw std::runtime_error("Failed to load the scene " + std::string(SceneName::Core));
}

// Turns the loader's callback into something that can be awaited; this relies on the copy of
// `loaded` in the callback sharing its result with the local one. A null scene means failure.
// activeScene_ names the requested scene even before the load has finished.
Engine::Tasks::Task<Engine::Scene*> GameSceneManager::LoadSceneAsync(std::string scene,
                                                                     Engine::LoadSceneMode mode) {
  activeScene_ = scene;
  Packages::ResourceSystem::Operation<Engine::Scene*> loaded;
  services_.sceneLoader->LoadSceneAsync(scene, mode,
                                        [loaded](Engine::Scene* done) mutable { loaded.Resolve(done); });
  co_return co_await loaded;
}

Engine::Tasks::Task<void> GameSceneManager::PreloadNextChapterResourcesAsync() {
  const std::string next = chaptersManager_->GetNextChapter();
  // Recorded before the early returns, so it is up to date even when nothing is preloaded.
  nextChapter_ = next;
  if (next.empty() || !battleManager_) co_return;
  const auto& levels = SceneName::CoreResourcesByChapterToLevelPreload();
  const auto level = levels.find(next);
  // With a required level of 5, level 4 stops here and level 5 goes on. A chapter without an entry
  // is never preloaded.
  if (level == levels.end() || battleManager_->ProgressionLevel() < level->second) co_return;
  if (!SceneName::CoreResourcesByChapter().contains(next)) co_return;
  const auto loader = services_.bundlesLoader ? services_.bundlesLoader() : nullptr;
  if (!loader) co_return;
  const std::string name = ChapterObjectName(next);
  const auto info = loader->GetBundleInfoForResource(name);
  // Level-ups can call this repeatedly, so a bundle that is loading or already downloaded is not
  // requested again.
  if (!info || (info->DownloadingBundleInfo && info->DownloadingBundleInfo->InLoading) ||
      loader->IsDownloaded(name))
    co_return;
  co_await loader->PreloadAsync(name);
}

}  // namespace TW::RH::ScenicLogic::SceneManagement
