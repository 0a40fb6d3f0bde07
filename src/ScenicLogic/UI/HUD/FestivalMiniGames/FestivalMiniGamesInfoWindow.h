// The info panel of the festival mini-games, shown at the pinata's entrance: both games' progress today,
// the festival's time left (refreshed on the minute, in real time, so also while the game is paused),
// Enter and close. Enter closes the panel, then runs the entrance's start, which starts a fight only
// while the pinata is open today; the button stays pressable either way and only its look tells (a
// green or a grey plate stand for the two sprites).
//
// Built over the panel element of the mini-games window; its parts are found by path: "Panel/title",
// "Panel/festivalTimer", "Panel/closeButton", "Panel/enterButton", "Panel/pinata/progress",
// "Panel/hideAndSeek/progress" (the titles translate their own keys).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Common/Math/Color.h"
#include "Common/Reactive/Disposable.h"
#include "ScenicLogic/UI/HUD/FestivalMiniGames/FestivalMiniGamesServices.h"

namespace TW::RH::Engine::Ui {
class Element;
}

namespace TW::RH::ScenicLogic::UI::HUD::FestivalMiniGames {

class FestivalMiniGamesInfoWindow {
 public:
  static constexpr TW::RH::Common::Color kActiveButtonColor{0.25f, 0.61f, 0.35f, 1.0f};
  static constexpr TW::RH::Common::Color kInactiveButtonColor{0.35f, 0.33f, 0.38f, 1.0f};
  static constexpr int64_t kMinuteMilliseconds = 60'000;

  // `panel` must outlive the info window.
  FestivalMiniGamesInfoWindow(Engine::Ui::Element& panel, const FestivalMiniGamesServices& services);
  ~FestivalMiniGamesInfoWindow();
  FestivalMiniGamesInfoWindow(const FestivalMiniGamesInfoWindow&) = delete;
  FestivalMiniGamesInfoWindow& operator=(const FestivalMiniGamesInfoWindow&) = delete;

  void RegisterPinataStartAction(std::function<void()> action) {
    pinataMiniGameStartAction_ = std::move(action);
  }
  // Shown: fills the texts and starts the time refresh; hidden: stops it.
  void SetShown(bool shown);
  [[nodiscard]] bool IsPinataAvailable() const;
  void UpdateButtonActivity();
  void HideWindow();
  // Seconds of real time from the local clock's `secondOfMinute` to the next full minute.
  [[nodiscard]] static double SecondsToNextMinute(int32_t secondOfMinute) { return 60.0 - secondOfMinute; }

 private:
  void RefreshTime();
  void SetText(std::string_view path, std::string_view text) const;
  void Enter();

  Engine::Ui::Element& panel_;
  FestivalMiniGamesServices services_;
  std::function<void()> pinataMiniGameStartAction_;
  TW::RH::Common::Reactive::Disposable refresh_;
  TW::RH::Common::Reactive::Disposable enterClick_;
  TW::RH::Common::Reactive::Disposable closeClick_;
};

}  // namespace TW::RH::ScenicLogic::UI::HUD::FestivalMiniGames
