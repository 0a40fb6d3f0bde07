// The rows of the daily quests' definitions: the common settings, the quests and the rules that decide
// whether a quest may be given.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "Common/Json/Fields.h"
#include "CoreLogic/Common/Data/Entity.h"
#include "CoreLogic/Talents/TalentType.h"

namespace TW::RH::CoreLogic::DailyQuests::Data {

struct DailyQuestCommonData {
  // Quest slots, and quest groups.
  int32_t DailyQuestCount = 0;
  // UTC time of day "HH:mm:ss" at which a quest day begins.
  std::string ResetTime = "00:00:00";

  // Seconds after UTC midnight of an exact "HH:mm:ss" text; none when it is not one.
  [[nodiscard]] static std::optional<int32_t> ParseResetTime(std::string_view text);

  // Keys: CoreLogic/DailyQuests/DailyQuestsFields.cpp
  static const Json::Fields<DailyQuestCommonData>& JsonFields();
};

struct QuestData : Common::Data::Entity {
  // questNumber - 1: the group, and the slot's Index.
  [[nodiscard]] int32_t QuestIndex() const { return questNumber - 1; }
  int32_t questNumber = 0;
  // Priority inside the group: higher is tried first.
  int32_t QuestLevel = 0;
  std::string TaskId;
  std::string RulesId;
  int32_t Experience = 0;
  std::string Description;

  [[nodiscard]] static bool CompareByLevel(const QuestData& a, const QuestData& b) {
    return a.QuestLevel < b.QuestLevel;
  }
  [[nodiscard]] static bool CompareByLevelReversed(const QuestData& a, const QuestData& b) {
    return a.QuestLevel > b.QuestLevel;
  }

  // Keys: CoreLogic/DailyQuests/DailyQuestsFields.cpp
  static const Json::Fields<QuestData>& JsonFields();
};

// Every requirement that is absent (a negative bound, a false flag, an empty map) passes.
struct QuestRule : Common::Data::Entity {
  int32_t _levelMin = -1;
  int32_t _levelMax = -1;
  bool _needHeroicMode = false;
  std::unordered_map<Talents::TalentType, int32_t> _talentsLevelMin;
  bool _needDailyRewardsActive = false;

  [[nodiscard]] bool IsMinLevelPassed(int32_t level) const { return !(_levelMin >= 0 && level < _levelMin); }
  [[nodiscard]] bool IsMaxLevelPassed(int32_t level) const { return !(_levelMax >= 0 && level > _levelMax); }
  [[nodiscard]] bool IsLevelPassed(int32_t level) const {
    return IsMinLevelPassed(level) && IsMaxLevelPassed(level);
  }
  [[nodiscard]] bool IsHeroicModePassed(bool heroicModeOpen) const {
    return !_needHeroicMode || heroicModeOpen;
  }
  [[nodiscard]] bool IsTalentsPassed(const std::function<int32_t(Talents::TalentType)>& levelOf) const {
    for (const auto& [talent, minimum] : _talentsLevelMin) {
      if (levelOf(talent) < minimum) return false;
    }
    return true;
  }
  [[nodiscard]] bool IsDailyRewardsAvailable(bool available) const {
    return !_needDailyRewardsActive || available;
  }

  // Keys: CoreLogic/DailyQuests/DailyQuestsFields.cpp
  static const Json::Fields<QuestRule>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::DailyQuests::Data
