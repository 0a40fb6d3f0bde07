/*
 * Drives the loading screen of the "AppStart" scene through bus events alone and reads the outcome
 * from its interface elements: active flags, the alpha of the whole screen and the fill of the
 * bar. Fades and bar movements each take 0.3 s, so the waits are chosen to end clearly before or
 * after that time. Frames last 0.1 s, and some tests stop the game time to show that the screen
 * runs on real time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/SceneManagement/LoadingScreen/LoadingScreenController.h"
#include "ScenicLogic/SceneManagement/SceneManagementEvents.h"
#include "ScenicLogic/SceneTestBed.h"

namespace TW::RH::ScenicLogic::SceneManagement::LoadingScreen {
namespace {

using Tests::SceneTestBed;

class LoadingScreenTest : public ::testing::Test, protected SceneTestBed {
 protected:
  // The order matters: scene objects are injected from the provider, so Provide precedes the load,
  // and the recorder subscribes before the first frame, in which the controller starts and
  // announces itself.
  LoadingScreenTest() {
    Provide();
    // The ASSERT macros return from the function and cannot be used in a constructor; an exception
    // fails the test instead.
    if (sceneLoader->LoadScene("AppStart") == nullptr) throw std::runtime_error("no scene AppStart");
    screen = world.FindObjectOfType<LoadingScreenController>();
    bus->SubscribeTo<&Recorder::OnInitialized>(recorder.get());
    loop.Step();  // the controller starts
  }

  // The path is relative to the screen's root and must exist, as the result is dereferenced at
  // once.
  [[nodiscard]] Engine::Ui::Element& Element(const std::string& path) const {
    return *screen->Screen()->Find(path);
  }
  // Runs from 0 to 1 while progress runs from 0 to 100, so a progress of 50 reads as 0.5.
  [[nodiscard]] float Fill() const {
    return Element("progress/slice").Get<Engine::Ui::Image>()->FillAmount();
  }
  [[nodiscard]] float Alpha() const { return screen->Screen()->Get<Engine::Ui::CanvasGroup>()->Alpha(); }
  [[nodiscard]] bool Shown() const { return screen->Screen()->ActiveSelf(); }
  void Progress(int32_t value) { bus->PushEvent(SceneUpdateLoadingProgressEvent(value)); }
  // The event takes effect inside PushEvent, so tests can check the elements without running a
  // frame.
  void Show(LoadingScreenType type, bool imitate, std::function<void()> done = {}) {
    bus->PushEvent(SceneShowLoaderEvent(std::move(done), type, imitate));
  }

  struct Recorder : CoreLogic::Events::Receiver {
    void OnInitialized(const SceneLoaderInitializedEvent&) { ++initialized; }
    int initialized = 0;
  };
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  LoadingScreenController* screen = nullptr;
};

TEST_F(LoadingScreenTest, StartsHiddenAndSurvivesSceneLoads) {
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Alpha(), 0.0f);
  // Subscribed before announcing itself: a show raised from the announcement would reach it.
  EXPECT_EQ(bus->SubscribedCount<SceneShowLoaderEvent>(), 1);
  EXPECT_EQ(recorder->initialized, 1);
  ASSERT_NE(sceneLoader->LoadScene("Core"), nullptr);
  loop.Step();
  // The same pointer as before, so the controller itself was kept and not made anew.
  EXPECT_EQ(world.FindObjectOfType<LoadingScreenController>(), screen);
  EXPECT_EQ(&screen->GetGameObject().GetScene(), &world.SurvivorsScene());
}

TEST_F(LoadingScreenTest, EachTypeShowsItsOwnDecorationOnly) {
  const struct {
    LoadingScreenType type;
    bool progress, startBattle, preloader;
  } cases[] = {{LoadingScreenType::Base, false, false, false},
               {LoadingScreenType::Progress, true, false, false},
               {LoadingScreenType::StartBattle, false, true, false},
               {LoadingScreenType::Preloader, false, false, true}};
  // The screen is not reset between cases, so each show must also switch off the decoration of the
  // type before it.
  for (const auto& c : cases) {
    Show(c.type, false);
    EXPECT_EQ(Element("progressGroup").ActiveSelf(), c.progress) << static_cast<int>(c.type);
    EXPECT_EQ(Element("startBattleGroup").ActiveSelf(), c.startBattle) << static_cast<int>(c.type);
    EXPECT_EQ(Element("preloaderGroup").ActiveSelf(), c.preloader) << static_cast<int>(c.type);
    EXPECT_TRUE(Shown());
  }
}

TEST_F(LoadingScreenTest, ImitatedProgressClimbsByTwentyEverySecondOfRealTimeUpTo100) {
  world.GetTime().SetTimeScale(0.0f);
  Progress(0);
  EXPECT_TRUE(Element("progress").ActiveSelf()) << "a progress of 0 shows the bar";
  EXPECT_EQ(Fill(), 0.0f) << "and empties it at once";
  int shownCallbacks = 0;
  const double shownAt = loop.GetTime().RealtimeSinceStartup();
  Show(LoadingScreenType::Progress, true, [&] { ++shownCallbacks; });

  // 0.2 s is short of the 0.3 s fade, so the callback must not have run yet.
  Wait(0.2);
  EXPECT_EQ(shownCallbacks, 0);
  Wait(0.2);  // 0.3 s of fade ends in the frame that passes it
  EXPECT_EQ(shownCallbacks, 1) << "the fade-in ends in real time, also at time scale 0";
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  // A step every second after the show, each filling the bar over 0.3 s: look half a second after each.
  const float expected[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.0f};
  for (int second = 1; second <= 6; ++second) {
    // Waits up to a moment counted from the show, so rounding to whole frames does not add up. For
    // second 1 that is 1.5 s: the step came at 1.0 s and its fill ended at 1.3 s, leaving 0.2.
    Wait(shownAt + second + 0.5 - loop.GetTime().RealtimeSinceStartup());
    EXPECT_NEAR(Fill(), expected[second - 1], 1e-4) << "after second " << second;
  }
  EXPECT_EQ(screen->CurrentProgress(), 100);
  EXPECT_EQ(timers->ActiveCount(), 0u) << "the imitation ended after 100";
}

TEST_F(LoadingScreenTest, TheFirstRealProgressEndsTheImitationForGood) {
  Show(LoadingScreenType::Progress, true);
  Wait(1.5);
  EXPECT_NEAR(Fill(), 0.2f, 1e-4);
  Progress(50);
  Wait(0.3);
  EXPECT_NEAR(Fill(), 0.5f, 1e-4);
  // Long enough for four more imitated steps, had the imitation gone on.
  Wait(4.0);
  EXPECT_NEAR(Fill(), 0.5f, 1e-4) << "no imitated step after a real one";
  // Values outside 0..100 arrive clamped.
  Progress(150);
  Wait(0.3);
  EXPECT_NEAR(Fill(), 1.0f, 1e-4);
  Progress(-20);
  // Checked without a wait: -20 is clamped to 0, and 0 empties the bar at once where other values
  // take 0.3 s.
  EXPECT_EQ(Fill(), 0.0f);
}

TEST_F(LoadingScreenTest, HideFadesOutInRealTimeThenHidesTheBarAndRunsItsCallback) {
  Progress(30);
  Show(LoadingScreenType::Progress, false);
  Wait(0.5);
  // Stopped only after the fade-in is over, so it is the fade-out that has to run without game
  // time.
  world.GetTime().SetTimeScale(0.0f);
  bool hidden = false;
  bus->PushEvent(SceneHideLoaderEvent{[&] { hidden = true; }});
  EXPECT_TRUE(Logged(Engine::LogType::Log, "LoadingScreen disabled"));
  Wait(0.2);
  EXPECT_FALSE(hidden);
  EXPECT_TRUE(Shown());
  Wait(0.2);
  EXPECT_TRUE(hidden);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(Element("progress").ActiveSelf());
  EXPECT_EQ(Alpha(), 0.0f);
}

TEST_F(LoadingScreenTest, AShowDuringAFadeOutKeepsTheScreenUp) {
  Show(LoadingScreenType::Progress, false);
  Wait(0.5);
  bool hidden = false, shown = false;
  bus->PushEvent(SceneHideLoaderEvent{[&] { hidden = true; }});
  Wait(0.1);
  Show(LoadingScreenType::Base, false, [&] { shown = true; });
  // Long past the end of both fades. The callback of the interrupted hide is dropped, not run
  // late, so nobody may rely on it once a new show has come in.
  Wait(1.0);
  EXPECT_TRUE(shown);
  EXPECT_FALSE(hidden);
  EXPECT_TRUE(Shown());
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(LoadingScreenTest, AFailedLoadStopsTheProgressAndShowsTheMessage) {
  Show(LoadingScreenType::Progress, true);
  Progress(40);
  Show(LoadingScreenType::Progress, true);
  // A step due after 1 s would still be filling the bar at 1.1 s, so the failure can arrive in the
  // middle of a movement.
  Wait(1.1);
  bus->PushEvent(SceneLoaderFailedEvent{"The chapter could not be loaded."});
  // Read after the failure was handled; the exact comparison below then catches even a small
  // movement that was left running.
  const float fill = Fill();
  Wait(3.0);
  EXPECT_EQ(Fill(), fill) << "nothing moves the bar any more";
  EXPECT_TRUE(Shown());
  EXPECT_FALSE(Element("progress").ActiveSelf());
  EXPECT_FALSE(Element("progressGroup").ActiveSelf());
  ASSERT_TRUE(Element("error").ActiveSelf());
  EXPECT_EQ(Element("error").Get<Engine::Ui::Text>()->Value(), "The chapter could not be loaded.");
  // A later show clears the message.
  Show(LoadingScreenType::Progress, false);
  EXPECT_FALSE(Element("error").ActiveSelf());
}

}  // namespace
}  // namespace TW::RH::ScenicLogic::SceneManagement::LoadingScreen
