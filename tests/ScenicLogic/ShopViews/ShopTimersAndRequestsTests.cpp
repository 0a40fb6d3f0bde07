// The chest countdown's texts, progress and end, the routing of screen requests to the windows that
// serve them, and the throttled HUD opener of the shop.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "CoreLogic/Shop/Data/ChestPackData.h"
#include "CoreLogic/Shop/IShopManager.h"
#include "Engine/Ui/Graphic.h"
#include "EventRecorder.h"
#include "HeadlessGame.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Meta/IMetaScreenData.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/ScreenRequestController.h"
#include "ScenicLogic/Meta/ShopScreen/TimerToOpen.h"
#include "ScenicLogic/WidgetFixture.h"

namespace TW::RH::Tests::ShopViews {
namespace {

namespace SL = TW::RH::ScenicLogic;
using CoreLogic::Shop::ShopType;

// Times left are counted in milliseconds, so a day is 86'400'000; the waits given to `Make` are in
// minutes instead.
constexpr int64_t kMinute = 60'000;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;

// Answers for "old_chest" alone. Any other id gets 0, the same as a wait that is over, so a timer
// that asked with the wrong id would fail the text checks instead of passing by chance.
class FakeShop final : public CoreLogic::Shop::IShopManager {
 public:
  void AddChestKey(CoreLogic::Shop::ChestKeyType, int32_t) override {}
  [[nodiscard]] int64_t TimeLeftToOpen(const std::string& packId) const override {
    return packId == "old_chest" ? left : 0;
  }
  // Milliseconds, and it stands still until a test writes it: advancing the loop does not count it
  // down. The timer holds the same object through `shop_`, so a new value shows at its next
  // refresh.
  int64_t left = 0;
};

class TimerToOpenTest : public WidgetTest {
 protected:
  // Set `shop_->left` before calling this: the tests read the text straight after it returns, with
  // no loop step between. The pack goes in before the services, so its id and wait are known once
  // `Inject` hands over the shop.
  SL::Meta::ShopScreen::TimerToOpen& Make(int32_t waitMinutes) {
    // One test may call this several times, so the localization is added once and reused.
    if (!localization_) localization_ = scenic_.AddLocalization();
    // The fill starts at 0, so the fractions expected later can only come from the timer. The
    // arrow has no widget because only its rotation is read.
    BuildInScreen(R"({"name": "Timer", "widgets": [{"type": "TimerToOpen", "text": "text",
        "imageProgress": "fill", "arrowProgress": "arrow"}], "children": [
        {"name": "text", "widgets": [{"type": "Text"}]},
        {"name": "fill", "widgets": [{"type": "Image", "fillAmount": 0}]}, {"name": "arrow"}]})");
    auto& timer = Widget<SL::Meta::ShopScreen::TimerToOpen>("Screen/Timer");
    auto pack = std::make_shared<CoreLogic::Shop::Data::ChestPackData>();
    pack->id_ = "old_chest";
    pack->TimeDelay = waitMinutes;
    timer.Initialize(pack);
    timer.Inject(localization_, shop_, scenic_.timers);
    return timer;
  }
  std::string Text() const { return scenic_.driver.Text("Screen/Timer/text"); }
  float Fill() { return Widget<Engine::Ui::Image>("Screen/Timer/fill").FillAmount(); }
  float Arrow() const { return scenic_.driver.Get("Screen/Timer/arrow").Rotation(); }

  std::shared_ptr<FakeShop> shop_ = std::make_shared<FakeShop>();
  std::shared_ptr<SL::Localization::LocalizationManager> localization_;
};

