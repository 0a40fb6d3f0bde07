/*
 * Collects pointers to the unlocked level rows in one table per hero and one shared table, then
 * folds them into a value on request. The constructor fills both from the saved levels and
 * ApplyLevel appends later ones. Rows already stored are not detected, so passing a level twice
 * counts its rows twice.
 */
#include "CoreLogic/Heroes/StatsEffectsProcessor.h"

#include <fmt/format.h>

#include "CoreLogic/Debug.h"
#include "CoreLogic/Heroes/HeroesManagerState.h"

namespace TW::RH::CoreLogic::Heroes {

StatsEffectsProcessor::StatsEffectsProcessor(const Data::HeroesData& data, const HeroesManagerState& state)
    : data_(data) {
  for (const auto& [id, hero] : state.HeroStatesById) {
    if (hero.IsBought) ApplyRows(id, hero.Level, false);
  }
}

void StatsEffectsProcessor::ApplyLevel(const std::string& heroId, int32_t level) {
  ApplyRows(heroId, level, true);
}

void StatsEffectsProcessor::ApplyRows(const std::string& heroId, int32_t level, bool onlyThatLevel) {
  const auto it = data_.HeroProgressById().find(heroId);
  if (it == data_.HeroProgressById().end()) {
    Debug::LogError(fmt::format("Hero {0} has no level effect rows", heroId));
    return;
  }
  for (const auto& row : it->second) {
    // Skips instead of stopping, so the rows need not be sorted by level.
    if (row.Level > level || (onlyThatLevel && row.Level != level)) continue;
    switch (row.EffectTarget) {
      case ProgressEffectTarget::Hero:
        byHero_[heroId][row.Stat].push_back(&row);
        break;
      case ProgressEffectTarget::AllHeroes:
        allHeroes_[row.Stat].push_back(&row);
        break;
      case ProgressEffectTarget::Unknown:
        break;
    }
  }
}

float StatsEffectsProcessor::Apply(const std::string& heroId, Stats::Stat stat, float value) const {
  const auto applyList = [&value](const Rows& rows, Stats::Stat key) {
    const auto found = rows.find(key);
    if (found == rows.end()) return;
    for (const auto* row : found->second) {
      // Order matters: from 100, a row adding 20 and then a multiplier of 0.1 give 120 and 132;
      // the other way round they give 110 and 130.
      value += row->ValueKind == StatValueKind::PercentMultiplier ? value * row->Value : row->Value;
    }
  };
  if (const auto hero = byHero_.find(heroId); hero != byHero_.end()) applyList(hero->second, stat);
  applyList(allHeroes_, stat);
  return value;
}

}  // namespace TW::RH::CoreLogic::Heroes
