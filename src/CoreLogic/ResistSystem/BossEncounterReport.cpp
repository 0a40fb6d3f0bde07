/*
 * Closes a boss encounter by copying the boss's tables and match lists into an event, pushing it
 * and then clearing the boss's records.
 */
#include "CoreLogic/ResistSystem/BossEncounterReport.h"

#include "CoreLogic/Characters/Enemy.h"
#include "CoreLogic/ResistSystem/ResistSystemEvents.h"

namespace TW::RH::CoreLogic::ResistSystem {

void ReportBossEncounterFinished(CoreLogic::Events::EventManager& bus, Characters::Enemy& boss, bool isWin) {
  const auto& matches = boss.ResistsWeaponMatchCharacteristic();
  bus.PushEvent(ResistibleBossEncounterFinishedEvent{boss.Data().CommonData().ID(), boss.ResistsParams(),
                                                     matches.ResistsWeaponMatches(),
                                                     matches.WeaknessWeaponMatches(), isWin});
  // Must follow the push: clearing first would leave the event's match lists empty.
  boss.ResetCharacteristics();
}

}  // namespace TW::RH::CoreLogic::ResistSystem
