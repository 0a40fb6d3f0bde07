// The recurring events' character in the chapter world: shown once the hero has the events' activation
// level, with a badge while the running event is new to the player or has a reward to claim; walking
// into its zone opens the recurring-events window.
//
// A scene component on a "PlayerTrigger" zone, the character's own object (hidden, it hears no hero but
// still follows the counters). Fields: "_warningSceneNode" (the badge object).
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "ScenicLogic/Battle/UI/Triggers/PlayerTrigger.h"

namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}
namespace TW::RH::CoreLogic::PlayerStatistics {
class StatisticsManager;
}
namespace TW::RH::CoreLogic::RecurringInGameEvents {
class RecurringEventsManager;
struct StartRecurringInGameEvent;
struct CompleteRecurringInGameEvent;
struct GetRecurringEventAchievementEvent;
}  // namespace TW::RH::CoreLogic::RecurringInGameEvents

namespace TW::RH::ScenicLogic::Battle::RecurringEvents {

class RecurringEventsNPC final : public UI::Triggers::PlayerTrigger {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.RecurringEvents.RecurringEventsNPC";

  // Keys: ScenicLogic/Battle/RecurringEvents/RecurringEventsFields.cpp
  static const Json::Fields<RecurringEventsNPC>& JsonFields();

  Engine::Handle<Engine::GameObject> _warningSceneNode;

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Awake() override;
  void OnDestroy() override;

  // The character shows exactly when the hero's level reaches the events' activation level.
  void UpdateNpcActivity();
  void UpdateNotification();
  void SetNotificationActivity(bool shown);
  [[nodiscard]] bool IsActive() const;
  [[nodiscard]] bool IsNotificationShown() const;

 protected:
  void OnPlayerInTrigger() override;

 private:
  void SetIsActive(bool active);
  void OnStart(const CoreLogic::RecurringInGameEvents::StartRecurringInGameEvent&);
  void OnComplete(const CoreLogic::RecurringInGameEvents::CompleteRecurringInGameEvent&);
  void OnAchievementTaken(const CoreLogic::RecurringInGameEvents::GetRecurringEventAchievementEvent&);

  std::shared_ptr<CoreLogic::RecurringInGameEvents::RecurringEventsManager> _recurringEventsManager;
  std::shared_ptr<CoreLogic::PlayerStatistics::StatisticsManager> statistics_;
  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> _battleManager;
  std::shared_ptr<CoreLogic::Events::EventManager> _eventManager;
  Connection counterChanged_;
};

}  // namespace TW::RH::ScenicLogic::Battle::RecurringEvents
