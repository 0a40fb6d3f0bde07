// The enemy behaviour runner over scripted behaviours: order, weighted draws, tick rates, behaviours
// that end at once, pause, stop and stale finish callbacks; and the checks AI data passes when it loads.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Engine/Resources.h"
#include "ScenicLogic/Battle/Entities/Enemies/AI/EnemyAIController.h"
#include "ScenicLogic/Battle/Entities/Enemies/AI/MovementBehaviors.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"

namespace TW::RH::Tests::Enemies {
namespace {

namespace En = ScenicLogic::Battle::Entities::Enemies;
namespace AI = En::AI;
using AI::BehaviorUpdateType;

// Ends at once in OnStart, at its first update, or never (the runner or the test ends it).
enum class Ends { OnStart, OnUpdate, Never };

// A behaviour that does nothing but write its calls to the test's journal. The runner holds
// behaviours as const, so what it records goes through a reference to the journal and through a
// mutable callback.
class Scripted final : public AI::EnemyBehavior {
 public:
  Scripted(std::string name, std::vector<std::string>& journal, BehaviorUpdateType type, Ends ends)
      : name_(std::move(name)), journal_(journal), type_(type), ends_(ends) {}

  [[nodiscard]] BehaviorUpdateType Type() const override { return type_; }
  [[nodiscard]] bool IsUseNavigation() const override { return false; }
  // Writes a line before and after the possible finish call, so the journal shows what ran inside
  // that call and what waited until OnStart returned.
  void OnStart(const AI::FinishCallback& finish, const AI::BehaviorContext&) const override {
    journal_.push_back("start " + name_);
    // Kept before finish is called, so a test can still call it later, after the run has ended.
    // Each new start overwrites it.
    lastFinish = finish;
    if (ends_ == Ends::OnStart) finish();
    journal_.push_back("started " + name_);
  }
  void OnUpdate(const AI::FinishCallback& finish, const AI::BehaviorContext&) const override {
    journal_.push_back("update " + name_);
    // The finish comes after the line is written, so "update" stands before the "finish" it leads
    // to.
    if (ends_ == Ends::OnUpdate) finish();
  }
  void OnFinish(const AI::BehaviorContext&) const override { journal_.push_back("finish " + name_); }
  void OnPause(const AI::BehaviorContext&) const override { journal_.push_back("pause " + name_); }
  void OnResume(const AI::BehaviorContext&) const override { journal_.push_back("resume " + name_); }

  // The callback of the latest run, as a timer of the behaviour would keep it.
  mutable AI::FinishCallback lastFinish;

 private:
  std::string name_;
  std::vector<std::string>& journal_;
  BehaviorUpdateType type_;
  Ends ends_;
};

class Runner : public ::testing::Test {
 protected:
  // Late by default, the rate most tests here tick at. The behaviour writes to the fixture's
  // journal, so the lines of several behaviours come out in one order.
  std::shared_ptr<const Scripted> Behavior(const std::string& name, Ends ends,
                                           BehaviorUpdateType type = BehaviorUpdateType::Late) {
    return std::make_shared<const Scripted>(name, journal, type, ends);
  }
  static std::shared_ptr<const AI::EnemyPattern> Pattern(
      const std::string& name, std::vector<std::shared_ptr<const AI::EnemyBehavior>> behaviors) {
    return std::make_shared<const AI::EnemyPattern>(name, std::move(behaviors));
  }
  // Prepares the runner without starting it; a test calls StartAI itself. The seed settles the
  // weighted draws, so a test gives the same result on each run.
  void Run(std::vector<AI::WeightedEnemyPattern> patterns, uint32_t seed = 7) {
    runner.Init(view, nullptr, std::make_shared<const AI::EnemyAI>("AI/Test", std::move(patterns), seed));
  }
  // The journal since the last call.
  std::vector<std::string> Take() { return std::exchange(journal, {}); }

