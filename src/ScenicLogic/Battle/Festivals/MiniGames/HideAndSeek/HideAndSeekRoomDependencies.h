// A room's hiding places for hide-and-seek: the points of each kind of hider.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/Json/Fields.h"
#include "Engine/Object.h"
#include "Engine/Transform.h"

namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames::HideAndSeek {

// Which hiding places a stage's hider uses.
enum class HideAndSeekType : int32_t { Default = 0, Special = 1 };

struct HideAndSeekRoomDependencies {
  std::vector<Engine::Handle<Engine::Transform>> defaultSpawnPoints;
  std::vector<Engine::Handle<Engine::Transform>> specialSpawnPoints;

  // The points of `type`; std::out_of_range named "hideAndSeekType" for a value that is neither kind.
  [[nodiscard]] const std::vector<Engine::Handle<Engine::Transform>>& GetSpawnPointByType(
      HideAndSeekType type) const;

  // Keys: ScenicLogic/Battle/Festivals/FestivalsFields.cpp
  static const Json::Fields<HideAndSeekRoomDependencies>& JsonFields();
};

}  // namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames::HideAndSeek
