/*
 * Checks easing curves, tweens and sequences against values worked out by hand, with no world or
 * engine loop. Rig pairs a clock with a manager and moves both by fixed frames of 1/60 s, so a
 * frame number stands for a known moment: frame 30 is 0.5 s. Tests start tweens whose getter and
 * setter lambdas work on local variables, run frames, then compare those variables, the handle's
 * state and the callbacks counted so far. Table rows that need a clean start build their own Rig,
 * while other tests use the one the fixture inherits.
 */
#include "Engine/Tween/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace TW::RH::Engine::Tween {
namespace {

using Common::Vector3;
constexpr double kDt = 1.0 / 60.0;

TEST(EaseTest, ValuesAtChosenTimesForEachFamily) {
  struct Case {
    Ease ease;
    float t;
    float expected;
    EaseShape shape = {};
  };
  // Some rows follow from others: InBounce at 0.5 is 1 - OutBounce(0.5) = 1 - 0.765625 = 0.234375,
  // and InOutBounce at 0.25 is half of that. With 3 in the shape, Flash rises and falls in thirds:
  // t = 0.5 is halfway through the second third, on the way down, so 0.5. An odd count ends at 1
  // and an even one at 0.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},
      {Ease::InSine, 0.5f, 0.29289f},
      {Ease::OutSine, 0.5f, 0.70711f},
      {Ease::InOutSine, 0.25f, 0.14645f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InCirc, 0.5f, 0.13397f},
      {Ease::OutCirc, 0.5f, 0.86603f},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InOutBack, 0.25f, -0.0996818f},
      {Ease::InBack, 0.5f, 0.125f, {0.0f, 0.0f}},  // no overshoot: cubic
      {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::InElastic, 0.5f, -0.015625f},
      {Ease::InOutElastic, 0.5f, 0.5f},
      {Ease::OutBounce, 0.2f, 0.3025f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.25f, 0.1171875f},
      {Ease::Flash, 1.0f / 6.0f, 0.5f, {3.0f}},
      {Ease::Flash, 1.0f / 3.0f, 1.0f, {3.0f}},
      {Ease::Flash, 0.5f, 0.5f, {3.0f}},
      {Ease::Flash, 1.0f, 1.0f, {3.0f}},
      {Ease::Flash, 1.0f, 0.0f, {2.0f}},
      {Ease::InFlash, 0.5f, 0.25f, {1.0f}},
      {Ease::OutFlash, 0.5f, 0.75f, {1.0f}},
      {Ease::InOutFlash, 0.25f, 0.125f, {1.0f}},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Evaluate(c.ease, c.t, c.shape), c.expected, 1e-4f)
        << "ease " << static_cast<int>(c.ease) << " at " << c.t;
  }
  // Every curve starts at 0 and ends at 1.
  for (int e = 0; e <= static_cast<int>(Ease::InOutFlash); ++e) {
    // The cast walks the enum by number from 0 to InOutFlash, so an ease placed after that one
    // would go unchecked. The default shape is needed here, because a Flash shape of 2 ends at 0.
    const auto ease = static_cast<Ease>(e);
    EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-5f) << e;
    EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-5f) << e;
  }
}

// A clock and a manager of their own; table rows each take a fresh one.
struct Rig {
  explicit Rig(float timeScale = 1.0f) { time.SetTimeScale(timeScale); }
  // The clock enters a new frame first, then both phases run on it. If FixedStep moved the tweens
  // as well, they would advance twice per frame, and a linear 0 to 10 tween would stand at 5
  // instead of 2.5 after 15 frames.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      time.BeginFrame(kDt);
      tweens.RunPhase(FramePhase::FixedStep, time);  // ignored: tweens step in Update only
      tweens.RunPhase(FramePhase::Update, time);
    }
  }
  // Runs up to `frame` frames in all.
  void FramesUntil(int frame) { Frames(frame - static_cast<int>(time.FrameCount())); }
  // Both lambdas hold a reference to value, so the float has to outlive the frames run on the
  // tween. No start value is passed; the tween gets it through the getter.
  Tween FloatTo(float& value, float end, double seconds) {
    return tweens.To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, end,
                            seconds);
  }

  // Declared before tweens, since members are built in this order and the manager's constructor is
  // given the clock.
  Time time;
  TweenManager tweens{time};
};

