// Hide-and-seek's stages, in play order, and the scene's rooms it hides them in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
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

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using H = HideObjectWithType;
    static const auto fields = MakeFields<H>(Field("hideObject", &H::hideObject),
                                             Field("hideAndSeekType", &H::hideAndSeekType),
                                             Field("festivalCurrencyReward", &H::festivalCurrencyReward),
                                             Field("completeText", &H::completeText));
    return fields;
  }
};

struct HideAndSeekConfig {
  std::vector<HideObjectWithType> hideObjects;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<HideAndSeekConfig>(Field("hideObjects", &HideAndSeekConfig::hideObjects));
    return fields;
  }
};

struct HideAndSeekSceneDependencies {
  Engine::Handle<Rooms::Rooms> rooms;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        MakeFields<HideAndSeekSceneDependencies>(Field("rooms", &HideAndSeekSceneDependencies::rooms));
    return fields;
  }
};

}  // namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames::HideAndSeek
