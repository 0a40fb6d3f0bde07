// The packed game on a test loop over an application the test made: for the tests that run it in a child
// process, kill the child (SIGKILL: nothing of it runs any more) and start it again on the same data folder.
//
//   Engine::Application application({.gameName = "RH", .version = "test", .dataFolder = dataDir});
//   Engine::TestLoop* loop = nullptr;
//   auto host = Tests::MakeGameHost(application, loop);
#pragma once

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

}  // namespace TW::RH::Tests