// GoogleTest builds a new fixture for each test, so the inherited clock and manager carry nothing
// over from another test.
class TweenTest : public ::testing::Test, public Rig {};

TEST_F(TweenTest, TweenedValuesAtChosenFrames) {
  struct Case {
    Ease ease;
    int frames;
    float expected;  // of 0 -> 10 over 1 s
  };
  // Expected values are 10 times the eased fraction. The default ease gives 10 * (1 - 0.75 * 0.75)
  // = 4.375 after a quarter of the time, as OutQuad does. The row with 90 frames checks that the
  // value stays on the end once the tween is over.
  const Case cases[] = {
      {Ease::Linear, 15, 2.5f},       {Ease::OutQuad, 30, 7.5f},         {kDefaultEase, 15, 4.375f},
      {Ease::InOutBack, 15, -0.997f}, {Ease::OutElastic, 30, 10.15625f}, {Ease::OutBounce, 30, 7.65625f},
      {Ease::Linear, 60, 10.0f},      {Ease::Linear, 90, 10.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(c.ease) << " frames " << c.frames);
    Rig rig;
    float value = 0.0f;
    Tween tween = rig.FloatTo(value, 10.0f, 1.0).SetEase(c.ease);
    rig.Frames(c.frames);
    EXPECT_NEAR(value, c.expected, 2e-3f);
    // Auto-kill is on unless turned off, so the handle goes inactive on the completing frame, 60 /
    // 60 = 1 s.
    EXPECT_EQ(tween.IsActive(), c.frames < 60);
  }
}

TEST_F(TweenTest, ValueTypes) {
  Vector3 position(1.0f, 2.0f, 3.0f);
  Common::Color color{0.0f, 0.0f, 0.0f, 1.0f};
  Common::Quaternion rotation(1.0f, 0.0f, 0.0f, 0.0f);
  const Common::Quaternion quarterTurn = glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0));
  // Three value types share one manager and one clock, so the 30 frames below take each tween to
  // its midpoint, such as x = (1 + 3) / 2 = 2.
  tweens
      .To<Vector3>([&] { return position; }, [&](const Vector3& v) { position = v; },
                   Vector3(3.0f, 2.0f, -1.0f), 1.0)
      .SetEase(Ease::Linear);
  tweens
      .To<Common::Color>([&] { return color; }, [&](const Common::Color& c) { color = c; },
                         {1.0f, 0.5f, 0.0f, 0.0f}, 1.0)
      .SetEase(Ease::Linear);
  tweens
      .To<Common::Quaternion>([&] { return rotation; }, [&](const Common::Quaternion& q) { rotation = q; },
                              quarterTurn, 1.0)
      .SetEase(Ease::Linear);
  Frames(30);
  EXPECT_NEAR(position.x, 2.0f, 1e-4f);
  EXPECT_NEAR(position.z, 1.0f, 1e-4f);
  EXPECT_NEAR(color.g, 0.25f, 1e-4f);
  EXPECT_NEAR(color.a, 0.5f, 1e-4f);
  EXPECT_NEAR(glm::degrees(glm::angle(rotation)), 45.0f, 1e-2f);
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
  struct Case {
    int loops;
    LoopType type;
    std::vector<std::pair<int, float>> checks;  // value after this many frames in all
    bool completes;
  };
  // One loop lasts 60 frames. Yoyo runs every second loop backwards, so three loops end at 1 and
  // two end at 0; frame 90 is halfway back. Restart begins each loop at 0 but must finish on the
  // end value, so frame 120 of two loops reads 1, not 0. A count of -1 repeats without end.
  const Case cases[] = {
      {3, LoopType::Yoyo, {{30, 0.5f}, {60, 1.0f}, {90, 0.5f}, {120, 0.0f}, {150, 0.5f}, {180, 1.0f}}, true},
      {2, LoopType::Yoyo, {{90, 0.5f}, {120, 0.0f}}, true},
      {2, LoopType::Restart, {{30, 0.5f}, {90, 0.5f}, {120, 1.0f}}, true},
      {-1, LoopType::Yoyo, {{90, 0.5f}, {600, 0.0f}, {630, 0.5f}, {660, 1.0f}}, false},
      {-1, LoopType::Restart, {{630, 0.5f}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "loops " << c.loops << " type " << static_cast<int>(c.type));
    Rig rig;
    float value = 0.0f;
    int completions = 0;
    Tween tween =
        rig.FloatTo(value, 1.0f, 1.0).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
          ++completions;
        });
    for (const auto& [at, expected] : c.checks) {
      // FramesUntil counts from the clock's first frame, so checks must be listed in rising order:
      // from 30 to 60 it runs 30 more frames, and for a number already passed it runs none.
      rig.FramesUntil(at);
      EXPECT_NEAR(value, expected, 1e-3f) << "frame " << at;
    }
    EXPECT_EQ(completions, c.completes ? 1 : 0);
    EXPECT_EQ(tween.IsActive(), !c.completes);
  }
}

