// The pinata fight's countdown label. It only shows the time: the mini-game controller owns the
// countdown and ends the fight, so a fight times out whether or not a label shows it.
#pragma once

namespace TW::RH::Engine::Ui {
class Text;
}

namespace TW::RH::ScenicLogic::UI::HUD::FestivalMiniGames {

class FestivalPinataMiniGameTimer {
 public:
  // `timerText` may be null (nothing shown); it must outlive the timer.
  explicit FestivalPinataMiniGameTimer(Engine::Ui::Text* timerText) : timerText_(timerText) {}

  // Shows `seconds` and follows the fight's countdown from then on.
  void StartTick(float seconds);
  // Stops following and empties the label.
  void StopTick();
  void Clear();
  // The controller's seconds left, when a fight runs.
  void Refresh();
  [[nodiscard]] bool IsTicking() const { return ticking_; }

 private:
  void Show(float seconds);

  Engine::Ui::Text* timerText_;
  bool ticking_ = false;
};

}  // namespace TW::RH::ScenicLogic::UI::HUD::FestivalMiniGames
