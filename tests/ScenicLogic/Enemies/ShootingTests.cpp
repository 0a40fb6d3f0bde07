// Enemies that shoot: shot sequences timed by play time, the spread across the line of fire, aim lines
// bent at the walls, circling shooters that keep their own run, and an archer on the chapter_1 stage that
// aims at the hero with lines, fires and hurts him.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "BehaviorBed.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsSettings.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Random.h"
#include "ScenicLogic/Battle/Aiming/AimingLineController.h"
#include "ScenicLogic/Battle/Entities/Enemies/AI/AimingBehaviors.h"
#include "ScenicLogic/Battle/Entities/Enemies/AI/ShootingBehaviors.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyAnimationController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyAttackController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/EnvironmentEffectController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/EnvironmentEffectMetaController.h"
#include "ScenicLogic/Battle/Shooting/ProjectileManager.h"
#include "ScenicLogic/Common/Layers.h"
#include "ScenicLogic/Common/Yaw.h"

namespace TW::RH::Tests::Enemies {
namespace {

namespace AI = En::AI;
namespace Shooting = SL::Battle::Shooting;
using SL::Battle::Aiming::AimingLineController;
using TamberWorks::EnemyShootingController;

// Runs enemy shooting, aiming, effect and contact behaviours frame by frame and checks what they
// do at given play times. Archers writes the AI and shooting assets as JSON into a folder, builds
// the battle over them, and Add spawns an archer that works through the listed behaviours.
// RunUntil moves the shared loop on to a time counted from a start the test reads, adding up
// launched projectiles on the way. Most stage tests put kMarker last in the list, so its animator
// flag shows when the behaviour under test has ended. Walls traces aim lines with no enemy, and
// two tests call the spread and movement maths directly.
constexpr const char* kBullet =
    R"({"Asset": "EnemyBullet", "Speed": 9, "Trajectory": "Straight", "Lifetime": 4})";
constexpr const char* kStand = R"({"type": "Idle", "Duration": 100})";
// Marks the end of the behaviour before it: "is_boost" is on from its start.
constexpr const char* kMarker = R"({"type": "Acceleration", "speed": 0, "moveDuration": 100})";

// Unit vector on the ground for a yaw measured from +z toward +x: 0 gives (0, 0, 1) and 90 gives
// (1, 0, 0). Sine goes to x and cosine to z for that reason.
Vector3 Heading(float degrees) {
  const float radians = glm::radians(degrees);
  return {std::sin(radians), 0.0f, std::cos(radians)};
}

// AI data for the archer: its behaviours in order, over and over, and the shooting assets they name.
std::unique_ptr<AIFolder> ArcherData(const std::vector<std::string>& behaviors) {
  auto folder = std::make_unique<AIFolder>();
  folder->Write("AI/Enemies/enemy_archer", R"({"allPatterns": [{"pattern": "P"}]})");
  std::string list;
  // Behaviours are stored as B0, B1 and so on, and the pattern lists those names in the same
  // order. For two of them the list text becomes "B0", "B1": the comma goes before each name but
  // the first, since JSON allows none at the end.
  for (size_t i = 0; i < behaviors.size(); ++i) {
    const std::string name = "B" + std::to_string(i);
    folder->Write(name, behaviors[i]);
    list += (i == 0 ? "\"" : ", \"") + name + "\"";
  }
  folder->Write("P", R"({"allBehaviors": [)" + list + "]}");
  folder->Write("Shooting/Projectiles/EnemyBullet", kBullet);
  folder->Write("Shots/One", R"({"ProjectileSettings": [{"projectile": "Shooting/Projectiles/EnemyBullet",
                                 "_emmiterId": "muzzle"}]})");
  // The order of the angles matters to the aiming test, which takes the line at index 1 as the
  // middle one, at angle 0.
  folder->Write("Shots/Fan", R"({"ProjectileSettings": [
      {"projectile": "Shooting/Projectiles/EnemyBullet", "angle": -20, "_emmiterId": "muzzle"},
      {"projectile": "Shooting/Projectiles/EnemyBullet", "angle": 0, "_emmiterId": "muzzle"},
      {"projectile": "Shooting/Projectiles/EnemyBullet", "angle": 20, "_emmiterId": "muzzle"}]})");
  // The start delays add up: the first shot goes at 0.5 and the second at 0.5 + 1.0 = 1.5. The
  // effect delays of 0.2 and 0.3 don't shift the shots.
  folder->Write("Sequences/Two",
                R"({"ShotSettings": [{"shot": "Shots/One", "startdelay": 0.5, "fxDelay": 0.2},
                                                     {"shot": "Shots/One", "startdelay": 1.0, "fxDelay": )"
                R"(0.3}]})");
  folder->Write("Sequences/Fan", R"({"ShotSettings": [{"shot": "Shots/Fan", "startdelay": 0.1}]})");
  folder->Write("Aims/Fan",
                R"({"AimingSettings": {"shot": "Shots/Fan", "startdelay": 0.2, "duration": 1.0}})");
  return folder;
}

