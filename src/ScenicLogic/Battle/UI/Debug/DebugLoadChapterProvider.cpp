/*
 * Loads a chapter from the debug panel by pushing events on the bus and running a detached task.
 * The request blocks input, and the task started by the loader's callback lifts that block after
 * the load, so the request is meant to precede the start.
 */
#include "ScenicLogic/Battle/UI/Debug/DebugLoadChapterProvider.h"

#include <utility>

#include "Engine/Tasks/Task.h"
#include "ScenicLogic/ApplicationEvents.h"
#include "ScenicLogic/SceneManagement/GameSceneManager.h"
#include "ScenicLogic/SceneManagement/SceneManagementEvents.h"
#include "ScenicLogic/Tutorial/TutorialManager.h"

namespace TW::RH::ScenicLogic::Battle::UI::Debug {

namespace {

// The pointers are taken by value so that the coroutine's own copies keep both objects alive while
// it is suspended.
Engine::Tasks::Task<void> LoadChapterBehindTheLoader(
    std::shared_ptr<SceneManagement::GameSceneManager> scenes,
    std::shared_ptr<CoreLogic::Events::EventManager> bus) {
  // The loader hides and input returns only after this wait ends normally.
  co_await scenes->LoadCoreAsync();
  bus->PushEvent(SceneManagement::SceneHideLoaderEvent{});
  bus->PushEvent(UnblockEventSystemEvent{});
}

}  // namespace

void DebugLoadChapterProvider::StartChapterRequest() {
  if (tutorial_) {
    tutorial_->ResetCurrentState();
    tutorial_->SetIsEnable(false);
  }
  if (!bus_) return;
  bus_->PushEvent(BlockEventSystemEvent{});
  bus_->PushEvent(StartLoadingChapterEvent{});
}

void DebugLoadChapterProvider::StartChapter() {
  if (!bus_ || !scenes_) return;
  bus_->PushEvent(SceneManagement::SceneShowLoaderEvent(
      [scenes = scenes_, bus = bus_] { Engine::Tasks::Forget(LoadChapterBehindTheLoader(scenes, bus)); },
      SceneManagement::LoadingScreen::LoadingScreenType::StartBattle, false));
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Debug
