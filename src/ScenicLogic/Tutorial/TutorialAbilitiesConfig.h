// The tutorial's dictated ability offers: pools of alternative lists per offering holder, tried in order.
// Read from content/Tutorial/TutorialAbilities.json:
//   {"pools": [{"id": 1, "abilityHolder": "LevelUp", "variants": [{"abilities": ["a", "b"],
//     "condition": "None", "prevPool": 0, "prevSelectedAbility": "", "prevPools": []}]}]}
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "CoreLogic/BattleLogic/AbilityHolder.h"

namespace TW::RH::ScenicLogic::Tutorial {

// When a variant applies.
enum class ConditionType : uint8_t {
  None = 0,
  SelectedAbilityInPrevPool = 1,
  UseUnselectedAbilityFromPrevPools = 2,
  NoOneSelected = 3,
};

}  // namespace TW::RH::ScenicLogic::Tutorial

namespace TW::RH::Common {

template <>
inline constexpr bool kNamedEnum<ScenicLogic::Tutorial::ConditionType> = true;

}  // namespace TW::RH::Common

namespace TW::RH::ScenicLogic::Tutorial {

struct TutorialAbilityVariant {
  std::vector<std::string> abilities;
  ConditionType condition = ConditionType::None;
  // The earlier pool SelectedAbilityInPrevPool looks at, and the ability that must have been taken there.
  int32_t prevPool = 0;
  std::string prevSelectedAbility;
  // The earlier pools UseUnselectedAbilityFromPrevPools gathers from.
  std::vector<int32_t> prevPools;

  bool operator==(const TutorialAbilityVariant&) const = default;

  // Keys: ScenicLogic/Tutorial/TutorialFields.cpp
  static const Json::Fields<TutorialAbilityVariant>& JsonFields();
};

struct TutorialAbilityPool {
  // The key of the pick in the saved RecievedAbilities.
  int32_t id = 0;
  CoreLogic::BattleLogic::AbilityHolder abilityHolder = CoreLogic::BattleLogic::AbilityHolder::LevelUp;
  std::vector<TutorialAbilityVariant> variants;

  // Keys: ScenicLogic/Tutorial/TutorialFields.cpp
  static const Json::Fields<TutorialAbilityPool>& JsonFields();
};

struct TutorialAbilitiesConfig {
  std::vector<TutorialAbilityPool> pools;

  [[nodiscard]] const std::vector<TutorialAbilityPool>& Pools() const { return pools; }

  // Keys: ScenicLogic/Tutorial/TutorialFields.cpp
  static const Json::Fields<TutorialAbilitiesConfig>& JsonFields();
};

}  // namespace TW::RH::ScenicLogic::Tutorial