// The stage with archers run over `behaviors`.
struct Archers {
  explicit Archers(const std::vector<std::string>& behaviors)
      : folder(ArcherData(behaviors)), resources(folder->root), bed(resources, 5) {}
  // Offsets are from the hero's position, so the default facing of -z looks back at him from an
  // offset along +z. The rotation is set before the AI starts, so the first behaviour begins from
  // the asked facing.
  En::EnemyController& Add(const Vector3& offset, const Vector3& facing = Vector3(0, 0, -1)) {
    En::EnemyController& view = bed.Spawn(bed.Position() + offset, 100.0f, false, "enemy_archer");
    view.Transform().SetRotation(En::EnemyBehaviorData::GetRotationByDirection(facing));
    view.StartAI();
    return view;
  }
  // Tells that the earlier behaviours have ended only when the list closes with kMarker, since the
  // flag belongs to that marker's acceleration.
  static bool Boosting(const En::EnemyController& view) {
    return view.AnimationController()->Animator()->GetBool("is_boost");
  }
  // Frame by frame up to `seconds` from `start`, counting the projectiles that start flying.
  void RunUntil(double start, double seconds) {
    auto& loop = bed.scene.loop;
    const auto* manager = bed.scene.world.FindObjectOfType<Shooting::ProjectileManager>(true);
    // The target is absolute, start plus seconds, so a time already reached steps nothing and
    // rounding doesn't add up from call to call. The 1e-9 lets a clock that has fallen short of
    // the target by rounding alone count as there, instead of running one more frame.
    while (loop.GetTime().GameTime() + 1e-9 < start + seconds) {
      const size_t before = manager->AllProjectiles().size();
      loop.Step();
      const size_t after = manager->AllProjectiles().size();
      // A frame in which the list shrinks adds nothing, so the count never falls and the unsigned
      // subtraction can't wrap.
      if (after > before) launched += static_cast<int>(after - before);
    }
  }
  int launched = 0;
  // The order of these three members matters: resources is built from the folder's root and bed
  // from resources. Destruction runs the other way round, so the folder outlives what reads it.
  std::unique_ptr<AIFolder> folder;
  TW::RH::Engine::Resources resources;
  MovingBed bed;
};

TEST(EnemyShooting, ASequenceFiresAtTheSumOfItsStartDelaysAndEndsWithItsLastShotCountingOnlyPlay) {
  const struct {
    const char* what;
    double pauseAt, pauseFor;  // seconds from the start; 0 for no pause
    // Both are seconds of game time from the start, pause included. A pause of 1.0 beginning at
    // 0.2 falls before the first shot, so 0.5 and 1.5 each move by the whole second to 1.5 and
    // 2.5.
    double first, second;      // when the shots go
  } rows[] = {
      {"playing", 0.0, 0.0, 0.5, 1.5},
      {"paused for a second before the first shot", 0.2, 1.0, 1.5, 2.5},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // Built anew for each row, so the launch count and the clock's start carry nothing over from
    // the row before.
    Archers archers({R"({"type": "Shooting", "shotSequence": "Sequences/Two"})", kMarker});
    En::EnemyController& archer = archers.Add(Vector3(0, 0, 4));
    // Read right after Add has started the AI, with no frame between, so the row's times and the
    // sequence's delays count from the same moment.
    const double start = archers.bed.scene.loop.GetTime().GameTime();
    const auto at = [&](double seconds) { archers.RunUntil(start, seconds); };
    if (row.pauseFor > 0.0) {
      at(row.pauseAt);
      // Freezes this archer only. Game time runs on, and it has to, because RunUntil returns only
      // once the clock reaches its target.
      archer.ToggleFreeze(true);
      at(row.pauseAt + row.pauseFor);
      archer.ToggleFreeze(false);
    }
    // Shots go on whole frames rather than at the exact second, so each one is bracketed by a
    // check 0.05 before and another 0.05 after its time.
    at(row.first - 0.05);
    EXPECT_EQ(archers.launched, 0);
    at(row.first + 0.05);
    EXPECT_EQ(archers.launched, 1);
    at(row.second - 0.05);
    EXPECT_EQ(archers.launched, 1);
    EXPECT_FALSE(Archers::Boosting(archer)) << "the sequence still runs";
    at(row.second + 0.05);
    EXPECT_EQ(archers.launched, 2);
    EXPECT_TRUE(Archers::Boosting(archer)) << "ended with its last shot";
  }
}

