/*
 * Runs UI tweens on a hand-stepped clock and checks that they reach their end values and then
 * leave the manager, and that a tween stops with the element it drives. A fixture holds the clock,
 * the tween manager, the UiSystem and one panel with the widgets the tweens write to; its Step
 * plays whole frames in the order of clock, tweens, UI.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Engine/Ui/UiSystem.h"
#include "Engine/Ui/UiTweens.h"

namespace {

using namespace TW::RH::Engine;
using namespace TW::RH::Engine::Ui;
using TW::RH::Common::Vector2;

// time comes before tweens because the manager is built from it and members are initialised in
// declaration order.
struct TweenFixture {
  Time time;
  Tween::TweenManager tweens{time};
  UiSystem ui;
  Element* panel = nullptr;

  TweenFixture() {
    panel = &ui.CreateRoot("Hud").AddChild("panel");
    panel->Add<CanvasGroup>();
    panel->Add<Image>().SetFilled(true);
    panel->Add<Slider>().SetRange(0, 10);
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      time.BeginFrame(0.1);
      tweens.RunPhase(FramePhase::Update, time);
      // Destroyed elements are freed here, after the tweens of the frame have run.
      ui.EndFrame();
    }
  }
};

TEST(UiTweens, DriveElementAndWidgetValuesToTheirEnds) {
  struct Case {
    const char* name;
    std::function<Tween::Tween(TweenFixture&)> make;
    std::function<float(TweenFixture&)> read;
    float start, end;
  };
  const Case cases[] = {
      {"anchored x",
       [](TweenFixture& f) {
         return AnchorMove(f.tweens, *f.panel, {100, 0}, 1.0);
       },
       [](TweenFixture& f) { return f.panel->AnchoredPosition().x; }, 0, 100},
      {"anchored y", [](TweenFixture& f) { return AnchorMoveY(f.tweens, *f.panel, -40, 1.0); },
       [](TweenFixture& f) { return f.panel->AnchoredPosition().y; }, 0, -40},
      {"scale", [](TweenFixture& f) { return Scale(f.tweens, *f.panel, 2.0f, 1.0); },
       [](TweenFixture& f) { return f.panel->LocalScale().y; }, 1, 2},
      {"rotation", [](TweenFixture& f) { return Rotate(f.tweens, *f.panel, 30, 1.0); },
       [](TweenFixture& f) { return f.panel->Rotation(); }, 0, 30},
      {"group alpha", [](TweenFixture& f) { return Fade(f.tweens, *f.panel->Get<CanvasGroup>(), 0, 1.0); },
       [](TweenFixture& f) { return f.panel->Get<CanvasGroup>()->Alpha(); }, 1, 0},
      {"image alpha", [](TweenFixture& f) { return Fade(f.tweens, *f.panel->Get<Image>(), 0.2f, 1.0); },
       [](TweenFixture& f) { return f.panel->Get<Image>()->Alpha(); }, 1, 0.2f},
      {"tint",
       [](TweenFixture& f) {
         return Tint(f.tweens, *f.panel->Get<Image>(), {0, 0, 0, 1}, 1.0);
       },
       [](TweenFixture& f) { return f.panel->Get<Image>()->GetColor().g; }, 1, 0},
      {"fill", [](TweenFixture& f) { return Fill(f.tweens, *f.panel->Get<Image>(), 0.25f, 1.0); },
       [](TweenFixture& f) { return f.panel->Get<Image>()->FillAmount(); }, 1, 0.25f},
      {"slider", [](TweenFixture& f) { return SlideValue(f.tweens, *f.panel->Get<Slider>(), 8, 1.0); },
       [](TweenFixture& f) { return f.panel->Get<Slider>()->Value(); }, 0, 8},
  };
  for (const auto& c : cases) {
    TweenFixture f;
    // Linear makes the value at half the time the mean of both ends. Five frames of 0.1 s are half
    // of the 1 s tween, so anchored y stands at -20.
    c.make(f).SetEase(Tween::Ease::Linear);
    f.Step(5);
    EXPECT_NEAR(c.read(f), (c.start + c.end) / 2, 1e-3f) << c.name << " half way";
    // Eleven frames in all, one more than 1 s needs, so rounding in the summed steps cannot leave
    // the tween short of its end.
    f.Step(6);
    EXPECT_NEAR(c.read(f), c.end, 1e-5f) << c.name;
    EXPECT_EQ(f.tweens.ActiveCount(), 0u) << c.name;
  }
}

TEST(UiTweens, DieWithTheirElement) {
  TweenFixture f;
  bool completed = false;
  AnchorMove(f.tweens, *f.panel, {100, 0}, 1.0).OnComplete([&] { completed = true; });
  f.Step(2);
  EXPECT_EQ(f.tweens.ActiveCount(), 1u);
  f.panel->Destroy();
  f.Step(3);  // freed at the first frame's end; the tween must not touch it again
  // Only 0.5 s of the 1 s have passed, so the tween is gone because its element is, and its
  // completion callback must not have run.
  EXPECT_EQ(f.tweens.ActiveCount(), 0u);
  EXPECT_FALSE(completed);
}

}  // namespace
