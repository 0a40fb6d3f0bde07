// The life of visible effects on a character: starting, refreshing, discarding, the carrier's death, the
// reset of its effects, a visual that arrives after the end, the return action; where each kind's visual
// goes; the builder's registry; the scene's handed-out visuals and their pools.
#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

#include "CoreLogic/BattleLogic/ActiveEffects/TimedDamageEffects.h"
#include "ScenicLogic/Battle/DamageEffect/CharacteristicMultiplierEffects.h"
#include "ScenicLogic/EffectsBed.h"
#include "ScenicLogic/ProbeEffects.h"

namespace TW::RH::Tests::DamageEffects {
namespace {

using Engine::GameObject;

// A goblin whose view hands its holder probe models.
struct Framework {
  // A new model of `kind` on the goblin, as its view hands it over.
  std::shared_ptr<ProbeModel> Apply(ActiveEffectKind kind) {
    auto model = std::make_shared<ProbeModel>(kind);
    models.push_back(model);
    EffectsBed::HolderOf(*goblin).AddEffect(DE::DamageEffectData{model, &EffectsBed::ViewOf(*goblin)});
    return model;
  }
  [[nodiscard]] std::vector<std::string> Listed() const {
    std::vector<std::string> kinds;
    for (const auto& effect : EffectsBed::HolderOf(*goblin).AllDamageEffects())
      kinds.emplace_back(TW::RH::Common::EnumToString(effect->Kind()));
    return kinds;
  }
  [[nodiscard]] std::vector<int> Completions() const {
    std::vector<int> counts;
    for (const auto& model : models) counts.push_back(model->completed);
    return counts;
  }

