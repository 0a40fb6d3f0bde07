// The arena's two views as a page of a tabbed window: the page shows its main view whenever it is
// shown. Start begins a duel and hides the active window; close goes back from the leaderboard to the
// main view, and from the main view hides the active window. The views and the close button are bound
// when the page starts (its first frame, or the first call of its host).
//   {"type": "FakeMultiplayerTab", "fakeMultiplayerMainView": "MainView",
//    "fakeMultiplayerLeaderboardView": "LeaderboardView", "closeButton": "closeButton"}
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "Common/Reactive/Disposable.h"
#include "Engine/Ui/Fresh.h"
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/UI/FakeMultiplayerViews.h"
#include "ScenicLogic/Battle/UI/Common/Tabs/TabsController.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer::UI {

class FakeMultiplayerTab final : public Battle::UI::Common::Tabs::TabView,
                                 public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "FakeMultiplayerTab";

  FakeMultiplayerTab() = default;
  // A copy keeps the template's paths and binds its own views when it starts.
  FakeMultiplayerTab(const FakeMultiplayerTab&) = default;
  FakeMultiplayerTab& operator=(const FakeMultiplayerTab&) = delete;
  ~FakeMultiplayerTab() override = default;
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<FakeMultiplayerTab>(*this);
  }
  // Keys: ScenicLogic/Battle/GameModes/GameModesFields.cpp
  static const Json::Fields<FakeMultiplayerTab>& JsonFields();
  void OnAttached() override;
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Tick(float seconds) override;

  // Shows the page with its main view up and its leaderboard down.
  void Show() override;
  void ShowMainView();
  void ShowLeaderboard();
  void StartBattle();
  void HideRequest();
  void CloseView();

  [[nodiscard]] const FakeMultiplayerMainView& MainView() const { return mainView_; }
  [[nodiscard]] const FakeMultiplayerLeaderboardView& LeaderboardView() const { return leaderboardView_; }

 private:
  void Start();

  std::string mainViewPath_ = "MainView";
  std::string leaderboardViewPath_ = "LeaderboardView";
  std::string closeButton_ = "closeButton";

  Engine::Ui::Fresh<bool> started_ = false;
  Engine::Ui::Fresh<FakeMultiplayerServices> services_;
  Engine::Ui::Fresh<FakeMultiplayerMainView> mainView_;
  Engine::Ui::Fresh<FakeMultiplayerLeaderboardView> leaderboardView_;
  Engine::Ui::Fresh<TW::RH::Common::Reactive::Disposable> close_;
};

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer::UI
