/*
 * Counts down to an enemy's return in two labels, its own and one for the map. ActivateTimerText
 * switches them on, starts a repeating timer and pushes one event with the moment of return. Each
 * tick then calls Refresh, which asks the spawn state manager for the seconds left and writes the
 * translated text to both labels. When no time is left, the labels are hidden and the timer is
 * disposed.
 */
#include "ScenicLogic/SpawnSystem/EnemyRespawnTimer.h"

#include <fmt/format.h>

#include "CoreLogic/SpawnSystem/SpawnSystemEvents.h"
#include "CoreLogic/TimeManagement/Utils.h"
#include "Engine/Timers/TimerService.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/SpawnSystem/EnemySpawnStateManager.h"

namespace TW::RH::ScenicLogic::SpawnSystem {

void EnemyRespawnTimer::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  Construct(provider.GetService<Localization::LocalizationManager>(),
            provider.GetService<EnemySpawnStateManager>(),
            provider.GetService<CoreLogic::Events::EventManager>());
  // The timer service is not among Construct's parameters; after a call to Construct alone, no
  // ticks would be started.
  timers_ = provider.GetService<Engine::Timers::TimerService>();
}

void EnemyRespawnTimer::Construct(std::shared_ptr<Localization::LocalizationManager> localization,
                                  std::shared_ptr<EnemySpawnStateManager> enemySpawnStateManager,
                                  std::shared_ptr<CoreLogic::Events::EventManager> eventManager) {
  localization_ = std::move(localization);
  enemySpawnStateManager_ = std::move(enemySpawnStateManager);
  eventManager_ = std::move(eventManager);
}

// Hours appear from 3600 seconds on: 3599 gives "59:59" and 3725 gives "01:02:05".
std::string EnemyRespawnTimer::FormatTime(int64_t seconds) {
  const int64_t s = seconds % 60;
  const int64_t m = (seconds / 60) % 60;
  if (seconds < 3600) return fmt::format("{:02}:{:02}", m, s);
  return fmt::format("{:02}:{:02}:{:02}", (seconds / 3600) % 24, m, s);
}

void EnemyRespawnTimer::Start() {
  // An activation may come before Start, and its labels must not be hidden again.
  if (isRespawnTextEnabled_ || !respawnTimerText_) return;
  Hide();
}

void EnemyRespawnTimer::OnDestroy() {
  disposable_.Dispose();
}

void EnemyRespawnTimer::ActivateTimerText(const std::string& enemyName, int64_t respawnTime) {
  // Ends the countdown of an earlier activation; otherwise two timers would write different
  // enemies' times to the same labels.
  disposable_.Dispose();
  if (auto* text = respawnTimerText_.Get()) text->SetEnabled(true);
  SetMapTimerTextEnableValue(true);
  isRespawnTextEnabled_ = true;
  if (timers_) {
    // The lambda copies the name because it outlives this call's arguments. It also holds this,
    // which is why OnDestroy disposes the timer.
    disposable_ = timers_->Every(UpdateInterval, Engine::Tasks::TimeKind::Real,
                                 [this, enemyName, respawnTime] { Refresh(enemyName, respawnTime); });
  }
  if (!eventManager_) return;
  // The moment the enemy is back: now plus what is left, which is the full delay only right after a death.
  int64_t rest = 0;
  int64_t now = 0;
  if (enemySpawnStateManager_) {
    now = enemySpawnStateManager_->GetCurrentTime();
    enemySpawnStateManager_->TryGetRestOfTimeToSpawn(enemyName, respawnTime, rest);
  }
  // The current time is in milliseconds and the rest in seconds, hence the factor: a time of
  // 1000000 with 30 seconds left gives 1030000.
  eventManager_->PushEvent(
      CoreLogic::SpawnSystem::EnemyRespawnTimerEvent{CoreLogic::TimeManagement::Utils::ToLocalTime(
          CoreLogic::TimeManagement::Timestamp(now + rest * 1000))});
}

void EnemyRespawnTimer::Refresh(const std::string& enemyName, int64_t respawnTime) {
  // Without the manager the time left cannot be known, so the countdown ends here.
  if (!enemySpawnStateManager_) {
    Hide();
    disposable_.Dispose();
    return;
  }
  int64_t rest = 0;
  if (!enemySpawnStateManager_->TryGetRestOfTimeToSpawn(enemyName, respawnTime, rest)) {
    Hide();
    disposable_.Dispose();
  }
  const std::string time = FormatTime(rest);
  SetTexts(localization_ ? localization_->GetTranslation(TimerBossLocalizeKey, time) : std::string());
}

void EnemyRespawnTimer::SetMapTimerTextEnableValue(bool value) {
  // Either label may be absent from the scene, so each handle is checked on its own.
  if (auto* text = respawnMapTimerText_.Get()) text->SetEnabled(value);
}

void EnemyRespawnTimer::SetMapTimerText(const std::string& text) {
  if (auto* label = respawnMapTimerText_.Get()) label->text = text;
}

// Switches off the labels only; a caller that ends the countdown also disposes the timer.
void EnemyRespawnTimer::Hide() {
  if (auto* text = respawnTimerText_.Get()) text->SetEnabled(false);
  SetMapTimerTextEnableValue(false);
}

void EnemyRespawnTimer::SetTexts(const std::string& text) {
  if (auto* label = respawnTimerText_.Get()) label->text = text;
  SetMapTimerText(text);
}

}  // namespace TW::RH::ScenicLogic::SpawnSystem
