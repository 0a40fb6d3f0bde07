#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/Events/EventManager.h"
#include "CoreLogic/NoAds/NoAdsEvents.h"
#include "CoreLogic/WorldEvents.h"
#include "Engine/FrameLoop.h"
#include "Engine/TestLoop.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/World.h"
#include "ScenicLogic/Common/CameraUtils/CameraSizer.h"
#include "ScenicLogic/Common/UI/SafeArea/LayoutGroupOffset.h"
#include "ScenicLogic/Common/UI/SafeArea/SafePositionOffset.h"
#include "ScenicLogic/UI/Common/BannerUISizeFitter.h"

namespace {

using namespace TW::RH;
using namespace TW::RH::ScenicLogic::Common::UI::SafeArea;
using ScenicLogic::ScreenRect;
using ScenicLogic::Common::CameraUtils::CameraSizer;
using ScenicLogic::UI::Common::BannerUISizeFitter;
using TW::RH::Common::Vector2;

// The window shapes the game is fitted to, with the safe area each reports.
struct Shape {
  const char* name;
  Vector2 screen;
  ScreenRect safeArea;
};

constexpr Shape kMonitor{"16:9 monitor", {1920, 1080}, {0, 0, 1920, 1080}};
constexpr Shape kTablet{"4:3 tablet, home bar", {2048, 1536}, {0, 20, 2048, 1516}};
constexpr Shape kWide{"21:9 phone on its side, notch left", {2520, 1080}, {44.7f, 21, 2441.3f, 1059}};
constexpr Shape kTall{"tall phone, notch on top", {1080, 2400}, {0, 63.2f, 1080, 2240.8f}};

TEST(SafeArea, InsetsMoveElementsAndGrowPaddingAtEveryWindowShape) {
  const struct {
    Shape shape;
    SafeAreaInsets insets;
    Engine::Ui::Padding leftTop;      // padding 10 on every side, grown on the left and at the top
    Engine::Ui::Padding rightBottom;  // grown on the right and at the bottom
  } cases[] = {
      {kMonitor, {0, 0, 0, 0}, {10, 10, 10, 10}, {10, 10, 10, 10}},
      {kTablet, {0, 0, 0, 20}, {10, 10, 10, 10}, {10, 10, 10, 30}},
      {kWide, {44.7f, 34, 0, 21}, {54, 10, 10, 10}, {10, 44, 10, 31}},  // 10 + 44.7 -> 54
      {kTall, {0, 0, 96, 63.2f}, {10, 10, 106, 10}, {10, 10, 10, 73}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape.name);
    const SafeAreaInsets insets = SafeAreaInsets::Of(c.shape.screen, c.shape.safeArea);
    EXPECT_NEAR(insets.left, c.insets.left, 1e-3f);
    EXPECT_NEAR(insets.right, c.insets.right, 1e-3f);
    EXPECT_NEAR(insets.top, c.insets.top, 1e-3f);
    EXPECT_NEAR(insets.bottom, c.insets.bottom, 1e-3f);

    Engine::World world;
    Engine::TestLoop loop{world};
    const auto screen = [&] { return c.shape.screen; };
    const auto safe = [&] { return c.shape.safeArea; };
    Engine::Ui::Element root("root");
    Engine::Ui::Element& leftTop = root.AddChild("leftTop");
    Engine::Ui::Element& rightBottom = root.AddChild("rightBottom");
    Engine::Ui::Element& still = root.AddChild("still");
    auto& groupLeftTop = root.AddChild("groupLeftTop").Add<Engine::Ui::VerticalLayoutGroup>();
    auto& groupRightBottom = root.AddChild("groupRightBottom").Add<Engine::Ui::VerticalLayoutGroup>();
    for (Engine::Ui::Element* e : {&leftTop, &rightBottom, &still}) e->SetAnchoredPosition({100, -50});
    for (auto* g : {&groupLeftTop, &groupRightBottom}) g->SetPadding({10, 10, 10, 10});

    auto& object = world.CreateGameObject("offsets");
    auto& a = object.AddComponent<SafePositionOffset>(leftTop, screen, safe);
    a.horizontal = HorizontalOffsetSide::Left;
    a.vertical = VerticalOffsetSide::Top;
    auto& b = object.AddComponent<SafePositionOffset>(rightBottom, screen, safe);
    b.horizontal = HorizontalOffsetSide::Right;
    b.vertical = VerticalOffsetSide::Bottom;
    object.AddComponent<SafePositionOffset>(still, screen, safe);
    auto& d = object.AddComponent<LayoutGroupOffset>(groupLeftTop, screen, safe);
    d.horizontal = HorizontalOffsetSide::Left;
    d.vertical = VerticalOffsetSide::Top;
    auto& e = object.AddComponent<LayoutGroupOffset>(groupRightBottom, screen, safe);
    e.horizontal = HorizontalOffsetSide::Right;
    e.vertical = VerticalOffsetSide::Bottom;
    loop.Step();

    EXPECT_NEAR(leftTop.AnchoredPosition().x, 100 + c.insets.left, 1e-3f);
    EXPECT_NEAR(leftTop.AnchoredPosition().y, -50 - c.insets.top, 1e-3f);
    EXPECT_NEAR(rightBottom.AnchoredPosition().x, 100 - c.insets.right, 1e-3f);
    EXPECT_NEAR(rightBottom.AnchoredPosition().y, -50 + c.insets.bottom, 1e-3f);
    EXPECT_EQ(still.AnchoredPosition(), Vector2(100, -50)) << "None on both axes moves nothing";
    const auto samePadding = [](const Engine::Ui::Padding& p, const Engine::Ui::Padding& q) {
      return p.left == q.left && p.right == q.right && p.top == q.top && p.bottom == q.bottom;
    };
    EXPECT_TRUE(samePadding(groupLeftTop.GetPadding(), c.leftTop));
    EXPECT_TRUE(samePadding(groupRightBottom.GetPadding(), c.rightBottom));

    // Applied once: later frames leave everything where it is.
    loop.Step(3);
    EXPECT_NEAR(leftTop.AnchoredPosition().x, 100 + c.insets.left, 1e-3f);
    EXPECT_TRUE(samePadding(groupLeftTop.GetPadding(), c.leftTop));
  }
}

TEST(SafeArea, WithoutASafeAreaSourceTheWholeScreenIsSafe) {
  Engine::World world;
  Engine::TestLoop loop{world};
  Engine::Ui::Element root("root");
  Engine::Ui::Element& panel = root.AddChild("panel");
  auto& offset =
      world.CreateGameObject("o").AddComponent<SafePositionOffset>(panel, [] { return Vector2(800, 600); });
  offset.horizontal = HorizontalOffsetSide::Right;
  offset.vertical = VerticalOffsetSide::Top;
  loop.Step();
  EXPECT_EQ(panel.AnchoredPosition(), Vector2(0, 0));
}

// A full-screen area under a root that covers the screen, as the interface lays it out.
struct BannerBed {
  explicit BannerBed(const Shape& shape, float pixelsPerUnit) {
    ui.SetScreen(shape.screen, pixelsPerUnit);
    Engine::Ui::Element& root = ui.CreateRoot("Hud");
    area = &root.AddChild("area");
    area->SetAnchors({0, 0}, {1, 1});
    area->SetPivot({0.5f, 0.5f});
    // Horizontal edges 20 units in from each side; the fitter must keep them.
    area->SetSizeDelta({-40, 0});
    area->SetAnchoredPosition({0, 0});
  }
  BannerUISizeFitter& AddFitter() {
    return world.CreateGameObject("fitter").AddComponent<BannerUISizeFitter>(*area, bus,
                                                                             [this] { return allowed; });
  }
  // The area's edges in the root's space (canvas units, origin bottom-left).
  [[nodiscard]] float Bottom() const { return area->LocalPosition().y + area->LocalRect().min.y; }
  [[nodiscard]] float Top() const { return area->LocalPosition().y + area->LocalRect().max.y; }
  [[nodiscard]] float Left() const { return area->LocalPosition().x + area->LocalRect().min.x; }
  [[nodiscard]] float Right() const { return area->LocalPosition().x + area->LocalRect().max.x; }