TEST(EnemyShooting, AnEmptySequenceEndsAtItsStartAndAShooterWithoutEmittersFiresNothing) {
  Archers archers({R"({"type": "Shooting", "shotSequence": "Sequences/Empty"})", kMarker});
  // Written after the fixture is built but before the archer is added, so the sequence is there
  // when the archer's AI starts and names it.
  archers.folder->Write("Sequences/Empty", R"({"ShotSettings": []})");
  En::EnemyController& archer = archers.Add(Vector3(0, 0, 4));
  // One frame has to do both: end the empty shooting behaviour and start the marker, which raises
  // the flag.
  archers.bed.scene.loop.Step();
  EXPECT_TRUE(Archers::Boosting(archer));

  auto& object = archers.bed.scene.world.CreateGameObject("Unarmed");
  auto& unarmed = object.AddComponent<EnemyShootingController>();
  const auto* manager = archers.bed.scene.world.FindObjectOfType<Shooting::ProjectileManager>(true);
  ASSERT_NE(manager, nullptr);
  unarmed.Init(archer, nullptr, archers.bed.models.front(), manager->PoolTable());
  // An unknown id falls back to the first emitter when there is one, as the contact attack test
  // shows. This shooter has none, so the lookup gives null.
  EXPECT_EQ(unarmed.GetEmitterById("muzzle"), nullptr);
  auto sequence = std::make_shared<Shooting::ShotSequence>();
  auto shot = std::make_shared<Shooting::Shot>();
  Shooting::ProjectileSettings bullet;
  bullet.projectile.asset = std::make_shared<Shooting::Projectile>();
  shot->ProjectileSettings.push_back(bullet);
  Shooting::ShotSettings step;
  // The step keeps its default delays, and the three frames run below are enough for it to come
  // due and finish.
  step.shot.asset = shot;
  sequence->ShotSettings.push_back(step);
  bool done = false;
  // The callback writes to a local by reference, so done has to outlive the frames stepped below.
  // It must be called even though nothing can be fired, or a caller waiting for the end of the
  // sequence would wait on.
  unarmed.Shot(sequence, [&done] { done = true; });
  archers.bed.scene.loop.Step(3);
  EXPECT_TRUE(done);
  // The count covers the whole stage, archer included. He adds nothing to it, because his own
  // sequence is empty and the marker after it doesn't shoot.
  EXPECT_TRUE(manager->AllProjectiles().empty());
}

TEST(EnemyShooting, SpreadScattersAcrossTheLineOfFireAtItsFullWidthWhateverTheHeading) {
  for (const float heading : {0.0f, 45.0f, 90.0f}) {
    SCOPED_TRACE(heading);
    const Vector3 from(1.0f, 0.5f, -2.0f);
    const Vector3 aim = from + Heading(heading) * 5.0f;
    // The fixed seed, set anew for each heading, gives the same draws on every run, so the bounds
    // on the widest offset can't fail by chance.
    TW::RH::Engine::Random random(11);
    float widest = 0.0f;
    for (int draw = 0; draw < 200; ++draw) {
      // Subtracting the aim point leaves the scatter alone. At heading 90 the fire runs along x,
      // so the offset has to lie along z, at most 1 either way.
      const Vector3 offset = EnemyShootingController::GetTargetPosition(aim, from, 1.0f, 0.0f, random) - aim;
      EXPECT_NEAR(glm::dot(offset, Heading(heading)), 0.0f, 1e-5f) << "across, not along";
      EXPECT_EQ(offset.y, 0.0f);
      widest = std::max(widest, glm::length(offset));
    }
    EXPECT_LE(widest, 1.0f + 1e-5f);
    // The lower bound guards the diagonal heading. A scatter along one world axis, projected onto
    // the line across the fire, would reach only about 0.71 at 45 degrees and fail here.
    EXPECT_GT(widest, 0.95f) << "keeps its width";
  }
  TW::RH::Engine::Random random(3);
  const Vector3 exact = EnemyShootingController::GetTargetPosition({2, 0, 2}, {0, 0, 0}, 0.0f, 0.0f, random);
  EXPECT_EQ(exact, Vector3(2, 0, 2)) << "no spread: exactly the aim point";
}

