// The packed game played headless, as the benchmarks of whole frames run it: the test harness's seeded game
// on the test loop (60 frames a second, the loop's own clock) in a fresh data folder, reached through the
// hub as a player reaches it, and each measured frame run as main() runs it up to the renderer: the frame
// loop (rules, scene, physics, tasks, interface), then the draw lists the window hands its renderer (the
// scene, the world labels and the interface painted). The graphics driver is left out: that is the
// renderer's time, not the game's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "Engine/Object.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/SceneDrawList.h"
#include "Engine/Rendering/UiDrawList.h"
#include "Engine/Ui/SpriteAtlas.h"
#include "Engine/Ui/TextLayout.h"
#include "HeadlessGame.h"
#include "ScenicLogic/Battle/BattleWindow.h"
#include "ScenicLogic/Battle/Types/IWindowData.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement {
class BattleWindowManagementController;
}

namespace TW::RH::Bench {

struct PlayedGameDef {
  // The packed content folder; the project's own when empty.
  std::filesystem::path content;
  // A new player's start, the tutorial on; else it is switched off.
  bool tutorial = false;
};

class PlayedGame {
 public:
  // The interface's size, as the windowed game's at 1280 x 720.
  static constexpr Common::Vector2 kScreen{1280.0f, 720.0f};

  // Starts the game; its start-up runs in the frames that follow.
  explicit PlayedGame(const PlayedGameDef& def = {});
  ~PlayedGame();
  PlayedGame(const PlayedGame&) = delete;
  PlayedGame& operator=(const PlayedGame&) = delete;

  // Frames until the hub is ready for Play; throws when it never is.
  void WaitForHub();
  // From the hub, Play pressed, until chapter_1's first stage has loaded; the ability choice and the
  // results (the first stage's boss falls within the first half minute) are taken off, and windows the
  // stage brings up are closed as a player would, so that the battle keeps playing. Then `settle`
  // frames, past the hero's entrance and with enemies come near. Throws when the stage never loads.
  void PlayFirstStage(int settle = 300);

  // One frame up to the renderer; returns its duration in nanoseconds, the draw lists' share added to
  // `DrawListNanoseconds`.
  int64_t Frame();
  // Frames until `done` holds (checked before each); false after `frames` frames.
  bool FramesUntil(const std::function<bool()>& done, int frames = 600);

  // The interface element at `path` is there and shows.
  [[nodiscard]] bool Up(std::string_view path);
  // A tap on the element at `path`, as the tests press it; false when nothing took it.
  bool Click(std::string_view path);
  void PressBack();

  // The battle window on screen, or none.
  [[nodiscard]] ScenicLogic::Battle::BattleWindow* ActiveWindow();
  // Asks for the window of `data`, as the buttons and the stage's places do.
  void RequestWindow(std::shared_ptr<ScenicLogic::Battle::Types::IWindowData> data);
  // Closes the window on screen, as its close button does; true when there was one.
  bool CloseActiveWindow();

  [[nodiscard]] ScenicLogic::GameHost& Host() { return game_.Host(); }
  [[nodiscard]] Tests::HeadlessGame& Game() { return game_; }
  [[nodiscard]] const Engine::Rendering::UiDrawList& UiList() const { return ui_; }
  // The meshes the scene list draws.
  [[nodiscard]] size_t Meshes() const;

  int64_t DrawListNanoseconds = 0;

 private:
  Tests::HeadlessGame game_;
  Engine::Ui::FixedFontMetrics metrics_;
  Engine::Ui::SpriteAtlas icons_;
  Engine::Rendering::Camera camera_;
  Engine::Rendering::SceneDrawList scene_;
  Engine::Rendering::UiDrawList ui_;
  // Found once the stage has one.
  Engine::Handle<ScenicLogic::Battle::UI::WindowManagement::BattleWindowManagementController> windows_;
};

}  // namespace TW::RH::Bench
