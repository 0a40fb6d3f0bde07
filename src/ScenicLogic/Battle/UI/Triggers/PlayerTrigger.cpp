#include "ScenicLogic/Battle/UI/Triggers/PlayerTrigger.h"

#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/World.h"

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

void PlayerTrigger::OnPlayerInTrigger() {
  OnPlayerEnter.Emit();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Triggers
