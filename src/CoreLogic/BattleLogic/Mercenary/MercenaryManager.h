// The mercenaries and their altar. Each kind is bought level by level; from level 1 it gathers its
// currency into two buffers with caps of their own: online, one step per period of the game clock
// (Tick), and offline, worked out once at start-up from the device's UTC clock (CalculateOfflineReward).
// The hero empties a mercenary's buffers at its spot; a mercenary at its last level goes to the altar,
// whose traits (offline cap, online cap, places) are bought with blood essence and which collects all
// its mercenaries at once with a multiplier.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Math/Vector.h"
#include "Common/Signal.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/Mercenary/MercenariesState.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/ITickable.h"
#include "CoreLogic/Mercenary/Data/MercenaryDataContainer.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TimeManagement/SystemClock.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::BattleLogic::Mercenary {

class MercenaryManager final : public StateManager<MercenariesState>, public ITickable {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::MercenaryManager;
  using Data = CoreLogic::Mercenary::Data::MercenaryDataContainer;
  using UpgradeType = AltarUpgradeData::UpgradeType;

  // The altar window's view of the three traits: the rows at each trait's level and the next; a next
  // row is none at the trait's last level.
  struct AltarUpgradesState {
    AltarUpgradeData OfflineCurrentData;
    std::optional<AltarUpgradeData> OfflineNextData;
    AltarUpgradeData OnlineCurrentData;
    std::optional<AltarUpgradeData> OnlineNextData;
    AltarUpgradeData RosterCurrentData;
    std::optional<AltarUpgradeData> RosterNextData;
  };