  ProbeRegistration probes;
  EffectsBed bed;
  GameObject* goblin = &bed.MakeEnemy("Goblin", {0, 0, 0});
  std::vector<std::shared_ptr<ProbeModel>> models;
};

// One row: what happens to the goblin's effects, then (a few frames later) the journal, the listed
// kinds, the idle visuals and how often each model was completed.
struct LifeCase {
  const char* name;
  double endAfter;
  std::function<void(Framework&)> act;
  std::vector<std::string> journal;
  std::vector<std::string> listed;
  std::string idle;
  std::vector<int> completions;
};

TEST(DamageEffectFramework, EffectStatesTable) {
  using K = ActiveEffectKind;
  auto kill = [](Framework& f) { EffectsBed::ViewOf(*f.goblin).Kill(); };
  const LifeCase cases[] = {
      {"new",
       0.0,
       [](Framework& f) { f.Apply(K::Poison); },
       {"Poison#1 run", "Poison#1 shown"},
       {"Poison"},
       "Poison: 0\n",
       {0}},
      {"refresh: the listed effect updates, the new object is discarded at once",
       0.0,
       [](Framework& f) {
         f.Apply(K::Poison);
         f.bed.Step(3);
         f.Apply(K::Poison);
       },
       {"Poison#1 run", "Poison#1 shown", "Poison#1 update", "Poison#2 discard"},
       {"Poison"},
       "Poison: 0\n",
       {0, 0}},
      {"death: the listed effect finishes and leaves, the discarded one does not react",
       0.0,
       [kill](Framework& f) {
         f.Apply(K::Poison);
         f.Apply(K::Poison);
         f.bed.Step(3);
         kill(f);
       },
       {"Poison#1 run", "Poison#1 update", "Poison#2 discard", "Poison#1 shown", "Poison#1 finish",
        "Poison#1 death reaction"},
       {},
       "Poison: 1\n",
       {1, 0}},
      {"after a death a new application is a new effect",
       0.0,
       [kill](Framework& f) {
         f.Apply(K::Poison);
         f.bed.Step(3);
         kill(f);
         f.Apply(K::Poison);
       },
       {"Poison#1 run", "Poison#1 shown", "Poison#1 finish", "Poison#1 death reaction", "Poison#2 run",
        "Poison#2 shown"},
       {"Poison"},
       "Poison: 0\n",
       {1, 0}},
      {"reset: every listed effect finishes in list order",
       0.0,
       [](Framework& f) {
         f.Apply(K::Poison);
         f.Apply(K::Fire);
         f.bed.Step(3);
         EffectsBed::HolderOf(*f.goblin).RemoveAllEffects();
       },
       {"Poison#1 run", "Fire#2 run", "Poison#1 shown", "Fire#2 shown", "Poison#1 finish", "Fire#2 finish"},
       {},
       "Poison: 1\nBlaze: 1\n",
       {1, 1}},
      {"late visual: finished while it loads, it goes back on arrival and starts no timer",
       0.5,
       [](Framework& f) {
         f.Apply(K::Poison);
         EffectsBed::HolderOf(*f.goblin).RemoveAllEffects();
       },
       {"Poison#1 run", "Poison#1 finish"},
       {},
       "Poison: 1\n",
       {1}},
      {"the return action finishes and unlists; the next one starts anew",
       2.0,
       [](Framework& f) {
         f.Apply(K::Poison);
         f.bed.Advance(2.5);
         f.Apply(K::Poison);
       },
       {"Poison#1 run", "Poison#1 shown", "Poison#1 ends", "Poison#1 finish", "Poison#2 run",
        "Poison#2 shown"},
       {"Poison"},
       "Poison: 0\n",
       {1, 0}},
      {"a second reset finds nothing to finish",
       0.0,
       [](Framework& f) {
         f.Apply(K::Poison);
         f.bed.Step(3);
         EffectsBed::HolderOf(*f.goblin).RemoveAllEffects();
         EffectsBed::HolderOf(*f.goblin).RemoveAllEffects();
       },
       {"Poison#1 run", "Poison#1 shown", "Poison#1 finish"},
       {},
       "Poison: 1\n",
       {1}},
  };
  for (const LifeCase& row : cases) {
    SCOPED_TRACE(row.name);
    Framework f;
    Journal().endAfter = row.endAfter;
    row.act(f);
    f.bed.Advance(1.5);
    EXPECT_EQ(Journal().lines, row.journal);
    EXPECT_EQ(f.Listed(), row.listed);
    EXPECT_EQ(f.bed.Idle(), row.idle);
    EXPECT_EQ(f.Completions(), row.completions);
    EXPECT_TRUE(f.bed.failures.empty()) << f.bed.failures.front();
  }
}

// Where the visual goes: a passive kind takes its plain kind's place, a kind without a place (or whose
// place names no transform) the holder's own transform; the visual sits there at scale 1.
TEST(DamageEffectFramework, EachKindShowsAtItsPlaceOnTheBody) {
  using K = ActiveEffectKind;
  struct PlaceCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> places;
    K kind;
    const char* expected;  // "Head", "Feet" or the character's own name
  };
  const PlaceCase cases[] = {
      {"its own entry", {{"Fire", "head"}, {"Poison", "feet"}}, K::Poison, "Feet"},
      {"passive fire under the fire entry", {{"Fire", "head"}}, K::PassiveFire, "Head"},
      {"passive fire with neither entry", {{"Poison", "feet"}}, K::PassiveFire, "Goblin"},
      {"a kind without an entry", {{"Fire", "head"}}, K::Ice, "Goblin"},
      {"the first entry of a kind wins", {{"Fire", "feet"}, {"Fire", "head"}}, K::Fire, "Feet"},
  };
  for (const PlaceCase& row : cases) {
    SCOPED_TRACE(row.name);
    ProbeRegistration probes;
    EffectsBed bed;
    GameObject& goblin = bed.MakeCharacter("Goblin", true, {3, 0, -2}, row.places);
    goblin.GetTransform().SetLocalScale({2, 2, 2});
    auto& holder = EffectsBed::HolderOf(goblin);
    Engine::Transform& place = holder.GetEffectParent(row.kind);
    EXPECT_EQ(place.GetGameObject().Name(), row.expected);
    holder.AddEffect(
        DE::DamageEffectData{std::make_shared<ProbeModel>(row.kind), &EffectsBed::ViewOf(goblin)});
    bed.Step(3);
    ASSERT_EQ(holder.AllDamageEffects().size(), 1u);
    const DE::DamageEffect& effect = *holder.AllDamageEffects().front();
    ASSERT_NE(effect.VisualEffect(), nullptr);
    const Engine::Transform& visual = effect.VisualEffect()->GetTransform();
    EXPECT_EQ(visual.Parent(), &place);
    EXPECT_NEAR(glm::distance(visual.Position(), place.Position()), 0.0f, 1e-4f);
    EXPECT_EQ(visual.LocalScale(), Vector3(1, 1, 1));
  }
}

// An entry naming no transform is reported when the holder is made, and counts as missing.
TEST(DamageEffectFramework, APlaceWithoutATransformIsReportedAndUsesTheHoldersOwn) {
  EffectsBed bed;
  nlohmann::ordered_json root = {
      {"name", "Bat"},
      {"components",
       {{{"type", DE::DamageEffectController::kFullTypeName},
         {"fields", {{"effectParents", {{{"kind", "Ice"}, {"parent", nullptr}}}}}}}}}};
  GameObject& bat = bed.loader.Instantiate(Engine::Template{"Tests/Bat", root});
  EXPECT_EQ(bed.logged, std::vector<std::string>{"Bat DamageEffectController Ice parent is null"});
  EXPECT_EQ(&EffectsBed::HolderOf(bat).GetEffectParent(ActiveEffectKind::Ice), &bat.GetTransform());
}

TEST(DamageEffectFramework, TheBuilderMakesTheClassOfTheKindAndFailsForAKindWithoutOne) {
  EffectsBed bed;
  GameObject& goblin = bed.MakeEnemy("Goblin", {0, 0, 0});
  auto* view = &EffectsBed::ViewOf(goblin);
  // The game's list.
  for (const auto& [kind, type] :
       {std::pair{ActiveEffectKind::SlowProjectile, &typeid(DE::SlowProjectileEffect)},
        std::pair{ActiveEffectKind::AttackSpeedOnStart, &typeid(DE::AttackSpeedOnStartEffect)}}) {
    auto built = DE::EffectsBuilder::CreateInstance({std::make_shared<ProbeModel>(kind), view});
    ASSERT_NE(built, nullptr);
    const auto& effect = *built;
    EXPECT_EQ(typeid(effect), *type);
    EXPECT_EQ(built->Kind(), kind);
  }
  for (ActiveEffectKind kind :
       {ActiveEffectKind::Blood, ActiveEffectKind::Empty, ActiveEffectKind::PassivePoison}) {
    SCOPED_TRACE(TW::RH::Common::EnumToString(kind));
    EXPECT_THROW((void)DE::EffectsBuilder::CreateInstance({std::make_shared<ProbeModel>(kind), view}),
                 std::out_of_range);
    // Through the holder the failure reaches whoever applied the effect, and nothing is listed.
    EXPECT_THROW(EffectsBed::HolderOf(goblin).AddEffect(
                     DE::DamageEffectData{std::make_shared<ProbeModel>(kind), view}),
                 std::out_of_range);
  }
  EXPECT_TRUE(EffectsBed::HolderOf(goblin).AllDamageEffects().empty());
  // A model of another class than the effect's.
  auto slow = DE::EffectsBuilder::CreateInstance(
      {std::make_shared<ProbeModel>(ActiveEffectKind::SlowProjectile), view});
  EXPECT_THROW((void)static_cast<DE::SlowProjectileEffect&>(*slow).Model(), std::bad_cast);
}

// An effect runs on the services the builder was registered with: with no provider in force (as when the
// application swaps its provider) a timed effect still shows, ends by itself and leaves its list.
TEST(DamageEffectFramework, AnEffectRunsOnTheServicesItsBuilderWasGivenWhateverProviderIsInForce) {
  ProbeRegistration probes;
  EffectsBed bed;
  GameObject& goblin = bed.MakeEnemy("Goblin", {0, 0, 0});
  Journal().endAfter = 0.5;
  struct NoProviderInForce {
    NoProviderInForce() { CL::Container::GlobalServiceProvider::Setup(nullptr); }
    ~NoProviderInForce() { CL::Container::GlobalServiceProvider::Setup(installed); }
    std::shared_ptr<CL::Container::IServiceProvider> installed =
        CL::Container::GlobalServiceProvider::GetProvider();
  };
  {
    const NoProviderInForce swapped;
    EffectsBed::HolderOf(goblin).AddEffect(DE::DamageEffectData{
        std::make_shared<ProbeModel>(ActiveEffectKind::Poison), &EffectsBed::ViewOf(goblin)});
    bed.Advance(1.0);
  }
  EXPECT_EQ(Journal().lines,
            (std::vector<std::string>{"Poison#1 run", "Poison#1 shown", "Poison#1 ends", "Poison#1 finish"}));
  EXPECT_TRUE(EffectsBed::HolderOf(goblin).AllDamageEffects().empty());
}

// The scene's record of handed-out visuals: a visual destroyed while it sits in its pool leaves the pool
// and the record, so the pool makes a new one for the next effect.
TEST(DamageEffectFramework, AVisualDestroyedInItsPoolLeavesThePoolAndTheRecord) {
  ProbeRegistration probes;
  EffectsBed bed;
  GameObject& goblin = bed.MakeEnemy("Goblin", {0, 0, 0});
  auto& holder = EffectsBed::HolderOf(goblin);
  auto* view = &EffectsBed::ViewOf(goblin);
  holder.AddEffect(DE::DamageEffectData{std::make_shared<ProbeModel>(ActiveEffectKind::Poison), view});
  bed.Step(3);
  ASSERT_EQ(bed.meta->AllEffects().size(), 1u);
  SL::LevelBuilder::BattleAssetItem* visual = bed.meta->AllEffects().front();
  holder.RemoveAllEffects();
  EXPECT_EQ(bed.Idle(), "Poison: 1\n");
  visual->GetGameObject().Destroy();
  bed.Step();
  EXPECT_TRUE(bed.meta->AllEffects().empty());
  EXPECT_EQ(bed.Idle(), "Poison: 0\n");
  holder.AddEffect(DE::DamageEffectData{std::make_shared<ProbeModel>(ActiveEffectKind::Poison), view});
  bed.Step(3);
  EXPECT_EQ(bed.factory->made["Poison"], 2);
  ASSERT_EQ(bed.meta->AllEffects().size(), 1u);
  // Taken again from the pool, the same visual is recorded once.
  holder.RemoveAllEffects();
  holder.AddEffect(DE::DamageEffectData{std::make_shared<ProbeModel>(ActiveEffectKind::Poison), view});
  bed.Step(3);
  EXPECT_EQ(bed.meta->AllEffects().size(), 1u);
  EXPECT_EQ(bed.factory->made["Poison"], 2);
}

// A visual that cannot be had is reported; the effect stays listed, without visual or timer, until it
// is finished.
TEST(DamageEffectFramework, AVisualThatCannotBeHadIsReportedAndTheEffectWaitsForItsEnd) {
  ProbeRegistration probes;
  EffectsBed bed;
  GameObject& goblin = bed.MakeEnemy("Goblin", {0, 0, 0});
  auto& holder = EffectsBed::HolderOf(goblin);
  bed.resources = std::make_shared<SL::GameResources::BattleCommonResources>();  // the table without entries
  bed.factory = std::make_shared<CountingFactory>(
      SL::LevelBuilder::BattleSpawnServices{bed.resources, &bed.loader, bed.scene.scheduler.get(), &bed.log});
  bed.pools = std::make_shared<DE::DamageEffectMetaController::PoolTable>(
      bed.factory,
      SL::Common::Pooling::PoolServices{bed.scene.scheduler.get(), &bed.scene.loop.GetTime(), &bed.log, {}},
      Engine::Tasks::CancellationToken());
  bed.meta->Initialize(bed.pools);
  Journal().endAfter = 0.5;
  holder.AddEffect(
      DE::DamageEffectData{std::make_shared<ProbeModel>(ActiveEffectKind::Ice), &EffectsBed::ViewOf(goblin)});
  bed.Advance(1.0);
  EXPECT_EQ(bed.failures, std::vector<std::string>{"Failed to get effect visual Freeze"});
  EXPECT_EQ(Journal().lines, std::vector<std::string>{"Ice#1 run"});
  EXPECT_EQ(holder.AllDamageEffects().size(), 1u);
  holder.RemoveAllEffects();
  EXPECT_EQ(Journal().lines, (std::vector<std::string>{"Ice#1 run", "Ice#1 finish"}));
}

}  // namespace
}  // namespace TW::RH::Tests::DamageEffects
