#include "ScenicLogic/Battle/Entities/Altar/MercenaryAltarTrigger.h"

#include "CoreLogic/BattleLogic/Mercenary/MercenaryManager.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Altar {

void MercenaryAltarTrigger::Start() {
  PlayerTrigger::Start();
  if (const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider())
    mercenaryManager_ = provider->GetService<CoreLogic::BattleLogic::Mercenary::MercenaryManager>();
  entered_ = OnPlayerEnter.Connect([this] { ShowAltarView(); });
}

void MercenaryAltarTrigger::OnDestroy() {
  entered_.Disconnect();
}

void MercenaryAltarTrigger::ShowAltarView() {
  RequestWindow(std::make_shared<Types::MercenaryAltarWindowData>());
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Altar
