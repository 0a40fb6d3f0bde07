/*
 * Opens the arena window when the player steps on the pad and remembers the last duel's result for
 * that opening. The result arrives by event and is held in a flag that the next opening uses up.
 */
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/UI/FakeMultiplayerTrigger.h"

#include <memory>

#include "CoreLogic/FakeMultiplayer/FakeMultiplayerEvents.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"

namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer::UI {

void FakeMultiplayerTrigger::Start() {
  PlayerTrigger::Start();
  // The flag keeps a repeated start from subscribing twice.
  if (!EventManager || subscribed_) return;
  EventManager->SubscribeTo<&FakeMultiplayerTrigger::OnFinishArenaBattle>(this);
  subscribed_ = true;
}

void FakeMultiplayerTrigger::OnDestroy() {
  if (!EventManager || !subscribed_) return;
  EventManager->UnSubscribeFrom<&FakeMultiplayerTrigger::OnFinishArenaBattle>(this);
  subscribed_ = false;
}

void FakeMultiplayerTrigger::OnFinishArenaBattle(const CoreLogic::FakeMultiplayer::FinishArenaBattle& event) {
  // The latest result counts: a win followed by a loss before the next visit opens the main view.
  startFromLeaderboard_ = event.HasPlayerWin;
}

void FakeMultiplayerTrigger::OnPlayerInTrigger() {
  RequestWindow(std::make_shared<Types::FakeMultiplayerWindowData>(startFromLeaderboard_));
  // Cleared only after the window data has been built from it.
  startFromLeaderboard_ = false;
}

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer::UI
