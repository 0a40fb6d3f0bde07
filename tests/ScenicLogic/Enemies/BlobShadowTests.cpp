// Blob shadows: placed flat on the ground under their owner when made, shown at full shadow opacity, and
// for an enemy hidden with a fade at each death and shown again for each life of its pooled view.
#include <gtest/gtest.h>

#include "Engine/Rendering/SpriteRenderer.h"
#include "ScenicLogic/Battle/EnvironmentEffect/BlobShadow.h"
#include "ScenicLogic/EnemyBed.h"

namespace TW::RH::Tests::Enemies {
namespace {

using SL::Battle::EnvironmentEffect::BlobShadowEnemy;
using SL::Battle::EnvironmentEffect::BlobShadowProjectile;
using TW::RH::Engine::Rendering::SpriteRenderer;

void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST(BlobShadow, LiesFlatOnTheGroundUnderItsOwnerTurnedWithItsHeading) {
  ScenicTestWorld scene{ContentDir()};
  scene.Install();
  auto& owner = scene.world.CreateGameObject("Bullet");
  owner.GetTransform().SetPosition({2.0f, 5.0f, -3.0f});
  // With a 90 degree yaw the owner's forward differs from that of an unturned object, so a shadow
  // laid flat without regard to the heading would fail the check of its up vector below.
  owner.GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
  auto& shadow = scene.world.CreateGameObject("Shadow", &owner.GetTransform());
  auto& sprite = shadow.AddComponent<SpriteRenderer>();
  sprite.color = {0.2f, 0.3f, 0.4f, 1.0f};
  // No frame is stepped between this call and the checks, so placement, rotation and opacity must
  // be done by the time it returns. The parent and the renderer are therefore set up first.
  shadow.AddComponent<BlobShadowProjectile>();

  ExpectNear(shadow.GetTransform().Position(), {2.0f, 0.0f, -3.0f}, "position");
  ExpectNear(shadow.GetTransform().Forward(), {0.0f, -1.0f, 0.0f}, "facing down");
  ExpectNear(shadow.GetTransform().Up(), owner.GetTransform().Forward(), "turned with the owner");
  EXPECT_TRUE(shadow.ActiveSelf());
  EXPECT_FLOAT_EQ(sprite.color.a, 0.75f);
  EXPECT_FLOAT_EQ(sprite.color.r, 0.2f) << "the colour kept";

  // The shadow was placed five units below the owner, and as a child it carries that offset along:
  // x goes from 2 to 4, while y stays at 0 because the owner's height is still 5.
  owner.GetTransform().SetPosition({4.0f, 5.0f, -3.0f});
  EXPECT_NEAR(shadow.GetTransform().Position().x, 4.0f, 1e-4f) << "then it keeps its offset";
  EXPECT_NEAR(shadow.GetTransform().Position().y, 0.0f, 1e-4f);

  // Without an owner it only drops to the ground.
  auto& loose = scene.world.CreateGameObject("Loose");
  loose.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
  loose.GetTransform().SetEulerAngles({10.0f, 20.0f, 30.0f});
  const auto rotation = loose.GetTransform().Rotation();
  loose.AddComponent<SpriteRenderer>();
  loose.AddComponent<BlobShadowProjectile>();
  ExpectNear(loose.GetTransform().Position(), {1.0f, 0.0f, 3.0f}, "loose");
  // Compared exactly, with no tolerance: without a parent the rotation must be left as it was.
  EXPECT_EQ(loose.GetTransform().Rotation(), rotation) << "keeps its rotation";
}

class EnemyShadow : public ::testing::Test, public EnemyBed {
 protected:
  // Needs a child named Shadow on the view, since the result of Find is dereferenced directly. It
  // finds the shadow while it is switched off too, which the checks after a death rely on.
  static TW::RH::Engine::GameObject& Shadow(En::EnemyController& view) {
    return view.GetTransform().Find("Shadow")->GetGameObject();
  }
  static float Alpha(En::EnemyController& view) {
    return Shadow(view).GetComponent<SpriteRenderer>()->color.a;
  }
};

TEST_F(EnemyShadow, ShowsForEachLifeOfAPooledEnemyAndFadesOutAtEachDeath) {
  En::EnemyController* view = &Spawn(Position() + Vector3(0.0f, 0.0f, 4.0f));
  ASSERT_NE(Shadow(*view).GetComponent<BlobShadowEnemy>(), nullptr);
  EXPECT_TRUE(Shadow(*view).ActiveSelf());
  EXPECT_FLOAT_EQ(Alpha(*view), 0.75f);
  const Vector3 feet = view->GetTransform().Position();
  ExpectNear(Shadow(*view).GetTransform().Position(), {feet.x, 0.0f, feet.z}, "under the enemy");

  for (int life = 0; life < 2; ++life) {
    const std::string what = "life " + std::to_string(life);
    Hit(*view, 100.0f);
    EXPECT_FALSE(Shadow(*view).ActiveSelf()) << what;
    // The object is already inactive, yet its alpha goes on falling: 0.25 s is halfway through the
    // 0.5 s fade, and the further 0.3 s below brings the total to 0.55 s, just past its end.
    scene.loop.Advance(0.25);
    EXPECT_GT(Alpha(*view), 0.0f) << what << ": fading";
    EXPECT_LT(Alpha(*view), 0.75f) << what;
    scene.loop.Advance(0.3);
    EXPECT_FLOAT_EQ(Alpha(*view), 0.0f) << what << ": gone after 0.5 s";
    // Lets the rest of the death run out, so that the view is back in the pool before the next
    // spawn.
    scene.loop.Advance(3.0);

    // The next life, on a view from the pool.
    view = &Spawn(Position() + Vector3(1.0f, 0.0f, 4.0f));
    EXPECT_TRUE(Shadow(*view).ActiveSelf()) << what;
    EXPECT_FLOAT_EQ(Alpha(*view), 0.75f) << what << ": at once";
  }
}

}  // namespace
}  // namespace TW::RH::Tests::Enemies
