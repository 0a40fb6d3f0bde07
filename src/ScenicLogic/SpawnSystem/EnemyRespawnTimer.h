// The countdown over a boss's spawn point: a world text (and optionally the same on the location map)
// that shows the time left to the respawn each second of real time, hides itself when it runs out, and
// tells the bus when the enemy will be back, for the local notifications.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Common/Events/EventManager.h"
#include "Common/Json/Fields.h"
#include "Common/Reactive/Disposable.h"
#include "Engine/Object.h"
#include "Engine/Rendering/WorldLabel.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH {
class EnemySpawnStateManager;
}
namespace TW::RH::Engine::Timers {
class TimerService;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::SpawnSystem {

class EnemyRespawnTimer final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.SpawnSystem.EnemyRespawnTimer";
  static constexpr std::string_view TimerBossLocalizeKey = "Timer_Boss_World";
  // Seconds of real time between two refreshes.
  static constexpr double UpdateInterval = 1.0;

  // Keys: ScenicLogic/SpawnSystem/SpawnSystemFields.cpp
  static const Json::Fields<EnemyRespawnTimer>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Construct(std::shared_ptr<Localization::LocalizationManager> localization,
                 std::shared_ptr<EnemySpawnStateManager> enemySpawnStateManager,
                 std::shared_ptr<CoreLogic::Events::EventManager> eventManager);

  // Shows the texts and counts down the time left of `respawnTime` seconds since the saved death of
  // `enemyName`, replacing a running countdown; announces the moment the enemy is back.
  void ActivateTimerText(const std::string& enemyName, int64_t respawnTime);
  void SetMapTimerTextEnableValue(bool value);
  void SetMapTimerText(const std::string& text);

  // "mm:ss" under an hour, else "hh:mm:ss" with the hours within the day.
  [[nodiscard]] static std::string FormatTime(int64_t seconds);

  void Start() override;
  void OnDestroy() override;

 private:
  void Refresh(const std::string& enemyName, int64_t respawnTime);
  void Hide();
  void SetTexts(const std::string& text);

  Engine::Handle<Engine::Rendering::WorldLabel> respawnTimerText_;
  Engine::Handle<Engine::Rendering::WorldLabel> respawnMapTimerText_;
  std::shared_ptr<Localization::LocalizationManager> localization_;
  std::shared_ptr<EnemySpawnStateManager> enemySpawnStateManager_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<Engine::Timers::TimerService> timers_;
  TW::RH::Common::Reactive::Disposable disposable_;
  bool isRespawnTextEnabled_ = false;
};

}  // namespace TW::RH::ScenicLogic::SpawnSystem
