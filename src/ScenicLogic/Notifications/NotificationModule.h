// The slot for the platform's module of local notifications, and the modules that fill it: one that
// does nothing, the Android one (empty in this build) and the desktop one, which keeps a schedule.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ScenicLogic/NotificationConfig.h"

namespace TW::RH::Engine {
class Log;
}

namespace TW::RH::ScenicLogic::Notifications {

using NotificationList = std::span<const NotificationConfig>;

class NotificationModule {
 public:
  virtual ~NotificationModule() = default;
  virtual void Initialize() = 0;
  virtual void CleanNotifications(NotificationList notifications) = 0;
  virtual void UpdateNotifications(NotificationList notifications) = 0;
};

class EmptyNotificationModule final : public NotificationModule {
 public:
  void Initialize() override {}
  void CleanNotifications(NotificationList) override {}
  void UpdateNotifications(NotificationList) override {}
};

class AndroidNotificationModule final : public NotificationModule {
 public:
  static constexpr std::string_view ChannelName = "main_channel";

  void Initialize() override {}
  void CleanNotifications(NotificationList) override {}
  void UpdateNotifications(NotificationList notifications) override {
    for (const NotificationConfig& config : notifications) UpdateNotification(config);
  }

 private:
  void UpdateNotification(const NotificationConfig&) {}
};

// One planned notification of the desktop schedule.
struct ScheduledNotification {
  int id = 0;
  std::string titleKey;
  std::string textKey;
  // Milliseconds since 1970 UTC.
  int64_t dueAt = 0;
};

// Keeps the schedule in "LocalNotifications.json" in the data folder, so that it survives restarts;
// while the game runs, the due ones are taken and shown by the caller.
class DesktopNotificationModule final : public NotificationModule {
 public:
  static constexpr std::string_view kFileName = "LocalNotifications.json";

  // `now` gives milliseconds since 1970 UTC; `utcOffsetMinutes` places the configs' hours in the
  // player's day (the local time zone's offset by default). `log`, when given, hears of a damaged schedule.
  DesktopNotificationModule(std::filesystem::path dataFolder, std::function<int64_t()> now,
                            std::function<int()> utcOffsetMinutes = {}, Engine::Log* log = nullptr);

  // Reads the schedule written by an earlier run; a missing or damaged file gives an empty one, and an
  // entry that does not read (an id that is not a 32-bit integer, a due time that is not a whole number of
  // milliseconds, keys that are not text) is dropped with a log line while the others are kept.
  void Initialize() override;
  // Drops the planned notifications of these configs.
  void CleanNotifications(NotificationList notifications) override;
  // Plans each config at its next hour and minute, `Cooldown` days on, replacing an earlier plan.
  void UpdateNotifications(NotificationList notifications) override;

  // Removes and returns the notifications due by now, earliest first.
  [[nodiscard]] std::vector<ScheduledNotification> TakeDue();
  [[nodiscard]] const std::vector<ScheduledNotification>& Schedule() const { return schedule_; }

 private:
  void Remove(int id);
  void Write() const;

  std::filesystem::path file_;
  std::function<int64_t()> now_;
  std::function<int()> utcOffsetMinutes_;
  Engine::Log* log_;
  std::vector<ScheduledNotification> schedule_;
};

}  // namespace TW::RH::ScenicLogic::Notifications
