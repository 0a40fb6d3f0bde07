#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "Common/Files/AtomicFile.h"
#include "Common/Files/FileSync.h"
#include "Common/Json/JsonFields.h"
#include "CoreLogic/TypeNames.h"
#include "FileSizeLimit.h"
#include "ScenicLogic/Loader/Saves/PerFileStateProvider.h"
#include "ScenicLogic/SaveCheats/SaveCheatsController.h"
#include "ScenicLogic/SaveTestSupport.h"

namespace SaveTests {
namespace {

using TW::RH::Common::Files::LastGoodPath;
using TW::RH::CoreLogic::StateLoading::SaveStatus;
using TW::RH::ScenicLogic::Loader::Saves::ISaveCheatSwitches;
using TW::RH::ScenicLogic::Loader::Saves::PerFileStateProvider;
using TW::RH::ScenicLogic::SaveCheats::SaveCheatsController;

constexpr std::string_view kAlpha = "SaveTests.Managers.AlphaManager";
constexpr std::string_view kBeta = "SaveTests.Managers.BetaManager";
constexpr std::string_view kGamma = "SaveTests.Managers+GammaManager";
constexpr std::string_view kKeys[] = {kAlpha, kBeta, kGamma};

class PerFileStoreTest : public DataDirTest {
 protected:
  std::unique_ptr<PerFileStateProvider> MakeStore(ISaveCheatSwitches* switches = nullptr, bool cheats = false,
                                                  SaveServices::StorageCheck check = {}) {
    PerFileStateProvider::Options options{
        dataDir, nullptr, [this](auto task) { recorder.Post(std::move(task)); }, switches, cheats};
    auto store =
        std::make_unique<PerFileStateProvider>(std::move(options), recorder.Services(std::move(check)));
    store->Initialize();
    return store;
  }

  // Registers one record per key, with values base, base + 1, ...
  std::vector<std::shared_ptr<CounterState>> RegisterAll(PerFileStateProvider& store, int base) {
    std::vector<std::shared_ptr<CounterState>> records;
    for (const auto key : kKeys) {
      auto record = std::make_shared<CounterState>();
      record->Value = base + static_cast<int>(records.size());
      store.RegisterState(key, record);
      records.push_back(record);
    }
    return records;
  }

  static void SetAll(const std::vector<std::shared_ptr<CounterState>>& records, int base) {
    for (size_t i = 0; i < records.size(); ++i) records[i]->Value = base + static_cast<int>(i);
  }

  [[nodiscard]] fs::path StatePath(std::string_view key) const {
    return SaveDir() / PerFileStateProvider::StateFileName(key);
  }
  [[nodiscard]] std::optional<int> StoredValue(const fs::path& path) const {
    if (!fs::exists(path)) return std::nullopt;
    return nlohmann::json::parse(ReadText(path)).at("Value").get<int>();
  }

