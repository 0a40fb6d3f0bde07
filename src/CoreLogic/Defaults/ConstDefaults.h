// The rules layer's shared constants.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace TW::RH::CoreLogic::Defaults {

// Groups compile-time numbers and ids by feature, so callers name a value instead of repeating a
// literal. Nothing here holds per-instance state: the members are static, and the string views
// point at literals, which live until the program ends, so a view can be kept without a copy. Only
// the lucky wheel part has functions, which map a sector size to an icon key.
struct ConstDefaults {
  struct Battle {
    static constexpr int32_t LevelUpAbilityCount = 3;
    static constexpr int32_t AngelAbilityCount = 2;
    static constexpr int32_t DemonAbilityCount = 1;
    static constexpr int32_t LuckyWheelElementsCount = 6;
  };
  struct Fusion {
    static constexpr int32_t ItemCountToFusion = 3;
  };
  struct RatMode {
    static constexpr std::string_view RatModeId = "M_Archespore";
  };
  struct Offers {
    static constexpr std::string_view StarterPack = "offer_beginners_pack_1";
    static constexpr std::string_view HeroPack = "offer_rodaradova_pack_1";
    static constexpr std::string_view CubePack = "offer_cube_pack_1";
    static constexpr std::string_view PyramidPack = "offer_pyramid_pack_1";
  };
  struct Analytics {
    // The source names under which rewards are credited and reported.
    struct RewardSources {
      static constexpr std::string_view ProVersionBonus = "pro_version_bonus";
      // The text differs from the constant's name: Deconstruct stands for "destruct". Renaming the
      // constant leaves the source name as it is, while editing the text changes it.
      static constexpr std::string_view Deconstruct = "destruct";
      static constexpr std::string_view Store = "store_purchased";
      static constexpr std::string_view StageRewards = "stage_rewards";
      static constexpr std::string_view DailyQuests = "daily_quests";
      static constexpr std::string_view DailyRewards = "daily_rewards";
      static constexpr std::string_view BattlePass = "battle_pass";
      static constexpr std::string_view Festival = "festival_exchanger";
      static constexpr std::string_view RecurringEvents = "recurring_events_exchanger";
      static constexpr std::string_view LocalQuests = "local_quests";
    };
  };
  struct LuckyWheel {
    // The icon getters take a std::string, and a string_view does not convert to one implicitly,
    // so pass std::string(SmallType).
    static constexpr std::string_view SmallType = "small";
    static constexpr std::string_view MidType = "mid";
    static constexpr std::string_view BigType = "big";

    // Sector size to icon key; there are two soft-currency icons for three sizes.
    [[nodiscard]] static const std::unordered_map<std::string, std::string>& SoftCurrencyIcons();
    [[nodiscard]] static const std::unordered_map<std::string, std::string>& HardCurrencyIcons();
    // Throw std::out_of_range for a size other than "small", "mid" and "big".
    [[nodiscard]] static const std::string& GetSoftCurrencyIcon(const std::string& type);
    // The match is exact, so "Big" throws where "big" finds its icon.
    [[nodiscard]] static const std::string& GetHardCurrencyIcon(const std::string& type);
  };
};

}  // namespace TW::RH::CoreLogic::Defaults
