// The packed game started headless on the test loop, seeded and on the loop's own clock, in a fresh data
// folder: what a played test needs to reach chapter_1's first stage (by Play in the hub) and step the
// battle.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "Engine/Application.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "LoopClock.h"
#include "ScenicLogic/GameHost.h"
#include "TempDir.h"
#include "TestPaths.h"

namespace TW::RH::ScenicLogic::Battle {
class BattleController;
}

namespace TW::RH::Tests {

// The running game's service of type T: a manager of the rules or a service of the presentation layer.
template <class T>
std::shared_ptr<T> Service() {
  return CoreLogic::Container::GlobalServiceProvider::GetProvider()->GetService<T>();
}

// The storage figures of every replayed run (free and total MB), so that its analytics lines are the same
// on every machine.
inline std::optional<std::pair<int64_t, int64_t>> ReplayedStorage(const std::filesystem::path&) {
  return std::pair<int64_t, int64_t>{12'000, 64'000};
}

// A game host's definition for a seeded run on `clock` (the replayed storage figures): the test loop at 60
// frames a second, its wall clock starting at the clock's start, the packed content. Neither argument is
// owned; both must outlive the host.
inline ScenicLogic::GameHostDef SeededHostDef(Engine::Application& application, LoopClock& clock,
                                              uint32_t seed, std::filesystem::path content = ContentDir()) {
  ScenicLogic::GameHostDef def;
  def.content = std::move(content);
  def.application = &application;
  def.clock = &clock;
  def.seed = seed;
  def.storage = &ReplayedStorage;
  def.makeLoop = [&clock](Engine::World& world) {
    auto loop = std::make_unique<Engine::TestLoop>(world, 1.0 / 60.0, clock.StartMilliseconds());
    clock.loop = loop.get();
    return loop;
  };
  return def;
}

class HeadlessGame {
 public:
  // 2026-01-01 09:00 UTC.
  static constexpr int64_t kStartMilliseconds = 1'767'258'000'000;

  // With `tutorial` the game starts as a new player's does, the tutorial on; else it is switched off.
  // `content` is the packed content folder the game reads; `configureHost` has the last word on the
  // host's settings, each start.
  explicit HeadlessGame(uint32_t seed = 12345, bool tutorial = false,
                        std::filesystem::path content = ContentDir(),
                        std::function<void(ScenicLogic::GameHostDef&)> configureHost = {})
      : seed_(seed), content_(std::move(content)), configureHost_(std::move(configureHost)) {
    if (!tutorial) SwitchTutorialOff(dir_.Path());
    Start();
  }
  ~HeadlessGame() { Stop(); }

  // A new process start on the same data folder: the save files are all that carries over.
  void Restart() {
    application_->Quit();
    Stop();
    Start();
  }
  // The next start at `startMilliseconds` on the wall clock (the player was away until then).
  void Restart(int64_t startMilliseconds) {
    application_->Quit();
    Stop();
    clock_ = LoopClock(startMilliseconds);
    Start();
  }

  // The next start at `startMilliseconds`, after `whileClosed` ran with no game on the data folder.
  void Restart(int64_t startMilliseconds, const std::function<void()>& whileClosed) {
    application_->Quit();
    Stop();
    whileClosed();
    clock_ = LoopClock(startMilliseconds);
    Start();
  }

  // The seed of the next start. A seeded start draws its item ids from its seed: a start that reuses the
  // seed of the one before makes the same ids again, which collide with the items that one saved.
  void SetSeed(uint32_t seed) { seed_ = seed; }

  // Frames until `done` holds; false after `frames` frames.
  bool RunUntil(const std::function<bool()>& done, int frames = 600) {
    for (int frame = 0; frame < frames; ++frame) {
      if (done()) return true;
      loop_->Step();
    }
    return done();
  }
  void Run(int frames) { loop_->Step(frames); }

  // From the hub, Play pressed, until the stage has loaded and the hero made his entrance; a failed
  // start-up names its reason. With `noLevelUps` the ability choice never opens (it would pause the
  // battle a test watches). With `closeOffer` the offer the stage's load brought is closed first.
  void WaitForStage(bool noLevelUps = true, bool closeOffer = false);
  // Found, never made.
  [[nodiscard]] ScenicLogic::Battle::BattleController* Root() const;

  [[nodiscard]] ScenicLogic::GameHost& Host() { return *host_; }
  [[nodiscard]] Engine::TestLoop& Loop() { return *loop_; }
  [[nodiscard]] const std::filesystem::path& DataFolder() const { return dir_.Path(); }

 private:
  void Start() {
    application_ = std::make_unique<Engine::Application>(
        Engine::ApplicationDef{.gameName = "RH", .version = "test", .dataFolder = dir_.Path()});
    auto def = SeededHostDef(*application_, clock_, seed_, content_);
    if (configureHost_) configureHost_(def);
    host_ = std::make_unique<ScenicLogic::GameHost>(std::move(def));
    loop_ = clock_.loop;
  }
  void Stop() {
    host_.reset();
    application_.reset();
    clock_.loop = nullptr;
    loop_ = nullptr;
  }

  uint32_t seed_;
  std::filesystem::path content_;
  std::function<void(ScenicLogic::GameHostDef&)> configureHost_;
  TempDir dir_;
  LoopClock clock_{kStartMilliseconds};
  std::unique_ptr<Engine::Application> application_;
  std::unique_ptr<ScenicLogic::GameHost> host_;
  Engine::TestLoop* loop_ = nullptr;
};

}  // namespace TW::RH::Tests
