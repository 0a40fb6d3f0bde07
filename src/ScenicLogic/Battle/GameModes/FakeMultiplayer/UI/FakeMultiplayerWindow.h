// The arena window, opened at the arena's pad: its main view (rating, next reward, claim, start) and
// its leaderboard view, one shown at a time. Start begins a duel and hides the window; close goes back
// from the leaderboard to the main view, and from the main view hides the window. It pauses the game.
// When its view holds a FakeMultiplayerTab page, the page owns the views and the buttons and the
// window drives them through it.
//
// Template fields: the paths of "fakeMultiplayerMainView", "fakeMultiplayerLeaderboardView" and
// "closeButton".
#pragma once

#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Reactive/Disposable.h"
#include "ScenicLogic/Battle/BattleWindow.h"
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/UI/FakeMultiplayerTab.h"
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/UI/FakeMultiplayerViews.h"
#include "ScenicLogic/Battle/Types/WindowData.h"

namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer::UI {

class FakeMultiplayerWindow final : public BattleWindowOf<Types::FakeMultiplayerWindowData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.GameModes.FakeMultiplayer.UI.FakeMultiplayerWindow";

  // Keys: ScenicLogic/Battle/GameModes/GameModesFields.cpp
  static const Json::Fields<FakeMultiplayerWindow>& JsonFields();

  [[nodiscard]] bool IsNeedToPauseGame() const override { return true; }
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  void ShowMainView();
  void ShowLeaderboard();
  void StartBattle();
  void CloseView();

  [[nodiscard]] const FakeMultiplayerMainView& MainView() const {
    return tab_ ? tab_->MainView() : mainView_;
  }
  [[nodiscard]] const FakeMultiplayerLeaderboardView& LeaderboardView() const {
    return tab_ ? tab_->LeaderboardView() : leaderboardView_;
  }
  // The page that holds the views, or none when the window holds them itself.
  [[nodiscard]] FakeMultiplayerTab* Tab() const { return tab_; }

 protected:
  void OnCreated() override;
  void PrepareForShowing() override;

 private:
  std::string mainViewPath_ = "Panel/MainView";
  std::string leaderboardViewPath_ = "Panel/LeaderboardView";
  std::string closeButton_ = "Panel/closeButton";
  FakeMultiplayerServices services_;
  FakeMultiplayerMainView mainView_;
  FakeMultiplayerLeaderboardView leaderboardView_;
  FakeMultiplayerTab* tab_ = nullptr;
  TW::RH::Common::Reactive::Disposable close_;
};

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer::UI
