/*
 * Turns the hero's entry into a zone into a signal or a window request. OnTriggerEnter filters by
 * tag and calls OnPlayerInTrigger; overrides can call RequestWindow, which asks at once or parks
 * the data in waiting_ for Update to retry. Leaving the zone clears waiting_. The bus must be
 * injected before a request can go out.
 */
#include "ScenicLogic/Battle/UI/Triggers/PlayerTrigger.h"

#include "CoreLogic/Debug.h"
#include "CoreLogic/TimeManagement/PauseManager.h"
#include "Engine/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Injection/InjectableSceneNode.h"

namespace TW::RH::ScenicLogic::Battle::UI::Triggers {

void PlayerTrigger::Start() {
  const int layer = GetWorld().Layers().NameToLayer(PlayerTriggerLayer);
  if (layer >= 0) {
    GetGameObject().SetLayer(layer);
  } else {
    CoreLogic::Debug::LogWarning("No physics layer \"PlayerTrigger\": the zone " + GetGameObject().Name() +
                                 " keeps its layer");
  }
  Injection::InjectableSceneNode::EnsureOn(GetGameObject());
}

void PlayerTrigger::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  EventManager = provider.GetService<CoreLogic::Events::EventManager>();
  pause_ = provider.GetService<CoreLogic::TimeManagement::PauseManager>();
}

void PlayerTrigger::OnTriggerEnter(Engine::Physics::Collider& other) {
  if (other.CompareTag(PlayerTag)) OnPlayerInTrigger();
}

void PlayerTrigger::OnTriggerExit(Engine::Physics::Collider& other) {
  if (other.CompareTag(PlayerTag)) waiting_.reset();
}

bool PlayerTrigger::WindowIsUp() const {
  const auto* windows = GetWorld().FindObjectOfType<WindowManagement::BattleWindowManagementController>();
  // IsBusy is checked as well because a window that leaves the game running still passes
  // ScreenIsClear.
  return (windows != nullptr && windows->IsBusy()) || !ScreenIsClear();
}

void PlayerTrigger::OnPlayerInTrigger() {
  OnPlayerEnter.Emit();
}

void PlayerTrigger::Update() {
  // The by-value parameter of Ask takes the pointer over first, so the reset inside Ask cannot
  // drop the data.
  if (waiting_ && ScreenIsClear()) Ask(std::move(waiting_));
}

void PlayerTrigger::RequestWindow(std::shared_ptr<Types::IWindowData> data) {
  // asked_ only watches the last record: while someone still owns it, a new request is dropped.
  if (!data || !asked_.expired()) return;
  if (!ScreenIsClear()) {
    waiting_ = std::move(data);
    return;
  }
  Ask(std::move(data));
}

void PlayerTrigger::Ask(std::shared_ptr<Types::IWindowData> data) {
  waiting_.reset();
  if (!EventManager) return;
  // Must precede the move below, which empties data. Without a bus it stays unset, so a later
  // entry can ask again.
  asked_ = data;
  EventManager->PushEvent(BattleShowWindowEvent(std::move(data), true));
}

bool PlayerTrigger::ScreenIsClear() const {
  // A window that leaves the game running (the talent dealer's) is walked away from: it does not hold a zone.
  const auto* windows = GetWorld().FindObjectOfType<WindowManagement::BattleWindowManagementController>();
  if (windows != nullptr && windows->ShowsPending()) return false;
  // Without a pause manager the game counts as running.
  return !pause_ || !pause_->IsPaused();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Triggers
