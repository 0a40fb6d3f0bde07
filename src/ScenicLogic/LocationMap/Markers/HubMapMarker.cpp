#include "ScenicLogic/LocationMap/Markers/HubMapMarker.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/LocationMap/LocationMapDataContainer.h"
#include "ScenicLogic/Battle/LocationMap/LocationMapEvents.h"
#include "ScenicLogic/LocationMap/LocationMapController.h"

namespace TW::RH::ScenicLogic::LocationMap::Markers {

void HubMapMarker::Show() {
  LocationMapMarker::Show();
  MapTeleportButton* button = teleportButton_.Get();
  if (button == nullptr) return;
  button->GetGameObject().SetActive(true);
  Listen(*button, [this] { RequestTeleport(); });
}

void HubMapMarker::Hide() {
  LocationMapMarker::Hide();
  if (MapTeleportButton* button = teleportButton_.Get()) button->GetGameObject().SetActive(false);
  StopListening();
}

bool HubMapMarker::CanUseTeleport() const {
  const MapTeleportButton* button = teleportButton_.Get();
  return button != nullptr && !button->IsNearTeleportPlace();
}

void HubMapMarker::RequestTeleport() {
  const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider();
  const auto bus = provider ? provider->GetService<CoreLogic::Events::EventManager>() : nullptr;
  const auto definitions = LocationMapController::Definitions();
  Engine::Transform* target = teleportTransform_.Get();
  if (!bus || target == nullptr) return;
  bus->PushEvent(Battle::LocationMap::TryTeleportEvent{
      Engine::Handle<Engine::Transform>(*target).Lock(),
      definitions ? definitions->TeleportCost(HubCostKey) : 0, std::string(LocationType)});
}

}  // namespace TW::RH::ScenicLogic::LocationMap::Markers
