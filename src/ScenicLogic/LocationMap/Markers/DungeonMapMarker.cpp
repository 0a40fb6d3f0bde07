#include "ScenicLogic/LocationMap/Markers/DungeonMapMarker.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Dungeons/DungeonsManager.h"
#include "CoreLogic/LocationMap/LocationMapDataContainer.h"
#include "ScenicLogic/Battle/LocationMap/LocationMapEvents.h"
#include "ScenicLogic/LocationMap/LocationMapController.h"

namespace TW::RH::ScenicLogic::LocationMap::Markers {

void DungeonMapMarker::Show() {
  UpdateGlow();
  LocationMapMarker::Show();
  MapTeleportButton* button = teleportButton_.Get();
  if (button == nullptr) return;
  button->GetGameObject().SetActive(true);
  Listen(*button, [this] { RequestTeleport(); });
}

void DungeonMapMarker::Hide() {
  GlowLocationMapMarker::Hide();
  if (MapTeleportButton* button = teleportButton_.Get()) button->GetGameObject().SetActive(false);
  StopListening();
}

bool DungeonMapMarker::IsGlowActive() const {
  const auto* place = dungeonPlace_.Get();
  const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider();
  const auto dungeons = provider ? provider->GetService<CoreLogic::Dungeons::DungeonsManager>() : nullptr;
  return place != nullptr && dungeons && dungeons->IsAvailableDungeon(place->DungeonId());
}

void DungeonMapMarker::RequestTeleport() {
  const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider();
  const auto bus = provider ? provider->GetService<CoreLogic::Events::EventManager>() : nullptr;
  const auto definitions = LocationMapController::Definitions();
  Engine::Transform* target = teleportPlace_.Get();
  if (!bus || target == nullptr) return;
  bus->PushEvent(Battle::LocationMap::TryTeleportEvent{
      Engine::Handle<Engine::Transform>(*target).Lock(),
      definitions ? definitions->TeleportCost(DungeonTeleportCostKey) : 0, std::string(LocationType)});
}

}  // namespace TW::RH::ScenicLogic::LocationMap::Markers
