/*
 * Turns the angel's and the demon's table rows into the weighted lists their offers are drawn
 * from, splitting the angel's rows by slot and taking the demon's whole.
 */
#include "CoreLogic/BattleLogic/NpcManagement/AngelSystem.h"

namespace TW::RH::CoreLogic::BattleLogic::NpcManagement {

namespace {

template <class Row>
std::vector<Abilities::AbilityProbability> Weighted(const std::vector<Row>& rows, bool (*keep)(const Row&)) {
  // Receives only the AbilityProbability part of the rows kept, in table order, so a field such as
  // SlotId has to be tested here, before it is lost.
  std::vector<Abilities::AbilityProbability> items;
  for (const auto& row : rows)
    if (keep(row)) items.push_back(static_cast<const Abilities::AbilityProbability&>(row));
  return items;
}

}  // namespace

AngelAbilityProvider::AngelAbilityProvider(const std::vector<AngelData>& rows)
    : slot_(Weighted<AngelData>(rows, [](const AngelData& row) { return row.SlotId == 0; })),
      lastSlot_(Weighted<AngelData>(rows, [](const AngelData& row) { return row.SlotId == 1; })) {}

Abilities::RandomAbilityProvider DemonRandomAbilityProvider(const std::vector<DemonData>& rows) {
  return Abilities::RandomAbilityProvider(Weighted<DemonData>(rows, [](const DemonData&) { return true; }));
}

}  // namespace TW::RH::CoreLogic::BattleLogic::NpcManagement
