#include "ScenicLogic/Battle/Festivals/MiniGames/FestivalMiniGameEnter.h"

#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Festivals/FestivalManager.h"
#include "CoreLogic/Festivals/FestivalMiniGamesManager.h"
#include "CoreLogic/Festivals/FestivalsEvents.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/FestivalMiniGameController.h"

namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames {

void FestivalMiniGameEnter::Setup() {
  if (const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider()) {
    festival_ = provider->GetService<CoreLogic::Festivals::FestivalManager>();
    miniGames_ = provider->GetService<CoreLogic::Festivals::FestivalMiniGamesManager>();
  }
  UpdateActivity();
}

void FestivalMiniGameEnter::UpdateActivity() {
  const bool available = miniGames_ && miniGames_->IsMiniGameEnterAvailable(miniGameType_);
  if (auto* icon = activityIcon_.Get()) icon->SetActive(available);
  if (auto* npc = npcVisualContainer_.Get()) npc->SetActive(available);
}

void FestivalMiniGameEnter::OnPlayerInTrigger() {
  if (!festival_ || !festival_->IsFestivalAchievementsActive() || !EventManager) return;
  // The panel opens whether or not the game is open today; its Enter tries.
  const Engine::Handle<FestivalMiniGameEnter> self(*this);
  EventManager->PushEvent(CoreLogic::Festivals::ShowFestivalMiniGamesPanelEvent{[self] {
    if (auto* enter = self.Get()) enter->TryStartAction();
  }});
}

void FestivalMiniGameEnter::TryStartAction() {
  if (!miniGames_ || !miniGames_->IsMiniGameEnterAvailable(miniGameType_)) return;
  if (auto* controller = FestivalMiniGameController::Instance()) controller->StartMiniGame(miniGameType_);
  UpdateActivity();
}

}  // namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames
