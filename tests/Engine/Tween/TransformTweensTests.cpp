/*
 * Checks that the transform shortcuts move real transforms when the loop runs, and that a tween
 * ends with the object it moves. The fixture registers one TweenManager with the loop as a
 * service, so Step is what drives the tweens. The tests start tweens on objects in the world,
 * step, and read the transforms or callback flags back.
 */
#include "Engine/Tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <memory>

#include "Engine/GameObject.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"

namespace TW::RH::Engine::Tween {
namespace {

using Common::Vector3;

class TransformTweensTest : public ::testing::Test {
 protected:
  // The members are built before this body runs; loop must stay declared before tweens, which
  // takes its clock.
  TransformTweensTest() { loop.AddService(tweens); }

  World world;
  TestLoop loop{world};
  std::shared_ptr<TweenManager> tweens = std::make_shared<TweenManager>(loop.GetTime());
};

TEST_F(TransformTweensTest, ShortcutsMoveTheTransformInTheLoop) {
  Transform& box = world.CreateGameObject("box").GetTransform();
  Transform& spinner = world.CreateGameObject("spinner").GetTransform();
  Transform& shaken = world.CreateGameObject("shaken").GetTransform();
  box.SetPosition({1.0f, 0.0f, 0.0f});
  Move(*tweens, box, {3.0f, 0.0f, 4.0f}, 0.5).SetEase(Ease::Linear);
  Scale(*tweens, box, 2.0f, 1.0).SetEase(Ease::Linear);
  LocalRotate(*tweens, spinner, {0.0f, 90.0f, 0.0f}, 1.0).SetEase(Ease::Linear);
  ShakeRotation(*tweens, shaken, 0.5, {0.0f, 0.0f, 10.0f});
  loop.Step(15);
  // Fifteen steps are 0.25 s, half of the 0.5 s move: x = 1 + (3 - 1) / 2 = 2.
  EXPECT_NEAR(box.Position().x, 2.0f, 1e-3f);
  EXPECT_NEAR(box.Position().z, 2.0f, 1e-3f);
  EXPECT_NEAR(spinner.LocalEulerAngles().y, 22.5f, 1e-2f);
  loop.Step(45);
  EXPECT_NEAR(box.Position().x, 3.0f, 1e-4f);
  EXPECT_NEAR(box.LocalScale().y, 2.0f, 1e-4f);
  EXPECT_NEAR(spinner.LocalEulerAngles().y, 90.0f, 1e-2f);
  const float angle = glm::degrees(glm::angle(shaken.LocalRotation()));
  EXPECT_NEAR(angle, 0.0f, 1e-2f);  // back at rest
  EXPECT_EQ(tweens->ActiveCount(), 0u);
}

TEST_F(TransformTweensTest, DestroyingTheObjectKillsItsTweensWithoutCompleting) {
  GameObject& object = world.CreateGameObject("doomed");
  bool completed = false;
  bool killed = false;
  Tween tween = Jump(*tweens, object.GetTransform(), {0.0f, 0.0f, 10.0f}, 1.0f, 1, 1.0)
                    .OnComplete([&] { completed = true; })
                    .OnKill([&] { killed = true; });
  loop.Step(10);
  object.Destroy();
  // Checked before the next step: Destroy itself must kill the tween.
  EXPECT_TRUE(killed);
  EXPECT_FALSE(tween.IsActive());
  loop.Step(60);  // the object is freed meanwhile; nothing touches it
  EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace TW::RH::Engine::Tween
