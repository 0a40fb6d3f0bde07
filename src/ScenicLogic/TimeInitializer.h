// Makes the game clock at start-up, and writes the time record when the application pauses, resumes or
// quits: the device's never-decreasing timer, its UTC clock and the game clock at that moment.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/IPreferences.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "Engine/Preferences.h"

namespace TW::RH::ScenicLogic {

class TimeInitializer {
 public:
  static constexpr std::string_view kLocalSaveTimeKey = "localSaveTime";

  // {"Ticks":n,"LocalTime":n,"ServerTime":n}, milliseconds each.
  struct LocalTimeData {
    int64_t Ticks = 0;       // the never-decreasing timer
    int64_t LocalTime = 0;   // the device's UTC clock, since 1970
    int64_t ServerTime = 0;  // the game clock

    [[nodiscard]] std::string ToJson() const;
  };

  // The game clock over the device's own clock (never the synchronised one).
  [[nodiscard]] static std::shared_ptr<CoreLogic::TimeManagement::TimeTool> InitializeLocalTimeAsync(
      std::shared_ptr<const CoreLogic::Configurations::MainConfig> config,
      std::shared_ptr<CoreLogic::IPreferences> preferences);

  // Reads the three times, in that order, and stores the record.
  static void OnAppClose(const CoreLogic::TimeManagement::TimeTool& time, Engine::Preferences& preferences);
  // Stores the record under "localSaveTime", replacing the previous one, and writes the store to disk.
  static void SaveTime(const LocalTimeData& data, Engine::Preferences& preferences);
};

}  // namespace TW::RH::ScenicLogic
