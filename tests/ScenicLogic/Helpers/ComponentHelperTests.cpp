/*
 * Runs the scene helpers inside a real world and checks the state they leave behind. The following
 * and locking components act when the test loop steps, so poses are read after a step, while the
 * lookup helpers fill the reference passed to them at once. Tweens advance with the same loop,
 * whose step length turns a count of steps into seconds. Each test builds its own world, so
 * nothing carries over between them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Text.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "ScenicLogic/Common/FollowTarget.h"
#include "ScenicLogic/Common/LockRotation.h"
#include "ScenicLogic/Common/SceneNodeComponentUtility.h"
#include "ScenicLogic/Common/TweenExtensions.h"

namespace TW::RH::ScenicLogic::Common {
namespace {

using Vec3 = Vector3;

class Marker : public Engine::Component {};

TEST(SceneHelpers, FollowersKeepTheirPlaceAndHeading) {
  Engine::World world;
  Engine::TestLoop loop{world};
  Engine::GameObject& hero = world.CreateGameObject("hero");
  Engine::GameObject& parent = world.CreateGameObject("parent");
  // The bar hangs under a parent that turns and is not its target, so a pose merely inherited from
  // the parent would fail both checks below.
  Engine::GameObject& bar = world.CreateGameObject("bar", &parent.GetTransform());
  auto& follow = bar.AddComponent<FollowTarget>();
  follow.target = &hero.GetTransform();
  follow.offset = {0, 2, 0};
  auto& lock = bar.AddComponent<LockRotation>();

  const Vec3 heroAt[] = {{1, 0, 1}, {-3, 0, 5}};
  const float parentYaw[] = {90.0f, 200.0f};
  for (int i = 0; i < 2; ++i) {
    hero.GetTransform().SetPosition(heroAt[i]);
    parent.GetTransform().SetEulerAngles({0, parentYaw[i], 0});
    loop.Step();
    const Vec3 at = bar.GetTransform().Position();
    EXPECT_NEAR(glm::distance(at, heroAt[i] + Vec3(0, 2, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(bar.GetTransform().Forward(), lock.lockRotation), 0.0f, 1e-5f);
  }

  // The follower still refers to the destroyed hero here; it must stay at its last place, (-3, 2,
  // 5), instead of jumping or reading the dead transform.
  hero.Destroy();
  loop.Step();
  EXPECT_NEAR(glm::distance(bar.GetTransform().Position(), heroAt[1] + Vec3(0, 2, 0)), 0.0f, 1e-5f);
}

TEST(SceneHelpers, LookupsFillOnlyEmptyReferences) {
  Engine::World world;
  Engine::GameObject& node = world.CreateGameObject("node");
  Engine::GameObject& child = world.CreateGameObject("child", &node.GetTransform());
  Marker& inChild = child.AddComponent<Marker>();

  Marker* found = nullptr;
  // This lookup covers the node alone, and the only marker sits on the child, so the reference
  // stays null.
  SceneNodeComponentUtility::TryGetComponentIfNull(node, found);
  EXPECT_EQ(found, nullptr);
  SceneNodeComponentUtility::TryGetComponentInChildrenIfNull(node, found);
  EXPECT_EQ(found, &inChild);
  EXPECT_EQ(SceneNodeExtensions::GetComponentRecursive<Marker>(node), &inChild);

  Marker* added = nullptr;
  SceneNodeComponentUtility::TryAddComponentIfNull(node, added);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(&added->GetGameObject(), &node);
  Marker* again = nullptr;
  // The node already has a marker, so the existing one is handed back and no second one is added.
  SceneNodeComponentUtility::TryAddComponentIfNull(node, again);
  EXPECT_EQ(again, added);
  // The search starts at the node itself: its own marker now wins over the child's, which was the
  // answer before.
  EXPECT_EQ(SceneNodeExtensions::GetComponentRecursive<Marker>(node), added);

  // A filled reference is left alone.
  SceneNodeComponentUtility::TryGetComponentInChildrenIfNull(node, found);
  EXPECT_EQ(found, &inChild);
}

TEST(SceneHelpers, GlowsPulseOnRealTimeAndFadesStartFromNothing) {
  Engine::World world;
  // With steps of 0.25 s, four steps make up one tween duration of 1.0.
  Engine::TestLoop loop{world, 0.25};
  auto tweens = std::make_shared<Engine::Tween::TweenManager>(loop.GetTime());
  loop.AddService(tweens);
  Engine::Ui::Element root("root");
  auto& text = root.Add<Engine::Ui::Text>();
  auto& group = root.Add<Engine::Ui::CanvasGroup>();

  // Scaled time stands still from here, so only a glow running on unscaled time can change the
  // alpha.
  loop.GetTime().SetTimeScale(0.0f);
  TweenExtensions::BeginGlowTween(*tweens, text, 1.0, 0.2f, 1.0f);
  EXPECT_FLOAT_EQ(text.Alpha(), 0.2f);
  float highest = 0.0f;
  for (int i = 0; i < 4; ++i) {
    loop.Step();
    highest = std::max(highest, text.Alpha());
  }
  EXPECT_NEAR(highest, 1.0f, 1e-4f);
  loop.Step(4);
  EXPECT_NEAR(text.Alpha(), 0.2f, 1e-4f);  // back again, paused all the while

  loop.GetTime().SetTimeScale(1.0f);
  group.SetAlpha(0.7f);
  auto fade = TweenExtensions::FadeIn(*tweens, group, 1.0);
  // The fade drops the alpha from 0.7 to 0 within the call, before any step.
  EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
  loop.Step(4);
  EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
}

}  // namespace
}  // namespace TW::RH::ScenicLogic::Common
