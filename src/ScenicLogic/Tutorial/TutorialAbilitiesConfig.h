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
#include "Common/Json/JsonFields.h"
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

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using V = TutorialAbilityVariant;
    static const auto fields = MakeFields<V>(
        Field("abilities", &V::abilities),
        Field("condition", &V::condition, EnumByName<ConditionType>()),
        Field("prevPool", &V::prevPool), Field("prevSelectedAbility", &V::prevSelectedAbility),
        Field("prevPools", &V::prevPools));
    return fields;
  }
};

struct TutorialAbilityPool {
  // The key of the pick in the saved RecievedAbilities.
  int32_t id = 0;
  CoreLogic::BattleLogic::AbilityHolder abilityHolder = CoreLogic::BattleLogic::AbilityHolder::LevelUp;
  std::vector<TutorialAbilityVariant> variants;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using P = TutorialAbilityPool;
    static const auto fields = MakeFields<P>(
        Field("id", &P::id),
        Field("abilityHolder", &P::abilityHolder,
              EnumByName<CoreLogic::BattleLogic::AbilityHolder>()),
        Field("variants", &P::variants));
    return fields;
  }
};

struct TutorialAbilitiesConfig {
  std::vector<TutorialAbilityPool> pools;

  [[nodiscard]] const std::vector<TutorialAbilityPool>& Pools() const { return pools; }

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<TutorialAbilitiesConfig>(Field("pools", &TutorialAbilitiesConfig::pools));
    return fields;
  }
};

}  // namespace TW::RH::ScenicLogic::Tutorial