// Walls whose inner faces stand at x = -3 (an obstacle), x = 3 (the stage's frame) and z = 3 (an
// obstacle); open toward -z.
class Walls {
 public:
  Walls() {
    // The settings come first because they are handed the world's layer table, which Layers::Use
    // and the name lookup in Add then work from.
    TW::RH::Engine::Physics::LoadPhysicsSettings(*scene.resources, "Settings/Physics", world().Layers(),
                                                 world().GetPhysics());
    SL::Common::Layers::Use(world().Layers());
    // A box centred at -3.5 and 1 wide spans x from -4 to -3, which puts its inner face at -3.
    // Centred at 0.75 and 1.5 high, it stands from the floor to 1.5, so a level line at height 1
    // meets it.
    Add({-3.5f, 0.75f, 0.0f}, {1.0f, 1.5f, 8.0f}, "Obstacle");
    Add({3.5f, 0.75f, 0.0f}, {1.0f, 1.5f, 8.0f}, "Frame");
    Add({0.0f, 0.75f, 3.5f}, {8.0f, 1.5f, 1.0f}, "Obstacle");
    scene.loop.Step();
  }
  TW::RH::Engine::World& world() { return scene.world; }
  // The layer name serves as the object's name too. It has to be one the physics settings define,
  // since it is looked up in the layer table.
  void Add(const Vector3& center, const Vector3& size, const char* layer) {
    auto& wall = world().CreateGameObject(layer);
    wall.SetLayer(world().Layers().NameToLayer(layer));
    wall.GetTransform().SetPosition(center);
    wall.AddComponent<TW::RH::Engine::Physics::BoxCollider>().SetSize(size);
  }
  // Only the direction of the second point counts, not its distance: a step of 1 to the left still
  // gives a line that runs to the wall at -3, or on to -50. The first mask holds what normally
  // stops or bends the line, the second what does so when the projectile ignores obstacles.
  [[nodiscard]] std::vector<Vector3> Points(const Vector3& toward, const Shooting::Projectile& asset) {
    Shooting::ProjectileSettings settings;
    settings.projectile.asset = std::make_shared<Shooting::Projectile>(asset);
    return AimingLineController::BuildPoints(
        world().GetPhysics(), kStart, kStart + toward, settings,
        SL::Common::Layers::ObstacleMask() | SL::Common::Layers::FrameMask(),
        SL::Common::Layers::FrameMask());
  }
  static constexpr Vector3 kStart{0.0f, 1.0f, 0.0f};
  ScenicTestWorld scene{ContentDir()};
};

