/*
 * Gathers the rooms found in the world into a list of handles, replacing the previous list's
 * contents.
 */
#include "ScenicLogic/Battle/Rooms/Rooms.h"

#include "Engine/World.h"

namespace TW::RH::ScenicLogic::Battle::Rooms {

void Rooms::FindAllRooms() {
  std::vector<Room*> found;
  GetWorld().FindObjectsOfType(found, true);
  rooms_.clear();
  for (Room* room : found) rooms_.emplace_back(room);
}

}  // namespace TW::RH::ScenicLogic::Battle::Rooms
