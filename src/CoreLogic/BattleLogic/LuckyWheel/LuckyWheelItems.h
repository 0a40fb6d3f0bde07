// The prizes of the fortune teller's wheel: the items a chapter defines for each wheel (currency
// amounts and abilities, weighted per ability list), and the items that stand on a composed wheel.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "Common/Math/Color.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/BattleLogic/LuckyWheel/LuckyWheelType.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::BattleLogic::LuckyWheel {

enum class RewardType : int32_t { SoftCurrency = 0, HardCurrency = 1, Ability = 2 };

}  // namespace TW::RH::CoreLogic::BattleLogic::LuckyWheel

namespace TW::RH::Common {

template <>
inline constexpr bool kNamedEnum<CoreLogic::BattleLogic::LuckyWheel::RewardType> = true;

}  // namespace TW::RH::Common

namespace TW::RH::CoreLogic::BattleLogic::LuckyWheel {

class RewardItemBase {
 public:
  using Parameters = OrderedMap<std::string, std::string>;
  static constexpr std::string_view kTypeParam = "type";
  static constexpr std::string_view kCountParam = "count";
  static constexpr std::string_view kExperienceParam = "experience";
  static constexpr std::string_view kAbilityIdParam = "ability_id";

  RewardItemBase() = default;
  RewardItemBase(LuckyWheel::RewardType type, Parameters parameters, int32_t stage)
      : Type(type), Params(std::move(parameters)), Stage(stage) {}
  virtual ~RewardItemBase() = default;
  RewardItemBase(const RewardItemBase&) = default;
  RewardItemBase& operator=(const RewardItemBase&) = default;

  [[nodiscard]] virtual LuckyWheel::RewardType RewardType() const { return Type; }
  [[nodiscard]] virtual std::string IconName() const { return {}; }
  [[nodiscard]] virtual TW::RH::Common::Color Color() const { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  // The value as a whole number, white space around and a sign allowed ("+25", " 25"); 0 for a missing
  // key. Throws std::invalid_argument naming the key for a value that is not a whole number.
  [[nodiscard]] int32_t GetIntParam(std::string_view key) const;
  // Read as GetIntParam reads, with a decimal point, an exponent and "," groups allowed. Throw
  // std::out_of_range for a missing key (and std::invalid_argument for a value that is no number).
  [[nodiscard]] float GetFloatParam(std::string_view key) const;
  [[nodiscard]] const std::string& GetStringParam(std::string_view key) const;

  LuckyWheel::RewardType Type = LuckyWheel::RewardType::SoftCurrency;
  Parameters Params;
  // 0: the item stands on the wheel at every stage.
  int32_t Stage = 0;

  // Keys: CoreLogic/BattleLogic/BattleLogicFields.cpp
  static const Json::Fields<RewardItemBase>& JsonFields();
};

// A wheel item as a chapter defines it; the kind of the record says which wheel it belongs to.
class LuckyWheelItemData : public RewardItemBase {
 public:
  [[nodiscard]] virtual float Weight() const { return WeightValue; }
  [[nodiscard]] virtual LuckyWheelType GetTag() const = 0;

  float WeightValue = 0.0f;
  int32_t ListId = 0;

  // Keys: CoreLogic/BattleLogic/BattleLogicFields.cpp
  static const Json::Fields<LuckyWheelItemData>& JsonFields();
};

template <LuckyWheelType Tag, const std::string_view& FullName>
class TaggedLuckyWheelItemData final : public LuckyWheelItemData {
 public:
  static constexpr std::string_view kFullTypeName = FullName;
  [[nodiscard]] LuckyWheelType GetTag() const override { return Tag; }
  // Keys: CoreLogic/BattleLogic/BattleLogicFields.cpp (the base's; a kind adds none)
  static const Json::Fields<TaggedLuckyWheelItemData>& JsonFields();
};

using StartingLuckyWheelItemData =
    TaggedLuckyWheelItemData<LuckyWheelType::Starting, TypeNames::StartingLuckyWheelItemData>;
using BossLuckyWheelItemData =
    TaggedLuckyWheelItemData<LuckyWheelType::Boss, TypeNames::BossLuckyWheelItemData>;
using SpecialLuckyWheelItemData =
    TaggedLuckyWheelItemData<LuckyWheelType::Special, TypeNames::SpecialLuckyWheelItemData>;

// The chapter's "items" list reads these three kinds by their "$type".
[[nodiscard]] const Json::TypeRegistry<LuckyWheelItemData>& LuckyWheelItemRegistry();

// A currency prize: worth the whole part of the hero's battle-crystal factor times "count".
class CurrencyRewardItem final : public RewardItemBase {
 public:
  // Throws std::out_of_range for a size class other than "small", "mid" and "big".
  CurrencyRewardItem(const RewardItemBase& item, float crystalsBattle);

  [[nodiscard]] int32_t GetAmount() const;
  [[nodiscard]] int32_t GetExperience() const { return GetIntParam(kExperienceParam); }
  [[nodiscard]] std::string IconName() const override { return icon_; }
  [[nodiscard]] TW::RH::Common::Color Color() const override;

 private:
  float crystalsBattle_;
  std::string icon_;
};

class AbilityRewardItem final : public RewardItemBase {
 public:
  explicit AbilityRewardItem(const RewardItemBase& item)
      : RewardItemBase(item), abilityId_(GetStringParam(kAbilityIdParam)) {}
  [[nodiscard]] const std::string& GetAbilityId() const { return abilityId_; }
  [[nodiscard]] std::string IconName() const override { return abilityId_; }

 private:
  std::string abilityId_;
};

// An ability of one of a wheel's ability lists, drawn by its definition's weight.
class WeightedAbilityRewardItem final : public RewardItemBase {
 public:
  explicit WeightedAbilityRewardItem(std::shared_ptr<const LuckyWheelItemData> data)
      : RewardItemBase(*data), data_(std::move(data)) {}
  [[nodiscard]] const std::string& GetAbilityId() const { return GetStringParam(kAbilityIdParam); }
  [[nodiscard]] float Weight() const { return data_->Weight(); }

 private:
  std::shared_ptr<const LuckyWheelItemData> data_;
};

}  // namespace TW::RH::CoreLogic::BattleLogic::LuckyWheel
