/*
 * Checks how the game adapts to the window it runs in: interface elements and layout padding move
 * out of unsafe screen edges, a full-screen area gives up room for an advertising banner, and the
 * camera zooms out over time. One set of window shapes runs through all three parts, with the
 * expected numbers written out per shape. Widgets are built by hand with the screen, safe area and
 * banner rules passed in as callables, or from a JSON template that takes them from the game's
 * services. They act at their first tick, so sides and services are set before a frame is run. The
 * camera tests step a game loop and read the orthographic size between frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Container/ServiceProvider.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/NoAds/NoAdsEvents.h"
#include "CoreLogic/WorldEvents.h"
#include "Engine/FrameLoop.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/Ui/UiTemplate.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "ScenicLogic/Advertisement/LocalAdvertisementProvider.h"
#include "ScenicLogic/Common/CameraUtils/CameraSizer.h"
#include "ScenicLogic/Common/UI/SafeArea/DeviceSafeArea.h"
#include "ScenicLogic/Common/UI/SafeArea/LayoutGroupOffset.h"
#include "ScenicLogic/Common/UI/SafeArea/SafePositionOffset.h"
#include "ScenicLogic/ScenicComponents.h"
#include "ScenicLogic/UI/Common/BannerUISizeFitter.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"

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
  // Left, bottom, width and height in pixels, measured from the bottom-left corner. The tablet's
  // area starts at 20 and reaches 20 + 1516 = 1536, the full height, so it is inset at the bottom
  // and not at the top.
  ScreenRect safeArea;
};

constexpr Shape kMonitor{"16:9 monitor", {1920, 1080}, {0, 0, 1920, 1080}};
constexpr Shape kTablet{"4:3 tablet, home bar", {2048, 1536}, {0, 20, 2048, 1516}};
// The right inset is implied: 2520 - (44.7 + 2441.3) = 34.
constexpr Shape kWide{"21:9 phone on its side, notch left", {2520, 1080}, {44.7f, 21, 2441.3f, 1059}};
// The notch is implied in the same way: 2400 - (63.2 + 2240.8) = 96 at the top.
constexpr Shape kTall{"tall phone, notch on top", {1080, 2400}, {0, 63.2f, 1080, 2240.8f}};

TEST(SafeArea, InsetsMoveElementsAndGrowPaddingAtEveryWindowShape) {
  const struct {
    Shape shape;
    // In the order left, right, top, bottom, which the paddings below share.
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

    const auto screen = [&] { return c.shape.screen; };
    const auto safe = [&] { return c.shape.safeArea; };
    Engine::Ui::UiSystem ui;
    Engine::Ui::Element& root = ui.CreateRoot("root");
    Engine::Ui::Element& leftTop = root.AddChild("leftTop");
    Engine::Ui::Element& rightBottom = root.AddChild("rightBottom");
    Engine::Ui::Element& still = root.AddChild("still");
    auto& groupLeftTop = root.AddChild("groupLeftTop").Add<Engine::Ui::VerticalLayoutGroup>();
    auto& groupRightBottom = root.AddChild("groupRightBottom").Add<Engine::Ui::VerticalLayoutGroup>();
    // Every element starts away from zero, so the checks also prove that an inset is added to the
    // existing position instead of replacing it.
    for (Engine::Ui::Element* e : {&leftTop, &rightBottom, &still}) e->SetAnchoredPosition({100, -50});
    for (auto* g : {&groupLeftTop, &groupRightBottom}) g->SetPadding({10, 10, 10, 10});

    // Sides and sources must be in place before the first tick, because the offset is applied
    // once. Both widget kinds share this base, so one helper configures them all.
    const auto offset = [&](BaseSafePosition& widget, HorizontalOffsetSide h, VerticalOffsetSide v) {
      widget.horizontal = h;
      widget.vertical = v;
      widget.SetScreen(screen, safe);
    };
    offset(leftTop.Add<SafePositionOffset>(), HorizontalOffsetSide::Left, VerticalOffsetSide::Top);
    offset(rightBottom.Add<SafePositionOffset>(), HorizontalOffsetSide::Right, VerticalOffsetSide::Bottom);
    offset(still.Add<SafePositionOffset>(), HorizontalOffsetSide::None, VerticalOffsetSide::None);
    offset(groupLeftTop.Owner().Add<LayoutGroupOffset>(), HorizontalOffsetSide::Left,
           VerticalOffsetSide::Top);
    offset(groupRightBottom.Owner().Add<LayoutGroupOffset>(), HorizontalOffsetSide::Right,
           VerticalOffsetSide::Bottom);
    // Ticks the widgets without a layout pass; anchored positions and paddings are read directly
    // and need none.
    const auto frame = [&] { ui.TickWidgets(1.0f / 60.0f); };
    frame();

    // An inset pushes away from its edge, and y grows upwards: left adds to x, right takes from x,
    // top lowers y, bottom raises it. On the wide phone the left-top element goes to (144.7, -50)
    // and the right-bottom one to (66, -29).
    EXPECT_NEAR(leftTop.AnchoredPosition().x, 100 + c.insets.left, 1e-3f);
    EXPECT_NEAR(leftTop.AnchoredPosition().y, -50 - c.insets.top, 1e-3f);
    EXPECT_NEAR(rightBottom.AnchoredPosition().x, 100 - c.insets.right, 1e-3f);
    EXPECT_NEAR(rightBottom.AnchoredPosition().y, -50 + c.insets.bottom, 1e-3f);
    EXPECT_EQ(still.AnchoredPosition(), Vector2(100, -50)) << "None on both axes moves nothing";
    const auto samePadding = [](const Engine::Ui::Padding& p, const Engine::Ui::Padding& q) {
      return p.left == q.left && p.right == q.right && p.top == q.top && p.bottom == q.bottom;
    };
    // Exact comparison works because grown padding is cut to whole units: on the tall phone 10 +
    // 63.2 gives 73.
    EXPECT_TRUE(samePadding(groupLeftTop.GetPadding(), c.leftTop));
    EXPECT_TRUE(samePadding(groupRightBottom.GetPadding(), c.rightBottom));

    // Applied once: later frames leave everything where it is.
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_NEAR(leftTop.AnchoredPosition().x, 100 + c.insets.left, 1e-3f);
    EXPECT_TRUE(samePadding(groupLeftTop.GetPadding(), c.leftTop));
  }
}

TEST(SafeArea, WithoutASafeAreaSourceTheWholeScreenIsSafe) {
  Engine::Ui::UiSystem ui;
  Engine::Ui::Element& panel = ui.CreateRoot("root").AddChild("panel");
  auto& offset = panel.Add<SafePositionOffset>();
  // Both sides are set, so any inset wrongly derived from the missing source would move the panel.
  offset.horizontal = HorizontalOffsetSide::Right;
  offset.vertical = VerticalOffsetSide::Top;
  offset.SetScreen([] { return Vector2(800, 600); });
  ui.TickWidgets(1.0f / 60.0f);
  EXPECT_EQ(panel.AnchoredPosition(), Vector2(0, 0));
}

// From a template, the offsets read their sides and take the screen and the device's safe area from the
// game's services at their first frame: the interface's screen, and a report of a notch on the left.
TEST(SafeArea, TemplateOffsetsMeasureTheInterfacesScreenAndTheDevicesReport) {
  Tests::ScenicTestWorld tw(Tests::ContentDir());
  const Engine::Ui::WidgetRegistry widgets = ScenicLogic::WidgetTypes();
  tw.ui->SetScreen({2520, 1080});
  // Built from the screen passed in: at 2520 x 1080 this is 2441.3 wide and 1059 high, the same
  // area as the wide phone above. A widget measuring some other screen would miss the numbers
  // below.
  tw.services.AddInstance(std::make_shared<const DeviceSafeArea>([](Vector2 screen) {
    return ScreenRect{44.7f, 21, screen.x - 44.7f - 34, screen.y - 21};
  }));
  // The safe area and the screen size are registered before the services are installed, and the
  // template is built after that.
  tw.Install();
  const nlohmann::json hud = {
      {"name", "Hud"},
      {"children",
       {{{"name", "Pause"},
         {"rect", {{"position", {-24, -24}}}},
         {"widgets", {{{"type", "SafePositionOffset"}, {"horizontal", "Right"}, {"vertical", "Top"}}}}},
        {{"name", "Menu"},
         {"widgets",
          {{{"type", "VerticalLayoutGroup"}},
           {{"type", "LayoutGroupOffset"}, {"horizontal", "Left"}, {"vertical", "Bottom"}}}}}}}};
  Engine::Ui::Element& root = tw.ui->AddRoot(Engine::Ui::BuildElement(hud, widgets));
  EXPECT_EQ(root.Find("Pause")->AnchoredPosition(), Vector2(-24, -24))
      << "nothing moves before the first frame";
  tw.loop.Step();
  EXPECT_NEAR(root.Find("Pause")->AnchoredPosition().x, -24 - 34, 1e-3f);
  EXPECT_NEAR(root.Find("Pause")->AnchoredPosition().y, -24, 1e-3f) << "no inset at the top";
  // The template sets no padding, so the group starts at 0: the left becomes 44.7 cut to 44, the
  // bottom 21. The right stays 0 despite the inset of 34, because the widget was told Left.
  const Engine::Ui::Padding padding = root.Find("Menu")->Get<Engine::Ui::LayoutGroup>()->GetPadding();
  EXPECT_EQ(padding.left, 44.0f);
  EXPECT_EQ(padding.bottom, 21.0f);
  EXPECT_EQ(padding.right, 0.0f);

  // Top is a valid vertical side but not a horizontal one. The error has to surface while the
  // template is built, not at the first frame.
  const nlohmann::json bad = {{"name", "Bad"},
                              {"widgets", {{{"type", "SafePositionOffset"}, {"horizontal", "Top"}}}}};
  EXPECT_THROW((void)Engine::Ui::BuildElement(bad, widgets), std::exception) << "Top is no horizontal side";
}

// A full-screen area under a root that covers the screen, as the interface lays it out.
struct BannerBed {
  explicit BannerBed(const Shape& shape, float pixelsPerUnit) {
    // The shape is in pixels, while everything below is in canvas units, pixels divided by
    // pixelsPerUnit.
    ui.SetScreen(shape.screen, pixelsPerUnit);
    root = &ui.CreateRoot("Hud");
    area = &root->AddChild("area");
    // Stretched over the whole root, so the size delta is added to the root's size: on the monitor
    // the width is 1920 - 40 = 1880, running from 20 to 1900.
    area->SetAnchors({0, 0}, {1, 1});
    area->SetPivot({0.5f, 0.5f});
    // Horizontal edges 20 units in from each side; the fitter must keep them.
    area->SetSizeDelta({-40, 0});
    area->SetAnchoredPosition({0, 0});
  }
  // A fitter on `element` (the area unless told), on the bed's bus, rules and screen.
  BannerUISizeFitter& AddFitter(Engine::Ui::Element* element = nullptr) {
    // Both callables capture this bed by pointer, so the bed must stay in place while the fitter
    // lives. They read the rule and the screen at the moment of the call, which lets a test change
    // either one halfway.
    auto& fitter = (element ? *element : *area).Add<BannerUISizeFitter>();
    fitter.SetServices(
        bus,
        [this] {
          ++asks;
          return allowed;
        },
        [this] { return ui.ScreenPixels() / ui.PixelsPerUnit(); });
    return fitter;
  }
  // One frame of the interface: a fitter starts at its first.
  void Frame() {
    // Widgets tick before layout, so a rectangle the fitter changes is laid out within the same
    // frame.
    ui.TickWidgets(1.0f / 60.0f);
    ui.Layout();
  }
  // The area's edges in the root's space (canvas units, origin bottom-left).
  [[nodiscard]] float Bottom() const { return area->LocalPosition().y + area->LocalRect().min.y; }
  [[nodiscard]] float Top() const { return area->LocalPosition().y + area->LocalRect().max.y; }
  [[nodiscard]] float Left() const { return area->LocalPosition().x + area->LocalRect().min.x; }
  [[nodiscard]] float Right() const { return area->LocalPosition().x + area->LocalRect().max.x; }

  Engine::Ui::UiSystem ui;
  Engine::Ui::Element* root = nullptr;
  Engine::Ui::Element* area = nullptr;
  std::shared_ptr<CoreLogic::Events::EventManager> bus = std::make_shared<CoreLogic::Events::EventManager>();
  bool allowed = false;
  int asks = 0;  // how often a fitter asked the rules
};

// 15% of 260 is 39, which is raised to the minimum of 50.
constexpr Shape kStrip{"wide strip", {1280, 260}, {0, 0, 1280, 260}};
// 15% of 480 is 72, inside the limits. At 2 pixels a unit the canvas is 240 high, 15% is 36, and
// the minimum of 50 applies.
constexpr Shape kShortWindow{"short window", {1280, 480}, {0, 0, 1280, 480}};

// The banner's room follows the screen's height as an adaptive banner's does: 15% of it, between 50 and 90
// canvas units.
TEST(BannerUISizeFitter, TheAreaEndsAboveTheBannerAtEveryWindowShape) {
  const struct {
    Shape shape;
    // The limits hold in canvas units, so this changes the result: the tablet's 1536 pixels become
    // 768 units, 15% of that is 115.2, and the maximum of 90 applies.
    float pixelsPerUnit;
    Vector2 canvas;  // the root's size in canvas units
    float banner;    // the banner's height there
  } cases[] = {
      {kMonitor, 1.0f, {1920, 1080}, 90},   {kTablet, 2.0f, {1024, 768}, 90},
      {kWide, 1.0f, {2520, 1080}, 90},      {kTall, 1.0f, {1080, 2400}, 90},
      {kStrip, 1.0f, {1280, 260}, 50},      {kShortWindow, 1.0f, {1280, 480}, 72},
      {kShortWindow, 2.0f, {640, 240}, 50},
  };
  for (const auto& c : cases) {
    for (const bool allowed : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.shape.name << " at " << c.pixelsPerUnit << " pixels a unit"
                                      << (allowed ? ", banner allowed" : ", no banner"));
      BannerBed bed(c.shape, c.pixelsPerUnit);
      bed.allowed = allowed;
      const BannerUISizeFitter& fitter = bed.AddFitter();
      bed.Frame();
      // The height is reported whether or not a banner is allowed; the rules decide only if the
      // area gives it up.
      EXPECT_NEAR(fitter.BannerHeight(), c.banner, 1e-3f);
      EXPECT_NEAR(bed.Bottom(), allowed ? c.banner : 0.0f, 1e-3f);
      EXPECT_NEAR(bed.Top(), c.canvas.y, 1e-3f) << "the upper edge stays at the top";
      // The fitter may change the vertical edges alone. Resetting the whole size delta would lose
      // these 20-unit margins.
      EXPECT_NEAR(bed.Left(), 20.0f, 1e-3f);
      EXPECT_NEAR(bed.Right(), c.canvas.x - 20.0f, 1e-3f);
    }
  }
}

// A window's root has no parent to be anchored in: it is fitted into the screen, and when the window is
// resized (the interface stretches every root over the new screen) the room follows the new height.
TEST(BannerUISizeFitter, AWindowsRootEndsAboveTheBannerAndFollowsAResizedScreen) {
  BannerBed bed(kMonitor, 1.0f);
  bed.allowed = true;
  bed.AddFitter(bed.root);
  bed.Frame();
  // The root's own edges in canvas units, without going through a parent's space.
  const auto edges = [&bed] {
    const Engine::Ui::Rect rect = bed.root->LocalRect();
    const Vector2 at = bed.root->LocalPosition();
    return Engine::Ui::Rect{at + rect.min, at + rect.max};
  };
  EXPECT_EQ(edges().min, Vector2(0, 90));
  EXPECT_EQ(edges().max, Vector2(1920, 1080));
  EXPECT_NEAR(bed.Bottom(), 0.0f, 1e-3f) << "its children lie in the room left";
  // Children measure from the root's raised lower edge, so the area now spans 0 to 1080 - 90 =
  // 990.
  EXPECT_NEAR(bed.Top(), 990.0f, 1e-3f);

  // No event is pushed for the resize; the fitter has to notice the new screen during the next
  // frame and work out the height again, here 50 instead of 90.
  bed.ui.SetScreen(kStrip.screen);
  bed.Frame();
  EXPECT_EQ(edges().min, Vector2(0, 50));
  EXPECT_EQ(edges().max, Vector2(1280, 260));
  bed.allowed = false;
  // The edges are checked with no frame in between, so the fitter must respond inside PushEvent.
  bed.bus->PushEvent(CoreLogic::LevelChangedEvent{.OldLevel = 3, .NewLevel = 4});
  EXPECT_EQ(edges().min, Vector2(0, 0));
  EXPECT_EQ(edges().max, Vector2(1280, 260));
  // The resize must not bring the banner's room back: the last answer was no, and the root has to
  // fill the larger screen completely.
  bed.ui.SetScreen(kMonitor.screen);
  bed.Frame();
  EXPECT_EQ(edges().max, Vector2(1920, 1080)) << "no room kept on the new screen either";
  EXPECT_EQ(edges().min, Vector2(0, 0));

  // Without a screen to measure, a root is left as the interface laid it out.
  BannerBed blind(kMonitor, 1.0f);
  // The rules would allow a banner here, but the screen callable is empty, so there is nothing to
  // fit the root to.
  blind.root->Add<BannerUISizeFitter>().SetServices(nullptr, [] { return true; }, {});
  blind.Frame();
  EXPECT_EQ(blind.root->SizeDelta(), Vector2(1920, 1080));
  EXPECT_EQ(blind.root->AnchoredPosition(), Vector2(0, 0));
}

TEST(BannerUISizeFitter, FollowsLevelChangesAndTheNoAdsPurchase) {
  BannerBed bed(kTall, 1.0f);
  BannerUISizeFitter& fitter = bed.AddFitter();
  bed.Frame();
  EXPECT_NEAR(bed.Bottom(), 0.0f, 1e-3f) << "below the banner's start level";

  // A level change that reaches the banner's start level shrinks the area on that change.
  bed.bus->PushEvent(CoreLogic::LevelChangedEvent{.OldLevel = 2, .NewLevel = 3});
  // The levels in the event do not decide anything. The fitter asks the rules again, and the next
  // push shrinks the area because the answer has changed.
  EXPECT_NEAR(bed.Bottom(), 0.0f, 1e-3f) << "the rules still say no";
  bed.allowed = true;
  bed.bus->PushEvent(CoreLogic::LevelChangedEvent{.OldLevel = 3, .NewLevel = 4});
  EXPECT_NEAR(bed.Bottom(), 90.0f, 1e-3f);

  // The no-ads event while banners are still allowed changes nothing; once bought, the full height returns.
  bed.bus->PushEvent<CoreLogic::NoAds::NoAdsInAppActivatedEvent>();
  EXPECT_NEAR(bed.Bottom(), 90.0f, 1e-3f);
  bed.allowed = false;
  // Handled like a level change: the event is a reason to ask the rules again, not proof that
  // banners are off.
  bed.bus->PushEvent<CoreLogic::NoAds::NoAdsInAppActivatedEvent>();
  EXPECT_NEAR(bed.Bottom(), 0.0f, 1e-3f);
  EXPECT_NEAR(bed.Top(), 2400.0f, 1e-3f);

  // A direct call overrides the rules, which still say no at this point, and the next frame does
  // not ask them again.
  fitter.SetBannerActive(true);
  EXPECT_NEAR(bed.Bottom(), 90.0f, 1e-3f);
  bed.Frame();
  EXPECT_NEAR(bed.Bottom(), 90.0f, 1e-3f) << "kept from frame to frame";
  fitter.SetBannerActive(false);
  EXPECT_NEAR(bed.Bottom(), 0.0f, 1e-3f);
  // The first value is the room at the top, the second at the bottom: 2400 - 30 = 2370 and 50.
  fitter.ChangeRectTransformPadding(30.0f, 50.0f);
  EXPECT_NEAR(bed.Top(), 2370.0f, 1e-3f);
  EXPECT_NEAR(bed.Bottom(), 50.0f, 1e-3f);

  // Gone with its element, it no longer listens.
  bed.area->Destroy();
  // The removal is completed by ending the frame before the count is taken. From here on the test
  // reads the counter and no longer touches the area.
  bed.ui.EndFrame();
  const int asks = bed.asks;
  bed.allowed = true;
  bed.bus->PushEvent(CoreLogic::LevelChangedEvent{.OldLevel = 4, .NewLevel = 5});
  EXPECT_EQ(bed.asks, asks);
}

// With a null bus the fitter cannot hear level changes or purchases, but it still asks the rules
// at its start. 15% of 1000 is 150, capped at 90, which leaves 910.
TEST(BannerUISizeFitter, WithoutABusOnlyTheStartAndDirectCallsCount) {
  Engine::Ui::UiSystem ui;
  ui.SetScreen({1000, 1000});
  Engine::Ui::Element& area = ui.CreateRoot("root").AddChild("area");
  area.SetAnchors({0, 0}, {1, 1});
  area.SetSizeDelta({0, 0});
  auto& fitter = area.Add<BannerUISizeFitter>();
  fitter.SetServices(
      nullptr, [] { return true; }, [] { return Vector2(1000, 1000); });
  ui.TickWidgets(1.0f / 60.0f);
  ui.Layout();
  EXPECT_NEAR(area.Size().y, 1000.0f - 90.0f, 1e-3f);
  fitter.SetBannerActive(false);
  // Size() is read after a layout pass, so the change made by the direct call is laid out first.
  ui.Layout();
  EXPECT_NEAR(area.Size().y, 1000.0f, 1e-3f);
}

// From a template, on the game's services: the bus, and the advertising rules, which allow no banner
// here (no country has been looked up), so the area keeps its full height and the provider's banner is off.
TEST(BannerUISizeFitter, TemplateFitterAsksTheAdvertisingRulesAndFollowsTheBus) {
  Tests::ScenicTestWorld tw(Tests::ContentDir());
  tw.ui->SetScreen({1280, 720});
  auto provider = std::make_shared<ScenicLogic::Advertisement::LocalAdvertisementProvider>();
  // Switched on beforehand, so that finding it off later proves the rules were applied to the
  // provider.
  provider->SetBannerEnabled(true);
  // The advertising options are there (banners are asked about at all); no country is.
  auto common = std::make_shared<CoreLogic::Defaults::Data::CommonData>();
  common->AdvertisingData() = CoreLogic::Advertisement::AdvertisingOptionsData{};
  CoreLogic::Container::ServiceCollection rulesServices;
  rulesServices.AddInstance(std::make_shared<CoreLogic::Defaults::DefsManager>(
      tw.saves, nullptr, tw.bus, common, nullptr, nullptr, nullptr, nullptr));
  // The rules get a small container of their own, apart from the game's services; the finished
  // advertising manager is what joins those.
  const auto rules = CoreLogic::Container::ServiceProvider::Build(rulesServices);
  auto ads = std::make_shared<CoreLogic::Advertisement::AdvertisementManager>(
      tw.saves, nullptr, tw.bus, CoreLogic::Advertisement::AdvertisementManager::Services::From(rules));
  // The provider is attached before the services are installed, so it is in place when the
  // fitter's start asks about banners.
  ads->SetProvider(provider);
  tw.services.AddInstance(ads);
  tw.Install();
  const nlohmann::json hud = {{"name", "Hud"},
                              {"children",
                               {{{"name", "Controls"},
                                 {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"size", {0, 0}}}},
                                 {"widgets", {{{"type", "BannerUISizeFitter"}}}}}}}};
  Engine::Ui::Element& root = tw.ui->AddRoot(Engine::Ui::BuildElement(hud, ScenicLogic::WidgetTypes()));
  Engine::Ui::Element& controls = *root.Find("Controls");
  // Asked for before the first frame, the banner is overruled by the fitter's start. The same call
  // after the start, further down, does take effect.
  controls.Get<BannerUISizeFitter>()->SetBannerActive(true);
  tw.loop.Step();
  EXPECT_NEAR(controls.Size().y, 720.0f, 1e-3f) << "its start asked the rules, which said no";
  EXPECT_FALSE(provider->BannerEnabled());
  controls.Get<BannerUISizeFitter>()->SetBannerActive(true);
  tw.loop.Step();
  // 15% of 720 is 108, capped at 90, which leaves 630.
  EXPECT_NEAR(controls.Size().y, 720.0f - 90.0f, 1e-3f) << "the screen's height from the interface";
  tw.bus->PushEvent(CoreLogic::LevelChangedEvent{.OldLevel = 1, .NewLevel = 2});
  tw.loop.Step();
  EXPECT_NEAR(controls.Size().y, 720.0f, 1e-3f) << "a level change asks again";
}

// ---- camera sizing -------------------------------------------------------------------------------

struct CameraBed {
  CameraBed() { loop.AddService(timers); }
  // The declaration order matters: the loop is built on the world, and the timers on the loop's
  // clock.
  Engine::World world;
  Engine::TestLoop loop{world};
  std::shared_ptr<Engine::Timers::TimerService> timers =
      std::make_shared<Engine::Timers::TimerService>(loop.GetTime());
  Engine::Rendering::Camera camera = [] {
    // The camera looks straight down from a height of 20. The up direction has to be z, because y
    // would run along the line of sight.
    auto c = Engine::Rendering::Camera::LookAt({0, 20, 0}, {0, 0, 0}, {0, 0, 1});
    c.orthographic = true;
    // Differs from every size the tests give a sizer, so a size written by the sizer can be told
    // from the untouched one.
    c.orthographicSize = 3.0f;
    return c;
  }();
};

TEST(CameraSizer, ZoomsOutFromSeventyPercentAtEveryWindowShape) {
  const struct {
    Shape shape;
    // The orthographic size is half the picture's height, so the width is 2 x size x aspect: on
    // the monitor 14 x 1920 / 1080 = 24.8889, on the tall phone 14 x 1080 / 2400 = 6.3.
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
      // Half the width to the right of the centre should land on the last pixel column. The
      // distance of 20 along the view does not matter in an orthographic projection.
      const auto point =
          bed.camera.position + bed.camera.Forward() * 20.0f + bed.camera.Right() * (width / 2);
      return bed.camera.WorldToScreen(point, c.shape.screen)->x;
    };
    sizer.Start(0.75f);
    // The start size is set inside Start(), before any frame runs.
    EXPECT_EQ(bed.camera.orthographicSize, 7.0f);
    EXPECT_NEAR(edgePixel(c.startWidth), c.shape.screen.x, 0.5f);
    bed.loop.Step();
    EXPECT_EQ(bed.camera.orthographicSize, 7.0f) << "the first frame keeps the start size";
    bed.loop.Step();
    EXPECT_GT(bed.camera.orthographicSize, 7.0f);
    // 1 + 1 + 43 = 45 frames of 1/60 s make exactly 0.75 s. The zoom runs one frame behind the
    // clock, so it is still short of its end size.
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
    // The longest case needs under 150 frames; the limit stops a sizer that does not finish from
    // hanging the run.
    while (sizer.IsRunning() && frames < 10000) {
      loop.Step();
      ++frames;
      EXPECT_GE(bed.camera.orthographicSize, last) << "never shrinks back";
      last = bed.camera.orthographicSize;
    }
    // The overshoot past the requested time, which has to be above zero and at most two frames.
    // For 0.1 s at 0.03 s a frame, three frames reach 0.09, so the end may come at frame 4 (0.02
    // over) or frame 5 (0.05 over).
    const double after = frames * c.frameSeconds - c.totalTime;
    EXPECT_EQ(bed.camera.orthographicSize, 2.0f);
    EXPECT_GT(after, 0.0);
    EXPECT_LE(after, 2 * c.frameSeconds + 1e-6) << frames << " frames";
  }
}

TEST(CameraSizer, StopsStartsOverAndIsDoneForOnceDisposed) {
  CameraBed bed;
  CameraSizer sizer(bed.camera, 4.0f, 8.0f, *bed.timers, bed.loop.GetTime());

  // A zero or negative time has no progress to run through, so the end size is set within the call
  // and the sizer does not count as running.
  sizer.Start(0.0f);
  EXPECT_EQ(bed.camera.orthographicSize, 8.0f) << "no time: the end size at once";
  EXPECT_FALSE(sizer.IsRunning());
  sizer.Start(-1.0f);
  EXPECT_EQ(bed.camera.orthographicSize, 8.0f);

  sizer.Start(1.0f);
  bed.loop.Step(30);
  const float halfway = bed.camera.orthographicSize;
  // 30 of 60 frames is the middle, 4 + 4 x 0.5 = 6. The half unit either way leaves room for the
  // lag.
  EXPECT_GT(halfway, 5.5f);
  EXPECT_LT(halfway, 6.5f);
  sizer.Stop();
  bed.loop.Step(60);
  EXPECT_EQ(bed.camera.orthographicSize, halfway) << "stopped where it stood";

  // Starting over does not resume from where Stop() left the camera.
  sizer.Start(1.0f);
  EXPECT_EQ(bed.camera.orthographicSize, 4.0f) << "a new start begins at the start size";
  bed.loop.Step(10);
  // Paused: the game clock stands still, and so does the zoom once it has caught up with its one frame
  // of lag.
  bed.loop.GetTime().SetTimeScale(0.0f);
  // One frame with the clock stopped lets the lagging step land; the size is recorded after it and
  // must then hold for 100 frames. About 10 of 60 frames have passed, so it is near 4.7.
  bed.loop.Step();
  const float paused = bed.camera.orthographicSize;
  EXPECT_LT(paused, 5.0f);
  bed.loop.Step(100);
  EXPECT_EQ(bed.camera.orthographicSize, paused);
  bed.loop.GetTime().SetTimeScale(1.0f);
  // The 10 frames before the pause count, so 60 more carry the zoom past its full second.
  bed.loop.Step(60);
  EXPECT_EQ(bed.camera.orthographicSize, 8.0f);

  sizer.Start(1.0f);
  bed.loop.Step(5);
  sizer.Dispose();
  EXPECT_FALSE(sizer.IsRunning());
  // Start() would normally set the camera to 4 at once. A size of 3 that survives shows that
  // disposal is final, unlike Stop(), after which a new start works.
  bed.camera.orthographicSize = 3.0f;
  sizer.Start(1.0f);
  bed.loop.Step(5);
  EXPECT_EQ(bed.camera.orthographicSize, 3.0f) << "a disposed sizer leaves the camera alone";
  // Disposing a second time must be harmless.
  sizer.Dispose();
}

TEST(CameraSizer, LerpClampsItsProgress) {
  CameraBed bed;
  CameraSizer sizer(bed.camera, 4.0f, 8.0f, *bed.timers, bed.loop.GetTime());
  const std::pair<float, float> cases[] = {
      {-1.0f, 4.0f}, {0.0f, 4.0f}, {0.25f, 5.0f}, {1.0f, 8.0f}, {3.0f, 8.0f}};
  for (const auto& [progress, size] : cases) {
    // Sets the camera directly, with no Start() and no frame. The size is 4 + (8 - 4) x progress,
    // so 0.25 gives 5; -1 is held at 4 and 3 at 8, which keeps a late frame from zooming past the
    // end.
    sizer.LerpCameraOrthoSize(progress);
    EXPECT_EQ(bed.camera.orthographicSize, size) << progress;
  }
}

}  // namespace
