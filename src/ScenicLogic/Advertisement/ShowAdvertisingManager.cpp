#include "ScenicLogic/Advertisement/ShowAdvertisingManager.h"

#include <utility>

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleLogic/Mercenary/MercenaryManager.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"

namespace TW::RH::ScenicLogic::Advertisement {

ShowAdvertisingManager::ShowAdvertisingManager(
    std::shared_ptr<CoreLogic::BattleLogic::Mercenary::MercenaryManager> mercenaries,
    std::shared_ptr<CoreLogic::Events::EventManager> eventManager)
    : mercenaries_(std::move(mercenaries)), eventManager_(std::move(eventManager)) {}

bool ShowAdvertisingManager::TryShowMercenaryAltarBanner() {
  if (!mercenaries_ || !eventManager_ || !mercenaries_->CanShowAltarBanner()) return false;
  mercenaries_->SetAltarBannerTimestamp();
  eventManager_->PushEvent(
      Battle::BattleShowWindowEvent(std::make_shared<Battle::Types::MercenaryAltarBannerWindowData>(), true));
  return true;
}

}  // namespace TW::RH::ScenicLogic::Advertisement
