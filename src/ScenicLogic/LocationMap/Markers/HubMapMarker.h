// The hub's marker: its teleport button asks the map window for a paid teleport to the hub's teleport
// point, unless the hero stands near the button.
//
// Scene values: those of LocationMapMarker, "_teleportTransform", "_teleportButton".
#pragma once

#include <string_view>

#include "Common/Json/Fields.h"
#include "ScenicLogic/LocationMap/MapTeleportButton.h"
#include "ScenicLogic/LocationMap/Markers/LocationMapMarker.h"

namespace TW::RH::ScenicLogic::LocationMap::Markers {

class HubMapMarker final : public LocationMapMarker {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.LocationMap.Markers.HubMapMarker";
  static constexpr std::string_view HubCostKey = "Hub";
  static constexpr std::string_view LocationType = "hub";

  // Keys: ScenicLogic/LocationMap/LocationMapFields.cpp
  static const Json::Fields<HubMapMarker>& JsonFields();

  void Show() override;
  void Hide() override;
  // The hero is not near the teleport button.
  [[nodiscard]] bool CanUseTeleport() const;
  [[nodiscard]] MapTeleportButton* TeleportButton() const { return teleportButton_.Get(); }
  [[nodiscard]] Engine::Transform* TeleportTransform() const { return teleportTransform_.Get(); }

 private:
  Engine::Handle<Engine::Transform> teleportTransform_;
  Engine::Handle<MapTeleportButton> teleportButton_;
};

}  // namespace TW::RH::ScenicLogic::LocationMap::Markers
