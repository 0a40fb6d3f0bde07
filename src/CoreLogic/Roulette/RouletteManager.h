// The equipment roulette of the hub: the soft price of a paid spin (growing with every paid spin), the
// spins for a rewarded video, the timer after which both reset, and the equipment prize of a slot.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Equipment/EquipmentType.h"
#include "CoreLogic/Equipment/Rarity.h"
#include "CoreLogic/Rewards/RewardsManager.h"
#include "CoreLogic/Roulette/RouletteCommonData.h"
#include "CoreLogic/Roulette/RouletteRewardData.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Roulette {

struct RouletteState : StateLoading::JsonState<RouletteState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.Roulette.RouletteState";
  // The soft price of the next paid spin.
  int64_t SoftPrice = 0;
  // Video spins since the last reset.
  int32_t AdsSpinCount = 0;
  // Game-clock time of the next reset, milliseconds since 1970 UTC.
  int64_t ResetDayTimeStamp = 0;

  // Keys: CoreLogic/Roulette/RouletteFields.cpp
  static const Json::Fields<RouletteState>& JsonFields();
};

class RouletteManager final : public StateManager<RouletteState> {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::RouletteManager;
  // The source tag of the prizes.
  static constexpr std::string_view kRewardSource = "EquipmentRoulette";

  // `clock` is the game clock; the advertising gate is looked up on first use.
  RouletteManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                  std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                  std::shared_ptr<Defaults::DefsManager> defs,
                  std::shared_ptr<Currency::CurrencyManager> currency,
                  std::shared_ptr<Rewards::RewardsManager> rewards,
                  std::shared_ptr<TimeManagement::TimeTool> clock,
                  Container::LazyDependency<Advertisement::AdvertisementManager> advertisement);

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  // Resets when the timer has run out; the window calls it each time it is set up.
  void TryUpdateState();
  // From now to the next reset, in milliseconds (negative once it has passed).
  [[nodiscard]] TimeManagement::Timestamp RemainingTime() const;
  [[nodiscard]] bool HasSoftSpin() const {
    return currency_->CanSpend(Currency::CurrencyType::Soft, state_->SoftPrice);
  }
  [[nodiscard]] int64_t GetSoftSpinPrice() const { return state_->SoftPrice; }
  // Pays the price; the next price is the factor times this one, truncated. The reset time stays.
  bool TryToSoftSpin();
  [[nodiscard]] bool HasAdSpin() const { return state_->AdsSpinCount < common_.MaxAds; }
  // Asks for a rewarded video; once it ends with its reward, `onSuccess` runs, the video spin is counted
  // and the reset moves to the configured hours from now. A failed video changes nothing.
  void AdSpin(std::function<void()> onSuccess);
  // The prize of the first row of the rarity for the slot's type, credited at once under
  // "EquipmentRoulette" and returned for display. A rarity without a row throws std::out_of_range
  // naming "rarity"; a type other than weapon, armour, ring or pet names "equipmentType".
  std::shared_ptr<Rewards::RewardItems> GetReward(Equipment::EquipmentType rouletteSlotEquipmentType,
                                                  Equipment::Rarity currentRarity);
  // Whether GetReward has a prize for the slot's type at the rarity (it throws otherwise).
  [[nodiscard]] bool HasReward(Equipment::EquipmentType rouletteSlotEquipmentType,
                               Equipment::Rarity currentRarity) const;

  void Dispose() override {}

 protected:
  void CreateNewState() override;

 private:
  void Reset();
  [[nodiscard]] const Rewards::RewardTable* FindRewardTable(Equipment::EquipmentType type,
                                                            Equipment::Rarity rarity) const;

  std::shared_ptr<Currency::CurrencyManager> currency_;
  std::shared_ptr<Rewards::RewardsManager> rewards_;
  std::shared_ptr<TimeManagement::TimeTool> clock_;
  Container::LazyDependency<Advertisement::AdvertisementManager> advertisement_;
  RouletteCommonData common_;
  std::vector<RouletteRewardData> rewardRows_;
};

}  // namespace TW::RH::CoreLogic::Roulette