  Recorder recorder;
};

TEST_F(PerFileStoreTest, RecordsRoundTripThroughFilesNamedByTheManagerHash) {
  {
    auto store = MakeStore();
    auto record = std::make_shared<CounterState>();
    record->Value = 42;
    record->Text = "x";
    store->RegisterState("CoreLogic.QuickSave.QuickSaveManager", record);
    EXPECT_EQ(store->Save(false), SaveStatus::Written);
    record->Value = 43;
    EXPECT_EQ(store->Save(false), SaveStatus::Written);
  }
  const fs::path file = SaveDir() / "-1635479026.dat";
  EXPECT_EQ(ReadText(file), R"({"Text":"x","Value":43})");
  EXPECT_EQ(ReadText(LastGoodPath(file)), R"({"Text":"x","Value":42})");

  auto store = MakeStore();
  std::shared_ptr<CounterState> loaded;
  ASSERT_TRUE(store->TryGetState("CoreLogic.QuickSave.QuickSaveManager", loaded));
  EXPECT_EQ(loaded->Value, 43);
  EXPECT_TRUE(recorder.events.empty());
}

struct ReadCase {
  const char* name;
  std::optional<std::string> content;
  std::optional<std::string> lastGood;
  std::optional<int> expected;  // none: the lookup answers false
  std::string eventPrefix;      // empty: no event
};

TEST_F(PerFileStoreTest, UnreadableFilesFallBackToTheLastGoodCopyAndAreMovedAside) {
  const std::string kNull = "[PerFile] Failed to deserialize CounterState";
  const std::string kCatch = "[PerFile][Catch] Failed to deserialize CounterState ";
  const std::string deep =
      R"({"Value":1,"Extra":)" + std::string(200000, '[') + std::string(200000, ']') + "}";
  const ReadCase cases[] = {
      {"missing", std::nullopt, std::nullopt, std::nullopt, ""},
      {"null", "null", std::nullopt, std::nullopt, kNull},
      {"empty", "", std::nullopt, std::nullopt, kNull},
      {"truncated", R"({"Value":3,"Te)", std::nullopt, std::nullopt, kCatch},
      {"not an object", "[1,2]", std::nullopt, std::nullopt, kCatch},
      {"wrong member kind", R"({"Value":"three"})", std::nullopt, std::nullopt, kCatch},
      {"truncated with a last good copy", R"({"Val)", R"({"Value":7})", 7, kCatch},
      {"null with a last good copy", "null", R"({"Value":8})", 8, kNull},
      {"only the last good copy", std::nullopt, R"({"Value":5})", 5, ""},
      {"readable", R"({"Value":4,"Unknown":1})", R"({"Value":1})", 4, ""},
      {"nested too deeply, with a last good copy", deep, R"({"Value":9})", 9, kCatch},
      // What the writer cannot write back is refused whole, before the record reads any of it.
      {"invalid UTF-8, with a last good copy", "{\"Value\":2,\"Text\":\"a\xff\"}", R"({"Value":6})", 6,
       kCatch},
      {"a number beyond a double", R"({"Value":2,"Text":1e400})", std::nullopt, std::nullopt, kCatch},
      {"a NaN", R"({"Value":NaN})", std::nullopt, std::nullopt, kCatch},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(SaveDir());
    recorder.events.clear();
    const fs::path path = StatePath(kAlpha);
    if (c.content) WriteText(path, *c.content);
    if (c.lastGood) WriteText(LastGoodPath(path), *c.lastGood);

    auto store = MakeStore();
    std::shared_ptr<CounterState> state;
    EXPECT_EQ(store->TryGetState(kAlpha, state), c.expected.has_value());
    EXPECT_EQ(state != nullptr, c.expected.has_value());
    if (c.expected && state) {
      EXPECT_EQ(state->Value, *c.expected);
    }
    if (c.eventPrefix.empty()) {
      EXPECT_TRUE(recorder.events.empty());
      continue;
    }
    ASSERT_EQ(recorder.events.size(), 1u);
    EXPECT_EQ(recorder.events[0].rfind(c.eventPrefix, 0), 0u) << recorder.events[0];
    EXPECT_TRUE(recorder.Logged(LogType::Error, c.eventPrefix));

    // The damaged file is kept aside, and a later save does not write over it.
    const fs::path aside = fs::path(path) += ".damaged";
    ASSERT_TRUE(fs::exists(aside));
    EXPECT_EQ(ReadText(aside), *c.content);
    auto fresh = std::make_shared<CounterState>();
    fresh->Value = 100;
    store->RegisterState(kAlpha, fresh);
    EXPECT_EQ(store->Save(false), SaveStatus::Written);
    EXPECT_EQ(ReadText(aside), *c.content);
    EXPECT_EQ(StoredValue(path), 100);
  }
}

TEST_F(PerFileStoreTest, TwoAsynchronousSavesInOneFrameAreWrittenOneAfterTheOther) {
  auto store = MakeStore();
  auto records = RegisterAll(*store, 10);
  std::vector<SaveStatus> completions;
  const auto done = [&](SaveStatus s) { completions.push_back(s); };

  EXPECT_EQ(store->Save(true, done), SaveStatus::Pending);
  SetAll(records, 20);  // changes after the call do not reach the first save
  EXPECT_EQ(store->Save(true, done), SaveStatus::Pending);
  SetAll(records, 30);
  recorder.RunPosted(2);

  EXPECT_EQ(completions, (std::vector{SaveStatus::Written, SaveStatus::Written}));
  for (size_t i = 0; i < std::size(kKeys); ++i) {
    // The second save replaced the first, whose content is the last good copy.
    EXPECT_EQ(StoredValue(StatePath(kKeys[i])), 20 + static_cast<int>(i));
    EXPECT_EQ(StoredValue(LastGoodPath(StatePath(kKeys[i]))), 10 + static_cast<int>(i));
  }
}

TEST_F(PerFileStoreTest, WithoutAMainThreadQueueAnAsynchronousSaveIsWrittenAtOnce) {
  PerFileStateProvider store({dataDir, nullptr, {}, nullptr, false}, recorder.Services({}));
  store.Initialize();
  RegisterAll(store, 40);
  std::vector<SaveStatus> completions;
  EXPECT_EQ(store.Save(true, [&](SaveStatus s) { completions.push_back(s); }), SaveStatus::Written);
  EXPECT_EQ(completions, std::vector{SaveStatus::Written});
  EXPECT_EQ(StoredValue(StatePath(kAlpha)), 40);
}

TEST_F(PerFileStoreTest, ClosingTheStoreFinishesTheSavesAskedFor) {
  {
    auto store = MakeStore();
    auto records = RegisterAll(*store, 10);
    store->Save(true);
    SetAll(records, 20);
    store->Save(true);
  }
  for (size_t i = 0; i < std::size(kKeys); ++i)
    EXPECT_EQ(StoredValue(StatePath(kKeys[i])), 20 + static_cast<int>(i));
  recorder.RunPosted(2);  // completions of a closed store are dropped
}

TEST_F(PerFileStoreTest, ASynchronousSaveTakesOverTheQueuedPassesAndWaitsForTheOneWriting) {
  auto store = MakeStore();
  auto records = RegisterAll(*store, 10);
  // The first pass's first staged file is a pipe, and its record is larger than a pipe holds: once the
  // pass has opened it, the pass is stuck in the middle of that file until someone reads.
  records[0]->Text.assign(256 * 1024, 'x');
  const fs::path pipe = fs::path(StatePath(kAlpha)) += ".1.staged";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  SaveStatus writing = SaveStatus::Pending;
  SaveStatus queued = SaveStatus::Pending;
  EXPECT_EQ(store->Save(true, [&](SaveStatus s) { writing = s; }), SaveStatus::Pending);
  const int pipeFd = ::open(pipe.c_str(), O_RDONLY);  // returns once the pass has opened its end
  ASSERT_GE(pipeFd, 0);
  fs::rename(pipe, fs::path(pipe) += ".moved");
  SetAll(records, 15);
  EXPECT_EQ(store->Save(true, [&](SaveStatus s) { queued = s; }), SaveStatus::Pending);

  SetAll(records, 20);
  std::thread reader;
  records[0]->OnWrite = [&] {
    if (reader.joinable()) return;
    reader = std::thread([pipeFd] {
      char buffer[4096];
      while (::read(pipeFd, buffer, sizeof buffer) > 0) {
      }
      ::close(pipeFd);
    });
  };
  EXPECT_EQ(store->Save(false), SaveStatus::Written);
  reader.join();
  recorder.RunPosted(2);

  EXPECT_EQ(queued, SaveStatus::Cancelled) << "taken over: its records went into the synchronous set";
  // A pipe cannot be flushed to disk: the pass that was writing failed, and committed nothing.
  EXPECT_EQ(writing, SaveStatus::Failed);
  for (size_t i = 0; i < std::size(kKeys); ++i) {
    EXPECT_EQ(StoredValue(StatePath(kKeys[i])), 20 + static_cast<int>(i));
    EXPECT_FALSE(fs::exists(LastGoodPath(StatePath(kKeys[i]))))
        << "no set before the synchronous one committed";
  }
  ASSERT_EQ(recorder.events.size(), std::size(kKeys)) << "each record of the failed set";
  EXPECT_EQ(recorder.events[0].rfind("[PerFile][Catch] Failed to serialize AlphaManager cannot flush", 0), 0u)
      << recorder.events[0];
}

TEST_F(PerFileStoreTest, OnlyChangedRecordsAreWrittenAndASaveWithNothingNewWritesNothing) {
  auto store = MakeStore();
  auto records = RegisterAll(*store, 10);
  ASSERT_EQ(store->Save(false), SaveStatus::Written);
  const auto flushes = [] { return TW::RH::Common::Files::Syncs().Files; };
  uint64_t before = flushes();
  EXPECT_EQ(store->Save(false), SaveStatus::Written);
  EXPECT_EQ(store->Save(true), SaveStatus::Pending);
  recorder.RunPosted(1);
  EXPECT_EQ(flushes(), before) << "nothing changed, nothing written";
  records[1]->Value = 99;
  before = flushes();
  EXPECT_EQ(store->Save(false), SaveStatus::Written);
  EXPECT_EQ(flushes() - before, 2u) << "the changed record and the commit";
  EXPECT_EQ(StoredValue(StatePath(kBeta)), 99);
  EXPECT_FALSE(fs::exists(LastGoodPath(StatePath(kAlpha)))) << "an unchanged record's file is not replaced";

  // A start after: the records read are known as written, so saving them again writes nothing.
  store.reset();
  auto next = MakeStore();
  for (const auto key : kKeys) {
    std::shared_ptr<CounterState> read;
    ASSERT_TRUE(next->TryGetState(key, read));
    next->RegisterState(key, read);
  }
  before = flushes();
  EXPECT_EQ(next->Save(false), SaveStatus::Written);
  EXPECT_EQ(flushes(), before);
}

// A record filed under the time manager's key: its play time is a running part, its restore time is not.
struct PlayClockState : TW::RH::CoreLogic::StateLoading::JsonState<PlayClockState> {
  static constexpr std::string_view kFullTypeName = "SaveTests.PlayClockState";
  int64_t _nextRestoreTime = 0;
  int64_t TotalGameTime = 0;
  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        MakeFields<PlayClockState>(Field("_nextRestoreTime", &PlayClockState::_nextRestoreTime),
                                   Field("TotalGameTime", &PlayClockState::TotalGameTime));
    return fields;
  }
};

TEST_F(PerFileStoreTest, APlayTimeThatMovedAloneWaitsForAnotherChangeOrASynchronousSave) {
  constexpr std::string_view kClock = TW::RH::CoreLogic::TypeNames::TimeManager;
  auto store = MakeStore();
  const auto flushes = [] { return TW::RH::Common::Files::Syncs().Files; };
  const auto savedTime = [&] {
    return nlohmann::json::parse(ReadText(StatePath(kClock))).at("TotalGameTime").get<int64_t>();
  };
  const auto saveAsync = [&] {
    EXPECT_EQ(store->Save(true), SaveStatus::Pending);
    recorder.RunPosted(1);
  };
  auto records = RegisterAll(*store, 10);
  auto clock = std::make_shared<PlayClockState>();
  store->RegisterState(kClock, clock);
  ASSERT_EQ(store->Save(false), SaveStatus::Written);

  clock->TotalGameTime = 100;
  uint64_t before = flushes();
  saveAsync();
  EXPECT_EQ(flushes(), before) << "the play time alone starts no write";
  records[1]->Value = 99;
  clock->TotalGameTime = 200;
  before = flushes();
  saveAsync();
  EXPECT_EQ(flushes() - before, 3u) << "with another change: both records and the commit";
  EXPECT_EQ(savedTime(), 200);

  clock->TotalGameTime = 300;
  before = flushes();
  saveAsync();
  EXPECT_EQ(flushes(), before);
  EXPECT_EQ(store->Save(false), SaveStatus::Written);
  EXPECT_EQ(flushes() - before, 2u) << "a synchronous save takes it";
  EXPECT_EQ(savedTime(), 300);
  clock->_nextRestoreTime = 5;
  before = flushes();
  saveAsync();
  EXPECT_EQ(flushes() - before, 2u) << "a change beside the running parts is written at once";

  // A start after: the play time read counts as written, so its moving alone again writes nothing.
  store.reset();
  auto next = MakeStore();
  std::shared_ptr<PlayClockState> read;
  ASSERT_TRUE(next->TryGetState(kClock, read));
  next->RegisterState(kClock, read);
  EXPECT_EQ(read->TotalGameTime, 300);
  read->TotalGameTime = 400;
  before = flushes();
  EXPECT_EQ(next->Save(true), SaveStatus::Pending);
  recorder.RunPosted(1);
  EXPECT_EQ(flushes(), before);
  EXPECT_TRUE(recorder.events.empty());
}

TEST_F(PerFileStoreTest, AStartReadsTheLastCommittedSetWhereverTheWriterWasStopped) {
  {
    auto store = MakeStore();
    RegisterAll(*store, 10);
    ASSERT_EQ(store->Save(false), SaveStatus::Written);
  }
  const auto staged = [&](std::string_view key, int generation) {
    return fs::path(StatePath(key)) += "." + std::to_string(generation) + ".staged";
  };
  const auto stage = [&](std::string_view key, int generation, int value) {
    std::ofstream(staged(key, generation)) << R"({"Value":)" << value << "}";
  };
  // Set 2 committed, killed before its files took their names; set 3 staged, killed before its commit.
  stage(kAlpha, 2, 20);
  stage(kBeta, 2, 21);
  std::ofstream(SaveDir() / "commit.json") << R"({"Generation":2,"Files":[]})";
  stage(kAlpha, 3, 30);
  stage(kGamma, 3, 32);
  auto store = MakeStore();
  std::vector<int> values;
  for (const auto key : kKeys) {
    std::shared_ptr<CounterState> read;
    ASSERT_TRUE(store->TryGetState(key, read));
    values.push_back(read->Value);
  }
  EXPECT_EQ(values, (std::vector{20, 21, 12}));
  for (const auto key : kKeys) EXPECT_FALSE(fs::exists(staged(key, 3))) << "the uncommitted set is gone";
  EXPECT_TRUE(recorder.events.empty());
}

TEST_F(PerFileStoreTest, OneFailingRecordLeavesItsFileAndTheOthersAreWritten) {
  enum class Fault { Serialise, Write };
  const std::string kPrefix = "[PerFile][Catch] Failed to serialize BetaManager ";
  for (const Fault fault : {Fault::Serialise, Fault::Write}) {
    for (const bool async : {false, true}) {
      SCOPED_TRACE(::testing::Message()
                   << (fault == Fault::Serialise ? "serialise" : "write") << " async " << async);
      fs::remove_all(SaveDir());
      recorder.events.clear();
      auto store = MakeStore();
      auto records = RegisterAll(*store, 10);
      ASSERT_EQ(store->Save(false), SaveStatus::Written);

      SetAll(records, 20);
      // The second save is the folder's second set.
      const fs::path blockingDir = fs::path(StatePath(kBeta)) += ".2.staged";
      if (fault == Fault::Serialise) records[1]->FailWrite = true;
      if (fault == Fault::Write) fs::create_directory(blockingDir);
      SaveStatus status = SaveStatus::Pending;
      store->Save(async, [&](SaveStatus s) { status = s; });
      if (async) recorder.RunPosted(1);

      EXPECT_EQ(status, SaveStatus::Failed);
      if (fault == Fault::Serialise) {
        // The set is committed without the record that could not be serialised.
        EXPECT_EQ(StoredValue(StatePath(kAlpha)), 20);
        EXPECT_EQ(StoredValue(StatePath(kBeta)), 11);
        EXPECT_EQ(StoredValue(StatePath(kGamma)), 22);
        ASSERT_EQ(recorder.events.size(), 1u);
      } else {
        // A set that cannot be written whole is not committed: every file keeps the set before.
        EXPECT_EQ(StoredValue(StatePath(kAlpha)), 10);
        EXPECT_EQ(StoredValue(StatePath(kBeta)), 11);
        EXPECT_EQ(StoredValue(StatePath(kGamma)), 12);
        ASSERT_EQ(recorder.events.size(), std::size(kKeys));
      }
      EXPECT_NE(std::find_if(recorder.events.begin(), recorder.events.end(),
                             [&](const std::string& e) { return e.rfind(kPrefix, 0) == 0; }),
                recorder.events.end());
      EXPECT_TRUE(recorder.Logged(LogType::Error, kPrefix));
      fs::remove(blockingDir);
      records[1]->FailWrite = false;
      EXPECT_EQ(store->Save(false), SaveStatus::Written)
          << "the next save writes what the failed one did not";
      EXPECT_EQ(StoredValue(StatePath(kBeta)), 21);
      EXPECT_EQ(StoredValue(StatePath(kAlpha)), 20);
    }
  }
}

TEST_F(PerFileStoreTest, TooLittleStorageWritesNothing) {
  bool enough = true;
  auto store = MakeStore(nullptr, false, [&] { return enough; });
  auto records = RegisterAll(*store, 10);
  ASSERT_EQ(store->Save(false), SaveStatus::Written);
  SetAll(records, 20);
  enough = false;
  EXPECT_EQ(store->Save(false), SaveStatus::Refused);
  EXPECT_EQ(store->Save(true), SaveStatus::Refused);
  EXPECT_EQ(store->SaveBackup(), SaveStatus::Refused);
  EXPECT_EQ(StoredValue(StatePath(kAlpha)), 10);
  EXPECT_FALSE(fs::exists(SaveDir() / PerFileStateProvider::BackupFileName(kAlpha)));
  EXPECT_TRUE(recorder.Logged(LogType::Warning, "Failed to Save current state, not enough disk space"));
}

TEST_F(PerFileStoreTest, BackupWritesOneFilePerRecord) {
  auto store = MakeStore();
  RegisterAll(*store, 10);
  EXPECT_EQ(store->SaveBackup(), SaveStatus::Written);
  for (size_t i = 0; i < std::size(kKeys); ++i)
    EXPECT_EQ(StoredValue(SaveDir() / PerFileStateProvider::BackupFileName(kKeys[i])),
              10 + static_cast<int>(i));
  size_t completed = 0;
  for (const auto& [level, message] : recorder.logs)
    completed += message == "Data backup completed successfully";
  EXPECT_EQ(completed, std::size(kKeys));
  EXPECT_FALSE(fs::exists(StatePath(kAlpha)));
}

// A record written through its field list, as the game's records are.
struct SpeedState : TW::RH::CoreLogic::StateLoading::JsonState<SpeedState> {
  static constexpr std::string_view kFullTypeName = "SaveTests.SpeedState";
  float Speed = 0.0f;
  static const auto& JsonFields() {
    static const auto fields = TW::RH::Common::Json::MakeFields<SpeedState>(
        TW::RH::Common::Json::Field("Speed", &SpeedState::Speed));
    return fields;
  }
};

// A NaN used to be written as null and reported written; the next start refused the file and the
// manager's progress was gone. Now that record's save fails, naming it and its field, and keeps the file.
TEST_F(PerFileStoreTest, ARecordWithANumberThatHasNoJsonFormKeepsItsPreviousFile) {
  for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    fs::remove_all(SaveDir());
    recorder.events.clear();
    auto store = MakeStore();
    auto speed = std::make_shared<SpeedState>();
    speed->Speed = 1.5f;
    store->RegisterState(kAlpha, speed);
    auto counter = std::make_shared<CounterState>();
    store->RegisterState(kBeta, counter);
    ASSERT_EQ(store->Save(false), SaveStatus::Written);

    speed->Speed = bad;
    counter->Value = 7;
    EXPECT_EQ(store->Save(false), SaveStatus::Failed);
    ASSERT_EQ(recorder.events.size(), 1u);
    EXPECT_EQ(
        recorder.events[0].rfind("[PerFile][Catch] Failed to serialize AlphaManager Speed: the number", 0),
        0u)
        << recorder.events[0];
    EXPECT_EQ(ReadText(StatePath(kAlpha)), R"({"Speed":1.5})");
    EXPECT_EQ(StoredValue(StatePath(kBeta)), 7) << "the other records are written";

    auto next = MakeStore();
    std::shared_ptr<SpeedState> read;
    ASSERT_TRUE(next->TryGetState(kAlpha, read));
    EXPECT_EQ(read->Speed, 1.5f);
  }
}

