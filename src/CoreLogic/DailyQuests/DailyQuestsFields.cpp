// The field lists of DailyQuests's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/DailyQuests/DailyQuestsManagerState.h"
#include "CoreLogic/DailyQuests/Data/DailyQuestData.h"
#include "CoreLogic/DailyQuests/Data/DailyQuestDataContainer.h"
#include "CoreLogic/DailyQuests/Progress/DailyQuestProgress.h"
#include "CoreLogic/DailyQuests/Progress/ProgressRewardData.h"

namespace TW::RH::CoreLogic::DailyQuests {

// The strings are the format of saves already written. A member can be renamed freely as long as
// its string stays the same.
const Json::Fields<DailyQuestState>& DailyQuestState::JsonFields() {
  using namespace Json;
  using S = DailyQuestState;
  // Built on the first call and kept for the life of the program, which is why a reference to it
  // can be returned. The other lists here work the same way.
  static const auto fields =
      MakeFields<S>(Field("Id", &S::Id), Field("Index", &S::Index), Field("Experience", &S::Experience),
                    Field("IsRewardTaken", &S::IsRewardTaken), Field("TaskState", &S::TaskState));
  return fields;
}

// NextRestartDate is saved as a plain number of milliseconds, the unit the manager compares with
// the clock. The quests and the bar's progress are records with field lists of their own.
const Json::Fields<DailyQuestsManagerState>& DailyQuestsManagerState::JsonFields() {
  using namespace Json;
  using S = DailyQuestsManagerState;
  static const auto fields =
      MakeFields<S>(Field("NextRestartDate", &S::NextRestartDate), Field("QuestStates", &S::QuestStates),
                    Field("ProgressState", &S::ProgressState));
  return fields;
}

}  // namespace TW::RH::CoreLogic::DailyQuests

namespace TW::RH::CoreLogic::DailyQuests::Data {

// The underscored members bound here are not the ones the manager reads, which are Common, Quests,
// Rules, Rewards, TasksData and ResetSecondsOfDay. A key added here is therefore not visible to
// the manager by itself.
const Json::Fields<DailyQuestDataContainer>& DailyQuestDataContainer::JsonFields() {
  using namespace Json;
  using C = DailyQuestDataContainer;
  static const auto fields =
      MakeFields<C>(Field("common", &C::common_), Field("quests", &C::quests_), Field("rules", &C::rules_),
                    Field("rewards", &C::rewards_), Field("tasks", &C::tasks_));
  return fields;
}

}  // namespace TW::RH::CoreLogic::DailyQuests::Data

namespace TW::RH::CoreLogic::DailyQuests::Progress {

// A status is saved for each reward because the experience total alone cannot tell a reward
// waiting to be collected from one already collected.
const Json::Fields<ProgressRewardState>& ProgressRewardState::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<ProgressRewardState>(Field("Id", &ProgressRewardState::Id),
                                                             Field("Status", &ProgressRewardState::Status));
  return fields;
}

const Json::Fields<DailyQuestProgressState>& DailyQuestProgressState::JsonFields() {
  using namespace Json;
  using S = DailyQuestProgressState;
  static const auto fields =
      MakeFields<S>(Field("Experience", &S::Experience), Field("RewardStates", &S::RewardStates));
  return fields;
}

// A definition, not a save: Extend puts the keys of the base Entity ahead of the ones named here,
// so they need no repeating.
const Json::Fields<ProgressRewardData>& ProgressRewardData::JsonFields() {
  using namespace Json;
  using D = ProgressRewardData;
  // Keys and members differ in spelling, for example "exp" fills Experience and "lvlMin" fills
  // LevelMin, so search for the string when tracing a value from the definitions.
  static const auto fields = Extend<D>(Common::Data::Entity::JsonFields(), Field("exp", &D::Experience),
                                       Field("rewardLevel", &D::_rewardLevel), Field("reward", &D::Reward),
                                       Field("lvlMin", &D::LevelMin), Field("lvlMax", &D::LevelMax));
  return fields;
}

}  // namespace TW::RH::CoreLogic::DailyQuests::Progress

namespace TW::RH::CoreLogic::DailyQuests::Data {

// dailyQuestCount sets the number of slots; the manager raises a negative count to 0, which gives
// a day without quests.
const Json::Fields<DailyQuestCommonData>& DailyQuestCommonData::JsonFields() {
  using namespace Json;
  using D = DailyQuestCommonData;
  static const auto fields =
      MakeFields<D>(Field("dailyQuestCount", &D::DailyQuestCount), Field("resetTime", &D::ResetTime));
  return fields;
}

// taskId links the quest to its task by id, and "exp" is the amount DailyQuest::Create copies into
// the saved record when the quest is given.
const Json::Fields<QuestData>& QuestData::JsonFields() {
  using namespace Json;
  using D = QuestData;
  static const auto fields =
      Extend<D>(Common::Data::Entity::JsonFields(), Field("questNumber", &D::questNumber),
                Field("questLevel", &D::QuestLevel), Field("taskId", &D::TaskId),
                Field("rulesId", &D::RulesId), Field("exp", &D::Experience), Field("desc", &D::Description));
  return fields;
}

const Json::Fields<QuestRule>& QuestRule::JsonFields() {
  using namespace Json;
  using D = QuestRule;
  // talentsLvlMin is the one field with an explicit converter: a JSON object whose keys are talent
  // type names and whose values are whole-number levels. Renaming a TalentType member therefore
  // changes which keys are understood.
  static const auto fields =
      Extend<D>(Common::Data::Entity::JsonFields(), Field("lvlMin", &D::_levelMin),
                Field("lvlMax", &D::_levelMax), Field("needHeroicMode", &D::_needHeroicMode),
                Field("talentsLvlMin", &D::_talentsLevelMin,
                      MapOf(EnumByName<Talents::TalentType>(), Converter<int32_t>{})),
                Field("needDailyRewardsActive", &D::_needDailyRewardsActive));
  return fields;
}

}  // namespace TW::RH::CoreLogic::DailyQuests::Data