  Engine::World world;
  Engine::TestLoop loop{world};
  Engine::Ui::UiSystem ui;
  Engine::Ui::Element* area = nullptr;
  std::shared_ptr<CoreLogic::Events::EventManager> bus = std::make_shared<CoreLogic::Events::EventManager>();
  bool allowed = false;
};

TEST(BannerUISizeFitter, TheAreaEndsAboveTheBannerAtEveryWindowShape) {
  const struct {
    Shape shape;
    float pixelsPerUnit;
    Vector2 canvas;  // the root's size in canvas units
  } cases[] = {
      {kMonitor, 1.0f, {1920, 1080}},
      {kTablet, 2.0f, {1024, 768}},
      {kWide, 1.0f, {2520, 1080}},
      {kTall, 1.0f, {1080, 2400}},
  };
  for (const auto& c : cases) {
    for (const bool allowed : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.shape.name << (allowed ? ", banner allowed" : ", no banner"));
      BannerBed bed(c.shape, c.pixelsPerUnit);
      bed.allowed = allowed;
      bed.AddFitter();
      bed.loop.Step();
      const float bottom = allowed ? BannerUISizeFitter::BannerHeight : 0.0f;
      EXPECT_NEAR(bed.Bottom(), bottom, 1e-3f);
      EXPECT_NEAR(bed.Top(), c.canvas.y, 1e-3f) << "the upper edge stays at the top";
      EXPECT_NEAR(bed.Left(), 20.0f, 1e-3f);
      EXPECT_NEAR(bed.Right(), c.canvas.x - 20.0f, 1e-3f);
    }
  }
}

