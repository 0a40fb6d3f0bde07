/*
 * Checks how transforms nest, how angles convert and how lookups treat inactive objects. No test
 * here runs a frame loop, so each expected value has to hold as soon as the call that causes it
 * returns. Expected positions and angles are worked out by hand and compared with a small
 * tolerance, while objects are compared by address. The probes serve as components to search for,
 * and the trace they write to is never read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "Engine/World.h"
#include "Probe.h"

namespace TW::RH::Engine::Tests {
namespace {

using Common::Quaternion;
using Common::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

struct ParentCase {
  const char* name;
  bool worldPositionStays;
  Vector3 worldPosition;
  Vector3 localPosition;
  float worldYaw;
  Vector3 localScale;
};

// GoogleTest finds this overload through the argument's namespace and prints the case by name when
// a check fails.
void PrintTo(const ParentCase& c, std::ostream* os) {
  *os << c.name;
}

class ParentTest : public testing::TestWithParam<ParentCase> {};

// Parent at (10, 0, 0), turned 90 degrees (its forward is +x), scaled 2; the child starts at (0, 0, 5)
// facing +z with scale 1.
TEST_P(ParentTest, KeepsWorldOrLocalValues) {
  World world;
  Transform& parent = world.CreateGameObject("parent").GetTransform();
  parent.SetPosition({10, 0, 0});
  parent.SetEulerAngles({0, 90, 0});
  parent.SetLocalScale({2, 2, 2});
  Transform& child = world.CreateGameObject("child").GetTransform();
  child.SetPosition({0, 0, 5});

  child.SetParent(&parent, GetParam().worldPositionStays);

  ExpectNear(child.Position(), GetParam().worldPosition, "world position");
  ExpectNear(child.LocalPosition(), GetParam().localPosition, "local position");
  EXPECT_NEAR(child.Yaw(), GetParam().worldYaw, 1e-3f);
  ExpectNear(child.LocalScale(), GetParam().localScale, "local scale");
  // The link is checked from both ends, since the child's parent pointer and the parent's child
  // list have to agree.
  EXPECT_EQ(child.Parent(), &parent);
  EXPECT_EQ(&parent.GetChild(0), &child);
}

// For WorldStays the local position is the world offset taken back through the parent's turn and
// scale. The offset (0,0,5) - (10,0,0) is (-10,0,5), turning it by -90 degrees gives (-5,0,-10),
// and halving that gives (-2.5,0,-5). The scale halves too, so that 0.5 under a parent of 2 is
// still 1 in the world.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParentTest,
    testing::Values(ParentCase{"WorldStays", true, {0, 0, 5}, {-2.5f, 0, -5}, 0, {0.5f, 0.5f, 0.5f}},
                    // Local (0,0,5) scaled by 2 and turned onto +x, from (10,0,0).
                    ParentCase{"LocalStays", false, {20, 0, 0}, {0, 0, 5}, 90, {1, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TransformTest, RefusesCyclesAndKeepsSiblingOrder) {
  World world;
  Transform& root = world.CreateGameObject("root").GetTransform();
  Transform& a = world.CreateGameObject("a", &root).GetTransform();
  Transform& b = world.CreateGameObject("b", &root).GetTransform();
  Transform& c = world.CreateGameObject("c", &root).GetTransform();
  Transform& deep = world.CreateGameObject("deep", &a).GetTransform();

  // deep is a grandchild of root, so this would close a loop. The call is refused without an
  // exception and both ends keep the parents they had.
  root.SetParent(&deep);
  EXPECT_EQ(root.Parent(), nullptr);
  EXPECT_EQ(deep.Parent(), &a);

  // The order goes from a, b, c to c, a, b and then to c, b, a. Index 99 is past the end and lands
  // on the last place, which is 2.
  c.SetAsFirstSibling();
  a.SetSiblingIndex(99);
  EXPECT_EQ(root.GetChild(0).GetGameObject().Name(), "c");
  EXPECT_EQ(root.GetChild(1).GetGameObject().Name(), "b");
  EXPECT_EQ(root.GetChild(2).GetGameObject().Name(), "a");
  EXPECT_EQ(a.SiblingIndex(), 2u);
  EXPECT_EQ(root.Find("a/deep"), &deep);
  EXPECT_EQ(root.Find("a/missing"), nullptr);
  EXPECT_TRUE(deep.IsChildOf(root));
  EXPECT_FALSE(root.IsChildOf(deep));

  // An object that loses its parent joins the roots of its scene, at the end of the list.
  deep.SetParent(nullptr);
  EXPECT_EQ(world.ActiveScene().RootGameObjects().back().get(), &deep.GetGameObject());
  (void)b;
}

struct EulerCase {
  Vector3 in;
  Vector3 out;
};

TEST(TransformTest, EulerAnglesComeBackInZeroTo360) {
  // At a pitch of 90 degrees yaw and roll turn about the same axis, so many triples describe one
  // rotation. The last case expects the whole turn to come back as yaw.
  const EulerCase cases[] = {
      {{0, 0, 0}, {0, 0, 0}},           {{0, -90, 0}, {0, 270, 0}},       {{30, 45, 60}, {30, 45, 60}},
      {{-10, 370, -720}, {350, 10, 0}}, {{0, 359.5f, 0}, {0, 359.5f, 0}}, {{90, 30, 0}, {90, 30, 0}},
  };
  for (const auto& c : cases) {
    const Vector3 euler = ToEulerAngles(FromEulerAngles(c.in));
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GE(euler[axis], 0.0f);
      EXPECT_LT(euler[axis], 360.0f);
    }
    // Angles are compared around the circle. A result of 359.9999 for an expected 0 is 359.9999
    // apart one way but 0.0001 the other, and the smaller distance counts.
    for (int axis = 0; axis < 3; ++axis) {
      const float apart = std::fmod(std::abs(euler[axis] - c.out[axis]), 360.0f);
      EXPECT_NEAR(std::min(apart, 360.0f - apart), 0.0f, 1e-3f) << c.in[axis];
    }
  }
}

TEST(TransformTest, AxesAndLookRotationFollowTheConventions) {
  World world;
  Transform& t = world.CreateGameObject("t").GetTransform();
  t.SetEulerAngles({0, 90, 0});
  ExpectNear(t.Forward(), {1, 0, 0}, "yaw 90 faces +x");
  ExpectNear(t.Right(), {0, 0, -1}, "right");
  t.SetEulerAngles({90, 0, 0});
  ExpectNear(t.Forward(), {0, -1, 0}, "pitch 90 faces down");
  t.SetEulerAngles({0, 0, 90});
  ExpectNear(t.Right(), {0, 1, 0}, "roll 90 lifts the right");

  struct LookCase {
    Vector3 direction;
    Vector3 up;
    Vector3 euler;
  };
  // The directions include one that is not of unit length, one straight against the up vector,
  // where no sideways axis follows from the two, and a zero vector, which has to give the
  // identity.
  const LookCase looks[] = {
      {{0, 0, 1}, {0, 1, 0}, {0, 0, 0}},    {{-1, 0, 0}, {0, 1, 0}, {0, 270, 0}},
      {{0, 0, -3}, {0, 1, 0}, {0, 180, 0}}, {{0, -1, 0}, {0, 1, 0}, {90, 0, 0}},
      {{0, 0, 0}, {0, 1, 0}, {0, 0, 0}},
  };
  for (const auto& look : looks) {
    const Quaternion q = LookRotation(look.direction, look.up);
    ExpectNear(ToEulerAngles(q), look.euler, "look rotation");
    // The zero direction is left out because normalizing it would divide by zero.
    if (glm::length(look.direction) > 0)
      ExpectNear(q * Vector3(0, 0, 1), glm::normalize(look.direction), "forward");
  }
  t.SetPosition({1, 0, 1});
  // From (1,0,1) the origin lies along (-1,0,-1), which is a yaw of -135 degrees, reported as 225.
  t.LookAt({0, 0, 0});
  EXPECT_NEAR(t.Yaw(), 225.0f, 1e-3f);
}

TEST(ComponentLookupTest, ChildrenParentsAndScenesHonourInactiveObjects) {
  World world;
  Trace trace;
  GameObject& root = world.CreateGameObject("root");
  GameObject& hidden = world.CreateGameObject("hidden", &root.GetTransform());
  // The leaf's own active flag is never cleared. It counts as inactive because its parent is.
  hidden.SetActive(false);
  GameObject& leaf = world.CreateGameObject("leaf", &hidden.GetTransform());
  Probe& probe = leaf.AddComponent<Probe>(trace, "p");
  // The tag has to be registered before an object can carry it; the unregistered "Pett" below
  // throws.
  world.Tags().Add("Pet");
  leaf.SetTag("Pet");

  EXPECT_EQ(root.GetComponentInChildren<Probe>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Probe>(true), &probe);
  Probe& rootProbe = root.AddComponent<Probe>(trace, "root");
  EXPECT_EQ(leaf.GetComponentInParent<Probe>(), &rootProbe) << "leaf itself is inactive in the hierarchy";
  EXPECT_EQ(leaf.GetComponentInParent<Probe>(true), &probe);
  EXPECT_EQ(world.FindObjectOfType<Probe>(), &rootProbe);
  EXPECT_EQ(world.FindWithTag("Pet"), nullptr);
  // Left in place, this probe would be a fourth result in the search below, which expects the
  // probes of leaf, second and third.
  rootProbe.Destroy();

  hidden.SetActive(true);
  Scene& other = world.CreateScene("other");
  GameObject& second = world.CreateGameObject("second");
  second.AddComponent<Probe>(trace, "q");
  EXPECT_EQ(&second.GetScene(), &world.ActiveScene()) << "an added scene does not become active";
  // Objects made without a parent go to the active scene, so third lands in the other one. The
  // searches below then have to cover both scenes, with the results from the added scene last.
  world.SetActiveScene(other);
  GameObject& third = world.CreateGameObject("third");
  third.AddComponent<Probe>(trace, "r");
  third.SetTag("Pet");

  std::vector<Probe*> probes;
  world.FindObjectsOfType(probes);
  EXPECT_EQ(probes.size(), 3u);
  EXPECT_EQ(probes.back()->GetGameObject().Name(), "third");
  std::vector<GameObject*> pets;
  world.FindGameObjectsWithTag("Pet", pets);
  EXPECT_EQ(pets, (std::vector<GameObject*>{&leaf, &third}));
  EXPECT_THROW(leaf.SetTag("Pett"), std::invalid_argument);
  EXPECT_THROW(leaf.SetLayer(32), std::out_of_range);
}

}  // namespace
}  // namespace TW::RH::Engine::Tests
