// The rules layer's one clock: the device's UTC time, shifted by whole hours from a developer preference
// while cheats are on.
#pragma once

#include <memory>
#include <string_view>

#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/IPreferences.h"
#include "CoreLogic/TimeManagement/SharedLogicTime.h"
#include "CoreLogic/TimeManagement/Timestamp.h"

namespace TW::RH::CoreLogic::TimeManagement {

class TimeTool {
 public:
  // Refuses a missing time source with std::invalid_argument("time argument can't be null.").
  // `preferences` may be null: the hour shift then reads as 0 and cannot be set.
  TimeTool(std::shared_ptr<SharedLogicTime> time, std::shared_ptr<const Configurations::MainConfig> config,
           std::shared_ptr<IPreferences> preferences);

  // The current game time. With cheats off no preference is read.
  [[nodiscard]] Timestamp GetTimestamp() const;

  // The developer hour shift, whole hours, may be negative; 0 when absent.
  [[nodiscard]] int32_t GetAppendedTime() const;
  // Stores the shift and flushes the preferences at once.
  void SetAppendedTime(int32_t hours);
  // The device clock behind the game clock, without the hour shift.
  [[nodiscard]] const std::shared_ptr<SharedLogicTime>& Source() const { return time_; }
  // Kept for the start-up sequence; nothing to fix on this platform.
  static void FixTime() {}

  static constexpr std::string_view AppendedTime = "TimeTool_AppendedTime";

 private:
  std::shared_ptr<SharedLogicTime> time_;
  std::shared_ptr<const Configurations::MainConfig> config_;
  std::shared_ptr<IPreferences> preferences_;
};

}  // namespace TW::RH::CoreLogic::TimeManagement
