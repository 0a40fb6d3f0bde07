// The saved daily quests: when the next quest day begins, the day's quests in slot order and the day's
// reward bar.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/DailyQuests/Progress/DailyQuestProgress.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/Tasks/TaskData.h"

namespace TW::RH::CoreLogic::DailyQuests {

struct DailyQuestState {
  std::string Id;
  // questNumber - 1.
  int32_t Index = 0;
  // The quest's experience when it was given.
  int32_t Experience = 0;
  bool IsRewardTaken = false;
  std::shared_ptr<Tasks::TaskState> TaskState;

  // Keys: CoreLogic/DailyQuests/DailyQuestsFields.cpp
  static const Json::Fields<DailyQuestState>& JsonFields();
};

struct DailyQuestsManagerState : StateLoading::JsonState<DailyQuestsManagerState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.DailyQuests.DailyQuestsManagerState";

  // Milliseconds since 1970 UTC; -1 in a new record.
  int64_t NextRestartDate = -1;
  std::vector<std::shared_ptr<DailyQuestState>> QuestStates;
  std::shared_ptr<Progress::DailyQuestProgressState> ProgressState =
      std::make_shared<Progress::DailyQuestProgressState>();

  // Keys: CoreLogic/DailyQuests/DailyQuestsFields.cpp
  static const Json::Fields<DailyQuestsManagerState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::DailyQuests
