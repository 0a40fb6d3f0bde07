#include "ScenicLogic/LocationMap/Markers/GateMapMarker.h"

#include <string>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "ScenicLogic/LocationMap/LocationMapController.h"

namespace TW::RH::ScenicLogic::LocationMap::Markers {

void GateMapMarker::Show() {
  const Gate* gate = gate_.Get();
  if (gate == nullptr || LocationMapController::IsNpcVisited(gate->GateName())) return;
  const bool glowing = IsGlowActive();
  UpdateGlow();
  LocationMapMarker::Show();
  if (Engine::Rendering::WorldLabel* text = requireLevelText_.Get()) {
    text->GetGameObject().SetActive(true);
    text->text = glowing ? std::string() : std::to_string(gate->RequireLevelForOpen());
  }
}

void GateMapMarker::Hide() {
  GlowLocationMapMarker::Hide();
  if (Engine::Rendering::WorldLabel* text = requireLevelText_.Get()) text->GetGameObject().SetActive(false);
}

bool GateMapMarker::IsGlowActive() const {
  const Gate* gate = gate_.Get();
  const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider();
  const auto battle = provider ? provider->GetService<CoreLogic::BattleLogic::BattleManager>() : nullptr;
  return gate != nullptr && battle && battle->ProgressionLevel() >= gate->RequireLevelForOpen();
}

}  // namespace TW::RH::ScenicLogic::LocationMap::Markers
