/*
 * Reports what became of earlier notifications and keeps the operating system's schedule in line
 * with the planner's. `Setup` resets the provider, subscribes to enemy respawns, reports on past
 * pushes and starts `Run`, a loop that records fired notifications, resets the provider and
 * schedules the new plan. Events go through `Report`, which holds them back until
 * `ReleaseStartupReport` while `holdReports_` is set. The destructor cancels the loop.
 */
#include "ScenicLogic/PushNotifications/PushNotificationManager.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Common/Events/EventManager.h"
#include "CoreLogic/IPreferences.h"
#include "CoreLogic/SpawnSystem/SpawnSystemEvents.h"
#include "CoreLogic/TimeManagement/DateTimeText.h"
#include "Engine/Log.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "ScenicLogic/PushNotifications/PushProviderDesktop.h"

namespace TW::RH::ScenicLogic::PushNotifications {

namespace {

using CoreLogic::PushNotifications::PushData;
using CoreLogic::TimeManagement::LocalDateTime;

PushNotificationManager* managerInstance = nullptr;

// A provider given in the services is used as it is; only the desktop one made here needs
// preferences and a clock. A failure is logged and thrown on, so the manager is not constructed.
std::shared_ptr<IPushProvider> MakePushProvider(const PushNotificationServices& services) {
  if (services.provider) return services.provider;
  if (!services.preferences) throw std::invalid_argument("preferences");
  if (!services.clock) throw std::invalid_argument("clock");
  try {
    return std::make_shared<PushProviderDesktop>(services.dataFolder, services.preferences, services.clock,
                                                 services.engineLog);
  } catch (const std::exception& e) {
    if (services.engineLog)
      services.engineLog->Error(fmt::format("Fail to initialize PushProviderAndroid {0}", e.what()));
    throw;
  }
}

}  // namespace

PushNotificationManager* PushNotificationManager::Instance() {
  return managerInstance;
}

// The provider and the planner are built from `services_`, not from the moved parameter, so
// `services_` must be declared ahead of them.
PushNotificationManager::PushNotificationManager(PushNotificationServices services)
    : services_(std::move(services)),
      provider_(MakePushProvider(services_)),
      planner_(services_.preferences, services_.clock, services_.log, services_.sources) {
  managerInstance = this;
}

PushNotificationManager::~PushNotificationManager() {
  // The loop resumes with a cancellation before the manager is gone.
  stop_.Cancel();
  if (subscribed_ && eventManager_)
    eventManager_->UnSubscribeFrom<&PushNotificationManager::OnEnemyRespawnTimer>(this);
  // A newer manager may have taken the slot since, and its pointer must stay.
  if (managerInstance == this) managerInstance = nullptr;
}

std::string PushNotificationManager::PushTime(LocalDateTime date) const {
  return CoreLogic::TimeManagement::DateTimeText::FormatGeneral(planner_.Clock().ToUtc(date).value);
}

template <class E>
void PushNotificationManager::Report(E event) {
  if (!eventManager_) return;
  if (!holdReports_) {
    eventManager_->PushEvent(std::move(event));
    return;
  }
  // The closure shares ownership of the bus, so a held event can still be sent later.
  heldReports_.push_back([bus = eventManager_, event = std::move(event)] { bus->PushEvent(event); });
}

void PushNotificationManager::ReleaseStartupReport() {
  // The flag drops and the list is moved out before anything is sent: a handler that causes
  // another report then sends it directly and does not alter the list being walked.
  holdReports_ = false;
  auto held = std::exchange(heldReports_, {});
  for (const auto& report : held) report();
}

void PushNotificationManager::ResetProvider() {
  if (auto opened = provider_->Reset(_identifier)) Report(std::move(*opened));
}

void PushNotificationManager::Setup(std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                                    std::string identifier, Engine::Tasks::CancellationToken stop) {
  if (!eventManager) throw std::invalid_argument("eventManager");
  eventManager_ = std::move(eventManager);
  _identifier = std::move(identifier);
  // Below the first API level with channels the method stops here, with no subscription and no
  // loop. After a completed setup a further call does not start a second loop.
  if (_setupComplete || !PushAndroidHelper::IsOreoOrAboveOrEditor(*provider_)) return;

  ResetProvider();
  eventManager_->SubscribeTo<&PushNotificationManager::OnEnemyRespawnTimer>(this);
  subscribed_ = true;
  planner_.CacheSentPushes();

  const auto report = planner_.ReadStartupReport();
  for (const PushData& push : report.shown) Report(PushNotificationShownEvent{push.Id, PushTime(push.Date)});
  if (report.works) Report(PushNotificationWorksEvent{report.works->Id, PushTime(report.works->Date)});
  if (!provider_->AreNotificationsEnabled() && report.latest)
    Report(PushNotificationDisableEvent{report.latest->Id, PushTime(report.latest->Date)});

  _setupComplete = true;
  // Either the caller's token or this manager's own `stop_` ends the loop.
  stop_ = Engine::Tasks::CancellationSource::LinkedTo({stop});
  if (services_.scheduler) Engine::Tasks::Forget(Run(stop_.Token()));
}

void PushNotificationManager::OnEnemyRespawnTimer(const CoreLogic::SpawnSystem::EnemyRespawnTimerEvent& e) {
  planner_.OnEnemyRespawn(e.RespawnTime);
}

void PushNotificationManager::SchedulePushNotifications() {
  planner_.DefinePushes();
  // Without a translator the key itself is shown: a push with the id "a" gets the title "a_title"
  // and the text "a_desc".
  const auto translate = [this](const std::string& key) {
    return services_.translate ? services_.translate(key) : key;
  };
  for (const PushData& push : planner_.PushList())
    provider_->SchedulePush(push.Id, translate(push.Id + "_title"), translate(push.Id + "_desc"), push.Date,
                            _identifier);
  // Stored only after every push is scheduled; if the provider throws midway, neither the list nor
  // the preferences are saved in this pass.
  planner_.StorePushList();
  if (services_.preferences) services_.preferences->Save();
}

// Turns an exception into a count, a log entry and `false`, so one bad pass does not end the loop.
bool PushNotificationManager::Step(std::string_view what, const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const std::exception& e) {
    ++failedPasses_;
    if (services_.engineLog) {
      services_.engineLog->Error(
          fmt::format("The notification plan's {} failed; the next pass runs as usual", what));
      services_.engineLog->Exception(e);
    }
    return false;
  }
}

// Each step runs only if the one before succeeded, with a frame between them to spread the work.
// The reset cancels what is scheduled, so scheduling after a failed reset could double
// notifications. The awaits stand outside `Step`, so a cancellation leaves the loop and is not
// counted as a failed pass.
Engine::Tasks::Task<> PushNotificationManager::Run(Engine::Tasks::CancellationToken token) {
  Engine::Tasks::TaskScheduler& scheduler = *services_.scheduler;
  for (;;) {
    co_await scheduler.Delay(kFirstPlanSeconds, Engine::Tasks::TimeKind::Game, token);
    if (Step("record of fired notifications", [this] { planner_.CacheSentPushes(); })) {
      co_await scheduler.NextFrame(token);
      if (Step("reset", [this] { ResetProvider(); })) {
        co_await scheduler.NextFrame(token);
        Step("scheduling", [this] { SchedulePushNotifications(); });
      }
    }
    // Reached after a failed pass too, so a retry waits the full interval. Both delays run on game
    // time, which stands still while the time scale is 0.
    co_await scheduler.Delay(kPlanIntervalSeconds, Engine::Tasks::TimeKind::Game, token);
  }
}

}  // namespace TW::RH::ScenicLogic::PushNotifications
