// Keeps a small plan of future local notifications scheduled with the system: the enemy respawn, the next
// login reward, mercenary income and the return reminders (rules: CoreLogic's PushPlanner). The plan is
// rebuilt 30 s of game time after set-up and then every 9.5 minutes; each pass cancels what the system
// has and schedules the new plan, with the translated title (kind + "_title") and text (kind + "_desc").
//
// At set-up it tells the bus which notifications of the last run's plan have fired ("shown", and "works"
// for the latest of them), whether the app was opened from one, and, with notifications switched off,
// the latest planned one. These reports are held until ReleaseStartupReport, so that the analytics
// manager, set up later, hears them; later reports go out at once. Main thread.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Events/Receiver.h"
#include "CoreLogic/PushNotifications/PushPlanner.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "ScenicLogic/PushNotifications/IPushProvider.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::SpawnSystem {
struct EnemyRespawnTimerEvent;
}
namespace TW::RH::Engine {
class Log;
}
namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}

namespace TW::RH::ScenicLogic::PushNotifications {

struct PushNotificationServices {
  std::shared_ptr<CoreLogic::IPreferences> preferences;
  // The device's local clock.
  std::shared_ptr<const CoreLogic::TimeManagement::LocalClock> clock;
  // The plan's log lines.
  std::shared_ptr<CoreLogic::ILog> log;
  // A failed planning pass is logged here as an exception, which reaches the crash handler. Must outlive
  // the manager; none logs nothing.
  Engine::Log* engineLog = nullptr;
  // Runs the planning loop; none runs no loop. Must outlive the manager.
  Engine::Tasks::TaskScheduler* scheduler = nullptr;
  CoreLogic::PushNotifications::PushPlanSources sources;
  // A text of the current language; empty gives the key.
  std::function<std::string(std::string_view key)> translate;
  // None: the desktop provider, writing to `dataFolder`.
  std::shared_ptr<IPushProvider> provider;
  std::filesystem::path dataFolder;
};

class PushNotificationManager final : public CoreLogic::Events::Receiver {
 public:
  static constexpr double kFirstPlanSeconds = 30.0;
  static constexpr double kPlanIntervalSeconds = 540.0;

  // The manager of the running game; none before one is made or after it is gone.
  [[nodiscard]] static PushNotificationManager* Instance();

  // Stores the first start when it is missing. Throws std::invalid_argument without preferences or clock.
  explicit PushNotificationManager(PushNotificationServices services);
  ~PushNotificationManager() override;
  PushNotificationManager(const PushNotificationManager&) = delete;
  PushNotificationManager& operator=(const PushNotificationManager&) = delete;

  // Once: resets the provider, listens to the respawn countdowns, records what fired, prepares the start-up
  // report and starts the planning loop (until `stop` cancels or the manager goes). Nothing happens on a
  // phone system below API level 26, or when set up already. `eventManager` must not be null.
  void Setup(std::shared_ptr<CoreLogic::Events::EventManager> eventManager, std::string identifier,
             Engine::Tasks::CancellationToken stop = {});
  // Pushes the held start-up reports, in order; from now on reports go out at once.
  void ReleaseStartupReport();

  // One planning pass's scheduling: empties the plan, plans, schedules each entry and stores the plan.
  void SchedulePushNotifications();

  void OnEnemyRespawnTimer(const CoreLogic::SpawnSystem::EnemyRespawnTimerEvent& e);

  [[nodiscard]] bool SetupComplete() const { return _setupComplete; }
  [[nodiscard]] IPushProvider& PlatformPushProvider() { return *provider_; }
  [[nodiscard]] CoreLogic::PushNotifications::PushPlanner& Planner() { return planner_; }
  // Planning passes that ended in a failure.
  [[nodiscard]] int FailedPasses() const { return failedPasses_; }

  // "push_time": a planned local time in UTC, general form.
  [[nodiscard]] std::string PushTime(CoreLogic::TimeManagement::LocalDateTime date) const;

 private:
  Engine::Tasks::Task<> Run(Engine::Tasks::CancellationToken token);
  // Runs one step of a pass; false (logged, reported) when it threw.
  bool Step(std::string_view what, const std::function<void()>& step);
  template <class E>
  void Report(E event);
  void ResetProvider();

  PushNotificationServices services_;
  std::shared_ptr<IPushProvider> provider_;
  CoreLogic::PushNotifications::PushPlanner planner_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::string _identifier;
  std::vector<std::function<void()>> heldReports_;
  Engine::Tasks::CancellationSource stop_;
  bool _setupComplete = false;
  bool holdReports_ = true;
  bool subscribed_ = false;
  int failedPasses_ = 0;
};

}  // namespace TW::RH::ScenicLogic::PushNotifications
