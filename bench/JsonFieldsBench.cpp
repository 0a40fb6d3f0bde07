// links: Common
// A save set of 85 records of about 2 KB each, written by the field lists' direct writer and, for
// comparison, by building an nlohmann document and dumping it.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "Common/Json/JsonFields.h"

namespace Json = TW::RH::Common::Json;

namespace {

struct SlotState {
  std::string itemId;
  int32_t level = 0;
  int64_t acquiredAt = 0;
  float progress = 0.0f;
  bool equipped = false;

  static const auto& JsonFields() {
    static const auto fields = Json::MakeFields<SlotState>(
        Json::Field("itemId", &SlotState::itemId), Json::Field("level", &SlotState::level),
        Json::Field("acquiredAt", &SlotState::acquiredAt), Json::Field("progress", &SlotState::progress),
        Json::Field("equipped", &SlotState::equipped));
    return fields;
  }
};

struct ManagerState {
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

nlohmann::json ToNlohmann(const SlotState& s) {
  return {{"itemId", s.itemId},
          {"level", s.level},
          {"acquiredAt", s.acquiredAt},
          {"progress", s.progress},
          {"equipped", s.equipped}};
}

nlohmann::json ToNlohmann(const ManagerState& m) {
  nlohmann::json slots = nlohmann::json::array();
  for (const auto& s : m.slots) slots.push_back(ToNlohmann(s));
  return {{"version", m.version}, {"name", m.name},         {"totalTime", m.totalTime},
          {"slots", slots},       {"counters", m.counters}, {"history", m.history}};
}

std::vector<ManagerState> SaveSet() {
  std::vector<ManagerState> set(85);
  for (size_t i = 0; i < set.size(); ++i) {
    auto& m = set[i];
    m.name = "TW.RH.CoreLogic.Feature" + std::to_string(i) + ".FeatureManager";
    m.totalTime = 1234.5678 * static_cast<double>(i + 1);
    for (int k = 0; k < 14; ++k) {
      m.slots.push_back({"item_" + std::to_string(i) + "_" + std::to_string(k), k * 3,
                         1766000000000 + static_cast<int64_t>(i) * 1000 + k, 0.1f * static_cast<float>(k),
                         k % 2 == 0});
      m.counters["counter_" + std::to_string(k)] = k * 17;
    }
    for (int k = 0; k < 40; ++k) m.history.push_back(k * 101);
  }
  return set;
}

void FieldListsWriter(benchmark::State& state) {
  const auto set = SaveSet();
  std::string out;
  for (auto _ : state) {
    size_t bytes = 0;
    for (const auto& record : set) {
      out.clear();
      Json::WriteTo(out, record);
      bytes += out.size();
    }
    benchmark::DoNotOptimize(bytes);
    state.counters["bytes"] = static_cast<double>(bytes);
  }
}
BENCHMARK(FieldListsWriter)->Unit(benchmark::kMicrosecond);

void NlohmannDocumentAndDump(benchmark::State& state) {
  const auto set = SaveSet();
  for (auto _ : state) {
    size_t bytes = 0;
    for (const auto& record : set) bytes += ToNlohmann(record).dump().size();
    benchmark::DoNotOptimize(bytes);
    state.counters["bytes"] = static_cast<double>(bytes);
  }
}
BENCHMARK(NlohmannDocumentAndDump)->Unit(benchmark::kMicrosecond);

}  // namespace
