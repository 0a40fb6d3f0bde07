// The base of every zone of the chapter world that reacts when the hero walks in: its object carries a
// trigger collider, is put on the physics layer "PlayerTrigger" when it starts (which meets only the
// hero's layers), and each time a collider of an object tagged "Player" enters it, OnPlayerInTrigger
// runs. Leaving or staying does nothing; walking out and in again triggers again.
//
// A zone either overrides OnPlayerInTrigger or leaves the base behaviour, which raises OnPlayerEnter
// for whoever listens (other components of the zone, or of another object).
//
// A zone that opens a battle window asks for it through RequestWindow: a window of the zone's that is up or
// on its way is not asked for again, and while another window is on its way or the game is held paused
// (by a window up or a panel of its own), the zone opens nothing over it: the request waits and is made
// once the screen is clear, if the hero still stands in the zone (walking out drops it). A window that
// leaves the game running is replaced, as the hero walks on from it.
#pragma once

#include <memory>
#include <string_view>

#include "Common/Events/EventManager.h"
#include "Common/Signal.h"
#include "Engine/Component.h"
#include "Engine/Physics/ContactReceiver.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::CoreLogic::TimeManagement {
class PauseManager;
}
namespace TW::RH::ScenicLogic::Battle::Types {
class IWindowData;
}

namespace TW::RH::ScenicLogic::Battle::UI::Triggers {

class PlayerTrigger : public Engine::Component,
                      public Engine::Physics::IContactReceiver,
                      public Injection::IInjectableComponent {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.UI.Triggers.PlayerTrigger";
  static constexpr std::string_view PlayerTriggerLayer = "PlayerTrigger";
  static constexpr std::string_view PlayerTag = "Player";

  // Puts the object on the layer "PlayerTrigger" and has the zone injected (unless its object's node
  // injected it already).
  void Start() override;
  // The bus and the pause; a zone that takes more calls this first.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnTriggerEnter(Engine::Physics::Collider& other) override;
  void OnTriggerExit(Engine::Physics::Collider& other) override;
  // Makes a waiting request once the screen is clear.
  void Update() override;

  // Asks for the zone's window as above.
  void RequestWindow(std::shared_ptr<Types::IWindowData> data);

  // Raised by the base OnPlayerInTrigger. Handlers may connect and disconnect while it is raised.
  Signal<> OnPlayerEnter;

 protected:
  virtual void OnPlayerInTrigger();
  // A battle window is shown or on its way, or the game is paused behind one (the pause menu, a panel of
  // its own): a zone whose panel is not a battle window opens none then, rather than over it.
  [[nodiscard]] bool WindowIsUp() const;

  // The bus, for zones that raise requests; none before the injection or without a provider.
  std::shared_ptr<CoreLogic::Events::EventManager> EventManager;

 private:
  // No battle window is on its way and the game is not held paused.
  [[nodiscard]] bool ScreenIsClear() const;
  void Ask(std::shared_ptr<Types::IWindowData> data);

  std::shared_ptr<CoreLogic::TimeManagement::PauseManager> pause_;
  // The request waiting for a clear screen.
  std::shared_ptr<Types::IWindowData> waiting_;
  // The last request made: alive while it is queued, on its way or shown (the window holds it).
  std::weak_ptr<Types::IWindowData> asked_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Triggers
