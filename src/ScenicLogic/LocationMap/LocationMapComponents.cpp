// The component and widget types of the location map that content may name: its controller, the chapter
// maps and rooms, the markers and their teleport buttons, the window, its input surface and the HUD
// button that opens it.
#include "Engine/ComponentRegistry.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/Battle/LocationMap/LocationMapWindow.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/Implementation/LocationMapButton.h"
#include "ScenicLogic/FeatureComponents.h"
#include "ScenicLogic/LocationMap/ChapterMapData.h"
#include "ScenicLogic/LocationMap/LocationMap.h"
#include "ScenicLogic/LocationMap/LocationMapController.h"
#include "ScenicLogic/LocationMap/MapTeleportButton.h"
#include "ScenicLogic/LocationMap/Markers/DungeonMapMarker.h"
#include "ScenicLogic/LocationMap/Markers/GateMapMarker.h"
#include "ScenicLogic/LocationMap/Markers/HubMapMarker.h"
#include "ScenicLogic/LocationMap/Markers/MercenaryMapMarker.h"

namespace TW::RH::ScenicLogic {

void RegisterLocationMapComponents(Engine::ComponentRegistry& registry) {
  registry.Register<LocationMap::LocationMapController>();
  registry.Register<LocationMap::ChapterMapData>();
  registry.Register<LocationMap::LocationMapRoom>();
  registry.Register<LocationMap::MapTeleportButton>();
  registry.Register<LocationMap::Markers::HubMapMarker>();
  registry.Register<LocationMap::Markers::DungeonMapMarker>();
  registry.Register<LocationMap::Markers::GateMapMarker>();
  registry.Register<LocationMap::Markers::MercenaryMapMarker>();
  registry.Register<Battle::LocationMap::LocationMapWindow>();
}

void RegisterLocationMapWidgets(Engine::Ui::WidgetRegistry& registry) {
  registry.Register<LocationMap::LocationMap>();
  registry.Register<Battle::UI::Controllers::BattleWindowButtons::Implementation::LocationMapButton>();
}

}  // namespace TW::RH::ScenicLogic