  ScenicTestWorld scene{ContentDir()};
  // A reference to a component owned by the scene's world, which is why the scene is declared
  // before it.
  En::EnemyController& view = scene.world.CreateGameObject("Enemy").AddComponent<En::EnemyController>();
  std::shared_ptr<AI::EnemyAIControllerFactory> factory =
      std::make_shared<AI::EnemyAIControllerFactory>(*scene.resources, nullptr, 1, nullptr);
  // Built from the factory's assets, so the factory has to be declared first.
  AI::EnemyAIController runner{factory->Assets(), nullptr};
  std::vector<std::string> journal;
};

TEST_F(Runner, PlaysAPatternInOrderAgainAndAgainFinishingEachBeforeTheNextStarts) {
  const auto a = Behavior("A", Ends::OnUpdate);
  const auto b = Behavior("B", Ends::OnUpdate);
  Run({{1.0f, Pattern("AB", {a, b})}});
  EXPECT_TRUE(Take().empty()) << "Init draws the pattern but starts nothing";
  runner.StartAI();
  EXPECT_EQ(runner.CurrentBehavior(), a.get());
  // Each tick updates the current behaviour, finishes it and starts the next one at once. Three
  // ticks play A, B and A, and leave B started but not updated.
  for (int i = 0; i < 3; ++i) runner.Tick(BehaviorUpdateType::Late);
  EXPECT_EQ(Take(), (std::vector<std::string>{"start A", "started A", "update A", "finish A", "start B",
                                              "started B", "update B", "finish B", "start A", "started A",
                                              "update A", "finish A", "start B", "started B"}));
  // A restart begins the pattern again from its first behaviour.
  runner.StartAI();
  // B was running before the restart, so being back at A shows that the position in the pattern
  // was reset.
  EXPECT_EQ(runner.CurrentBehavior(), a.get());
}

TEST_F(Runner, DrawsPatternsInProportionToTheirWeightAndNeverOneOfWeightZero) {
  const auto p = Pattern("P", {Behavior("p", Ends::OnUpdate)});
  const auto q = Pattern("Q", {Behavior("q", Ends::OnUpdate)});
  const auto never = Pattern("Never", {Behavior("never", Ends::OnUpdate)});
  // Only positive weights count: 3 + 1 = 4, so P is due 3 / 4 of the draws. If the -2 were added
  // in, the total would be 2 and the shares would be wrong.
  Run({{0.0f, never}, {3.0f, p}, {1.0f, q}, {-2.0f, never}}, 12345);
  runner.StartAI();
  std::map<const AI::EnemyPattern*, int> drawn;
  const int draws = 4000;
  // Each pattern has one behaviour that ends at its first update, so each tick plays one pattern
  // out and draws the next. The current pattern is counted before the tick replaces it.
  for (int i = 0; i < draws; ++i) {
    ++drawn[runner.CurrentPattern()];
    runner.Tick(BehaviorUpdateType::Late);
  }
  EXPECT_EQ(drawn[never.get()], 0);
  // Over 4000 draws the share's standard deviation is about 0.007, so 0.03 is a wide margin that
  // still tells 3 to 1 from an even draw.
  EXPECT_NEAR(static_cast<double>(drawn[p.get()]) / draws, 0.75, 0.03);
  EXPECT_EQ(drawn[p.get()] + drawn[q.get()], draws);
}

TEST_F(Runner, UpdatesABehaviourOnlyInTicksOfItsOwnRate) {
  for (const BehaviorUpdateType own : {BehaviorUpdateType::Fixed, BehaviorUpdateType::Late}) {
    const BehaviorUpdateType other =
        own == BehaviorUpdateType::Fixed ? BehaviorUpdateType::Late : BehaviorUpdateType::Fixed;
    Run({{1.0f, Pattern("one", {Behavior("x", Ends::Never, own)})}});
    runner.StartAI();
    // Drops the start lines, and in the second round also the finish line left by the Stop below.
    Take();
    runner.Tick(other);
    runner.Tick(other);
    EXPECT_TRUE(Take().empty());
    runner.Tick(own);
    EXPECT_EQ(Take(), std::vector<std::string>{"update x"});
    // The behaviour does not end by itself, so it is stopped before the same runner is set up
    // again with the other rate.
    runner.Stop();
  }
}

TEST_F(Runner, ABehaviourEndingInItsStartIsFollowedInALoopNotFromInsideIt) {
  Run({{1.0f, Pattern("quick", {Behavior("Q", Ends::OnStart), Behavior("W", Ends::Never)})}});
  // Q calls finish inside its own OnStart, so "finish Q" comes before "started Q". Starting W from
  // within that call would put "start W" there too, and a chain of such behaviours would nest ever
  // deeper.
  runner.StartAI();
  // Q's start returns before W starts, and W runs when StartAI returns.
  EXPECT_EQ(Take(), (std::vector<std::string>{"start Q", "finish Q", "started Q", "start W", "started W"}));
}

TEST_F(Runner, APatternOfBehavioursThatAllEndAtOnceStartsAtMostTheCapPerTick) {
  // A single behaviour that ends in its start would be followed by itself without end; the cap on
  // starts is what lets StartAI return.
  Run({{1.0f, Pattern("instant", {Behavior("I", Ends::OnStart)})}});
  runner.StartAI();
  const auto count = [](const std::vector<std::string>& lines) {
    return std::count(lines.begin(), lines.end(), std::string("start I"));
  };
  EXPECT_EQ(count(Take()), AI::EnemyAIController::kMaxStartsPerTick);
  // The behaviour is of the Late rate, yet a Fixed tick goes on with the starts still due: the
  // rate governs updates, not the move to the next behaviour.
  runner.Tick(BehaviorUpdateType::Fixed);
  EXPECT_EQ(count(Take()), AI::EnemyAIController::kMaxStartsPerTick) << "the next tick goes on";
  runner.Stop();
  runner.Tick(BehaviorUpdateType::Fixed);
  // Only start lines are counted, so whatever Stop writes does not matter; what counts is that no
  // start is left over after it.
  EXPECT_EQ(count(Take()), 0);
}

TEST_F(Runner, PauseAndResumeKeepTheCurrentBehaviourAndDoNothingWithoutOne) {
  const auto a = Behavior("A", Ends::Never);
  Run({{1.0f, Pattern("one", {a})}});
  // Before StartAI there is no current behaviour, so neither call has anything to reach and the
  // journal stays empty.
  runner.TogglePause(true);
  runner.TogglePause(false);
  EXPECT_TRUE(Take().empty());
  runner.StartAI();
  Take();
  runner.TogglePause(true);
  // A tick while paused still updates the behaviour: pausing tells the behaviour, through OnPause,
  // but does not hold the runner's ticks back. Whoever wants no updates has to stop ticking.
  runner.Tick(BehaviorUpdateType::Late);
  runner.TogglePause(false);
  EXPECT_EQ(Take(), (std::vector<std::string>{"pause A", "update A", "resume A"}));
  EXPECT_EQ(runner.CurrentBehavior(), a.get());
}

TEST_F(Runner, AFinishCallbackActsOnceForItsOwnRunAndNeverAfterStop) {
  const auto a = Behavior("A", Ends::Never);
  const auto b = Behavior("B", Ends::Never);
  Run({{1.0f, Pattern("AB", {a, b})}});
  runner.StartAI();
  // Copied because A's next start overwrites lastFinish, and the test needs the callback of the
  // first run later on.
  const AI::FinishCallback firstOfA = a->lastFinish;
  firstOfA();
  // B is running by now. Were the call not tied to A's finished run, it would end B and bring A
  // back.
  firstOfA();
  EXPECT_EQ(runner.CurrentBehavior(), b.get()) << "a second call of a finished run starts nothing";
  b->lastFinish();
  EXPECT_EQ(runner.CurrentBehavior(), a.get());
  Take();
  // The same behaviour object is running again, so comparing behaviours would not be enough to
  // turn this call down; the callback has to know which run it belongs to.
  firstOfA();
  EXPECT_TRUE(Take().empty()) << "A's old run does not end A's new one";

  runner.Stop();
  // The second Stop finds nothing running. The journal below holds a single "finish A", so neither
  // it, the late callback nor the tick adds a line.
  runner.Stop();
  a->lastFinish();
  runner.Tick(BehaviorUpdateType::Late);
  EXPECT_EQ(Take(), std::vector<std::string>{"finish A"});
  EXPECT_EQ(runner.CurrentBehavior(), nullptr);
}

// AI, pattern and behaviour files in a fresh folder of the test's own.
class AIData : public ::testing::Test {
 protected:
  AIData() {
    // mkdtemp writes the unique name over the trailing X characters in place, so it needs a
    // writable buffer, and the string has to live until the path is copied from it.
    std::string pattern = (std::filesystem::temp_directory_path() / "rh-ai-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
  }
  ~AIData() override { std::filesystem::remove_all(root_); }
  // Takes an asset name without its extension, as the loader does. Folders in the name, such as
  // "AI" in "AI/Bad", are made on the way.
  void Write(const std::string& path, const std::string& text) const {
    const auto file = root_ / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before a loader reads it. An existing file is replaced, which lets the table tests reuse the
    // same names.
    std::ofstream(file) << text;
  }
  std::filesystem::path root_;
};

TEST_F(AIData, RefusesAIsThatCannotBePlayedNamingTheAsset) {
  const struct {
    const char* ai;
    const char* pattern;
    const char* behavior;
    // Compared in full, so the wording, the asset named and the quoting are all part of what the
    // loader promises.
    const char* message;
  } rows[] = {
      {R"({"allPatterns": []})", "", "", "AI/Bad has no pattern of positive weight"},
      {R"({"allPatterns": [{"weight": 0, "pattern": "P"}]})", R"({"allBehaviors": ["B"]})",
       R"({"type": "Idle"})", "AI/Bad has no pattern of positive weight"},
      {R"({"allPatterns": [{"weight": 1, "pattern": "P"}]})", R"({"allBehaviors": []})", "",
       "AI/Bad pattern P has no behavior"},
      {R"({"allPatterns": [{"pattern": "P"}]})", R"({"allBehaviors": ["B", null]})", R"({"type": "Idle"})",
       "P behavior can't be null"},
      {R"({"allPatterns": [{"pattern": "P"}]})", R"({"allBehaviors": ["B"]})", R"({"type": "Dance"})",
       "B has an unknown behavior type \"Dance\""},
      {R"({"allPatterns": [{"pattern": "P"}]})", R"({"allBehaviors": ["B"]})",
       R"({"type": "NavigationMovement", "duration": -1})", "B: duration must be 0 or more"},
      {R"({"allPatterns": [{"pattern": "P"}]})", R"({"allBehaviors": ["Missing"]})", "",
       "Missing is missing or not an object"},
      {R"({"allPatterns": [{"pattern": "P"}]})", R"({"allBehaviors": ["B"]})", R"({"type": "Jumping"})",
       "B: jumpSpeed must be above 0"},
      {R"({"allPatterns": [{"pattern": "P"}]})", R"({"allBehaviors": ["B"]})",
       R"({"type": "ToPlayerPositionJumping", "jumpSpeed": 4, "rotationSpeed": 0})",
       "B: rotationSpeed must be above 0"},
      {R"({"allPatterns": [{"pattern": "P"}]})", R"({"allBehaviors": ["B"]})",
       R"({"type": "AimingJumpToPlayer", "rotationSpeed": 0})", "B: rotationSpeed must be above 0"},
      {R"({"allPatterns": [{"pattern": "P"}]})", R"({"allBehaviors": ["B"]})",
       R"({"type": "Acceleration", "moveDuration": -1})", "B: moveDuration must be 0 or more"},
  };
  for (const auto& row : rows) {
    Write("AI/Bad", row.ai);
    Write("P", row.pattern);
    Write("B", row.behavior);
    // New resources and assets for each row: the assets keep what they have loaded, and the files
    // under these names have just been replaced.
    const Engine::Resources resources(root_);
    AI::EnemyAIAssets assets(resources, 1);
    try {
      (void)assets.LoadAI("AI/Bad");
      // Reached only when LoadAI returns normally. It reports the row and lets the loop go on; an
      // exception of any type but the one caught below leaves the loop and fails the test.
      ADD_FAILURE() << row.ai << " was accepted";
    } catch (const AI::EnemyAIDataError& error) {
      EXPECT_EQ(std::string(error.what()), row.message);
    }
  }
}

// Entries of the wrong kind are the loader's own data error, naming the asset and the key, whichever
// file and level they sit at.
TEST_F(AIData, RefusesEntriesOfTheWrongKindNamingTheAssetAndTheKey) {
  const struct {
    const char* ai;
    const char* pattern;
    const char* behavior;
    // The asset comes first, then the path to the entry inside it. For a text weight in the first
    // pattern of AI/Bad that is "allPatterns[0].weight", followed by what was expected and, for
    // most kinds, what was found.
    const char* message;
  } rows[] = {
      {R"({"allPatterns": [5]})", "", "", "AI/Bad: allPatterns[0] expected an object"},
      {R"({"allPatterns": {"pattern": "P"}})", "", "", "AI/Bad: allPatterns expected an array"},
      {R"({"allPatterns": [{"weight": "heavy", "pattern": "P"}]})", "", "",
       "AI/Bad: allPatterns[0].weight expected a number, found the text \"heavy\""},
      {R"({"allPatterns": [{"pattern": {"path": "P"}}]})", "", "",
       "AI/Bad: allPatterns[0].pattern expected text, found an object or array"},
      {R"({"allPatterns": [{"pattern": "P"}]})", R"({"allBehaviors": "B"})", "",
       "P: allBehaviors expected an array"},
      {R"({"allPatterns": [{"pattern": "P"}]})", R"({"allBehaviors": [["B"]]})", "",
       "P: allBehaviors[0] expected text, found an object or array"},
      {R"({"allPatterns": [{"pattern": "P"}]})", R"({"allBehaviors": ["B"]})", R"({"type": ["Idle"]})",
       "B: type expected text, found an object or array"},
      {R"({"allPatterns": [{"pattern": "P"}]})", R"({"allBehaviors": ["B"]})",
       R"({"type": "Idle", "Duration": "long"})", "B: Duration expected a number, found the text \"long\""},
      {R"({"allPatterns": [{"pattern": "P"}]})", R"({"allBehaviors": ["B"]})",
       R"({"type": "Idle", "startAnimatorParameters": [3]})",
       "B: startAnimatorParameters[0] expected an object"},
      {R"({"allPatterns": [{"pattern": "P"}]})", R"({"allBehaviors": ["B"]})",
       R"({"type": "Idle", "finishAnimatorParameters": [{"type": "Int", "key": "k", "value": "x"}]})",
       "B: finishAnimatorParameters[0].value expected an integer, found the text \"x\""},
      {R"({"allPatterns": [{"pattern": "P"}]})", R"({"allBehaviors": ["B"]})",
       R"({"type": "Idle", "startAnimatorParameters": [{"type": "Spin", "key": "k"}]})",
       "B: startAnimatorParameters[0].type unknown animator parameter type \"Spin\""},
      {R"({"allPatterns": [{"pattern": "P"}]})", R"({"allBehaviors": ["B"]})",
       R"({"type": "NavigationMovement", "EndOfMoveCondition": "Never"})",
       "B: EndOfMoveCondition unknown name \"Never\""},
      {R"({"allPatterns": [{"pattern": "P"}]})", R"({"allBehaviors": ["B"]})",
       R"({"type": "NavigationMovement", "EndOfMoveCondition": 9})", "B: EndOfMoveCondition out of range"},
      {R"({"allPatterns": [{"pattern": "P"}]})", R"({"allBehaviors": ["B"]})",
       R"({"type": "ComplexMoveToPlayerShooting", "shotSequence": "S", "minMaxTimeToOneDirectionSec": [1]})",
       "B: minMaxTimeToOneDirectionSec expected a pair of numbers"},
      {R"({"allPatterns": [{"pattern": "P"}]})", R"({"allBehaviors": ["B"]})",
       R"({"type": "ComplexMoveToPlayerShooting", "shotSequence": "S", "behaviorUpdateType": {}})",
       "B: behaviorUpdateType expected an integer, found an object or array"},
      {R"({"allPatterns": [{"pattern": "P"}]})", R"({"allBehaviors": ["B"]})",
       R"({"type": "AimingWithLine", "aimingLineSequence": "L", "updateTargetPosition": []})",
       "B: updateTargetPosition expected a boolean, found an object or array"},
  };
  for (const auto& row : rows) {
    // Several rows differ in a single file, so a failure prints all three texts to tell which row
    // it was.
    SCOPED_TRACE(std::string(row.ai) + " " + row.pattern + " " + row.behavior);
    Write("AI/Bad", row.ai);
    Write("P", row.pattern);
    Write("B", row.behavior);
    const Engine::Resources resources(root_);
    AI::EnemyAIAssets assets(resources, 1);
    try {
      (void)assets.LoadAI("AI/Bad");
      ADD_FAILURE() << "accepted";
    } catch (const AI::EnemyAIDataError& error) {
      EXPECT_EQ(std::string(error.what()), row.message);
    }
  }
}

TEST_F(AIData, LoadsEachAssetOnceAndAPatternRefusesAnIndexOutOfRange) {
  // Both entries name P, and P names B twice, so one load is enough to show sharing at the level
  // of patterns and of behaviours.
  Write("AI/Good", R"({"allPatterns": [{"weight": 2, "pattern": "P"}, {"pattern": "P"}]})");
  Write("P", R"({"allBehaviors": ["B", "B"]})");
  Write(
      "B",
      R"({"type": "Idle", "Duration": 1.5, "startAnimatorParameters": [{"type": "Trigger", "key": "go"}]})");
  const Engine::Resources resources(root_);
  AI::EnemyAIAssets assets(resources, 1);
  const auto ai = assets.LoadAI("AI/Good");
  // Compares pointers, not contents: the second load has to give back the same object.
  EXPECT_EQ(assets.LoadAI("AI/Good"), ai);
  // An assertion that ends the test, because the lines after it index into this list.
  ASSERT_EQ(ai->AllPatterns().size(), 2u);
  EXPECT_EQ(ai->AllPatterns()[0].pattern, ai->AllPatterns()[1].pattern);
  const AI::EnemyPattern& pattern = *ai->AllPatterns()[0].pattern;
  EXPECT_EQ(&pattern.GetBehavior(0), &pattern.GetBehavior(1)) << "one behaviour asset, twice";
  // A cast to a reference throws if the behaviour is of another type, so the test fails here and
  // does not read Duration from the wrong object.
  const auto& idle = dynamic_cast<const AI::Idle&>(pattern.GetBehavior(0));
  EXPECT_FLOAT_EQ(idle.Duration, 1.5f);
  ASSERT_EQ(idle.startAnimatorParameters.size(), 1u);
  EXPECT_EQ(idle.startAnimatorParameters[0].Key(), "go");
  // The pattern holds two behaviours, at 0 and 1, so these are the first values outside at either
  // end. The message has to name the pattern and the index.
  for (const int32_t index : {-1, 2}) {
    try {
      (void)pattern.GetBehavior(index);
      ADD_FAILURE() << index;
    } catch (const std::out_of_range& error) {
      EXPECT_EQ(std::string(error.what()), "P behavior index " + std::to_string(index) + " out of range");
    }
  }
}

TEST_F(AIData, BehavioursNameThePooledObjectsTheirAttacksTakeInOrder) {
  Write("Arrow",
        R"({"Asset": "Arrow", "Speed": 9, "DespawnEffect": "Sparks", "EnvironmentEffect": "Puddle"})");
  Write("Bolt", R"({"Asset": "Bolt", "Speed": 9})");
  Write("Pair", R"({"ProjectileSettings": [{"projectile": "Arrow"}, {"projectile": "Bolt"}]})");
  Write("Flash", R"({"fXProjectileSettings": [{"effectName": "Glow"}]})");
  Write("Twice", R"({"ShotSettings": [{"shot": "Pair", "startdelay": 0.5}, {"shot": "Pair", "startdelay": 1}],
                     "FXShotSettings": [{"fXShot": "Flash"}]})");
  Write("Strike", R"({"environmentEffectSettings": [{"spawnEffect": "Crater"}, {"spawnEffect": "Ring"}]})");
  Write("Rain", R"({"settings": [{"environmentEffect": "Strike"}, {"environmentEffect": "Strike"}]})");
  // Three entries for each projectile: its asset, its despawn effect and its environment effect.
  // Bolt sets only its asset but still takes up three entries.
  const std::vector<std::string> pair = {"Arrow", "Sparks", "Puddle", "Bolt", "", ""};
  std::vector<std::string> twice = pair;
  // The sequence fires Pair twice, so its six names come twice, 12 in all: repeats are not merged.
  // Glow, from the sequence's effect shot, is not among them.
  twice.insert(twice.end(), pair.begin(), pair.end());
  const struct {
    const char* behavior;
    std::vector<std::string> names;
  } rows[] = {
      {R"({"type": "Shooting", "shotSequence": "Twice"})", twice},
      {R"({"type": "AimingShooting", "shotSequence": "Twice", "rotationSpeed": 10})", twice},
      {R"({"type": "MoveToRandomShooting", "shotSequence": "Twice"})", twice},
      {R"({"type": "RotationMoveToPlayerShooting", "shotSequence": "Twice", "duration": 2})", {}},
      {R"({"type": "CollisionAttack", "effect": "Crater"})", {"Crater"}},
      {R"({"type": "SpawnEffectAttack", "sequence": "Rain"})", {"Crater", "Ring", "Crater", "Ring"}},
      {R"({"type": "Acceleration", "speed": 8, "moveDuration": 0.6})", {}},
      {R"({"type": "Idle", "Duration": 1})", {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.behavior);
    Write("B", row.behavior);
    // Each row replaces B, and assets that had already loaded it would hand back the previous
    // row's behaviour.
    const Engine::Resources resources(root_);
    AI::EnemyAIAssets assets(resources, 1);
    EXPECT_EQ(assets.LoadBehavior("B")->GetPoolItems(), row.names);
  }
}

// Loads the real content rather than files written here, so a data file the loader refuses fails
// this test before a battle would meet it.
TEST(AIContent, EveryShippedEnemyAILoads) {
  const Engine::Resources resources(ContentDir());
  // Shared by the whole loop, so a pattern or behaviour used by several enemies is loaded once.
  AI::EnemyAIAssets assets(resources, 1);
  // Looks at this one folder and not at folders inside it; patterns and behaviours kept elsewhere
  // are reached through the AIs that name them.
  for (const auto& entry : std::filesystem::directory_iterator(ContentDir() / "AI/Enemies")) {
    if (entry.path().extension() != ".json") continue;
    // Asset names carry no extension, so the stem is what the loader expects.
    const std::string path = "AI/Enemies/" + entry.path().stem().string();
    // The check does not stop the loop, so one run names each file that is refused.
    EXPECT_NO_THROW((void)assets.LoadAI(path)) << path;
  }
}

}  // namespace
}  // namespace TW::RH::Tests::Enemies
