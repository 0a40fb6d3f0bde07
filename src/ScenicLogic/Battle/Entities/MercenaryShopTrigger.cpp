/*
 * Wraps the zone's mercenaryId in fresh window data on each entry and leaves the opening to
 * RequestWindow.
 */
#include "ScenicLogic/Battle/Entities/MercenaryShopTrigger.h"

#include <memory>

#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"

namespace TW::RH::ScenicLogic::Battle::Entities {

void MercenaryShopTrigger::OnPlayerInTrigger() {
  RequestWindow(std::make_shared<Types::MercenaryWindowData>(mercenaryId));
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities
