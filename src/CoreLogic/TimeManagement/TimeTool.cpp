/*
 * Reads the shared time source, adds the developer's hour shift when cheats are enabled, and
 * stores that shift in the preferences.
 */
#include "CoreLogic/TimeManagement/TimeTool.h"

#include <stdexcept>

namespace TW::RH::CoreLogic::TimeManagement {

TimeTool::TimeTool(std::shared_ptr<SharedLogicTime> time,
                   std::shared_ptr<const Configurations::MainConfig> config,
                   std::shared_ptr<IPreferences> preferences)
    : time_(std::move(time)), config_(std::move(config)), preferences_(std::move(preferences)) {
  if (!time_) throw std::invalid_argument("time argument can't be null.");
}

Timestamp TimeTool::GetTimestamp() const {
  Timestamp now(time_->GetTimeStamp());
  // The shift is added after the source has applied its high-water mark, so a shift of -2 takes
  // off 7200000 ms and may read below the mark.
  if (config_->EnableCheats) now = now + Timestamp::FromHours(GetAppendedTime());
  return now;
}

int32_t TimeTool::GetAppendedTime() const {
  return preferences_ ? preferences_->GetInt(AppendedTime, 0) : 0;
}

void TimeTool::SetAppendedTime(int32_t hours) {
  if (!preferences_) return;
  preferences_->SetInt(AppendedTime, hours);
  preferences_->Save();
}

}  // namespace TW::RH::CoreLogic::TimeManagement
