/*
 * Hosts the main view and the leaderboard on one tab and routes their buttons to the arena and the
 * window system. Everything is bound once, by a start step that the first tick or an earlier call
 * from the host sets off. Both views keep a pointer to this tab's services, which therefore have
 * to live as long as the views do.
 */
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/UI/FakeMultiplayerTab.h"

#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/ArenaController.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer::UI {

void FakeMultiplayerTab::OnAttached() {
  Injection::ScenicInjector::Inject(*this);
  TabView::OnAttached();
}

void FakeMultiplayerTab::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  services_ = FakeMultiplayerServices::From(provider);
}

void FakeMultiplayerTab::Tick(float) {
  Start();
}

void FakeMultiplayerTab::Start() {
  // Binding again would subscribe the buttons a second time, and one click would then run its
  // action twice.
  if (started_) return;
  started_ = true;
  mainView_.Setup(Owner().Find(mainViewPath_), &services_);
  leaderboardView_.Setup(Owner().Find(leaderboardViewPath_), &services_);
  mainView_.AddStartBattleListener([this] { StartBattle(); });
  mainView_.AddLeaderboardButtonListener([this] { ShowLeaderboard(); });
  Engine::Ui::Element* close = Owner().Find(closeButton_);
  // A missing close button is tolerated; the rest of the page works without it.
  if (auto* button = close != nullptr ? close->Get<Engine::Ui::Button>() : nullptr)
    close_ = button->OnClick().Subscribe([this] { CloseView(); });
}

void FakeMultiplayerTab::Show() {
  TabView::Show();
  ShowMainView();
}

void FakeMultiplayerTab::ShowMainView() {
  Start();
  leaderboardView_.Hide();
  mainView_.Show();
}

void FakeMultiplayerTab::ShowLeaderboard() {
  Start();
  mainView_.Hide();
  leaderboardView_.Show();
}

void FakeMultiplayerTab::StartBattle() {
  // The window is closed even when the scene has no arena, and without waiting for the bot to
  // spawn.
  if (ArenaController* arena = ArenaController::Instance()) arena->StartBattle();
  HideRequest();
}

void FakeMultiplayerTab::HideRequest() {
  Start();
  if (services_.eventManager) services_.eventManager->PushEvent(HideActiveBattleWindowEvent{});
}

void FakeMultiplayerTab::CloseView() {
  Start();
  if (leaderboardView_.IsActive()) {
    ShowMainView();
    return;
  }
  HideRequest();
}

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer::UI
