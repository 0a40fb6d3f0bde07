// The festival mini-games window, outside the queued windows: the info panel, the pinata fight's
// countdown label and the fight's result panel. It pauses the game while the info panel or the result
// panel is up. Closing a result the hero lived through takes him and his pets back to the arena's exit.
//
// Built over an instance of its template; parts by path: "InfoWindow", "Timer", "RewardPanel" with
// "RewardPanel/Panel/SuccessPanel" (holding "rewardIcon" and "rewardAmount"),
// "RewardPanel/Panel/FailPanel" and "RewardPanel/Panel/closeButton".
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Common/Holds.h"
#include "Common/Reactive/Disposable.h"
#include "ScenicLogic/UI/HUD/FestivalMiniGames/FestivalMiniGamesInfoWindow.h"
#include "ScenicLogic/UI/HUD/FestivalMiniGames/FestivalMiniGamesServices.h"
#include "ScenicLogic/UI/HUD/FestivalMiniGames/FestivalPinataMiniGameTimer.h"

namespace TW::RH::Engine::Ui {
class Element;
}

namespace TW::RH::ScenicLogic::UI::HUD::FestivalMiniGames {

class FestivalMiniGamesWindow {
 public:
  // `root` must outlive the window.
  FestivalMiniGamesWindow(Engine::Ui::Element& root, const FestivalMiniGamesServices& services);
  ~FestivalMiniGamesWindow();
  FestivalMiniGamesWindow(const FestivalMiniGamesWindow&) = delete;
  FestivalMiniGamesWindow& operator=(const FestivalMiniGamesWindow&) = delete;

  // The info panel up, paused, its Enter bound to `start`.
  void SetupAndShow(std::function<void()> start);
  void ToggleInfoWindow(bool shown);
  void Hide();
  void ShowPinataMiniGameTimer(float duration);
  void HideTimer();
  // The boss killed or the hero dead: the countdown stops showing.
  void KillBoss();
  void ShowRewardPanel(bool won);
  // Keeps whether the hero lived and shows the result.
  void CompleteMiniGame(bool won, bool isPlayerAlive);
  // The result panel's close.
  void HidePinataWindow();
  // Each frame: the countdown follows the fight.
  void Update();

  [[nodiscard]] Engine::Ui::Element& Root() const { return root_; }

 private:
  [[nodiscard]] Engine::Ui::Element* At(std::string_view path) const;
  void Show(std::string_view path, bool shown) const;
  void SetPaused(bool paused);

  Engine::Ui::Element& root_;
  FestivalMiniGamesServices services_;
  std::optional<FestivalMiniGamesInfoWindow> info_;
  FestivalPinataMiniGameTimer timer_;
  std::optional<TW::RH::Common::Hold> pause_;
  TW::RH::Common::Reactive::Disposable closeClick_;
  bool isPlayerAlive_ = true;
};

}  // namespace TW::RH::ScenicLogic::UI::HUD::FestivalMiniGames
