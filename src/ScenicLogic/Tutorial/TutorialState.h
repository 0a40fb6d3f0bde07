// The tutorial's saved record: the completed step names, the first-session flag with the dictated ability
// picks, and the names of the characters visited and the gates opened in the chapter world.
//   {"CompletedSteps": ["Step_Play"], "OnceLeavingToMenu": false, "IsFirstSession": true,
//    "RecievedAbilities": {"1": {"Variant": {...}, "AbilityId": "a"}}, "LastSelectedPool": 1,
//    "LastSelectedVariant": {...} or null, "VisitedNpc": ["GateRoot_1_1"]}
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "ScenicLogic/Tutorial/TutorialAbilitiesConfig.h"

namespace TW::RH::ScenicLogic::Tutorial {

// The pick recorded for one pool: the variant dictated (none for a pick made before any dictation) and
// the ability taken.
struct TutorialAbility {
  std::optional<TutorialAbilityVariant> Variant;
  std::string AbilityId;

  bool operator==(const TutorialAbility&) const = default;

  // Keys: ScenicLogic/Tutorial/TutorialFields.cpp
  static const Json::Fields<TutorialAbility>& JsonFields();
};

struct TutorialState : CoreLogic::StateLoading::JsonState<TutorialState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Tutorial.TutorialState";

  // In completion order; a name may occur twice.
  std::vector<std::string> CompletedSteps;
  // Kept in the record; nothing reads or sets it.
  bool OnceLeavingToMenu = false;
  // Never cleared once the state exists.
  bool IsFirstSession = true;
  std::map<int32_t, TutorialAbility> RecievedAbilities;
  int32_t LastSelectedPool = 0;
  std::optional<TutorialAbilityVariant> LastSelectedVariant;
  std::set<std::string> VisitedNpc;

  // Keys: ScenicLogic/Tutorial/TutorialFields.cpp
  static const Json::Fields<TutorialState>& JsonFields();
};

}  // namespace TW::RH::ScenicLogic::Tutorial
