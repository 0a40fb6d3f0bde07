// The bus records of a played battle as JSON lines, one per record in the order pushed, each with the
// frame it came in: what a replay must repeat exactly. Only the battle's own records are listed, with
// the fields that say what happened (pointers and callbacks are left out; positions and damage are
// rounded so that the lines stay readable).
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "Common/Events/Receiver.h"
#include "CoreLogic/ApplicationEvents.h"
#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/Currency/CurrencyCollectedEvents.h"
#include "CoreLogic/SpawnSystem/SpawnSystemEvents.h"
#include "CoreLogic/WorldEvents.h"
#include "Engine/Time.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemiesEvents.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Battle/Types/IWindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Battle/WorldEvents.h"
#include "ScenicLogic/WorldEvents.h"

namespace TW::RH::Tests::Scripted {

namespace LogRecords {

namespace CL = TW::RH::CoreLogic;
namespace SLB = TW::RH::ScenicLogic::Battle;
using Json = nlohmann::ordered_json;

// Every `Fields` overload takes this first, so that a log of other records can add its own overloads in
// this namespace after this header, found when the log is made.
struct Tag {};

inline double Rounded(double value, double step) {
  return std::round(value / step) * step;
}

inline Json Fields(Tag, const CL::BattleLogic::Events::BattleStartedEvent& e) {
  return {{"event", "BattleStartedEvent"}, {"ChapterId", e.ChapterId}, {"Mode", static_cast<int>(e.Mode)}};
}
inline Json Fields(Tag, const TW::RH::ScenicLogic::StageLoadedEvent&) {
  return {{"event", "StageLoadedEvent"}};
}
inline Json Fields(Tag, const CL::LevelChangedEvent& e) {
  return {{"event", "LevelChangedEvent"}, {"OldLevel", e.OldLevel}, {"NewLevel", e.NewLevel}};
}
inline Json Fields(Tag, const SLB::Entities::Enemies::EnemyReceivedDamageEvent& e) {
  Json line = {{"event", "EnemyReceivedDamageEvent"},
               {"Damage", Rounded(e.Damage, 0.001)},
               {"RealDamage", Rounded(e.RealDamage, 0.001)},
               {"HitType", static_cast<int>(e.HitType)}};
  if (e.Controller != nullptr) {
    const auto at = e.Controller->GetTransform().Position();
    line["enemy"] = std::string(e.Controller->EnemyAssetId());
    line["at"] = {Rounded(at.x, 0.01), Rounded(at.z, 0.01)};
  }
  return line;
}
inline Json Fields(Tag, const CL::BattleLogic::Events::MonsterKilledEvent& e) {
  return {{"event", "MonsterKilledEvent"}, {"Name", e.Name}, {"IsBoss", e.IsBoss}};
}
inline Json Fields(Tag, const CL::BattleLogic::Events::PlayerDeath& e) {
  return {{"event", "PlayerDeath"}, {"EnemyId", e.EnemyId}};
}
inline Json Fields(Tag, const SLB::PlayerRiseStarted&) {
  return {{"event", "PlayerRiseStarted"}};
}
inline Json Fields(Tag, const SLB::PlayerRiseFinished&) {
  return {{"event", "PlayerRiseFinished"}};
}
inline Json Fields(Tag, const SLB::ItemDroppedEvent& e) {
  return {{"event", "ItemDroppedEvent"}, {"ItemID", e.ItemID}, {"Count", e.Count}};
}
inline Json Fields(Tag, const CL::LootCollectedEvent& e) {
  return {{"event", "LootCollectedEvent"}, {"InventoryItemId", e.InventoryItemId}};
}
inline Json Fields(Tag, const TamberWorks::CrystalCurrencyCollectedEvent& e) {
  return {{"event", "CrystalCurrencyCollectedEvent"}, {"Source", e.Source()}, {"Amount", e.Amount()}};
}
inline Json Fields(Tag, const TamberWorks::GoldCurrencyCollectedEvent& e) {
  return {{"event", "GoldCurrencyCollectedEvent"}, {"Source", e.Source()}, {"Amount", e.Amount()}};
}
inline Json Fields(Tag, const CL::SpawnSystem::EnemyRespawnTimerEvent& e) {
  return {{"event", "EnemyRespawnTimerEvent"}, {"RespawnTime", e.RespawnTime.time_since_epoch().count()}};
}
inline Json Fields(Tag, const SLB::BattleShakeCameraEvent&) {
  return {{"event", "BattleShakeCameraEvent"}};
}
inline Json Fields(Tag, const SLB::BattleShowWindowEvent& e) {
  return {{"event", "BattleShowWindowEvent"},
          {"window", e.windowData ? e.windowData->WindowName() : std::string()},
          {"CloseActive", e.CloseActive}};
}
inline Json Fields(Tag, const SLB::BattleCloseAllWindowsEvent&) {
  return {{"event", "BattleCloseAllWindowsEvent"}};
}
inline Json Fields(Tag, const SLB::BattleProgressionLevelUpEvent&) {
  return {{"event", "BattleProgressionLevelUpEvent"}};
}
inline Json Fields(Tag, const SLB::JoystickEventData& e) {
  return {{"event", "JoystickEventData"}, {"IsActive", e.IsActive}};
}
inline Json Fields(Tag, const CL::GameCorePauseEvent& e) {
  return {{"event", "GameCorePauseEvent"}, {"IsPause", e.IsPause}};
}

// The record's fields by the overloads of this namespace, those added after this header included (found
// through the tag when the log is made).
template <class E>
Json Describe(const E& record) {
  return Fields(Tag{}, record);
}

}  // namespace LogRecords

// The battle's records as `LogRecords` describes them; a log of other records names a describer of its own
// (a struct whose static `Fields` overloads take them).
struct BattleRecords {
  template <class E>
  static LogRecords::Json Fields(const E& record) {
    return LogRecords::Describe(record);
  }
};

template <class Describe, class... Events>
class EventLogWith : public TW::RH::CoreLogic::Events::Receiver {
 public:
  // `time` gives the frame of each line; both must outlive the log.
  EventLogWith(TW::RH::CoreLogic::Events::EventManager& bus, const TW::RH::Engine::Time& time) : time_(time) {
    (bus.SubscribeTo<&EventLogWith::template On<Events>>(this), ...);
  }

