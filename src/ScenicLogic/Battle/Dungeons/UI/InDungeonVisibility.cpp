/*
 * Switches its object off when a dungeon run starts and puts the earlier state back when the run
 * is completed or failed. The subscriptions last from Start to OnDestroy rather than following the
 * enabled state, because hiding the object disables it and the end of the run must still reach it.
 */
#include "ScenicLogic/Battle/Dungeons/UI/InDungeonVisibility.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/Dungeons/Events/DungeonsEvents.h"
#include "Engine/GameObject.h"

namespace TW::RH::ScenicLogic::Battle::Dungeons::UI {

void InDungeonVisibility::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
}

void InDungeonVisibility::Start() {
  if (!eventManager_) return;
  eventManager_->SubscribeTo<&InDungeonVisibility::OnStartDungeon>(this);
  eventManager_->SubscribeTo<&InDungeonVisibility::OnCompleteDungeon>(this);
  eventManager_->SubscribeTo<&InDungeonVisibility::OnFailDungeon>(this);
}

void InDungeonVisibility::OnDestroy() {
  if (!eventManager_) return;
  eventManager_->UnSubscribeFrom<&InDungeonVisibility::OnStartDungeon>(this);
  eventManager_->UnSubscribeFrom<&InDungeonVisibility::OnCompleteDungeon>(this);
  eventManager_->UnSubscribeFrom<&InDungeonVisibility::OnFailDungeon>(this);
}

void InDungeonVisibility::OnStartDungeon(
    const CoreLogic::Dungeons::Events::StartDungeonBattleEvent& /*event*/) {
  // A restart of a run already hidden keeps the state remembered before it.
  if (!hidden_) lastActiveState_ = GetGameObject().ActiveSelf();
  hidden_ = true;
  GetGameObject().SetActive(false);
}

void InDungeonVisibility::OnCompleteDungeon(
    const CoreLogic::Dungeons::Events::CompleteDungeonBattleEvent& /*event*/) {
  Restore();
}

void InDungeonVisibility::OnFailDungeon(
    const CoreLogic::Dungeons::Events::FailDungeonBattleEvent& /*event*/) {
  Restore();
}

void InDungeonVisibility::Restore() {
  // An end with no start seen before it changes nothing, and of two ends in a row only the first
  // restores.
  if (!hidden_) return;
  hidden_ = false;
  // An object that was inactive before the run remembered false and therefore stays inactive.
  GetGameObject().SetActive(lastActiveState_);
}

}  // namespace TW::RH::ScenicLogic::Battle::Dungeons::UI
