// The pieces every hub window builds on: the pop-up base and its back key, the window fade, the
// interface animations, the tooltips and the purchase loader, each on real time where a paused game
// must not hold it; and the shared flying icons and the animated countdown.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CoreLogic/Debug.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiTemplate.h"
#include "RulesLogSink.h"
#include "ScenicLogic/Common/Animation/WindowFadeAnimation.h"
#include "ScenicLogic/Meta/ButtonSqueezeAnimationOnClick.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/UI/AddItemsController.h"
#include "ScenicLogic/Meta/UI/AnimationTimer.h"
#include "ScenicLogic/Meta/UI/IconFlight.h"
#include "ScenicLogic/Meta/UI/Windows/PopUpWindow.h"
#include "ScenicLogic/Meta/UIAnimation.h"
#include "ScenicLogic/Meta/UpperPanel/AddEnergyController.h"
#include "ScenicLogic/Meta/WindowShowHideAnimation.h"
#include "ScenicLogic/ScenicComponents.h"
#include "ScenicLogic/UI/Common/BaseInfoController.h"
#include "ScenicLogic/WidgetFixture.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"

namespace TW::RH::Tests::Hub {
namespace {

namespace SL = TW::RH::ScenicLogic;
using TW::RH::Engine::Ui::CanvasGroup;
using TW::RH::Engine::Ui::Element;

// A pop-up whose appearance and disappearance take 0.3 s of real time each.
class TimedPopUp final : public SL::Meta::UI::Windows::PopUpWindow {
 public:
  static constexpr double kSeconds = 0.3;
  // Returns a copy of this very type, so a pop-up cloned through its base class keeps the timed
  // show and hide below.
  [[nodiscard]] std::unique_ptr<TW::RH::Engine::Ui::Widget> Clone() const override {
    return std::make_unique<TimedPopUp>(*this);
  }

 protected:
  TW::RH::Engine::Tasks::Task<> ProcessShowAsync() override {
    // Without a scheduler the coroutine ends at once and the pop-up appears with no delay. The
    // wait is on real time, so a time scale of 0 does not hold it; the hide works the same way.
    if (auto* scheduler = Scheduler())
      co_await scheduler->Delay(kSeconds, TW::RH::Engine::Tasks::TimeKind::Real);
  }
  TW::RH::Engine::Tasks::Task<> ProcessHideAsync() override {
    if (auto* scheduler = Scheduler())
      co_await scheduler->Delay(kSeconds, TW::RH::Engine::Tasks::TimeKind::Real);
  }
};

class Overlays : public ::testing::Test {
 protected:
  Overlays() {
    localization_ = scene.AddLocalization();
    scene.Install();
    // Holds for each test of this fixture and of Loader, which derives from it: an animation that
    // ran on game time would not move at all, so whatever finishes here is shown to run on real
    // time.
    scene.loop.GetTime().SetTimeScale(0.0f);  // a window over the hub may pause the game
  }

  // A pop-up on a root of its own, with a full-screen "Background" button, made and ticked once.
  TimedPopUp& MakePopUp(const std::string& name) {
    Element& root = scene.ui->CreateRoot(name);
    root.Add<TW::RH::Engine::Ui::Canvas>();
    root.Add<CanvasGroup>();
    Element& background = root.AddChild("Background");
    background.Add<TW::RH::Engine::Ui::Image>();
    background.Add<TW::RH::Engine::Ui::Button>();
    auto& popup = root.Add<TimedPopUp>();
    // The close button is given by the name of a child, so the Background element is built before
    // the pop-up reads its settings. The step afterwards gives the pop-up its first tick, from
    // which it comes out hidden.
    TW::RH::Engine::Ui::ReadWidget(popup, nlohmann::json{{"backgroundCloseButton", "Background"}});
    scene.loop.Step();
    return popup;
  }
  static bool CanvasOn(const TimedPopUp& popup) {
    return popup.Owner().Get<TW::RH::Engine::Ui::Canvas>()->Enabled();
  }
  static bool Interactable(const TimedPopUp& popup) {
    return popup.Owner().Get<CanvasGroup>()->Interactable();
  }

