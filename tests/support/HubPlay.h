// How every played test reaches a stage: the game lands in the hub, and the test presses the main page's
// Play button by its path, as a player would, then waits for the session's stage to be loaded.
//
//   ASSERT_TRUE(Tests::PlayFromHub(host, [&] { loop.Step(); }));
//
// `step` runs one frame of the test's own loop. Both helpers give up after `maxFrames` frames and say
// what they waited for (or the start-up's failure). After a stage ends (the results closed, the pause
// window left) the game is back in the hub: call PlayFromHub again for the next stage. A test that plays
// frame by frame (a script, a random player) calls PressPlayWhenHubIsReady every frame instead.
#pragma once

#include <functional>
#include <string_view>

#include <gtest/gtest.h>

#include "Engine/World.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/Meta/Hub/HubController.h"
#include "ScenicLogic/SceneManagement/LoadingScreen/LoadingScreenController.h"
#include "WindowPaths.h"

namespace TW::RH::Tests {

// The main page's Play button.
inline constexpr std::string_view kHubPlayButton = Tests::WindowPaths::MainScreen::kPlay;

// The hub's host while the hub is loaded; none otherwise.
inline ScenicLogic::Meta::Hub::HubController* FindHub(ScenicLogic::GameHost& host) {
  auto* hub = host.World().FindObjectOfType<ScenicLogic::Meta::Hub::HubController>();
  return hub != nullptr && hub->Page() != nullptr ? hub : nullptr;
}

// The stage of the session is loaded and its battle has begun. Out of line: the battle's root is the
// heaviest header a played test could pull in, and the hub's helpers reach nearly every played file.
bool StageIsLoaded(ScenicLogic::GameHost& host);

// The loading screen is gone: faded out, so it takes no press meant for what lies under it.
inline bool LoadingScreenIsGone(ScenicLogic::GameHost& host) {
  const auto* loader =
      host.World().FindObjectOfType<ScenicLogic::SceneManagement::LoadingScreen::LoadingScreenController>(
          true);
  const auto* screen = loader != nullptr ? loader->Screen() : nullptr;
  return screen == nullptr || !screen->ActiveSelf();
}

// The hub is on screen, the loading screen gone and interface input let through: Play can be pressed.
inline bool HubIsReady(ScenicLogic::GameHost& host) {
  return FindHub(host) != nullptr && !host.Ui().Events().IsBlocked() && LoadingScreenIsGone(host) &&
         Engine::Ui::UiTestDriver(host.Ui()).Exists(kHubPlayButton);
}

// One frame's worth of a player who wants to play: presses Play by its path when the hub is ready for
// it. True once Play has been pressed in this hub (now or on an earlier frame).
inline bool PressPlayWhenHubIsReady(ScenicLogic::GameHost& host) {
  auto* hub = FindHub(host);
  if (hub == nullptr) return false;
  if (!hub->PlayPressed() && HubIsReady(host))
    (void)Engine::Ui::UiTestDriver(host.Ui()).Click(kHubPlayButton);
  return hub->PlayPressed();
}

// Runs frames until the hub is ready for Play.
inline ::testing::AssertionResult WaitForHub(ScenicLogic::GameHost& host, const std::function<void()>& step,
                                             int maxFrames = 900) {
  for (int frame = 0; frame < maxFrames; ++frame) {
    if (HubIsReady(host)) return ::testing::AssertionSuccess();
    step();
  }
  return ::testing::AssertionFailure() << host.Core().StartupFailure().value_or("the hub never came");
}

// The windows the placement may put in front of the battle when a stage loads (a new player's starter
// offer, the promotions, the altar banner), each by its close button.
inline constexpr std::string_view kStageOfferCloseButtons[] = {
    Tests::WindowPaths::StarterPackWindow::kPanelCloseButton,
    Tests::WindowPaths::SubscriptionWindow::kPanelCloseButton,
    Tests::WindowPaths::BattlePassWindow::kPanelCloseButton,
    Tests::WindowPaths::MercenaryAltarBannerWindow::kPanelCloseButton};

// As a player who came to play: for up to `frames` frames after a stage loaded, closes the window the
// stage's moment brought, if any, once a press reaches it, and waits until it has gone. True when one was
// closed.
inline bool CloseStageOffer(ScenicLogic::GameHost& host, const std::function<void()>& step,
                            int frames = 240) {
  const Engine::Ui::UiTestDriver driver(host.Ui());
  const auto shown = [&driver](std::string_view path) {
    return driver.Exists(path) && driver.IsActive(path);
  };
  // Once one is up, the press waits while the stage's entrance keeps input off.
  bool up = false;
  for (int frame = 0; frame < (up ? 900 : frames); ++frame) {
    for (const std::string_view button : kStageOfferCloseButtons) {
      if (!shown(button)) continue;
      up = true;
      // The loading screen fading out on top would take the press.
      if (!LoadingScreenIsGone(host) || !Engine::Ui::UiTestDriver(host.Ui()).Click(button)) continue;
      for (int wait = 0; wait < 120 && shown(button); ++wait) step();
      if (!shown(button)) return true;
    }
    step();
  }
  return false;
}

// Waits for the hub, presses Play by its path and runs frames until the stage is loaded. With
// `closeOffer` it then closes the offer the stage's load brought (CloseStageOffer).
inline ::testing::AssertionResult PlayFromHub(ScenicLogic::GameHost& host, const std::function<void()>& step,
                                              int maxFrames = 900, bool closeOffer = false) {
  if (auto hub = WaitForHub(host, step, maxFrames); !hub) return hub;
  int frame = 0;
  // A press that something on top took is tried again on the next frame.
  for (; frame < maxFrames && !PressPlayWhenHubIsReady(host); ++frame) step();
  if (frame == maxFrames) return ::testing::AssertionFailure() << "Play was never pressed";
  for (frame = 0; frame < maxFrames; ++frame) {
    if (StageIsLoaded(host)) {
      if (closeOffer) (void)CloseStageOffer(host, step);
      return ::testing::AssertionSuccess();
    }
    step();
  }
  return ::testing::AssertionFailure() << host.Core().StartupFailure().value_or("the stage never loaded");
}

}  // namespace TW::RH::Tests
