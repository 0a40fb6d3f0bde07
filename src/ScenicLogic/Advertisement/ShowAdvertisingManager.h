// `ShowAdvertisingManager`: the placement of offers and promotions at game moments. It holds the altar's
// promotion banner (shown when the mercenary rules allow it, its showing time kept by them) and, when it
// is given the rating rules and a scheduler, the rating prompt: 2 s of game time after a boss falls,
// when RateUsManager allows it, and once no battle window is shown or on its way.
#pragma once

#include <functional>
#include <memory>

#include "Common/Events/Receiver.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"

namespace TW::RH::CoreLogic::BattleLogic::Mercenary {
class MercenaryManager;
}
namespace TW::RH::CoreLogic::BattleLogic::Events {
struct MonsterKilledEvent;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::RateUs {
class RateUsManager;
}
namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}

namespace TW::RH::ScenicLogic::Advertisement {

class ShowAdvertisingManager final : public CoreLogic::Events::Receiver {
 public:
  // With `rateUs` and `scheduler` (both or neither) it handles MonsterKilledEvent on the bus until it is
  // destroyed. While `windowsBusy` answers true the prompt waits: the boss's fall opens the level-up
  // choice and the results, and the prompt must not close them.
  ShowAdvertisingManager(std::shared_ptr<CoreLogic::BattleLogic::Mercenary::MercenaryManager> mercenaries,
                         std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                         std::shared_ptr<CoreLogic::RateUs::RateUsManager> rateUs = nullptr,
                         std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler = nullptr,
                         std::function<bool()> windowsBusy = nullptr);
  ~ShowAdvertisingManager();
  ShowAdvertisingManager(const ShowAdvertisingManager&) = delete;
  ShowAdvertisingManager& operator=(const ShowAdvertisingManager&) = delete;

  // When the rules allow the altar banner: stores its showing time, requests "MercenaryAltarBannerWindow"
  // (closing the active window) and answers true; otherwise false and nothing stored.
  bool TryShowMercenaryAltarBanner();

  // After a boss, when the rating rules allow it (which records the time): 2 s of game time, then, once
  // no battle window is busy, "RateUsWindow" is requested, closing the active window.
  void OnMonsterKilled(const CoreLogic::BattleLogic::Events::MonsterKilledEvent& killed);

  static constexpr double kRateUsDelaySeconds = 2.0;

 private:
  Engine::Tasks::Task<> ShowRateUsAsync();

  std::shared_ptr<CoreLogic::BattleLogic::Mercenary::MercenaryManager> mercenaries_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<CoreLogic::RateUs::RateUsManager> rateUs_;
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler_;
  std::function<bool()> windowsBusy_;
  Engine::Tasks::CancellationSource lifetime_;
};

}  // namespace TW::RH::ScenicLogic::Advertisement