TEST(AimingLine, BendsAtEachWallUpToTheBounceCountStaysLevelAndEndsAtItsLengthWhereNothingStopsIt) {
  Walls walls;
  const auto asset = [](float bounces, bool ignoreObstacle) {
    Shooting::Projectile projectile;
    // The count is a float whose fraction is dropped, so 2.7 gives two bounces. It plays no part
    // when obstacles are ignored: with a count of 5 the line still ends at the frame, with two
    // points.
    projectile.BounceCount = bounces;
    projectile.IgnoreObstacle = ignoreObstacle;
    return projectile;
  };
  const struct {
    const char* what;
    Vector3 toward;
    Shooting::Projectile projectile;
    // Counts the start as well, so a line that ends at its first contact or at its full length of
    // 50 has two points.
    size_t points;
    Vector3 first;  // the first wall contact
  } rows[] = {
      {"no bounce, to the obstacle", {-1, 0, 0}, asset(0, false), 2, {-3, 1, 0}},
      // Off the left wall to the far wall, then to the frame: the start and three contacts.
      {"two bounces (2.7 counts as 2)", {-1, 0, 0.5f}, asset(2.7f, false), 4, {-3, 1, 1.5f}},
      {"ignoring obstacles: only the frame", {1, 0, 0}, asset(5, true), 2, {3, 1, 0}},
      {"ignoring obstacles passes the obstacle", {-1, 0, 0}, asset(5, true), 2, {-50, 1, 0}},
      {"open side: its full length", {0, 0, -1}, asset(2, false), 2, {0, 1, -50}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const auto points = walls.Points(row.toward, row.projectile);
    ASSERT_EQ(points.size(), row.points);
    EXPECT_EQ(points[0], Walls::kStart);
    EXPECT_NEAR(points[1].x, row.first.x, 0.01f);
    EXPECT_NEAR(points[1].z, row.first.z, 0.01f);
    for (const Vector3& point : points) EXPECT_EQ(point.y, Walls::kStart.y) << "level";
  }
  // Traced in x and z: from (0, 0) along (-1, 0.5) the line meets the left wall at (-3, 1.5).
  // There x flips, and along (1, 0.5) it meets the far wall at (0, 3). Then z flips, and along (1,
  // -0.5) it ends at the frame at (3, 1.5).
  const auto bounced = walls.Points({-1, 0, 0.5f}, asset(2, false));
  ASSERT_EQ(bounced.size(), 4u);
  EXPECT_NEAR(bounced[2].x, 0.0f, 0.01f);
  EXPECT_NEAR(bounced[2].z, 3.0f, 0.01f);
  EXPECT_NEAR(bounced[3].x, 3.0f, 0.01f) << "the last one at the frame";
  EXPECT_NEAR(bounced[3].z, 1.5f, 0.01f);
  EXPECT_EQ(walls.Points({0, 0, 0}, asset(2, false)).size(), 1u) << "no way to point: the start alone";
}

TEST(ComplexMoveToPlayerShooting, BacksAwayCirclesOrClosesInByTheSquaredDistanceToTheHero) {
  AI::ComplexMoveToPlayerShooting behavior;
  // The thresholds are squared distances, so the rows fall into three bands: 1.5 squared is 2.25,
  // under 4; 3 squared is 9, between 4 and 25; 6 squared is 36, over 25.
  behavior.sqrSuperCloseDistance = 4;
  behavior.sqrCloseDistance = 25;
  const Vector3 toHero(0, 0, 1);  // the hero lies along +z
  const struct {
    float distance;
    // Decides the way only in the middle band. The near and far rows come in pairs to show that it
    // changes nothing there.
    bool left;
    Vector3 way;
  } rows[] = {
      {1.5f, false, {0, 0, -1}}, {1.5f, true, {0, 0, -1}},  // away
      {3.0f, false, {1, 0, 0}},  {3.0f, true, {-1, 0, 0}},  // across: (w.z, 0, -w.x) or (-w.z, 0, w.x)
      {6.0f, false, {0, 0, 1}},  {6.0f, true, {0, 0, 1}},   // toward
  };
  for (const auto& row : rows) {
    // The side is passed in as state beside the behaviour rather than kept in it, so enemies
    // sharing one behaviour can circle different ways.
    AI::ComplexMoveToPlayerShooting::RunState state;
    state.isLeftDirection = row.left;
    // The vector to the hero carries the distance in its length, while the way that comes back has
    // length 1 in each band.
    const Vector3 way = behavior.GetMoveDirection(toHero * row.distance, state);
    EXPECT_NEAR(way.x, row.way.x, 1e-5f) << row.distance << " " << row.left;
    EXPECT_NEAR(way.z, row.way.z, 1e-5f) << row.distance << " " << row.left;
  }
}

TEST(EnemiesOnTheStage, TwoShootersOfOneCirclingAssetEachKeepTheirOwnEnd) {
  // With both squared distances at 0 an archer at any distance closes in, and at speed 0.01 it
  // hardly moves, so only the two-second duration matters here.
  Archers archers({R"({"type": "ComplexMoveToPlayerShooting", "speed": 0.01, "shotSequence": "Sequences/Fan",
                      "behaviourDuration": 2, "sqrCloseDistance": 0, "sqrSuperCloseDistance": 0,
                      "minMaxTimeToOneDirectionSec": [1, 1], "minMaxTimeToChangeDirectionOffsetSec": [1, )"
                   R"(1]})",
                   kMarker});
  auto& loop = archers.bed.scene.loop;
  En::EnemyController& first = archers.Add(Vector3(-5, 0, 5));
  // The second archer starts one second into the first one's run. The first must end at 2.0 and
  // the second at 3.0, and the checks fall at 1.9, 2.1 and 3.1. An end time kept in the shared
  // behaviour would be overwritten by the second start, and the first would run on to 3.0.
  loop.Advance(1.0);
  En::EnemyController& second = archers.Add(Vector3(5, 0, 5));
  loop.Advance(0.9);
  EXPECT_FALSE(Archers::Boosting(first));
  loop.Advance(0.2);
  EXPECT_TRUE(Archers::Boosting(first)) << "its own two seconds, though the second started since";
  EXPECT_FALSE(Archers::Boosting(second));
  loop.Advance(1.0);
  EXPECT_TRUE(Archers::Boosting(second));
}

TEST(EnemiesOnTheStage, AnArcherAimsAtTheHeroWithLinesThenFiresAndHisBulletHurtsHim) {
  Archers archers({R"({"type": "AimingWithLine", "duration": 1, "delayToDisable": 0.3, "rotationSpeed": 10,
                      "attackRange": 8, "aimingLineSequence": "Aims/Fan"})",
                   R"({"type": "AimingShooting", "shotSequence": "Sequences/Fan", "rotationSpeed": 10})",
                   kStand});
  // The home base would heal him between the hit and the check.
  archers.bed.SwitchOffHomeZone();
  // The archer starts facing +x while the hero lies toward -z, a quarter turn away, so aiming has
  // to turn him. At 4 units he is well inside the attack range of 8.
  En::EnemyController& archer = archers.Add(Vector3(0, 0, 4), Vector3(1, 0, 0));
  auto* attack = dynamic_cast<En::EnemyAttackController*>(archer.AttackController());
  ASSERT_NE(attack, nullptr);
  const auto& lines = attack->AimingController()->AimingLines();
  // The lines exist before the first frame and are merely switched on and off later, which is why
  // shown() counts active objects and not the size of the list.
  ASSERT_EQ(lines.size(), 3u);
  const auto shown = [&] {
    int count = 0;
    for (const auto& line : lines) count += line.Get()->GetGameObject().ActiveSelf() ? 1 : 0;
    return count;
  };
  const float health = archers.bed.view->Character()->Health();
  const double start = archers.bed.scene.loop.GetTime().GameTime();
  const auto at = [&](double seconds) { archers.RunUntil(start, seconds); };
  at(0.1);
  EXPECT_EQ(shown(), 0) << "before the aim's start delay";
  at(0.4);
  EXPECT_EQ(shown(), 3) << "one line per projectile of the aimed shot";
  // The middle line follows the hero: from the muzzle toward him, level.
  const auto points = lines[1].Get()->LineRenderer()->Positions();
  ASSERT_GE(points.size(), 2u);
  // Both directions are flattened before they are compared, because the line starts at the
  // muzzle's height while this vector joins the two characters' own positions.
  const Vector3 toHero = archers.bed.Position() - archer.Transform().Position();
  const Vector3 drawn = points[1] - points[0];
  // A dot product of 0.99 allows about 8 degrees. The outer lines, 20 degrees off, would give
  // 0.94, so only the middle one passes.
  EXPECT_GT(
      glm::dot(glm::normalize(Vector3(drawn.x, 0, drawn.z)), glm::normalize(Vector3(toHero.x, 0, toHero.z))),
      0.99f);
  EXPECT_EQ(archers.launched, 0);
  EXPECT_FLOAT_EQ(archers.bed.view->Character()->Health(), health) << "no harm while aiming";
  // The aim ends at 1.0 and the fan's delay of 0.1 puts the shots at 1.1. By 1.6 the lines' extra
  // 0.3 has run out too. At speed 9 a bullet needs about 0.45 seconds for the 4 units, so by 2.2
  // it has arrived.
  at(1.2);
  EXPECT_EQ(archers.launched, 3) << "the aim is over and the fan has gone";
  at(1.6);
  EXPECT_EQ(shown(), 0) << "hidden a moment after the aim";
  at(2.2);
  EXPECT_LT(archers.bed.view->Character()->Health(), health) << "the middle bullet hit him";
  EXPECT_TRUE(AI::AimEnemyBehavior::IsLocked(archer.Transform().Forward(), toHero)) << "it faces him";
}