TEST(BannerUISizeFitter, FollowsLevelChangesAndTheNoAdsPurchase) {
  BannerBed bed(kTall, 1.0f);
  BannerUISizeFitter& fitter = bed.AddFitter();
  bed.loop.Step();
  EXPECT_NEAR(bed.Bottom(), 0.0f, 1e-3f) << "below the banner's start level";

  // A level change that reaches the banner's start level shrinks the area on that change.
  bed.bus->PushEvent(CoreLogic::LevelChangedEvent{.OldLevel = 2, .NewLevel = 3});
  EXPECT_NEAR(bed.Bottom(), 0.0f, 1e-3f) << "the rules still say no";
  bed.allowed = true;
  bed.bus->PushEvent(CoreLogic::LevelChangedEvent{.OldLevel = 3, .NewLevel = 4});
  EXPECT_NEAR(bed.Bottom(), 168.0f, 1e-3f);

  // The no-ads event while banners are still allowed changes nothing; once bought, the full height returns.
  bed.bus->PushEvent<CoreLogic::NoAds::NoAdsInAppActivatedEvent>();
  EXPECT_NEAR(bed.Bottom(), 168.0f, 1e-3f);
  bed.allowed = false;
  bed.bus->PushEvent<CoreLogic::NoAds::NoAdsInAppActivatedEvent>();
  EXPECT_NEAR(bed.Bottom(), 0.0f, 1e-3f);
  EXPECT_NEAR(bed.Top(), 2400.0f, 1e-3f);

  fitter.SetBannerActive(true);
  EXPECT_NEAR(bed.Bottom(), 168.0f, 1e-3f);
  fitter.SetBannerActive(false);
  EXPECT_NEAR(bed.Bottom(), 0.0f, 1e-3f);
  fitter.ChangeRectTransformPadding(30.0f, 50.0f);
  EXPECT_NEAR(bed.Top(), 2370.0f, 1e-3f);
  EXPECT_NEAR(bed.Bottom(), 50.0f, 1e-3f);

  // Destroyed, it no longer listens.
  fitter.GetGameObject().Destroy();
  bed.loop.Step();
  bed.allowed = true;
  bed.bus->PushEvent(CoreLogic::LevelChangedEvent{.OldLevel = 4, .NewLevel = 5});
  EXPECT_NEAR(bed.Bottom(), 50.0f, 1e-3f);
}

