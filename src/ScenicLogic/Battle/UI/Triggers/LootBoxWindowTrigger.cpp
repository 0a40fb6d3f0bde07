#include "ScenicLogic/Battle/UI/Triggers/LootBoxWindowTrigger.h"

#include <memory>
#include <vector>

#include "Common/Events/EventManager.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"

namespace TW::RH::ScenicLogic::Battle::UI::Triggers {

void LootBoxWindowTrigger::OnPlayerInTrigger() {
  if (EventManager)
    EventManager->PushEvent(BattleShowWindowEvent(
        std::make_shared<Types::LootBoxWindowData>(std::vector<CoreLogic::Shop::ShopType>{shopType}), true));
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Triggers
