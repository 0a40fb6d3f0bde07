// `ShowAdvertisingManager`: the placement of offers and promotions at game moments. Here it holds the
// altar's promotion banner: shown when the mercenary rules allow it, its showing time kept by them.
#pragma once

#include <memory>

namespace TW::RH::CoreLogic::BattleLogic::Mercenary {
class MercenaryManager;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}

namespace TW::RH::ScenicLogic::Advertisement {

class ShowAdvertisingManager {
 public:
  ShowAdvertisingManager(std::shared_ptr<CoreLogic::BattleLogic::Mercenary::MercenaryManager> mercenaries,
                         std::shared_ptr<CoreLogic::Events::EventManager> eventManager);

  // When the rules allow the altar banner: stores its showing time, requests "MercenaryAltarBannerWindow"
  // (closing the active window) and answers true; otherwise false and nothing stored.
  bool TryShowMercenaryAltarBanner();

 private:
  std::shared_ptr<CoreLogic::BattleLogic::Mercenary::MercenaryManager> mercenaries_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
};

}  // namespace TW::RH::ScenicLogic::Advertisement