TEST_F(TweenTest, GameTimeFollowsTheTimeScaleRealTimeDoesNot) {
  struct Case {
    TimeKind clock;
    float scale;
    float after60Frames;
  };
  // At scale 0 game time stands still and the value stays at 0, while a real-time tween still
  // covers its full second. At 0.5, 60 frames make only half a second of game time.
  const Case cases[] = {
      {TimeKind::Game, 1.0f, 1.0f}, {TimeKind::Game, 0.5f, 0.5f}, {TimeKind::Game, 0.0f, 0.0f},
      {TimeKind::Real, 0.0f, 1.0f}, {TimeKind::Real, 0.5f, 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "clock " << static_cast<int>(c.clock) << " scale " << c.scale);
    Rig rig(c.scale);
    float value = 0.0f;
    rig.FloatTo(value, 1.0f, 1.0).SetEase(Ease::Linear).SetUpdate(c.clock);
    rig.Frames(60);
    EXPECT_NEAR(value, c.after60Frames, 1e-3f);
  }
}

TEST_F(TweenTest, KillCompleteAndCallbacks) {
  struct Case {
    const char* name;
    int loops;
    bool autoKill;
    std::function<void(Tween&)> act;
    float value;  // after acting at 0.5 s of 0 -> 1 and 30 more frames
    int completions;
    int kills;
    bool active;
  };
  // Completing an endless tween is ignored: it plays on, and the restart at frame 60 brings it
  // back to 0. Kill(true) still ends such a tween, but leaves it at 0.5 with no completion. With
  // auto-kill off, a completed tween stays active until it is killed.
  const Case cases[] = {
      {"kill", 1, true, [](Tween& t) { t.Kill(); }, 0.5f, 0, 1, false},
      {"kill completing", 1, true, [](Tween& t) { t.Kill(true); }, 1.0f, 1, 1, false},
      {"complete", 1, true, [](Tween& t) { t.Complete(); }, 1.0f, 1, 1, false},
      {"complete, no auto-kill", 1, false, [](Tween& t) { t.Complete(); }, 1.0f, 1, 0, true},
      // A finished tween killed "with completion" does not run its completion again.
      {"kill completing a completed tween", 1, false,
       [](Tween& t) {
         t.Complete();
         t.Kill(true);
       },
       1.0f, 1, 1, false},
      {"complete endless", -1, true, [](Tween& t) { t.Complete(); }, 0.0f, 0, 0, true},
      {"kill completing endless", -1, true, [](Tween& t) { t.Kill(true); }, 0.5f, 0, 1, false},
      {"pause", 1, true, [](Tween& t) { t.Pause(); }, 0.5f, 0, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    float value = 0.0f;
    std::vector<std::string> calls;
    Tween tween = rig.FloatTo(value, 1.0f, 1.0)
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, LoopType::Restart)
                      .SetAutoKill(c.autoKill)
                      .OnStart([&] { calls.push_back("start"); })
                      .OnComplete([&] { calls.push_back("complete"); })
                      .OnKill([&] { calls.push_back("kill"); });
    rig.Frames(30);
    c.act(tween);
    // These frames show that a stopped tween stays put and that no callback comes a second time.
    rig.Frames(30);
    EXPECT_NEAR(value, c.value, 1e-3f);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "start"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "complete"), c.completions);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "kill"), c.kills);
    EXPECT_EQ(tween.IsActive(), c.active);
  }
}

