// The base of every zone of the chapter world that reacts when the hero walks in: its object carries a
// trigger collider, is put on the physics layer "PlayerTrigger" when it starts (which meets only the
// hero's layers), and each time a collider of an object tagged "Player" enters it, OnPlayerInTrigger
// runs. Leaving or staying does nothing; walking out and in again triggers again.
//
// A zone either overrides OnPlayerInTrigger or leaves the base behaviour, which raises OnPlayerEnter
// for whoever listens (other components of the zone, or of another object).
#pragma once

#include <memory>
#include <string_view>

#include "Common/Events/EventManager.h"
#include "Common/Signal.h"
#include "Engine/Component.h"
#include "Engine/Physics/ContactReceiver.h"

namespace TW::RH::ScenicLogic::Battle::UI::Triggers {

class PlayerTrigger : public Engine::Component, public Engine::Physics::IContactReceiver {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.UI.Triggers.PlayerTrigger";
  static constexpr std::string_view PlayerTriggerLayer = "PlayerTrigger";
  static constexpr std::string_view PlayerTag = "Player";

  // Puts the object on the layer "PlayerTrigger" and takes the bus from the global provider.
  void Start() override;
  void OnTriggerEnter(Engine::Physics::Collider& other) override;

  // Raised by the base OnPlayerInTrigger. Handlers may connect and disconnect while it is raised.
  TW::RH::Common::Signal<> OnPlayerEnter;

 protected:
  virtual void OnPlayerInTrigger();
  // A battle window is shown or on its way, or the game is paused behind one (the pause menu, a panel of
  // its own): a zone whose panel is not a battle window opens none then, rather than over it.
  [[nodiscard]] bool WindowIsUp() const;

  // The bus, for zones that raise requests; none before the start or without a provider.
  std::shared_ptr<CoreLogic::Events::EventManager> EventManager;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Triggers
