// The rooms of a chapter's world: each opens at a hero level and holds its hide-and-seek hiding places;
// `Rooms` lists them for the hide-and-seek mini-game.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Engine/Component.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/HideAndSeek/HideAndSeekRoomDependencies.h"

namespace TW::RH::ScenicLogic::Battle::Rooms {

class Room final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Rooms.Room";

  // Keys: ScenicLogic/Battle/Rooms/RoomsFields.cpp
  static const Json::Fields<Room>& JsonFields();

  // The hero level from which the room is open.
  int32_t playerLevel = 0;
  Festivals::MiniGames::HideAndSeek::HideAndSeekRoomDependencies hideAndSeekRoomDependencies;
};

class Rooms final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Rooms.Rooms";

  // Keys: ScenicLogic/Battle/Rooms/RoomsFields.cpp
  static const Json::Fields<Rooms>& JsonFields();

  [[nodiscard]] const std::vector<Engine::Handle<Room>>& GetAllRooms() const { return rooms_; }
  // Refills the list with every room of the loaded scenes (an authoring step; the game does not call it).
  void FindAllRooms();

 private:
  std::vector<Engine::Handle<Room>> rooms_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Rooms
