/*
 * Drives single pet behaviours by hand on the wolf of a played battle, and loads small AI file
 * sets to see which are refused. HandDriven stops the pet's own patterns, so the behaviour under
 * test is the one steering it; each test then calls OnStart and OnUpdate itself, between steps of
 * the scene loop. What a behaviour decides is read from the pet's shared Data (speed, target
 * point, duration), and what comes of it from the pet's distance to its anchor. The loading test
 * needs no scene: AIFiles writes each case to its own folder and the message of the error is
 * compared.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "Engine/Resources.h"
#include "PetBed.h"
#include "ScenicLogic/Battle/Entities/Pets/AI/PetAI.h"

namespace TW::RH::Tests::Pets {
namespace {

using Pet::AI::FollowingMovement;

// The wolf stopped, standing `offset` from its anchor, with one behaviour asset to drive by hand.
struct HandDriven {
  // The pet is stopped before it is moved, or its own patterns could walk it off the offset the
  // test asked for. The anchor is read at this moment, so the offset is relative to where the hero
  // stands now.
  explicit HandDriven(PetBed& bed, const Vector3& offset) : bed(bed), pet(bed.Left()) {
    if (pet == nullptr) throw std::runtime_error("no pet beside the hero");
    pet->Stop();
    pet->GetTransform().SetPosition(Anchor() + offset);
    bed.scene.loop.Step();
  }
  [[nodiscard]] Vector3 Anchor() const { return bed.LeftAnchor()->Position(); }
  // Measured on the ground: the height is left out, so a pet above or below its anchor is not
  // counted as further away.
  [[nodiscard]] float FromAnchor() const {
    const Vector3 at = pet->GetTransform().Position();
    return glm::length(Vector3(at.x - Anchor().x, 0, at.z - Anchor().z));
  }
  // Physics steps of `behavior` until it finishes; the steps it took (-1: it did not finish).
  int Drive(const Pet::AI::PetBehavior& behavior, int limit) {
    // Drive begins the behaviour anew with its own OnStart, even if the test has started it
    // before, so a delay or a chosen point from an earlier start does not carry over.
    bool finished = false;
    behavior.OnStart([&finished] { finished = true; }, *pet, nullptr);
    for (int step = 0; step < limit; ++step) {
      // Checked before the step, so a behaviour that ends inside OnStart gives 0. One that ends in
      // the very last update leaves the loop unseen and is caught by the return below: with a
      // limit of 120 it gives 120, not -1.
      if (finished) return step;
      // The scene moves first and the behaviour updates after, so each update judges the position
      // this step has produced.
      bed.scene.loop.Step();
      behavior.OnUpdate([&finished] { finished = true; }, *pet);
    }
    return finished ? limit : -1;
  }

  PetBed& bed;
  Pet::PetController* pet;
};

TEST(PetBehaviours, FollowingMovementWalksWithinItsWholeRadiusAndRunsBackOnlyBeyondIt) {
  struct Case {
    float radius;
    float walkSpeed;
    float runSpeed;
    float distance;
    float speed;
  } cases[] = {{5.7f, 1.0f, 9.0f, 5.5f, 1.0f},   // within: a walk to a point within 5 units
               {5.7f, 1.0f, 9.0f, 6.0f, 9.0f},   // beyond: a run back
               {5.0f, 9.0f, 9.0f, 1.0f, 9.0f}};  // the same speeds: every walk is a run
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    PetBed bed;
    HandDriven hand(bed, Vector3(c.distance, 0, 0));
    FollowingMovement follow;
    follow.radiusToFollowWalk = c.radius;
    follow.walkSpeed = c.walkSpeed;
    follow.runSpeed = c.runSpeed;
    // Only started, not yet updated: speed, target and duration are what OnStart alone has
    // written. The target is copied below because driving the behaviour later starts it again.
    follow.OnStart([] {}, *hand.pet, nullptr);
    auto& data = *hand.pet->Data();
    EXPECT_FLOAT_EQ(data.MoveSpeed, c.speed);
    const Vector3 target = data.TargetPosition;
    const float toTarget = glm::length(Vector3(target.x - hand.Anchor().x, 0, target.z - hand.Anchor().z));
    // Only the first case comes in here. The third also moves at its walk speed, but there both
    // speeds are 9, so it is checked as a run.
    if (c.speed == c.walkSpeed && c.walkSpeed != c.runSpeed) {
      // For a radius of 5.7 the limit is 5, so a target at 5.3 would fail although it lies within
      // the radius.
      EXPECT_LE(toTarget, std::trunc(c.radius) + 1e-4f) << "the whole part of the radius";
      EXPECT_GE(data.BehaviorDuration, follow.durationMin);
      EXPECT_LE(data.BehaviorDuration, follow.durationMax);
    } else {
      // True for the second case alone (6.0 against 5.7). The third starts 1 unit from the anchor
      // with a radius of 5, so its target need not be the anchor.
      if (c.distance > c.radius) {
        EXPECT_LT(toTarget, 1e-4f) << "straight for the anchor";
      }
      const int steps = hand.Drive(follow, 120);
      EXPECT_GE(steps, 0) << "it got back";
      // The slack is one step of travel: at 9 units a second and 60 steps a second the pet covers
      // 0.15, so the limit is 2.15.
      EXPECT_LE(hand.FromAnchor(), 2.0f + 9.0f / 60.0f) << "within 2 units of the anchor";
    }
  }
}

TEST(PetBehaviours, ToPlayerMovementHoldsStillForItsDelayThenEndsNearThePointItChose) {
  PetBed bed;
  HandDriven hand(bed, Vector3(4, 0, 0));
  Pet::AI::ToPlayerMovement toHero;
  toHero.delay = 1.0f;
  toHero.radiusToFollow = 2.0f;
  const Vector3 start = hand.pet->GetTransform().Position();
  bool finished = false;
  toHero.OnStart([&finished] { finished = true; }, *hand.pet, nullptr);
  // At 60 steps a second, 59 steps stop just short of the delay of 1 second. One more could
  // already let the pet move.
  for (int step = 0; step < 59; ++step) {
    bed.scene.loop.Step();
    toHero.OnUpdate([&finished] { finished = true; }, *hand.pet);
  }
  EXPECT_EQ(hand.pet->GetTransform().Position(), start) << "still during the delay";
  EXPECT_FALSE(finished);
  // The delay runs again from its beginning here, so the limit has to cover it: 120 steps are 2
  // seconds, 1 for the delay and 1 for the walk.
  EXPECT_GE(hand.Drive(toHero, 120), 0);
  EXPECT_LE(hand.FromAnchor(), 3.0f + 1e-3f) << "within 1 unit of a point within 2 of the anchor";
}

// (With the hero the search is his: the scenario's pet targets what stands in his range.)
TEST(PetBehaviours, WithoutAHeroThePetSearchesEightUnitsAroundItself) {
  const struct {
    bool hero;
    float distance;
    bool found;
  } cases[] = {{false, 7.5f, true}, {false, 8.5f, false}};
  // The two distances lie half a unit on either side of 8, so a change of the search radius by
  // more than that fails one of them.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hero << " " << c.distance);
    PetBed bed;
    Pet::PetController* pet = bed.Left();
    ASSERT_NE(pet, nullptr);
    const float heroRange = bed.view->ShootingController()->AttackRange();
    // Keeps the first case meaningful: if the hero's range reached 7.5, an enemy found there could
    // have been found by his search.
    ASSERT_LT(heroRange, 7.5f);
    const Vector3 centre = bed.Position();
    // Beside him, off his collider.
    const Vector3 from = centre + Vector3(1.5f, 0, -2.0f);
    // Across the stage, clear of its walls.
    En::EnemyController& enemy = bed.Registered(from + glm::normalize(Vector3(-1, 0, 1)) * c.distance);
    // The enemy was placed at `distance` from this same point, so the pet must stand exactly here
    // for the distance to be its own.
    pet->GetTransform().SetPosition(from);
    // Injected again over what the battle gave it, now with no hero, and before the patterns
    // start, so that their first search already runs without him.
    pet->Inject(bed.LeftAnchor(), c.hero ? bed.view : nullptr, bed.manager, bed.session.battle->Random());
    pet->StartPatterns();
    bed.scene.loop.Step(3);
    EXPECT_EQ(pet->Data()->TargetEnemy(), c.found ? &enemy : nullptr);
  }
}

// A folder of its own with the AI files of one case.
class AIFiles {
 public:
  // The process id keeps test processes running at the same time apart, and the counter keeps the
  // cases of one process apart, so no case finds files left by another.
  explicit AIFiles(const std::map<std::string, std::string>& files)
      : root_(std::filesystem::temp_directory_path() /
              ("pet_ai_" + std::to_string(::getpid()) + "_" + std::to_string(next_++))) {
    for (const auto& [path, text] : files) {
      const auto file = root_ / (path + ".json");
      // A path may contain folders, and these must exist before the file can be opened.
      std::filesystem::create_directories(file.parent_path());
      std::ofstream(file) << text;
    }
  }
  // The folder goes with the object, so whatever reads from Root() has to be done by then. The
  // loading test declares its AIFiles first, and it is therefore destroyed last.
  ~AIFiles() { std::filesystem::remove_all(root_); }
  [[nodiscard]] const std::filesystem::path& Root() const { return root_; }

 private:
  std::filesystem::path root_;
  static inline int next_ = 0;
};

TEST(PetBehaviours, AIDataThatCannotBePlayedIsRefusedAtLoad) {
  const std::string idle = R"({"type": "Idle", "Duration": 1})";
  // The keys of `files` are paths without ".json", as the AI data refers to them. `message` is the
  // full expected error, or null where the data must load. Each message starts with the path of
  // the file at fault: "q has no behavior" blames the battle pattern, not "ai" which names it.
  const struct {
    const char* what;
    std::map<std::string, std::string> files;
    const char* message;
  } cases[] = {{"playable",
                {{"ai", R"({"idlePattern": "p", "battlePattern": "p"})"},
                 {"p", R"({"allBehaviors": ["b"]})"},
                 {"b", idle}},
                nullptr},
               {"an empty entry",
                {{"ai", R"({"idlePattern": "p", "battlePattern": "p"})"},
                 {"p", R"({"allBehaviors": ["b", null]})"},
                 {"b", idle}},
                "p behavior can't be null"},
               {"an empty pattern",
                {{"ai", R"({"idlePattern": "p", "battlePattern": "q"})"},
                 {"p", R"({"allBehaviors": ["b"]})"},
                 {"q", R"({"allBehaviors": []})"},
                 {"b", idle}},
                "q has no behavior"},
               {"no battle pattern",
                {{"ai", R"({"idlePattern": "p"})"}, {"p", R"({"allBehaviors": ["b"]})"}, {"b", idle}},
                "ai needs an idle and a battle pattern"},
               {"an unknown kind",
                {{"ai", R"({"idlePattern": "p", "battlePattern": "p"})"},
                 {"p", R"({"allBehaviors": ["b"]})"},
                 {"b", R"({"type": "Fly"})"}},
                "b has an unknown behavior type \"Fly\""},
               {"a negative duration",
                {{"ai", R"({"idlePattern": "p", "battlePattern": "p"})"},
                 {"p", R"({"allBehaviors": ["b"]})"},
                 {"b", R"({"type": "Idle", "Duration": -1})"}},
                "b: Duration must be 0 or more"},
               {"a pattern path that is no text",
                {{"ai", R"({"idlePattern": ["p"], "battlePattern": "p"})"}},
                "ai: idlePattern expected text, found an object or array"},
               {"a list of behaviours that is no list",
                {{"ai", R"({"idlePattern": "p", "battlePattern": "p"})"}, {"p", R"({"allBehaviors": {}})"}},
                "p: allBehaviors expected an array"},
               {"a kind that is no text",
                {{"ai", R"({"idlePattern": "p", "battlePattern": "p"})"},
                 {"p", R"({"allBehaviors": ["b"]})"},
                 {"b", R"({"type": {"name": "Idle"}})"}},
                "b: type expected text, found an object or array"},
               {"a duration given as a word",
                {{"ai", R"({"idlePattern": "p", "battlePattern": "p"})"},
                 {"p", R"({"allBehaviors": ["b"]})"},
                 {"b", R"({"type": "Idle", "Duration": "soon"})"}},
                "b: Duration expected a number, found the text \"soon\""},
               {"a parameter that is no object",
                {{"ai", R"({"idlePattern": "p", "battlePattern": "p"})"},
                 {"p", R"({"allBehaviors": ["b"]})"},
                 {"b", R"({"type": "FollowingMovement", "startAnimatorParameters": [true]})"}},
                "b: startAnimatorParameters[0] expected an object"},
               {"a shooting without its sequence",
                {{"ai", R"({"idlePattern": "p", "battlePattern": "p"})"},
                 {"p", R"({"allBehaviors": ["b"]})"},
                 {"b", R"({"type": "AimingShooting", "shotSequence": "nothing"})"}},
                "b: shot sequence nothing is missing"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AIFiles files(c.files);
    TW::RH::Engine::Resources resources(files.Root());
    Pet::AI::PetAIAssets assets(resources, nullptr);
    if (c.message == nullptr) {
      const auto ai = assets.LoadAI("ai");
      ASSERT_NE(ai, nullptr);
      // Both patterns name the same file "p", so the count is 1 whichever of them is given.
      EXPECT_EQ(ai->GetPattern(true).BehaviorsCount(), 1);
      // The file says nothing about navigation, so this is the default.
      EXPECT_FALSE(ai->IsUseNavigation());
      continue;
    }
    try {
      (void)assets.LoadAI("ai");
      // Reached only when LoadAI returned. An exception of another type is not caught below and
      // fails the test as well.
      ADD_FAILURE() << "accepted";
    } catch (const Pet::AI::PetAIDataError& error) {
      // The whole text is compared, so rewording a loader message means changing the table too.
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace TW::RH::Tests::Pets
