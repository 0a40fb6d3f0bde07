// links: ScenicLogic
// The main thread's share of a save: 85 records of about 2 KB each (about 170 KB of JSON) turned into
// bytes by the save store and handed to its writer thread, against building an nlohmann document per
// record and dumping it. The background writes are waited for outside the timing.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "CoreLogic/StateLoading/JsonState.h"
#include "ScenicLogic/Loader/Saves/PerFileStateProvider.h"

namespace {

namespace Json = TW::RH::Common::Json;
namespace fs = std::filesystem;
using TW::RH::CoreLogic::StateLoading::JsonState;
using TW::RH::ScenicLogic::Loader::Saves::PerFileStateProvider;
using TW::RH::ScenicLogic::Loader::Saves::SaveServices;

constexpr int kRecords = 85;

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

struct BenchState : JsonState<BenchState> {
  static constexpr std::string_view kFullTypeName = "Bench.BenchState";
  int32_t version = 3;
  std::string name;
  double totalTime = 0.0;
  std::vector<SlotState> slots;
  std::map<std::string, int32_t> counters;
  std::vector<int32_t> history;

  static const auto& JsonFields() {
    static const auto fields = Json::MakeFields<BenchState>(
        Json::Field("version", &BenchState::version), Json::Field("name", &BenchState::name),
        Json::Field("totalTime", &BenchState::totalTime), Json::Field("slots", &BenchState::slots),
        Json::Field("counters", &BenchState::counters), Json::Field("history", &BenchState::history));
    return fields;
  }
};

// About 2 KB of JSON.
std::shared_ptr<BenchState> MakeRecord(int n) {
  auto state = std::make_shared<BenchState>();
  state->name = "manager_" + std::to_string(n);
  state->totalTime = 1234.5678 * n;
  for (int i = 0; i < 18; ++i)
    state->slots.push_back({"item_" + std::to_string(i), i * 3, 1700000000000LL + i, 0.25f * i, i % 2 == 0});
  for (int i = 0; i < 10; ++i) state->counters["counter_" + std::to_string(i)] = i * 17;
  for (int i = 0; i < 20; ++i) state->history.push_back(i * 101);
  return state;
}

nlohmann::json ToDocument(const BenchState& m) {
  nlohmann::json slots = nlohmann::json::array();
  for (const auto& s : m.slots)
    slots.push_back({{"itemId", s.itemId},
                     {"level", s.level},
                     {"acquiredAt", s.acquiredAt},
                     {"progress", s.progress},
                     {"equipped", s.equipped}});
  return {{"version", m.version},   {"name", m.name},         {"totalTime", m.totalTime},
          {"slots", std::move(slots)}, {"counters", m.counters}, {"history", m.history}};
}

// Completions of the store's writer, waited for between iterations.
class Completions {
 public:
  void Post(std::function<void()> task) {
    std::lock_guard lock(_mutex);
    _tasks.push_back(std::move(task));
    _posted.notify_all();
  }
  void RunOne() {
    std::unique_lock lock(_mutex);
    _posted.wait(lock, [this] { return !_tasks.empty(); });
    auto tasks = std::move(_tasks);
    _tasks.clear();
    lock.unlock();
    for (auto& task : tasks) task();
  }

 private:
  std::mutex _mutex;
  std::condition_variable _posted;
  std::vector<std::function<void()>> _tasks;
};

void BM_StoreAsyncSave(benchmark::State& state) {
  const fs::path dir = fs::temp_directory_path() / ("rh-save-bench-" + std::to_string(::getpid()));
  Completions completions;
  size_t bytes = 0;
  {
    PerFileStateProvider store({dir, nullptr, [&](auto task) { completions.Post(std::move(task)); }},
                               SaveServices({}, {}));
    for (int n = 0; n < kRecords; ++n) {
      auto record = MakeRecord(n);
      bytes += Json::Write(*record).size();
      store.RegisterState("Bench.Manager" + std::to_string(n), record);
    }
    for (auto _ : state) {
      store.Save(true);
      state.PauseTiming();
      completions.RunOne();
      state.ResumeTiming();
    }
  }
  fs::remove_all(dir);
  state.counters["set_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_StoreAsyncSave)->Unit(benchmark::kMicrosecond);

void BM_NlohmannDocumentsDumped(benchmark::State& state) {
  std::vector<std::shared_ptr<BenchState>> records;
  for (int n = 0; n < kRecords; ++n) records.push_back(MakeRecord(n));
  for (auto _ : state) {
    std::vector<std::string> texts;
    texts.reserve(records.size());
    for (const auto& record : records) texts.push_back(ToDocument(*record).dump());
    benchmark::DoNotOptimize(texts.data());
  }
}
BENCHMARK(BM_NlohmannDocumentsDumped)->Unit(benchmark::kMicrosecond);

}  // namespace
