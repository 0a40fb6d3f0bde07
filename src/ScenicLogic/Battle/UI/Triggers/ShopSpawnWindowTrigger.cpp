/*
 * Asks for a merchant spot's window when the hero enters, and lets the zone be switched off.
 */
#include "ScenicLogic/Battle/UI/Triggers/ShopSpawnWindowTrigger.h"

#include <memory>

#include "Engine/GameObject.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"

namespace TW::RH::ScenicLogic::Battle::UI::Triggers {

void ShopSpawnWindowTrigger::OnPlayerInTrigger() {
  RequestWindow(std::make_shared<Types::ShopSpawnWindowData>(shopSpawnType));
}

void ShopSpawnWindowTrigger::Disable() {
  // Acts on the whole object, not just this component, so anything else on it is deactivated too.
  GetGameObject().SetActive(false);
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Triggers
