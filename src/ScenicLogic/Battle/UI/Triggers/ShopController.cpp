/*
 * Asks for the stat shop's window on the zone's configured stats when the hero enters.
 */
#include "ScenicLogic/Battle/UI/Triggers/ShopController.h"

#include <memory>

#include "Common/Events/EventManager.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"

namespace TW::RH::ScenicLogic::Battle::UI::Triggers {

void ShopController::OnPlayerInTrigger() {
  // A new record per entry: storing it in the zone would keep asked_ alive and block later
  // requests.
  RequestWindow(std::make_shared<Types::CommonShopWindowData>(upgradeTypes));
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Triggers
