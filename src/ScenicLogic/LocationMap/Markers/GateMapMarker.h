// A closed gate's marker: hidden once the gate was visited; otherwise it glows when the hero's level
// opens the gate, and shows the level the gate asks for while it does not.
//
// Scene values: those of GlowLocationMapMarker, "_gate", "_requireLevelText" (a WorldLabel).
#pragma once

#include <memory>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Rendering/WorldLabel.h"
#include "ScenicLogic/LocationMap/Markers/LocationMapMarker.h"

namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}

namespace TW::RH::ScenicLogic::LocationMap::Markers {

class GateMapMarker final : public GlowLocationMapMarker {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.LocationMap.Markers.GateMapMarker";

  // Keys: ScenicLogic/LocationMap/LocationMapFields.cpp
  static const Json::Fields<GateMapMarker>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  [[nodiscard]] bool IsRotating() const override { return false; }
  void Show() override;
  void Hide() override;
  // The hero's level reaches the gate's.
  [[nodiscard]] bool IsGlowActive() const override;
  [[nodiscard]] Engine::Rendering::WorldLabel* LevelText() const { return requireLevelText_.Get(); }

 private:
  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battle_;
  Engine::Handle<Gate> gate_;
  Engine::Handle<Engine::Rendering::WorldLabel> requireLevelText_;
};

}  // namespace TW::RH::ScenicLogic::LocationMap::Markers
