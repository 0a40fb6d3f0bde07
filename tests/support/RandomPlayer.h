// A seeded random player for headless soak runs: it holds the stick in random directions, fires the
// ultimate now and then, answers whatever battle window is up with a random one of its live buttons
// (level-up cards, revive, finish, offers, merchants), and every few minutes leaves the battle through the
// pause window so that the stage starts again (sooner when nothing is left to fight). Call `Act` once
// before each frame of the test loop, and `Fought` whenever the hero hits something.
//
// A window is answered a random moment after it shows, as a person would; a game that stands still with no
// window up (an overlay outside the window manager) gets a random press anywhere but the pause button. Only
// controls that nothing covers are pressed; a window whose controls are all covered (a pop-up over it) gets
// a press on the cover, and one without any the back key.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Common/SystemRandom.h"
#include "Engine/InputAxes.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/World.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "ScenicLogic/Battle/BattleWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"
#include "WindowPaths.h"

namespace TW::RH::Tests {

class RandomPlayer {
 public:
  using WindowManager = ScenicLogic::Battle::UI::WindowManagement::BattleWindowManagementController;

  // None is owned; all must outlive the player.
  RandomPlayer(uint32_t seed, Engine::World& world, Engine::Ui::UiSystem& ui, Engine::InputAxes& axes)
      : random_(static_cast<int32_t>(seed & 0x7fffffff)), world_(world), ui_(ui), driver_(ui), axes_(axes) {
    nextLeave_ = Between(kLeaveEvery[0], kLeaveEvery[1]);
  }

  // `now` is the loop's unscaled time in seconds, `gameTime` the world's scaled time.
  void Act(double now, double gameTime) {
    if (gameTime > lastGameTime_ + 1e-6) {
      lastGameTime_ = gameTime;
      lastMoved_ = now;
    }
    ScenicLogic::Battle::BattleWindow* window = ActiveWindow();
    if (window != nullptr && window->IsShown()) {
      if (window != windowAnswered_) {
        windowAnswered_ = window;
        windowSince_ = now;
      }
      AnswerWindow(*window, now);
      return;
    }
    windowAnswered_ = nullptr;
    answerAt_ = -1.0;
    if (now - lastMoved_ > kStillBeforeOverlayPress) {
      PressAnywhere(now);
      return;
    }
    if (now >= nextStick_) {
      const bool still = random_.Next(5) == 0;
      axes_.SetRaw(Engine::InputAxes::kStickHorizontal,
                   still ? 0.0f : static_cast<float>(Between(-1.0, 1.0)));
      axes_.SetRaw(Engine::InputAxes::kStickVertical, still ? 0.0f : static_cast<float>(Between(-1.0, 1.0)));
      nextStick_ = now + Between(0.3, 2.5);
    }
    if (now >= nextUltimate_) {
      nextUltimate_ = now + Between(5.0, 30.0);
      ClickIfLive(Tests::WindowPaths::BattleHud::kUltimateButton);
    }
    // A stage whose enemies are all gone has nothing more to play: leave it, as a person would.
    const bool quiet = gameTime - lastFight_ > kQuietBeforeLeaving;
    if ((gameTime >= nextLeave_ || quiet) && ClickIfLive(Tests::WindowPaths::BattleHud::kPauseButton)) {
      lastFight_ = gameTime;
      leaving_ = true;
      nextLeave_ = gameTime + Between(kLeaveEvery[0], kLeaveEvery[1]);
    }
  }

  // The hero hit something at `gameTime` (the same clock as Act's).
  void Fought(double gameTime) { lastFight_ = gameTime; }

  // What the player sees now, for a failure's message: the window up (or none) and the last press.
  [[nodiscard]] std::string State() {
    ScenicLogic::Battle::BattleWindow* window = ActiveWindow();
    Engine::Ui::Element* view = window != nullptr ? window->View() : nullptr;
    return "window " + (view != nullptr ? view->Name() : std::string("none")) + ", last press " + lastPress_;
  }
  // Presses made, and the leaves asked for through the pause window.
  [[nodiscard]] int Presses() const { return presses_; }
  [[nodiscard]] int Leaves() const { return leaves_; }

 private:
  static constexpr double kLeaveEvery[2] = {90.0, 200.0};
  static constexpr double kStillBeforeOverlayPress = 4.0;
  static constexpr double kQuietBeforeLeaving = 20.0;
  static constexpr double kMostSecondsInAWindow = 15.0;

  ScenicLogic::Battle::BattleWindow* ActiveWindow() {
    WindowManager* manager = manager_.Get();
    if (manager == nullptr) {
      // Looked for at most twice a second: a scene change replaces the manager.
      if (world_.GetTime().RealtimeSinceStartup() < nextManagerSearch_) return nullptr;
      nextManagerSearch_ = world_.GetTime().RealtimeSinceStartup() + 0.5;
      manager = world_.FindObjectOfType<WindowManager>();
      manager_ = Engine::Handle<WindowManager>(manager);
      if (manager == nullptr) return nullptr;
    }
    return manager->ActiveWindow();
  }

