// The developer panel's chapter load, on the interface's side: the request turns the tutorial off and
// blocks the interface's input, then the chapter starts behind the loading screen and the input comes
// back once the chapter and "Core" stand.
#pragma once

#include <memory>

#include "Common/Events/EventManager.h"

namespace TW::RH::ScenicLogic::SceneManagement {
class GameSceneManager;
}
namespace TW::RH::ScenicLogic::Tutorial {
class TutorialManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::Debug {

class DebugLoadChapterProvider {
 public:
  // Any of them may be none; the tutorial is then left alone, and without a bus or a scene manager nothing
  // starts.
  DebugLoadChapterProvider(std::shared_ptr<Tutorial::TutorialManager> tutorial,
                           std::shared_ptr<CoreLogic::Events::EventManager> bus,
                           std::shared_ptr<SceneManagement::GameSceneManager> scenes)
      : tutorial_(std::move(tutorial)), bus_(std::move(bus)), scenes_(std::move(scenes)) {}

  // The tutorial's current step is dropped and the tutorial switched off; the interface's input is blocked
  // and the loading of a chapter announced.
  void StartChapterRequest();
  // The loading screen shows; once it is up the current chapter loads with "Core" on top, then the screen
  // hides and the input block lifts. A failed load leaves the screen up with its message. The load holds
  // what it needs itself: it unloads the scene of the panel that asked.
  void StartChapter();

 private:
  std::shared_ptr<Tutorial::TutorialManager> tutorial_;
  std::shared_ptr<CoreLogic::Events::EventManager> bus_;
  std::shared_ptr<SceneManagement::GameSceneManager> scenes_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Debug
