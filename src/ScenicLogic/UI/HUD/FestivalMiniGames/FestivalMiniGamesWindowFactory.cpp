/*
 * Turns festival and battle events into calls on a single window that is built on demand. Events
 * that must show something go through Create, which reuses the live window or loads a new one;
 * events that only take something away go through Window and do nothing when none is up. Services
 * have to be injected before subscribing and before the first Create, since each window copies
 * them when it is built. A window hidden by its event is parked in removed_ and freed by the next
 * Update.
 */
#include "ScenicLogic/UI/HUD/FestivalMiniGames/FestivalMiniGamesWindowFactory.h"

#include <exception>

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Festivals/FestivalManager.h"
#include "CoreLogic/Festivals/FestivalMiniGamesManager.h"
#include "CoreLogic/Festivals/FestivalsEvents.h"
#include "CoreLogic/TimeManagement/LocalClock.h"
#include "CoreLogic/TimeManagement/PauseManager.h"
#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/ScenicComponents.h"

namespace TW::RH::ScenicLogic::UI::HUD::FestivalMiniGames {

namespace FE = CoreLogic::Festivals;

FestivalMiniGamesWindowFactory::FestivalMiniGamesWindowFactory() = default;
FestivalMiniGamesWindowFactory::~FestivalMiniGamesWindowFactory() = default;

void FestivalMiniGamesWindowFactory::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  services_.eventManager = provider.GetService<CoreLogic::Events::EventManager>();
  services_.festival = provider.GetService<FE::FestivalManager>();
  services_.miniGames = provider.GetService<FE::FestivalMiniGamesManager>();
  services_.pause = provider.GetService<CoreLogic::TimeManagement::PauseManager>();
  services_.clock = provider.GetService<CoreLogic::TimeManagement::LocalClock>();
  services_.timers = provider.GetService<Engine::Timers::TimerService>();
  services_.localization = provider.GetService<Localization::LocalizationManager>();
  // The icon table is loaded only when a path is configured; without it services_.resource stays
  // null and the result panel keeps the icon of its template.
  if (const auto resources = provider.GetService<Engine::Resources>(); resources && !resource_.empty()) {
    const auto log = provider.GetService<Engine::Log>();
    services_.resource = GameResources::AtlasSpritesResource::Load(*resources, resource_, log.get());
  }
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
  resources_ = provider.GetService<Engine::Resources>();
}

// Needs the event manager from InjectServices; without one nothing is registered and subscribed_
// stays false. A handler added here needs its counterpart in Unsubscribe, because the event
// manager is given this object's address.
void FestivalMiniGamesWindowFactory::Subscribe() {
  if (!services_.eventManager) return;
  services_.eventManager->SubscribeTo<&FestivalMiniGamesWindowFactory::ShowFestivalMiniGamesWindow>(this);
  services_.eventManager->SubscribeTo<&FestivalMiniGamesWindowFactory::HideFestivalMiniGamesWindow>(this);
  services_.eventManager
      ->SubscribeTo<&FestivalMiniGamesWindowFactory::CompleteFestivalPinataMiniGameEvent_Handle>(this);
  services_.eventManager->SubscribeTo<&FestivalMiniGamesWindowFactory::ShowPinataMiniGameTimer>(this);
  services_.eventManager->SubscribeTo<&FestivalMiniGamesWindowFactory::KillBoss>(this);
  services_.eventManager->SubscribeTo<&FestivalMiniGamesWindowFactory::OnPlayerDeath>(this);
  subscribed_ = true;
}

void FestivalMiniGamesWindowFactory::Unsubscribe() {
  // The flag makes a call without an earlier Subscribe, or a second call, skip the event manager;
  // the window is still cleaned up below.
  if (subscribed_ && services_.eventManager) {
    services_.eventManager->UnSubscribeFrom<&FestivalMiniGamesWindowFactory::ShowFestivalMiniGamesWindow>(
        this);
    services_.eventManager->UnSubscribeFrom<&FestivalMiniGamesWindowFactory::HideFestivalMiniGamesWindow>(
        this);
    services_.eventManager
        ->UnSubscribeFrom<&FestivalMiniGamesWindowFactory::CompleteFestivalPinataMiniGameEvent_Handle>(this);
    services_.eventManager->UnSubscribeFrom<&FestivalMiniGamesWindowFactory::ShowPinataMiniGameTimer>(this);
    services_.eventManager->UnSubscribeFrom<&FestivalMiniGamesWindowFactory::KillBoss>(this);
    services_.eventManager->UnSubscribeFrom<&FestivalMiniGamesWindowFactory::OnPlayerDeath>(this);
  }
  subscribed_ = false;
  // The element tree belongs to the container, so dropping the window object alone would leave it
  // on screen. It is destroyed first, while the window can still name its root.
  if (FestivalMiniGamesWindow* window = Window()) window->Root().Destroy();
  window_.reset();
  removed_.reset();
}