TEST(BannerUISizeFitter, WithoutABusOnlyTheStartAndDirectCallsCount) {
  Engine::World world;
  Engine::TestLoop loop{world};
  Engine::Ui::Element root("root");
  root.SetSizeDelta({1000, 1000});
  Engine::Ui::Element& area = root.AddChild("area");
  area.SetAnchors({0, 0}, {1, 1});
  area.SetSizeDelta({0, 0});
  auto& fitter =
      world.CreateGameObject("f").AddComponent<BannerUISizeFitter>(area, nullptr, [] { return true; });
  loop.Step();
  EXPECT_NEAR(area.Size().y, 1000.0f - 168.0f, 1e-3f);
  fitter.SetBannerActive(false);
  EXPECT_NEAR(area.Size().y, 1000.0f, 1e-3f);
}

// ---- camera sizing -------------------------------------------------------------------------------

struct CameraBed {
  CameraBed() { loop.AddService(timers); }
  Engine::World world;
  Engine::TestLoop loop{world};
  std::shared_ptr<Engine::Timers::TimerService> timers =
      std::make_shared<Engine::Timers::TimerService>(loop.GetTime());
  Engine::Rendering::Camera camera = [] {
    auto c = Engine::Rendering::Camera::LookAt({0, 20, 0}, {0, 0, 0}, {0, 0, 1});
    c.orthographic = true;
    c.orthographicSize = 3.0f;
    return c;
  }();
};

TEST(CameraSizer, ZoomsOutFromSeventyPercentAtEveryWindowShape) {
  const struct {
    Shape shape;
    float startWidth;  // world units from the left edge of the picture to the right, at 7
    float endWidth;    // and at 10
  } cases[] = {
      {kMonitor, 24.8889f, 35.5556f},
      {kTablet, 18.6667f, 26.6667f},
      {kWide, 32.6667f, 46.6667f},
      {kTall, 6.3f, 9.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape.name);
    CameraBed bed;
    CameraSizer sizer(bed.camera, 7.0f, 10.0f, *bed.timers, bed.loop.GetTime());
    // The world width that spans the picture: a point that far right of the centre lands on its edge.
    const auto edgePixel = [&](float width) {
      const auto point =
          bed.camera.position + bed.camera.Forward() * 20.0f + bed.camera.Right() * (width / 2);
      return bed.camera.WorldToScreen(point, c.shape.screen)->x;
    };
    sizer.Start(0.75f);
    EXPECT_EQ(bed.camera.orthographicSize, 7.0f);
    EXPECT_NEAR(edgePixel(c.startWidth), c.shape.screen.x, 0.5f);
    bed.loop.Step();
    EXPECT_EQ(bed.camera.orthographicSize, 7.0f) << "the first frame keeps the start size";
    bed.loop.Step();
    EXPECT_GT(bed.camera.orthographicSize, 7.0f);
    bed.loop.Step(43);  // frame 45: 0.75 s
    EXPECT_LT(bed.camera.orthographicSize, 10.0f);
    EXPECT_TRUE(sizer.IsRunning());
    bed.loop.Step(2);  // frame 47
    EXPECT_EQ(bed.camera.orthographicSize, 10.0f) << "the end size exactly, two frames after 0.75 s";
    EXPECT_FALSE(sizer.IsRunning());
    EXPECT_NEAR(edgePixel(c.endWidth), c.shape.screen.x, 0.5f);
  }
}

