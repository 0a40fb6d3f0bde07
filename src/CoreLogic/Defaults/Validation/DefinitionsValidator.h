// Checks the definitions of the goals and the shop when they load: a row that breaks one of its rules is
// reported (its record, its id and the rule) and left out, and start-up goes on with the rest.
#pragma once

#include <string>
#include <vector>

namespace TW::RH::CoreLogic::DailyQuests::Data {
class DailyQuestDataContainer;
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
};

}  // namespace TW::RH::CoreLogic::Defaults::Validation
