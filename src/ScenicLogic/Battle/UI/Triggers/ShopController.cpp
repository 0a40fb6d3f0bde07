#include "ScenicLogic/Battle/UI/Triggers/ShopController.h"

#include <memory>

#include "Common/Events/EventManager.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"

namespace TW::RH::ScenicLogic::Battle::UI::Triggers {

void ShopController::OnPlayerInTrigger() {
  if (EventManager)
    EventManager->PushEvent(
        BattleShowWindowEvent(std::make_shared<Types::CommonShopWindowData>(upgradeTypes), true));
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Triggers
