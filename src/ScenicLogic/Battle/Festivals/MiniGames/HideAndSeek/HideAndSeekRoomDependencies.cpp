/*
 * Picks a room's list for a stage's kind and hands it out by reference, valid while the room's
 * data lives.
 */
#include "ScenicLogic/Battle/Festivals/MiniGames/HideAndSeek/HideAndSeekRoomDependencies.h"

#include <stdexcept>

namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames::HideAndSeek {

const std::vector<Engine::Handle<Engine::Transform>>& HideAndSeekRoomDependencies::GetSpawnPointByType(
    HideAndSeekType type) const {
  switch (type) {
    case HideAndSeekType::Default:
      return defaultSpawnPoints;
    case HideAndSeekType::Special:
      return specialSpawnPoints;
  }
  // The enum can hold a number without a name, such as 2, which matches no case.
  throw std::out_of_range("hideAndSeekType");
}

}  // namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames::HideAndSeek
