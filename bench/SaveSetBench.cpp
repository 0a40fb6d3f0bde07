// links: ScenicLogic
// A save of 85 records of about 2 KB each (about 170 KB of JSON), in its two halves: the main thread's
// snapshot (every record turned into bytes by the save store and handed to its writer thread), and the
// writer thread's write of those bytes, each file replaced atomically and flushed to the disk. Beside
// them, building an nlohmann document per record and dumping it.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "Common/Json/JsonDocument.h"
#include "Common/Json/JsonIo.h"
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

// A fresh folder of the benchmark's own under `parent`, removed with everything in it at the end.
class FreshFolder {
 public:
  explicit FreshFolder(const fs::path& parent) {
    std::string pattern = (parent / "rh-save-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder " + pattern);
    path_ = pattern;
  }
  ~FreshFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  FreshFolder(const FreshFolder&) = delete;
  FreshFolder& operator=(const FreshFolder&) = delete;
  [[nodiscard]] const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// Where the snapshot's writes land: a memory-backed folder when the system has one, so that waiting for
// them between iterations stays short (the snapshot does not depend on the disk).
fs::path SnapshotParent() {
  std::error_code error;
  if (fs::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
  return fs::temp_directory_path();
}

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

// The store with the 85 records registered, in a fresh folder under `parent`.
struct SaveSetStore {
  explicit SaveSetStore(const fs::path& parent)
      : folder(parent),
        store({folder.Path(), nullptr, [this](auto task) { completions.Post(std::move(task)); }},
              SaveServices({}, {})) {
    for (int n = 0; n < kRecords; ++n) {
      auto record = MakeRecord(n);
      bytes += Json::Write(*record).size();
      store.RegisterState("Bench.Manager" + std::to_string(n), record);
    }
  }

  FreshFolder folder;
  Completions completions;
  size_t bytes = 0;
  PerFileStateProvider store;  // after the completions: its writer thread posts to them until it ends
};

// The main thread's part: Save returns once every record is bytes and queued for the writer. The
// writer's work is waited for outside the timing.
void BM_SaveSnapshot(benchmark::State& state) {
  SaveSetStore set(SnapshotParent());
  for (auto _ : state) {
    set.store.Save(true);
    state.PauseTiming();
    set.completions.RunOne();
    state.ResumeTiming();
  }
  state.counters["set_bytes"] = static_cast<double>(set.bytes);
}
BENCHMARK(BM_SaveSnapshot)->Unit(benchmark::kMicrosecond);

// The writer thread's part, from the snapshot handed over to its completion reaching the main thread:
// 85 files written beside their last good copies and flushed, in a fresh temporary folder.
void BM_SaveWrite(benchmark::State& state) {
  SaveSetStore set(fs::temp_directory_path());
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    set.store.Save(true);
    const auto handedOver = Clock::now();
    set.completions.RunOne();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - handedOver).count());
  }
  state.counters["set_bytes"] = static_cast<double>(set.bytes);
}
BENCHMARK(BM_SaveWrite)->UseManualTime()->Unit(benchmark::kMillisecond);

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
