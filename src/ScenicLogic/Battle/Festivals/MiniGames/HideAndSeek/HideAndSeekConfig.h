// Hide-and-seek's stages, in play order, and the scene's rooms it hides them in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Common/Json/Fields.h"
#include "Engine/Object.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/HideAndSeek/HideAndSeekRoomDependencies.h"
#include "ScenicLogic/Battle/Rooms/Rooms.h"

namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames::HideAndSeek {

// One stage: the hider's template, the kind of place it hides in, its festival-currency pay and the
// localisation key of the line it says when found.
struct HideObjectWithType {
  std::string hideObject;
  HideAndSeekType hideAndSeekType = HideAndSeekType::Default;
  int64_t festivalCurrencyReward = 0;
  std::string completeText;

  // Keys: ScenicLogic/Battle/Festivals/FestivalsFields.cpp
  static const Json::Fields<HideObjectWithType>& JsonFields();
};

struct HideAndSeekConfig {
  std::vector<HideObjectWithType> hideObjects;

  // Keys: ScenicLogic/Battle/Festivals/FestivalsFields.cpp
  static const Json::Fields<HideAndSeekConfig>& JsonFields();
};

struct HideAndSeekSceneDependencies {
  Engine::Handle<Rooms::Rooms> rooms;

  // Keys: ScenicLogic/Battle/Festivals/FestivalsFields.cpp
  static const Json::Fields<HideAndSeekSceneDependencies>& JsonFields();
};

}  // namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames::HideAndSeek
