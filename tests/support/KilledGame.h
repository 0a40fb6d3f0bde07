// The packed game on a test loop over an application the test made, and a child process to play it in: for
// the tests that kill the child (SIGKILL: nothing of it runs any more) and start the game again on the same
// data folder.
//
//   Engine::Application application({.gameName = "RH", .version = "test", .dataFolder = dataDir});
//   Engine::TestLoop* loop = nullptr;
//   auto host = Tests::MakeGameHost(application, loop);
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "CoreLogic/StateLoading/IStateProvider.h"
#include "Engine/Application.h"
#include "EngineTesting/TestLoop.h"
#include "ScenicLogic/GameCore.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/Loader/Saves/PerFileStateProvider.h"
#include "TestPaths.h"

namespace TW::RH::Tests {

// `loop` is set to the host's loop.
inline std::unique_ptr<ScenicLogic::GameHost> MakeGameHost(Engine::Application& application,
                                                           Engine::TestLoop*& loop) {
  ScenicLogic::GameHostDef def;
  def.content = ContentDir();
  def.application = &application;
  def.makeLoop = [&loop](Engine::World& world) {
    auto made = std::make_unique<Engine::TestLoop>(world);
    loop = made.get();
    return made;
  };
  return std::make_unique<ScenicLogic::GameHost>(std::move(def));
}

// A game played in a forked child, which tells the parent of its progress through a pipe until it is killed.
class KilledChild {
 public:
  // Forks; the child runs `play` with the pipe's writing end, and `play` never returns. Started() is false
  // when the pipe or the fork failed.
  explicit KilledChild(const std::function<void(int out)>& play) {
    int ends[2];
    if (::pipe(ends) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ends[0]);
      play(ends[1]);
      ::_exit(2);
    }
    ::close(ends[1]);
    in_ = ends[0];
  }
  KilledChild(const KilledChild&) = delete;
  KilledChild& operator=(const KilledChild&) = delete;
  ~KilledChild() { Kill(); }

  [[nodiscard]] bool Started() const { return pid_ > 0; }
  // The reading end of the child's pipe.
  [[nodiscard]] int In() const { return in_; }
  // SIGKILL, then waits for the child; its status as waitpid gives it (once; later calls give the same).
  int Kill() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, &status_, 0);
      ::close(in_);
      pid_ = -1;
    }
    return status_;
  }

 private:
  pid_t pid_ = -1;
  int in_ = -1;
  int status_ = 0;
};

// The saves of a process about to be killed, cut off: every save already asked for is written now, and
// from here on none reaches the disk (the save folder is held aside, and a file stands in its place), as if
// the process died before its next write. Restore puts the folder back, as the killed process left it.
class SavesCutOff {
 public:
  SavesCutOff(ScenicLogic::GameHost& host, const std::filesystem::path& dataFolder)
      : saves_(dataFolder / "SaveData"),
        savedFirst_(host.Core().StateProvider()->Save(false) ==
                    CoreLogic::StateLoading::SaveStatus::Written) {
    std::filesystem::rename(saves_, Held());
    std::ofstream(saves_) << "no folder";
  }
  // The save made before the cut was written whole.
  [[nodiscard]] bool SavedFirst() const { return savedFirst_; }
  // With the game closed.
  void Restore() const { RestoreIn(saves_.parent_path()); }
  // The same from another process (the parent of a killed child), given the data folder.
  static void RestoreIn(const std::filesystem::path& dataFolder) {
    const std::filesystem::path saves = dataFolder / "SaveData";
    std::filesystem::remove(saves);
    std::filesystem::rename(HeldOf(saves), saves);
  }

 private:
  [[nodiscard]] static std::filesystem::path HeldOf(const std::filesystem::path& saves) {
    return saves.string() + ".held";
  }
  [[nodiscard]] std::filesystem::path Held() const { return HeldOf(saves_); }
  std::filesystem::path saves_;
  bool savedFirst_;
};

}  // namespace TW::RH::Tests
