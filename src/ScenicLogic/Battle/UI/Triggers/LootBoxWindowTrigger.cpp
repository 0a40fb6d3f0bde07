/*
 * Opens the shop window for the zone's single shop type when the hero walks in.
 */
#include "ScenicLogic/Battle/UI/Triggers/LootBoxWindowTrigger.h"

#include <memory>
#include <vector>

#include "Common/Events/EventManager.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"

namespace TW::RH::ScenicLogic::Battle::UI::Triggers {

void LootBoxWindowTrigger::OnPlayerInTrigger() {
  // The window data takes a list of shop types, so the one type is wrapped in a one-element
  // vector.
  RequestWindow(std::make_shared<Types::LootBoxWindowData>(std::vector<CoreLogic::Shop::ShopType>{shopType}));
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Triggers
