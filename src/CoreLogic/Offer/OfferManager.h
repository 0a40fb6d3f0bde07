// Chooses the offer put in front of the player at a game moment, paces offers with a common cooldown and
// their own, and counts what the player did with each (shown, bought, discarded). The shop's offer
// section asks it whether a special offer is visible; the offer icon asks it for the one icon offer.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Common/Math/Color.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/ITickable.h"
#include "CoreLogic/Offer/Data/OfferDataContainer.h"
#include "CoreLogic/Offer/OfferManagerState.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TimeManagement/LocalClock.h"
#include "CoreLogic/TimeManagement/TimeTool.h"

namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}
namespace TW::RH::CoreLogic::PlayerStatistics {
class StatisticsManager;
}
namespace TW::RH::CoreLogic::Inventory {
class InventoryManager;
}
namespace TW::RH::CoreLogic::Heroes {
class HeroesSkinsManager;
}
namespace TW::RH::CoreLogic::Shop {
class ShopManager;
namespace Events {
struct OfferBoughtEvent;
struct OfferTimeIsOverEvent;
}  // namespace Events
}  // namespace TW::RH::CoreLogic::Shop
namespace TW::RH::CoreLogic::Offer::Events {
struct DiscardOfferEvent;
}

namespace TW::RH::CoreLogic::Offer {

class OfferManager final : public StateManager<OfferManagerState>, public ITickable {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.Offer.OfferManager";

  struct Services {
    std::shared_ptr<const TimeManagement::TimeTool> Time;
    // The device's local time, for the special offers' dates; none: every date window is open.
    std::shared_ptr<const TimeManagement::LocalClock> LocalTime;
    Container::LazyDependency<BattleLogic::BattleManager> Battle{
        std::weak_ptr<Container::IServiceProvider>()};
    Container::LazyDependency<PlayerStatistics::StatisticsManager> Statistics{
        std::weak_ptr<Container::IServiceProvider>()};
    Container::LazyDependency<Inventory::InventoryManager> Inventory{
        std::weak_ptr<Container::IServiceProvider>()};
    Container::LazyDependency<Shop::ShopManager> Shop{std::weak_ptr<Container::IServiceProvider>()};
    Container::LazyDependency<Heroes::HeroesSkinsManager> Skins{std::weak_ptr<Container::IServiceProvider>()};
    // Whether the premium battle pass is bought.
    std::function<bool()> IsPremiumPassBought;
  };

  // `data` none: no offers. Offers without an offer pack, and moments used without a trigger row, are
  // reported and never chosen.
  OfferManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
               std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
               std::shared_ptr<const Data::OfferDataContainer> data, Services services);
  ~OfferManager() override;

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  // The offer to show at `moment`, activated and counted, and true; false when none is due.
  bool CanShowAnyOffer(OfferTriggers moment, std::string& offerId);
  // Whether the special offer is visible in the shop now (it may be activated).
  bool CanShowOfferInShop(const std::string& offerId);
  // True for an offer with a buy limit; `left` is what remains of it (0 when false).
  bool IsLimitedToBuy(const std::string& offerId, int32_t& left) const;
  bool TryGetIconOffer(std::string& offerId) const;
  [[nodiscard]] bool IsTimerIconOffer(const std::string& offerId) const;
  // Milliseconds left of the active icon offer `offerId` (negative once passed). Throws std::runtime_error
  // when it is not the active icon offer or has no special record.
  [[nodiscard]] int64_t GetIconOfferTimer(const std::string& offerId) const;
  // Its pack was bought: the icon goes, no discard is counted.
  void TryHideSpecialIconOffer(const std::string& offerId);
  bool TryGetSpecialOfferConfig(const std::string& offerId, const Data::SpecialOfferConfig*& config) const;
  [[nodiscard]] bool IsCloseConfirmOffer(const std::string& offerId) const;
  [[nodiscard]] bool IsOnlyNowOffer(const std::string& offerId) const;
  // Opaque white without a colour of the status.
  [[nodiscard]] TW::RH::Common::Color GetTitleColor(OfferStatus status) const;
  [[nodiscard]] const Offer* GetOfferState(const std::string& offerId) const;
  [[nodiscard]] const OfferManagerState& State() const { return *state_; }

  void Tick(TimeManagement::Timestamp now) override;
  void Dispose() override;

 protected:
  void CreateNewState() override { state_ = std::make_shared<OfferManagerState>(); }
  void OnStateLoaded() override;

 private:
  [[nodiscard]] int64_t Now() const;
  Offer* FindOffer(const std::string& offerId);
  [[nodiscard]] const Data::OfferConfig* TryGetOfferConfig(const std::string& offerId) const;
  [[nodiscard]] const Data::SpecialOfferConfig* SpecialOffer(const std::string& offerId) const;
  [[nodiscard]] bool IsSpecialOfferAvailableByDate(const Data::SpecialOfferConfig& config) const;
  [[nodiscard]] bool CheckOfferConditions(const std::vector<Data::OfferCondition>& conditions) const;
  [[nodiscard]] bool CheckCondition(const Data::OfferCondition& condition) const;
  // Throws std::runtime_error without an offer pack of the id.
  void ActivateOffer(Offer& offer, const Data::OfferConfig& config);
  void CheckIconOffer();

  void BoughtOffer(const Shop::Events::OfferBoughtEvent& e);
  void OnOfferTimeIsOver(const Shop::Events::OfferTimeIsOverEvent& e);
  void DiscardOffer(const Events::DiscardOfferEvent& e);

  std::shared_ptr<const Data::OfferDataContainer> data_;
  Services services_;
  // Moment -> its trigger ids in table order.
  std::map<OfferTriggers, std::vector<std::string>> moments_;
  // Offer id -> its entry's place in the saved list, built at load (the list does not change after).
  std::unordered_map<std::string, size_t> index_;
  // Offers left out at set-up: no offer pack of the id.
  std::vector<std::string> withoutPack_;
};

}  // namespace TW::RH::CoreLogic::Offer
