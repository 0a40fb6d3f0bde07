// The energy meter: a saved count that renews by one unit per period up to a maximum (raised by the
// battle pass) and that rewards may push past it, with the day's advertising views. Renewal runs when
// asked and makes up for every whole period since the last due time, the game closed or not.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "CoreLogic/BattlePass/IBattlePassFeatures.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Energy/EnergyData.h"
#include "CoreLogic/Energy/Events/EnergyEvents.h"
#include "CoreLogic/Energy/IEnergyManager.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TimeManagement/IDayRestored.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Advertisement {
class AdvertisementManager;
}

namespace TW::RH::CoreLogic::Energy {

struct EnergyState : StateLoading::JsonState<EnergyState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.Energy.EnergyState";
  int32_t Energy = 0;
  // When the next unit is due, milliseconds since 1970 UTC; 0 when none is pending.
  int64_t RenewTime = 0;
  // Advertising views left today.
  int32_t AdViews = 0;

  // Keys: CoreLogic/Energy/EnergyFields.cpp
  static const Json::Fields<EnergyState>& JsonFields();
};

class EnergyManager final : public StateManager<EnergyState>, public IEnergyManager {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::EnergyManager;

  // `clock` is the game clock; `wallet` pays the purchases. The battle pass, the daily restore and the
  // adverts are looked up on first use; without them the maximum is the definitions', the views are not
  // restored daily and no energy is bought for an advert.
  EnergyManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                std::shared_ptr<Defaults::DefsManager> defs, std::shared_ptr<TimeManagement::TimeTool> clock,
                std::shared_ptr<Currency::CurrencyManager> wallet,
                Container::LazyDependency<BattlePass::IBattlePassFeatures> battlePass,
                Container::LazyDependency<TimeManagement::IDayRestored> dayRestored,
                Container::LazyDependency<Advertisement::AdvertisementManager> ads)
      : StateManager(std::move(state), std::move(log), std::move(eventManager)),
        defs_(std::move(defs)),
        clock_(std::move(clock)),
        wallet_(std::move(wallet)),
        battlePass_(std::move(battlePass)),
        dayRestored_(std::move(dayRestored)),
        ads_(std::move(ads)) {}

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  [[nodiscard]] int32_t Energy() const { return state_->Energy; }
  // Stores max(0, value).
  void SetEnergy(int32_t value) { state_->Energy = std::max(0, value); }
  [[nodiscard]] int32_t CountAdsViews() const { return state_->AdViews; }
  void SetCountAdsViews(int32_t value) { state_->AdViews = std::max(0, value); }
  [[nodiscard]] TimeManagement::Timestamp RenewTime() const {
    return TimeManagement::Timestamp(state_->RenewTime);
  }
  void SetRenewTime(TimeManagement::Timestamp value) { state_->RenewTime = value.value; }

  [[nodiscard]] int32_t EnergyGoldCost() const { return data_.EnergyGoldCost; }
  [[nodiscard]] int32_t EnergyGoldAmount() const { return data_.EnergyGoldAmount; }
  [[nodiscard]] int32_t EnergyAdAmount() const { return data_.EnergyADAmount; }

  // The definitions' maximum, or the battle pass's when that is larger.
  [[nodiscard]] int32_t CalculateMaxEnergy() const;
  // Energy becomes max(0, energy + amount), with no upper limit; saves and raises OnStateChanged.
  void AddEnergy(int32_t amount) override;
  // Adds one unit per period due since RenewTime, each next due time counted from the previous one, up
  // to the maximum. True while the energy stays below the maximum.
  bool TryToRenewEnergy();
  // RenewTime becomes 0 at the maximum; otherwise, unless a later due time is pending, time + period.
  void UpdateRenewTime(TimeManagement::Timestamp time);
  // The time left to the next unit, as a date-time counted from 1970-01-01 UTC ("mm:ss" on the panel).
  [[nodiscard]] TimeManagement::DateTime GetRenewTime() const;
  // True while the meter is below its maximum, that is, while it refills.
  [[nodiscard]] bool IsEnergyFilledUp() const { return state_->Energy < CalculateMaxEnergy(); }
  void RestoreViews() { state_->AdViews = std::max(0, data_.EnergyADCount); }

  // The wallet holds the price of a purchase (and the definitions sell a positive amount for it).
  [[nodiscard]] bool CanBuyEnergyForHard() const;
  // Buys EnergyGoldAmount for EnergyGoldCost hard currency, past the maximum as a reward goes. What was
  // paid and what was bought reach the disk in one commit before OnBoughtEnergyForHard tells the panel.
  // False, and nothing changes, when the wallet holds too little.
  bool TryToBuyEnergyForHard();
  // One of the day's views is left (and an advert pays a positive amount).
  [[nodiscard]] bool CanBuyEnergyForAds() const;
  // Shows a rewarded advert for one of the day's views; when it is watched, EnergyAdAmount is added and
  // committed with the view spent before OnBoughtEnergyForAds. `done` (may be empty) gets whether energy
  // was bought, exactly once. False when no advert is asked for (no view left, or no adverts).
  bool TryToBuyEnergyForAds(std::function<void(bool)> done);

  [[nodiscard]] Signal<>& OnStateChanged() { return onStateChanged_; }
  // OnSpendEnergy tells of an offer that spends energy, which no offer of the game does; the purchases
  // above raise the other two.
  [[nodiscard]] Signal<std::function<void()>>& OnSpendEnergy() { return onSpendEnergy_; }
  [[nodiscard]] Signal<int32_t>& OnBoughtEnergyForHard() { return onBoughtEnergyForHard_; }
  [[nodiscard]] Signal<int32_t>& OnBoughtEnergyForAds() { return onBoughtEnergyForAds_; }

  void Dispose() override { dayConnection_.Disconnect(); }

 protected:
  void CreateNewState() override { state_ = std::make_shared<EnergyState>(); }
  void OnStateLoaded() override;

 private:
  // Adds what was bought, tells the quests how, and commits the purchase's records together.
  void CreditPurchase(int32_t amount, Events::EnergyGetKind kind);

  std::shared_ptr<Defaults::DefsManager> defs_;
  std::shared_ptr<TimeManagement::TimeTool> clock_;
  std::shared_ptr<Currency::CurrencyManager> wallet_;
  Container::LazyDependency<BattlePass::IBattlePassFeatures> battlePass_;
  Container::LazyDependency<TimeManagement::IDayRestored> dayRestored_;
  Container::LazyDependency<Advertisement::AdvertisementManager> ads_;
  // Cleared when the manager goes, so an advert answering later credits nothing.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  EnergyData data_;
  Connection dayConnection_;
  Signal<> onStateChanged_;
  Signal<std::function<void()>> onSpendEnergy_;
  Signal<int32_t> onBoughtEnergyForHard_;
  Signal<int32_t> onBoughtEnergyForAds_;
};

}  // namespace TW::RH::CoreLogic::Energy