TEST(EnemiesOnTheStage, AnEffectAttackPlacesEachStepAtTheHeroWhenItIsDueAndEndsWithTheLast) {
  Archers archers({R"({"type": "SpawnEffectAttack", "sequence": "Fx/Rain"})", kMarker});
  // Of the two entries only the one that spawns at the player's point adds an effect here, so each
  // step of the sequence raises the count by one, not two.
  archers.folder->Write("Fx/Strike", R"({"environmentEffectSettings": [
      {"moveType": "SpawnOnPlayerPoint", "spawnEffect": "MeteorCrater"},
      {"moveType": "MoveToTarget", "spawnEffect": "MeteorCrater"}]})");
  archers.folder->Write("Fx/Rain", R"({"settings": [{"environmentEffect": "Fx/Strike", "startdelay": 0.5},
                                                    {"environmentEffect": "Fx/Strike", "startdelay": )"
                                   R"(0.5}]})");
  auto* spawner = archers.bed.scene.world
                      .FindObjectOfType<SL::Battle::EnvironmentEffect::EnvironmentEffectMetaController>(true);
  ASSERT_NE(spawner, nullptr);
  // Taken before the archer is added, so effects the stage already runs don't count as his.
  const size_t before = spawner->ActiveEffectCount();
  En::EnemyController& archer = archers.Add(Vector3(0, 0, 4));
  const double start = archers.bed.scene.loop.GetTime().GameTime();
  const auto at = [&](double seconds) { archers.RunUntil(start, seconds); };
  const struct {
    double seconds;
    // The delays add up, 0.5 and then 0.5 + 0.5 = 1.0, so the checks stand on both sides of each.
    // Reaching 2 at 1.1 also needs the first crater to be still active.
    size_t effects;  // only the entries placed at the hero
    bool over;
  } rows[] = {{0.45, 0, false}, {0.6, 1, false}, {0.95, 1, false}, {1.1, 2, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.seconds);
    at(row.seconds);
    EXPECT_EQ(spawner->ActiveEffectCount() - before, row.effects);
    EXPECT_EQ(Archers::Boosting(archer), row.over);
  }
  EXPECT_EQ(archer.Data()->TargetPosition, Vector3(0.0f)) << "the sequence's end clears the target";
}

