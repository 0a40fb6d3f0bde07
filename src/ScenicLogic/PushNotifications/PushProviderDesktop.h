// The notification provider of this machine, which has no notification service: it keeps the phone
// provider's rules (cancel everything and re-register the channel at every reset, the 4-hour rule of
// "pushDate_" + title, an opening reported once per run) and writes what it has scheduled, the current
// plan, to "notifications.jsonl" in the data folder, one line per notification:
//
//   {"kind":"push_reminder_d1","title":"...","text":"...",
//    "fireTimeUtc":"2026-01-02T21:00:00+00:00","channel":"..."}
//
// The file is rewritten by every reset and every scheduled notification. The system answers API level 26
// and "enabled"; tests set another answer, or an opening, through the setters below.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ScenicLogic/PushNotifications/IPushProvider.h"

namespace TW::RH::CoreLogic {
class IPreferences;
}
namespace TW::RH::Engine {
class Log;
}

namespace TW::RH::ScenicLogic::PushNotifications {

// The one notification channel.
struct PushChannel {
  std::string id;
  std::string name;
  std::string description;
  int32_t importance = 4;
  bool badge = false;
  bool lights = false;
  bool vibration = false;
  bool bypassDoNotDisturb = false;
  int32_t lockScreenVisibility = 0;
};

// One scheduled notification.
struct ScheduledPush {
  std::string kind;
  std::string title;
  std::string text;
  CoreLogic::TimeManagement::LocalDateTime time{};
  // Milliseconds since 1970 UTC.
  int64_t fireTimeUtc = 0;
  std::string channel;
  std::string smallIcon;
  std::string largeIcon;
  // "kind&time": the kind and the fire time in UTC, general form.
  std::string data;
};

class PushProviderDesktop final : public IPushProvider {
 public:
  static constexpr std::string_view kFileName = "notifications.jsonl";
  static constexpr std::string_view kDateKeyPrefix = "pushDate_";
  static constexpr std::string_view kSmallIcon = "notification_small_icon";
  static constexpr std::string_view kLargeIcon = "notification_icon_0";
  static constexpr auto kResendGap = std::chrono::hours(4);

  // The run starts now, on `clock`. `log` may be null; pointers must outlive the provider.
  PushProviderDesktop(std::filesystem::path dataFolder, std::shared_ptr<CoreLogic::IPreferences> preferences,
                      std::shared_ptr<const CoreLogic::TimeManagement::LocalClock> clock, Engine::Log* log);

  std::optional<PushNotificationOpenEvent> Reset(std::string_view gameName) override;
  void SchedulePush(std::string_view id, std::string_view title, std::string_view description,
                    CoreLogic::TimeManagement::LocalDateTime time, std::string_view identifier) override;
  [[nodiscard]] std::optional<int32_t> SystemApiLevel() const override { return apiLevel_; }
  [[nodiscard]] bool AreNotificationsEnabled() const override { return enabled_; }

  // Whether a notification titled `name` may be scheduled at `time`: not when the time stored for that
  // title by an earlier run is followed by `time` within 4 hours. Stores `time` for the title either way.
  bool CanSend(std::string_view name, CoreLogic::TimeManagement::LocalDateTime time);

  // The notification the app was opened from: the system's id of its intent and the intent's data.
  void SetOpenedFrom(int32_t intentId, std::string data);
  void SetNotificationsEnabled(bool enabled) { enabled_ = enabled; }
  void SetSystemApiLevel(std::optional<int32_t> level) { apiLevel_ = level; }

  [[nodiscard]] const std::vector<ScheduledPush>& Scheduled() const { return scheduled_; }
  [[nodiscard]] const std::optional<PushChannel>& Channel() const { return channel_; }
  [[nodiscard]] std::filesystem::path File() const { return file_; }
  [[nodiscard]] CoreLogic::TimeManagement::LocalDateTime TimeStarted() const { return _timeStarted; }

 private:
  void Write() const;

  std::filesystem::path file_;
  std::shared_ptr<CoreLogic::IPreferences> preferences_;
  std::shared_ptr<const CoreLogic::TimeManagement::LocalClock> clock_;
  Engine::Log* log_;
  CoreLogic::TimeManagement::LocalDateTime _timeStarted;
  int32_t _lastOpenedPushId = 0;
  std::optional<std::pair<int32_t, std::string>> openedFrom_;
  std::optional<PushChannel> channel_;
  std::vector<ScheduledPush> scheduled_;
  std::optional<int32_t> apiLevel_ = 26;
  bool enabled_ = true;
};

}  // namespace TW::RH::ScenicLogic::PushNotifications
