/*
 * Decides what an entrance shows and when it may start its game, with the mini-games manager as
 * the source of today's availability. Setup injects the services, breaks a leftover hide-and-seek
 * run, refreshes the NPC and the mark, and then goes on with a started run. A player walking in
 * ends up in TryStartAction, which asks for availability again before StartMiniGame hands over to
 * the shared controller.
 */
#include "ScenicLogic/Battle/Festivals/MiniGames/FestivalMiniGameEnter.h"

#include "CoreLogic/Festivals/FestivalManager.h"
#include "CoreLogic/Festivals/FestivalMiniGamesManager.h"
#include "CoreLogic/Festivals/FestivalsEvents.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/FestivalMiniGameController.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames {

using CoreLogic::Festivals::MiniGameType;

void FestivalMiniGameEnter::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  PlayerTrigger::InjectServices(provider);
  festival_ = provider.GetService<CoreLogic::Festivals::FestivalManager>();
  miniGames_ = provider.GetService<CoreLogic::Festivals::FestivalMiniGamesManager>();
}

void FestivalMiniGameEnter::Setup() {
  Injection::ScenicInjector::Inject(*this);
  // The break must come before ContinueStartedMiniGames below, or it would hit the run which that
  // call has just started.
  if (miniGameType_ == MiniGameType::HideAndSeek)
    if (auto* controller = FestivalMiniGameController::Instance()) controller->BreakHideAndSeek();
  UpdateActivity();
  ContinueStartedMiniGames();
}

bool FestivalMiniGameEnter::FestivalOpen() const {
  return festival_ && festival_->IsFestivalAchievementsActive();
}

void FestivalMiniGameEnter::UpdateActivity() {
  // The entrance may stand hidden until a level-up: its services come with the first use.
  if (!miniGames_) Injection::ScenicInjector::Inject(*this);
  const bool available = miniGames_ && miniGames_->IsMiniGameEnterAvailable(miniGameType_);
  if (auto* icon = activityIcon_.Get()) icon->SetActive(available);
  if (available) {
    if (auto* npc = npcVisualContainer_.Get()) npc->SetActive(true);
    if (auto* animation = Animation()) animation->ResetAnimation();
    return;
  }
  // Only hide-and-seek looks up the controller; for another game it stays null, so the NPC is
  // hidden at once further down.
  const auto* controller =
      miniGameType_ == MiniGameType::HideAndSeek ? FestivalMiniGameController::Instance() : nullptr;
  // The animation hides its container itself when it ends, so this path returns before the
  // SetActive(false) below, which would cut the exit short.
  if (FestivalOpen() && controller != nullptr && !controller->IsHideAndSeekCompleted() &&
      Animation() != nullptr) {
    Animation()->StartMiniGameAnimation();
    return;
  }
  if (auto* npc = npcVisualContainer_.Get()) npc->SetActive(false);
}

void FestivalMiniGameEnter::ContinueStartedMiniGames() {
  if (miniGameType_ != MiniGameType::HideAndSeek || !miniGames_ || !FestivalOpen()) return;
  // Still available means that no run was started today, so there is nothing to go on with.
  if (miniGames_->IsMiniGameEnterAvailable(miniGameType_)) return;
  if (auto* controller = FestivalMiniGameController::Instance())
    controller->StartMiniGame(MiniGameType::HideAndSeek);
}

void FestivalMiniGameEnter::OnPlayerInTrigger() {
  if (!FestivalOpen()) return;
  if (miniGameType_ == MiniGameType::HideAndSeek) {
    TryStartAction();
    return;
  }
  if (!EventManager || WindowIsUp()) return;
  // The panel opens whether or not the game is open today; its Enter tries.
  const Engine::Handle<FestivalMiniGameEnter> self(*this);
  EventManager->PushEvent(CoreLogic::Festivals::ShowFestivalMiniGamesPanelEvent{[self] {
    if (auto* enter = self.Get()) enter->TryStartAction();
  }});
}

void FestivalMiniGameEnter::TryStartAction() {
  if (!miniGames_ || !miniGames_->IsMiniGameEnterAvailable(miniGameType_)) return;
  // A run begins at the saved count: with 2 left from before, it would skip the first two stages.
  if (miniGameType_ == MiniGameType::HideAndSeek) miniGames_->SetHideAndSeekProgress(0);
  StartMiniGame();
}

void FestivalMiniGameEnter::StartMiniGame() {
  if (auto* controller = FestivalMiniGameController::Instance()) controller->StartMiniGame(miniGameType_);
  if (auto* animation = Animation()) animation->StartMiniGameAnimation();
  UpdateActivity();
}

}  // namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames
