// The talents model: the learned level of every kind, the overall talent level (their sum) that prices
// the next upgrade and gates the rows that may be bought, and the choice of the kind an upgrade raises.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Common/Events/EventManager.h"
#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "Common/SystemRandom.h"
#include "CoreLogic/Currency/CurrencyType.h"
#include "CoreLogic/Talents/TalentBase.h"
#include "CoreLogic/Talents/TalentCommonData.h"
#include "CoreLogic/Talents/TalentProgressionData.h"

namespace TW::RH::CoreLogic::Talents {

// The saved learned levels, keyed by the kinds' names; 0 = not learned.
struct TalentProgressionState {
  OrderedMap<TalentType, int32_t> Talents;

  // Keys: CoreLogic/Talents/TalentsFields.cpp
  static const Json::Fields<TalentProgressionState>& JsonFields();
};

class TalentProgression {
 public:
  // Builds the kinds from the talent rows (in the order of each kind's first row) and the prices by
  // overall level, then gives every kind without a saved level the level 0. A missing state throws
  // std::invalid_argument; two rows of one kind and level, two prices of one level or a price id that
  // is not a whole number throw std::invalid_argument. `random` draws the kind an upgrade raises.
  TalentProgression(std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                    const std::vector<TalentCommonData>& talents,
                    const std::vector<TalentProgressionData>& prices,
                    std::shared_ptr<TalentProgressionState> state,
                    std::shared_ptr<TW::RH::Common::SystemRandom> random);

  // Parameter `statId` of the kind at its learned level; 0 for a kind without object or saved level.
  [[nodiscard]] float GetTalentParam(TalentType type, int32_t statId) const;

  [[nodiscard]] float MaxHealth() const { return GetTalentParam(TalentType::Strength, 0); }
  [[nodiscard]] float Damage() const { return GetTalentParam(TalentType::Power, 0); }
  [[nodiscard]] float HealingEffect() const { return GetTalentParam(TalentType::Recover, 0); }
  [[nodiscard]] float CollisionResistance() const { return GetTalentParam(TalentType::IronBulwark, 0); }
  [[nodiscard]] float AttackSpeed() const { return GetTalentParam(TalentType::Agile, 0); }
  [[nodiscard]] float Inspire() const { return GetTalentParam(TalentType::Inspire, 0); }
  [[nodiscard]] float EquipmentCharacteristic() const {
    return GetTalentParam(TalentType::EnhanceEquipment, 0) / 100.0f;
  }
  [[nodiscard]] float SoftCurrencyTimeReward() const { return GetTalentParam(TalentType::TimeReward, 0); }
  [[nodiscard]] float ScrollTimeReward() const { return GetTalentParam(TalentType::TimeReward, 1); }
  [[nodiscard]] float HeroProgressCurrencyTimeReward() const {
    return GetTalentParam(TalentType::TimeReward, 2);
  }
  [[nodiscard]] float Ability() const { return GetTalentParam(TalentType::Glory, 0); }
  [[nodiscard]] float Range() const { return GetTalentParam(TalentType::Range, 0); }
  [[nodiscard]] float Vampirism() const { return GetTalentParam(TalentType::Vampirism, 0); }
  [[nodiscard]] float Regeneration() const { return GetTalentParam(TalentType::Regeneration, 0); }
  [[nodiscard]] float CriticalChance() const {
    return GetTalentParam(TalentType::CriticalChance, 0) / 100.0f;
  }

  // The overall talent level: the upgrades bought so far.
  [[nodiscard]] int32_t Level() const { return level_; }
  // The number of price rows.
  [[nodiscard]] int32_t MaxLevel() const { return static_cast<int32_t>(prices_.size()); }
  // The price of the upgrade at an overall level: Soft and 0 without a row.
  [[nodiscard]] Currency::CurrencyType GetCurrencyType(int32_t level) const;
  [[nodiscard]] Currency::CurrencyType GetCurrencyType() const { return GetCurrencyType(level_); }
  [[nodiscard]] int32_t GetCurrencyCost(int32_t level) const;
  [[nodiscard]] int32_t GetCurrencyCost() const { return GetCurrencyCost(level_); }

  // 0 for a kind without a saved level.
  [[nodiscard]] int32_t GetTalentLevel(TalentType type) const;
  [[nodiscard]] const TalentBase* GetTalentData(TalentType type) const;

  // The kinds that may be raised at an overall level, in the kinds' order: a kind whose next row is
  // enabled and open (required level at most `talentLevel`). A next row that opens at exactly
  // `talentLevel` is a forced step: the first such kind is the only one offered.
  [[nodiscard]] std::vector<TalentType> GetAvailableTalent(int32_t talentLevel) const;
  [[nodiscard]] std::vector<TalentType> GetAvailableTalent() const { return GetAvailableTalent(level_); }
  // A uniform choice; `list` must not be empty.
  [[nodiscard]] TalentType GetRandomTalent(const std::vector<TalentType>& list) const;
  // Raises the overall level and the kind's level by one, without a price, and pushes
  // ReloadCharacterEvent.
  void UpgradeTalent(TalentType type);

  void SetRandom(std::shared_ptr<TW::RH::Common::SystemRandom> random) { random_ = std::move(random); }

 private:
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<TalentProgressionState> state_;
  std::shared_ptr<TW::RH::Common::SystemRandom> random_;
  OrderedMap<TalentType, std::unique_ptr<TalentBase>> talents_;
  std::map<int32_t, TalentProgressionData> prices_;
  int32_t level_ = 0;
};

}  // namespace TW::RH::CoreLogic::Talents