  [[nodiscard]] const std::vector<std::string>& Lines() const { return lines_; }
  // Every line with its line break, as the golden file holds them.
  [[nodiscard]] std::string Text() const {
    std::string text;
    for (const auto& line : lines_) text += line + "\n";
    return text;
  }
  // A line of the harness's own (what it saw outside the bus), in the order of the records.
  void Note(const LogRecords::Json& fields) { Add(fields); }

 private:
  template <class E>
  void On(const E& record) {
    Add(Describe::Fields(record));
  }
  void Add(const LogRecords::Json& fields) {
    LogRecords::Json line = {{"frame", time_.FrameCount()}};
    line.update(fields);
    lines_.push_back(line.dump());
  }

  const TW::RH::Engine::Time& time_;
  std::vector<std::string> lines_;
};

template <class... Events>
using EventLogOf = EventLogWith<BattleRecords, Events...>;

using BattleEventLog =
    EventLogOf<LogRecords::CL::BattleLogic::Events::BattleStartedEvent, TW::RH::ScenicLogic::StageLoadedEvent,
               LogRecords::CL::LevelChangedEvent,
               LogRecords::SLB::Entities::Enemies::EnemyReceivedDamageEvent,
               LogRecords::CL::BattleLogic::Events::MonsterKilledEvent,
               LogRecords::CL::BattleLogic::Events::PlayerDeath, LogRecords::SLB::PlayerRiseStarted,
               LogRecords::SLB::PlayerRiseFinished, LogRecords::SLB::ItemDroppedEvent,
               LogRecords::CL::LootCollectedEvent, TamberWorks::CrystalCurrencyCollectedEvent,
               TamberWorks::GoldCurrencyCollectedEvent, LogRecords::CL::SpawnSystem::EnemyRespawnTimerEvent,
               LogRecords::SLB::BattleShakeCameraEvent, LogRecords::SLB::BattleShowWindowEvent,
               LogRecords::SLB::BattleCloseAllWindowsEvent, LogRecords::SLB::BattleProgressionLevelUpEvent,
               LogRecords::SLB::JoystickEventData, LogRecords::CL::GameCorePauseEvent>;

}  // namespace TW::RH::Tests::Scripted
