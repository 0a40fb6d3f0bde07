// The definitions record of the heroes: each hero's stats, starting equipment, default ability and skin,
// his price, the stat effects his levels unlock, and the level rows shared by every hero (what a level
// costs and the health and attack it adds). Read-only once read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/Common/Data/Entity.h"
#include "CoreLogic/Defaults/Data/IDefinition.h"
#include "CoreLogic/Heroes/HeroPriceData.h"
#include "CoreLogic/Stats/Stat.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Heroes {

// Whom a level effect changes.
enum class ProgressEffectTarget : int32_t { Unknown = 0, Hero = 1, AllHeroes = 2 };
// How a level effect's value applies: added, or as a share of the running value.
enum class StatValueKind : int32_t { Addendum = 0, PercentMultiplier = 1 };

}  // namespace TW::RH::CoreLogic::Heroes

namespace TW::RH::Common {

template <>
inline constexpr bool kNamedEnum<CoreLogic::Heroes::ProgressEffectTarget> = true;

template <>
inline constexpr bool kNamedEnum<CoreLogic::Heroes::StatValueKind> = true;

}  // namespace TW::RH::Common

namespace TW::RH::CoreLogic::Heroes::Data {

struct HeroStatsData : CoreLogic::Common::Data::Entity {
  std::string Name;
  std::string DescriptionKey;
  // Applied to the hero in battle; may be empty.
  std::string DefaultAbility;
  // Given to a fresh state.
  std::string DefaultSkin;
  // Starting equipment: item id -> level.
  OrderedMap<std::string, int32_t> Equipments;
  // Sprite id of the hero's frame in the windows.
  std::string FrameType;

  // The "stats" names matched to Stat without regard to case; a name that is no stat is left out with a
  // logged error.
  [[nodiscard]] const std::unordered_map<Stats::Stat, float>& Stats() const { return stats_; }
  // The HP stat cut to a whole number.
  [[nodiscard]] int32_t MaxHp() const;

  void AfterJsonRead();

  // Keys: CoreLogic/Heroes/HeroesFields.cpp
  static const Json::Fields<HeroStatsData>& JsonFields();

  OrderedMap<std::string, float> statValues_;

 private:
  std::unordered_map<Stats::Stat, float> stats_;
};

// A stat effect unlocked by a hero's level. Its id is the hero whose level unlocks it.
struct HeroProgressData : CoreLogic::Common::Data::Entity {
  int32_t Level = 0;
  ProgressEffectTarget EffectTarget = ProgressEffectTarget::Unknown;
  Stats::Stat Stat = Stats::Stat::HP;
  StatValueKind ValueKind = StatValueKind::Addendum;
  // How the windows show it.
  StatValueKind FormatValueKind = StatValueKind::Addendum;
  float Value = 0.0f;

  // Keys: CoreLogic/Heroes/HeroesFields.cpp
  static const Json::Fields<HeroProgressData>& JsonFields();
};

// A hero level, shared by every hero: its price and the health and attack it adds.
struct HeroesProgressData {
  int32_t Level = 0;
  int32_t SoftCurrencyPrice = 0;
  int32_t ProgressCurrencyPrice = 0;
  int32_t Hp = 0;
  int32_t Damage = 0;

  // Keys: CoreLogic/Heroes/HeroesFields.cpp
  static const Json::Fields<HeroesProgressData>& JsonFields();
};

struct HeroesDefaultsData {
  // The hero a fresh save owns and selects.
  std::string DefaultHero;

  // Keys: CoreLogic/Heroes/HeroesFields.cpp
  static const Json::Fields<HeroesDefaultsData>& JsonFields();
};

class HeroesData : public Defaults::Data::IDefinition {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::HeroesData;

  // Hero id -> that hero's effect rows, in definition order.
  [[nodiscard]] const OrderedMap<std::string, std::vector<HeroProgressData>>& HeroProgressById() const {
    return heroProgressById_;
  }
  // Level -> row, in definition order.
  [[nodiscard]] const OrderedMap<int32_t, HeroesProgressData>& ProgressDataByLevel() const {
    return progressDataByLevel_;
  }
  [[nodiscard]] const HeroesDefaultsData& DefaultData() const { return defaultData_; }
  // In definition order.
  [[nodiscard]] const OrderedMap<std::string, HeroStatsData>& HeroStats() const { return heroStats_; }
  // Hero id -> price, in definition order.
  [[nodiscard]] const OrderedMap<std::string, HeroPriceData>& PriceData() const { return priceData_; }

  // Builds the lookups; throws Json::JsonReadError for two level rows of one level.
  void AfterJsonRead();

  // Keys: CoreLogic/Heroes/HeroesFields.cpp
  static const Json::Fields<HeroesData>& JsonFields();

 private:
  std::vector<HeroProgressData> heroProgressRows_;
  std::vector<HeroesProgressData> heroesProgressRows_;
  HeroesDefaultsData defaultData_;
  std::vector<HeroStatsData> heroStatsRows_;
  std::vector<HeroPriceData> priceRows_;

  OrderedMap<std::string, std::vector<HeroProgressData>> heroProgressById_;
  OrderedMap<int32_t, HeroesProgressData> progressDataByLevel_;
  OrderedMap<std::string, HeroStatsData> heroStats_;
  OrderedMap<std::string, HeroPriceData> priceData_;
};

}  // namespace TW::RH::CoreLogic::Heroes::Data