// A write stopped part-way (a full disk, the file-size limit) used to leave its temporary file behind.
TEST_F(PerFileStoreTest, AWriteThatFailsPartWayLeavesNoTemporaryFileAndTheNextSaveWrites) {
  auto store = MakeStore();
  auto records = RegisterAll(*store, 10);
  ASSERT_EQ(store->Save(false), SaveStatus::Written);
  records[0]->Text.assign(64 * 1024, 'x');
  SetAll(records, 20);
  {
    const TW::RH::Tests::FileSizeLimit limit(16 * 1024);
    EXPECT_EQ(store->Save(false), SaveStatus::Failed);
  }
  for (const auto& item : fs::directory_iterator(SaveDir())) {
    EXPECT_FALSE(item.path().string().ends_with(".tmp") || item.path().string().ends_with(".staged"))
        << item.path();
  }
  EXPECT_EQ(StoredValue(StatePath(kAlpha)), 10);
  EXPECT_EQ(StoredValue(StatePath(kBeta)), 11) << "nothing of a set that is not whole";
  ASSERT_EQ(recorder.events.size(), std::size(kKeys));
  EXPECT_NE(recorder.events[0].find("AlphaManager cannot write"), std::string::npos) << recorder.events[0];
  EXPECT_EQ(store->Save(false), SaveStatus::Written);
  EXPECT_EQ(StoredValue(StatePath(kAlpha)), 20);
  EXPECT_EQ(StoredValue(StatePath(kBeta)), 21);
}

