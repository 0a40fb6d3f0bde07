// The end of a fight with a boss, reported with the boss's tables and the hero's equipment that met them.
#pragma once

#include "Common/Events/EventManager.h"

namespace TW::RH::CoreLogic::Characters {
class Enemy;
}

namespace TW::RH::CoreLogic::ResistSystem {

// Pushes ResistibleBossEncounterFinishedEvent for `boss` (its monster id, tables and both match lists),
// then empties its match records, so that its next encounter starts afresh. The boss's view calls it
// when the boss dies (`isWin`), the enemies' manager when the boss kills the hero.
void ReportBossEncounterFinished(CoreLogic::Events::EventManager& bus, Characters::Enemy& boss, bool isWin);

}  // namespace TW::RH::CoreLogic::ResistSystem
