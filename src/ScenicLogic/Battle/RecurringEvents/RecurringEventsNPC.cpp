/*
 * Keeps a character and its badge in step with the hero's level and the state of the recurring
 * events. Awake connects the sources of change and then sets both once; later statistics changes
 * and events refresh them. Visibility comes from a level comparison, while the badge follows the
 * events manager, or is set directly when an event starts or completes. Entering the trigger marks
 * the event as watched before its window is requested.
 */
#include "ScenicLogic/Battle/RecurringEvents/RecurringEventsNPC.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/PlayerStatistics/StatisticsManager.h"
#include "CoreLogic/RecurringInGameEvents/RecurringEventsManager.h"
#include "CoreLogic/RecurringInGameEvents/RecurringInGameEvents.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Injection/InjectableSceneNode.h"

namespace TW::RH::ScenicLogic::Battle::RecurringEvents {

namespace Recurring = CoreLogic::RecurringInGameEvents;

void RecurringEventsNPC::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  PlayerTrigger::InjectServices(provider);
  _recurringEventsManager = provider.GetService<Recurring::RecurringEventsManager>();
  statistics_ = provider.GetService<CoreLogic::PlayerStatistics::StatisticsManager>();
  _battleManager = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
  _eventManager = provider.GetService<CoreLogic::Events::EventManager>();
}

void RecurringEventsNPC::Awake() {
  Injection::InjectableSceneNode::EnsureOn(GetGameObject());
  if (_eventManager) {
    _eventManager->SubscribeTo<&RecurringEventsNPC::OnAchievementTaken>(this);
    _eventManager->SubscribeTo<&RecurringEventsNPC::OnStart>(this);
    _eventManager->SubscribeTo<&RecurringEventsNPC::OnComplete>(this);
  }
  if (statistics_) {
    // The callback captures this, so its connection is held in a member and replaced in OnDestroy.
    // A change of any statistic refreshes the badge.
    counterChanged_ = statistics_->GetStatisticsObserver().OnChange.Connect(
        [this](CoreLogic::PlayerStatistics::GameStatistics kind, std::optional<std::string_view>, int32_t) {
          UpdateNotification();
          // Checked only while hidden: once shown, the character is not hidden again by a level
          // change.
          if (kind == CoreLogic::PlayerStatistics::GameStatistics::Level && !IsActive()) UpdateNpcActivity();
        });
  }
  // The subscriptions above report later changes only, so the state at waking is worked out here.
  UpdateNpcActivity();
  UpdateNotification();
}

void RecurringEventsNPC::OnDestroy() {
  // Comes before the early return, so the statistics callback is dropped even when there is no
  // event manager.
  counterChanged_ = {};
  if (!_eventManager) return;
  _eventManager->UnSubscribeFrom<&RecurringEventsNPC::OnAchievementTaken>(this);
  _eventManager->UnSubscribeFrom<&RecurringEventsNPC::OnStart>(this);
  _eventManager->UnSubscribeFrom<&RecurringEventsNPC::OnComplete>(this);
}

bool RecurringEventsNPC::IsActive() const {
  return GetGameObject().ActiveSelf();
}

void RecurringEventsNPC::SetIsActive(bool active) {
  if (GetGameObject().ActiveSelf() != active) GetGameObject().SetActive(active);
}

void RecurringEventsNPC::UpdateNpcActivity() {
  // Without both managers and a progression there is no level to compare, so the character stays
  // hidden.
  if (!_recurringEventsManager || !_battleManager || _battleManager->Progression() == nullptr) {
    SetIsActive(false);
    return;
  }
  // The bound is inclusive: with an activation level of 5, a hero at level 4 hides the character
  // and one at level 5 shows it.
  SetIsActive(_battleManager->Progression()->Level() >= _recurringEventsManager->NpcActivationLevel());
}

void RecurringEventsNPC::UpdateNotification() {
  SetNotificationActivity(_recurringEventsManager && _recurringEventsManager->HasNotWatchedEvent());
}

void RecurringEventsNPC::SetNotificationActivity(bool shown) {
  if (auto* badge = _warningSceneNode.Get()) badge->SetActive(shown);
}

bool RecurringEventsNPC::IsNotificationShown() const {
  const Engine::GameObject* badge = _warningSceneNode.Get();
  return badge != nullptr && badge->ActiveSelf();
}

void RecurringEventsNPC::OnPlayerInTrigger() {
  if (!_recurringEventsManager) return;
  // Must precede UpdateNotification, which asks the manager again whether an event is still
  // unwatched.
  _recurringEventsManager->WatchEvent();
  UpdateNotification();
  RequestWindow(std::make_shared<Types::RecurringEventsAchievementsWindowData>());
}

void RecurringEventsNPC::OnStart(const Recurring::StartRecurringInGameEvent&) {
  // Shows the badge without asking the manager; the next UpdateNotification replaces this with the
  // manager's answer.
  SetNotificationActivity(true);
}

void RecurringEventsNPC::OnComplete(const Recurring::CompleteRecurringInGameEvent&) {
  SetNotificationActivity(false);
}

void RecurringEventsNPC::OnAchievementTaken(const Recurring::GetRecurringEventAchievementEvent&) {
  UpdateNotification();
}

}  // namespace TW::RH::ScenicLogic::Battle::RecurringEvents