FestivalMiniGamesWindow* FestivalMiniGamesWindowFactory::Window() const {
  // The order of the tests matters: the window holds its root by reference, so the life token must
  // show that the element still exists before Root() is asked anything. An element marked
  // destroyed but not yet gone counts as no window too.
  return window_ && !windowLife_.expired() && !window_->Root().IsDestroyed() ? window_.get() : nullptr;
}

FestivalMiniGamesWindow* FestivalMiniGamesWindowFactory::Create() {
  if (FestivalMiniGamesWindow* window = Window()) return window;
  // Window() returned none, but an object whose element has gone may still be held here; it is
  // dropped before a new one is built.
  window_.reset();
  const auto& ui = ui_;
  const auto& resources = resources_;
  Engine::Ui::Element* container = ui ? ui->Find(container_) : nullptr;
  if (container == nullptr || !resources) {
    CoreLogic::Debug::LogError("The festival mini-games window has no container " + container_);
    return nullptr;
  }
  try {
    // The template is loaded before Adopt is entered, so a load that throws leaves the container
    // without a new child.
    Engine::Ui::Element& root =
        container->Adopt(Engine::Ui::LoadWindowTemplate(*resources, template_, WidgetTypes()));
    // The token is taken from the new root, so Window() judges this element and not the one before
    // it.
    windowLife_ = root.LifeToken();
    window_ = std::make_unique<FestivalMiniGamesWindow>(root, services_);
  } catch (const std::exception& e) {
    CoreLogic::Debug::LogError("The festival mini-games window cannot be built: " + std::string(e.what()));
    // A failed build ends as no window: the caller gets null, skips its event, and the next
    // request tries again.
    window_.reset();
  }
  return window_.get();
}

void FestivalMiniGamesWindowFactory::ShowFestivalMiniGamesWindow(
    const FE::ShowFestivalMiniGamesPanelEvent& e) {
  // The event is const, so the window receives its own copy of the start action, which stays valid
  // after the event is gone.
  if (FestivalMiniGamesWindow* window = Create()) window->SetupAndShow(e.PinataMiniGameStartAction);
}

void FestivalMiniGamesWindowFactory::HideFestivalMiniGamesWindow(const FE::HideFestivalMiniGamesPanelEvent&) {
  FestivalMiniGamesWindow* window = Window();
  if (window == nullptr) return;
  // Hide releases the pause and stops the time refresh now, rather than when the object is freed
  // in the next Update.
  window->Hide();
  window->Root().Destroy();
  // The move leaves window_ empty, so a request later in the same frame builds a new window, while
  // the parked one keeps a button handler that is still running valid.
  removed_ = std::move(window_);
}

void FestivalMiniGamesWindowFactory::CompleteFestivalPinataMiniGameEvent_Handle(
    const FE::CompleteFestivalPinataMiniGameEvent& e) {
  if (FestivalMiniGamesWindow* window = Create()) window->CompleteMiniGame(e.Result, e.IsPlayerAlive);
}

void FestivalMiniGamesWindowFactory::ShowPinataMiniGameTimer(const FE::ShowTimerForPinataEvent& e) {
  // Enter has the info window removed before the fight starts, so this usually builds a new one,
  // with only the countdown showing.
  if (FestivalMiniGamesWindow* window = Create()) window->ShowPinataMiniGameTimer(e.Duration);
}

void FestivalMiniGamesWindowFactory::KillBoss(const FE::KillPinataFestivalMiniGameEvent&) {
  if (FestivalMiniGamesWindow* window = Window()) window->KillBoss();
}

void FestivalMiniGamesWindowFactory::OnPlayerDeath(const CoreLogic::BattleLogic::Events::PlayerDeath&) {
  // The hero's death only ends the countdown, just as the boss's does; the result panel waits for
  // the completion event.
  if (FestivalMiniGamesWindow* window = Window()) window->KillBoss();
}

void FestivalMiniGamesWindowFactory::Update() {
  // Freed at the start of the frame's update, outside the click that removed it.
  removed_.reset();
  if (FestivalMiniGamesWindow* window = Window()) window->Update();
}

}  // namespace TW::RH::ScenicLogic::UI::HUD::FestivalMiniGames
