// The operating system's local notifications as the notification plan reaches them: one channel, the
// notifications scheduled on it, the notification the app was opened from, and the system's answers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "CoreLogic/TimeManagement/LocalClock.h"
#include "ScenicLogic/PushNotifications/PushNotificationsEvents.h"

namespace TW::RH::ScenicLogic::PushNotifications {

class IPushProvider {
 public:
  virtual ~IPushProvider() = default;
  // Cancels what is scheduled and (re)creates the channel named `gameName`. Returns the notification the app
  // was opened from, once per opening.
  virtual std::optional<PushNotificationOpenEvent> Reset(std::string_view gameName) = 0;
  // Schedules one notification of kind `id` at the local time `time` on the channel `identifier`.
  virtual void SchedulePush(std::string_view id, std::string_view title, std::string_view description,
                            CoreLogic::TimeManagement::LocalDateTime time, std::string_view identifier) = 0;
  // The system's API level on a phone system; none elsewhere.
  [[nodiscard]] virtual std::optional<int32_t> SystemApiLevel() const = 0;
  // Whether the player lets the app's notifications through.
  [[nodiscard]] virtual bool AreNotificationsEnabled() const = 0;
};

struct PushAndroidHelper {
  static constexpr int32_t kFirstChannelApiLevel = 26;
  // True on every system without an API level; on a phone system from API level 26 on (notification
  // channels).
  [[nodiscard]] static bool IsOreoOrAboveOrEditor(const IPushProvider& provider) {
    const auto level = provider.SystemApiLevel();
    return !level || *level >= kFirstChannelApiLevel;
  }
};

}  // namespace TW::RH::ScenicLogic::PushNotifications
