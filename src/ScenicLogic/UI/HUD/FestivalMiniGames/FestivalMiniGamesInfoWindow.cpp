/*
 * Drives the info panel's texts, button look and clicks through paths below one element. SetShown
 * is the entry: showing fills the panel at once and arms a single timer handle, refresh_, which
 * first waits for the clock's next full minute and then repeats every minute; hiding disposes it.
 * Neither button hides the panel directly: both push the hide event and leave the removal to its
 * receiver. A missing element or service leaves only its own piece undone.
 */
#include "ScenicLogic/UI/HUD/FestivalMiniGames/FestivalMiniGamesInfoWindow.h"

#include <algorithm>
#include <chrono>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Festivals/FestivalManager.h"
#include "CoreLogic/Festivals/FestivalMiniGamesManager.h"
#include "CoreLogic/Festivals/FestivalsEvents.h"
#include "CoreLogic/TimeManagement/LocalClock.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/FestivalMiniGameController.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Localization/TimeLeftText.h"

namespace TW::RH::ScenicLogic::UI::HUD::FestivalMiniGames {

namespace FE = CoreLogic::Festivals;

FestivalMiniGamesInfoWindow::FestivalMiniGamesInfoWindow(Engine::Ui::Element& panel,
                                                         const FestivalMiniGamesServices& services)
    : panel_(panel), services_(services) {
  // Both click handlers capture this, so their subscriptions are kept as members of an object that
  // can be neither copied nor moved.
  if (auto* element = panel_.Find("Panel/enterButton"))
    if (auto* button = element->Get<Engine::Ui::Button>())
      enterClick_ = button->OnClick().Subscribe([this] { Enter(); });
  if (auto* element = panel_.Find("Panel/closeButton"))
    if (auto* button = element->Get<Engine::Ui::Button>())
      closeClick_ = button->OnClick().Subscribe([this] { HideWindow(); });
}

FestivalMiniGamesInfoWindow::~FestivalMiniGamesInfoWindow() = default;

void FestivalMiniGamesInfoWindow::SetShown(bool shown) {
  panel_.SetActive(shown);
  // Comes before the early return, so hiding stops the refresh and showing twice in a row does not
  // leave an old timer running.
  refresh_.Dispose();
  if (!shown) return;
  UpdateButtonActivity();
  if (auto* controller = Battle::Festivals::MiniGames::FestivalMiniGameController::Instance())
    SetText("Panel/hideAndSeek/progress", controller->GetHideAndSeekProgressText());
  RefreshTime();
  if (!services_.timers) return;
  // The refreshes fall on the local clock's minutes.
  int32_t second = 0;
  if (services_.clock) {
    const auto sinceEpoch = services_.clock->Now().time_since_epoch();
    // The % keeps the sign, so a time before the epoch gives a negative remainder: -5 becomes 55
    // on the next line.
    second = static_cast<int32_t>(std::chrono::floor<std::chrono::seconds>(sinceEpoch).count() % 60);
    if (second < 0) second += 60;
  }
  // At second 42 the first refresh comes after 18 s; at second 0 it comes after a full 60 s, as
  // the text has just been written. The one-shot then puts the repeating timer into the same
  // refresh_, so one Dispose stops whichever is pending.
  refresh_ = services_.timers->After(SecondsToNextMinute(second), Engine::Tasks::TimeKind::Real, [this] {
    RefreshTime();
    refresh_ = services_.timers->Every(60.0, Engine::Tasks::TimeKind::Real, [this] { RefreshTime(); });
  });
}

bool FestivalMiniGamesInfoWindow::IsPinataAvailable() const {
  return services_.miniGames && services_.miniGames->IsMiniGameEnterAvailable(FE::MiniGameType::Pinata);
}

// Without a mini-games manager the pinata counts as unavailable: inactive plate and "1/1".
void FestivalMiniGamesInfoWindow::UpdateButtonActivity() {
  const bool available = IsPinataAvailable();
  if (auto* element = panel_.Find("Panel/enterButton"))
    if (auto* plate = element->Get<Engine::Ui::Image>())
      plate->SetColor(available ? kActiveButtonColor : kInactiveButtonColor);
  SetText("Panel/pinata/progress", available ? "0/1" : "1/1");
}

void FestivalMiniGamesInfoWindow::HideWindow() {
  if (services_.eventManager) services_.eventManager->PushEvent(FE::HideFestivalMiniGamesPanelEvent{});
}

void FestivalMiniGamesInfoWindow::Enter() {
  // Closing removes the window and this panel with it: the start is taken first.
  const std::function<void()> start = pinataMiniGameStartAction_;
  HideWindow();
  if (start) start();
}

// A missing festival and a time already past both count as 0. At 0 the button is checked again, so
// its plate and counter can change while the panel stays open.
void FestivalMiniGamesInfoWindow::RefreshTime() {
  const int64_t left =
      services_.festival ? std::max<int64_t>(services_.festival->GetMiniGamesRemainingTime(), 0) : 0;
  SetText("Panel/festivalTimer", Localization::DaysHoursMinutesLeft(left, services_.localization.get()));
  if (left == 0) UpdateButtonActivity();
}

// The font is read anew on each call, so a label follows the localization's current font at its
// next refresh.
void FestivalMiniGamesInfoWindow::SetText(std::string_view path, std::string_view text) const {
  Engine::Ui::Element* element = panel_.Find(path);
  auto* label = element != nullptr ? element->Get<Engine::Ui::Text>() : nullptr;
  if (label == nullptr) return;
  if (services_.localization) label->SetFont(services_.localization->CurrentFontName());
  label->SetValue(text);
}

}  // namespace TW::RH::ScenicLogic::UI::HUD::FestivalMiniGames
