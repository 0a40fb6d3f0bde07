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

#include <functional>
#include <memory>

#include "Engine/Application.h"
#include "Engine/TestLoop.h"
#include "ScenicLogic/GameHost.h"
#include "TestPaths.h"

namespace TW::RH::Tests {

// `loop` is set to the host's loop.
inline std::unique_ptr<ScenicLogic::GameHost> MakeGameHost(Engine::Application& application, Engine::TestLoop*& loop) {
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

}  // namespace TW::RH::Tests
