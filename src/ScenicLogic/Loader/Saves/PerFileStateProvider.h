// The save store in use: every registered record in a file of its own, "SaveData/<hash>.dat", named by
// the hash of the owning manager's full type name. Writes are atomic and done by one writer thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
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
    const ISaveCheatSwitches* CheatSwitches = nullptr;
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

  // Every registered record is serialised now, on the calling (main) thread, so one save is one moment.
  // Asynchronous saves are then written in the order asked for; a synchronous save stops the
  // asynchronous ones still writing (between two files) and waits for its own write. Completions of
  // asynchronous saves arrive through Options::Post; a store without one writes every save at once.
  CoreLogic::StateLoading::SaveStatus Save(bool async, CoreLogic::StateLoading::SaveCompletion done = {}) override;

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
    size_t LastSize = 0;
  };
  struct File {
    std::string Path;
    std::string KeyShortName;
    std::string Bytes;
  };
  struct Failure {
    std::string KeyShortName;
    std::string Message;
  };
  struct WriteResult {
    std::vector<Failure> Failures;
    bool Cancelled = false;
  };
  // Lets completions still queued on the main thread find out that the store is gone.
  struct Alive {};

  bool TryGetFromOldStateProvider(std::string_view keyType, const CoreLogic::StateLoading::StateType& type,
                                  std::shared_ptr<CoreLogic::StateLoading::IState>& state, bool& failed);
  void ApplyCheatSwitches(const std::filesystem::path& statePath, const std::filesystem::path& backupPath,
                          const CoreLogic::StateLoading::StateType& type);
  bool ReadState(const std::filesystem::path& path, const CoreLogic::StateLoading::StateType& type,
                 std::shared_ptr<CoreLogic::StateLoading::IState>& state, bool report);
  std::vector<File> Serialise(bool backup, const char* failurePrefix, bool& anyFailed);
  static WriteResult WriteFiles(const std::vector<File>& files, bool keepLastGood,
                                const std::atomic<bool>* cancelled);
  CoreLogic::StateLoading::SaveStatus Finish(const WriteResult& result, bool serialiseFailed,
                                             const char* failurePrefix);
  Entry* Find(std::string_view keyType);

  std::filesystem::path saveDir_;
  std::shared_ptr<StateProvider> oldStateProvider_;
  PostToMainThread post_;
  const ISaveCheatSwitches* cheatSwitches_;  // none unless cheats are enabled
  SaveServices services_;
  bool useOldStateProvider_ = false;
  std::vector<Entry> states_;
  // Cancellation flags of the asynchronous saves queued or writing.
  std::vector<std::shared_ptr<std::atomic<bool>>> pendingAsync_;
  std::shared_ptr<Alive> alive_ = std::make_shared<Alive>();
  SaveWriter writer_;  // last: its thread ends before the members it writes with
};

}  // namespace TW::RH::ScenicLogic::Loader::Saves
