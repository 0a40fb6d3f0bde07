/*
 * Runs the roulette on settings copied once from the definitions and on a small state holding
 * price, video count and reset time. Paid spins raise the price, rewarded videos raise the count,
 * and TryUpdateState puts both back when the time has come. Neither spin method picks or pays a
 * prize; that is left to GetReward, which goes through the rewards manager. The state must be
 * loaded or created before price, count or timer are used.
 */
#include "CoreLogic/Roulette/RouletteManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Common/MathUtils.h"
#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Defaults/Data/CommonData.h"

namespace TW::RH::CoreLogic::Roulette {

RouletteManager::RouletteManager(std::shared_ptr<StateLoading::IStateProvider> state,
                                 std::shared_ptr<ILog> log,
                                 std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                                 std::shared_ptr<Defaults::DefsManager> defs,
                                 std::shared_ptr<Currency::CurrencyManager> currency,
                                 std::shared_ptr<Rewards::RewardsManager> rewards,
                                 std::shared_ptr<TimeManagement::TimeTool> clock,
                                 Container::LazyDependency<Advertisement::AdvertisementManager> advertisement)
    : StateManager(std::move(state), std::move(log), std::move(eventManager)),
      currency_(std::move(currency)),
      rewards_(std::move(rewards)),
      clock_(std::move(clock)),
      advertisement_(std::move(advertisement)) {
  // The conditional yields a temporary, which the const reference keeps alive until the
  // constructor ends.
  const auto& common = defs ? defs->CommonData() : nullptr;
  if (common && common->RouletteCommonData()) {
    common_ = *common->RouletteCommonData();
  } else {
    // The defaults then stay in force: a reset gives price 0 and no wait, and HasAdSpin is false
    // because 0 < 0 fails.
    Debug::LogError("RouletteManager: the definitions have no roulette settings");
  }
  // Without rows the list stays empty, and GetReward throws "rarity" for every request.
  if (common && common->RouletteRewardData()) rewardRows_ = *common->RouletteRewardData();
}

void RouletteManager::Reset() {
  state_->SoftPrice = common_.BasePrice;
  state_->AdsSpinCount = 0;
  // The wait counts from now: with ResetHours 24 the stored value is the current time plus
  // 86,400,000 ms.
  state_->ResetDayTimeStamp =
      (clock_->GetTimestamp() + TimeManagement::Timestamp::FromHours(common_.ResetHours)).value;
}

void RouletteManager::CreateNewState() {
  state_ = std::make_shared<RouletteState>();
  Reset();
}

void RouletteManager::TryUpdateState() {
  // Exactly zero already counts as expired. However many periods have passed, one reset is made
  // and the new wait starts now.
  if (RemainingTime().value <= 0) Reset();
}

TimeManagement::Timestamp RouletteManager::RemainingTime() const {
  return TimeManagement::Timestamp(state_->ResetDayTimeStamp) - clock_->GetTimestamp();
}

bool RouletteManager::TryToSoftSpin() {
  // The payment comes first, at the current price, so a refused one leaves the price unchanged.
  if (!currency_->TryToSpendCurrency(Currency::CurrencyType::Soft, state_->SoftPrice)) return false;
  // With a factor of 1.5, a price of 100 goes to 150, 225 and then 337 (337.5 truncated).
  state_->SoftPrice = TW::RH::Common::ClampToInt64(
      static_cast<double>(common_.PriceMultiplier * static_cast<float>(state_->SoftPrice)));
  return true;
}

void RouletteManager::AdSpin(std::function<void()> onSuccess) {
  const auto advertisement = advertisement_.Value();
  if (!advertisement) {
    Debug::LogError("RouletteManager: no advertising to ask for a video spin");
    return;
  }
  // The answer may come after this manager is gone; the record it changes is kept alive with it.
  advertisement->TryToShowRewarded(
      Advertisement::AdvertisementManager::VideoRewarded,
      [state = state_, clock = clock_, hours = common_.ResetHours,
       onSuccess = std::move(onSuccess)](bool success) {
        if (!success) return;
        // Runs before the count and timer change, so the callback still sees the old values: with
        // MaxAds 3 and two videos used, HasAdSpin is still true inside it.
        if (onSuccess) onSuccess();
        ++state->AdsSpinCount;
        // Restarts the full wait, which also postpones the price reset: with one hour left of 24,
        // it is 24 again.
        state->ResetDayTimeStamp =
            (clock->GetTimestamp() + TimeManagement::Timestamp::FromHours(hours)).value;
      },
      Advertisement::AdvertisingPlacementType::Roulette, Advertisement::TypeReward::RouletteSpin, 1);
}

const Rewards::RewardTable* RouletteManager::FindRewardTable(Equipment::EquipmentType type,
                                                             Equipment::Rarity rarity) const {
  const RouletteRewardData* row = nullptr;
  for (const auto& candidate : rewardRows_) {
    if (candidate.Rarity == rarity) {
      row = &candidate;
      break;
    }
  }
  if (row == nullptr) return nullptr;
  switch (type) {
    case Equipment::EquipmentType::Weapon:
      // Points into rewardRows_, which is filled only in the constructor, so the pointer must not
      // outlive the manager.
      return &row->Weapon;
    case Equipment::EquipmentType::Armor:
      return &row->Armor;
    case Equipment::EquipmentType::Ring:
      return &row->Ring;
    case Equipment::EquipmentType::Pet:
      return &row->Pet;
    default:
      return nullptr;
  }
}

bool RouletteManager::HasReward(Equipment::EquipmentType rouletteSlotEquipmentType,
                                Equipment::Rarity currentRarity) const {
  // An empty table still counts as a prize here, since only the pointer is tested.
  return FindRewardTable(rouletteSlotEquipmentType, currentRarity) != nullptr;
}

std::shared_ptr<Rewards::RewardItems> RouletteManager::GetReward(
    Equipment::EquipmentType rouletteSlotEquipmentType, Equipment::Rarity currentRarity) {
  const Rewards::RewardTable* table = FindRewardTable(rouletteSlotEquipmentType, currentRarity);
  if (table == nullptr) {
    // The lookup returns null both for a missing row and for an unsupported type; this second scan
    // tells which one to name.
    const bool hasRow = std::any_of(rewardRows_.begin(), rewardRows_.end(),
                                    [&](const auto& row) { return row.Rarity == currentRarity; });
    throw std::out_of_range(hasRow ? "equipmentType" : "rarity");
  }
  auto reward = rewards_->ConvertToReward(*table);
  rewards_->ApplyReward(*reward, std::string(kRewardSource));
  return reward;
}

}  // namespace TW::RH::CoreLogic::Roulette

namespace TW::RH::CoreLogic::Container {

void RegisterRouletteManager(ServiceCollection& services) {
  services.AddSingleton<Roulette::RouletteManager>();
}

}  // namespace TW::RH::CoreLogic::Container
