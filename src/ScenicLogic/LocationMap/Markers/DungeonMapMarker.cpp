/*
 * Switches a dungeon marker's icon, glow and teleport button on and off together. Show connects
 * the button's signals and Hide disconnects them, while the glow is decided by asking the dungeon
 * service about the entrance's dungeon.
 */
#include "ScenicLogic/LocationMap/Markers/DungeonMapMarker.h"

#include "CoreLogic/Dungeons/DungeonsManager.h"

namespace TW::RH::ScenicLogic::LocationMap::Markers {

void DungeonMapMarker::Show() {
  UpdateGlow();
  LocationMapMarker::Show();
  MapTeleportButton* button = teleportButton_.Get();
  if (button == nullptr) return;
  button->GetGameObject().SetActive(true);
  // The target is looked up at the click, not here, so a teleport point gone by then makes
  // RequestTeleport do nothing.
  Listen(*button, [this] { RequestTeleport(teleportPlace_.Get(), DungeonTeleportCostKey, LocationType); });
}

void DungeonMapMarker::Hide() {
  GlowLocationMapMarker::Hide();
  if (MapTeleportButton* button = teleportButton_.Get()) button->GetGameObject().SetActive(false);
  StopListening();
}

void DungeonMapMarker::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  GlowLocationMapMarker::InjectServices(provider);
  dungeons_ = provider.GetService<CoreLogic::Dungeons::DungeonsManager>();
}

bool DungeonMapMarker::IsGlowActive() const {
  const auto* place = dungeonPlace_.Get();
  // An unset entrance or a service not yet injected leaves the glow off.
  return place != nullptr && dungeons_ && dungeons_->IsAvailableDungeon(place->DungeonId());
}

}  // namespace TW::RH::ScenicLogic::LocationMap::Markers
