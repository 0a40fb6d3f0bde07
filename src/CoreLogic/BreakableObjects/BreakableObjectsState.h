// The saved record of the breakable objects: per object id (its spawner's place in the scene) the kind,
// whether it stands and when it was broken last.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/StateLoading/JsonState.h"

namespace TW::RH::CoreLogic::BreakableObjects {

struct BreakableObjectState {
  // The kind (id of its BreakableObjectsData).
  std::string ItemId;
  // The object stands (not broken).
  bool IsActive = false;
  // Ms since 1970 UTC of the last break; 0 before the first.
  int64_t LastBreakTime = 0;

  bool operator==(const BreakableObjectState&) const = default;

  // Keys: CoreLogic/BreakableObjects/BreakableObjectsFields.cpp
  static const Json::Fields<BreakableObjectState>& JsonFields();
};

struct BreakableObjectsState : StateLoading::JsonState<BreakableObjectsState> {
  static constexpr std::string_view kFullTypeName = "CoreLogic.BreakableObjects.BreakableObjectsState";

  // Object id to its record, in the order the objects were first registered.
  OrderedMap<std::string, BreakableObjectState> ObjectsStates;

  // Adds {kind, broken, never} for an id without a record; false (the record left as saved) for a known id.
  bool TryRegisterNewState(const std::string& objectId, const std::string& kind) {
    if (ObjectsStates.contains(objectId)) return false;
    ObjectsStates.insert_or_assign(objectId, BreakableObjectState{kind, false, 0});
    return true;
  }
  // None for an id without a record.
  [[nodiscard]] BreakableObjectState* GetState(const std::string& objectId) {
    const auto it = ObjectsStates.find(objectId);
    return it == ObjectsStates.end() ? nullptr : &it->second;
  }
  [[nodiscard]] const BreakableObjectState* GetState(const std::string& objectId) const {
    const auto it = ObjectsStates.find(objectId);
    return it == ObjectsStates.end() ? nullptr : &it->second;
  }
  void FixObject(const std::string& objectId) {
    if (auto* state = GetState(objectId)) state->IsActive = true;
  }
  // Marks a known object broken at `now` (ms since 1970 UTC).
  void BreakObject(const std::string& objectId, int64_t now) {
    if (auto* state = GetState(objectId)) {
      state->IsActive = false;
      state->LastBreakTime = now;
    }
  }
  // Broken, and `coolDownSeconds` have passed since the break (a record never broken counts as broken
  // long ago).
  [[nodiscard]] static bool IsRespawnTimerExpired(const BreakableObjectState& state, int64_t coolDownSeconds,
                                                  int64_t now) {
    if (state.IsActive) return false;
    // Unsigned, so that a huge authored cooldown cannot overflow.
    const uint64_t due =
        static_cast<uint64_t>(state.LastBreakTime) + static_cast<uint64_t>(coolDownSeconds) * 1000u;
    return static_cast<int64_t>(due) <= now;
  }
  [[nodiscard]] bool IsActive(const std::string& objectId) const {
    const auto* state = GetState(objectId);
    return state != nullptr && state->IsActive;
  }

  // Keys: CoreLogic/BreakableObjects/BreakableObjectsFields.cpp
  static const Json::Fields<BreakableObjectsState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::BreakableObjects
