/*
 * Runs one dungeon entrance, from the hero's approach to the start of the run. Two hero triggers,
 * a one-second tick and the GameLoaded event drive it; OnEnable hooks them up and OnDisable lets
 * them go. Both ways into a run, the entry window and the resume after a stage load, meet in
 * StartDungeonAction, which waits for the template and then calls BeginRun. The availability flag
 * links starts to the countdown: UpdateTimer raises it when the time is up, and BeginRun lowers it
 * shortly after a start. Callbacks reach the entrance through a handle and do nothing once it is
 * gone.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Dungeons/DungeonPlace.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/Dungeons/DungeonsManager.h"
#include "CoreLogic/Dungeons/Events/DungeonsEvents.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/Transform.h"
#include "ScenicLogic/ApplicationEvents.h"
#include "ScenicLogic/Battle/Dungeons/DungeonRespawnTimer.h"
#include "ScenicLogic/Battle/Dungeons/DungeonsController.h"
#include "ScenicLogic/Battle/Levels/Mover.h"
#include "ScenicLogic/Battle/Levels/PlayerSpawner.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/Triggers/PlayerTrigger.h"
#include "ScenicLogic/Battle/WindowEvents.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Dungeons {

using Battle::Dungeons::DungeonsController;

Battle::Dungeons::DungeonRespawnTimer* DungeonPlace::Timer() const {
  return timer_.Get();
}

void DungeonPlace::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  manager_ = provider.GetService<CoreLogic::Dungeons::DungeonsManager>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  timers_ = provider.GetService<Engine::Timers::TimerService>();
}

void DungeonPlace::OnEnable() {
  const Engine::Handle<DungeonPlace> self(*this);
  if (UI::Triggers::PlayerTrigger* entrance = entrance_.Get())
    entered_ = entrance->OnPlayerEnter.Connect([self] {
      if (DungeonPlace* place = self.Get()) place->OpenEnterWindow();
    });
  if (UI::Triggers::PlayerTrigger* preloader = preloader_.Get())
    preloaded_ = preloader->OnPlayerEnter.Connect([self] {
      if (DungeonPlace* place = self.Get()) place->Preload();
    });
  // subscribed_ keeps a repeated OnEnable from subscribing twice and tells OnDisable whether there
  // is anything to undo.
  if (eventManager_ && !subscribed_) {
    subscribed_ = true;
    eventManager_->SubscribeTo<&DungeonPlace::PreloadAndStartDungeon>(this);
  }
  if (timers_)
    interval_ = timers_->Every(1.0, Engine::Tasks::TimeKind::Game, [self] {
      if (DungeonPlace* place = self.Get()) place->UpdateTimer();
    });
}

void DungeonPlace::OnDisable() {
  // Besides the tick, this drops a pending availability reset and a resume still waiting for the
  // hero, so neither acts on a disabled entrance.
  interval_.Dispose();
  availableReset_.Dispose();
  resume_.Dispose();
  entered_ = {};
  preloaded_ = {};
  if (eventManager_ && subscribed_)
    eventManager_->UnSubscribeFrom<&DungeonPlace::PreloadAndStartDungeon>(this);
  subscribed_ = false;
}

void DungeonPlace::UpdateTimer() {
  // While the flag is up the manager is not asked at all. For example, readings of 2 and 1 are
  // shown, a reading of 0 clears the text and raises the flag, and later ticks end here until
  // BeginRun's delayed reset.
  if (isDungeonAvailable_ || !manager_) return;
  const int64_t left = manager_->GetTimeToDungeonActivation(dungeonId);
  Battle::Dungeons::DungeonRespawnTimer* timer = timer_.Get();
  if (left > 0) {
    if (timer != nullptr) timer->Show(left);
    return;
  }
  if (timer != nullptr) timer->Clear();
  isDungeonAvailable_ = true;
}

void DungeonPlace::Preload() {
  if (isDungeonPreloaded_) return;
  isDungeonPreloaded_ = true;
  if (DungeonsController* controller = DungeonsController::Instance())
    controller->PreloadDungeon(dungeonId, {});
}

void DungeonPlace::StartDungeonAction() {
  // The load requested below also counts as the preload, so crossing the preloader trigger
  // afterwards asks for nothing more.
  isDungeonPreloaded_ = true;
  DungeonsController* controller = DungeonsController::Instance();
  if (controller == nullptr) return;
  // Through the cache also when a preload is still on its way, so the start waits for it.
  const Engine::Handle<DungeonPlace> self(*this);
  controller->PreloadDungeon(dungeonId, [self] {
    if (DungeonPlace* place = self.Get()) place->BeginRun();
  });
}

void DungeonPlace::BeginRun() {
  DungeonsController* controller = DungeonsController::Instance();
  if (controller == nullptr) return;
  // The exit point and the current dungeon are stored before the event is pushed, so its listeners
  // already find both.
  if (Engine::Transform* exit = exitDungeonSpawnPoint_.Get()) controller->SaveExitTransform(*exit);
  if (manager_) manager_->SetCurrentDungeon(dungeonId);
  if (eventManager_)
    eventManager_->PushEvent(CoreLogic::Dungeons::Events::StartDungeonBattleEvent{dungeonId});
  if (!timers_) return;
  const Engine::Handle<DungeonPlace> self(*this);
  // Until this fires, UpdateTimer returns early and shows nothing. After a start at 10.0 game
  // seconds the flag drops at 12.5, and the next one-second tick reads the time left from the
  // manager.
  availableReset_ = timers_->After(kAvailableResetDelay, Engine::Tasks::TimeKind::Game, [self] {
    if (DungeonPlace* place = self.Get()) place->isDungeonAvailable_ = false;
  });
}

void DungeonPlace::PreloadAndStartDungeon(const GameLoaded& /*event*/) {
  // Each enabled entrance gets this event, and the id comparison lets only the matching one go on.
  // An entrance without an id stops first, so it cannot match a current dungeon that is empty too.
  if (!manager_ || dungeonId.empty() || manager_->CurrentDungeon() != dungeonId) return;
  // Raised by hand so that the tick leaves the text cleared on the next line alone.
  isDungeonAvailable_ = true;
  if (Battle::Dungeons::DungeonRespawnTimer* timer = timer_.Get()) timer->Clear();
  if (!timers_) {
    StartDungeonAction();
    return;
  }
  // The hero's entrance run-in places him until it ends; the run starts right after.
  const Engine::Handle<DungeonPlace> self(*this);
  resume_ = timers_->EveryUpdate([self] {
    DungeonPlace* place = self.Get();
    if (place == nullptr || place->HeroRunsIn()) return;
    // Released before the start, so the polling ends here and the run is started once.
    place->resume_.Dispose();
    place->StartDungeonAction();
  });
}

bool DungeonPlace::HeroRunsIn() const {
  // With no spawner or no mover there is nothing to wait for, so the answer is false and the
  // resume goes ahead.
  const auto* spawner = GetWorld().FindObjectOfType<Levels::PlayerSpawner>();
  const Levels::Mover* mover = spawner != nullptr ? spawner->CurrentMover() : nullptr;
  return mover != nullptr && mover->IsMoving();
}

void DungeonPlace::OpenEnterWindow() {
  UI::Triggers::PlayerTrigger* entrance = entrance_.Get();
  if (entrance == nullptr) return;
  const Engine::Handle<DungeonPlace> self(*this);
  entrance->RequestWindow(std::make_shared<Types::DungeonEnterWindowData>(dungeonId, [self] {
    if (DungeonPlace* place = self.Get()) place->StartDungeonAction();
  }));
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Dungeons
