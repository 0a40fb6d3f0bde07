// The stat effects that hero levels have unlocked: per hero and for all heroes, each stat's rows in the
// order they were unlocked. A row of target `Hero` changes its hero's stat, one of `AllHeroes` the stat of
// every hero; rows of target `Unknown` change nothing.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "CoreLogic/Heroes/Data/HeroesData.h"

namespace TW::RH::CoreLogic::Heroes {

struct HeroesManagerState;

class StatsEffectsProcessor {
 public:
  // Applies, for each owned hero in the order of the saved states, every row of his up to his level.
  // `data` must outlive the processor.
  StatsEffectsProcessor(const Data::HeroesData& data, const HeroesManagerState& state);

  // Applies the hero's rows of exactly that level (after a claim or a bought level).
  void ApplyLevel(const std::string& heroId, int32_t level);
  // The stat's effects applied to `value` for the hero: his own rows, then the all-heroes rows, in
  // order; an Addendum row adds its value, a PercentMultiplier row adds that share of the running value.
  [[nodiscard]] float Apply(const std::string& heroId, Stats::Stat stat, float value) const;

 private:
  using Rows = std::unordered_map<Stats::Stat, std::vector<const Data::HeroProgressData*>>;
  // The hero's rows up to `level`, or of that level only.
  void ApplyRows(const std::string& heroId, int32_t level, bool onlyThatLevel);

  const Data::HeroesData& data_;
  std::unordered_map<std::string, Rows> byHero_;
  Rows allHeroes_;
};

}  // namespace TW::RH::CoreLogic::Heroes
