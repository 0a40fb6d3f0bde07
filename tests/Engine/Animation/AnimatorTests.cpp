/*
 * Drives an animator through the frames of a test loop and checks which state it is in, when the
 * events of its clips come, and how parameters, speeds and a swapped animation set change both.
 * The fixture puts the animator and a recording component on one object, so an event called by a
 * clip lands in a log stamped with game time. The tests write parameters first, step the loop so
 * that transitions can open, and then compare the state name and the log. The final test needs no
 * world: it reads animation sets from JSON text, each broken in one way, and expects an error.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "Common/Json/JsonIo.h"
#include "Engine/Animation/Animator.h"
#include "Engine/FrameLoop.h"
#include "Engine/Resources.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "TestPaths.h"

namespace TW::RH::Engine::Animation {
namespace {

// Records the events its object's animator calls, with the game time of each.
class EventLog : public Component, public IAnimationEventReceiver {
 public:
  // An event with a string parameter is logged as function, colon, parameter, so "Step" with
  // "left" becomes "Step:left"; without one the function name stands alone, as in "Attack". Both
  // vectors grow together, so the same index means the same event.
  void OnAnimationEvent(const AnimationEvent& event) override {
    calls.push_back(event.function + (event.stringParameter.empty() ? "" : ":" + event.stringParameter));
    times.push_back(GetWorld().GetTime().GameTime());
  }
  std::vector<std::string> calls;
  std::vector<double> times;
};

class AnimatorTest : public ::testing::Test {
 protected:
  // A fatal assertion here makes GoogleTest skip the test body, so no test runs with a null
  // animator. The animator and the log must sit on the same object for the log to receive the
  // events.
  void SetUp() override {
    revolvers = library.Load("Animations/Revolvers");
    crossbow = library.Load("Animations/Crossbow");
    ASSERT_TRUE(revolvers && crossbow);
    GameObject& hero = world.CreateGameObject("hero");
    animator = &hero.AddComponent<Animator>();
    events = &hero.AddComponent<EventLog>();
    animator->SetAnimationSet(revolvers);
  }

  // Fires the attack trigger between frames and returns how long after it the Attack event came.
  double AttackDelay() {
    const double start = world.GetTime().GameTime();
    const size_t before = events->calls.size();
    animator->SetTrigger("is_attack");
    // Stops at the first new event of any kind, or after 600 frames. The negative result for "no
    // event came" cannot be mistaken for a delay, and the frozen-animator test relies on it.
    for (int frame = 0; frame < 600 && events->calls.size() == before; ++frame) loop.Step();
    if (events->calls.size() == before) return -1.0;
    EXPECT_EQ(events->calls.back(), "Attack");
    return events->times.back() - start;
  }

  // The order of these members matters: the library is built from the resources and the loop from
  // the world, so each must be declared after what it uses.
  Resources resources{TW::RH::Tests::FixturesDir() / "Engine"};
  AnimationSetLibrary library{resources};
  std::shared_ptr<const AnimationSet> revolvers, crossbow;
  World world;
  TestLoop loop{world};
  Animator* animator = nullptr;
  EventLog* events = nullptr;
};

// With speeds of 4 and 0.5 the event at 0.4 s of clip time comes after 0.4 / (4 * 0.5) = 0.2 s of
// game time, the same as for a single speed of 2. The cases cover either speed alone and both
// together.
TEST_F(AnimatorTest, TheAttackEventComesAtItsAuthoredTimeScaledBySpeed) {
  constexpr double kFrame = 1.0 / 60.0;
  const struct {
    float attackSpeed;
    float animatorSpeed;
    double expected;  // 0.5 of the 0.8 s clip, divided by both speeds
  } cases[] = {{1, 1, 0.4}, {2, 1, 0.2}, {0.5f, 1, 0.8}, {1, 2, 0.2}, {4, 0.5f, 0.2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.attackSpeed) + " x " + std::to_string(c.animatorSpeed));
    // The previous case stops as soon as its event comes, about halfway through the attack clip,
    // so the set is installed again and both speeds are written anew before the next measurement.
    animator->SetAnimationSet(revolvers);
    animator->SetFloat("attack_speed", c.attackSpeed);
    animator->SetSpeed(c.animatorSpeed);
    const double delay = AttackDelay();
    // Events are delivered during a frame, so the delay may exceed the authored time by up to one
    // frame but must not fall short of it. The 1e-6 absorbs rounding in the summed game time.
    EXPECT_GE(delay, c.expected - 1e-6);
    EXPECT_LT(delay, c.expected + kFrame + 1e-6) << "in the first frame that reaches it";
  }
}

// A trigger reads as a bool that stays set until a transition uses it. One step is enough to open
// the transition and clear it, and advancing 1.0 s outlasts the 0.8 s attack clip, so the state
// has returned to Idle by then.
TEST_F(AnimatorTest, ATriggerIsConsumedByTheTransitionItOpensAndCanBeReset) {
  animator->SetTrigger("is_attack");
  EXPECT_TRUE(animator->GetBool("is_attack"));
  loop.Step();
  EXPECT_EQ(animator->CurrentStateName(), "Attack");
  EXPECT_FALSE(animator->GetBool("is_attack")) << "consumed";
  loop.Advance(1.0);
  EXPECT_EQ(animator->CurrentStateName(), "Idle") << "back after the clip's end";
  EXPECT_EQ(events->calls, (std::vector<std::string>{"Attack"})) << "once per attack";

  animator->SetTrigger("is_attack");
  animator->ResetTrigger("is_attack");  // as a stop cancels an attack not yet begun
  // Ten frames give a trigger that was still pending ample time to open the attack.
  loop.Step(10);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, ConditionsOnFloatsAndBoolsAndTransitionsFromAnyState) {
  animator->SetFloat("move_speed", 1.0f);
  loop.Step();
  EXPECT_EQ(animator->CurrentStateName(), "Run");
  loop.Advance(1.0);  // two passes of the 0.5 s run clip
  EXPECT_EQ(events->calls, (std::vector<std::string>{"Step:left", "Step:right", "Step:left", "Step:right"}))
      << "a looping clip calls its events on every pass, in time order";
  // The move speed is still 1 here, so Death is entered straight from Run without passing through
  // Idle.
  animator->SetBool("is_dead", true);
  loop.Step();
  EXPECT_EQ(animator->CurrentStateName(), "Death");
  loop.Advance(1.2);
  EXPECT_EQ(events->calls.back(), "DeathComplete");
  EXPECT_EQ(animator->CurrentStateName(), "Death") << "a clip that does not loop holds";
  // The normalized time goes on counting beyond 1 after the clip has reached its end, so code that
  // reads it must not assume a range of 0 to 1.
  EXPECT_GT(animator->CurrentNormalizedTime(), 1.0f);
  // Both parameters are cleared before the step, so that neither the condition for Death nor the
  // one for Run holds when Idle is expected.
  animator->SetBool("is_dead", false);
  animator->SetFloat("move_speed", 0.0f);
  loop.Step();
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

// A speed of zero stops clip time but not transitions: the state still changes to Attack, yet its
// event does not come in 600 frames. Writes to an unknown name or with the wrong type leave the
// parameters as they were, and reading an unknown float gives 0.
TEST_F(AnimatorTest, SpeedZeroFreezesAndWritesOfUnknownParametersAreIgnored) {
  animator->SetSpeed(0.0f);
  EXPECT_LT(AttackDelay(), 0.0) << "frozen: the attack never reaches its event";
  EXPECT_EQ(animator->CurrentStateName(), "Attack");
  animator->SetFloat("no_such", 3.0f);
  animator->SetInteger("attack_speed", 3);  // a float, written as an int
  EXPECT_EQ(animator->GetFloat("no_such"), 0.0f);
  EXPECT_EQ(animator->GetFloat("attack_speed"), 1.0f);
  EXPECT_FALSE(animator->HasParameter(StringToHash("no_such")));
  EXPECT_TRUE(animator->HasParameter(StringToHash("is_attack")));
  animator->SetFloat(StringToHash("attack_speed"), 2.5f);
  EXPECT_EQ(animator->GetFloat("attack_speed"), 2.5f) << "ids and names reach the same parameter";
}

TEST_F(AnimatorTest, ASwappedSetBringsItsClipLengthsAndDefaults) {
  // Returns the length of the first clip whose name ends with the suffix. The -1 for "none found"
  // matches no expected length, so a missing clip fails the comparison.
  auto clipLength = [](const AnimationSet& set, std::string_view suffix) {
    for (const auto& clip : set.Clips()) {
      if (clip.name.ends_with(suffix)) return clip.length;
    }
    return -1.0f;
  };
  EXPECT_FLOAT_EQ(clipLength(*animator->GetAnimationSet(), "End"), 0.8f);
  EXPECT_FLOAT_EQ(clipLength(*animator->GetAnimationSet(), "Start"), 0.3f);
  EXPECT_NEAR(AttackDelay(), 0.4, 1.0 / 60.0 + 1e-6);

  // Moves the parameter away from its default of 1, so that the check after the swap can tell a
  // reset from a value carried over.
  animator->SetFloat("attack_speed", 3.0f);
  animator->SetAnimationSet(crossbow);
  EXPECT_FLOAT_EQ(clipLength(*animator->GetAnimationSet(), "End"), 0.5f);
  EXPECT_FLOAT_EQ(clipLength(*animator->GetAnimationSet(), "Start"), 0.4f);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  EXPECT_EQ(animator->GetFloat("attack_speed"), 1.0f) << "parameters start at the new set's defaults";
  // The delay also shows that the reset reached playback: had the speed of 3 survived, the event
  // would come after about 0.083 s instead of 0.25 s.
  EXPECT_NEAR(AttackDelay(), 0.25, 1.0 / 60.0 + 1e-6);
  // Compares pointers, not contents: a second load of the same name must return the very object
  // the fixture already holds.
  EXPECT_EQ(library.Load("Animations/Crossbow"), crossbow) << "read once, shared";
}

// The set is replaced from inside an event callback, while the animator is still playing the clip
// that called it. The animator must cope with its set changing under it and must not go on with
// the old clip.
TEST_F(AnimatorTest, AnEventThatSwapsTheSetEndsTheOldClipsEvents) {
  struct Swapper : Component, IAnimationEventReceiver {
    std::shared_ptr<const AnimationSet> next;
    Animator* animator = nullptr;
    void OnAnimationEvent(const AnimationEvent& event) override {
      if (event.function == "Step") animator->SetAnimationSet(next);
    }
  };
  auto& swapper = animator->GetGameObject().AddComponent<Swapper>();
  swapper.next = crossbow;
  swapper.animator = animator;
  animator->SetFloat("move_speed", 1.0f);
  // The first step enters Run; the second of play that follows reaches a Step event and so
  // triggers the swap. The new set starts from its own defaults, so the move speed written above
  // no longer leads to Run.
  loop.Step();
  loop.Advance(1.0);
  EXPECT_EQ(animator->GetAnimationSet(), crossbow);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST(AnimationSetTest, BrokenSetsDoNotRead) {
  const std::string clips = R"("clips": [{"name": "Idle", "length": 1}])";
  // Each document is well-formed JSON and breaks one rule, such as a state naming a clip that is
  // not listed or an "If" condition on a float. A failure therefore points to the rule named by
  // the case.
  const struct {
    const char* name;
    std::string document;
  } cases[] = {
      {"unknown clip",
       R"({"parameters": [], )" + clips +
           R"(, "states": [{"name": "A", "clip": "B"}], "defaultState": "A", "transitions": []})"},
      {"unknown default",
       R"({"parameters": [], )" + clips +
           R"(, "states": [{"name": "A", "clip": "Idle"}], "defaultState": "B", "transitions": []})"},
      {"no length",
       R"({"parameters": [], "clips": [{"name": "Idle", "length": 0}], "states": [{"name": "A", "clip": )"
       R"("Idle"}], "defaultState": "A", "transitions": []})"},
      {"unknown parameter",
       R"({"parameters": [], )" + clips +
           R"(, "states": [{"name": "A", "clip": "Idle"}], "defaultState": "A", "transitions": [{"from": )"
           R"("A", "to": "A", "conditions": [{"parameter": "x", "mode": "If"}]}]})"},
      {"condition of the wrong kind",
       R"({"parameters": [{"name": "x", "type": "Float"}], )" + clips +
           R"(, "states": [{"name": "A", "clip": "Idle"}], "defaultState": "A", "transitions": [{"from": )"
           R"("A", "to": "A", "conditions": [{"parameter": "x", "mode": "If"}]}]})"},
      {"unknown source state",
       R"({"parameters": [], )" + clips +
           R"(, "states": [{"name": "A", "clip": "Idle"}], "defaultState": "A", "transitions": [{"from": )"
           R"("C", "to": "A", "conditions": []}]})"},
      {"speed of a bool",
       R"({"parameters": [{"name": "b", "type": "Bool"}], )" + clips +
           R"(, "states": [{"name": "A", "clip": "Idle", "speedParameter": "b"}], "defaultState": "A", )"
           R"("transitions": []})"},
      {"parameter twice",
       R"({"parameters": [{"name": "b", "type": "Bool"}, {"name": "b", "type": "Float"}], )" + clips +
           R"(, "states": [{"name": "A", "clip": "Idle"}], "defaultState": "A", "transitions": []})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AnimationSet set;
    // The text is parsed first, so a slip in a document would raise the JSON library's own
    // exception type and fail the expectation instead of passing as a rejected set.
    EXPECT_THROW(Common::Json::Read(nlohmann::ordered_json::parse(c.document), set),
                 Common::Json::JsonReadError);
  }
  Resources resources{TW::RH::Tests::FixturesDir() / "Engine"};
  AnimationSetLibrary library{resources};
  // A set that does not exist gives a null pointer, unlike a malformed one read directly, which
  // throws.
  EXPECT_EQ(library.Load("Animations/Missing"), nullptr);
}

}  // namespace
}  // namespace TW::RH::Engine::Animation
