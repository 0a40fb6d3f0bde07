// The fortune teller's wheel: composes a wheel of the chapter's prizes for one kind of wheel, draws its
// winner before it turns, keeps the wheel in the session record until its prize is applied or the visit
// ends (so a restart shows the same wheel), and applies the prize.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Common/SystemRandom.h"
#include "CoreLogic/BattleLogic/Abilities/AbilitySystem.h"
#include "CoreLogic/BattleLogic/LuckyWheel/LuckyWheelItems.h"
#include "CoreLogic/BattleLogic/SessionSystemsState.h"
#include "CoreLogic/Tutorial/ITutorialManager.h"

namespace TW::RH::CoreLogic::BattleLogic::LuckyWheel {

using ItemsByType = std::map<LuckyWheelType, std::vector<std::shared_ptr<const LuckyWheelItemData>>>;

struct LuckyWheelWorkResult {
  // The wheel's prizes in segment order.
  std::vector<std::shared_ptr<const RewardItemBase>> Items;
  std::shared_ptr<const RewardItemBase> WinItem;

  // The winner's position among the items (by identity), or -1.
  [[nodiscard]] int32_t WinItemIndex() const;
};

// One ability list of a wheel: the segment it gives is drawn by weight among the items of the stage.
class LuckyWheelRandomAbilityProvider {
 public:
  explicit LuckyWheelRandomAbilityProvider(
      std::vector<std::shared_ptr<const WeightedAbilityRewardItem>> items)
      : items_(std::move(items)) {}
  // None when no item of the list stands at `stage`.
  [[nodiscard]] std::shared_ptr<const WeightedAbilityRewardItem> GetItem(TW::RH::Common::SystemRandom& random,
                                                                         int32_t stage) const;
  // Removes the first item of that ability; false when there is none.
  bool Remove(const std::string& abilityId);
  [[nodiscard]] const std::vector<std::shared_ptr<const WeightedAbilityRewardItem>>& Items() const {
    return items_;
  }

 private:
  std::vector<std::shared_ptr<const WeightedAbilityRewardItem>> items_;
};

// The prizes of one kind of wheel: its currency items in definition order and one ability list per
// list id, from 0 without gaps.
class LuckyWheelProvider {
 public:
  // Throws std::out_of_range for an item of an unknown reward type.
  explicit LuckyWheelProvider(const std::vector<std::shared_ptr<const LuckyWheelItemData>>& items);
  // One ability segment per ability list, then the currency items of the stage.
  [[nodiscard]] std::vector<std::shared_ptr<const RewardItemBase>> GetElements(
      TW::RH::Common::SystemRandom& random, int32_t stage) const;
  [[nodiscard]] std::vector<LuckyWheelRandomAbilityProvider>& AbilityProviders() { return abilities_; }

 private:
  std::vector<std::shared_ptr<const RewardItemBase>> base_;
  std::vector<LuckyWheelRandomAbilityProvider> abilities_;
};

class LuckyWheelSystem {
 public:
  using CrystalsBattle = std::function<float()>;

  // `tutorial` may be none (no fixed abilities).
  LuckyWheelSystem(std::shared_ptr<LuckyWheelSystemState> state, const ItemsByType& items,
                   Abilities::RewardApplier& rewardApplier, CrystalsBattle crystalsBattle,
                   const Tutorial::ITutorialManager* tutorial);

  // The saved wheel when one is pending (nothing drawn), else a new wheel with a uniformly drawn
  // winner; the wheel is saved into the state either way.
  [[nodiscard]] std::shared_ptr<const LuckyWheelWorkResult> GenerateWorkResult(
      LuckyWheelType type, TW::RH::Common::SystemRandom& random);
  // Applies the winner of the last wheel produced, once; any other result is ignored.
  void ApplyResult(const LuckyWheelWorkResult& result);
  // The visit is over: the next opening draws a new wheel.
  void Clear();
  [[nodiscard]] bool CanGenerateLuckyWheelFor(LuckyWheelType type) const { return providers_.contains(type); }
  void RemoveAbility(const std::string& abilityId);
  // Throws std::out_of_range for a reward type that has no wheel item.
  [[nodiscard]] std::shared_ptr<const RewardItemBase> SpecifyReward(const RewardItemBase& item) const;

 private:
  void ApplyTutorialAbilities(std::vector<std::shared_ptr<const RewardItemBase>>& items) const;
  [[nodiscard]] std::shared_ptr<const LuckyWheelWorkResult> RestoreSaved();
  void ApplyReward(const RewardItemBase& item);

  std::shared_ptr<LuckyWheelSystemState> state_;
  std::map<LuckyWheelType, LuckyWheelProvider> providers_;
  Abilities::RewardApplier& rewardApplier_;
  CrystalsBattle crystalsBattle_;
  const Tutorial::ITutorialManager* tutorial_;
  std::shared_ptr<const LuckyWheelWorkResult> lastResult_;
};

}  // namespace TW::RH::CoreLogic::BattleLogic::LuckyWheel
