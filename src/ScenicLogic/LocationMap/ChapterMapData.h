// One chapter's part of the location map, in the chapter's scene: the corners that bound the map camera
// and the rooms, areas that open on the map as the hero passes their gates. Its object is on only while
// the map shows.
//
// Scene values: "_chapterName" (the chapter id), "_leftCorner", "_rightCorner" (transforms), "_rooms"
// (LocationMapRoom components).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Transform.h"

namespace TW::RH::ScenicLogic::Tutorial {
class TutorialManager;
}

namespace TW::RH::ScenicLogic::LocationMap {

// An area of the map. A room opened by a gate ("_openByGate", true unless set otherwise) shows exactly
// when the gate named "_gateId" was visited; another keeps the state its object has.
class LocationMapRoom final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.LocationMap.LocationMapRoom";
  // Keys: ScenicLogic/LocationMap/LocationMapFields.cpp
  static const Json::Fields<LocationMapRoom>& JsonFields();

  bool openByGate = true;
  std::string gateId;

  void SetRoomActivity(bool active);
  // By the gate's visit as `tutorial` recorded it.
  void TryShowRoom(const Tutorial::TutorialManager* tutorial);
};

class ChapterMapData final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.LocationMap.ChapterMapData";
  // Keys: ScenicLogic/LocationMap/LocationMapFields.cpp
  static const Json::Fields<ChapterMapData>& JsonFields();

  [[nodiscard]] const std::string& ChapterName() const { return chapterName_; }
  // Rooms first, then the map's object on.
  void Show(bool openAll, const Tutorial::TutorialManager* tutorial);
  void Hide();
  // Every room with `openAll` (the definitions' OpenAllMap); otherwise the gate rooms by their gates.
  void InitializeRooms(bool openAll, const Tutorial::TutorialManager* tutorial);
  // x and z between the corners' (in either order); the height unchanged.
  [[nodiscard]] Vector3 ClampCameraPosition(const Vector3& position) const;
  [[nodiscard]] const std::vector<Engine::Handle<LocationMapRoom>>& Rooms() const { return rooms_; }

 private:
  std::string chapterName_;
  Engine::Handle<Engine::Transform> leftCorner_;
  Engine::Handle<Engine::Transform> rightCorner_;
  std::vector<Engine::Handle<LocationMapRoom>> rooms_;
};

}  // namespace TW::RH::ScenicLogic::LocationMap
