/*
 * Drives animated widgets through simulated time and checks their state at chosen moments. The
 * tests build a widget tree from JSON, trigger an animation by a direct call or a pushed event,
 * then advance the fixture's loop by fixed amounts that fall inside or just past the phases of
 * interest. Advances add up within a test, so changing one duration or advance shifts the later
 * checks. Toasts follow the game's time scale, whereas the mask animation runs on through a pause.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "CoreLogic/WorldEvents.h"
#include "Engine/Rendering/SceneDrawList.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Battle/UI/Controllers/AnimatedSlider.h"
#include "ScenicLogic/Battle/UI/Controllers/ItemCollecting/AnimateCollectedItem.h"
#include "ScenicLogic/Common/Animation/ScriptableAnimation.h"
#include "ScenicLogic/Common/UI/ErrorController.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/WidgetFixture.h"

namespace {

using namespace TW::RH;
using Common::Vector2;
using WidgetTest = Tests::WidgetTest;

TEST_F(WidgetTest, TheErrorToastFadesInRisesFadesOutAndIsReusedFromTheStart) {
  BuildInScreen(R"({"name": "Toast", "rect": {"position": [0, -100], "size": [300, 60]},
                    "widgets": [{"type": "Canvas", "sortOrder": 300}, {"type": "CanvasGroup"}, {"type": )"
                R"("ErrorController"}]})");
  auto& toast = Widget<ScenicLogic::Common::UI::ErrorController>("Screen/Toast");
  auto& canvas = Widget<Engine::Ui::Canvas>("Screen/Toast");
  auto& group = Widget<Engine::Ui::CanvasGroup>("Screen/Toast");
  const auto y = [&] { return scenic_.driver.Get("Screen/Toast").AnchoredPosition().y; };
  EXPECT_FALSE(canvas.Enabled()) << "hidden from its creation";
  EXPECT_EQ(group.Alpha(), 0.0f);

  // The second round runs on the same widget without rebuilding it, so a position or alpha left
  // over from the first toast would show up here.
  for (int show = 0; show < 2; ++show) {
    SCOPED_TRACE(show == 0 ? "first toast" : "the same toast again");
    toast.ShowError();
    EXPECT_TRUE(canvas.Enabled());
    EXPECT_TRUE(toast.IsPlaying());
    scenic_.loop.Advance(0.2);
    EXPECT_NEAR(group.Alpha(), 1.0f, 1e-4) << "faded in over 0.2 s";
    EXPECT_GT(y(), -100.0f);
    // A restart here would put the check at 0.7 s only 0.5 s into the toast, where it is still
    // fully shown, and the test for alpha below 1 would fail.
    toast.ShowError();  // during the toast: ignored, nothing restarts
    scenic_.loop.Advance(0.4);
    EXPECT_NEAR(group.Alpha(), 1.0f, 1e-4) << "still fully shown at 0.6 s";
    scenic_.loop.Advance(0.1);
    EXPECT_GT(group.Alpha(), 0.0f);
    EXPECT_LT(group.Alpha(), 1.0f) << "fading out over the last 0.2 s";
    // The toast rests at -100, so a rise of 200 ends near 100; at 0.7 s of 0.8 s it is already
    // past 90.
    EXPECT_GT(y(), 90.0f) << "nearly 200 units up";
    scenic_.loop.Advance(0.11);
    EXPECT_FALSE(toast.IsPlaying()) << "0.8 s in all";
    EXPECT_FALSE(canvas.Enabled());
    EXPECT_EQ(group.Alpha(), 0.0f);
    EXPECT_EQ(y(), -100.0f) << "back at its resting place";
  }
}

// A toast attached before the application has set its provider takes the tweens at its first show after.
TEST_F(WidgetTest, AToastAttachedBeforeTheServicesExistAnimatesAtItsFirstShowAfter) {
  installed_ = true;  // no provider in force while the tree is built
  BuildInScreen(R"({"name": "Toast", "widgets": [{"type": "Canvas"}, {"type": "CanvasGroup"}, {"type": )"
                R"("ErrorController"}]})");
  scenic_.Install();
  auto& toast = Widget<ScenicLogic::Common::UI::ErrorController>("Screen/Toast");
  toast.ShowError();
  scenic_.loop.Advance(0.2);
  EXPECT_TRUE(toast.IsPlaying());
  EXPECT_NEAR(Widget<Engine::Ui::CanvasGroup>("Screen/Toast").Alpha(), 1.0f, 1e-4) << "faded in over 0.2 s";
}

TEST_F(WidgetTest, TheToastStandsStillWhileTheGameIsPaused) {
  BuildInScreen(R"({"name": "Toast", "widgets": [{"type": "Canvas"}, {"type": "CanvasGroup"}, {"type": )"
                R"("ErrorController"}]})");
  auto& toast = Widget<ScenicLogic::Common::UI::ErrorController>("Screen/Toast");
  scenic_.world.GetTime().SetTimeScale(0.0f);
  toast.ShowError();
  // Two seconds is well over the 0.8 s a toast lasts, so a toast on real time would have finished;
  // here it has not even begun to fade in.
  scenic_.loop.Advance(2.0);
  EXPECT_TRUE(toast.IsPlaying());
  EXPECT_EQ(Widget<Engine::Ui::CanvasGroup>("Screen/Toast").Alpha(), 0.0f);
}

class SliderTest : public WidgetTest {
 protected:
  SliderTest() {
    localization_ = scenic_.AddLocalization(ScenicLogic::Localization::DeviceLanguage::Russian);
    BuildInScreen(R"({"name": "Progress", "widgets": [{"type": "AnimatedSlider", "format": "{0} / {1}",
                      "animationDuration": 0.5, "slider": "Bar", "progress": "Bar/label"}],
                      "children": [{"name": "Bar", "widgets": [{"type": "Slider", "value": 0.3}],
                                    "children": [{"name": "label", "widgets": [{"type": "Text"}]}]}]})");
  }
  std::shared_ptr<ScenicLogic::Localization::LocalizationManager> localization_;
};

TEST_F(SliderTest, TheLabelShowsTheWholeAmountAtOnceAndTheBarFollows) {
  auto& slider = Widget<ScenicLogic::Battle::UI::Controllers::AnimatedSlider>("Screen/Progress");
  auto& bar = Widget<Engine::Ui::Slider>("Screen/Progress/Bar");
  auto& label = Widget<Engine::Ui::Text>("Screen/Progress/Bar/label");
  // The bar starts from its authored 0.3, so the check against the minimum proves that Setup
  // resets the value as well as the range.
  slider.Setup(150);
  EXPECT_EQ(bar.MaxValue(), 150.0f);
  EXPECT_EQ(bar.Value(), bar.MinValue());
  EXPECT_EQ(label.Value(), "0 / 150");
  EXPECT_EQ(label.Font(), "DejaVuSans") << "the current language's font";

  // The label takes whole units by dropping the fraction, 40.7 giving 40 and not 41, while the bar
  // keeps the exact target.
  slider.AnimateTo(40.7f);
  EXPECT_EQ(label.Value(), "40 / 150");
  EXPECT_EQ(bar.Value(), 0.0f);
  // Half of the 0.5 s duration puts the bar strictly between its ends; the next 0.3 s brings the
  // total to 0.55 s, past the finish.
  scenic_.loop.Advance(0.25);
  EXPECT_GT(bar.Value(), 0.0f);
  EXPECT_LT(bar.Value(), 40.7f);
  scenic_.loop.Advance(0.3);
  EXPECT_FLOAT_EQ(bar.Value(), 40.7f);
}

// Items as the rules would describe them.
class ItemsLookup final : public ScenicLogic::Battle::UI::Controllers::ItemCollecting::IItemsLookup {
 public:
  // The leading flag separates equipment, which gets a card, from materials, which do not. The
  // last string is a localisation key, not a display name: the sword's key appears on the card as
  // "Close". An unknown id gives nullopt.
  [[nodiscard]] std::optional<ScenicLogic::Battle::UI::Controllers::ItemCollecting::CollectedItemData>
  GetItemDataById(const std::string& id) const override {
    if (id == "sword") return {{true, "Icons/sword", "Window_button_close"}};
    if (id == "helmet") return {{true, "Icons/helmet", "Window_battle_miss"}};
    if (id == "wood") return {{false, "Icons/wood", "Window_battle_lvl"}};
    return std::nullopt;
  }
};

// The card and the button sit under different parents with different anchors, so the test compares
// their places by world centre.
class CollectedItemTest : public WidgetTest {
 protected:
  CollectedItemTest() {
    localization_ = scenic_.AddLocalization();
    // Registered before the tree is built, so the lookup is already there when the widget asks for
    // it.
    scenic_.services.AddInstance<ScenicLogic::Battle::UI::Controllers::ItemCollecting::IItemsLookup>(
        std::make_shared<ItemsLookup>());
    BuildInScreen(R"({"name": "Hud", "widgets": [{"type": "AnimateCollectedItem", "collectedItemView": "Card",
                                                  "moveTo": "Menu/inventory"}],
      "children": [
        {"name": "Card", "rect": {"position": [0, 50], "size": [160, 200]}, "widgets": [{"type": "Image"}],
         "children": [{"name": "icon", "widgets": [{"type": "Image"}]}, {"name": "name", "widgets": )"
                  R"([{"type": "Text"}]}]},
        {"name": "Menu", "rect": {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "size": [200,)"
                  R"( 100]},
         "children": [{"name": "inventory", "rect": {"size": [80, 80]}, "widgets": [{"type": )"
                  R"("Image"}]}]}]})");
  }
  // Pushes an event instead of calling the widget, so its subscription to the bus is tested along
  // with its animation.
  void Collect(const std::string& id) { scenic_.bus->PushEvent(CoreLogic::LootCollectedEvent{id}); }
  [[nodiscard]] const Engine::Ui::Element& Card() const { return scenic_.driver.Get("Screen/Hud/Card"); }
  [[nodiscard]] const Engine::Ui::Element& Button() const {
    return scenic_.driver.Get("Screen/Hud/Menu/inventory");
  }

  std::shared_ptr<ScenicLogic::Localization::LocalizationManager> localization_;
};

TEST_F(CollectedItemTest, EquipmentFliesItsCardIntoTheButtonAndMaterialsShowNothing) {
  EXPECT_FALSE(Card().ActiveSelf()) << "hidden at start";
  Collect("wood");
  Collect("nothing-known");
  scenic_.loop.Step();
  EXPECT_FALSE(Card().ActiveSelf()) << "a material or an unknown item shows no card";

  // No loop step follows: the card is shown and filled while the event is being pushed.
  Collect("sword");
  EXPECT_TRUE(Card().ActiveSelf());
  EXPECT_EQ(scenic_.driver.Sprite("Screen/Hud/Card/icon"), "Icons/sword");
  EXPECT_EQ(scenic_.driver.Text("Screen/Hud/Card/name"), "Close");
  scenic_.loop.Advance(0.5);
  EXPECT_NEAR(Card().LocalScale().x, 1.0f, 1e-4) << "popped up over 0.26 s";
  EXPECT_EQ(Card().AnchoredPosition(), (Vector2{0, 50})) << "resting until 0.81 s";
  scenic_.loop.Advance(0.55);  // 1.05 s: flying has ended, the button swells and wobbles
  EXPECT_GT(Button().LocalScale().x, 1.0f);
  EXPECT_LT(Button().Rotation(), 0.0f);
  scenic_.loop.Advance(0.15);  // 1.2 s: done
  EXPECT_NEAR(Card().LocalScale().x, 0.0f, 1e-4);
  EXPECT_LT(glm::length(Card().WorldCenter() - Button().WorldCenter()), 1e-3f) << "it ended on the button";
  EXPECT_TRUE(Card().ActiveSelf()) << "it stays at the button, at scale 0";
  EXPECT_NEAR(Button().LocalScale().x, 1.0f, 1e-4);
  EXPECT_NEAR(Button().Rotation(), 0.0f, 1e-4);
}

TEST_F(CollectedItemTest, AnItemPickedUpDuringAFlightWaitsForIt) {
  auto& collector =
      Widget<ScenicLogic::Battle::UI::Controllers::ItemCollecting::AnimateCollectedItem>("Screen/Hud");
  Collect("sword");
  // Only 0.3 s of the 1.2 s flight has passed, so the helmet has to queue.
  scenic_.loop.Advance(0.3);
  Collect("helmet");
  // Waiting counts the queue without the item in flight: one while the sword flies, none once the
  // helmet's card has taken over.
  EXPECT_EQ(collector.Waiting(), 1u);
  EXPECT_EQ(scenic_.driver.Sprite("Screen/Hud/Card/icon"), "Icons/sword") << "the running flight goes on";
  // 0.3 + 0.9 = 1.2 s ends the first flight, and the queued item starts without another event.
  scenic_.loop.Advance(0.9);
  EXPECT_EQ(collector.Waiting(), 0u);
  EXPECT_EQ(scenic_.driver.Sprite("Screen/Hud/Card/icon"), "Icons/helmet");
  EXPECT_EQ(Card().AnchoredPosition(), (Vector2{0, 50})) << "the next card starts at the resting place";
}

TEST_F(WidgetTest, TheMaskAnimationRunsWhileThePauseHoldsTheGameAndStopResetsIt) {
  BuildInScreen(R"({"name": "Glow", "widgets": [{"type": "Image", "material": {"name": "RotationMask",
                      "floats": [{"name": "_MoveY", "value": 0}]}},
                    {"type": "UIRotationMaskAnimation", "startValue": -1, "finishValue": 1, "delay": 0.2, )"
                R"("duration": 0.5}]})");
  auto& animation = Widget<ScenicLogic::Common::Animation::UIRotationMaskAnimation>("Screen/Glow");
  // The copy is made before Play and the values are read through it, so a Play that gave the
  // original a material of its own would leave the copy at 0.
  auto copy = scenic_.driver.Get("Screen/Glow").Clone();
  const auto& material = *copy->Get<Engine::Ui::Image>()->Material();
  scenic_.world.GetTime().SetTimeScale(0.0f);
  // Play writes the start value at once, before the delay, replacing the authored 0 with -1.
  animation.Play();
  EXPECT_EQ(material.GetFloat("_MoveY"), -1.0f) << "a copy of the image shares the material";
  scenic_.loop.Advance(0.15);
  EXPECT_EQ(material.GetFloat("_MoveY"), -1.0f) << "still waiting out the delay";
  scenic_.loop.Advance(0.6);
  EXPECT_FLOAT_EQ(material.GetFloat("_MoveY"), 1.0f) << "real time: the pause does not hold it";
  bool stopped = false;
  // Nothing advances after Stop, so both the reset to the start value and the callback must happen
  // inside the call.
  animation.Stop([&] { stopped = true; });
  EXPECT_TRUE(stopped);
  EXPECT_EQ(material.GetFloat("_MoveY"), -1.0f);
}

TEST_F(WidgetTest, TheMoverSlidesItemsOutFromTheCentreAndPlayingAgainRestartsFromIt) {
  BuildInScreen(
      R"({"name": "Menu", "widgets": [{"type": "PositionMoverAnimation", "duration": 0.4, "items": ["a", )"
      R"("b"]}],
                    "children": [{"name": "a", "rect": {"position": [100, 0]}}, {"name": "b", "rect": )"
      R"({"position": [0, -80]}}]})");
  auto& mover = Widget<ScenicLogic::Common::Animation::PositionMoverAnimation>("Screen/Menu");
  const auto at = [&](const char* item) {
    return scenic_.driver.Get(std::string("Screen/Menu/") + item).AnchoredPosition();
  };
  // The authored positions are the targets: Play first moves the items to the centre, then slides
  // them back out.
  mover.Play();
  EXPECT_EQ(at("a"), Vector2(0.0f));
  scenic_.loop.Advance(0.2);
  EXPECT_GT(at("a").x, 0.0f);
  // Called at 0.2 s of 0.4 s with the items on their way; the targets must still be the authored
  // positions, not the places the items had reached.
  mover.Play();
  EXPECT_EQ(at("a"), Vector2(0.0f)) << "a second Play starts from the centre again";
  scenic_.loop.Advance(0.5);
  EXPECT_EQ(at("a"), (Vector2{100, 0}));
  EXPECT_EQ(at("b"), (Vector2{0, -80}));
  bool back = false;
  // This Stop is given time to bring the items back, so the callback and the centre are checked
  // only after 0.5 s.
  mover.Stop([&] { back = true; });
  scenic_.loop.Advance(0.5);
  EXPECT_TRUE(back);
  EXPECT_EQ(at("b"), Vector2(0.0f));
}

}  // namespace
