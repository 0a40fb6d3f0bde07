/*
 * Moves the hero to another chapter in two phases, split by the loading screen. TryChangeLocation
 * checks the destination and pushes an event carrying a callback; that callback reaches
 * OnLoadingComplete, which starts ChangeChapterAsync and lets it run detached. The coroutine owns
 * copies of its arguments, because the teleport may be destroyed with its scene while the reload
 * is still going on.
 */
#include "ScenicLogic/Meta/UI/Windows/ChapterSelectWindow/ChapterTeleport.h"

#include <exception>
#include <utility>

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/BattleManagerState.h"
#include "CoreLogic/Chapters/ChaptersManager.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tween/Tween.h"
#include "ResourceSystem/Operation.h"
#include "ScenicLogic/SceneManagement/GameSceneManager.h"
#include "ScenicLogic/SceneManagement/SceneManagementEvents.h"

namespace TW::RH::ScenicLogic::Meta::UI::Windows::ChapterSelectWindow {

Engine::Tasks::Task<void> ChangeChapterAsync(std::string chapterId,
                                             std::shared_ptr<CoreLogic::Chapters::ChaptersManager> chapters,
                                             std::shared_ptr<SceneManagement::GameSceneManager> scenes,
                                             std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battle,
                                             std::shared_ptr<Engine::Tween::TweenManager> tweens,
                                             std::shared_ptr<CoreLogic::Events::EventManager> bus) {
  // Set before the stage load begins and cleared only after the scene reload, so the request
  // stands for the whole switch.
  battle->SetHasSpawnOnEntry(true);
  battle->StartStageReloading();
  chapters->SelectChapter(chapterId);
  // The stage is built from the session's level: the session follows the hero into the chapter, with
  // the same hero, and takes the chapter's stage data.
  if (const auto& state = battle->State()) state->ChapterId = chapterId;
  Packages::ResourceSystem::Operation<Packages::ResourceSystem::Unit> staged;
  // Turns the completion callback into something awaitable. The lambda holds its own copy of the
  // operation, and completing that copy wakes the await below.
  battle->LoadNextStageAsync([staged](std::exception_ptr failure) mutable {
    if (failure) {
      staged.Fail(std::move(failure));
    } else {
      staged.Resolve({});
    }
  });
  // A failed load surfaces here, so the tween, scene and loader steps below run only once a stage
  // has loaded.
  co_await staged;
  if (tweens) tweens->KillAll(false);
  if (scenes) co_await scenes->ReloadCoreResourceAsync();
  battle->SetHasSpawnOnEntry(false);
  bus->PushEvent(SceneManagement::SceneHideLoaderEvent{});
}

void ChapterTeleport::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  PlayerTrigger::InjectServices(provider);
  chapters_ = provider.GetService<CoreLogic::Chapters::ChaptersManager>();
  scenes_ = provider.GetService<SceneManagement::GameSceneManager>();
  battle_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

void ChapterTeleport::TryChangeLocation() {
  if (!chapters_ || !EventManager || !chapters_->ChapterExists(chapterId)) return;
  // The callback holds a handle, not a raw pointer: if the teleport is gone when the screen is up,
  // Get gives null and nothing starts.
  EventManager->PushEvent(SceneManagement::SceneShowLoaderEvent(
      [teleport = Engine::Handle<ChapterTeleport>(this)] {
        if (ChapterTeleport* self = teleport.Get()) self->OnLoadingComplete();
      },
      SceneManagement::LoadingScreen::LoadingScreenType::Base, false));
}

void ChapterTeleport::OnLoadingComplete() {
  // The coroutine dereferences these three without a test; scenes and tweens may be null, and
  // their steps are then skipped.
  if (!chapters_ || !battle_ || !EventManager) return;
  Engine::Tasks::Forget(ChangeChapterAsync(chapterId, chapters_, scenes_, battle_, tweens_, EventManager));
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::ChapterSelectWindow
