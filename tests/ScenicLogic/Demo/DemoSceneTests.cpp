// The demonstration scene's test components on the game's loop: the werewolf's glow, the angel's effects
// and fade, and the death test's spawner, mobs and loot effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "Engine/GameObject.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/SceneLoader.h"
#include "Engine/Transform.h"
#include "Engine/World.h"
#include "HeadlessGame.h"
#include "ScenicLogic/Demo/AngelTestFX.h"
#include "ScenicLogic/Demo/FuriousWerewolf_Death.h"
#include "ScenicLogic/Demo/TestCompression.h"
#include "ScenicLogic/Demo/TestDieSpawn.h"

namespace {

using namespace TW::RH;

constexpr int kFramesPerSecond = 60;

class DemoSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Run(30);
    ASSERT_NE(Tests::Service<Engine::SceneLoader>()->LoadScene("Demo"), nullptr);
    game.Run(2);
  }
  void RunSeconds(double seconds) { game.Run(static_cast<int>(seconds * kFramesPerSecond + 0.5)); }
  template <class T>
  T* Find() {
    return game.Host().World().FindObjectOfType<T>(true);
  }
  Engine::GameObject* Object(const char* name) {
    Engine::GameObject* found = nullptr;
    std::vector<Engine::Transform*> all;
    game.Host().World().FindObjectsOfType(all, true);
    for (auto* transform : all)
      if (transform->GetGameObject().Name() == name) found = &transform->GetGameObject();
    return found;
  }

  Tests::HeadlessGame game;
};

TEST_F(DemoSceneTest, TheWerewolfGlowsUpToFiveOverFiveSecondsAndRestsAtOneWhenDisabled) {
  ASSERT_NE(Find<TestCompression>(), nullptr);
  auto* glow = Find<FuriousWerewolf_Death>();
  ASSERT_NE(glow, nullptr);
  const auto* body = Object("Werewolf")->GetComponentInChildren<Engine::Rendering::MeshRenderer>();
  ASSERT_NE(body, nullptr);
  RunSeconds(2.5);
  const float midway = body->material.GetFloat(FuriousWerewolf_Death::kGlowProperty);
  EXPECT_GT(midway, 1.0f);
  EXPECT_LT(midway, 5.0f);
  RunSeconds(3.0);
  EXPECT_FLOAT_EQ(body->material.GetFloat(FuriousWerewolf_Death::kGlowProperty), 5.0f);
  glow->SetEnabled(false);
  EXPECT_FLOAT_EQ(body->material.GetFloat(FuriousWerewolf_Death::kGlowProperty), 1.0f);
}

TEST_F(DemoSceneTest, TheAngelFadesInAndSwitchesToIdleAfterASecondAndFadesOutWithTheEndEffectForThree) {
  auto* angel = Find<AngelTestFX>();
  ASSERT_NE(angel, nullptr);
  Engine::GameObject* start = angel->AngelStartPS.Get();
  Engine::GameObject* idle = angel->AngelIdlePS.Get();
  Engine::GameObject* end = angel->AngelEndPS.Get();
  ASSERT_TRUE(start != nullptr && idle != nullptr && end != nullptr);
  EXPECT_FALSE(start->ActiveSelf() || idle->ActiveSelf() || end->ActiveSelf()) << "all off once started";

  angel->AngelStart();
  EXPECT_TRUE(start->ActiveSelf());
  RunSeconds(0.9);
  EXPECT_TRUE(start->ActiveSelf());
  EXPECT_FALSE(idle->ActiveSelf());
  const float fading = angel->Fade();
  EXPECT_GT(fading, 0.0f);
  EXPECT_LT(fading, 1.0f);
  RunSeconds(0.2);
  EXPECT_FALSE(start->ActiveSelf()) << "the idle effect takes over after 1 s";
  EXPECT_TRUE(idle->ActiveSelf());
  RunSeconds(1.0);
  EXPECT_FLOAT_EQ(angel->Fade(), 1.0f) << "faded in over 2 s";

  angel->AngelEnd();
  EXPECT_FALSE(idle->ActiveSelf());
  EXPECT_TRUE(end->ActiveSelf());
  RunSeconds(1.1);
  EXPECT_FLOAT_EQ(angel->Fade(), 0.0f) << "faded out over 1 s";
  EXPECT_TRUE(end->ActiveSelf());
  RunSeconds(2.0);
  EXPECT_FALSE(end->ActiveSelf()) << "the end effect goes after 3 s";
}

