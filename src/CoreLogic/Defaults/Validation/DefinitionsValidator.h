// Checks the definitions of the goals and the shop when they load: a row that breaks one of its rules is
// reported (its record, its id and the rule) and left out, and start-up goes on with the rest.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace TW::RH::CoreLogic::DailyQuests::Data {
class DailyQuestDataContainer;
}

namespace TW::RH::CoreLogic::Achievements {
struct AchievementData;
}
namespace TW::RH::CoreLogic::RecurringInGameEvents::Data {
class RecurringEventsDataContainer;
}
namespace TW::RH::CoreLogic::Festivals::Data {
class FestivalDataContainer;
}
namespace TW::RH::CoreLogic::BattlePass {
class BattlePassDataContainer;
}
namespace TW::RH::CoreLogic::DailyRewards::Data {
class DailyRewardsDataContainer;
}
namespace TW::RH::CoreLogic::BreakableObjects::Data {
class BreakableObjectsDataContainer;
}
namespace TW::RH::CoreLogic::GameModes::MobsWave::Data {
class MobsWavesDataContainer;
}
namespace TW::RH::CoreLogic::LocalQuests::Data {
class LocalQuestsDataContainer;
}

namespace TW::RH::CoreLogic::UI {
struct UnlockUIButtonsData;
}

namespace TW::RH::CoreLogic::Defaults::Validation {

struct DefinitionIssue {
  std::string Record;
  std::string Id;
  std::string Rule;

  // `Record "Id": Rule`.
  [[nodiscard]] std::string Message() const;
  bool operator==(const DefinitionIssue&) const = default;
};

class DefinitionsValidator {
 public:
  // Drops the quests that cannot be given and settles a reset time that does not parse; every issue is
  // also logged as an error.
  static std::vector<DefinitionIssue> Check(DailyQuests::Data::DailyQuestDataContainer& data);
  // Keeps the first row of each day number inside its track's days (1 to 14, 1 to 7), reports a day left
  // without a row below the track's last one, and settles a day change time that does not parse
  // (midnight) and a reset weekday outside 0 to 6 (Monday).
  static std::vector<DefinitionIssue> Check(DailyRewards::Data::DailyRewardsDataContainer& data);
  // Drops the seasons whose levels cannot be counted (levels_exp or add_levels_exp of 0 or less) or that
  // name an unknown feature, and the group ids of reward rows that name no group.
  static std::vector<DefinitionIssue> Check(BattlePass::BattlePassDataContainer& data);
  // Drops the achievements without rungs and the rungs whose requirement is not a whole number.
  static std::vector<DefinitionIssue> Check(std::vector<Achievements::AchievementData>& data);
  // Reads the events' dates and drops the events whose Start or End is not "dd/MM/yyyy HH:mm".
  static std::vector<DefinitionIssue> Check(RecurringInGameEvents::Data::RecurringEventsDataContainer& data);
  // Reads the festival's three dates; one that is not "dd/MM/yyyy HH:mm" leaves the festival out.
  static std::vector<DefinitionIssue> Check(Festivals::Data::FestivalDataContainer& data);
  // Reads the breakable kinds' drop cells; a kind with a cell that is not "chance|count" is left out (its
  // objects never show), with the cell's reading error.
  // Reports (and keeps) a wave list whose length is not a multiple of five, and every fifth wave, the
  // boss wave of a run from the start, that does not hold exactly one enemy id.
  static std::vector<DefinitionIssue> Check(GameModes::MobsWave::Data::MobsWavesDataContainer& data);
  static std::vector<DefinitionIssue> Check(BreakableObjects::Data::BreakableObjectsDataContainer& data);
  // Reports (and keeps) a quest without giver, a defence quest without a place, and two givers whose
  // ids hash alike (their quests and saves are one giver's).
  static std::vector<DefinitionIssue> Check(LocalQuests::Data::LocalQuestsDataContainer& data);
  // A breakable spawner whose kind has no row: such an object never shows. One issue (also logged as an
  // error), or none when the kind has its row. `data` none: no kind has a row.
  static std::vector<DefinitionIssue> CheckBreakableSpawner(
      const BreakableObjects::Data::BreakableObjectsDataContainer* data, std::string_view spawnerId,
      std::string_view kind);
  // An unlock key that no row of the unlock table carries: its feature stays locked. One issue (also
  // logged as an error), or none when a row has the key. `rows` none: the definitions have no table.
  static std::vector<DefinitionIssue> CheckUnlockKey(const std::vector<UI::UnlockUIButtonsData>* rows,
                                                     std::string_view key);
};

}  // namespace TW::RH::CoreLogic::Defaults::Validation
