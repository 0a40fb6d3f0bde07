#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/UI/FakeMultiplayerWindow.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/FakeMultiplayer/FakeLeaderboardManager.h"
#include "CoreLogic/FakeMultiplayer/FakeMultiplayerManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/ArenaController.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer::UI {

void FakeMultiplayerWindow::Inject() {
  BattleWindowOf::Inject();
  const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider();
  if (!provider) return;
  services_.eventManager = provider->GetService<CoreLogic::Events::EventManager>();
  services_.multiplayer = provider->GetService<CoreLogic::FakeMultiplayer::FakeMultiplayerManager>();
  services_.leaderboard = provider->GetService<CoreLogic::FakeMultiplayer::FakeLeaderboardManager>();
  services_.localization = provider->GetService<Localization::LocalizationManager>();
}

void FakeMultiplayerWindow::OnCreated() {
  Engine::Ui::Element* view = View();
  if (view == nullptr) return;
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
  const auto& data = WindowData();
  if (data && data->StartFromLeaderboard) {
    ShowLeaderboard();
  } else {
    ShowMainView();
  }
}

void FakeMultiplayerWindow::ShowMainView() {
  leaderboardView_.Hide();
  mainView_.Show();
}

void FakeMultiplayerWindow::ShowLeaderboard() {
  mainView_.Hide();
  leaderboardView_.Show();
}

void FakeMultiplayerWindow::StartBattle() {
  if (ArenaController* arena = ArenaController::Instance()) arena->StartBattle();
  HideRequest();
}

void FakeMultiplayerWindow::CloseView() {
  if (leaderboardView_.IsActive()) {
    ShowMainView();
    return;
  }
  HideRequest();
}

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer::UI
