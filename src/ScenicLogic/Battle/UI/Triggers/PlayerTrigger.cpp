#include "ScenicLogic/Battle/UI/Triggers/PlayerTrigger.h"

#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/TimeManagement/PauseManager.h"
#include "Engine/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"

namespace TW::RH::ScenicLogic::Battle::UI::Triggers {

void PlayerTrigger::Start() {
  const int layer = GetWorld().Layers().NameToLayer(PlayerTriggerLayer);
  if (layer >= 0) {
    GetGameObject().SetLayer(layer);
  } else {
    CoreLogic::Debug::LogWarning("No physics layer \"PlayerTrigger\": the zone " + GetGameObject().Name() +
                                 " keeps its layer");
  }
  if (const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider())
    EventManager = provider->GetService<CoreLogic::Events::EventManager>();
}

void PlayerTrigger::OnTriggerEnter(Engine::Physics::Collider& other) {
  if (other.CompareTag(PlayerTag)) OnPlayerInTrigger();
}

bool PlayerTrigger::WindowIsUp() const {
  const auto* windows = GetWorld().FindObjectOfType<WindowManagement::BattleWindowManagementController>();
  if (windows != nullptr && windows->IsBusy()) return true;
  const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider();
  const auto pause = provider ? provider->GetService<CoreLogic::TimeManagement::PauseManager>() : nullptr;
  return pause && pause->IsPaused();
}

void PlayerTrigger::OnPlayerInTrigger() {
  OnPlayerEnter.Emit();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Triggers