  ScenicTestWorld scene{ContentDir()};
  std::shared_ptr<SL::Localization::LocalizationManager> localization_;
};

TEST_F(Overlays, APopUpStartsHiddenTakesTheBackKeyOnlyOnceShownAndCallsBackAfterItsCanvasIsOff) {
  TimedPopUp& popup = MakePopUp("PopUp");
  EXPECT_FALSE(CanvasOn(popup)) << "off when made";
  EXPECT_FALSE(Interactable(popup));
  // Stores the canvas state at each hidden callback, so one vector checks both how often the
  // callback came and that the canvas was already off by then.
  std::vector<bool> canvasAtHidden;
  const auto hidden = popup.OnHiddenAction.Subscribe([&] { canvasAtHidden.push_back(CanvasOn(popup)); });

  popup.ShowRequest();
  EXPECT_TRUE(CanvasOn(popup));
  EXPECT_FALSE(Interactable(popup)) << "no input while it appears";
  // Pressed while the pop-up is still appearing. A press that was remembered or obeyed would keep
  // it from being shown at 0.4 s, past the 0.3 s that the show takes.
  scene.driver.PressBack();
  scene.loop.Advance(0.1);
  EXPECT_FALSE(popup.IsShownNow());
  scene.loop.Advance(0.3);
  ASSERT_TRUE(popup.IsShownNow()) << "the back key during the show did nothing; the show ends on real time";
  EXPECT_TRUE(Interactable(popup));

  // Being shown and taking input end at once with the press, but the canvas stays on for the 0.3 s
  // of the hide. IsShownNow() being false therefore does not mean that the pop-up is off the
  // screen.
  scene.driver.PressBack();
  EXPECT_FALSE(popup.IsShownNow());
  EXPECT_FALSE(Interactable(popup));
  EXPECT_TRUE(CanvasOn(popup)) << "still there while it disappears";
  scene.loop.Advance(0.4);
  EXPECT_FALSE(CanvasOn(popup));
  EXPECT_EQ(canvasAtHidden, (std::vector<bool>{false})) << "once, after the canvas went off";

  popup.ShowRequest();
  scene.loop.Advance(0.4);
  // The second round goes through the button instead of the back key, and the count of 2 also
  // shows that the pop-up can be shown and hidden again.
  scene.driver.Press("PopUp/Background");
  scene.loop.Advance(0.4);
  EXPECT_EQ(canvasAtHidden.size(), 2u) << "the background button hides it";
}

TEST_F(Overlays, OneBackKeyPressHidesEveryShownPopUp) {
  TimedPopUp& first = MakePopUp("First");
  TimedPopUp& second = MakePopUp("Second");
  int backs = 0;
  // This listener stands for whatever lies under the pop-ups. It is subscribed before they are
  // shown, and its count must stay at 0 although the press closes two pop-ups.
  const auto below = scene.ui->Events().OnBack().Subscribe([&] { ++backs; });
  first.ShowRequest();
  second.ShowRequest();
  scene.loop.Advance(0.4);
  ASSERT_TRUE(first.IsShownNow() && second.IsShownNow());
  scene.driver.PressBack();
  EXPECT_FALSE(first.IsShownNow());
  EXPECT_FALSE(second.IsShownNow());
  EXPECT_EQ(backs, 0) << "nothing below the pop-ups sees the press";
  scene.loop.Advance(0.4);
  EXPECT_FALSE(CanvasOn(first));
  EXPECT_FALSE(CanvasOn(second));
}

// The fade's body and group.
struct FadeBed {
  // The elements belong to the scene's interface, and the bed just points at them, so it must not
  // outlive the scene it was made from.
  explicit FadeBed(ScenicTestWorld& scene) : root(scene.ui->CreateRoot("Window")) {
    group = &root.Add<CanvasGroup>();
    body = &root.AddChild("Body");
  }
  Element& root;
  CanvasGroup* group = nullptr;
  Element* body = nullptr;
};

TEST_F(Overlays, AFadeOutAtAlphaZeroStillCallsBackAfterItsDurationAndNeverOnceItIsGone) {
  FadeBed bed(scene);
  // The group is already at the alpha where the fade ends. The fade must not take this as
  // finished: the callback still waits its full 0.15 s, so it is absent at 0.1 s and there at 0.2
  // s.
  bed.group->SetAlpha(0.0f);
  auto fade = std::make_unique<SL::Common::Animation::WindowFadeAnimation>();
  EXPECT_FLOAT_EQ(fade->animationDuration, 0.15f);
  int calls = 0;
  fade->ProcessHide(*scene.tweens, *bed.group, *bed.body, [&] { ++calls; });
  scene.loop.Advance(0.1);
  EXPECT_EQ(calls, 0);
  scene.loop.Advance(0.1);
  EXPECT_EQ(calls, 1) << "after 0.15 s of real time, with the game paused";
  EXPECT_NEAR(bed.body->LocalScale().x, 0.9f, 1e-4f);

  // The second hide is cut off after 0.05 s by destroying its animation. The count stays at 1 even
  // 0.5 s later, so a destroyed fade leaves no callback behind to run on a window that is gone.
  fade->ProcessHide(*scene.tweens, *bed.group, *bed.body, [&] { ++calls; });
  scene.loop.Advance(0.05);
  fade.reset();  // the window that owned it is destroyed
  scene.loop.Advance(0.5);
  EXPECT_EQ(calls, 1);
}

TEST_F(Overlays, ASqueezeOfScaleOneTakesSixTenthsOfASecondAndChangesNothingVisible) {
  Element& root = scene.ui->CreateRoot("Pulse");
  SL::Meta::SqueezeAnimation squeeze(*scene.tweens, root);
  // This is the length of one half. The squeeze goes there and back, so the callback comes after 2
  // * 0.3 = 0.6 s.
  EXPECT_FLOAT_EQ(squeeze.Duration(), 0.3f);
  int calls = 0;
  squeeze.Play([&] { ++calls; });
  // The scale is checked on each frame, not just at the end, since a short dip would otherwise
  // pass unseen. The 34 steps stop short of 0.6 s, and the 0.1 s that follows carries the
  // animation over it.
  for (int frame = 0; frame < 34; ++frame) {
    scene.loop.Step();
    EXPECT_FLOAT_EQ(root.LocalScale().x, 1.0f);
  }
  EXPECT_EQ(calls, 0) << "not before 0.6 s";
  scene.loop.Advance(0.1);
  EXPECT_EQ(calls, 1);
}

TEST_F(Overlays, TheBackdropAndTheLabelAnimationsEndWhereTheyWereAuthored) {
  Element& root = scene.ui->CreateRoot("Npc");
  auto& backdrop = root.Add<TW::RH::Engine::Ui::Image>();
  // An alpha other than 1 is needed to tell a fade back to the authored value from a fade to full.
  backdrop.SetAlpha(0.6f);
  Element& label = root.AddChild("label");
  label.SetAnchoredPosition({5.0f, 40.0f});
  SL::Meta::BackgroundFadeAnimation fade(*scene.tweens, root);
  SL::Meta::LabelDownUpAnimation rise(*scene.tweens, label);
  fade.Play();
  rise.Play();
  // Read straight after Play, with no step between, so the start values must be set by Play
  // itself. Otherwise the backdrop and label would show for a frame at their final state. The
  // label starts at 40 - 10 = 30.
  EXPECT_FLOAT_EQ(backdrop.GetColor().a, 0.0f);
  EXPECT_FLOAT_EQ(label.AnchoredPosition().y, 30.0f) << "10 units below its place";
  scene.loop.Advance(0.25);
  EXPECT_NEAR(backdrop.GetColor().a, 0.6f, 1e-4f) << "the authored alpha, not full";
  EXPECT_NEAR(label.AnchoredPosition().y, 40.0f, 1e-4f);
}

TEST_F(Overlays, APressReleasedEarlyCompletesTheSqueezeFirstAndALockedButtonStaysStillButTells) {
  Element& root = scene.ui->CreateRoot("Buttons");
  Element& open = root.AddChild("Open");
  open.Add<TW::RH::Engine::Ui::Button>();
  auto& press = open.Add<SL::Meta::ButtonSqueezeAnimationOnClickButton>();
  TW::RH::Engine::Ui::PointerEvent pointer;
  press.OnPointerDown(pointer);
  scene.loop.Advance(0.05);
  EXPECT_GT(open.LocalScale().x, 0.9f);
  // At 0.05 s the squeeze is still on its way to 0.9. The release jumps it to 0.9 in the same call
  // and grows back from there, so even a very quick tap shows the full squeeze.
  press.OnPointerUp(pointer);
  EXPECT_NEAR(open.LocalScale().x, 0.9f, 1e-4f) << "the squeeze completes before the release";
  scene.loop.Advance(0.2);
  EXPECT_NEAR(open.LocalScale().x, 1.0f, 1e-4f);

  Element& locked = root.AddChild("Locked");
  // A button that takes no input gets no animation, but both pointer events are still raised, so
  // that listeners can answer a tap on something locked.
  locked.Add<TW::RH::Engine::Ui::Button>().SetInteractable(false);
  auto& still = locked.Add<SL::Meta::ButtonSqueezeAnimationOnClickButton>();
  int downs = 0;
  int ups = 0;
  const auto down = still.OnPointerDownEvent.Subscribe([&] { ++downs; });
  const auto up = still.OnPointerUpEvent.Subscribe([&] { ++ups; });
  still.OnPointerDown(pointer);
  scene.loop.Advance(0.1);
  EXPECT_FLOAT_EQ(locked.LocalScale().x, 1.0f);
  still.OnPointerUp(pointer);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
}

TEST_F(Overlays, TheImmersionAnimationNeedsSettingsRunsOnRealTimeAndStopsOnlyWhatRan) {
  FadeBed bed(scene);
  // Missing settings must stop the construction itself, with this exact text. Reaching FAIL means
  // that the constructor accepted the null pointer.
  try {
    SL::Meta::ImmersionShowHideAnimation broken(*scene.tweens, *scene.scheduler, *bed.body, *bed.group,
                                                nullptr);
    FAIL() << "built without settings";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "settings cannot be null");
  }
  // The animation gets the address of the settings, so they are declared before it and thus
  // destroyed after it.
  const SL::Meta::ImmersionShowHideAnimation::Settings settings;
  SL::Meta::ImmersionShowHideAnimation animation(*scene.tweens, *scene.scheduler, *bed.body, *bed.group,
                                                 &settings);
  // 0.5 and 0.3 match neither end state, which are 0.2 and 0 for the hide and 1 and 1 for the
  // show. If Stop jumped to an end without anything having played, the values would change.
  bed.body->SetLocalScale({0.5f, 0.5f, 1.0f});
  bed.group->SetAlpha(0.3f);
  animation.Stop();
  EXPECT_FLOAT_EQ(bed.body->LocalScale().x, 0.5f) << "nothing played: nothing to stop";
  EXPECT_FLOAT_EQ(bed.group->Alpha(), 0.3f);

