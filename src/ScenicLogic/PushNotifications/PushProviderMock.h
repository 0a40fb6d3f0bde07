// The notification provider that only logs: nothing is scheduled, nothing opens the app.
#pragma once

#include <fmt/format.h>

#include "CoreLogic/TimeManagement/DateTimeText.h"
#include "Engine/Log.h"
#include "ScenicLogic/PushNotifications/IPushProvider.h"

namespace TW::RH::ScenicLogic::PushNotifications {

// Holds no plan and no channel, so calls leave nothing behind but log lines, and repeated or
// out-of-order calls do no harm.
class PushProviderMock final : public IPushProvider {
 public:
  // `log` may be null; it must outlive the provider.
  explicit PushProviderMock(Engine::Log* log) : log_(log) {}

  // The empty result means that no opening is ever reported.
  std::optional<PushNotificationOpenEvent> Reset(std::string_view gameName) override {
    if (log_) log_->Info(fmt::format("PushProviderMock: Reset - gameName: {}", gameName));
    return std::nullopt;
  }
  void SchedulePush(std::string_view id, std::string_view title, std::string_view description,
                    CoreLogic::TimeManagement::LocalDateTime time, std::string_view identifier) override {
    // Leaves before any text is formatted. The time is logged as the local time it was given, not
    // converted to UTC as the desktop provider does for its file.
    if (!log_) return;
    log_->Info(fmt::format(
        "PushProviderMock: SchedulePush - id: {0} title: {1} description: {2} time: {3} identifier: {4}", id,
        title, description,
        CoreLogic::TimeManagement::DateTimeText::FormatGeneral(time.time_since_epoch().count()), identifier));
  }
  // Empty means that there is no level to compare, which callers must tell apart from a low level.
  [[nodiscard]] std::optional<int32_t> SystemApiLevel() const override { return std::nullopt; }
  [[nodiscard]] bool AreNotificationsEnabled() const override { return true; }

 private:
  Engine::Log* log_;
};

}  // namespace TW::RH::ScenicLogic::PushNotifications
