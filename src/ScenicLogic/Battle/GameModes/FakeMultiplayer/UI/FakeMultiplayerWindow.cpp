/*
 * Routes what the player does in the window either to a FakeMultiplayerTab found in its view or to
 * the window's own two views. OnCreated makes that choice once, and the four public actions check
 * tab_ first and hand over when it is set. Without a page, each switch hides one view before it
 * shows the other.
 */
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/UI/FakeMultiplayerWindow.h"

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/ArenaController.h"

namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer::UI {

// The views are given a pointer to services_, so filling it in place here is enough for them to
// see the result.
void FakeMultiplayerWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  BattleWindowOf::InjectServices(provider);
  services_ = FakeMultiplayerServices::From(provider);
}

namespace {

// Depth first, the element itself before its children: the first page met wins, and none gives
// null.
FakeMultiplayerTab* FindTab(const Engine::Ui::Element& element) {
  if (auto* tab = element.Get<FakeMultiplayerTab>()) return tab;
  for (const auto& child : element.Children())
    if (auto* tab = FindTab(*child)) return tab;
  return nullptr;
}

}  // namespace

void FakeMultiplayerWindow::OnCreated() {
  Engine::Ui::Element* view = View();
  if (view == nullptr) return;
  tab_ = FindTab(*view);
  // With a page the window's own views stay unbound, so later code must reach the views through
  // tab_.
  if (tab_ != nullptr) return;
  mainView_.Setup(view->Find(mainViewPath_), &services_);
  leaderboardView_.Setup(view->Find(leaderboardViewPath_), &services_);
  mainView_.AddStartBattleListener([this] { StartBattle(); });
  mainView_.AddLeaderboardButtonListener([this] { ShowLeaderboard(); });
  Engine::Ui::Element* close = view->Find(closeButton_);
  if (auto* button = close != nullptr ? close->Get<Engine::Ui::Button>() : nullptr)
    close_ = button->OnClick().Subscribe([this] { CloseView(); });
}

void FakeMultiplayerWindow::PrepareForShowing() {
  BattleWindowOf::PrepareForShowing();
  // A page comes up on its main view.
  if (tab_ != nullptr) tab_->Show();
  // Runs after the page's Show, which would otherwise put the main view back over the requested
  // leaderboard.
  const auto& data = WindowData();
  if (data && data->StartFromLeaderboard) {
    ShowLeaderboard();
  } else if (tab_ == nullptr) {
    ShowMainView();
  }
}

void FakeMultiplayerWindow::ShowMainView() {
  if (tab_ != nullptr) {
    tab_->ShowMainView();
    return;
  }
  leaderboardView_.Hide();
  mainView_.Show();
}

void FakeMultiplayerWindow::ShowLeaderboard() {
  if (tab_ != nullptr) {
    tab_->ShowLeaderboard();
    return;
  }
  mainView_.Hide();
  leaderboardView_.Show();
}

void FakeMultiplayerWindow::StartBattle() {
  if (tab_ != nullptr) {
    tab_->StartBattle();
    return;
  }
  // With no arena in the scene no duel begins, yet the window still hides.
  if (ArenaController* arena = ArenaController::Instance()) arena->StartBattle();
  HideRequest();
}

void FakeMultiplayerWindow::CloseView() {
  if (tab_ != nullptr) {
    tab_->CloseView();
    return;
  }
  if (leaderboardView_.IsActive()) {
    ShowMainView();
    return;
  }
  HideRequest();
}

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer::UI