  bool hidden = false;
  // The lambda has a name because a coroutine reads its captures from the lambda object. A
  // temporary would be gone while the task still waits, and `hidden` could not be reached through
  // it.
  auto hide = [&]() -> TW::RH::Engine::Tasks::Task<> {
    co_await animation.PlayHideAnimationAsync();
    hidden = true;
  };
  TW::RH::Engine::Tasks::Forget(hide());
  // The two moves bracket the 0.2 s of the hide: not finished at 0.1 s, finished at 0.25 s.
  scene.loop.Advance(0.1);
  EXPECT_FALSE(hidden);
  scene.loop.Advance(0.15);
  EXPECT_TRUE(hidden) << "0.2 s of real time with the game paused";
  EXPECT_NEAR(bed.body->LocalScale().x, 0.2f, 1e-4f);
  EXPECT_NEAR(bed.group->Alpha(), 0.0f, 1e-4f);

  bool shown = false;
  auto show = [&]() -> TW::RH::Engine::Tasks::Task<> {
    co_await animation.PlayShowAnimationAsync();
    shown = true;
  };
  TW::RH::Engine::Tasks::Forget(show());
  scene.loop.Step();
  // Stopped one step into the show. The awaiting coroutine must be let go rather than left waiting
  // for good, and the body and group jump to the end of the show instead of freezing halfway.
  animation.Stop();
  scene.loop.Step();
  EXPECT_TRUE(shown) << "a stop ends the wait";
  EXPECT_FLOAT_EQ(bed.body->LocalScale().x, 1.0f) << "in the end state";
  EXPECT_FLOAT_EQ(bed.group->Alpha(), 1.0f);
}

// The three tooltips of a host, each with its texts.
struct TooltipBed {
  // The three views get their names, texts and inactive state before the controller is made, since
  // it is handed the host that holds them.
  explicit TooltipBed(ScenicTestWorld& scene) : host(scene.ui->CreateRoot("Tooltips")) {
    for (const char* side : {"Left", "Center", "Right"}) {
      Element& view = host.AddChild(side);
      view.AddChild("title").Add<TW::RH::Engine::Ui::Text>();
      view.AddChild("description").Add<TW::RH::Engine::Ui::Text>();
      view.SetActive(false);
    }
    controller = SL::UI::Common::BaseInfoController(&host, scene.tweens.get(), "DejaVuSans");
  }
  [[nodiscard]] bool Active(const char* side) const { return host.Find(side)->ActiveSelf(); }
  Element& host;
  SL::UI::Common::BaseInfoController controller;
};

TEST_F(Overlays, ATooltipOpensOnItsSideHidesTheOthersAndTheLastRequestOfAViewWins) {
  using SL::UI::Common::BaseInfoSide;
  TooltipBed bed(scene);
  // Hiding with nothing open is allowed and must not wake any view, even after the time a hide
  // would take.
  bed.controller.HideAll();
  scene.loop.Advance(0.3);
  EXPECT_FALSE(bed.Active("Left") || bed.Active("Center") || bed.Active("Right"))
      << "none shown: nothing moves";

  // The order makes each Show meet a tooltip that is still open: first on another side, and at the
  // end on the same one. The value 7 belongs to none of the three sides above and falls back to
  // the centre.
  const struct {
    BaseInfoSide side;
    const char* view;
  } sides[] = {{BaseInfoSide::Left, "Left"},
               {BaseInfoSide::Right, "Right"},
               {BaseInfoSide::Center, "Center"},
               {static_cast<BaseInfoSide>(7), "Center"}};
  for (const auto& c : sides) {
    SCOPED_TRACE(c.view);
    bed.controller.Show(c.side, "Header", "Info");
    const Element* view = bed.host.Find(c.view);
    EXPECT_TRUE(view->ActiveSelf());
    // The title is switched off while the view grows and comes back once it has reached full
    // scale, which is checked after 0.25 s.
    EXPECT_FALSE(view->Find("title")->Get<TW::RH::Engine::Ui::Text>()->Enabled())
        << "texts wait for the growth";
    scene.loop.Advance(0.25);
    EXPECT_NEAR(view->LocalScale().x, 1.0f, 1e-4f);
    EXPECT_TRUE(view->Find("title")->Get<TW::RH::Engine::Ui::Text>()->Enabled());
    EXPECT_EQ(view->Find("description")->Get<TW::RH::Engine::Ui::Text>()->Value(), "Info");
    for (const char* other : {"Left", "Center", "Right"})
      if (std::string(other) != c.view) {
        // By now the former tooltip must also have finished closing, so the hide fits into the
        // same 0.25 s as the growth.
        EXPECT_FALSE(bed.Active(other)) << other;
      }
  }

  // A second tap on the same side hides it and shows it again: the show stops the pending hide.
  bed.controller.Show(BaseInfoSide::Center, "Again", "Info");
  // Half a second is long enough for a hide left pending by the repeated Show to have taken
  // effect. If it had not been stopped, the view would be inactive or scaled down here.
  scene.loop.Advance(0.5);
  EXPECT_TRUE(bed.Active("Center"));
  EXPECT_NEAR(bed.host.Find("Center")->LocalScale().x, 1.0f, 1e-4f);
}

class Loader : public Overlays {
 protected:
  Loader() {
    // The loader comes from the game's own window template rather than from elements built by
    // hand, so the tests depend on its names: ProcessingLoader, Loader, Panel and text.
    scene.ui->AddRoot(
        TW::RH::Engine::Ui::LoadWindowTemplate(*scene.resources, "ProcessingLoader", SL::WidgetTypes()));
    // The result is null if the template has no such element. Alpha() and Caption() use it
    // unchecked, so the first test asserts it before anything else.
    overlay = scene.ui->Find("ProcessingLoader/Loader");
  }
  [[nodiscard]] float Alpha() const { return overlay->Get<CanvasGroup>()->Alpha(); }
  [[nodiscard]] TW::RH::Engine::Ui::Text& Caption() const {
    return *overlay->Find("Panel/text")->Get<TW::RH::Engine::Ui::Text>();
  }
  Element* overlay = nullptr;
};

TEST_F(Loader, AShowDuringTheFadeOutReturnsToFullAlphaWithTheGamePaused) {
  ASSERT_NE(overlay, nullptr);
  EXPECT_FALSE(overlay->ActiveSelf()) << "hidden once built";
  scene.bus->PushEvent(SL::Meta::ShowProcessingLoaderEvent{"system_purchase_processing"});
  EXPECT_TRUE(overlay->ActiveSelf());
  EXPECT_EQ(Caption().Value(), "Processing the purchase...");
  scene.loop.Advance(0.7);
  EXPECT_NEAR(Alpha(), 1.0f, 1e-4f);

  scene.bus->PushEvent(SL::Meta::HideProcessingLoaderEvent{});
  scene.loop.Advance(0.3);
  EXPECT_LT(Alpha(), 1.0f);
  // Asked for 0.3 s into the fade-out. The new show has to cancel the rest of the hide, including
  // the step that switches the overlay off at its end; otherwise the overlay would be inactive a
  // second later.
  scene.bus->PushEvent(SL::Meta::ShowProcessingLoaderEvent{"system_purchase_processing"});
  scene.loop.Advance(1.0);
  EXPECT_TRUE(overlay->ActiveSelf());
  EXPECT_NEAR(Alpha(), 1.0f, 1e-4f);

  scene.bus->PushEvent(SL::Meta::HideProcessingLoaderEvent{});
  // The overlay stays active while it fades and is switched off after the fade: still on at 0.5 s,
  // off at 0.7 s.
  scene.loop.Advance(0.5);
  EXPECT_TRUE(overlay->ActiveSelf()) << "fading out";
  scene.loop.Advance(0.2);
  EXPECT_FALSE(overlay->ActiveSelf());
}

TEST_F(Loader, AHideWithoutAShowLeavesItHidden) {
  // The hide arrives while the overlay is inactive. It must not switch it on to play a fade-out,
  // nor leave an alpha above 0.
  scene.bus->PushEvent(SL::Meta::HideProcessingLoaderEvent{});
  scene.loop.Advance(0.7);
  EXPECT_FALSE(overlay->ActiveSelf());
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

TEST_F(Loader, ASecondShowReplacesTheTextAndRestartsTheTwoPointSevenSecondPulse) {
  scene.bus->PushEvent(SL::Meta::ShowProcessingLoaderEvent{"system_purchase_processing"});
  // 1.3 s is past the pulse's first second, in which the text rests at full alpha, so the second
  // show arrives in the middle of a fade.
  scene.loop.Advance(1.3);
  EXPECT_LT(Caption().GetColor().a, 0.9f) << "the pulse fades the text after its first second";
  scene.bus->PushEvent(SL::Meta::ShowProcessingLoaderEvent{"Window_world_passed"});
  EXPECT_EQ(Caption().Value(), "Stages passed");
  EXPECT_NEAR(Caption().GetColor().a, 1.0f, 1e-4f) << "back to its start";
  // Counted from the second show, 0.9 s is still in the resting second. Had the first pulse gone
  // on, the time would be 1.3 + 0.9 = 2.2 s, well away from the rest.
  scene.loop.Advance(0.9);
  EXPECT_NEAR(Caption().GetColor().a, 1.0f, 1e-4f) << "resting again";
  scene.loop.Advance(0.75);
  EXPECT_NEAR(Caption().GetColor().a, 0.0f, 0.02f) << "faded out 1.6 s in";
  // So far 0.9 + 0.75 = 1.65 s have passed since the restart. This adds 1.1 s and ends at 2.75 s,
  // which is 0.05 s into the next cycle, where the text rests at full alpha again.
  scene.loop.Advance(2.7 - 1.65 + 0.05);
  EXPECT_NEAR(Caption().GetColor().a, 1.0f, 0.02f) << "back at full after one 2.7 s cycle";
  EXPECT_TRUE(overlay->ActiveSelf());
}

// --- flying icons and the animated countdown ---

namespace Meta = TW::RH::ScenicLogic::Meta;
namespace Engine = TW::RH::Engine;
namespace CoreLogic = TW::RH::CoreLogic;

int ActiveIcons(const Engine::Ui::Element& parent) {
  int active = 0;
  // Looks at direct children and goes by their names, so elements such as Target are not counted
  // as icons.
  for (const auto& child : parent.Children())
    if (child->Name().starts_with("Fly") && child->ActiveSelf()) ++active;
  return active;
}

std::string Icons(const char* widget, int count) {
  std::string children;
  // Makes inactive icons Fly0, Fly1 and so on, 20 units apart, joined by commas but without one at
  // either end. The caller adds the comma where other children stand before them, and the widget
  // type decides which animation the icons carry.
  for (int i = 0; i < count; ++i) {
    if (i > 0) children += ",";
    children += R"({"name": "Fly)" + std::to_string(i) + R"(", "active": false, "rect": {"position": [)" +
                std::to_string(20 * i) +
                R"(, 0], "size": [10, 10]}, "widgets": [{"type": "Image"}, {"type": ")" + widget + R"("}]})";
  }
  return children;
}

class HubAnimations : public Tests::WidgetTest {};

TEST_F(HubAnimations, AddedItemsFlyAsManyIconsAsAskedUpToTheAuthoredOnesAndLandOnTheTarget) {
  BuildInScreen(R"({"name": "Panel", "rect": {"size": [300, 100]},
                    "widgets": [{"type": "AddItemsController", "target": "Target", "allAnimations": )"
                R"(["Fly0", "Fly1", "Fly2"]}],
                    "children": [{"name": "Target", "rect": {"position": [100, 30], "size": [10, 10]}}, )" +
                Icons("AddItemsAnimation", 3) + "]}");
  auto& items = Widget<Meta::UI::AddItemsController>("Screen/Panel");
  const auto& panel = scenic_.driver.Get("Screen/Panel");
  struct Case {
    int amount;
    int flying;
  };
  // Asking for 25 is cut to the three authored icons, 2 is taken as it is, and zero or a negative
  // amount starts no flight and leaves the controller idle.
  for (const Case c : {Case{25, 3}, Case{2, 2}, Case{0, 0}, Case{-4, 0}}) {
    SCOPED_TRACE(c.amount);
    items.Show(c.amount);
    scenic_.loop.Step();
    EXPECT_EQ(ActiveIcons(panel), c.flying);
    EXPECT_EQ(items.IsShowing(), c.flying > 0);
    scenic_.loop.Advance(2.0);  // at most 0.5 + 0.5 + 0.4 + 0.5 s
    EXPECT_EQ(ActiveIcons(panel), 0);
    EXPECT_FALSE(items.IsShowing());
  }
  const auto target = Meta::UI::WorldPosition(scenic_.driver.Get("Screen/Panel/Target"));
  // The cases of 0 and -4 start no flight, so Fly1 still lies where its last one ended. Its
  // authored place is x = 20, so it can match the target just by having flown there. World
  // positions are compared, since that does not depend on each element's own rect settings.
  const auto landed = Meta::UI::WorldPosition(scenic_.driver.Get("Screen/Panel/Fly1"));
  EXPECT_NEAR(landed.x, target.x, 1e-3f);
  EXPECT_NEAR(landed.y, target.y, 1e-3f);
}

// The energy's icons fly on the real clock, so that a window pausing the game never holds them mid-air.
TEST_F(HubAnimations, EnergyIconsFlyWhileTheGameIsPausedAndLandWhereTheyRestEvenWhenCutShort) {
  BuildInScreen(R"({"name": "Energy", "rect": {"size": [300, 100]},
                    "widgets": [{"type": "AddEnergyController", "allAddEnergyAnimations": ["Fly0", "Fly1"]}],
                    "children": [)" +
                Icons("AddEnergyAnimation", 2) + "]}");
  auto& energy = Widget<Meta::UpperPanel::AddEnergyController>("Screen/Energy");
  // Taken before the first flight, while the icon still lies at its authored place. Later it could
  // be a point in mid-air.
  const auto rest = Meta::UI::WorldPosition(scenic_.driver.Get("Screen/Energy/Fly0"));
  energy.Show(5);
  scenic_.loop.Step();
  EXPECT_EQ(ActiveIcons(scenic_.driver.Get("Screen/Energy")), 2) << "no more than authored";
  // Paused after the icons have started, so the flight has to carry on through the change and not
  // just begin under it.
  scenic_.loop.GetTime().SetTimeScale(0.0f);
  scenic_.loop.Advance(0.8);
  // Fly0 is taken out of a flight that has not ended. If its place at this moment became its new
  // resting place, it would land there and the comparison with `rest` below would fail.
  energy.Show(1);  // a new flight of the first icon, mid-air
  scenic_.loop.Advance(2.0);
  EXPECT_EQ(ActiveIcons(scenic_.driver.Get("Screen/Energy")), 0) << "a paused game does not hold them";
  // Game time is set running again before the final check, so the landing place has to hold in a
  // game that is no longer paused.
  scenic_.loop.GetTime().SetTimeScale(1.0f);
  const auto landed = Meta::UI::WorldPosition(scenic_.driver.Get("Screen/Energy/Fly0"));
  EXPECT_NEAR(landed.x, rest.x, 1e-3f) << "back at its resting place";
  EXPECT_NEAR(landed.y, rest.y, 1e-3f);
}

TEST_F(HubAnimations, TheAnimatedTimerPlaysTheClipOfItsSecondsOrLogsWhenThereIsNone) {
  BuildInScreen(R"({"name": "Timer", "rect": {"size": [100, 100]},
                    "widgets": [{"type": "AnimationTimer", "animation": "Clips", "container": "",
                                 "animationData": [{"TimerDuration": 5, "TimerAnimationClip": "Five"},
                                                   {"TimerDuration": 10, "TimerAnimationClip": "Ten"}]}],
                    "children": [{"name": "Clips", "children": [{"name": "Five", "active": false},
                                                                {"name": "Ten", "active": false}]}]})");
  auto& timer = Widget<Meta::UI::AnimationTimer>("Screen/Timer");
  // The timer waits through this scheduler, so it is handed over before the first AsyncSet.
  timer.Use(scenic_.scheduler);
  bool done = false;
  // The lambda captures nothing and takes what it needs as parameters, which the coroutine keeps
  // for itself. The timer and the flag are references, so both must outlive the task.
  auto run = [](Meta::UI::AnimationTimer& t, double seconds, bool& finished) -> Engine::Tasks::Task<void> {
    co_await t.AsyncSet(seconds);
    finished = true;
  };
  Engine::Tasks::Forget(run(timer, 5.0, done));
  scenic_.loop.Step();
  EXPECT_EQ(timer.PlayingClip(), "Five");
  EXPECT_TRUE(scenic_.driver.IsActive("Screen/Timer/Clips/Five"));
  EXPECT_FALSE(scenic_.driver.IsActive("Screen/Timer/Clips/Ten"));
  // The step above and these 4.9 s stay just under the 5 s of the clip, and the next 0.2 s go past
  // it, which pins the end of the wait to within 0.2 s.
  scenic_.loop.Advance(4.9);
  EXPECT_FALSE(done);
  scenic_.loop.Advance(0.2);
  EXPECT_TRUE(done) << "after 5 s of game time";
  timer.ClearTimer();
  EXPECT_FALSE(scenic_.driver.Get("Screen/Timer").ActiveSelf()) << "the container hides";

  std::vector<std::string> errors;
  bool missing = false;
  {
    // Collects errors and leaves other log types out. The sink lives in a block of its own, so it
    // is gone before the checks below are made.
    const RulesLogSink sink([&](CoreLogic::LogType type, std::string_view message) {
      if (type == CoreLogic::LogType::Error) errors.emplace_back(message);
    });
    // 7.5 matches neither 5 nor 10, and the nearest clip is not used in its place. No step of the
    // loop follows, so the task must finish inside this call. The logged time is 00:00:07: the
    // half second is cut off, not rounded up.
    Engine::Tasks::Forget(run(timer, 7.5, missing));
  }
  EXPECT_TRUE(missing) << "completes at once";
  EXPECT_EQ(errors, (std::vector<std::string>{"No timer animation for duration 00:00:07 sec"}));
  EXPECT_TRUE(timer.PlayingClip().empty());
}

}  // namespace
}  // namespace TW::RH::Tests::Hub
