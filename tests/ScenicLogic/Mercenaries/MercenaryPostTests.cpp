/*
 * Plays a small battle stage, the bed, and checks that the mercenaries' rules, the objects in the
 * scene and their labels agree. Hiring raises a mercenary's level; at its last level it leaves its
 * post for a place at the altar, or waits while the roster has none free. The tests hire before
 * the stage loads or afterwards, then look at posts, patrolmen, effects, altar places and labels.
 * Effects, walking and destruction are checked after the loop has stepped, whereas rules, skins
 * and behaviour are checked right after the call that changes them.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "CoreLogic/MercenariesChangedEvent.h"
#include "Engine/Particles/ParticleSystem.h"
#include "ScenicLogic/Battle/Entities/Altar/MercenaryAltarTrigger.h"
#include "ScenicLogic/Battle/UI/Mercenaries/MercenariesInfoController.h"
#include "ScenicLogic/Battle/UI/WorldBars/WorldCanvas.h"
#include "ScenicLogic/MercenaryBed.h"

namespace TW::RH::Tests::Mercenaries {
namespace {

using Ent::Altar::MercenaryAltarController;

// The skins are looked up under the patrolman's first child, so that child must exist and stay
// first.
bool SkinShown(Ent::PatrolmanController& patrolman, std::string_view skin) {
  return MercenaryBed::ChildActive(patrolman.GetTransform().GetChild(0).GetGameObject(), skin);
}

// Searches direct children and passes over one that has the name but no particle system. Throws
// when none fits, so a renamed effect fails its test with the name in the message.
TW::RH::Engine::Particles::ParticleSystem& Effect(Ent::PatrolmanController& patrolman,
                                                  std::string_view name) {
  for (const auto& child : patrolman.GetTransform().Children())
    if (child->Name() == name)
      if (auto* effect = child->GetComponent<TW::RH::Engine::Particles::ParticleSystem>()) return *effect;
  throw std::runtime_error("no effect " + std::string(name));
}

// A post's state at a stage load, by what the rules hold then.
struct LoadCase {
  // Becomes part of the test's name, so it must be unique and hold letters and digits, without
  // spaces.
  const char* name;
  // Bought before the stage loads; the posts take the altar's places in their list order (miner first).
  std::vector<std::string> hires;
  const char* post;
  bool patrolman;
  bool atAltar;
  int altarPlace;  // -1 when not at the altar
};

class PostAtStageLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(PostAtStageLoad, ShowsWhatTheRulesHold) {
  const LoadCase& c = GetParam();
  MercenaryBed bed([&c](MercenaryBed& rules) {
    for (const auto& id : c.hires) rules.Hire(id);
  });
  Ent::MercenaryController& post = bed.Post(c.post);
  auto& postObject = post.GetGameObject();
  ASSERT_NE(post.InfoBar(), nullptr);
  EXPECT_EQ(post.InfoBar()->IsShown(), !c.atAltar) << "a label of a mercenary at the altar starts hidden";
  EXPECT_EQ(MercenaryBed::ChildActive(postObject, "Headstone"), !c.atAltar);
  EXPECT_EQ(MercenaryBed::ChildActive(postObject, "ShopTrigger"), !c.atAltar);
  EXPECT_EQ(post.IsAltarPlaced(), c.atAltar);
  EXPECT_EQ(bed.mercenaries->IsMercenaryPlacedAtAltar(c.post), c.atAltar);
  Ent::PatrolmanController* patrolman = bed.Patrolman(c.post);
  ASSERT_EQ(patrolman != nullptr, c.patrolman);
  if (patrolman == nullptr) return;
  EXPECT_EQ(patrolman->IsPatrolBehaviour(), !c.atAltar);
  EXPECT_EQ(SkinShown(*patrolman, "GhostSkin"), !c.atAltar);
  EXPECT_EQ(SkinShown(*patrolman, "SlaveSkin"), c.atAltar);
  // The effects need a step of the loop before they play and emit.
  bed.scene.loop.Step();
  EXPECT_EQ(Effect(*patrolman, "GhostEffect").IsPlaying(), !c.atAltar);
  EXPECT_EQ(Effect(*patrolman, "GhostEffect").ParticleCount() > 0, !c.atAltar) << "the mist of a patroller";
  EXPECT_FALSE(Effect(*patrolman, "ReincarnationEffect").IsAlive())
      << "made at its place: no walk to the altar";
  if (c.altarPlace >= 0) {
    const Vector3 place = bed.Altar().GetPlaceByIndex(c.altarPlace).Position();
    EXPECT_LT(FlatDistance(patrolman->GetTransform().Position(), place), 0.01f) << "made at its place";
  }
}

// The altar starts with one place. The herbalist reaches its last level after one hire, the miner
// after two. In the last case both qualify, the miner comes first in the list and takes place 0,
// and the herbalist keeps patrolling although it was hired earlier.
INSTANTIATE_TEST_SUITE_P(
    Mercenaries, PostAtStageLoad,
    ::testing::Values(
        LoadCase{"LevelZero", {}, "miner", false, false, -1},
        LoadCase{"Hired", {"miner"}, "miner", true, false, -1},
        LoadCase{"LastLevelWithAFreePlace", {"herbalist"}, "herbalist", true, true, 0},
        LoadCase{"LastLevelWithTheAltarFull", {"herbalist", "miner", "miner"}, "herbalist", true, false, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MercenaryPost, AMaximalUpgradeWithAFullAltarWaitsAndARosterUpgradeSendsItAlongItsPathToTheNewPlace) {
  // Fills the single place before the stage loads, so that the miner's second hire below finds
  // none free.
  MercenaryBed bed([](MercenaryBed& rules) { rules.Hire("herbalist"); });
  ASSERT_TRUE(bed.mercenaries->IsMercenaryPlacedAtAltar("herbalist"));
  bed.Hire("miner");
  bed.Hire("miner");
  Ent::PatrolmanController* patrolman = bed.Patrolman("miner");
  ASSERT_NE(patrolman, nullptr);
  EXPECT_TRUE(patrolman->IsPatrolBehaviour()) << "the altar has no free place: it keeps patrolling";
  const auto& awaiting = bed.mercenaries->State().AltarState.AwaitingMercenaries;
  ASSERT_EQ(awaiting, std::vector<std::string>{"miner"});
  EXPECT_EQ(patrolman->Character()->ProjectileDamage(), 60.0f) << "its damage follows the levels";

  // The roster grows to two places: it walks its altar path to place 1.
  const auto& rows = bed.data->RosterAltarUpgradeData;
  ASSERT_EQ(rows.count(1), 1u);
  auto& ghost = Effect(*patrolman, "GhostEffect");
  auto& reincarnation = Effect(*patrolman, "ReincarnationEffect");
  bed.scene.loop.Step();
  ASSERT_TRUE(ghost.IsPlaying());
  ASSERT_FALSE(reincarnation.IsAlive());
  bed.mercenaries->UpgradeAltar(rows.at(1));
  EXPECT_FALSE(patrolman->IsPatrolBehaviour());
  EXPECT_TRUE(SkinShown(*patrolman, "SlaveSkin"));
  bed.scene.loop.Step();
  EXPECT_FALSE(ghost.IsPlaying()) << "the patroller's mist stops";
  EXPECT_TRUE(reincarnation.IsPlaying());
  EXPECT_GT(reincarnation.ParticleCount(), 0u) << "its burst";
  EXPECT_TRUE(bed.mercenaries->IsMercenaryPlacedAtAltar("miner"));
  EXPECT_FALSE(MercenaryBed::ChildActive(bed.Post("miner").GetGameObject(), "Headstone"));
  EXPECT_EQ(patrolman->Data()->MovePointsCount(), 3u) << "two path points, then the place";
  const Vector3 place = bed.Altar().GetPlaceByIndex(1).Position();
  // At most 1200 steps, so a walk that does not end fails the checks below and does not hang the
  // run.
  for (int frame = 0;
       frame < 60 * 20 && patrolman->CurrentBehavior() != nullptr && patrolman->Data()->IsPlaying; ++frame)
    bed.scene.loop.Step();
  EXPECT_FALSE(patrolman->Data()->IsPlaying) << "the altar pattern ran once";
  EXPECT_TRUE(reincarnation.IsStopped()) << "played once";
  // The walk may end up to 1 unit from the place, unlike a patrolman made there at load, which
  // must be within 0.01.
  EXPECT_LE(FlatDistance(patrolman->GetTransform().Position(), place), 1.0f);
  EXPECT_TRUE(patrolman->IsTicking()) << "its finished behaviour keeps its tick";

  // Standing there it no longer shoots, and its post collects nothing.
  const Vector3 standing = patrolman->GetTransform().Position();
  // The enemy is put three units away and left there for three seconds; its unchanged health shows
  // that the shooting has ended.
  En::EnemyController& enemy = bed.Registered(standing + Vector3(0.0f, 0.0f, 3.0f));
  const float health = enemy.Character()->BaseHealthCharacteristic()->Health();
  bed.scene.loop.Advance(3.0);
  EXPECT_EQ(enemy.Character()->BaseHealthCharacteristic()->Health(), health);
  EXPECT_LT(FlatDistance(patrolman->GetTransform().Position(), standing), 0.01f) << "it stands still";
  bed.Gather();
  bed.PutHero(bed.Post("miner").GetTransform().Position());
  EXPECT_TRUE(bed.mercenaryJournal->collected.empty());
}

TEST(MercenaryPost, AGatheredAmountOfAnIdNoPostHasChangesNothing) {
  MercenaryBed bed;
  auto* bar = bed.Post("miner").InfoBar();
  ASSERT_NE(bar, nullptr);
  // The id matches no post, so the handler has to pass it over without failing and without
  // touching another post's label.
  bed.scene.bus->PushEvent(TW::RH::MercenariesChangedEvent{{"nobody"}});
  EXPECT_EQ(bar->Text(), "0");
}

// ---- the altar

TEST(MercenaryAltar, ItsStatueShowsFromTheLevelUpThatReachesTheAltarsLevelAndNeverHidesAgain) {
  MercenaryBed bed({}, 3);
  MercenaryAltarController& altar = bed.Altar();
  auto* progression = bed.session.battle->Progression();
  ASSERT_NE(progression, nullptr);
  // The steps start at the bed's own level, so it must lie below 3 for the first one to expect a
  // hidden statue.
  ASSERT_LT(progression->Level(), 3);
  struct Step {
    int level;
    bool shown;
  };
  for (const Step step : {Step{progression->Level(), false}, Step{2, false}, Step{3, true}, Step{4, true}}) {
    // Skipped at the starting level, so that the first step checks the statue as the stage load
    // left it.
    if (step.level != progression->Level()) progression->SetLevel(step.level);
    EXPECT_EQ(altar.IsStatueShown(), step.shown) << "at level " << step.level;
  }
}

TEST(MercenaryAltar, APlaceOutsideItsPlacesFailsWithTheIndexAndAFreePlaceFollowsThePlacedCount) {
  MercenaryBed bed;
  MercenaryAltarController& altar = bed.Altar();
  ASSERT_EQ(altar.mercenaryPoints.size(), 2u);
  // With two places the valid indexes are 0 and 1; these are the nearest ones outside. The message
  // is compared too, hence the catch in place of EXPECT_THROW.
  for (int index : {-1, 2}) {
    try {
      (void)altar.GetPlaceByIndex(index);
      ADD_FAILURE() << "no error for " << index;
    } catch (const Ent::Altar::AltarPlaceError& error) {
      EXPECT_EQ(std::string(error.what()), fmt::format("No place by index = {0}", index));
    }
  }
  TW::RH::Engine::Transform* place = nullptr;
  ASSERT_TRUE(altar.CanPlaceMercenary(place)) << "one place, nobody placed";
  EXPECT_EQ(place, &altar.GetPlaceByIndex(0));
  altar.PlaceMercenary("herbalist");
  // The altar has two points, but the roster allows one: the placed count is held against the
  // roster, not the points. A refusal also resets the pointer to null.
  EXPECT_FALSE(altar.CanPlaceMercenary(place)) << "the roster holds one";
  EXPECT_EQ(place, nullptr);
  EXPECT_EQ(&altar.GetMercenaryAtAltarPlace("herbalist"), &altar.GetPlaceByIndex(0));
  EXPECT_THROW((void)altar.GetMercenaryAtAltarPlace("miner"), Ent::Altar::AltarPlaceError);
}

TEST(MercenaryAltar, EnteringItsTriggerAgainAfterItsWindowClosedOpensTheAltarWindowAgain) {
  MercenaryBed bed;
  auto* trigger = bed.scene.world.FindObjectOfType<Ent::Altar::MercenaryAltarTrigger>(true);
  ASSERT_NE(trigger, nullptr);
  const Vector3 at = trigger->GetTransform().Position();
  bed.journal->lines.clear();
  const auto asked = [&bed] {
    return std::count(bed.journal->lines.begin(), bed.journal->lines.end(),
                      "BattleShowWindowEvent MercenaryAltarWindow");
  };
  bed.PutHero(at);
  // Steps out so that the hero can enter again, because it is an entry that asks for the window,
  // not standing there.
  bed.PutHero(at + Vector3(0.0f, 0.0f, -4.0f));
  bed.scene.loop.Step(30);
  bed.PutHero(at);
  EXPECT_EQ(asked(), 1) << "entered again while its window is up: asked once";
  bed.scene.bus->PushEvent(SL::Battle::HideActiveBattleWindowEvent{});
  bed.scene.loop.Step(30);
  // The hero still stands on the trigger after the close and must leave it for a new entry to
  // count. The total becomes 1 + 1 = 2.
  bed.PutHero(at + Vector3(0.0f, 0.0f, -4.0f));
  bed.PutHero(at);
  EXPECT_EQ(asked(), 2) << "entered after its close";
}

// ---- the labels

TEST(MercenaryLabels, ALabelFollowsItsPostThroughTheCamerasProjectionAndHidesOnlyForItsOwnPlacement) {
  MercenaryBed bed;
  auto* miner = bed.Post("miner").InfoBar();
  auto* herbalist = bed.Post("herbalist").InfoBar();
  ASSERT_NE(miner, nullptr);
  ASSERT_NE(herbalist, nullptr);
  for (auto* bar : {miner, herbalist}) {
    // The label is placed during a step, so one must run before its position is compared with the
    // projection.
    bed.scene.loop.Step();
    const auto expected =
        SL::Battle::UI::WorldBars::ProjectToCanvas(bed.scene.world, *bed.scene.ui, bar->Target()->Position());
    ASSERT_TRUE(expected.has_value());
    const auto at = bar->Root()->AnchoredPosition();
    EXPECT_NEAR(at.x, expected->x, 0.01f);
    EXPECT_NEAR(at.y, expected->y, 0.01f);
  }
  bed.Hire("herbalist");
  EXPECT_FALSE(herbalist->IsShown());
  EXPECT_TRUE(miner->IsShown()) << "another mercenary's placement leaves it shown";
}

TEST(MercenaryLabels, ALabelShowsTheFirstIconOfItsCurrencyOrNone) {
  MercenaryBed bed;
  using CL::Currency::CurrencyType;
  using SL::Battle::UI::Mercenaries::MercenariesInfoController;
  // The packed controller carries an icon for each mercenary's currency.
  const auto packed = bed.scene.resources->LoadJson("Templates/Singletones/MercenariesInfoController");
  ASSERT_TRUE(packed.has_value());
  auto* controller = MercenariesInfoController::Instance();
  ASSERT_NE(controller, nullptr);
  // Reads the packed fields over the running controller, so the test works with the template's
  // icons and not with whatever the bed set up.
  MercenariesInfoController::JsonFields().Read(packed->at("components").at(0).at("fields"), *controller, {});
  ASSERT_EQ(controller->currencyImages.size(), 2u);
  // A second icon for Soft, added behind the first, shows that the first match wins; Hard has none
  // and gets an empty name.
  controller->currencyImages.push_back({CurrencyType::Soft, "second_soft"});
  auto& anchor = bed.Post("miner").GetTransform();
  struct Case {
    CurrencyType currency;
    const char* sprite;
  };
  for (const Case c :
       {Case{CurrencyType::Soft, "icon_soft"}, Case{CurrencyType::HeroProgress, "icon_hero_progress"},
        Case{CurrencyType::Hard, ""}}) {
    auto* bar = controller->GetMercenaryInfoBar("miner", &anchor, c.currency);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Sprite(), c.sprite);
    EXPECT_EQ(bar->Target(), &anchor);
  }
}

TEST(MercenaryLabels, AmountsAreWrittenAsTheWalletWritesThem) {
  MercenaryBed bed;
  auto* bar = bed.Post("miner").InfoBar();
  ASSERT_NE(bar, nullptr);
  struct Case {
    int64_t amount;
    const char* text;
  };
  // 999 is the last amount written in full. From 1000 on a K is used: 1000 / 1000 = 1.00 with two
  // decimals, 150000 / 1000 = 150.0 with one.
  for (const Case c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1.00K"}, Case{150000, "150.0K"}}) {
    bar->UpdateView(c.amount);
    EXPECT_EQ(bar->Text(), c.text) << c.amount;
  }
}

TEST(MercenaryLabels, APostsLabelGoesWithThePost) {
  MercenaryBed bed;
  auto* bar = bed.Post("miner").InfoBar();
  ASSERT_NE(bar, nullptr);
  // Taken while the bar exists: after Destroy and a step the raw pointer must not be used, whereas
  // the handle turns null.
  TW::RH::Engine::Handle<SL::Battle::UI::Mercenaries::MercenaryCollectingInfoBar> handle(bar);
  bed.Post("miner").GetGameObject().Destroy();
  bed.scene.loop.Step();
  EXPECT_EQ(handle.Get(), nullptr);
}

}  // namespace
}  // namespace TW::RH::Tests::Mercenaries
