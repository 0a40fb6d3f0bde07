// The saved part of the hero's level track in the battle session: experience gained and the level it
// gives.
#pragma once

#include <cstdint>

#include "Common/Json/Fields.h"

namespace TW::RH::CoreLogic::Characters {

struct ProgressionState {
  // Total experience of the session, capped at the last step of the track.
  float experience = 0.0f;
  int32_t level = 1;

  bool operator==(const ProgressionState&) const = default;

  // Keys: CoreLogic/Characters/CharactersFields.cpp
  static const Json::Fields<ProgressionState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Characters
