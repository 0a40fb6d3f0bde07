// The saved record of the dungeons: the dungeon the hero is in, and per dungeon seen its last entry,
// its difficulty and how often it was completed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/StateLoading/JsonState.h"

namespace TW::RH::CoreLogic::Dungeons {

struct DungeonState {
  std::string Id;
  // Game-clock ms since 1970 UTC of the last entry; 0: never entered.
  int64_t LastActivationTime = 0;
  // The stats multiplier of the dungeon's monsters.
  float Multiplier = 1.0f;
  int32_t CompletingCount = 0;
  // The entry window has shown the current difficulty; false from a completion until it shows the next.
  bool ShowedTeaserNextDifficulty = true;
  bool EverPassed = false;

  bool operator==(const DungeonState&) const = default;

  // Keys: CoreLogic/Dungeons/DungeonsFields.cpp
  static const Json::Fields<DungeonState>& JsonFields();
};

struct DungeonsManagerState : StateLoading::JsonState<DungeonsManagerState> {
  static constexpr std::string_view kFullTypeName = "CoreLogic.Dungeons.DungeonsManagerState";

  // The dungeon the hero is in; empty or none when he is in none.
  std::optional<std::string> CurrentDungeonId;
  // One entry per dungeon seen, in the order of first use.
  std::vector<DungeonState> DungeonsStates;

  // The first entry of `id`. Without one a default entry is appended and none is answered: the caller
  // answers its own default this time, the next lookup finds the entry.
  DungeonState* TryGetDungeonState(const std::string& id) {
    for (DungeonState& state : DungeonsStates)
      if (state.Id == id) return &state;
    AddDungeonState(id);
    return nullptr;
  }
  void AddDungeonState(const std::string& id) { DungeonsStates.push_back(DungeonState{.Id = id}); }

  // Keys: CoreLogic/Dungeons/DungeonsFields.cpp
  static const Json::Fields<DungeonsManagerState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Dungeons
