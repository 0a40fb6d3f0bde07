// The settings of the engineer: the stage after which he may come, the chapters and levels where he
// does not (or only after some sessions), his visits per day and chance, and the abilities he offers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/BattleLogic/Abilities/AbilityProbability.h"

namespace TW::RH::CoreLogic::BattleLogic {

struct EngineerData {
  int32_t Stage = 0;
  // Chapter id -> the battle sessions started there from which he comes; -1 = never there.
  OrderedMap<std::string, int32_t> ExcludedChapters;
  // Visits per day.
  int32_t AppearencesAmount = 0;
  // Chance (0 to 1) that he comes when everything else allows it.
  float Probability = 0.0f;
  // Ability id -> weight, in document order.
  OrderedMap<std::string, float> AbilityWeights;
  // The same as weighted abilities, built once when read, for the offers to draw from.
  std::vector<Abilities::AbilityProbability> AbilitiesWithProbabilities;
  // Level ids after which he never comes.
  std::vector<std::string> ExcludedLevels;

  // The ids of the offered abilities.
  [[nodiscard]] std::vector<std::string> Abilities() const {
    std::vector<std::string> ids;
    ids.reserve(AbilityWeights.size());
    for (const auto& [id, weight] : AbilityWeights) ids.push_back(id);
    return ids;
  }

  void AfterJsonRead() {
    AbilitiesWithProbabilities.clear();
    for (const auto& [id, weight] : AbilityWeights) AbilitiesWithProbabilities.emplace_back(id, weight);
  }

  // Keys: CoreLogic/BattleLogic/BattleLogicFields.cpp
  static const Json::Fields<EngineerData>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::BattleLogic
