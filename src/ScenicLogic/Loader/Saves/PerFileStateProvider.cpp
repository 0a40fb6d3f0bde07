/*
 * Keeps each registered state in its own file and saves the changed ones together as one numbered
 * set. The constructor completes the latest set and decides whether this run reads from the older
 * save; lookups then load records, and registering links each one to the bytes it was read from.
 * Save serialises on the caller's side, sorts records by what changed, and hands the bytes to
 * writer_, which after construction carries out all file changes. SaveBackup writes a separate
 * full copy. Entry::Written holds the text last read or handed over for writing, and unwritten_
 * the keys whose commit failed.
 */
#include "ScenicLogic/Loader/Saves/PerFileStateProvider.h"
#include "Common/Json/JsonIo.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <iterator>
#include <regex>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "Common/Files/AtomicFile.h"
#include "Common/Files/FileSet.h"
#include "Common/Json/JsonText.h"
#include "CoreLogic/HashHelper.h"
#include "CoreLogic/StateLoading/RunningParts.h"
#include "ScenicLogic/Loader/StateProvider.h"

namespace TW::RH::ScenicLogic::Loader::Saves {
namespace fs = std::filesystem;
using CoreLogic::StateLoading::IState;
using CoreLogic::StateLoading::SaveCompletion;
using CoreLogic::StateLoading::SaveStatus;
using CoreLogic::StateLoading::StateType;
namespace Files = TW::RH::Common::Files;

namespace {

constexpr const char* kSaveFailure = "[PerFile][Catch] Failed to serialize ";
constexpr const char* kBackupFailure = "[PerFile_Backup][Catch] Failed to serialize ";

// A state file or its last-good copy: proof that a save of this store has completed before.
bool HoldsStateFiles(const fs::path& dir) {
  // Matches "12.dat", "-12.dat" and "12.dat.last", but not "12_backup.dat" or a name ending in
  // ".damaged", so backups alone do not count as a save.
  static const std::regex kStateFile(R"(-?[0-9]+\.dat(\.last)?)");
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty listing and the answer
  // false, not an exception.
  for (const auto& item : fs::directory_iterator(dir, error)) {
    if (std::regex_match(item.path().filename().string(), kStateFile)) return true;
  }
  return false;
}

void Report(const SaveCompletion& done, SaveStatus status) {
  if (done) done(status);
}

// A record's text without its running parts, to tell a change there from any other; the whole text when
// it does not read as JSON.
std::string SteadyText(const std::string& text, std::span<const std::string_view> parts) {
  try {
    // This JSON type sorts its keys, and dump() writes no extra white space, so key order and
    // layout do not count as a change.
    auto json = nlohmann::json::parse(text);
    for (const std::string_view part : parts) {
      const nlohmann::json::json_pointer pointer{std::string(part)};
      // The test comes first because operator[] would add a missing parent. For the pointer
      // "/a/b", "b" is erased from the object "a".
      if (json.contains(pointer)) json[pointer.parent_pointer()].erase(pointer.back());
    }
    return json.dump();
  } catch (const nlohmann::json::exception&) {
    return text;
  }
}

}  // namespace

std::string PerFileStateProvider::StateFileName(std::string_view keyType) {
  return fmt::format("{}.dat", CoreLogic::HashHelper::ComputeHash(keyType));
}

std::string PerFileStateProvider::BackupFileName(std::string_view keyType) {
  return fmt::format("{}_backup.dat", CoreLogic::HashHelper::ComputeHash(keyType));
}

PerFileStateProvider::PerFileStateProvider(Options options, SaveServices services)
    : saveDir_(options.DataDir / kSaveDirName),
      oldStateProvider_(std::move(options.OldStateProvider)),
      post_(std::move(options.Post)),
      cheatSwitches_(options.CheatsEnabled ? options.CheatSwitches : nullptr),
      services_(std::move(services)) {
  std::error_code error;
  fs::create_directories(saveDir_, error);
  if (error)
    services_.LogError(fmt::format("[PerFile] Cannot create {}: {}", saveDir_.string(), error.message()));
  // The latest committed set is completed before anything is read; a set cut off before its commit is gone.
  try {
    // Sets are numbered from one above the recovered generation. A failed recovery is logged and
    // construction goes on.
    nextGeneration_ = Files::RecoverFileSet(saveDir_) + 1;
  } catch (const std::exception& e) {
    services_.Error(
        fmt::format("[PerFile] The save set of {} cannot be completed: {}", saveDir_.string(), e.what()));
  }
  // Decided once per run, and after recovery, which may have put the first state files in place.
  // As soon as one save has completed, the next start reads the files.
  useOldStateProvider_ =
      !HoldsStateFiles(saveDir_) && oldStateProvider_ && oldStateProvider_->HasStoredData();
  if (options.CheatsEnabled && options.CheatSwitches && options.CheatSwitches->ResetSaveOnStart()) {
    // The switch itself is cleared at once, so this flag carries the reset to the lookups that
    // follow.
    resetThisStart_ = true;
    options.CheatSwitches->ResetSaveTaken();
    services_.LogWarning(
        "[PerFile] ResetSaveCheat_Enabled: this start discards every saved state; the switch is off again");
  }
}

PerFileStateProvider::~PerFileStateProvider() = default;

void PerFileStateProvider::Initialize() {
  if (useOldStateProvider_) oldStateProvider_->Initialize();
}

PerFileStateProvider::Entry* PerFileStateProvider::Find(std::string_view keyType) {
  const auto it =
      std::find_if(states_.begin(), states_.end(), [&](const Entry& e) { return e.KeyType == keyType; });
  return it == states_.end() ? nullptr : &*it;
}

void PerFileStateProvider::RegisterStateRecord(std::string_view keyType, std::shared_ptr<IState> state) {
  if (!state) throw std::invalid_argument("a saved record cannot be null");
  // Registering a key again swaps the object but keeps the entry's Written text, so the next save
  // still compares with what was last handed over for writing.
  if (Entry* held = Find(keyType)) {
    held->State = std::move(state);
    return;
  }
  std::string written;
  const auto loaded =
      std::find_if(loaded_.begin(), loaded_.end(), [&](const Loaded& l) { return l.KeyType == keyType; });
  // The bytes read for this key become the entry's Written text, so a state unchanged since
  // loading is not written again. A record from the older save or a last good copy has no such
  // bytes, and the first save writes it.
  if (loaded != loaded_.end()) {
    written = std::move(loaded->Bytes);
    loaded_.erase(loaded);
  }
  const auto running = CoreLogic::StateLoading::RunningPartsOf(keyType);
  std::string steady = running.empty() || written.empty() ? std::string() : SteadyText(written, running);
  states_.push_back({std::string(keyType), (saveDir_ / StateFileName(keyType)).string(),
                     (saveDir_ / BackupFileName(keyType)).string(), std::move(state), std::move(written),
                     running, std::move(steady)});
}

// `failed` separates an older save that broke from one that has no such record; only the first
// sends the caller on to the files.
bool PerFileStateProvider::TryGetFromOldStateProvider(std::string_view keyType, const StateType& type,
                                                      std::shared_ptr<IState>& state, bool& failed) {
  try {
    return oldStateProvider_->TryGetStateRecord(keyType, type, state);
  } catch (const std::exception& e) {
    services_.Error(fmt::format("[PerFile] err from old StateProvider {} {}", type.FullName, e.what()));
    state.reset();
    failed = true;
    return false;
  }
}

bool PerFileStateProvider::TryGetStateRecord(std::string_view keyType, const StateType& type,
                                             std::shared_ptr<IState>& state) {
  state.reset();
  if (useOldStateProvider_) {
    // The older save answers every lookup of a carrying-over run; the files are asked only when it fails.
    bool failed = false;
    const bool found = TryGetFromOldStateProvider(keyType, type, state, failed);
    if (!failed) return found;
  }
  const fs::path statePath = saveDir_ / StateFileName(keyType);
  const fs::path lastGood = Files::LastGoodPath(statePath);
  try {
    // Skipped in a run that started from the older save, even when its lookup failed and the files
    // are asked.
    if (!useOldStateProvider_) ApplyCheatSwitches(statePath, saveDir_ / BackupFileName(keyType), type);
    if (fs::exists(statePath)) {
      std::string bytes;
      if (ReadState(statePath, type, state, true, &bytes)) {
        // Drops the bytes of an earlier lookup, so loaded_ holds at most one item for a key.
        std::erase_if(loaded_, [&](const Loaded& l) { return l.KeyType == keyType; });
        loaded_.push_back({std::string(keyType), std::move(bytes)});
        return true;
      }
      // With the damaged file out of the way, the next commit cannot keep it as the last good copy
      // in place of the readable one.
      const fs::path aside = writer_.Run([&] { return Files::MoveAside(statePath); });
      services_.LogWarning(fmt::format("[PerFile] Moved the unreadable {} to {}",
                                       statePath.filename().string(), aside.filename().string()));
    }
    // Reached when the state file is missing or was just moved aside. These bytes are not put in
    // loaded_, so the next save writes a fresh state file.
    if (!fs::exists(lastGood) || !ReadState(lastGood, type, state, true)) return false;
    services_.LogWarning(fmt::format("[PerFile] {} read from its last good copy", type.ShortName()));
    return true;
  } catch (const std::exception& e) {
    services_.Error(fmt::format("[PerFile][Catch] Failed to deserialize {} {}", type.ShortName(), e.what()));
    state.reset();
    return false;
  }
}

void PerFileStateProvider::ApplyCheatSwitches(const fs::path& statePath, const fs::path& backupPath,
                                              const StateType& type) {
  if (!cheatSwitches_) return;
  // A reset takes precedence over the backup switch. The last good copy goes too, or the lookup
  // would bring the old state back from it; the backup file stays.
  if (resetThisStart_) {
    writer_.Run([&] {
      fs::remove(statePath);
      fs::remove(Files::LastGoodPath(statePath));
    });
    services_.LogWarning(fmt::format("[PerFile] Reset save: deleted {} ({})", statePath.filename().string(),
                                     type.ShortName()));
    return;
  }
  if (!cheatSwitches_->UseBackupSaveOnStart()) return;
  // The backup is read into a throwaway record first, so one that does not parse never replaces
  // the state file.
  std::shared_ptr<IState> probe;
  if (!ReadState(backupPath, type, probe, false)) {
    services_.LogError(fmt::format("[PerFile] No usable backup {} for {}; its state file is left as it is",
                                   backupPath.filename().string(), type.ShortName()));
    return;
  }
  const auto bytes = Files::ReadFile(backupPath);
  // The replaced state stays available as the last good copy.
  writer_.Run([&] { Files::WriteFileAtomically(statePath, *bytes, Files::Previous::KeepAsLastGood); });
}

bool PerFileStateProvider::ReadState(const fs::path& path, const StateType& type,
                                     std::shared_ptr<IState>& state, bool report, std::string* bytesRead) {
  try {
    const auto bytes = Files::ReadFile(path);
    if (!bytes) return false;
    namespace Json = TW::RH::Common::Json;
    // Blank text is treated like a JSON null and refused without an exception; an array or a bare
    // number throws below. Both end as false.
    const auto json = Json::IsBlankText(*bytes) ? nlohmann::ordered_json() : Json::ParseOrderedText(*bytes);
    if (json.is_null()) {
      if (report) services_.Error(fmt::format("[PerFile] Failed to deserialize {}", type.ShortName()));
      return false;
    }
    if (!json.is_object()) throw std::runtime_error("the file does not hold a JSON object");
    // A new record is filled before `state` is set, so a read that throws leaves the caller's
    // pointer as it was.
    auto record = type.Create();
    record->ReadOrderedJson(json);
    state = std::move(record);
    if (bytesRead) *bytesRead = std::move(*bytes);
    return true;
  } catch (const std::exception& e) {
    if (report)
      services_.Error(
          fmt::format("[PerFile][Catch] Failed to deserialize {} {}", type.ShortName(), e.what()));
    return false;
  }
}

bool PerFileStateProvider::WriteRecord(const Entry& entry, std::string& out, const char* failurePrefix) {
  try {
    // Starts from the size of the last text plus some room for growth.
    out.reserve(entry.Written.size() + 64);
    entry.State->WriteJson(out);
    return true;
  } catch (const std::exception& e) {
    // A failed write may leave part of the text in `out`; the callers drop it.
    services_.Error(fmt::format("{}{} {}", failurePrefix, StateType::ShortTypeName(entry.KeyType), e.what()));
    return false;
  }
}

// Serialises each entry and puts it in one group: changed, unchanged, or changed in its running
// parts alone. A record that fails sets Failed and is left out, while the others go on. Keys in
// `alsoKeys` count as changed even when their text is the same.
PerFileStateProvider::Serialised PerFileStateProvider::SerialiseForSave(
    const std::vector<std::string>& alsoKeys) {
  Serialised set;
  for (Entry& entry : states_) {
    std::string bytes;
    if (!WriteRecord(entry, bytes, kSaveFailure)) {
      set.Failed = true;
      continue;
    }
    const bool named = std::find(alsoKeys.begin(), alsoKeys.end(), entry.KeyType) != alsoKeys.end();
    if (bytes == entry.Written && !named) {
      // Unchanged records are still passed along, because CommitFiles may find that their last
      // write failed.
      set.Unchanged.push_back({entry.FilePath, entry.KeyType, std::move(bytes)});
      continue;
    }
    if (!entry.RunningParts.empty()) {
      std::string steady = SteadyText(bytes, entry.RunningParts);
      if (!named && steady == entry.WrittenSteady) {
        // Written keeps its old text here, so the difference shows up again at the next save
        // unless TakeRunning accepts it now. RunningSteady is filled in step with Running, index
        // for index.
        set.Running.push_back({entry.FilePath, entry.KeyType, std::move(bytes)});
        set.RunningSteady.push_back(std::move(steady));
        continue;
      }
      entry.WrittenSteady = std::move(steady);
    }
    // Updated before the write has happened. If the commit fails, unwritten_ brings the record
    // back, not this comparison.
    entry.Written = bytes;
    set.Changed.push_back({entry.FilePath, entry.KeyType, std::move(bytes)});
  }
  return set;
}

// Moves the running-part records into the changed group and does the bookkeeping that
// SerialiseForSave left undone for them.
void PerFileStateProvider::TakeRunning(Serialised& set) {
  for (size_t i = 0; i < set.Running.size(); ++i) {
    // Find cannot give null here: the keys were taken from states_ in the same save.
    Entry& entry = *Find(set.Running[i].KeyType);
    entry.Written = set.Running[i].Bytes;
    entry.WrittenSteady = std::move(set.RunningSteady[i]);
    set.Changed.push_back(std::move(set.Running[i]));
  }
  // Emptied so that Save does not pass the same files on a second time as `running`.
  set.Running.clear();
  set.RunningSteady.clear();
}

// Writes one set, all or nothing. It is called only from writer_ jobs and is the one place that
// uses unwritten_; using that list elsewhere would break this confinement.
PerFileStateProvider::WriteResult PerFileStateProvider::CommitFiles(std::vector<File> files,
                                                                    const std::vector<File>& unchanged,
                                                                    std::vector<File> running,
                                                                    uint64_t generation) {
  for (const File& file : unchanged) {
    // If a record's commit fails in set 5 and it does not change afterwards, the next save lists
    // it as unchanged, and this test puts it into set 6.
    if (std::find(unwritten_.begin(), unwritten_.end(), file.KeyType) != unwritten_.end())
      files.push_back(file);
  }
  WriteResult result;
  // Tested before the running parts are added, so they never cause a commit alone. The generation
  // is then unused, which leaves a gap in the numbers.
  if (files.empty()) return result;
  // A set never holds a time later than the clock's mark beside it. These are not counted as written, so
  // the next save writes them again.
  std::move(running.begin(), running.end(), std::back_inserter(files));
  std::vector<Files::SetFile> set;
  set.reserve(files.size());
  // The set takes bare file names, which belong to saveDir_.
  for (const File& file : files) set.push_back({fs::path(file.Path).filename().string(), file.Bytes});
  try {
    Files::CommitFileSet(saveDir_, generation, set, Files::Previous::KeepAsLastGood);
    // Each key in the committed set is settled, including those brought back from an earlier
    // failure.
    for (const File& file : files) std::erase(unwritten_, file.KeyType);
  } catch (const std::exception& e) {
    // Nothing of the set was committed: each record of it failed, and goes into the next set.
    for (const File& file : files) {
      result.Failures.push_back({std::string(StateType::ShortTypeName(file.KeyType)), e.what()});
      // A key that fails several times in a row is listed once.
      if (std::find(unwritten_.begin(), unwritten_.end(), file.KeyType) == unwritten_.end())
        unwritten_.push_back(file.KeyType);
    }
  }
  return result;
}

// Unlike CommitFiles, each file stands alone: one that fails is noted and the rest are still
// written.
PerFileStateProvider::WriteResult PerFileStateProvider::WriteFiles(const std::vector<File>& files,
                                                                   bool keepLastGood) {
  WriteResult result;
  for (const File& file : files) {
    try {
      Files::WriteFileAtomically(file.Path, file.Bytes,
                                 keepLastGood ? Files::Previous::KeepAsLastGood : Files::Previous::Drop);
    } catch (const std::exception& e) {
      result.Failures.push_back({std::string(StateType::ShortTypeName(file.KeyType)), e.what()});
    }
  }
  return result;
}

SaveStatus PerFileStateProvider::Finish(const WriteResult& result, bool serialiseFailed,
                                        const char* failurePrefix) {
  for (const Failure& failure : result.Failures)
    services_.Error(fmt::format("{}{} {}", failurePrefix, failure.KeyShortName, failure.Message));
  // Cancelled wins over a serialising failure. Written is also the answer when there was nothing
  // to write.
  if (result.Cancelled) return SaveStatus::Cancelled;
  return serialiseFailed || !result.Failures.empty() ? SaveStatus::Failed : SaveStatus::Written;
}

namespace {
std::vector<std::string> KeysOf(const auto& files) {
  std::vector<std::string> keys;
  keys.reserve(files.size());
  for (const auto& file : files) keys.push_back(file.KeyType);
  return keys;
}
}  // namespace

// Serialises on the calling thread in both modes, so the writer job works on finished bytes and
// never on live states. A synchronous save waits for its commit and returns the final status; an
// asynchronous one returns Pending and reports through `post_`.
SaveStatus PerFileStateProvider::Save(bool async, SaveCompletion done) {
  // Refused before anything is serialised, so the Written texts stay as they are and a later save
  // still sees each change.
  if (!services_.HasEnoughSpaceForSaving()) {
    Report(done, SaveStatus::Refused);
    return SaveStatus::Refused;
  }
  // Without a way back to the main thread an asynchronous save could never report; it is written at once.
  if (!post_) async = false;
  // A synchronous save commits newer content than any asynchronous save not yet writing: it takes their
  // records over, so what they changed is not lost with them.
  std::vector<std::string> takenOver;
  if (!async) {
    for (const auto& pending : pendingAsync_) {
      int queued = PendingAsync::Queued;
      // The save and the queued job compete for the same step away from Queued, and just one can
      // win. A job already at Writing keeps its records.
      if (pending->Stage.compare_exchange_strong(queued, PendingAsync::TakenOver))
        takenOver.insert(takenOver.end(), pending->Keys.begin(), pending->Keys.end());
    }
  }
  // The taken-over keys have to be named: their Written text was updated when the asynchronous
  // save was prepared, so they would compare as unchanged and be left out.
  Serialised set = SerialiseForSave(takenOver);
  // Running parts alone start no write; a synchronous save (the player may leave after it) takes them.
  if (!async || !set.Changed.empty()) TakeRunning(set);
  const bool serialiseFailed = set.Failed;
  // Taken in the order of the Save calls, so a later save has the higher number.
  const uint64_t generation = nextGeneration_++;
  if (!async) {
    // `set` is captured by reference, which works because Run gives back the result before this
    // function goes on.
    const auto result = writer_.Run([this, &set, generation] {
      return CommitFiles(std::move(set.Changed), set.Unchanged, std::move(set.Running), generation);
    });
    const auto status = Finish(result, serialiseFailed, kSaveFailure);
    Report(done, status);
    return status;
  }
  auto pending = std::make_shared<PendingAsync>();
  // The keys are copied before the files are moved into the job, so a later synchronous save knows
  // what to take over.
  pending->Keys = KeysOf(set.Changed);
  pendingAsync_.push_back(pending);
  writer_.Post([this, files = std::move(set.Changed), unchanged = std::move(set.Unchanged),
                running = std::move(set.Running), generation, pending, post = post_,
                alive = std::weak_ptr(alive_), serialiseFailed, done = std::move(done)]() mutable {
    WriteResult result;
    int queued = PendingAsync::Queued;
    if (pending->Stage.compare_exchange_strong(queued, PendingAsync::Writing)) {
      result = CommitFiles(std::move(files), unchanged, std::move(running), generation);
    } else {
      // A synchronous save has taken these records over, so writing them here would put older
      // content into a set.
      result.Cancelled = true;
    }
    post([this, alive, pending, result = std::move(result), serialiseFailed, done = std::move(done)] {
      // Once the provider is gone, neither its members nor `done` are touched.
      if (alive.expired()) return;
      // pendingAsync_ is changed here and in Save, not in the writer job, which reaches its own
      // item through `pending`.
      std::erase(pendingAsync_, pending);
      Report(done, Finish(result, serialiseFailed, kSaveFailure));
    });
  });
  return SaveStatus::Pending;
}

// Writes each record that serialises, changed or not, to its backup file and waits for the result.
// Written is left alone, because it describes the state files; the next Save compares as if no
// backup had been made.
SaveStatus PerFileStateProvider::SaveBackup() {
  if (!services_.HasEnoughSpaceForSaving()) return SaveStatus::Refused;
  bool serialiseFailed = false;
  std::vector<File> files;
  for (const Entry& entry : states_) {
    std::string bytes;
    if (WriteRecord(entry, bytes, kBackupFailure))
      files.push_back({entry.BackupFilePath, entry.KeyType, std::move(bytes)});
    else
      serialiseFailed = true;
  }
  // No last good copy is kept of a replaced backup.
  const auto result = writer_.Run([&files] { return WriteFiles(files, false); });
  // Logs one line for each file that was written: 5 files with 2 failures give 3 lines.
  for (size_t i = result.Failures.size(); i < files.size(); ++i)
    services_.LogInfo("Data backup completed successfully");
  return Finish(result, serialiseFailed, kBackupFailure);
}

}  // namespace TW::RH::ScenicLogic::Loader::Saves