// The developer panel's switches live in the preference store, as integers.
struct MemoryPreferences : TW::RH::CoreLogic::IPreferences {
  [[nodiscard]] int32_t GetInt(std::string_view key, int32_t defaultValue) const override {
    const auto it = values.find(std::string(key));
    return it == values.end() ? defaultValue : it->second;
  }
  void SetInt(std::string_view key, int32_t value) override { values[std::string(key)] = value; }
  void Save() override {}
  std::map<std::string, int32_t> values;
};

struct CheatCase {
  const char* name;
  bool cheats;
  bool reset;
  bool backup;
  std::optional<std::string> backupContent;
  std::optional<int> expected;
  bool errorLogged;
};

TEST_F(PerFileStoreTest, DeveloperSwitchesActOnlyWithCheatsAndNeverEmptyAStateFile) {
  const CheatCase cases[] = {
      {"reset without cheats", false, true, false, std::nullopt, 1, false},
      {"backup without cheats", false, false, true, R"({"Value":9})", 1, false},
      {"reset", true, true, false, std::nullopt, std::nullopt, false},
      {"backup", true, false, true, R"({"Value":9})", 9, false},
      {"backup missing", true, false, true, std::nullopt, 1, true},
      {"backup empty", true, false, true, "", 1, true},
      {"backup damaged", true, false, true, R"({"Value)", 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(SaveDir());
    recorder.logs.clear();
    WriteText(StatePath(kAlpha), R"({"Value":1})");
    WriteText(LastGoodPath(StatePath(kAlpha)), R"({"Value":0})");
    const fs::path backupPath = SaveDir() / PerFileStateProvider::BackupFileName(kAlpha);
    if (c.backupContent) WriteText(backupPath, *c.backupContent);
    const auto preferences = std::make_shared<MemoryPreferences>();
    SaveCheatsController switches(preferences);
    switches.SetResetSaveOnStartCheatActivity(c.reset);
    switches.SetUseBackupSaveOnStartCheatActivity(c.backup);
    EXPECT_EQ(preferences->values[std::string(SaveCheatsController::ResetSaveCheatKey)], c.reset ? 1 : 0);
    EXPECT_EQ(preferences->values[std::string(SaveCheatsController::LoadBackupSave)], c.backup ? 1 : 0);

    auto store = MakeStore(&switches, c.cheats);
    std::shared_ptr<CounterState> state;
    EXPECT_EQ(store->TryGetState(kAlpha, state), c.expected.has_value());
    if (c.expected && state) {
      EXPECT_EQ(state->Value, *c.expected);
    }
    EXPECT_EQ(StoredValue(StatePath(kAlpha)), c.expected);
    EXPECT_EQ(recorder.Logged(LogType::Error, "No usable backup"), c.errorLogged);
    EXPECT_EQ(c.backupContent.has_value(), fs::exists(backupPath));
    EXPECT_EQ(switches.ResetSaveOnStartCheatActivity(), c.reset && !c.cheats)
        << "a start with cheats takes the reset";
  }
}

TEST_F(PerFileStoreTest, TheSaveResetIsForOneStartAndLogsWhatItDeletes) {
  const auto preferences = std::make_shared<MemoryPreferences>();
  SaveCheatsController switches(preferences);
  switches.SetResetSaveOnStartCheatActivity(true);
  WriteText(StatePath(kAlpha), R"({"Value":1})");
  {
    auto store = MakeStore(&switches, true);
    std::shared_ptr<CounterState> state;
    EXPECT_FALSE(store->TryGetState(kAlpha, state));
    EXPECT_TRUE(recorder.Logged(LogType::Warning, "Reset save: deleted"));
  }
  EXPECT_FALSE(switches.ResetSaveOnStartCheatActivity());
  WriteText(StatePath(kAlpha), R"({"Value":2})");
  auto next = MakeStore(&switches, true);
  std::shared_ptr<CounterState> state;
  ASSERT_TRUE(next->TryGetState(kAlpha, state));
  EXPECT_EQ(state->Value, 2) << "the next start keeps its saves";
}

}  // namespace
}  // namespace SaveTests