// The fill is the share of the wait already gone: with 1.5 of 8 hours left it is 1 - 1.5 / 8 =
// 0.8125. The first row drops its 40 minutes once days are shown, while the last keeps 30 hours as
// hours though they exceed a day.
TEST_F(TimerToOpenTest, LongWaitsReadDaysAndHoursAndShorterOnesTheirWholeHours) {
  struct Case {
    int32_t waitMinutes;
    int64_t left;
    std::string text;
    float fill;
  };
  // "{0}d {1}h" and "{0}h {1}m" in English.
  const std::vector<Case> cases = {
      {3 * 24 * 60, 2 * kDay + 5 * kHour + 40 * kMinute, "2d 5h", 0.2546f},
      {8 * 60, kHour + 30 * kMinute, "1h 30m", 0.8125f},
      {36 * 60, 30 * kHour, "30h 0m", 1.0f / 6.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    shop_->left = c.left;
    auto& timer = Make(c.waitMinutes);
    EXPECT_TRUE(scenic_.driver.IsActive("Screen/Timer"));
    EXPECT_EQ(Text(), c.text);
    EXPECT_NEAR(Fill(), c.fill, 1e-3f);
    // A full wait is one whole turn in the negative direction, not wrapped into 0 to 360: a fill
    // of 0.8125 gives -292.5 degrees.
    EXPECT_NEAR(Arrow(), c.fill * -360.0f, 0.5f);
    // The next pass builds another object at the same path, so this one has to be gone before the
    // lookups run again.
    timer.Owner().Destroy();
    scenic_.loop.Step();
  }
}

TEST_F(TimerToOpenTest, TheEndOfTheWaitIsToldOnceAndHidesTheCountdown) {
  shop_->left = 2 * 1000;
  auto& timer = Make(10);
  int finished = 0;
  auto subscription = timer.TimerFinished().Subscribe([&] { ++finished; });
  // Two seconds are left, but the text has no seconds and rounds down to zero minutes before the
  // wait has ended.
  EXPECT_EQ(Text(), "0h 0m");
  scenic_.loop.Advance(1.0);
  // Written after the first second's refresh, so the end goes unnoticed until the next one; hence
  // the count is still 0 on the line below.
  shop_->left = 0;
  EXPECT_EQ(finished, 0);
  scenic_.loop.Advance(1.0);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(scenic_.driver.IsActive("Screen/Timer"));
  // The time left stays 0 through these seconds, so a timer that reported on each refresh at zero
  // would raise the count.
  scenic_.loop.Advance(3.0);
  EXPECT_EQ(finished, 1) << "once per wait";
  // The refreshes go on while hidden: a new wait shows it again, on real time while paused.
  scenic_.world.GetTime().SetTimeScale(0.0f);
  shop_->left = 5 * kMinute;
  scenic_.loop.Advance(1.0);
  EXPECT_TRUE(scenic_.driver.IsActive("Screen/Timer"));
  EXPECT_EQ(Text(), "0h 5m");
}

// A double click on the throttled opener opens the shop once; the clock of its second is real time
// unless it says otherwise, so a paused game neither holds nor frees a game-time throttle.
TEST_F(WidgetTest, TheThrottledOpenerPassesOneClickASecondOnItsClock) {
  struct Case {
    const char* name;
    bool scaledTime;
    float timeScale;
    double gap;
    // Requests after both clicks: 1 means the second click was swallowed, 2 that both passed.
    size_t opened;
  };
  const Case cases[] = {
      {"real time, 0.5 s apart", false, 1.0f, 0.5, 1},
      {"real time, 1.1 s apart", false, 1.0f, 1.1, 2},
      {"real time while paused, 1.1 s apart", false, 0.0f, 1.1, 2},
      {"game time while paused, 1.1 s apart", true, 0.0f, 1.1, 1},
      {"game time, 1.1 s apart", true, 1.0f, 1.1, 2},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A name of its own gives each case a fresh opener, with no throttle running from the case
    // before.
    const std::string name = "Opener" + std::to_string(index++);
    BuildInScreen(R"({"name": ")" + name + R"(", "rect": {"size": [80, 80]}, "widgets": [{"type": "Image"},
        {"type": "Button"}, {"type": "LootBoxWindowOpenerWithThrottle", "shopTypes": [0, 2],
         "hasScaledTime": )" +
                  (c.scaledTime ? std::string("true") : std::string("false")) + "}]}");
    scenic_.world.GetTime().SetTimeScale(c.timeScale);
    // Recorded anew for each case, so the counts start from zero.
    EventRecorder<SL::Battle::BattleShowWindowEvent> requests(*scenic_.bus);
    ASSERT_TRUE(scenic_.driver.Click("Screen/" + name));
    scenic_.loop.Advance(c.gap);
    ASSERT_TRUE(scenic_.driver.Click("Screen/" + name));
    scenic_.loop.Step();
    const auto& opened = requests.Of<SL::Battle::BattleShowWindowEvent>();
    // Fatal on a mismatch, because the first element is read next and must exist.
    ASSERT_EQ(opened.size(), c.opened);
    const auto* data = dynamic_cast<const SL::Battle::Types::LootBoxWindowData*>(opened[0].windowData.get());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->ShopTypes, (std::vector<ShopType>{ShopType::ChestPack, ShopType::CoinPack}));
    EXPECT_TRUE(opened[0].CloseActive);
    // The scale is restored before the wait: at scale 0 no game time would pass, and a throttle on
    // game time would stay shut.
    scenic_.world.GetTime().SetTimeScale(1.0f);
    scenic_.loop.Advance(1.5);
  }
}