  // `clock` is the game clock, `systemClock` the device's UTC clock; the battle manager (the hero's
  // level) is looked up on first use.
  MercenaryManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                   std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                   std::shared_ptr<const Data> data, std::shared_ptr<Currency::CurrencyManager> currency,
                   std::shared_ptr<TimeManagement::TimeTool> clock,
                   std::shared_ptr<TimeManagement::SystemClock> systemClock,
                   Container::LazyDependency<BattleManager> battle)
      : StateManager(std::move(state), std::move(log), std::move(eventManager)),
        data_(std::move(data)),
        currency_(std::move(currency)),
        clock_(std::move(clock)),
        systemClock_(std::move(systemClock)),
        battle_(std::move(battle)) {}

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  // ---- queries
  // None for an unknown kind.
  [[nodiscard]] MercenaryState* GetMercenaryStateByType(std::string_view typeId);
  // The first step row, in table order, of that kind and level; none without one.
  [[nodiscard]] const CoreLogic::Mercenary::Data::MercenaryData* GetMercenaryData(std::string_view typeId,
                                                                                  int32_t level) const;
  // Throws std::out_of_range for a kind the definitions do not have.
  [[nodiscard]] const CoreLogic::Mercenary::Data::MercenaryCommonData& GetCommonDataByType(
      std::string_view typeId) const;
  [[nodiscard]] bool IsNeedHeroLevel(const CoreLogic::Mercenary::Data::MercenaryData& data) const {
    return HeroLevel() < data.HeroLevel;
  }
  [[nodiscard]] bool IsMercenaryUpgradedToLastLevel(std::string_view typeId);
  [[nodiscard]] bool IsMercenaryUpgradedToLastLevel(const MercenaryState& state) const {
    return state.CurrentLevel >= GetCommonDataByType(state.MercenaryType).MaxLevel;
  }
  [[nodiscard]] bool HasAnyMercenary() const;
  // Both buffers full; false at the altar or at level 0.
  [[nodiscard]] bool IsMercenaryCollectFullSize(std::string_view mercenaryId);
  [[nodiscard]] bool IsAltarEnableByLevel() const { return HeroLevel() >= data_->AltarCommon.HeroLevel; }
  [[nodiscard]] bool IsMercenaryPlacedAtAltar(std::string_view mercenaryId) const {
    return GetAltarPlacedMercenaryIndex(mercenaryId) >= 0;
  }
  // The place index, or -1.
  [[nodiscard]] int32_t GetAltarPlacedMercenaryIndex(std::string_view mercenaryId) const;
  // The number of places at the roster level; throws std::out_of_range without that row.
  [[nodiscard]] int32_t GetAltarRosterValue() const;
  // 0 while the altar is closed.
  [[nodiscard]] int32_t GetAltarAvailablePlaces() const;
  // `placeIndex` (always set) is the number of placed mercenaries.
  [[nodiscard]] bool CanPlaceMercenaryAtAltar(int32_t& placeIndex) const;
  // The trait values at their levels; throw std::out_of_range("No offline altar upgrade data for level
  // {0}") / ("No online ...") without that row.
  [[nodiscard]] int64_t GetAltarOfflineMaxCollectAmount() const;
  [[nodiscard]] int64_t GetAltarOnlineMaxCollectAmount() const;
  // Throws std::out_of_range("No altar {0} upgrade data for current level : {1}") without a current row.
  [[nodiscard]] AltarUpgradesState GetAltarUpgradesData() const;
  // How many more roster levels must be bought before the places grow; false (0) when no further row
  // gives more.
  [[nodiscard]] bool TryGetLevelsToIncreasingRosterValue(const AltarUpgradeData& rosterCurrentUpgradeState,
                                                         int32_t& levels) const;
  // The fill of an altar trait's button: the roster level's share of the last, or the placed
  // mercenaries' online or offline buffers over their caps; 0 when the divisor is 0.
  [[nodiscard]] float GetRewardCollectingPercent(UpgradeType upgradeType) const;
  // Both buffers of the placed mercenaries times the plain (or the video) multiplier, truncated.
  [[nodiscard]] int64_t GetAllAltarMercenariesCollectAmount(bool forRv) const;
  [[nodiscard]] int64_t GetAllMercenariesCollectAmount() const;
  [[nodiscard]] bool CanShowAltarBanner() const;
  void SetAltarBannerTimestamp() { state_->AltarState.LastBannerShowingTimestamp = clock_->GetTimestamp(); }
  [[nodiscard]] bool CanBuy(Currency::CurrencyType currencyType, int64_t cost) const {
    return currency_->CanSpend(currencyType, cost);
  }

  // ---- actions
  // Buys the next level of a kind when the hero's level allows it and the wallet pays.
  void UpgradeLevelMercenarySpotByType(std::string_view typeId);
  // Applies a paid level.
  void UpgradeLevelMercenarySpot(MercenaryState& mercenaryState);
  // Buys the trait level of the row (the next level of one trait).
  void UpgradeAltar(const AltarUpgradeData& nextUpgradeData);
  void PlaceMercenaryAtAltar(std::string_view mercenaryId);
  void AddAwaitingMercenaryToAltar(std::string_view mercenaryId);
  // The hero reached the spot: both buffers are paid out as they are.
  void CollectSpotByType(std::string_view typeId, Vector3 position);
  // Both buffers of one mercenary times `multiplier`, truncated; nothing (buffers kept) when that is 0.
  void CollectAllCurrency(MercenaryState& mercenaryState, std::string_view from, float multiplier);
  void CollectAllFromAltar(bool forRv);
  void CollectAllFromAltarBanner();
  void ApplyBloodEssenceRewardForRV(int64_t value) {
    currency_->AddCurrencyAmount(Currency::CurrencyType::BloodEssence, value);
  }
  // Once at start-up, after the set-up of the managers: what the mercenaries gathered while the game was
  // closed, from the device's UTC clock. The elapsed periods are counted directly, never one by one.
  void CalculateOfflineReward();
  // One online step at most, when the game clock has reached the next step's time.
  void Tick(TimeManagement::Timestamp now) override;

  // Raised after every online step.
  [[nodiscard]] Signal<>& MercenariesCurrencyValueChanged() { return currencyValueChanged_; }
  [[nodiscard]] const MercenariesState& State() const { return *state_; }

  void Dispose() override {}

 protected:
  void CreateNewState() override;
  void OnStateLoaded() override;

 private:
  [[nodiscard]] int32_t HeroLevel() const;
  [[nodiscard]] const CoreLogic::Mercenary::Data::MercenarySettingsData& Settings() const {
    return data_->MercenarySettings;
  }
  // The caps from the altar's traits or the settings; buffers above them are cut.
  void UpdateMercenaryStats(MercenaryState& mercenaryState);
  // The first `count` waiting kinds, `count` being at most the free places.
  [[nodiscard]] std::vector<std::string> AwaitingForPlaces(int32_t places) const;
  void Credit(const MercenaryState& mercenaryState, int64_t amount);
  [[nodiscard]] static int64_t Truncated(int64_t amount, float multiplier);

  std::shared_ptr<const Data> data_;
  std::shared_ptr<Currency::CurrencyManager> currency_;
  std::shared_ptr<TimeManagement::TimeTool> clock_;
  std::shared_ptr<TimeManagement::SystemClock> systemClock_;
  Container::LazyDependency<BattleManager> battle_;
  std::vector<std::string> changed_;
  bool initialised_ = false;
  Signal<> currencyValueChanged_;
};

}  // namespace TW::RH::CoreLogic::BattleLogic::Mercenary
