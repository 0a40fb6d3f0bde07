// The save store in use: every registered record in a file of its own, "SaveData/<hash>.dat", named by
// the hash of the owning manager's full type name. One save is one moment: the records it changed are
// written as one set (Common/Files/FileSet.h) that reaches the disk whole or not at all, by one writer
// thread; a record whose content has not changed since it was last written is not written again, and one
// whose only change is in its running parts (CoreLogic/StateLoading/RunningParts.h) waits for a save that
// writes something else, or for a synchronous one.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "CoreLogic/StateLoading/IStateProvider.h"
#include "ScenicLogic/Loader/Saves/SaveServices.h"
#include "ScenicLogic/Loader/Saves/SaveWriter.h"

namespace TW::RH::ScenicLogic::Loader {
class StateProvider;
}

namespace TW::RH::ScenicLogic::Loader::Saves {

// The two developer switches that act on every state lookup.
class ISaveCheatSwitches {
 public:
  virtual ~ISaveCheatSwitches() = default;
  // Delete each state file before it is read, so every manager starts afresh.
  [[nodiscard]] virtual bool ResetSaveOnStart() const = 0;
  // The reset is for one start: told when a start takes it, so the switch goes off for the next.
  virtual void ResetSaveTaken() = 0;
  // Replace each state file by its backup before it is read.
  [[nodiscard]] virtual bool UseBackupSaveOnStart() const = 0;
};

class PerFileStateProvider final : public CoreLogic::StateLoading::IStateProvider {
 public:
  static constexpr std::string_view kSaveDirName = "SaveData";

  // Runs a function on the main thread later (Engine::Tasks::MainThreadQueue::Post); called from the
  // writer thread.
  using PostToMainThread = std::function<void(std::function<void()>)>;

  struct Options {
    std::filesystem::path DataDir;  // the app's data folder; the store uses DataDir/"SaveData"
    std::shared_ptr<StateProvider> OldStateProvider;  // the older save, read only to carry it over
    PostToMainThread Post;
    // The switches are honoured only with cheats enabled.
    ISaveCheatSwitches* CheatSwitches = nullptr;
    bool CheatsEnabled = false;
  };

  // Creates the save folder when missing. The older save is carried over when no state file exists
  // yet and the older store holds a copy, so a run that ends before its first save carries it over again.
  PerFileStateProvider(Options options, SaveServices services);
  // Finishes every queued write before returning.
  ~PerFileStateProvider() override;

  // Loads the older save when carrying it over; must run before TryGetState.
  void Initialize();

  [[nodiscard]] bool IsMigrating() const noexcept { return useOldStateProvider_; }
  [[nodiscard]] const std::filesystem::path& SaveDir() const noexcept { return saveDir_; }

  bool TryGetStateRecord(std::string_view keyType, const CoreLogic::StateLoading::StateType& type,
                         std::shared_ptr<CoreLogic::StateLoading::IState>& state) override;
  void RegisterStateRecord(std::string_view keyType,
                           std::shared_ptr<CoreLogic::StateLoading::IState> state) override;

  // Every registered record is serialised now, on the calling (main) thread, so one save is one moment;
  // the records whose content changed since their last write are committed together. A change in running
  // parts alone writes nothing: such records go into the next set that holds another change, and into
  // every synchronous save's set. Saves commit in the order asked for and never interleave: a synchronous
  // save takes over the asynchronous saves that have not started writing (they end Cancelled, their
  // records go into its own commit), waits for the one writing, if any, and then commits. Completions of
  // asynchronous saves arrive through Options::Post; a store without one writes every save at once.
  CoreLogic::StateLoading::SaveStatus Save(bool async,
                                           CoreLogic::StateLoading::SaveCompletion done = {}) override;

  // Writes "<hash>backup_.dat" of every registered record, synchronously.
  CoreLogic::StateLoading::SaveStatus SaveBackup();

  [[nodiscard]] static std::string StateFileName(std::string_view keyType);
  [[nodiscard]] static std::string BackupFileName(std::string_view keyType);