TEST(ScreenRequests, EachPresetOpensTheWindowThatServesIt) {
  using SL::Meta::ScreenRequestController;
  using Shop = SL::Meta::ShopMetaScreenData;
  // Only the default preset takes this list. The crystal and premium chest rows expect sections
  // that are not in it, so a preset naming its section is not filtered by what is unlocked.
  const std::vector<ShopType> unlocked = {ShopType::ChestPack, ShopType::CoinPack};
  struct Case {
    const SL::Meta::IMetaScreenData* request;
    std::string window;
    std::vector<ShopType> sections;
  };
  const std::vector<Case> cases = {
      {&Shop::SoftCurrency(), "LootBoxShopWindow", {ShopType::CrystalPack}},
      {&Shop::HardCurrency(), "LootBoxShopWindow", {ShopType::CoinPack}},
      {&Shop::Chests(), "LootBoxShopWindow", {ShopType::ChestPack}},
      {&Shop::PremiumChest(), "LootBoxShopWindow", {ShopType::PremiumChestPack}},
      {&Shop::Default(), "LootBoxShopWindow", unlocked},
      {&SL::Meta::InventoryMetaScreenData::Default(), "InventoryBattleWindow", {}},
      {&SL::Meta::InventoryMetaScreenData::Fusion(), "InventoryBattleWindow", {}},
      {&SL::Meta::TalentsMetaScreenData::Default(), "TalentsWindow", {}},
      {&SL::Meta::MainMetaScreenData::Default(), "", {}},
  };
  for (const Case& c : cases) {
    const auto data = ScreenRequestController::WindowDataFor(*c.request, unlocked);
    // No data means no window, which the main screen's row expects as an empty name.
    EXPECT_EQ(data ? data->WindowName() : std::string(), c.window);
    // The cast also gives null for empty data and for other windows, so the sections are compared
    // for shop rows alone.
    if (const auto* shop = dynamic_cast<const SL::Battle::Types::LootBoxWindowData*>(data.get())) {
      EXPECT_EQ(shop->ShopTypes, c.sections) << c.window;
    }
  }
}

TEST(ScreenRequests, ARequestOpensItsWindowOverTheActiveOneAndOneForTheActiveWindowIsDropped) {
  HeadlessGame game;
  ASSERT_NO_FATAL_FAILURE(game.WaitForStage());
  auto* windows = game.Host()
                      .World()
                      .FindObjectOfType<SL::Battle::UI::WindowManagement::BattleWindowManagementController>();
  ASSERT_NE(windows, nullptr);
  // Looks the active window up afresh on each call, so it can serve as the condition that
  // `RunUntil` polls.
  const auto activeIs = [&](std::type_index type) {
    return windows->ActiveWindow() != nullptr && windows->ActiveWindow()->DataType() == type;
  };
  auto& bus = *game.Host().Bus();
  bus.PushEvent(SL::Meta::Meta_ScreenRequestedEvent{&SL::Meta::TalentsMetaScreenData::Default()});
  ASSERT_TRUE(game.RunUntil([&] { return activeIs(typeid(SL::Battle::Types::TalentsWindowData)); }));
  bus.PushEvent(SL::Meta::Meta_ScreenRequestedEvent{&SL::Meta::TalentsMetaScreenData::Default()});
  // Read before the game runs on, while a request that had been accepted could still be waiting.
  EXPECT_EQ(windows->QueuedRequests(), 0u) << "the talents are already up";
  game.Run(10);
  EXPECT_TRUE(activeIs(typeid(SL::Battle::Types::TalentsWindowData)));

  // The talents are still open here and nothing closes them first, so the shop has to come up over
  // them.
  bus.PushEvent(SL::Meta::Meta_ScreenRequestedEvent{&SL::Meta::ShopMetaScreenData::SoftCurrency()});
  ASSERT_TRUE(game.RunUntil([&] { return activeIs(typeid(SL::Battle::Types::LootBoxWindowData)); }))
      << "a shortage of crystals opens the shop over the talents";
}

}  // namespace
}  // namespace TW::RH::Tests::ShopViews
