// The character view base on the hero: binding order, what the model's health and effects reach, and the
// particle player that reports an effect's end.
#include <gtest/gtest.h>

#include "CoreLogic/BattleLogic/ActiveEffects/TimedDamageEffects.h"
#include "Engine/Particles/ParticleSystem.h"
#include "ScenicLogic/Battle/Characters/CharacterFxController.h"
#include "ScenicLogic/Battle/DamageEffect/DamageEffectController.h"
#include "ScenicLogic/HeroBed.h"

namespace TW::RH::Tests::Hero {
namespace {

using CL::BattleLogic::HitInfo;
using CL::BattleLogic::HitInfoProjectile;
using CL::BattleLogic::HitType;
using CL::Equipment::WeaponType;

// Records what the view hands to the holder of visible effects.
class FakeEffects final : public TW::RH::Engine::Component,
                          public SL::Battle::Characters::IDamageEffectController {
 public:
  static constexpr std::string_view kFullTypeName = "Tests.FakeEffects";
  // Only addresses are kept, to be compared and never followed. This does not keep the effect
  // alive, so the test holds it itself.
  void AddEffect(const SL::Battle::Characters::DamageEffectData& data) override {
    added.push_back(data.Model.get());
    views.push_back(data.CharacterControllerController);
  }
  void RemoveAllEffects() override { ++removals; }
  std::vector<const void*> added;
  std::vector<SL::Battle::Characters::CharacterController*> views;
  int removals = 0;
};

// The same damage signal is emitted twice: once from inside the Initialized listener, which must
// not reach the view's DamageReceived, and once after Start, which must. If the view followed its
// model before raising Initialized, the first count would be 1.
TEST(CharacterView, InitializedIsRaisedBeforeTheViewFollowsItsModel) {
  HeroBed bed;
  int heardDamage = 0;
  auto heard = bed.view->DamageReceived.Connect([&](const HitInfo&) { ++heardDamage; });
  auto initialized = bed.view->Initialized.Connect([&] {
    // Listeners see the new model already bound, but the view does not follow it yet.
    ASSERT_NE(bed.view->Model(), nullptr);
    bed.view->Model()->BaseHealthCharacteristic()->DamageReceived().Emit(5, 5, HitType::Normal,
                                                                         HitInfo(HitType::Normal, 5));
  });
  bed.Start();
  EXPECT_EQ(heardDamage, 0);
  bed.hero->BaseHealthCharacteristic()->DamageReceived().Emit(5, 5, HitType::Normal,
                                                              HitInfo(HitType::Normal, 5));
  EXPECT_EQ(heardDamage, 1);
}

TEST(CharacterView, HitEffectsByKindOfHit) {
  // A weapon-fired hit carries its weapon type; a contact hit None; periodic ticks show no hit effect but
  // are still announced; a dodge is shown like a hit.
  const struct {
    const char* what;
    HitType type;
    bool withProjectile;
    bool effectShown;
  } rows[] = {
      {"normal shot", HitType::Normal, true, true},       {"dodge", HitType::Miss, false, true},
      {"poison tick", HitType::Poison, false, false},     {"fire tick", HitType::Fire, false, false},
      {"enemy contact", HitType::Collision, false, true},
  };
  // Each row gets a new bed, so the recorded hits and the count start from nothing. The signal is
  // emitted directly on the model's health, which tests the view's reaction without any damage
  // rules in between.
  for (const auto& row : rows) {
    HeroBed bed;
    bed.Start();
    int announced = 0;
    auto heard = bed.view->DamageReceived.Connect([&](const HitInfo&) { ++announced; });
    auto weapon = std::make_shared<CL::Characteristics::WeaponInfo>();
    weapon->WeaponType = WeaponType::Winchester;
    // Only the weapon and the battle rules are filled in, as the weapon's type is what the view
    // passes on to the hit effect. The hit carries a raw pointer to the projectile, so this local
    // must live until the signal has been emitted.
    auto projectile = std::make_shared<CL::BattleLogic::Projectile>();
    projectile->Init(nullptr, nullptr, weapon, &bed.rules.battle, nullptr, nullptr,
                     CL::BattleLogic::ProjectileType::Main);
    const HitInfo hit = row.withProjectile
                            ? HitInfo(row.type, 5, nullptr, HitInfoProjectile({}, {}, projectile.get()))
                            : HitInfo(row.type, 5, nullptr, HitInfoProjectile("enemy_bat"));
    bed.hero->BaseHealthCharacteristic()->DamageReceived().Emit(5, 5, row.type, hit);
    EXPECT_EQ(announced, 1) << row.what;
    // The size is asserted because the line below reads the first entry. Hits with no projectile
    // object, the dodge and the contact, are expected as None.
    ASSERT_EQ(bed.fx->hits.size(), row.effectShown ? 1u : 0u) << row.what;
    if (row.effectShown) {
      EXPECT_EQ(bed.fx->hits[0], row.withProjectile ? WeaponType::Winchester : WeaponType::None) << row.what;
    }
  }
}

TEST(CharacterView, AddedAndUpdatedEffectsAreShownAlikeAndAResetCompletesThemAll) {
  HeroBed bed;
  bed.scene.components->Register<FakeEffects>();
  // In place of the hero's own effect holder.
  bed.heroObject->GetComponent<SL::Battle::DamageEffect::DamageEffectController>()->Destroy();
  // Swapped in before Start, so the fake is already on the hero when the view is bound to its
  // model.
  auto& effects = bed.heroObject->AddComponent<FakeEffects>();
  bed.Start();
  auto burn = std::make_shared<CL::BattleLogic::ActiveEffects::FireEffect>();
  // One effect is sent through both signals, and the holder receives it twice by the same call. A
  // holder of visible effects must therefore cope with an effect it already shows.
  bed.hero->EffectAdded().Emit(burn);
  bed.hero->EffectUpdated().Emit(burn);
  ASSERT_EQ(effects.added.size(), 2u);
  EXPECT_EQ(effects.added[1], burn.get());
  EXPECT_EQ(effects.views[0], bed.view);
  bed.hero->RemoveEffects();
  EXPECT_EQ(effects.removals, 1);
}

// The model outlives its view, so the view has to drop its connections when it is destroyed. No
// frame is stepped between Destroy and the signals, which means this must happen inside Destroy
// and not at the end of the frame.
TEST(CharacterView, AfterTheViewIsDestroyedItsFormerModelReachesNothing) {
  HeroBed bed;
  bed.scene.components->Register<FakeEffects>();
  auto& effects = bed.heroObject->AddComponent<FakeEffects>();
  bed.Start();
  int died = 0, hits = 0;
  auto onDied = bed.view->Died.Connect([&] { ++died; });
  auto onHit = bed.view->DamageReceived.Connect([&](const HitInfo&) { ++hits; });
  bed.heroObject->Destroy();
  // Taken from the model and not through the view, which is already destroyed here.
  auto& health = *bed.hero->BaseHealthCharacteristic();
  health.DamageReceived().Emit(5, 5, HitType::Normal, HitInfo(HitType::Normal, 5));
  health.Died().Emit(HitType::Normal, HitInfo(HitType::Normal, 5));
  bed.hero->RemoveEffects();
  EXPECT_EQ(died, 0);
  EXPECT_EQ(hits, 0);
  EXPECT_EQ(effects.removals, 0);
  EXPECT_TRUE(bed.view->IsDestroyed());
}

TEST(CharacterView, HealthOperations) {
  HeroBed bed;
  bed.Start();
  auto& health = bed.Health();
  int changes = 0;
  auto changed = health.HPChanged().Connect([&] { ++changes; });
  // He starts at full health, so this sets the value he already has, and listeners of HPChanged
  // are not told.
  bed.view->SetFullHealth();
  EXPECT_EQ(changes, 0) << "full health stays as it is";
  EXPECT_FLOAT_EQ(bed.view->GetHealth(), health.MaxHealth());
  int died = 0;
  auto onDied = bed.view->Died.Connect([&] { ++died; });
  bed.view->Kill();
  EXPECT_FLOAT_EQ(bed.view->GetHealth(), 0.0f);
  EXPECT_EQ(died, 1) << "the last life is gone";
}

TEST(CharacterView, AModelOfAnotherKindIsAProgrammingError) {
  HeroBed bed;
  // The model passed is an enemy's. The mismatch is thrown out of Init as std::bad_cast, so a
  // wrong binding cannot go on quietly with an empty model.
  EXPECT_THROW(bed.view->Init(bed.rules.MakeEnemy()), std::bad_cast);
}

// A hit effect of `delay` seconds on its own object, with one particle effect.
struct FxBed {
  // Both controllers refer to the one particle system by its id "hit", so a test can start it
  // through either and watch it through `particles`. Its 0.5 s of emission and 0.2 s of particle
  // life make 0.7 s, or 42 frames, which the frame counts in the tests rest on.
  explicit FxBed(float delay) {
    scene.Install();
    loader = std::make_unique<TW::RH::Engine::SceneLoader>(scene.world, *scene.components, *scene.resources);
    const nlohmann::ordered_json doc = {
        {"objects",
         {{{"name", "Fx"},
           {"components",
            {{{"type", "TW.RH.Engine.Particles.ParticleSystem"},
              {"id", "hit"},
              {"fields",
               {{"duration", 0.5}, {"loop", false}, {"playOnAwake", false}, {"startLifetime", 0.2}}}},
             {{"type", "TW.RH.ScenicLogic.Battle.Characters.CharacterFxController"},
              {"fields", {{"damageEffectDelay", delay}, {"damageEffect", {{"ref", "hit"}}}}}},
             {{"type", "TW.RH.ScenicLogic.Battle.Characters.FxController"},
              {"fields", {{"particles", {{"ref", "hit"}}}}}}}}}}}};
    loader->BuildScene(doc, scene.world.ActiveScene(), "fx");
    // The object just built is taken as the last root of the active scene. The pointers set from
    // here on are plain views into the world, which owns the objects.
    object = scene.world.ActiveScene().RootGameObjects().back().get();
    particles = object->GetComponent<TW::RH::Engine::Particles::ParticleSystem>();
    character = object->GetComponent<SL::Battle::Characters::CharacterFxController>();
    player = object->GetComponent<SL::Battle::Characters::FxController>();
  }
  // Declared first, so it is built before the constructor's body uses it and destroyed after the
  // loader, which was given references to its parts.
  ScenicTestWorld scene{ContentDir()};
  std::unique_ptr<TW::RH::Engine::SceneLoader> loader;
  TW::RH::Engine::GameObject* object = nullptr;
  TW::RH::Engine::Particles::ParticleSystem* particles = nullptr;
  SL::Battle::Characters::CharacterFxController* character = nullptr;
  SL::Battle::Characters::FxController* player = nullptr;
};

// 0.3 s is 18 frames. Ten pass before the pause and seven after it, 17 in all, and the effect
// starts on the next one. The 30 paused frames would be 0.5 s of real time, so a delay that
// ignored the time scale would have run out in them.
TEST(CharacterFx, TheHitEffectPlaysAfterItsDelayInGameTime) {
  {
    FxBed bed(0.0f);
    bed.character->OnDamageReceived(WeaponType::None);
    EXPECT_TRUE(bed.particles->IsPlaying()) << "no delay: in the same call";
  }
  FxBed bed(0.3f);
  bed.character->OnDamageReceived(WeaponType::None);
  bed.scene.loop.Step(10);
  EXPECT_FALSE(bed.particles->IsPlaying());
  bed.scene.loop.GetTime().SetTimeScale(0.0f);
  bed.scene.loop.Step(30);
  EXPECT_FALSE(bed.particles->IsPlaying()) << "the delay stands still while paused";
  bed.scene.loop.GetTime().SetTimeScale(1.0f);
  bed.scene.loop.Step(7);
  EXPECT_FALSE(bed.particles->IsPlaying());
  bed.scene.loop.Step(1);
  EXPECT_TRUE(bed.particles->IsPlaying()) << "0.3 s of game time after the hit";
}

TEST(CharacterFx, ANewLifeDropsTheHitEffectTheLastLifeLeftWaiting) {
  FxBed bed(0.3f);
  bed.character->OnDamageReceived(WeaponType::None);
  bed.scene.loop.Step(5);
  bed.character->CancelPendingEffects();
  // With the 5 frames before it this makes 35, well past the 18 of the delay, so a wait that had
  // survived the cancel would show.
  bed.scene.loop.Step(30);
  EXPECT_FALSE(bed.particles->IsPlaying());
  bed.character->OnDamageReceived(WeaponType::None);
  // The 18 frames of the delay and one to spare. Cancelling drops only what was waiting; later
  // hits are delayed and played as usual.
  bed.scene.loop.Step(19);
  EXPECT_TRUE(bed.particles->IsPlaying()) << "the same delay for the new life";
}

TEST(FxControllerTest, OnAnInactiveObjectNothingPlaysAndNothingCallsBack) {
  FxBed bed(0.0f);
  bed.object->SetActive(false);
  int finished = 0;
  // On an inactive object the callback is neither run at once nor kept for later, so a caller that
  // waits for it to go on would wait in vain.
  bed.player->Play([&] { ++finished; });
  bed.scene.loop.Step(60);
  EXPECT_FALSE(bed.particles->IsPlaying());
  EXPECT_EQ(finished, 0);
}

TEST(FxControllerTest, CallsBackOnceWhenTheEffectEnds) {
  FxBed bed(0.0f);
  int finished = 0;
  bed.player->Play([&] { ++finished; });
  EXPECT_TRUE(bed.particles->IsPlaying());
  // 20 frames are a third of a second, with the effect still running. The 40 after them bring the
  // total to 1 s, past the 0.7 s it needs, and the last 60 show that the callback is not run
  // again.
  bed.scene.loop.Step(20);
  EXPECT_EQ(finished, 0);
  bed.scene.loop.Step(40);
  EXPECT_EQ(finished, 1) << "after the 0.5 s effect and its 0.2 s particles";
  bed.scene.loop.Step(60);
  EXPECT_EQ(finished, 1);
}

TEST(FxControllerTest, StopWithFinishCallsBackAtOnceAndTheCancelledWaitNeverAgain) {
  FxBed bed(0.0f);
  int finished = 0;
  bed.player->Play([&] { ++finished; });
  bed.scene.loop.Step(3);
  // The callback runs before Stop returns, and the wait for the effect's natural end is cancelled
  // with it. Without that the 90 frames below would bring a second call.
  bed.player->Stop(true);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(bed.particles->IsPlaying());
  bed.scene.loop.Step(90);
  EXPECT_EQ(finished, 1);
}

TEST(FxControllerTest, StopWithoutFinishKeepsTheCallbackForTheNextPlaysEnd) {
  FxBed bed(0.0f);
  int first = 0, second = 0;
  bed.player->Play([&] { ++first; });
  // Stopped without finishing, the play leaves its callback unrun. The next Play brings its own,
  // which takes the place of the first, so `first` stays at 0 to the end.
  bed.player->Stop(false);
  bed.scene.loop.Step(90);
  EXPECT_EQ(first, 0) << "no one runs it";
  bed.player->Play([&] { ++second; });
  // Two frames in, the new effect is still playing, so its callback may not have run. With the 60
  // below the total is 62, past the 42 it needs.
  bed.scene.loop.Step(2);
  EXPECT_EQ(second, 0) << "not at once: the new play is waited for";
  bed.scene.loop.Step(60);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(first, 0);
}

}  // namespace
}  // namespace TW::RH::Tests::Hero
