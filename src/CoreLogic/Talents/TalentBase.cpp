/*
 * Stores the rows of a talent kind by level, reads bonus values from them, and defines the
 * constant description of each kind. A TalentInfo ties a kind to its parameter keys and window
 * texts; TalentOf turns that description into a class, and CreateTalent picks the class for a
 * type. A new object has no rows, so AddData has to fill it before GetParam can return anything
 * but 0. GetParam joins the two halves: the level selects the row, and the index selects the key
 * from the description.
 */
#include "CoreLogic/Talents/TalentBase.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace TW::RH::CoreLogic::Talents {

// Stores a copy of the row. Rows may come in any order, since the map sorts by level and MinLevel
// and MaxLevel read its two ends. On a duplicate, emplace leaves the first row in place before the
// throw.
void TalentBase::AddData(const TalentCommonData& row) {
  if (!rows_.emplace(row.Level, row).second) {
    throw std::invalid_argument(
        fmt::format("Talent {} has two rows of level {}", TW::RH::Common::EnumToString(row.Type), row.Level));
  }
}

// Matches the level exactly: with rows 1 and 3, level 2 gives null, not row 1. The pointer stays
// valid while further rows are added, because map nodes do not move, and ends with this object.
const TalentCommonData* TalentBase::GetData(int32_t level) const {
  const auto it = rows_.find(level);
  return it == rows_.end() ? nullptr : &it->second;
}

float TalentBase::GetParam(int32_t level, int32_t id) const {
  const auto* row = GetData(level);
  const auto keys = Keys();
  // The sign is tested before the cast, which would turn a negative index into a huge one. Index 1
  // of Strength gives 0 because it has a single key; index 1 of TimeReward reads
  // "scroll_in_minute".
  if (row == nullptr || id < 0 || static_cast<size_t>(id) >= keys.size()) return 0.0f;
  return row->GetFloatParam(std::string(keys[static_cast<size_t>(id)]));
}

namespace {
// The position in each array is the parameter index GetParam takes, and the text must equal the
// parameter name in the talent rows, or the lookup throws. The infos below hold spans over these
// arrays, not copies, so the arrays need static lifetime.
constexpr std::string_view kStrengthKeys[] = {"max_health"};
constexpr std::string_view kPowerKeys[] = {"attack_bonus"};
constexpr std::string_view kRecoverKeys[] = {"healing_bonus"};
constexpr std::string_view kIronBulwarkKeys[] = {"collision_resistance"};
constexpr std::string_view kAgileKeys[] = {"attack_speed"};
constexpr std::string_view kInspireKeys[] = {"healing_level_up_bonus"};
constexpr std::string_view kEnhanceEquipmentKeys[] = {"equipment_characteristic"};
// The one kind with several parameters. Reordering these keys would silently change which value
// each index returns.
constexpr std::string_view kTimeRewardKeys[] = {"time_is_rewarded", "scroll_in_minute", "hero_pr_cur"};
constexpr std::string_view kGloryKeys[] = {"ability"};
constexpr std::string_view kRangeKeys[] = {"range_bonus"};
constexpr std::string_view kVampirismKeys[] = {"vampirism_bonus"};
constexpr std::string_view kRegenerationKeys[] = {"regeneration_bonus"};
constexpr std::string_view kCriticalChanceKeys[] = {"critical_chance_bonus"};
}  // namespace

