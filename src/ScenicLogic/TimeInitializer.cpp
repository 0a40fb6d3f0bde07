/*
 * Creates the game clock with synchronised time switched off, and on closing samples three clocks
 * into one JSON string kept in the preferences.
 */
#include "ScenicLogic/TimeInitializer.h"

#include <fmt/format.h>

#include "CoreLogic/SharedTime.h"
#include "CoreLogic/TimeManagement/SharedLogicTime.h"

namespace TW::RH::ScenicLogic {

std::string TimeInitializer::LocalTimeData::ToJson() const {
  // Doubled braces print as single ones: 5, 10 and 12 give
  // {"Ticks":5,"LocalTime":10,"ServerTime":12}.
  return fmt::format(R"({{"Ticks":{},"LocalTime":{},"ServerTime":{}}})", Ticks, LocalTime, ServerTime);
}

std::shared_ptr<CoreLogic::TimeManagement::TimeTool> TimeInitializer::InitializeLocalTimeAsync(
    std::shared_ptr<const CoreLogic::Configurations::MainConfig> config,
    std::shared_ptr<CoreLogic::IPreferences> preferences) {
  // This flag belongs to SharedTime, not to the returned clock, so it also affects other code that
  // reads it.
  CoreLogic::SharedTime::UseSyncedTime = false;
  return std::make_shared<CoreLogic::TimeManagement::TimeTool>(
      std::make_shared<CoreLogic::TimeManagement::SharedLogicTime>(), std::move(config),
      std::move(preferences));
}

void TimeInitializer::OnAppClose(const CoreLogic::TimeManagement::TimeTool& time,
                                 Engine::Preferences& preferences) {
  LocalTimeData data;
  data.Ticks = CoreLogic::SharedTime::GetTicks();
  data.LocalTime = CoreLogic::SharedTime::GetTimestamp();
  data.ServerTime = time.GetTimestamp().value;
  SaveTime(data, preferences);
}

void TimeInitializer::SaveTime(const LocalTimeData& data, Engine::Preferences& preferences) {
  preferences.SetString(kLocalSaveTimeKey, data.ToJson());
  (void)preferences.Save();
}

}  // namespace TW::RH::ScenicLogic
