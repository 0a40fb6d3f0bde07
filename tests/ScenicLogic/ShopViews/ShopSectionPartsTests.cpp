// The parts of the shop's sections that stand alone: crossed-out prices read from the store's price
// texts, crystal amounts in millions, the information views' entrance, and the premium chest stage.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "EventRecorder.h"
#include "ScenicLogic/Meta/IMetaScreenData.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/ShopScreen/CrystalPackViews.h"
#include "ScenicLogic/Meta/ShopScreen/PackScrollView.h"
#include "ScenicLogic/Meta/ShopScreen/PremiumChestOpenViews.h"
#include "ScenicLogic/Meta/ShopScreen/PremiumChestViews.h"
#include "ScenicLogic/Meta/ShopScreen/PriceText.h"
#include "ScenicLogic/Meta/ShopScreen/ShopInfoViewBase.h"
#include "ScenicLogic/Meta/UI/Screens/ShopScreen/Events/ShopScreenEvents.h"
#include "ScenicLogic/WidgetFixture.h"

namespace TW::RH::Tests::ShopViews {
namespace {

namespace SL = TW::RH::ScenicLogic;
using SL::Meta::ShopScreen::CrystalPackSlotView;
using SL::Meta::ShopScreen::MultipliedPriceText;
using SL::Meta::ShopScreen::PremiumChestInfoView;
using SL::Meta::ShopScreen::PriceBeforeDiscountText;

// Each row holds a store price text, a multiplier and the text expected back. The result keeps the
// currency sign on its side, the decimal mark, the grouping mark and the count of decimals:
// 1.234,50 € doubled stays in that form as 2.469,00 €, US$ 2.5 gives one decimal and ¥120 gives
// none. A text without a number gives no value instead of a zero price, so the caller can tell
// that there is nothing to cross out.
TEST(PriceText, TheOldPriceIsWrittenInTheStoresStyleInPlaceOfTheNumber) {
  struct Case {
    std::string price;
    double multiplier;
    std::optional<std::string> old;
  };
  // The rows with \xC2\xA0 group their thousands with a no-break space in UTF-8. Their literals
  // are split right after it because a hex escape takes in every hex digit that follows: joined,
  // \xA0234 would be read as one escape too large for a char.
  const std::vector<Case> cases = {
      {"$4.99", 2.0, "$9.98"},
      {"4,99 €", 2.0, "9,98 €"},
      {"1 234,50 €", 2.0, "2 469,00 €"},
      {"1\xC2\xA0"
       "234,50 €",
       2.0,
       "2\xC2\xA0"
       "469,00 €"},
      {"1,234.50 $", 2.0, "2,469.00 $"},
      {"1.234,50 €", 2.0, "2.469,00 €"},
      {"0,99 $", 2.0, "1,98 $"},
      {"¥120", 2.0, "¥240"},
      {"¥120", 1.5, "¥180"},
      {"9,99 $", 1.5, "14,98 $"},  // 14.985 to the hundredth, half to even
      {"US$ 2.5", 2.0, "US$ 5.0"},
      {"Free", 2.0, std::nullopt},
      {"", 2.0, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MultipliedPriceText(c.price, c.multiplier), c.old) << c.price << " x" << c.multiplier;
}

// The old price is the price divided by the part left after the discount: 4.99 / 0.80 = 6.2375,
// written $6.24, and 4.99 / 0.50 = 9.98. A discount of 100 would divide by zero, and 0 or a
// negative one leaves no higher price to show, so these give no value.
TEST(PriceText, AnOffersOldPriceUndoesItsDiscountOnlyBetweenNoneAndAll) {
  struct Case {
    double discount;
    std::optional<std::string> old;
  };
  const std::vector<Case> cases = {
      {20.0, "$6.24"}, {50.0, "$9.98"}, {0.0, std::nullopt}, {100.0, std::nullopt}, {-10.0, std::nullopt}};
  for (const Case& c : cases)
    EXPECT_EQ(PriceBeforeDiscountText("$4.99", c.discount), c.old) << c.discount << " %";
  EXPECT_EQ(PriceBeforeDiscountText("no price", 50.0), std::nullopt);
  // 1.99 / 0.34 = 5.8529, so the text reads 5,85 with the comma and the trailing sign of the price
  // it came from.
  EXPECT_EQ(PriceBeforeDiscountText("1,99 $", 66.0), "5,85 $");
  EXPECT_EQ(PriceBeforeDiscountText("$1,234.50", 50.0), "$2,469.00");
}

// The text holds both marks and a second number on purpose. The comma before the last two digits
// is the decimal mark, the dot is the grouping, and the 2 at the end must not join or replace the
// first number.
TEST(PriceText, TheNumberIsTheFirstOneOfTheTextWithItsMarks) {
  const std::string text = "US$ 1.234,56 per pack 2";
  const std::optional<SL::Meta::ShopScreen::PriceNumber> number = SL::Meta::ShopScreen::FindPriceNumber(text);
  // This has to be an assertion that ends the test, because the lines below read through the
  // optional.
  ASSERT_TRUE(number.has_value());
  EXPECT_EQ(number->Cents, 123456);
  EXPECT_EQ(number->DecimalMark, ',');
  EXPECT_EQ(number->Grouping, ".");
  // Begin and Length cut the number out of the text with its marks and without the currency or the
  // space around it. That is what lets a new number be written in the same place.
  EXPECT_EQ(text.substr(number->Begin, number->Length), "1.234,56");
  EXPECT_FALSE(SL::Meta::ShopScreen::FindPriceNumber("$").has_value());
}

// One below ten million is still written out in full; from ten million on the amount is in
// millions with one decimal. The decimal goes when the millions are exact, as in 10M, but not when
// rounding makes it zero: 12.96 million reads 13.0M.
TEST(CrystalAmounts, TenMillionAndMoreReadInMillions) {
  const std::vector<std::pair<int64_t, std::string>> cases = {
      {0, "0"}, {9'999'999, "9999999"}, {10'000'000, "10M"}, {12'500'000, "12.5M"}, {12'960'000, "13.0M"}};
  for (const auto& [amount, text] : cases)
    EXPECT_EQ(CrystalPackSlotView::GetConvertedRewardString(amount), text);
  // Percentages drop an empty decimal too: 12.5 keeps it and 40.0 reads 40%.
  EXPECT_EQ(PremiumChestInfoView::PercentText(12.5f), "12.5%");
  EXPECT_EQ(PremiumChestInfoView::PercentText(40.0f), "40%");
}

// ---- the information views' entrance -------------------------------------------------------------

class InfoViewEntrance : public WidgetTest {
 protected:
  // Builds an information view with a close button and the given extra children, and returns it
  // hidden. The argument is raw JSON put straight after the close button's object, so it must be
  // empty or start with a comma. The reference lasts until view_ is replaced.
  SL::Meta::ShopScreen::ShopInfoViewBase& Make(const std::string& elements) {
    BuildInScreen(
        R"({"name": "Info", "children": [{"name": "closeButton", "widgets": [{"type": "Button"}]})" +
        elements + "]}");
    view_ = std::make_unique<SL::Meta::ShopScreen::ShopInfoViewBase>(scenic_.driver.Get("Screen/Info"));
    view_->Initialize(scenic_.bus, scenic_.tweens, scenic_.ui.get());
    return *view_;
  }
  // Asks whether the button can be pressed, not whether it is visible: during the entrance it is
  // there but does not react.
  [[nodiscard]] bool CloseWorks() { return scenic_.driver.Interactable("Screen/Info/closeButton"); }
  std::unique_ptr<SL::Meta::ShopScreen::ShopInfoViewBase> view_;
};

TEST_F(InfoViewEntrance, WithoutAppearingElementsTheCloseButtonWorksAtOnce) {
  // The recorder has to exist before the view is made, because hiding the view at creation already
  // sends the first of the two unblock events counted at the end.
  EventRecorder<SL::Meta::Meta_BlockPageScrollEvent, SL::Meta::Meta_UnblockPageScrollEvent> events(
      *scenic_.bus);
  auto& view = Make("");
  EXPECT_FALSE(view.IsShown()) << "hidden from the start";
  // Showing takes two calls: the first makes the view visible, the second starts the entrance.
  // With no element to wait for, the entrance is over within the second call, so the button is
  // checked without a step of the loop.
  view.EnableWholeView();
  view.StartWindowAnimation();
  EXPECT_TRUE(CloseWorks());
  EXPECT_EQ(events.Of<SL::Meta::Meta_BlockPageScrollEvent>().size(), 1u);
  scenic_.driver.PressBack();
  scenic_.loop.Step();
  EXPECT_FALSE(view.IsShown()) << "the back key closes it";
  EXPECT_EQ(events.Of<SL::Meta::Meta_UnblockPageScrollEvent>().size(), 2u)
      << "hidden at creation, then closed";
}

// Element a runs from 0.1 s to 0.5 s and b from 0.3 s to 0.5 s, so the whole entrance lasts 0.5 s.
// Their sizes, delays and start scale are chosen so that a is half grown when the test starts the
// entrance over.
TEST_F(InfoViewEntrance, ElementsGrowToTheirYScaleAndARestartBeginsAgainFromAlphaZero) {
  auto& view = Make(R"(, {"name": "a", "rect": {"size": [10, 10], "scale": [2, 3]},
      "widgets": [{"type": "CanvasGroup"}, {"type": "AppearingElement", "animDelay": 0.1, "animDuration": )"
                    R"(0.4, "startScale": 0.5}]},
      {"name": "b", "widgets": [{"type": "CanvasGroup"}, {"type": "AppearingElement", "animDelay": 0.3, )"
                    R"("animDuration": 0.2}]})");
  scenic_.world.GetTime().SetTimeScale(0.0f);  // real time: the shop pauses the game
  view.EnableWholeView();
  view.StartWindowAnimation();
  const auto& a = scenic_.driver.Get("Screen/Info/a");
  auto& alpha = *a.Get<Engine::Ui::CanvasGroup>();
  // The start scale applies as soon as the entrance begins, before a's delay of 0.1 s has passed;
  // otherwise the element would flash at full size first.
  EXPECT_FLOAT_EQ(a.LocalScale().x, 0.5f);
  EXPECT_FALSE(CloseWorks());
  scenic_.driver.PressBack();
  scenic_.loop.Advance(0.3);
  EXPECT_TRUE(view.IsShown()) << "the back key waits for the entrance";
  // After 0.3 s element a has had 0.2 s of its 0.4 s, so its alpha has left zero and the restart
  // below has something to reset.
  EXPECT_GT(alpha.Alpha(), 0.0f);
  view.StartWindowAnimation();
  EXPECT_FLOAT_EQ(alpha.Alpha(), 0.0f) << "started over";
  EXPECT_FLOAT_EQ(a.LocalScale().x, 0.5f);
  // 0.45 s after the restart is 0.75 s after the first start. The button still being off shows
  // that the first run was dropped and cannot finish the second one early.
  scenic_.loop.Advance(0.45);
  EXPECT_FALSE(CloseWorks()) << "the entrance lasts as long as its latest element, 0.5 s";
  scenic_.loop.Advance(0.15);
  EXPECT_TRUE(CloseWorks());
  EXPECT_FLOAT_EQ(a.LocalScale().x, 3.0f) << "uniform, at the y component";
  EXPECT_FLOAT_EQ(a.LocalScale().y, 3.0f);
  EXPECT_FLOAT_EQ(alpha.Alpha(), 1.0f);
}

// ---- the premium chest stage --------------------------------------------------------------------

class PremiumChestStage : public WidgetTest {
 protected:
  // Builds four chests under one stage. Each lists a single id, its name followed by _1, and
  // starts with both effects inactive, so an effect found active later was switched on by the
  // timeline.
  void SetUp() override {
    std::string chests;
    for (const char* name : {"pyramid", "cube", "noble", "resist"})
      chests += std::string(chests.empty() ? "" : ",") + R"({"name": ")" + name +
                R"(", "widgets": [{"type": "PremiumChestAnimation", "chestIds": [")" + name +
                R"(_1"]}], "children": [{"name": "openingEffect", "active": false}, {"name": "idleEffect", )"
                R"("active": false}]})";
    BuildInScreen(R"({"name": "Stage", "children": [)" + chests + "]}");
    stage_ = std::make_unique<SL::Meta::ShopScreen::PremiumChestCameraController>(
        scenic_.driver.Get("Screen/Stage"), scenic_.bus);
  }
  // Joins the names of the chests that are switched on, so a comparison with "cube" also proves
  // that the other three are off. It reads each chest's own flag: an inactive stage above does not
  // make the result empty.
  [[nodiscard]] std::string Shown() const {
    std::string shown;
    for (const char* name : {"pyramid", "cube", "noble", "resist"})
      if (scenic_.driver.Get(std::string("Screen/Stage/") + name).ActiveSelf()) shown += name;
    return shown;
  }
  std::unique_ptr<SL::Meta::ShopScreen::PremiumChestCameraController> stage_;
};

TEST_F(PremiumChestStage, OnlyTheChestListingTheKindPlaysItsTimelineAndClosingHidesThemAll) {
  EventRecorder<SL::Meta::UI::Screens::ShopScreen::Events::PremiumChestOpeningCompleteEvent> opened(
      *scenic_.bus);
  EXPECT_FALSE(stage_->Root().ActiveSelf());
  // The stage reacts while the event is being pushed; no tick or loop step is needed before the
  // checks. The id picks the chest whose list holds it.
  scenic_.bus->PushEvent(SL::Meta::Meta_PremiumChestCameraEvent{true, true, "cube_1"});
  EXPECT_TRUE(stage_->Root().ActiveSelf());
  EXPECT_EQ(Shown(), "cube");
  const std::string cube = "Screen/Stage/cube/";
  stage_->Tick(0.25f);
  EXPECT_TRUE(scenic_.driver.Get(cube + "openingEffect").ActiveSelf()) << "started at 0.2 s";
  // The ticks add up: 0.25 s, then 0.65 s, then 1.05 s. The idle effect has taken over by the
  // second, while the completion event comes only between the second and the third.
  stage_->Tick(0.4f);
  EXPECT_FALSE(scenic_.driver.Get(cube + "openingEffect").ActiveSelf())
      << "at 0.6 s the idle effect takes over";
  EXPECT_TRUE(scenic_.driver.Get(cube + "idleEffect").ActiveSelf());
  EXPECT_TRUE(
      opened.Of<SL::Meta::UI::Screens::ShopScreen::Events::PremiumChestOpeningCompleteEvent>().empty());
  stage_->Tick(0.4f);
  EXPECT_EQ(opened.Of<SL::Meta::UI::Screens::ShopScreen::Events::PremiumChestOpeningCompleteEvent>().size(),
            1u);
  stage_->Tick(2.0f);
  EXPECT_EQ(opened.Of<SL::Meta::UI::Screens::ShopScreen::Events::PremiumChestOpeningCompleteEvent>().size(),
            1u)
      << "once per showing";
  // Hiding also resets the chest itself and its idle effect, not only the stage above them, so the
  // next showing does not start with leftovers of this one.
  scenic_.bus->PushEvent(SL::Meta::Meta_PremiumChestCameraEvent{false, true, "cube_1"});
  EXPECT_FALSE(stage_->Root().ActiveSelf());
  EXPECT_EQ(Shown(), "");
  EXPECT_FALSE(scenic_.driver.Get(cube + "idleEffect").ActiveSelf());
  // The lookup goes by the listed ids and works while everything is hidden.
  EXPECT_TRUE(stage_->HasChest("noble_1"));
  EXPECT_FALSE(stage_->HasChest("unknown"));
}

// ---- the shop screen's list slides to a section ----------------------------------------------------

class PackScrollSlide : public WidgetTest {
 protected:
  // The content is 3000 high in a view of 500, so the list can scroll 2500 at most. The coin
  // section starts exactly there, the crystal section at 2800 lies beyond it, and the chests are
  // at the top.
  void SetUp() override {
    BuildInScreen(R"({"name": "Pack", "rect": {"size": [900, 500]}, "widgets": [{"type": "ScrollArea",
        "content": "Viewport/Content", "viewport": "Viewport", "horizontal": false, "vertical": true},
        {"type": "Canvas"}, {"type": "CanvasGroup"}], "children": [{"name": "Viewport", "rect": )"
                  R"({"anchorMin": [0, 0],
        "anchorMax": [1, 1], "size": [0, 0]}, "widgets": [{"type": "Mask"}], "children": [{"name": "Content",
        "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 3000]}, )"
                  R"("children": [
          {"name": "chestsRect", "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],)"
                  R"( "size": [800, 400]}},
          {"name": "coinRect", "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], )"
                  R"("position": [0, -2500], "size": [800, 200]}},
          {"name": "cristalRect", "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, )"
                  R"(1], "position": [0, -2800], "size": [800, 200]}}
        ]}]}]})");
    SL::Meta::ShopScreen::ChestShopServices services;
    services.bus = scenic_.bus;
    services.tweens = scenic_.tweens;
    view_ = std::make_unique<SL::Meta::ShopScreen::PackScrollView>(scenic_.driver.Get("Screen/Pack"));
    // Sliding needs only the bus and the tweens, so the other two arguments stay null. The
    // subscription comes last: before it, a request pushed on the bus would not reach the view.
    view_->Inject(services, nullptr, nullptr);
    view_->Initialize();
    view_->SubscribeToEvents();
    scenic_.world.GetTime().SetTimeScale(0.0f);  // the slide runs on real time
  }
  // The content hangs from the top of the viewport, so this is 0 at the top of the list and grows
  // as the list moves down to later sections.
  [[nodiscard]] float Y() const {
    return scenic_.driver.Get("Screen/Pack/Viewport/Content").AnchoredPosition().y;
  }
  // The event carries a pointer to the data, so the data must live at least until the push
  // returns.
  void Request(const SL::Meta::IMetaScreenData& data) {
    scenic_.bus->PushEvent(SL::Meta::Meta_ScreenRequestedEvent{&data});
  }

  std::unique_ptr<SL::Meta::ShopScreen::PackScrollView> view_;
};

TEST_F(PackScrollSlide, TheGemsTwoThousandFiveHundredUnitsDownTakeHalfASecond) {
  using SL::Meta::ShopMetaScreenData;
  EXPECT_FALSE(scenic_.driver.Get("Screen/Pack").Get<Engine::Ui::Canvas>()->Enabled())
      << "hidden until shown";
  Request(ShopMetaScreenData::HardCurrency());
  // The state changes with the request itself; only the position takes time to follow.
  EXPECT_EQ(view_->State(), ShopMetaScreenData::ShopShowState::HardCurrency);
  scenic_.loop.Advance(0.45);
  EXPECT_TRUE(view_->IsSliding());
  EXPECT_LT(Y(), 2499.0f) << "still on its way after 0.45 s";
  scenic_.loop.Advance(0.1);
  EXPECT_NEAR(Y(), 2500.0f, 1.0f) << "there after 0.5 s";
  EXPECT_FALSE(view_->IsSliding());
  Request(ShopMetaScreenData::Chests());
  scenic_.loop.Advance(0.6);
  EXPECT_NEAR(Y(), 0.0f, 1.0f) << "a section at the very top gives 0";
  // A request for another page leaves the list alone.
  Request(SL::Meta::InventoryMetaScreenData::Default());
  EXPECT_EQ(view_->State(), ShopMetaScreenData::ShopShowState::Chests);
}

TEST_F(PackScrollSlide, ASectionBelowTheLastScreenfulStopsAtTheEndAndANewRequestTakesOverWhereTheSlideIs) {
  using SL::Meta::ShopMetaScreenData;
  Request(ShopMetaScreenData::SoftCurrency());
  scenic_.loop.Advance(0.2);
  Request(ShopMetaScreenData::Chests());
  // Read after the second request but before any step, so it also shows that the request alone
  // does not throw the list back to the top.
  const float turned = Y();
  EXPECT_GT(turned, 500.0f) << "the first slide was under way";
  scenic_.loop.Advance(0.05);
  EXPECT_LT(Y(), turned) << "the new slide starts from where the old one was";
  // One second is twice the length of a slide. Arriving at 0 shows that the first slide no longer
  // pulls the list down.
  scenic_.loop.Advance(1.0);
  EXPECT_NEAR(Y(), 0.0f, 1.0f);
  Request(ShopMetaScreenData::SoftCurrency());
  scenic_.loop.Advance(1.0);
  EXPECT_NEAR(Y(), 2500.0f, 20.0f) << "the list's end, short of the section's 2800";
  EXPECT_FALSE(view_->IsSliding());
  // Default names no section: the top at once.
  Request(ShopMetaScreenData::Default());
  // Checked without a step of the loop: the jump to the top is made while the request is handled.
  EXPECT_FLOAT_EQ(Y(), 0.0f);
}

}  // namespace
}  // namespace TW::RH::Tests::ShopViews