namespace TalentInfos {
// The fields are filled by position: type, keys, name text, info text, upgrade text, value format,
// upgrade-screen flag. The three texts are adjacent and of one type, so swapping them would still
// compile. The header's extern declaration gives these const objects external linkage; without it
// each source file would get its own TalentOf type for the same kind.
const TalentInfo Strength{TalentType::Strength,
                          kStrengthKeys,
                          "Window_talents_hp",
                          "Window_talents_hp_info",
                          "Window_talents_hp_info_upgrade",
                          "+{0}",
                          true};
const TalentInfo Power{TalentType::Power,
                       kPowerKeys,
                       "Window_talents_power",
                       "Window_talents_power_info",
                       "Window_talents_power_info_upgrade",
                       "+{0}",
                       true};
const TalentInfo Recover{TalentType::Recover,
                         kRecoverKeys,
                         "Window_talents_healing",
                         "Window_talents_healing_info",
                         "Window_talents_healing_info_upgrade",
                         "+{0}",
                         true};
const TalentInfo IronBulwark{TalentType::IronBulwark,
                             kIronBulwarkKeys,
                             "Window_talents_resis",
                             "Window_talents_resis_info",
                             "Window_talents_resis_info_upgrade",
                             "+{0}",
                             true};
const TalentInfo Agile{TalentType::Agile,
                       kAgileKeys,
                       "Window_talents_speed",
                       "Window_talents_speed_info",
                       "Window_talents_speed_info_upgrade",
                       "+{0}%",
                       true};
const TalentInfo Inspire{TalentType::Inspire,
                         kInspireKeys,
                         "Window_talents_inspire",
                         "Window_talents_inspire_info",
                         "Window_talents_inspire_info_upgrade",
                         "+{0}",
                         true};
const TalentInfo EnhanceEquipment{TalentType::EnhanceEquipment,
                                  kEnhanceEquipmentKeys,
                                  "Window_talents_armor",
                                  "Window_talents_armor_info",
                                  "Window_talents_armor_info_upgrade",
                                  "+{0}%",
                                  true};
// This kind and Glory are the two with the upgrade-screen flag off. The format has one
// placeholder, so it can show one of the three parameters at a time.
const TalentInfo TimeReward{TalentType::TimeReward,
                            kTimeRewardKeys,
                            "Window_talents_reward",
                            "Window_talents_reward_info",
                            "Window_talents_reward_info_upgrade",
                            "+{0}",
                            false};
const TalentInfo Glory{TalentType::Glory,
                       kGloryKeys,
                       "Window_talents_glory",
                       "Window_talents_glory_info",
                       "Window_talents_glory_info_upgrade",
                       "+{0}",
                       false};
const TalentInfo Range{TalentType::Range,
                       kRangeKeys,
                       "Window_talents_range",
                       "Window_talents_range_info",
                       "Window_talents_range_info_upgrade",
                       "+{0}",
                       true};
const TalentInfo Vampirism{TalentType::Vampirism,
                           kVampirismKeys,
                           "Window_talents_vampirism",
                           "Window_talents_vampirism_info",
                           "Window_talents_vampirism_info_upgrade",
                           "+{0}%",
                           true};
const TalentInfo Regeneration{TalentType::Regeneration,
                              kRegenerationKeys,
                              "Window_talents_regeneration",
                              "Window_talents_regeneration_info",
                              "Window_talents_regeneration_info_upgrade",
                              "+{0}%",
                              true};
const TalentInfo CriticalChance{TalentType::CriticalChance,
                                kCriticalChanceKeys,
                                "Window_critical_chance",
                                "Window_talents_critical_chance_info",
                                "Window_talents_critical_chance_info_upgrade",
                                "+{0}%",
                                true};
}  // namespace TalentInfos

// Returns a new object without rows, owned by the caller. A new kind needs its key array, its
// TalentInfo, the extern declaration and alias in the header, and a case here.
std::unique_ptr<TalentBase> CreateTalent(TalentType type) {
  switch (type) {
    case TalentType::Strength:
      return std::make_unique<TalentStrength>();
    case TalentType::Power:
      return std::make_unique<TalentPower>();
    case TalentType::Recover:
      return std::make_unique<TalentRecover>();
    case TalentType::IronBulwark:
      return std::make_unique<TalentIronBulwark>();
    case TalentType::Agile:
      return std::make_unique<TalentAgile>();
    case TalentType::Inspire:
      return std::make_unique<TalentInspire>();
    case TalentType::EnhanceEquipment:
      return std::make_unique<TalentEnhanceEquipment>();
    case TalentType::TimeReward:
      return std::make_unique<TalentTimeReward>();
    case TalentType::Glory:
      return std::make_unique<TalentGlory>();
    case TalentType::Range:
      return std::make_unique<TalentRange>();
    case TalentType::Vampirism:
      return std::make_unique<TalentVampirism>();
    case TalentType::Regeneration:
      return std::make_unique<TalentRegeneration>();
    case TalentType::CriticalChance:
      return std::make_unique<TalentCriticalChance>();
  }
  // No default case above, so a compiler can warn when an enumerator is left out. A number cast to
  // TalentType that matches no case ends here, so callers handling such values must test for null.
  return nullptr;
}

}  // namespace TW::RH::CoreLogic::Talents