 private:
  // The files' whole paths as text, made once: a save copies them on the main thread, and the writer
  // thread parses them into paths.
  struct Entry {
    std::string KeyType;
    std::string FilePath;
    std::string BackupFilePath;
    std::shared_ptr<CoreLogic::StateLoading::IState> State;
    // The content last handed to a commit (or read at the start), so an unchanged record is not written.
    std::string Written;
    // The record's running parts and, when it has any, `Written` without them.
    std::span<const std::string_view> RunningParts;
    std::string WrittenSteady;
  };
  struct File {
    std::string Path;
    std::string KeyType;
    std::string Bytes;
  };
  // An asynchronous save queued on the writer: the writer takes it (Queued -> Writing) unless a
  // synchronous save took it over first (Queued -> TakenOver).
  struct PendingAsync {
    enum : int { Queued, Writing, TakenOver };
    std::atomic<int> Stage = Queued;
    std::vector<std::string> Keys;
  };
  struct Failure {
    std::string KeyShortName;
    std::string Message;
  };
  struct WriteResult {
    std::vector<Failure> Failures;
    bool Cancelled = false;
  };
  // What a start found in the folder: the records read, with their bytes, until they are registered.
  struct Loaded {
    std::string KeyType;
    std::string Bytes;
  };
  // Lets completions still queued on the main thread find out that the store is gone.
  struct Alive {};

  bool TryGetFromOldStateProvider(std::string_view keyType, const CoreLogic::StateLoading::StateType& type,
                                  std::shared_ptr<CoreLogic::StateLoading::IState>& state, bool& failed);
  void ApplyCheatSwitches(const std::filesystem::path& statePath, const std::filesystem::path& backupPath,
                          const CoreLogic::StateLoading::StateType& type);
  bool ReadState(const std::filesystem::path& path, const CoreLogic::StateLoading::StateType& type,
                 std::shared_ptr<CoreLogic::StateLoading::IState>& state, bool report,
                 std::string* bytesRead = nullptr);
  // A save's records as serialised now, by what changed since their last write.
  struct Serialised {
    std::vector<File> Changed;  // besides any running parts, or named to be written; they count as written
    std::vector<File> Running;  // in their running parts only; not yet counted as written
    std::vector<std::string> RunningSteady;  // Running's content without the running parts
    std::vector<File> Unchanged;
    bool Failed = false;
  };
  // The record's content appended to `out`; false, with the failure reported, when it cannot be written.
  bool WriteRecord(const Entry& entry, std::string& out, const char* failurePrefix);
  // Every record, sorted by what changed; those named in `alsoKeys` count as changed.
  Serialised SerialiseForSave(const std::vector<std::string>& alsoKeys);
  // Moves the records of `set.Running` into `set.Changed`, counted as written.
  void TakeRunning(Serialised& set);
  // One commit of `files`, on the writer thread, with those of `unchanged` that an earlier commit failed
  // to write (a failed set's records go into the next one, whichever save it is) and, when the set is not
  // empty, `running`.
  WriteResult CommitFiles(std::vector<File> files, const std::vector<File>& unchanged,
                          std::vector<File> running, uint64_t generation);
  static WriteResult WriteFiles(const std::vector<File>& files, bool keepLastGood);
  CoreLogic::StateLoading::SaveStatus Finish(const WriteResult& result, bool serialiseFailed,
                                             const char* failurePrefix);
  Entry* Find(std::string_view keyType);

  std::filesystem::path saveDir_;
  std::shared_ptr<StateProvider> oldStateProvider_;
  PostToMainThread post_;
  const ISaveCheatSwitches* cheatSwitches_;  // none unless cheats are enabled
  // This start discards every state it reads (the reset switch was on when it began).
  bool resetThisStart_ = false;
  SaveServices services_;
  bool useOldStateProvider_ = false;
  std::vector<Entry> states_;
  std::vector<Loaded> loaded_;
  // The generation of the next commit (Common/Files/FileSet.h).
  uint64_t nextGeneration_ = 1;
  // Writer thread only: the records of failed commits, not on the disk as their last write says.
  std::vector<std::string> unwritten_;
  // The asynchronous saves queued or writing.
  std::vector<std::shared_ptr<PendingAsync>> pendingAsync_;
  std::shared_ptr<Alive> alive_ = std::make_shared<Alive>();
  SaveWriter writer_;  // last: its thread ends before the members it writes with
};

}  // namespace TW::RH::ScenicLogic::Loader::Saves
