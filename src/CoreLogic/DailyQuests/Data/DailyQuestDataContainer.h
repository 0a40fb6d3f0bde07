// The daily quests' block of the definitions document: the common settings, the quests, their rules,
// the reward bar's rewards and the tasks, each table by id (a later row with the same id replacing the
// earlier one, the order of first appearance kept). Checked when read (DefinitionsValidator).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/DailyQuests/Data/DailyQuestData.h"
#include "CoreLogic/DailyQuests/Progress/ProgressRewardData.h"
#include "CoreLogic/Defaults/Data/IDefinition.h"
#include "CoreLogic/Defaults/Data/TableBuilding.h"
#include "CoreLogic/Defaults/Validation/DefinitionsValidator.h"
#include "CoreLogic/Tasks/TaskData.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::DailyQuests::Data {

class DailyQuestDataContainer : public Defaults::Data::IDefinition {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::DailyQuestDataContainer;

  template <class T>
  using Table = OrderedMap<std::string, std::shared_ptr<const T>>;

  DailyQuestCommonData Common;
  Table<QuestData> Quests;
  Table<QuestRule> Rules;
  Table<Progress::ProgressRewardData> Rewards;
  Table<Tasks::TaskData> TasksData;
  // Seconds after UTC midnight of Common.ResetTime (midnight when it did not parse).
  int32_t ResetSecondsOfDay = 0;
  // What the check at load found and left out.
  std::vector<Defaults::Validation::DefinitionIssue> Issues;

  void AfterJsonRead();

  // Keys: CoreLogic/DailyQuests/DailyQuestsFields.cpp
  static const Json::Fields<DailyQuestDataContainer>& JsonFields();

 private:
  std::optional<DailyQuestCommonData> common_;
  Defaults::Data::RowList<QuestData> quests_;
  Defaults::Data::RowList<QuestRule> rules_;
  Defaults::Data::RowList<Progress::ProgressRewardData> rewards_;
  Defaults::Data::RowList<Tasks::TaskData> tasks_;
};

}  // namespace TW::RH::CoreLogic::DailyQuests::Data
