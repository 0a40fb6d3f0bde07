#include "ScenicLogic/Battle/Dungeons/DungeonExitTrigger.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Dungeons/DungeonsManager.h"
#include "CoreLogic/Dungeons/Events/DungeonsEvents.h"
#include "ScenicLogic/Battle/Dungeons/Dungeon.h"

namespace TW::RH::ScenicLogic::Battle::Dungeons {

void DungeonExitTrigger::OnEnable() {
  Dungeon* dungeon = dungeon_.Get();
  if (dungeon == nullptr) return;
  completed_ = dungeon->OnDungeonComplete.Connect([this] { isActive_ = true; });
  isActive_ = dungeon->IsCompleted();
}

void DungeonExitTrigger::OnDisable() {
  completed_ = {};
}

void DungeonExitTrigger::OnPlayerInTrigger() {
  Dungeon* dungeon = dungeon_.Get();
  if (!isActive_ || dungeon == nullptr) return;
  // Once out, the exit does nothing more for this instance.
  isActive_ = false;
  const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider();
  if (const auto manager = provider ? provider->GetService<CoreLogic::Dungeons::DungeonsManager>() : nullptr)
    manager->ResetCurrentDungeon();
  if (EventManager)
    EventManager->PushEvent(CoreLogic::Dungeons::Events::CompleteDungeonBattleEvent{dungeon->Id()});
}

}  // namespace TW::RH::ScenicLogic::Battle::Dungeons
