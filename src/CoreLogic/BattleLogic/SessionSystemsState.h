// The sub-records of the battle session's systems, saved inside the session's record and handed to each
// system apart from it. Keys are spelled as the save files have them ("IsAplied").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"

namespace TW::RH::CoreLogic::BattleLogic {

// Items picked up in the session.
struct BattleInventoryState {
  // Equipment ids, one entry per item, in pick-up order.
  std::vector<std::string> Equipment;
  OrderedMap<std::string, int32_t> Materials;

  // Keys: CoreLogic/BattleLogic/BattleStateFields.cpp
  static const Json::Fields<BattleInventoryState>& JsonFields();
};

// Ids of the abilities applied in the session, one entry per application.
struct AbilitySystemState {
  // Taken abilities: level-up, angel, demon, engineer, wheel, cheat and the hero's default ability.
  std::vector<std::string> AppliedAbilities;
  // Abilities applied from equipment.
  std::vector<std::string> AppliedDefaultAbilities;

  // Keys: CoreLogic/BattleLogic/BattleStateFields.cpp
  static const Json::Fields<AbilitySystemState>& JsonFields();
};

// What every ability offer keeps: the offer now shown and whether one was ever decided.
struct ApplyAbilitySystemState {
  // None when no offer is pending; kept until a choice is made, so a restart shows the same offer.
  std::optional<std::vector<std::string>> LastGeneratedAbilities;
  // An offer of this system was chosen (or declined, for the demon) in this session; never cleared.
  bool IsApplied = false;
  int32_t Stage = 0;

  // Keys: CoreLogic/BattleLogic/BattleStateFields.cpp
  static const Json::Fields<ApplyAbilitySystemState>& JsonFields();
};

struct AngelSystemState : ApplyAbilitySystemState {
  // Keys: CoreLogic/BattleLogic/BattleStateFields.cpp
  static const Json::Fields<AngelSystemState>& JsonFields();
};

struct DemonSystemState : ApplyAbilitySystemState {
  // Keys: CoreLogic/BattleLogic/BattleStateFields.cpp
  static const Json::Fields<DemonSystemState>& JsonFields();
};

struct EngineerSystemState : ApplyAbilitySystemState {
  // The engineer has been sent to the player in this session.
  bool IsOffered = false;

  // Keys: CoreLogic/BattleLogic/BattleStateFields.cpp
  static const Json::Fields<EngineerSystemState>& JsonFields();
};

struct LevelUpSystemState : ApplyAbilitySystemState {
  // Ability choices granted beyond those of the levels; never negative.
  int32_t AdditionalLevelUpCount = 0;
  // The level up to which level-up choices have been used.
  int32_t LastTakenLevel = 0;

  // Keys: CoreLogic/BattleLogic/BattleStateFields.cpp
  static const Json::Fields<LevelUpSystemState>& JsonFields();
};

// The fortune teller's wheel. Each item is a one-entry map: its reward type's name ("SoftCurrency",
// "HardCurrency", "Ability") to its parameters packed by PackParameters.
struct LuckyWheelSystemState {
  using Parameters = OrderedMap<std::string, std::string>;
  using SavedItem = OrderedMap<std::string, std::string>;

  // The wheel now shown, in wheel order; none when no wheel is pending.
  std::optional<std::vector<SavedItem>> LastGeneratedAbilities;
  // Index of the winning item in that list; -1 when it is not in the list.
  int32_t WinIndex = 0;
  // A wheel's prize was applied in this session; never cleared.
  bool IsAplied = false;
  int32_t Stage = 0;

  // "key:value;" per parameter in map order, nothing around: type:mid;count:25;experience:10;
  [[nodiscard]] static std::string PackParameters(const Parameters& parameters);
  // Splits at ";" up to the first empty piece; each piece gives the text before its first ":" as key
  // and the text between that and the next ":" as value (no ":" gives an empty value).
  [[nodiscard]] static Parameters UnpackParameters(std::string_view packed);

  // Keys: CoreLogic/BattleLogic/BattleStateFields.cpp
  static const Json::Fields<LuckyWheelSystemState>& JsonFields();
};

// Offering-character bookkeeping. Nothing writes it; a saved NpcType name is read back.
struct NpcControllSystemState {
  std::optional<std::string> NpcType;

  // Keys: CoreLogic/BattleLogic/BattleStateFields.cpp
  static const Json::Fields<NpcControllSystemState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::BattleLogic
