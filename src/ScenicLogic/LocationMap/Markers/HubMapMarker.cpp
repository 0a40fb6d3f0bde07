/*
 * Shows the hub's icon and teleport button together, wiring the button's signals on Show and
 * dropping them on Hide.
 */
#include "ScenicLogic/LocationMap/Markers/HubMapMarker.h"

namespace TW::RH::ScenicLogic::LocationMap::Markers {

void HubMapMarker::Show() {
  LocationMapMarker::Show();
  MapTeleportButton* button = teleportButton_.Get();
  if (button == nullptr) return;
  button->GetGameObject().SetActive(true);
  Listen(*button, [this] { RequestTeleport(teleportTransform_.Get(), HubCostKey, LocationType); });
}

void HubMapMarker::Hide() {
  LocationMapMarker::Hide();
  if (MapTeleportButton* button = teleportButton_.Get()) button->GetGameObject().SetActive(false);
  StopListening();
}

// Also false when there is no hero, since IsNearTeleportPlace then answers true. A missing button
// gives false as well.
bool HubMapMarker::CanUseTeleport() const {
  const MapTeleportButton* button = teleportButton_.Get();
  return button != nullptr && !button->IsNearTeleportPlace();
}

}  // namespace TW::RH::ScenicLogic::LocationMap::Markers