TEST(EnemiesOnTheStage, ASpinningShooterTurnsItsFullTurnsOnTheWayFiresWhereItFacesAndEndsAfterItsTime) {
  // The hero 10 units off at speed 5: two turns of a second each.
  Archers archers(
      {R"({"type": "RotationMoveToPlayerShooting", "duration": 2.1, "speed": 5, "rotationCount": 2,
                      "shotSequence": "Sequences/Two"})",
       kMarker});
  En::EnemyController& archer = archers.Add(Vector3(0, 0, 10));
  auto& loop = archers.bed.scene.loop;
  const double start = loop.GetTime().GameTime();
  const Vector3 from = archer.Transform().Position();
  float turned = 0.0f;
  // Yaw jumps at half a turn, so the full turn is summed up frame by frame from the last yaw seen.
  float yaw = SL::Common::Yaw::Of(archer.Transform().Forward());
  const auto turnUntil = [&](double seconds) {
    while (loop.GetTime().GameTime() + 1e-9 < start + seconds) {
      // Moves a single frame at a time, so that each small turn is seen while RunUntil still
      // counts the launches.
      archers.RunUntil(loop.GetTime().GameTime(), 1.0 / 60.0);
      const float now = SL::Common::Yaw::Of(archer.Transform().Forward());
      // Going from 179 to -179 reads as -358, and adding 360 gives the true step of 2. This holds
      // while a frame turns the archer by less than half a turn; at one turn a second and 60
      // frames it is 6 degrees.
      float step = now - yaw;
      while (step > 180.0f) step -= 360.0f;
      while (step < -180.0f) step += 360.0f;
      turned += step;
      yaw = now;
      const Vector3 aim = archer.Data()->TargetPosition - archer.Transform().Position();
      // A failed ASSERT leaves only this lambda, which is why the lambda returns nothing. The test
      // itself goes on to the checks after the call.
      ASSERT_GT(glm::dot(glm::normalize(Vector3(aim.x, 0, aim.z)), archer.Transform().Forward()), 0.99f)
          << "aims where it faces";
    }
  };
  // The spin starts on the frame after the behaviour's.
  turnUntil(0.99);
  // The absolute value leaves the direction of the spin open, and the 15 degrees take up the
  // frames lost at the start and the check's 0.01 before the full second.
  EXPECT_NEAR(std::abs(turned), 360.0f, 15.0f) << "one whole turn in the first second";
  turnUntil(1.99);
  EXPECT_NEAR(std::abs(turned), 720.0f, 15.0f) << "and another in the next";
  EXPECT_FALSE(Archers::Boosting(archer));
  // The shots went at 0.5 and 1.5, so the sequence is already over while the behaviour runs on:
  // its duration of 2.1 ends it, not the last shot.
  EXPECT_EQ(archers.launched, 2) << "the sequence fired on the way";
  turnUntil(2.2);
  EXPECT_TRUE(Archers::Boosting(archer)) << "over after its duration";
  // The hero stands toward -z from the archer, so running at him makes z fall, and the check below
  // turns the sign round.
  const Vector3 moved = archer.Transform().Position() - from;
  // The stage's wall row before the hero stops it on the way.
  EXPECT_GT(-moved.z, 2.0f) << "ran toward where the hero stood";
  EXPECT_LT(std::abs(moved.x), 0.5f) << "along one straight line";
}

TEST(EnemiesOnTheStage, AContactAttackRidesOnTheFirstEmitterAndIsStoppedWhenItsTimeIsUp) {
  // Its harm would start 1.5 s in; the attack is over at 1 + 0.5 and takes the effect with it.
  Archers archers({R"({"type": "CollisionAttack", "startDelay": 1.5, "duration": 1, "finishDelay": 0.5,
                      "effect": "MeteorCrater", "emitterId": "none such"})",
                   kMarker});
  auto* spawner = archers.bed.scene.world
                      .FindObjectOfType<SL::Battle::EnvironmentEffect::EnvironmentEffectMetaController>(true);
  ASSERT_NE(spawner, nullptr);
  const size_t before = spawner->ActiveEffectCount();
  En::EnemyController& archer = archers.Add(Vector3(0, 0, 6));
  auto* attack = dynamic_cast<En::EnemyAttackController*>(archer.AttackController());
  ASSERT_NE(attack, nullptr);
  const double start = archers.bed.scene.loop.GetTime().GameTime();
  const auto at = [&](double seconds) { archers.RunUntil(start, seconds); };
  at(0.5);
  // The effect is there at 0.5 although the start delay is 1.5, so that delay holds back the harm
  // and not the effect itself.
  ASSERT_EQ(spawner->ActiveEffectCount() - before, 1u);
  const auto* crater =
      archers.bed.scene.world.FindObjectOfType<SL::Battle::EnvironmentEffect::SingleEEController>();
  ASSERT_NE(crater, nullptr);
  EXPECT_EQ(crater->GetTransform().Parent(), &attack->GetEmitterById("")->GetTransform())
      << "no emitter of that id: the first one";
  at(1.45);
  EXPECT_FALSE(Archers::Boosting(archer));
  at(1.55);
  EXPECT_TRUE(Archers::Boosting(archer)) << "duration + finishDelay";
  at(1.7);
  EXPECT_EQ(spawner->ActiveEffectCount(), before) << "stopped with the attack, before its own end";
}

