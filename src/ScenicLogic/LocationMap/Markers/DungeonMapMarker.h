// A dungeon entrance's marker: it glows while the dungeon is off cooldown, and its teleport button asks
// the map window for a paid teleport to the entrance's teleport point.
//
// Scene values: those of GlowLocationMapMarker, "_dungeonPlace" (the entrance), "_teleportPlace",
// "_teleportButton".
#pragma once

#include <memory>
#include <string_view>

#include "Common/Json/Fields.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Dungeons/DungeonPlace.h"
#include "ScenicLogic/LocationMap/MapTeleportButton.h"
#include "ScenicLogic/LocationMap/Markers/LocationMapMarker.h"

namespace TW::RH::CoreLogic::Dungeons {
class DungeonsManager;
}

namespace TW::RH::ScenicLogic::LocationMap::Markers {

class DungeonMapMarker final : public GlowLocationMapMarker {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.LocationMap.Markers.DungeonMapMarker";
  static constexpr std::string_view DungeonTeleportCostKey = "Dungeon";
  static constexpr std::string_view LocationType = "dungeon";

  // Keys: ScenicLogic/LocationMap/LocationMapFields.cpp
  static const Json::Fields<DungeonMapMarker>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Show() override;
  void Hide() override;
  // The entrance's dungeon is off cooldown.
  [[nodiscard]] bool IsGlowActive() const override;
  [[nodiscard]] MapTeleportButton* TeleportButton() const { return teleportButton_.Get(); }

 private:
  std::shared_ptr<CoreLogic::Dungeons::DungeonsManager> dungeons_;
  Engine::Handle<Battle::UI::WindowManagement::Windows::Dungeons::DungeonPlace> dungeonPlace_;
  Engine::Handle<Engine::Transform> teleportPlace_;
  Engine::Handle<MapTeleportButton> teleportButton_;
};

}  // namespace TW::RH::ScenicLogic::LocationMap::Markers
