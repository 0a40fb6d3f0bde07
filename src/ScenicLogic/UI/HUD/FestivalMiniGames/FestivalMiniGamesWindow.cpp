/*
 * Switches the parts of one element tree on and off and ties the game's pause to them. The info
 * panel comes first, then the countdown, then the result panel, whose close button ends the round
 * through HidePinataWindow. The pause is one optional hold shared by the info and result panels,
 * so releasing it once is enough however often it was asked for. Closing the result only hides it,
 * so the same object can serve another round.
 */
#include "ScenicLogic/UI/HUD/FestivalMiniGames/FestivalMiniGamesWindow.h"

#include <string>

#include <fmt/format.h>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Festivals/FestivalManager.h"
#include "CoreLogic/Festivals/FestivalMiniGamesManager.h"
#include "CoreLogic/Festivals/FestivalsEvents.h"
#include "CoreLogic/TimeManagement/PauseManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"

namespace TW::RH::ScenicLogic::UI::HUD::FestivalMiniGames {

namespace {
Engine::Ui::Text* TextAt(Engine::Ui::Element* element) {
  return element != nullptr ? element->Get<Engine::Ui::Text>() : nullptr;
}
}  // namespace

FestivalMiniGamesWindow::FestivalMiniGamesWindow(Engine::Ui::Element& root,
                                                 const FestivalMiniGamesServices& services)
    : root_(root), services_(services), timer_(TextAt(root.Find("Timer"))) {
  // Built in the body, since the panel may be absent; later uses of info_ therefore test it first.
  if (Engine::Ui::Element* panel = At("InfoWindow")) info_.emplace(*panel, services_);
  if (Engine::Ui::Element* close = At("RewardPanel/Panel/closeButton"))
    if (auto* button = close->Get<Engine::Ui::Button>())
      closeClick_ = button->OnClick().Subscribe([this] { HidePinataWindow(); });
  // Everything starts hidden whatever state the template was saved in, so a window made only for
  // the countdown shows nothing else.
  if (info_) info_->SetShown(false);
  Show("RewardPanel", false);
  HideTimer();
}

FestivalMiniGamesWindow::~FestivalMiniGamesWindow() = default;

Engine::Ui::Element* FestivalMiniGamesWindow::At(std::string_view path) const {
  return root_.Find(path);
}

void FestivalMiniGamesWindow::Show(std::string_view path, bool shown) const {
  if (Engine::Ui::Element* element = At(path)) element->SetActive(shown);
}

void FestivalMiniGamesWindow::SetPaused(bool paused) {
  if (!paused) {
    pause_.reset();
    return;
  }
  // An existing hold is kept: a second request takes no further one, and the single reset above
  // still resumes the game.
  if (!pause_ && services_.pause) pause_.emplace(services_.pause->HoldPause());
}

// The action is replaced on each call, so Enter runs the start given by the latest request.
void FestivalMiniGamesWindow::SetupAndShow(std::function<void()> start) {
  ToggleInfoWindow(true);
  if (info_) info_->RegisterPinataStartAction(std::move(start));
}

void FestivalMiniGamesWindow::ToggleInfoWindow(bool shown) {
  if (info_) info_->SetShown(shown);
  SetPaused(shown);
}

void FestivalMiniGamesWindow::Hide() {
  ToggleInfoWindow(false);
}

void FestivalMiniGamesWindow::ShowPinataMiniGameTimer(float duration) {
  Show("Timer", true);
  timer_.StartTick(duration);
}

void FestivalMiniGamesWindow::HideTimer() {
  timer_.StopTick();
  Show("Timer", false);
}

void FestivalMiniGamesWindow::KillBoss() {
  HideTimer();
}

// The countdown is taken down here only on a loss; after a win KillBoss or HidePinataWindow does
// it.
void FestivalMiniGamesWindow::ShowRewardPanel(bool won) {
  SetPaused(true);
  Show("RewardPanel", true);
  if (!won) {
    HideTimer();
    Show("RewardPanel/Panel/SuccessPanel", false);
    Show("RewardPanel/Panel/FailPanel", true);
    return;
  }
  // Both panels are set in either branch, because a reused window may still carry the opposite
  // result from the round before.
  Show("RewardPanel/Panel/SuccessPanel", true);
  Show("RewardPanel/Panel/FailPanel", false);
  // A reward of 25 reads "x25"; without the manager the label keeps its text.
  if (auto* amount = TextAt(At("RewardPanel/Panel/SuccessPanel/rewardAmount"));
      amount != nullptr && services_.miniGames)
    amount->SetValue(fmt::format("x{0}", services_.miniGames->GetPinataMiniGameReward()));
  // An icon the table does not hold leaves the reward icon as it was.
  Engine::Ui::Element* icon = At("RewardPanel/Panel/SuccessPanel/rewardIcon");
  auto* image = icon != nullptr ? icon->Get<Engine::Ui::Image>() : nullptr;
  if (image != nullptr && services_.resource && services_.festival)
    if (const std::string* sprite = services_.resource->FindSprite(services_.festival->GetCurrencyIconKey()))
      image->SetSprite(*sprite);
}

// The flag is stored for HidePinataWindow, which reads it only when the player closes the result.
void FestivalMiniGamesWindow::CompleteMiniGame(bool won, bool isPlayerAlive) {
  isPlayerAlive_ = isPlayerAlive;
  ShowRewardPanel(won);
}

// The pause is released and the panels are hidden before the event is pushed, so its receivers
// find the game no longer held by this window.
void FestivalMiniGamesWindow::HidePinataWindow() {
  SetPaused(false);
  Show("RewardPanel", false);
  HideTimer();
  // After a death the battle's own death flow decides where the hero goes.
  if (isPlayerAlive_ && services_.eventManager)
    services_.eventManager->PushEvent(CoreLogic::Festivals::ReturnToBaseAfterPinataEvent{});
}

void FestivalMiniGamesWindow::Update() {
  timer_.Refresh();
}

}  // namespace TW::RH::ScenicLogic::UI::HUD::FestivalMiniGames
