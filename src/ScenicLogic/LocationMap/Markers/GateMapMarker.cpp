/*
 * Shows a gate's marker with either a glow or the level still needed. Both follow from one
 * comparison of the progression level with the gate's requirement, and a gate already visited is
 * not shown at all.
 */
#include "ScenicLogic/LocationMap/Markers/GateMapMarker.h"

#include <string>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "ScenicLogic/LocationMap/LocationMapController.h"

namespace TW::RH::ScenicLogic::LocationMap::Markers {

void GateMapMarker::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  GlowLocationMapMarker::InjectServices(provider);
  battle_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
}

void GateMapMarker::Show() {
  const Gate* gate = gate_.Get();
  // Returns before the sprite, glow or label is touched, so nothing is switched on for an unset or
  // visited gate.
  if (gate == nullptr || LocationMapController::IsNpcVisited(TutorialManager(), gate->GateName())) return;
  const bool glowing = IsGlowActive();
  UpdateGlow();
  LocationMapMarker::Show();
  if (Engine::Rendering::WorldLabel* text = requireLevelText_.Get()) {
    text->GetGameObject().SetActive(true);
    // For a gate asking level 10, a hero at level 9 sees "10"; at level 10 the text is emptied and
    // the glow takes over.
    text->text = glowing ? std::string() : std::to_string(gate->RequireLevelForOpen());
  }
}

void GateMapMarker::Hide() {
  GlowLocationMapMarker::Hide();
  if (Engine::Rendering::WorldLabel* text = requireLevelText_.Get()) text->GetGameObject().SetActive(false);
}

bool GateMapMarker::IsGlowActive() const {
  const Gate* gate = gate_.Get();
  return gate != nullptr && battle_ && battle_->ProgressionLevel() >= gate->RequireLevelForOpen();
}

}  // namespace TW::RH::ScenicLogic::LocationMap::Markers
