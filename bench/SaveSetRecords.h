// The save set the save benchmarks measure: 85 manager records of about 2 KB of JSON each, with the
// nlohmann document each would be built into by hand for comparison.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Common/Json/JsonDocument.h"
#include "Common/Json/JsonFields.h"

namespace SaveSet {

namespace Json = TW::RH::Common::Json;

constexpr int kRecords = 85;

struct SlotState {
  std::string itemId;
  int32_t level = 0;
  int64_t acquiredAt = 0;
  float progress = 0.0f;
  bool equipped = false;

  // The table is built once, on the first call, and later calls return a reference to that same
  // object.
  static const auto& JsonFields() {
    static const auto fields = Json::MakeFields<SlotState>(
        Json::Field("itemId", &SlotState::itemId), Json::Field("level", &SlotState::level),
        Json::Field("acquiredAt", &SlotState::acquiredAt), Json::Field("progress", &SlotState::progress),
        Json::Field("equipped", &SlotState::equipped));
    return fields;
  }
};

struct ManagerState : TW::RH::CoreLogic::StateLoading::JsonState<ManagerState> {
  static constexpr std::string_view kFullTypeName = "Bench.ManagerState";
  int32_t version = 3;
  std::string name;
  double totalTime = 0.0;
  std::vector<SlotState> slots;
  std::map<std::string, int32_t> counters;
  std::vector<int32_t> history;

  static const auto& JsonFields() {
    static const auto fields = Json::MakeFields<ManagerState>(
        Json::Field("version", &ManagerState::version), Json::Field("name", &ManagerState::name),
        Json::Field("totalTime", &ManagerState::totalTime), Json::Field("slots", &ManagerState::slots),
        Json::Field("counters", &ManagerState::counters), Json::Field("history", &ManagerState::history));
    return fields;
  }
};

// About 2 KB of JSON.
inline std::shared_ptr<ManagerState> MakeRecord(int n) {
  auto state = std::make_shared<ManagerState>();
  state->name = "TW.RH.CoreLogic.Feature" + std::to_string(n) + ".FeatureManager";
  state->totalTime = 1234.5678 * (n + 1);
  // The braces fill `SlotState` in declaration order, so reordering its members changes what lands
  // where. Slot 5 gets level 15, acquiredAt 1700000000005, progress 1.25 and equipped false.
  for (int i = 0; i < 18; ++i)
    state->slots.push_back({"item_" + std::to_string(i), i * 3, 1700000000000LL + i, 0.25f * i, i % 2 == 0});
  for (int i = 0; i < 10; ++i) state->counters["counter_" + std::to_string(i)] = i * 17;
  for (int i = 0; i < 20; ++i) state->history.push_back(i * 101);
  return state;
}

inline nlohmann::json ToDocument(const ManagerState& m) {
  // Starting from an explicit array keeps a record without slots as `[]`; a default-constructed
  // document would be null.
  nlohmann::json slots = nlohmann::json::array();
  for (const auto& s : m.slots)
    slots.push_back({{"itemId", s.itemId},
                     {"level", s.level},
                     {"acquiredAt", s.acquiredAt},
                     {"progress", s.progress},
                     {"equipped", s.equipped}});
  return {{"version", m.version},      {"name", m.name},         {"totalTime", m.totalTime},
          {"slots", std::move(slots)}, {"counters", m.counters}, {"history", m.history}};
}

}  // namespace SaveSet