TEST(CameraSizer, ReachesTheEndOneOrTwoFramesAfterItsTime) {
  const struct {
    float totalTime;
    double frameSeconds;
  } cases[] = {{0.75f, 1.0 / 60}, {0.5f, 1.0 / 30}, {1.0f, 1.0 / 144}, {0.1f, 0.03}, {2.0f, 1.0 / 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.totalTime << " s at " << 1.0 / c.frameSeconds << " fps");
    CameraBed bed;
    Engine::TestLoop loop{bed.world, c.frameSeconds};
    loop.AddService(bed.timers);
    CameraSizer sizer(bed.camera, 1.0f, 2.0f, *bed.timers, loop.GetTime());
    sizer.Start(c.totalTime);
    float last = 1.0f;
    int frames = 0;
    while (sizer.IsRunning() && frames < 10000) {
      loop.Step();
      ++frames;
      EXPECT_GE(bed.camera.orthographicSize, last) << "never shrinks back";
      last = bed.camera.orthographicSize;
    }
    const double after = frames * c.frameSeconds - c.totalTime;
    EXPECT_EQ(bed.camera.orthographicSize, 2.0f);
    EXPECT_GT(after, 0.0);
    EXPECT_LE(after, 2 * c.frameSeconds + 1e-6) << frames << " frames";
  }
}

TEST(CameraSizer, StopsStartsOverAndIsDoneForOnceDisposed) {
  CameraBed bed;
  CameraSizer sizer(bed.camera, 4.0f, 8.0f, *bed.timers, bed.loop.GetTime());

  sizer.Start(0.0f);
  EXPECT_EQ(bed.camera.orthographicSize, 8.0f) << "no time: the end size at once";
  EXPECT_FALSE(sizer.IsRunning());
  sizer.Start(-1.0f);
  EXPECT_EQ(bed.camera.orthographicSize, 8.0f);

  sizer.Start(1.0f);
  bed.loop.Step(30);
  const float halfway = bed.camera.orthographicSize;
  EXPECT_GT(halfway, 5.5f);
  EXPECT_LT(halfway, 6.5f);
  sizer.Stop();
  bed.loop.Step(60);
  EXPECT_EQ(bed.camera.orthographicSize, halfway) << "stopped where it stood";

  sizer.Start(1.0f);
  EXPECT_EQ(bed.camera.orthographicSize, 4.0f) << "a new start begins at the start size";
  bed.loop.Step(10);
  // Paused: the game clock stands still, and so does the zoom once it has caught up with its one frame
  // of lag.
  bed.loop.GetTime().SetTimeScale(0.0f);
  bed.loop.Step();
  const float paused = bed.camera.orthographicSize;
  EXPECT_LT(paused, 5.0f);
  bed.loop.Step(100);
  EXPECT_EQ(bed.camera.orthographicSize, paused);
  bed.loop.GetTime().SetTimeScale(1.0f);
  bed.loop.Step(60);
  EXPECT_EQ(bed.camera.orthographicSize, 8.0f);

  sizer.Start(1.0f);
  bed.loop.Step(5);
  sizer.Dispose();
  EXPECT_FALSE(sizer.IsRunning());
  bed.camera.orthographicSize = 3.0f;
  sizer.Start(1.0f);
  bed.loop.Step(5);
  EXPECT_EQ(bed.camera.orthographicSize, 3.0f) << "a disposed sizer leaves the camera alone";
  sizer.Dispose();
}

TEST(CameraSizer, LerpClampsItsProgress) {
  CameraBed bed;
  CameraSizer sizer(bed.camera, 4.0f, 8.0f, *bed.timers, bed.loop.GetTime());
  const std::pair<float, float> cases[] = {
      {-1.0f, 4.0f}, {0.0f, 4.0f}, {0.25f, 5.0f}, {1.0f, 8.0f}, {3.0f, 8.0f}};
  for (const auto& [progress, size] : cases) {
    sizer.LerpCameraOrthoSize(progress);
    EXPECT_EQ(bed.camera.orthographicSize, size) << progress;
  }
}

}  // namespace