TEST(EnemiesOnTheStage, AShooterAContactAttackerAndAChargerEachHurtTheHeroTheirOwnWay) {
  // Archers aim for a second, fire their fan, then put a contact effect on their muzzle; the monster aims
  // for a second and dashes at the hero.
  Archers archers({R"({"type": "AimingWithLine", "duration": 1, "delayToDisable": 0.3, "rotationSpeed": 10,
                      "attackRange": 8, "aimingLineSequence": "Aims/Fan"})",
                   R"({"type": "AimingShooting", "shotSequence": "Sequences/Fan", "rotationSpeed": 10})",
                   R"({"type": "CollisionAttack", "startDelay": 0.8, "duration": 1, "finishDelay": 0.3,
                      "effect": "MeteorCrater", "emitterId": "muzzle"})",
                   kStand});
  archers.folder->Write("AI/Enemies/mob_a", R"({"allPatterns": [{"pattern": "Q"}]})");
  archers.folder->Write("Q", R"({"allBehaviors": ["QAim", "QDash", "QStand"]})");
  archers.folder->Write("QAim", R"({"type": "Aiming", "duration": 1, "rotationSpeed": 10})");
  // Speed 8 for 0.6 seconds covers 4.8 units, enough to reach the hero from the 4 units at which
  // the charger is spawned.
  archers.folder->Write("QDash", R"({"type": "Acceleration", "speed": 8, "moveDuration": 0.6})");
  archers.folder->Write("QStand", kStand);
  auto& bed = archers.bed;
  // Who hurt the hero, by what kind of hit, and how much; an effect's hit names no attacker.
  std::vector<std::string> record;
  std::map<const CL::Characters::ICharacter*, std::string> names;
  // Recording the hits themselves, instead of comparing health, keeps any healing between them out
  // of the result.
  auto hurt = bed.view->Character()->BaseHealthCharacteristic()->DamageReceived().Connect(
      [&](float, float taken, CL::BattleLogic::HitType kind, const CL::BattleLogic::HitInfo& hit) {
        const auto who = names.find(hit.Character());
        // An attacker missing from the names is written as "?", so a hit from an unexpected enemy
        // fails the comparison instead of passing for an effect.
        const std::string attacker = hit.Character() == nullptr ? "effect" : "?";
        record.push_back((who != names.end() ? who->second : attacker) + " " +
                         std::to_string(static_cast<int>(kind)) + " " +
                         std::to_string(static_cast<int>(taken)));
      });
  const double start = bed.scene.loop.GetTime().GameTime();
  // Each enemy gets its name before the next frame runs, so no hit of its own can come in unnamed.
  names[archers.Add(Vector3(0, 0, 4), Vector3(1, 0, 0)).Model()] = "shooter";
  archers.RunUntil(start, 3.0);
  En::EnemyController& near = archers.Add(Vector3(1.6f, 0, 0), Vector3(-1, 0, 0));
  names[near.Model()] = "contact";
  // Added at 3.0, the near archer aims until 4.0 and fires at about 4.1, and then his contact
  // attack runs for 1 + 0.3 seconds. At 4.6 the crater is on his muzzle, while its harm waits for
  // its delay of 0.8, until about 4.9.
  archers.RunUntil(start, 4.6);
  auto* attack = dynamic_cast<En::EnemyAttackController*>(near.AttackController());
  ASSERT_NE(attack, nullptr);
  std::vector<SL::Battle::EnvironmentEffect::SingleEEController*> craters;
  bed.scene.world.FindObjectsOfType(craters);
  EXPECT_EQ(std::count_if(craters.begin(), craters.end(),
                          [&](const auto* crater) {
                            return crater->GetTransform().Parent() ==
                                   &attack->GetEmitterById("muzzle")->GetTransform();
                          }),
            1)
      << "the near archer's contact effect rides on its muzzle";
  archers.RunUntil(start, 6.0);
  // Spawned only after the near archer's attack is over. It aims until 7.0 and dashes until 7.6,
  // where the run stops.
  names[bed.Spawn(bed.Position() + Vector3(-4, 0, 0)).Model()] = "charger";
  archers.RunUntil(start, 7.6);
  // Bullets (kind 0) of 8 from each archer's fan; the near archer's crater, open once the hero's damage
  // cooldown from its bullet is over, takes 8 from him standing inside it; then the charger's body (kind 9)
  // takes 5.
  const std::vector<std::string> expected = {"shooter 0 8", "contact 0 8", "effect 0 8", "charger 9 5"};
  // The whole list is compared, so an extra hit, a missing one or a change of order fails as well
  // as a wrong amount.
  EXPECT_EQ(record, expected);
}

}  // namespace
}  // namespace TW::RH::Tests::Enemies
