// The location map, for the whole game (it survives scene loads): a top-down camera of its own that draws
// the current chapter while the map window is open, with the map's ground over the world, the chapter's
// rooms opened by their gates and the markers of its places. Nothing is saved: rooms and markers follow,
// each time the map shows, the gates visited, the hero's level, the dungeons' cooldowns, the mercenaries
// and the definitions' OpenAllMap.
//
// The chapter maps (ChapterMapData) stand in the chapter scenes and are found there when the map shows;
// the markers register themselves while enabled. The controller is made when the map is first opened,
// not by the markers (a battle that never opens the map plays as without it): at its start it takes the
// markers already enabled. The first hub marker registered is the hub marker until it leaves.
//
// Scene values: "_cameraTransform", "_mapCamera" (draws the map while enabled), "_raycastCamera" (its lens
// picks the teleport buttons), "_groundTexture" (the map's ground object).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Transform.h"
#include "ScenicLogic/Injection/ImmortalSceneSingleton.h"

namespace TW::RH::CoreLogic::Defaults {
class DefsManager;
}
namespace TW::RH::CoreLogic::LocationMap {
struct LocationMapDataContainer;
}
namespace TW::RH::Engine {
class World;
}

namespace TW::RH::ScenicLogic::LocationMap {

class ChapterMapData;
}  // namespace TW::RH::ScenicLogic::LocationMap
namespace TW::RH::ScenicLogic::Tutorial {
class TutorialManager;
}

namespace TW::RH::ScenicLogic::LocationMap {
namespace Markers {
class LocationMapMarker;
class HubMapMarker;
}  // namespace Markers

class LocationMapController final : public Injection::ImmortalSceneSingleton<LocationMapController> {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.LocationMap.LocationMapController";

  // Keys: ScenicLogic/LocationMap/LocationMapFields.cpp
  static const Json::Fields<LocationMapController>& JsonFields();

  // The markers already enabled, in the order of the loaded scenes.
  void OnEnable() override;

  // Shows or hides every registered marker, opens the current chapter's rooms, centres the open part of the
  // screen on the hero (the camera's height kept, the view kept between the chapter's corners) with the
  // hero's marker under him, then shows the ground and turns the map camera on. `viewShift` is the centre of
  // the part the window leaves open (between its bars) from the screen's centre, in canvas units.
  void ShowMap(TW::RH::Common::Vector2 viewShift = TW::RH::Common::Vector2(0.0f));
  // The ground and the camera off, every marker hidden, the chapter's map off.
  void HideMap();
  [[nodiscard]] bool IsShown() const { return shown_; }

  // A marker once; the first hub marker becomes the hub marker.
  void AddMarker(Markers::LocationMapMarker& marker);
  void RemoveMarker(Markers::LocationMapMarker& marker);
  [[nodiscard]] const std::vector<Engine::Handle<Markers::LocationMapMarker>>& ActiveMarkers() const {
    return activeMarkers_;
  }
  [[nodiscard]] Markers::HubMapMarker* HubMarker() const;

  // The map of the current chapter in the loaded scenes; none when it has none.
  [[nodiscard]] ChapterMapData* GetCurrentChapterData() const;
  // The camera at `position`, moved so that the centre of the open part of the screen keeps x and z between
  // the current chapter's corners; unchanged without a chapter map.
  [[nodiscard]] Vector3 ClampCameraPosition(const Vector3& position) const;
  // World units of the map under one canvas unit of the screen, so that a drag moves the map with the finger.
  [[nodiscard]] float WorldPerCanvasUnit() const;
  // A hub marker is registered and the hero is not near its teleport button.
  [[nodiscard]] bool CanUseHubTeleport() const;

  [[nodiscard]] Engine::Transform* CameraTransform() const { return cameraTransform_.Get(); }
  [[nodiscard]] Engine::Rendering::SceneCamera* RaycastCamera() const { return raycastCamera_.Get(); }
  [[nodiscard]] Engine::Rendering::SceneCamera* MapCamera() const { return mapCamera_.Get(); }

  // The definitions' map record; none before the rules are up.
  [[nodiscard]] static std::shared_ptr<const CoreLogic::LocationMap::LocationMapDataContainer> Definitions(
      const CoreLogic::Defaults::DefsManager* defs);
  // The definitions say every room and marker shows.
  [[nodiscard]] static bool OpenAllMap(const CoreLogic::Defaults::DefsManager* defs);
  // The tutorial recorded the character (a gate's name) as visited.
  [[nodiscard]] static bool IsNpcVisited(const Tutorial::TutorialManager* tutorial, const std::string& name);
  // The hero of the loaded battle scene; none outside one.
  [[nodiscard]] static Engine::Transform* Hero(const Engine::World& world);

 private:
  // The open part's centre from the camera's, in world units on the ground plane.
  [[nodiscard]] Vector3 ViewShiftInWorld() const;
  // The bars and numbers over the world stand where the battle camera sees their objects: over the map
  // they would float on unrelated rooms, so they hide while it shows.
  void ShowWorldCanvas(bool shown);

  Engine::Handle<Engine::Transform> cameraTransform_;
  Engine::Handle<Engine::Rendering::SceneCamera> mapCamera_;
  Engine::Handle<Engine::Rendering::SceneCamera> raycastCamera_;
  Engine::Handle<Engine::GameObject> groundTexture_;
  // The mark of where the hero stands, shown with the map; none in a scene without one.
  Engine::Handle<Engine::GameObject> heroMarker_;

  TW::RH::Common::Vector2 viewShift_{0.0f};
  std::vector<Engine::Handle<Markers::LocationMapMarker>> activeMarkers_;
  Engine::Handle<Markers::HubMapMarker> hubMapMarker_;
  bool shown_ = false;
};

}  // namespace TW::RH::ScenicLogic::LocationMap
