#include "ScenicLogic/Battle/Entities/MercenaryShopTrigger.h"

#include <memory>

#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"

namespace TW::RH::ScenicLogic::Battle::Entities {

void MercenaryShopTrigger::OnPlayerInTrigger() {
  if (EventManager)
    EventManager->PushEvent(
        BattleShowWindowEvent(std::make_shared<Types::MercenaryWindowData>(mercenaryId), true));
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities
