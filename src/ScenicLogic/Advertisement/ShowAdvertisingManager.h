// `ShowAdvertisingManager`: the placement of offers and promotions at game moments. It holds the altar's
// promotion banner (shown when the mercenary rules allow it, its showing time kept by them) and, when it
// is given the rating rules and a scheduler, the rating prompt: 2 s of game time after a boss falls,
// when RateUsManager allows it, and once no battle window is shown or on its way.
//
// Given the placement's managers (StartPlacement), it answers the five moments (stage loaded, back at
// base, the hero's rise, the inventory opened, a dungeon won) with one thing in front of the player, in
// this order: an offer pack, the altar banner (stage loaded only), the subscription promotion, the battle
// pass promotion, an interstitial. Each moment that showed something, or came after the offer cooldown,
// counts in AdvertisementManager::OfferCounter, whose cycle spaces the two promotions.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Common/Events/Receiver.h"
#include "Common/Holds.h"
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
namespace TW::RH::CoreLogic {
class ILog;
}
namespace TW::RH::CoreLogic::Offer {
class OfferManager;
enum class OfferTriggers : int32_t;
}  // namespace TW::RH::CoreLogic::Offer
namespace TW::RH::CoreLogic::Shop {
class ShopManager;
}
namespace TW::RH::CoreLogic::Advertisement {
class AdvertisementManager;
}
namespace TW::RH::CoreLogic::TimeManagement {
class PauseManager;
}
namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}
namespace TW::RH::CoreLogic::MergeOfferModule {
class MergeOfferManager;
}
namespace TW::RH::CoreLogic::Defaults {
class DefsManager;
}
namespace TW::RH::CoreLogic::Dungeons::Events {
struct CompleteDungeonBattleEvent;
}
namespace TW::RH::ScenicLogic {
struct GameLoaded;
}
namespace TW::RH::ScenicLogic::Battle {
struct ReturnToBaseEvent;
struct PlayerRiseStarted;
struct BattleShowWindowEvent;
struct BattleHiddenActiveWindowEvent;
}  // namespace TW::RH::ScenicLogic::Battle

namespace TW::RH::ScenicLogic::Advertisement {

class ShowAdvertisingManager final : public CoreLogic::Events::Receiver {
 public:
  // What the placement asks. Offers, Ads and Defs are needed for any placement; the others may be absent
  // (no timer started, no pause, hero level 1, no merge offer).
  struct Placement {
    std::shared_ptr<CoreLogic::Offer::OfferManager> Offers;
    std::shared_ptr<CoreLogic::Shop::ShopManager> Shop;
    std::shared_ptr<CoreLogic::Advertisement::AdvertisementManager> Ads;
    std::shared_ptr<CoreLogic::TimeManagement::PauseManager> Pause;
    std::shared_ptr<CoreLogic::BattleLogic::BattleManager> Battle;
    // BattlePassManager::HasBoughtBattlePass and SubscriptionStateManager::HasSubscription; empty: false.
    std::function<bool()> HasBoughtBattlePass;
    std::function<bool()> HasSubscription;
    std::shared_ptr<CoreLogic::MergeOfferModule::MergeOfferManager> MergeOffers;
    std::shared_ptr<CoreLogic::Defaults::DefsManager> Defs;
    std::shared_ptr<CoreLogic::ILog> Log;
  };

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

  // Subscribes the five moments, the subscription window at load and the merge offer after the fusion
  // window, until destroyed. Needs the scheduler given at construction for its end-of-frame requests
  // (without one they are raised at once). Called once.
  void StartPlacement(Placement placement);

  // Runs the placement of `trigger`; when it put something in front of the player (or the offer cooldown
  // has run out), OfferCounter + 1, which restarts the cooldown.
  void TryShowAdOnTrigger(CoreLogic::Offer::OfferTriggers trigger);
  // When the hero's level and the interstitial pacing allow it, asks for one and pauses the game until it
  // ends; whether the request was accepted.
  bool TryToShowInterstitial();
  // One frame after the fusion window hid: the merge offer, when one is due.
  void TryShowMergeOffer();
  // Starts the offer's timer when it has one; at the end of the frame its window is requested.
  void ShowAnyOffer(const std::string& offerName);

  void OnGameLoaded(const GameLoaded& e);
  void OnReturnToBase(const Battle::ReturnToBaseEvent& e);
  void OnPlayerRiseStarted(const Battle::PlayerRiseStarted& e);
  void OnShowWindow(const Battle::BattleShowWindowEvent& e);
  void OnDungeonCompleted(const CoreLogic::Dungeons::Events::CompleteDungeonBattleEvent& e);
  void OnWindowHidden(const Battle::BattleHiddenActiveWindowEvent& e);

  // Whether the game is held paused for an interstitial on screen.
  [[nodiscard]] bool IsPausedForInterstitial() const { return interstitialPause_.has_value(); }

 private:
  Engine::Tasks::Task<> ShowRateUsAsync();
  bool RunPlacement(CoreLogic::Offer::OfferTriggers trigger);
  [[nodiscard]] bool HasSubscription() const;
  [[nodiscard]] int32_t HeroLevel() const;
  // Runs `raise` at the end of the current frame (at once without a scheduler).
  void AtEndOfFrame(std::function<void()> raise);
  Engine::Tasks::Task<> RaiseAtEndOfFrameAsync(std::function<void()> raise);

  std::shared_ptr<CoreLogic::BattleLogic::Mercenary::MercenaryManager> mercenaries_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<CoreLogic::RateUs::RateUsManager> rateUs_;
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler_;
  std::function<bool()> windowsBusy_;
  std::optional<Placement> placement_;
  std::optional<TW::RH::Common::Hold> interstitialPause_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  Engine::Tasks::CancellationSource lifetime_;
};

}  // namespace TW::RH::ScenicLogic::Advertisement
