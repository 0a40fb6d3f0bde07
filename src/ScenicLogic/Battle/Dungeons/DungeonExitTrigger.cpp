/*
 * Arms the exit once the dungeon counts as completed and turns the hero's entry into the end of
 * the run. The current dungeon is cleared first, then the event goes out, on which
 * DungeonsController moves the hero to the exit point and schedules the instance's removal.
 */
#include "ScenicLogic/Battle/Dungeons/DungeonExitTrigger.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/Dungeons/DungeonsManager.h"
#include "CoreLogic/Dungeons/Events/DungeonsEvents.h"
#include "ScenicLogic/Battle/Dungeons/Dungeon.h"

namespace TW::RH::ScenicLogic::Battle::Dungeons {

void DungeonExitTrigger::OnEnable() {
  Dungeon* dungeon = dungeon_.Get();
  if (dungeon == nullptr) return;
  completed_ = dungeon->OnDungeonComplete.Connect([this] { isActive_ = true; });
  // Read here as well as through the signal, so a dungeon completed before this enable opens its
  // exit too.
  isActive_ = dungeon->IsCompleted();
}

void DungeonExitTrigger::OnDisable() {
  // The handler holds a bare this, so it is let go with the enabled state.
  completed_ = {};
}

void DungeonExitTrigger::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  PlayerTrigger::InjectServices(provider);
  manager_ = provider.GetService<CoreLogic::Dungeons::DungeonsManager>();
}

void DungeonExitTrigger::OnPlayerInTrigger() {
  Dungeon* dungeon = dungeon_.Get();
  if (!isActive_ || dungeon == nullptr) return;
  // Once out, the exit does nothing more for this instance.
  isActive_ = false;
  if (manager_) manager_->ResetCurrentDungeon();
  if (EventManager)
    EventManager->PushEvent(CoreLogic::Dungeons::Events::CompleteDungeonBattleEvent{dungeon->Id()});
}

}  // namespace TW::RH::ScenicLogic::Battle::Dungeons
