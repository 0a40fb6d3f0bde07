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

#include "SaveSetRecords.h"
#include "ScenicLogic/Loader/Saves/PerFileStateProvider.h"

namespace {

namespace Json = TW::RH::Common::Json;
namespace fs = std::filesystem;
using SaveSet::kRecords;
using SaveSet::MakeRecord;
using SaveSet::ToDocument;
using TW::RH::ScenicLogic::Loader::Saves::PerFileStateProvider;
using TW::RH::ScenicLogic::Loader::Saves::SaveServices;

// Completions of the store's writer, waited for between iterations.
class Completions {
 public:
  void Post(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    posted_.notify_all();
  }
  void RunOne() {
    std::unique_lock lock(mutex_);
    posted_.wait(lock, [this] { return !tasks_.empty(); });
    auto tasks = std::move(tasks_);
    tasks_.clear();
    lock.unlock();
    for (auto& task : tasks) task();
  }

 private:
  std::mutex mutex_;
  std::condition_variable posted_;
  std::vector<std::function<void()>> tasks_;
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
  std::vector<std::shared_ptr<SaveSet::ManagerState>> records;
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