  void AnswerWindow(ScenicLogic::Battle::BattleWindow& window, double now) {
    axes_.SetRaw(Engine::InputAxes::kStickHorizontal, 0.0f);
    axes_.SetRaw(Engine::InputAxes::kStickVertical, 0.0f);
    if (answerAt_ < 0.0) {
      answerAt_ = now + Between(0.2, 1.5);
      return;
    }
    if (now < answerAt_) return;
    answerAt_ = now + Between(0.2, 1.0);
    Engine::Ui::Element* view = window.View();
    if (view == nullptr) return;
    // A window of many controls could hold him for minutes: after a while he backs out of it.
    if (now - windowSince_ > kMostSecondsInAWindow) {
      driver_.PressBack();
      lastPress_ = "back";
      ++presses_;
      return;
    }
    if (leaving_ && view->Name() == "PauseWindow") {
      if (ClickIfLive(Tests::WindowPaths::PauseWindow::kPanelExitPanelOkButton)) {
        leaving_ = false;
        ++leaves_;
        return;
      }
      if (ClickIfLive(Tests::WindowPaths::PauseWindow::kPanelExitButton)) return;
    }
    leaving_ = false;
    std::vector<Engine::Ui::Element*> live;
    CollectLive(*view, live);
    // A pop-up over the window (the reward pop-up of a purchase) takes the press before it.
    if (std::none_of(live.begin(), live.end(),
                     [this](Engine::Ui::Element* element) { return Reaches(*element); }))
      for (const auto& root : ui_.Roots()) CollectLive(*root, live);
    ClickOne(std::move(live));
  }

  void PressAnywhere(double now) {
    if (now < answerAt_) return;
    answerAt_ = now + Between(0.5, 1.5);
    ClickOne(LiveAnywhere());
  }

  // Every control of the interface but the pause button.
  [[nodiscard]] std::vector<Engine::Ui::Element*> LiveAnywhere() const {
    std::vector<Engine::Ui::Element*> live;
    for (const auto& root : ui_.Roots()) CollectLive(*root, live);
    std::erase_if(live, [](const Engine::Ui::Element* element) { return element->Name() == "PauseButton"; });
    return live;
  }

  static void CollectLive(Engine::Ui::Element& element, std::vector<Engine::Ui::Element*>& live) {
    if (!element.ActiveSelf() || element.IsDestroyed()) return;
    if (const auto* control = element.Get<Engine::Ui::Selectable>();
        control != nullptr && control->IsInteractable() && element.ActiveInHierarchy())
      live.push_back(&element);
    for (const auto& child : element.Children()) CollectLive(*child, live);
  }

  // Presses one of the controls that a press at its centre would reach (nothing covers it); with none,
  // one of whatever covers them (a pop-up over the window), else the back key, as a person facing a
  // screen without a way out would.
  void ClickOne(std::vector<Engine::Ui::Element*> live) {
    if (ui_.Events().IsBlocked()) return;
    const auto covered = [this](Engine::Ui::Element* element) { return !Reaches(*element); };
    std::erase_if(live, covered);
    if (live.empty()) {
      live = LiveAnywhere();
      std::erase_if(live, covered);
    }
    if (live.empty()) {
      driver_.PressBack();
      lastPress_ = "back";
      ++presses_;
      return;
    }
    Engine::Ui::Element& chosen = *live[static_cast<size_t>(random_.Next(static_cast<int32_t>(live.size())))];
    const TW::RH::Common::Vector2 at = chosen.WorldCenter();
    ui_.Events().PointerDown(at);
    ui_.Events().PointerUp(at);
    lastPress_ = chosen.Path();
    ++presses_;
  }

  [[nodiscard]] bool Reaches(Engine::Ui::Element& element) const {
    for (const Engine::Ui::Element* hit = ui_.Events().Raycast(element.WorldCenter()); hit != nullptr;
         hit = hit->Parent())
      if (hit == &element) return true;
    return false;
  }

  bool ClickIfLive(std::string_view path) {
    Engine::Ui::Element* element = ui_.Find(path);
    if (element == nullptr || !element->ActiveInHierarchy()) return false;
    const auto* control = element->Get<Engine::Ui::Selectable>();
    if (control == nullptr || !control->IsInteractable()) return false;
    if (!driver_.Click(path)) return false;
    lastPress_ = std::string(path);
    ++presses_;
    return true;
  }

  double Between(double low, double high) { return low + (high - low) * random_.NextDouble(); }

  TW::RH::Common::SystemRandom random_;
  Engine::World& world_;
  Engine::Ui::UiSystem& ui_;
  Engine::Ui::UiTestDriver driver_;
  Engine::InputAxes& axes_;
  Engine::Handle<WindowManager> manager_;
  double nextManagerSearch_ = 0.0;
  double lastGameTime_ = 0.0;
  double lastMoved_ = 0.0;
  double lastFight_ = 0.0;
  double answerAt_ = -1.0;
  // The window he is answering and since when.
  const ScenicLogic::Battle::BattleWindow* windowAnswered_ = nullptr;
  double windowSince_ = 0.0;
  double nextStick_ = 0.0;
  double nextUltimate_ = 10.0;
  double nextLeave_ = 0.0;
  bool leaving_ = false;
  std::string lastPress_ = "none";
  int presses_ = 0;
  int leaves_ = 0;
};

}  // namespace TW::RH::Tests
