/*
 * Opens the altar window when the player enters the trigger: Start connects the enter signal to
 * ShowAltarView, and OnDestroy cuts that connection.
 */
#include "ScenicLogic/Battle/Entities/Altar/MercenaryAltarTrigger.h"

#include "CoreLogic/BattleLogic/Mercenary/MercenaryManager.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Altar {

void MercenaryAltarTrigger::Start() {
  PlayerTrigger::Start();
  // The slot captures this, so entered_ holds the connection for OnDestroy to cut before the
  // trigger goes away.
  entered_ = OnPlayerEnter.Connect([this] { ShowAltarView(); });
}

void MercenaryAltarTrigger::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  PlayerTrigger::InjectServices(provider);
  mercenaryManager_ = provider.GetService<CoreLogic::BattleLogic::Mercenary::MercenaryManager>();
}

void MercenaryAltarTrigger::OnDestroy() {
  entered_.Disconnect();
}

void MercenaryAltarTrigger::ShowAltarView() {
  RequestWindow(std::make_shared<Types::MercenaryAltarWindowData>());
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Altar