TEST_F(TweenTest, PlayResumesAndTweensMadeInCallbacksStartNextFrame) {
  float a = 0.0f;
  float b = 0.0f;
  Tween first = FloatTo(a, 1.0f, 0.5).SetEase(Ease::Linear).OnComplete([&] {
    FloatTo(b, 1.0f, 0.5).SetEase(Ease::Linear);
  });
  Frames(15);
  first.Pause();
  // The tween needs only 15 more frames, so without the pause these 30 would finish it.
  Frames(30);
  EXPECT_NEAR(a, 0.5f, 1e-3f);
  EXPECT_FALSE(first.IsPlaying());
  first.Play();
  Frames(15);
  EXPECT_NEAR(a, 1.0f, 1e-4f);
  // The new tween must not move on the frame that created it. If it did, the next check would find
  // 16 / 30 = 0.533 instead of 15 / 30 = 0.5.
  EXPECT_EQ(b, 0.0f);
  Frames(15);
  EXPECT_NEAR(b, 0.5f, 1e-3f);
}

TEST_F(TweenTest, SequenceWithInsertsJoinsIntervalsAndCallbacks) {
  Vector3 p(0.0f);
  auto to = [&](int i, float end, double seconds) {
    // The index is captured by value because the parameter is gone by the time the tween calls the
    // lambdas; p is captured by reference and lives as long as the test body.
    return tweens.To<float>([&p, i] { return p[i]; }, [&p, i](const float& v) { p[i] = v; }, end, seconds)
        .SetEase(Ease::Linear);
  };
  std::vector<std::string> calls;
  Sequence sequence = tweens.CreateSequence();
  // Append starts at the current end, Insert at the given time, and Join together with the item
  // added before it. So axis 0 runs from 0 to 1 s, axis 1 from 0.5 to 1.5 s and axis 2 from 0.5 to
  // 1 s. The interval follows the latest end, 1.5 s, which makes 2 s in all.
  sequence.Append(to(0, 10.0f, 1.0))
      .Insert(0.5, to(1, 4.0f, 1.0))
      .Join(to(2, 1.0f, 0.5))
      .AppendInterval(0.5)
      .AppendCallback([&] { calls.push_back("end"); })
      .InsertCallback(0.25, [&] { calls.push_back("quarter"); });
  sequence.OnComplete([&] { calls.push_back("complete"); });
  EXPECT_DOUBLE_EQ(sequence.Duration(), 2.0);

  struct Check {
    int frame;
    Vector3 expected;
    std::vector<std::string> calls;
  };
  // Frame 45 is 0.75 s: axis 1 is a quarter through, 4 * 0.25 = 1, and axis 2 is halfway, 0.5.
  // Callbacks run by their time, not by the order of adding: "quarter" is added last and comes
  // first. At 2 s "end" runs before the sequence's own completion.
  const Check checks[] = {
      {15, {2.5f, 0.0f, 0.0f}, {"quarter"}},
      {45, {7.5f, 1.0f, 0.5f}, {"quarter"}},
      {90, {10.0f, 4.0f, 1.0f}, {"quarter"}},
      {120, {10.0f, 4.0f, 1.0f}, {"quarter", "end", "complete"}},
  };
  for (const auto& check : checks) {
    FramesUntil(check.frame);
    SCOPED_TRACE(check.frame);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(p[i], check.expected[i], 1e-3f);
    EXPECT_EQ(calls, check.calls);
  }
  EXPECT_FALSE(sequence.IsActive());
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, SequenceLoopsAndOverlaps) {
  struct Case {
    LoopType type;
    std::vector<std::pair<int, float>> checks;
    int callbacks;  // times the callback at 0.5 s ran
  };
  // Two appended tweens of one value: 0 -> 10 in 1 s, then back to 0 in 1 s; a callback at 0.5 s.
  const Case cases[] = {
      {LoopType::Yoyo, {{30, 5.0f}, {90, 5.0f}, {150, 5.0f}, {210, 5.0f}, {240, 0.0f}}, 2},
      {LoopType::Restart, {{90, 5.0f}, {150, 5.0f}, {180, 10.0f}, {240, 0.0f}}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Rig rig;
    float x = 0.0f;
    auto to = [&](float end) { return rig.FloatTo(x, end, 1.0).SetEase(Ease::Linear); };
    int callbacks = 0;
    Sequence sequence = rig.tweens.CreateSequence();
    // x is still 0 while both tweens are being made, so the second must read its start when its
    // turn comes. Frame 90 checks this: 5 is halfway from 10 to 0, whereas a start read here would
    // give 0.
    sequence.Append(to(10.0f)).Append(to(0.0f)).InsertCallback(0.5, [&] { ++callbacks; });
    // In the second Yoyo pass the timeline runs backwards: frame 150 is 2.5 s, which is 4 - 2.5 =
    // 1.5 s on the timeline, so 5 again. Either loop type passes the callback's time once per
    // pass, hence 2 calls.
    sequence.SetLoops(2, c.type);
    for (const auto& [at, expected] : c.checks) {
      rig.FramesUntil(at);
      EXPECT_NEAR(x, expected, 1e-3f) << "frame " << at;
    }
    EXPECT_EQ(callbacks, c.callbacks);
    EXPECT_FALSE(sequence.IsActive());
  }
  // What goes into a sequence is steered by it alone, and must be fresh.
  float y = 0.0f;
  Tween inner = FloatTo(y, 1.0f, 1.0);
  Sequence outer = tweens.CreateSequence();
  outer.Append(inner);
  // Has no effect while the tween belongs to outer; killing outer further down takes it along.
  inner.Kill();
  EXPECT_TRUE(inner.IsActive());
  EXPECT_THROW(outer.Append(inner), std::logic_error);
  // An endless tween has no length that later items could follow, so the append is refused.
  EXPECT_THROW(outer.Append(FloatTo(y, 1.0f, 1.0).SetLoops(-1)), std::invalid_argument);
  outer.Kill();
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenTest, AKeptSequenceRewindsWithoutCallbacksAndPlaysAgainFromTheStart) {
  float value = 0.0f;
  int completions = 0;
  int updates = 0;
  Sequence sequence = tweens.CreateSequence();
  sequence.Append(FloatTo(value, 10.0f, 0.5).SetEase(Ease::Linear));
  sequence.SetAutoKill(false).OnComplete([&] { ++completions; });
  // Rewinding also pauses, so the 10 frames that follow must not use up any of the 0.5 s.
  sequence.Rewind();
  Frames(10);
  EXPECT_EQ(value, 0.0f) << "a rewound sequence waits, paused";
  sequence.Play();
  Frames(30);
  EXPECT_EQ(value, 10.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(sequence.IsActive()) << "kept after completing";
  EXPECT_FALSE(sequence.IsPlaying());

  // Added only now, so that the count covers the rewind and not the frames of the first play.
  sequence.OnUpdate([&] { ++updates; });
  // Works at once: the checks below find the value back at 0 with no frame run in between.
  sequence.Rewind();
  EXPECT_EQ(value, 0.0f) << "back at the start values";
  EXPECT_EQ(updates, 0) << "no callback runs on the way back";
  EXPECT_FALSE(sequence.IsComplete());
  sequence.Restart();
  Frames(15);
  EXPECT_NEAR(value, 5.0f, 1e-3f);
  Frames(15);
  EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, TweensDieWithTheirTarget) {
  float linked = 0.0f;
  float targeted = 0.0f;
  int setterCalls = 0;
  int completions = 0;
  Tasks::CancellationSource owner;
  auto target = std::make_shared<int>(0);
  Tween a = FloatTo(linked, 1.0f, 1.0).SetLink(owner.Token()).OnComplete([&] { ++completions; });
  Tween b = tweens
                .To<float>([&] { return targeted; },
                           [&](const float& v) {
                             ++setterCalls;
                             targeted = v;
                           },
                           1.0f, 1.0)
                .SetTarget(target)
                .OnComplete([&] { ++completions; });
  Frames(10);
  // The token kills its tween inside Cancel, before another frame runs.
  owner.Cancel();
  EXPECT_FALSE(a.IsActive());
  // This drops the test's only reference, so the tween must not keep the int alive itself. If it
  // did, b would go on calling the setter and complete.
  target.reset();
  const int callsBefore = setterCalls;
  Frames(60);
  EXPECT_FALSE(b.IsActive());
  EXPECT_EQ(setterCalls, callsBefore);
  EXPECT_EQ(completions, 0);
  EXPECT_LT(linked, 1.0f);
}

TEST_F(TweenTest, ShakePunchAndJump) {
  struct Case {
    const char* name;
    bool punch;
    Vector3 strength;
    bool fadeOut;
  };
  const Case cases[] = {
      {"shake all axes", false, {1.0f, 2.0f, 3.0f}, true},
      {"rotation shake on z", false, {0.0f, 0.0f, 10.0f}, true},
      {"shake without fade", false, {1.0f, 1.0f, 1.0f}, false},
      {"punch", true, {0.0f, 2.0f, 0.0f}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    const Vector3 start(5.0f, -1.0f, 2.0f);
    Vector3 value = start;
    // The setter adds one entry per write, measured from the start value.
    std::vector<Vector3> offsets;
    auto get = [&] { return value; };
    auto set = [&](const Vector3& v) {
      value = v;
      offsets.push_back(v - start);
    };
    if (c.punch) {
      rig.tweens.Punch(get, set, c.strength, 1.0, 10, 0.5f);
    } else {
      rig.tweens.Shake(get, set, 1.0, c.strength, 10, 90.0f, c.fadeOut, 1234);
    }
    // Ten frames more than the 1 s duration, so the effect has ended.
    rig.Frames(70);
    EXPECT_EQ(value, start);  // ends where it began
    float early = 0.0f;       // the largest offset in the first fifth
    for (size_t i = 0; i < offsets.size(); ++i) {
      for (int axis = 0; axis < 3; ++axis) {
        // Where the strength is 0 the axis may move by no more than 1e-4, which is how the row
        // that shakes only z is checked.
        EXPECT_LE(std::abs(offsets[i][axis]), std::abs(c.strength[axis]) + 1e-4f);
      }
      if (i < offsets.size() / 5) early = std::max(early, glm::length(offsets[i]));
    }
    // Rules out an effect that keeps within the limit above by hardly moving.
    EXPECT_GT(early, 0.3f * glm::length(c.strength));
    if (c.punch) {
      // The first swing goes the punch's way, the next back past the start.
      EXPECT_GT(offsets[5].y, 0.0f);
      EXPECT_LT(offsets[10].y, 0.0f);
    }
    // A shake without fade may still be strong at its end, so it skips this comparison. The punch
    // row has fadeOut set only to get this check, as the flag is not passed to Punch.
    if (c.fadeOut) {
      float tail = 0.0f;
      for (size_t i = offsets.size() * 4 / 5; i < offsets.size(); ++i)
        tail = std::max(tail, glm::length(offsets[i]));
      EXPECT_LT(tail, early);
    }
  }

  Vector3 hopper(0.0f);
  // Two hops share the second, 0.5 s each, so the first peaks at 0.25 s, which is frame 15, where
  // x = 4 / 4 = 1.
  tweens
      .Jump([&] { return hopper; }, [&](const Vector3& v) { hopper = v; }, Vector3(4.0f, 0.0f, 0.0f), 2.0f, 2,
            1.0)
      .SetEase(Ease::Linear);
  Frames(15);
  EXPECT_NEAR(hopper.x, 1.0f, 1e-3f);
  EXPECT_NEAR(hopper.y, 2.0f, 1e-3f);  // top of the first hop
  Frames(15);
  EXPECT_NEAR(hopper.y, 0.0f, 1e-3f);  // landed between the hops
  Frames(30);
  EXPECT_EQ(hopper, Vector3(4.0f, 0.0f, 0.0f));
}

}  // namespace
}  // namespace TW::RH::Engine::Tween