TEST_F(DemoSceneTest, MobsDieOnATriggerLeaveLootEffectsThatTheEndOfTheLevelGivesThePlayerAndClears) {
  auto* spawner = Find<TestDieSpawn>();
  ASSERT_NE(spawner, nullptr);
  spawner->SpawnMob();
  ASSERT_EQ(spawner->MobList.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    Engine::GameObject* mob = spawner->MobList[i].Get();
    ASSERT_NE(mob, nullptr);
    EXPECT_EQ(mob->Name(), "mob" + std::to_string(i));
    EXPECT_EQ(mob->GetTransform().Parent(), &spawner->SpawnPoints[i].Get()->GetTransform());
    EXPECT_EQ(mob->GetTransform().LocalPosition(), (Common::Vector3{0.0f, 0.0f, 0.0f}));
  }
  Engine::GameObject* player = spawner->PlayerPref.Get();
  ASSERT_NE(player, nullptr);

  // The player walks into each mob's trigger.
  const std::set<std::string> effects = {"PS_Loot_Animated", "PS_Loot_Static", "PS_Loot_Static_Sword"};
  for (size_t killed = 1; killed <= 2; ++killed) {
    Engine::GameObject* mob = spawner->MobList.front().Get();
    const std::string name = mob->Name();
    auto* state = mob->GetComponent<MobAnimateStateManager>();
    player->GetTransform().SetPosition(mob->GetTransform().Position());
    ASSERT_TRUE(game.RunUntil([&] { return state->IsDied(); }, 30)) << name << " never felt the trigger";
    EXPECT_EQ(mob->GetComponent<Engine::Animation::Animator>()->CurrentStateName(), "Die");
    player->GetTransform().SetPosition({0.0f, 0.0f, -4.0f});
    RunSeconds(0.9);
    EXPECT_EQ(spawner->DiedPS.size(), killed - 1) << "the death plays for its clip's second first";
    RunSeconds(0.2);
    ASSERT_EQ(spawner->DiedPS.size(), killed);
    auto* effect = spawner->DiedPS.back().Get();
    ASSERT_NE(effect, nullptr);
    const std::string kind = effect->GetGameObject().Name();
    EXPECT_TRUE(effects.contains(kind)) << kind;
    const int32_t count = kind == "PS_Loot_Static_Sword" ? 1 : kind == "PS_Loot_Static" ? 5 : 10;
    EXPECT_EQ(effect->MaxParticles(), count);
    EXPECT_EQ(effect->Bursts().front().count, count);
    EXPECT_TRUE(std::none_of(spawner->MobList.begin(), spawner->MobList.end(),
                             [&](const auto& left) { return left.Get() != nullptr && left.Get()->Name() == name; }));
    if (killed == 1) {
      EXPECT_EQ(effect->GetTransform().Parent(), nullptr) << "left where the mob died";
      RunSeconds(0.5);
      EXPECT_TRUE(effect->IsPaused()) << "paused a quarter of its particles' life in";
    }
  }
  // No mob left: every effect goes to the player at once, plays again and is let go of 2 s later.
  ASSERT_EQ(spawner->DiedPS.size(), 2u);
  for (const auto& handle : spawner->DiedPS) {
    auto* effect = handle.Get();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetTransform().Parent(), &player->GetTransform());
    auto* pickUp = effect->GetComponent<DestroyPS>();
    ASSERT_NE(pickUp, nullptr);
    EXPECT_TRUE(pickUp->isEndDie);
    std::vector<DestroyPS*> all;
    effect->GetGameObject().GetComponents(all);
    EXPECT_EQ(all.size(), 1u) << "handed over once, not every frame";
  }
  RunSeconds(0.6);
  EXPECT_EQ(Object("mob0"), nullptr);
  EXPECT_EQ(Object("mob1"), nullptr) << "half a second after its death";
  RunSeconds(1.2);
  EXPECT_EQ(spawner->DiedPS.size(), 2u);
  RunSeconds(0.2);
  EXPECT_TRUE(spawner->DiedPS.empty());
}

}  // namespace
