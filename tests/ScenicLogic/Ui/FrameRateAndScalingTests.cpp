/*
 * Steps a small test world with chosen frame lengths and compares what the components write with
 * values worked out by hand: the labels of the frame-rate counters, the anchors of a scaled panel
 * and the font size shared by a group of texts. The sampling counter and the regulator are added
 * to an inactive object, wired through public fields and only then activated, since enabling
 * starts their work and enabling again starts it over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/TextLayout.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "ScenicLogic/UIScaler.h"
#include "ScenicLogic/Utility/FPSCounter.h"
#include "ScenicLogic/Utility/FontSizeRegulator.h"

namespace TW::RH::ScenicLogic {
namespace {

using Vec2 = TW::RH::Common::Vector2;

// Members are initialised in declaration order: the loop needs the world and the scheduler needs
// the loop's time, so these lines cannot be reordered.
struct Rig {
  Engine::World world;
  Engine::TestLoop loop{world, 1.0 / 64.0};
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler =
      std::make_shared<Engine::Tasks::TaskScheduler>(loop.GetTime());
  Engine::Ui::Text fps, max, min, avg;
  Utility::FPSCounter* counter = nullptr;

  Rig() {
    loop.AddService(scheduler);
    Engine::GameObject& object = world.CreateGameObject("fps");
    // Inactive while the fields are filled in, so that the first enabling already finds all four
    // labels.
    object.SetActive(false);
    counter = &object.AddComponent<Utility::FPSCounter>(loop.GetTime(), *scheduler);
    counter->fpsText = &fps;
    counter->fpsMaxText = &max;
    counter->fpsMinText = &min;
    counter->fpsAverageText = &avg;
    object.SetActive(true);
  }
  void Frames(int count, double seconds) {
    for (int i = 0; i < count; ++i) loop.StepWith(seconds);
  }
  // The order of current, highest, lowest and average has to match the `shown` column of the
  // table, which is compared as a whole.
  [[nodiscard]] std::vector<std::string> Labels() const {
    return {fps.Value(), max.Value(), min.Value(), avg.Value()};
  }
};

TEST(FrameRateCounter, SamplesEveryHalfSecondOfGameTime) {
  Rig rig;
  // Each step runs half a second of frames; durations are powers of two so the clocks add up exactly.
  const struct {
    const char* label;
    int frames;
    double seconds;
    std::vector<std::string> shown;
  } steps[] = {
      {"64 fps: above 60 the minimum stays 60", 32, 1.0 / 64, {"FPS 64", "MAX 64", "MIN 60", "AVG 64"}},
      {"8 fps lowers the minimum", 4, 1.0 / 8, {"FPS 8", "MAX 64", "MIN 8", "AVG 36"}},
      {"128 fps raises the maximum; 100 frames in 1.5 s",
       64,
       1.0 / 128,
       {"FPS 128", "MAX 128", "MIN 8", "AVG 67"}},
      {"one half-second frame; 101 frames in 2 s round to even",
       1,
       0.5,
       {"FPS 2", "MAX 128", "MIN 2", "AVG 50"}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.label);
    // Stopping one frame short shows that the sample falls on the frame that completes the half
    // second. In the second row three frames make 0.375 s and the labels are not yet the expected
    // ones; the fourth completes 0.5 s, and the average becomes 36 frames in 1.0 s.
    rig.Frames(step.frames - 1, step.seconds);
    EXPECT_NE(rig.Labels(), step.shown);
    rig.Frames(1, step.seconds);
    EXPECT_EQ(rig.Labels(), step.shown);
  }

  // At time scale 0 no sample is taken.
  rig.loop.GetTime().SetTimeScale(0.0f);
  rig.Frames(200, 1.0 / 64);
  EXPECT_EQ(rig.Labels(), steps[3].shown);

  // Enabling again restarts the lowest, highest and average values.
  rig.loop.GetTime().SetTimeScale(1.0f);
  rig.counter->GetGameObject().SetActive(false);
  rig.counter->GetGameObject().SetActive(true);
  rig.Frames(32, 1.0 / 64);
  // Without the restart the maximum would still read 128 and the minimum 2.
  EXPECT_EQ(rig.Labels(), (std::vector<std::string>{"FPS 64", "MAX 64", "MIN 60", "AVG 64"}));
  rig.counter->GetGameObject().SetActive(false);
  // Disabling also has to take the counter's pending wait out of the scheduler.
  EXPECT_EQ(rig.scheduler->WaitingCount(), 0u);
}

TEST(FrameRateCounter, TheSimpleCounterShowsTheLastFramesRate) {
  Engine::World world;
  Engine::TestLoop loop{world};
  Engine::Ui::Text text;
  world.CreateGameObject("fps").AddComponent<Utility::FPSCounterSimple>(loop.GetTime()).fpsText = &text;
  const struct {
    double seconds;
    const char* shown;
  } frames[] = {{1.0 / 64, "64"}, {0.03, "33"}, {0.5, "2"}, {2.0, "0"}};
  // The label is checked after every single frame, without a sampling period: 1 / 0.03 is 33.3 and
  // shows as 33, and a frame of two seconds gives 0.5 and shows as 0.
  for (const auto& f : frames) {
    loop.StepWith(f.seconds);
    EXPECT_EQ(text.Value(), f.shown) << f.seconds;
  }
}

TEST(UIScaler, AnchorsFollowTheSafeArea) {
  const struct {
    const char* label;
    ScreenRect safeArea;
    Vec2 min, max;
  } cases[] = {
      {"whole screen", {0, 0, 2000, 1000}, {0, 0}, {1, 1}},
      {"notch on the left", {100, 0, 1900, 1000}, {0.05f, 0}, {1, 1}},
      {"bars top and bottom", {0, 50, 2000, 900}, {0, 0.05f}, {1, 0.95f}},
  };
  // The expected anchors are the safe area's edges divided by the screen size. With the notch, x
  // runs from 100 / 2000 = 0.05 to (100 + 1900) / 2000 = 1; with the bars, y ends at (50 + 900) /
  // 1000 = 0.95.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Engine::World world;
    Engine::Ui::Element panel("panel");
    // These anchors match no expected value, so a scaler that did nothing would fail every case.
    panel.SetAnchors({0.2f, 0.2f}, {0.4f, 0.4f});
    world.CreateGameObject("scaler").AddComponent<UIScaler>(
        panel, [] { return Vec2(2000, 1000); }, [&] { return c.safeArea; });
    Engine::TestLoop loop{world};
    loop.Step();
    EXPECT_NEAR(panel.AnchorMin().x, c.min.x, 1e-6f);
    EXPECT_NEAR(panel.AnchorMin().y, c.min.y, 1e-6f);
    EXPECT_NEAR(panel.AnchorMax().x, c.max.x, 1e-6f);
    EXPECT_NEAR(panel.AnchorMax().y, c.max.y, 1e-6f);
  }
  // Without a safe area source the whole screen is safe.
  Engine::World world;
  Engine::Ui::Element panel("panel");
  UIScaler& scaler =
      world.CreateGameObject("scaler").AddComponent<UIScaler>(panel, [] { return Vec2(800, 600); });
  scaler.SetScale();
  EXPECT_EQ(panel.AnchorMin(), Vec2(0, 0));
  EXPECT_EQ(panel.AnchorMax(), Vec2(1, 1));
}

TEST(FontSizeRegulator, TheTextNeedingTheSmallestSizeSetsItForAll) {
  Engine::World world;
  Engine::TestLoop loop{world};
  Engine::Ui::FixedFontMetrics metrics;
  Engine::Ui::Element root("root");
  // A code point is half the size wide: 8 characters in 100 units fit at 25, 4 at 50, 2 at 100.
  const struct {
    const char* text;
    float width;
  } labels[] = {{"Settings", 100}, {"Shop", 100}, {"Go", 100}};
  std::vector<Engine::Ui::Text*> texts;
  for (const auto& l : labels) {
    Engine::Ui::Element& element = root.AddChild(l.text);
    element.SetSize({l.width, 1000});
    auto& text = element.Add<Engine::Ui::Text>();
    text.SetValue(l.text);
    text.SetAutoSize(true, 4, 72);
    text.SetFontSize(30);
    texts.push_back(&text);
  }
  Engine::GameObject& object = world.CreateGameObject("regulator");
  object.SetActive(false);
  auto& regulator = object.AddComponent<Utility::FontSizeRegulator>(metrics);
  regulator.texts = texts;
  // Replaces the 72 given to each text above as its upper limit; the group's 25 lies below it, so
  // the limit does not decide the size here.
  regulator.maxSize = 60;
  object.SetActive(true);
  loop.Step();
  for (const auto* text : texts) {
    EXPECT_EQ(text->FontSize(), 25.0f) << text->Value();
    EXPECT_FALSE(text->AutoSize());
    EXPECT_EQ(text->AutoSizeMax(), 60.0f);
  }

  // Computed once per enabling: a later change of a text is not followed.
  texts[0]->SetValue("Leaderboard");  // 11 characters: 18
  loop.Step();
  EXPECT_EQ(texts[1]->FontSize(), 25.0f);
  object.SetActive(false);
  object.SetActive(true);
  loop.Step();
  // Eleven characters at half the size each fill 100 units at 18.18, which gives 18. The first
  // text changed and the second is checked, so the new size was shared with the group.
  EXPECT_EQ(texts[1]->FontSize(), 18.0f);

  // An empty group changes nothing.
  world.CreateGameObject("empty").AddComponent<Utility::FontSizeRegulator>(metrics);
  loop.Step();
  EXPECT_EQ(texts[1]->FontSize(), 18.0f);
}

}  // namespace
}  // namespace TW::RH::ScenicLogic
