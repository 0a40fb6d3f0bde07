/*
 * Puts a countdown into a text label. StartTick writes the given seconds at once and lets later
 * Refresh calls replace them with the controller's time; StopTick turns Refresh into a no-op, so
 * the emptied label stays empty.
 */
#include "ScenicLogic/UI/HUD/FestivalMiniGames/FestivalPinataMiniGameTimer.h"

#include "Engine/Ui/Text.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/FestivalMiniGameController.h"

namespace TW::RH::ScenicLogic::UI::HUD::FestivalMiniGames {

using Battle::Festivals::MiniGames::FestivalMiniGameController;

void FestivalPinataMiniGameTimer::StartTick(float seconds) {
  ticking_ = true;
  Show(seconds);
}

void FestivalPinataMiniGameTimer::StopTick() {
  ticking_ = false;
  Clear();
}

void FestivalPinataMiniGameTimer::Clear() {
  if (timerText_ != nullptr) timerText_->SetValue("");
}

void FestivalPinataMiniGameTimer::Refresh() {
  if (!ticking_) return;
  const FestivalMiniGameController* controller = FestivalMiniGameController::Instance();
  // With no controller or no time left to read, the label keeps its last text.
  if (controller != nullptr && controller->PinataTimeLeft()) Show(*controller->PinataTimeLeft());
}

void FestivalPinataMiniGameTimer::Show(float seconds) {
  if (timerText_ != nullptr) timerText_->SetValue(FestivalMiniGameController::FormatPinataTime(seconds));
}

}  // namespace TW::RH::ScenicLogic::UI::HUD::FestivalMiniGames
