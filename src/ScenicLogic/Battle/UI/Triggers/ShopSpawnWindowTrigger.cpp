#include "ScenicLogic/Battle/UI/Triggers/ShopSpawnWindowTrigger.h"

#include <memory>

#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"

namespace TW::RH::ScenicLogic::Battle::UI::Triggers {

void ShopSpawnWindowTrigger::OnPlayerInTrigger() {
  if (EventManager)
    EventManager->PushEvent(
        BattleShowWindowEvent(std::make_shared<Types::ShopSpawnWindowData>(shopSpawnType), true));
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Triggers
