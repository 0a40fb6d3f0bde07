/*
 * Checks small battle helpers by feeding them tables of inputs with the expected results. The
 * position, trigger and animator helpers are tested on values or objects built on the spot. Layers
 * is different: it keeps its table for the whole process, so that test depends on its order of
 * calls, first naming the layers, then handing the table over, then asking for numbers and masks.
 * The animator parameters are applied to a recorder that turns each call into text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/LayerTable.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/PositionConverter.h"
#include "ScenicLogic/Common/AnimatorParameter.h"
#include "ScenicLogic/Common/Layers.h"
#include "ScenicLogic/Common/TriggerCondition.h"

namespace TW::RH::ScenicLogic {
namespace {

using Battle::PositionConverter;
using TW::RH::Common::Vector2Int;

// A cell is x + 5 and z / 1.2 + 10.5, each rounded to the nearest whole number. Negative results
// are rounded too, not cut towards zero: x = -5.6 gives -0.6 and so cell -1, and z = -13.3 gives
// about -0.58, also -1.
TEST(PositionConverter, CellsAndWorldPositionsConvertBothWays) {
  const struct {
    Vector3 position;
    Vector2Int cell;
  } toCell[] = {
      {{-5.0f, 0.0f, -12.6f}, {0, 0}},   {{-5.0f, 7.0f, -12.6f}, {0, 0}},  // the height is ignored
      {{-4.5f, 0.0f, -12.6f}, {0, 0}},                                     // x + 5 = 0.5: halves to even
      {{-3.5f, 0.0f, -12.6f}, {2, 0}},                                     // 1.5
      {{-2.5f, 0.0f, -12.6f}, {2, 0}},                                     // 2.5
      {{-5.0f, 0.0f, 0.0f}, {0, 10}},                                      // z / 1.2 + 10.5 = 10.5
      {{-5.0f, 0.0f, 1.2f}, {0, 12}},                                      // 11.5
      {{-5.6f, 0.0f, -13.3f}, {-1, -1}},
  };
  for (const auto& c : toCell) {
    SCOPED_TRACE(testing::Message() << c.position.x << ", " << c.position.z);
    EXPECT_EQ(PositionConverter::Vector3ToInt2(c.position), c.cell);
  }

  // The comparison is exact, so the expected z is written as a product, not as the literal -12.6.
  EXPECT_EQ(PositionConverter::Int2PosToVector3({0, 0}), Vector3(-5.0f, 0.0f, -10.5f * 1.2f));
  for (int x = -20; x <= 20; ++x) {
    for (int y = -30; y <= 30; ++y) {
      const Vector2Int cell{x, y};
      // An assertion, so the first cell that fails ends the test instead of reporting up to 2501
      // of them.
      ASSERT_EQ(PositionConverter::Vector3ToInt2(PositionConverter::Int2PosToVector3(cell)), cell);
    }
  }
}

TEST(Layers, NumbersAndMasksComeFromTheEnginesTableByName) {
  Engine::LayerTable table;
  const std::pair<int, const char*> named[] = {
      {8, "Player"},
      {9, "Enemy"},
      {10, "EnemyIgnoreObstacle"},
      {11, "EnemyIgnoreEnemy"},
      {12, "Obstacle"},
      {13, "Frame"},
      {14, "PlayerProjectile"},
      {15, "EnemyProjectile"},
      {16, "CollisionWithPlayer"},
  };
  // The names have to be in the table before the lookups below, because later changes to it are
  // not picked up.
  for (const auto& [index, name] : named) table.SetName(index, name);
  Common::Layers::Use(table);

  // Names missing from the table, such as the last two here, give -1 and not 0, which is a valid
  // layer number.
  const struct {
    int actual;
    int expected;
  } layers[] = {
      {Common::Layers::PlayerLayer(), 8},
      {Common::Layers::EnemyLayer(), 9},
      {Common::Layers::EnemyIgnoreEnemyLayer(), 11},
      {Common::Layers::FrameLayer(), 13},
      {Common::Layers::EnemyProjectileLayer(), 15},
      {Common::Layers::CollisionWithPlayer(), 16},
      {Common::Layers::CollisionWithEnemy(), -1},
      {Common::Layers::PlayerWallWalkingLayer(), -1},
  };
  for (const auto& l : layers) EXPECT_EQ(l.actual, l.expected);

  EXPECT_EQ(Common::Layers::PlayerMask(), 1u << 8);
  // Three named layers count as enemies, so the mask is 512 + 1024 + 2048 = 3584.
  EXPECT_EQ(Common::Layers::EnemyMask(), (1u << 9) | (1u << 10) | (1u << 11));
  // The frame blocks like an obstacle: its bit is part of this mask as well as being a mask of its
  // own.
  EXPECT_EQ(Common::Layers::ObstacleMask(), (1u << 12) | (1u << 13));
  EXPECT_EQ(Common::Layers::FrameMask(), 1u << 13);

  for (const int layer : {9, 10, 11}) EXPECT_TRUE(Common::Layers::IsEnemy(layer)) << layer;
  // Layer 15 is the enemy's projectile, which does not count as an enemy.
  for (const int layer : {8, 14, 15, 0}) EXPECT_FALSE(Common::Layers::IsEnemy(layer)) << layer;

  // Read once: renaming afterwards changes nothing for the rest of the process.
  table.SetName(8, "");
  EXPECT_EQ(Common::Layers::PlayerLayer(), 8);

  // A mask of only unknown names has no bit.
  Engine::LayerTable bare;
  // Handing over a table again replaces the numbers read before. The change outlives this test, so
  // another test in the same process that needs layers must call Use itself.
  Common::Layers::Use(bare);
  // The unknown names resolve to -1, which must be left out of the mask, since shifting by a
  // negative count is undefined.
  EXPECT_EQ(Common::Layers::EnemyMask(), 0u);
  EXPECT_EQ(Common::Layers::PlayerLayer(), -1);
}

TEST(TriggerCondition, CallsBackOnlyForItsNonEmptyTag) {
  Engine::World world;
  world.Tags().Add("Enemy");
  Engine::GameObject& enemy = world.CreateGameObject("slime");
  enemy.SetTag("Enemy");
  // The transform stands in for a collider: the tag is that of the object owning the component, so
  // any component will do.
  const Engine::Component* collider = &enemy.GetTransform();
  const struct {
    const char* tag;
    bool called;
  } cases[] = {{"Enemy", true}, {"Player", false}, {"", false}};
  for (const auto& c : cases) {
    int calls = 0;
    Common::TriggerCondition(c.tag).InvokeOnMatch(collider, [&] { ++calls; });
    EXPECT_EQ(calls, c.called ? 1 : 0) << c.tag;
  }
  // Without a collider the callback must not run, even though the condition has a usable tag.
  Common::TriggerCondition("Enemy").InvokeOnMatch(nullptr, [] { FAIL(); });
}

// Has no base class: ApplyTo accepts it because it offers the four setters by name and signature,
// so these must stay in line with what ApplyTo calls.
struct RecordingAnimator {
  std::vector<std::string> calls;
  void SetInteger(const std::string& key, int32_t v) {
    calls.push_back("int " + key + "=" + std::to_string(v));
  }
  void SetFloat(const std::string& key, float v) {
    // std::to_string writes six decimals, hence 0.500000 in the expected text.
    calls.push_back("float " + key + "=" + std::to_string(v));
  }
  void SetBool(const std::string& key, bool v) {
    calls.push_back(std::string("bool ") + key + "=" + (v ? "1" : "0"));
  }
  void SetTrigger(const std::string& key) { calls.push_back("trigger " + key); }
};

TEST(AnimatorParameter, EachKindAppliesItsOwnValue) {
  const struct {
    Common::AnimatorParameter parameter;
    Common::AnimatorType type;
    const char* call;
  } cases[] = {
      {Common::AnimatorParameter("Speed", int32_t{3}), Common::AnimatorType::Int, "int Speed=3"},
      {Common::AnimatorParameter("Blend", 0.5f), Common::AnimatorType::Float, "float Blend=0.500000"},
      {Common::AnimatorParameter("Run", true), Common::AnimatorType::Bool, "bool Run=1"},
      {Common::AnimatorParameter("Hit"), Common::AnimatorType::Trigger, "trigger Hit"},
  };
  for (const auto& c : cases) {
    RecordingAnimator animator;
    c.parameter.ApplyTo(animator);
    EXPECT_EQ(c.parameter.Type(), c.type);
    // Comparing the whole list also proves that exactly one setter was called.
    EXPECT_EQ(animator.calls, std::vector<std::string>{c.call});
  }
  const Common::AnimatorParameter flag("Run", true);
  // The value is not converted between kinds: a true flag reads as 0 here, not 1.
  EXPECT_EQ(flag.IntValue(), 0);
  EXPECT_EQ(flag.FloatValue(), 0.0f);
}

}  // namespace
}  // namespace TW::RH::ScenicLogic
