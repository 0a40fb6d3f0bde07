/*
 * Switches a chapter's rooms and map object on or off, and keeps a position on the ground plane
 * within the rectangle its two corners span.
 */
#include "ScenicLogic/LocationMap/ChapterMapData.h"

#include <algorithm>

#include "Engine/GameObject.h"
#include "ScenicLogic/LocationMap/LocationMapController.h"

namespace TW::RH::ScenicLogic::LocationMap {

void LocationMapRoom::SetRoomActivity(bool active) {
  GetGameObject().SetActive(active);
}

// A null tutorial counts as an unvisited gate, so it hides a gate room.
void LocationMapRoom::TryShowRoom(const Tutorial::TutorialManager* tutorial) {
  if (openByGate) SetRoomActivity(LocationMapController::IsNpcVisited(tutorial, gateId));
}

void ChapterMapData::Show(bool openAll, const Tutorial::TutorialManager* tutorial) {
  InitializeRooms(openAll, tutorial);
  GetGameObject().SetActive(true);
}

void ChapterMapData::Hide() {
  GetGameObject().SetActive(false);
}

void ChapterMapData::InitializeRooms(bool openAll, const Tutorial::TutorialManager* tutorial) {
  for (const auto& handle : rooms_) {
    LocationMapRoom* room = handle.Get();
    if (room == nullptr) continue;
    if (openAll) {
      room->SetRoomActivity(true);
    } else {
      room->TryShowRoom(tutorial);
    }
  }
}

Vector3 ChapterMapData::ClampCameraPosition(const Vector3& position) const {
  const Engine::Transform* left = leftCorner_.Get();
  const Engine::Transform* right = rightCorner_.Get();
  // Without both corners there is no rectangle, so the position passes through.
  if (left == nullptr || right == nullptr) return position;
  const Vector3 a = left->Position();
  const Vector3 b = right->Position();
  // std::clamp needs its lower bound first, hence the min and max: with corners at x 10 and -5, an
  // x of 12 becomes 10.
  return {std::clamp(position.x, std::min(a.x, b.x), std::max(a.x, b.x)), position.y,
          std::clamp(position.z, std::min(a.z, b.z), std::max(a.z, b.z))};
}

}  // namespace TW::RH::ScenicLogic::LocationMap
