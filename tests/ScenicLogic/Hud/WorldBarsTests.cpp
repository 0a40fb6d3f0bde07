// Damage numbers, health bars and resist icons over battle characters, headless.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CoreLogic/Loot/Loot.h"
#include "HudBed.h"

namespace TW::RH::Tests::Hud {
namespace {

using ScenicLogic::Battle::Entities::Enemies::HealthBarType;

// Checks what players see above characters by sending hits, heals and health changes through a
// HudBed and reading back the labels, fills and icons. The first tests call the pooled damage
// texts directly, to pin down wording, colour, rounding, reuse and timing. Later ones go through
// health bars bound to a character, where a change of health moves the fill and may borrow a text
// from that same pool. LentTo shows which texts currently sit under a given element, so a test can
// tell whose number it is reading. Time moves only when a test steps or advances the loop, and
// setting the time scale to 0 stands for a paused battle.
struct NumberCase {
  const char* name;
  HitType type;
  ActiveEffectKind effect;
  std::string text;
  // A pointer to member, so the expected colour is read from the controller under test and the
  // table need not repeat colour values.
  Common::Color WB::DamageTextMetaController::*color;
  float scale;
};

class DamageNumbers : public ::testing::TestWithParam<NumberCase> {};

// Reads the text and colour right after the hit, then the size once the pop has played. The
// settled scale is 3 times the case's factor: 4.5 for the critical hits, 3 for the others.
TEST_P(DamageNumbers, TextColourAndSizeFollowTheHitAndItsEffect) {
  HudBed bed;
  const NumberCase& c = GetParam();
  Engine::Ui::Element& parent = bed.Parent("Bar");
  bed.texts->SetDamage(parent, 25.0f, c.type, HitInfo(c.type, 25.0f, c.effect, nullptr));
  const auto lent = bed.LentTo(parent);
  ASSERT_EQ(lent.size(), 1u);
  EXPECT_EQ(HudBed::Label(*lent[0]).Value(), c.text);
  const Common::Color expected = (*bed.texts).*(c.color);
  const Common::Color shown = HudBed::Label(*lent[0]).GetColor();
  EXPECT_FLOAT_EQ(shown.r, expected.r);
  EXPECT_FLOAT_EQ(shown.g, expected.g);
  EXPECT_FLOAT_EQ(shown.b, expected.b);
  bed.tw.loop.Advance(0.25);  // settled between the pop and the fade
  EXPECT_NEAR(lent[0]->GetElement()->LocalScale().x, 3.0f * c.scale, 1e-4);
}

using D = WB::DamageTextMetaController;
// Critical hits add an exclamation mark and grow by half, while Headshot and Miss show a word in
// place of the amount. An effect can outweigh the hit type: a Normal hit with PassiveFreeze takes
// the ice colour, and a Poison hit with DeathBomb takes the plain damage colour, not the poison
// one. The name of each case becomes part of the test name, so it must be unique and hold no
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Hits, DamageNumbers,
    ::testing::Values(
        NumberCase{"Crit", HitType::Crit, ActiveEffectKind::Empty, "-25!", &D::criticalColor, 1.5f},
        NumberCase{"BurningCrit", HitType::Crit, ActiveEffectKind::Fire, "-25!", &D::blazeColor, 1.5f},
        NumberCase{"Headshot", HitType::Headshot, ActiveEffectKind::Empty, "Headshot", &D::headshotColor, 1},
        NumberCase{"Miss", HitType::Miss, ActiveEffectKind::Empty, "Miss", &D::missColor, 1},
        NumberCase{"Poison", HitType::Poison, ActiveEffectKind::Empty, "-25", &D::poisonColor, 1},
        NumberCase{"Fire", HitType::Fire, ActiveEffectKind::Empty, "-25", &D::blazeColor, 1},
        NumberCase{"Bolt", HitType::Bolt, ActiveEffectKind::Empty, "-25", &D::boltColor, 1},
        NumberCase{"Ice", HitType::Ice, ActiveEffectKind::Empty, "-25", &D::iceColor, 1},
        NumberCase{"Plain", HitType::Normal, ActiveEffectKind::Empty, "-25", &D::damageColor, 1},
        NumberCase{"Frozen", HitType::Normal, ActiveEffectKind::PassiveFreeze, "-25", &D::iceColor, 1},
        NumberCase{"Charged", HitType::Ability, ActiveEffectKind::PassiveBolt, "-25", &D::boltColor, 1},
        NumberCase{"Poisoned", HitType::Normal, ActiveEffectKind::PassivePoison, "-25", &D::poisonColor, 1},
        NumberCase{"OtherEffect", HitType::Poison, ActiveEffectKind::DeathBomb, "-25", &D::damageColor, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Hit i shows i + 1, so each label tells which hit it came from. The frame between hits gives the
// texts different ages, which makes the first one the oldest when the eleventh hit finds all ten
// in use.
TEST(DamageNumberPool, TheEleventhHitOnTenTextsStealsTheOldestAndLeavesTheOthers) {
  HudBed bed;
  std::vector<Engine::Ui::Element*> parents;
  for (int i = 0; i < 11; ++i) {
    parents.push_back(&bed.Parent("Bar" + std::to_string(i)));
    bed.texts->SetDamage(*parents.back(), static_cast<float>(i + 1), HitType::Normal,
                         HitInfo(HitType::Normal, 1));
    bed.tw.loop.Step();
  }
  EXPECT_TRUE(bed.LentTo(*parents[0]).empty()) << "the first text was cut short and moved";
  ASSERT_EQ(bed.LentTo(*parents[10]).size(), 1u);
  // The same text object has moved from the first parent to the last and now shows the last hit,
  // so the pool reused it and did not grow.
  EXPECT_EQ(bed.LentTo(*parents[10])[0], bed.texts->Texts()[0].get());
  EXPECT_EQ(HudBed::Label(*bed.texts->Texts()[0]).Value(), "-11");
  for (int i = 1; i < 10; ++i) {
    ASSERT_EQ(bed.LentTo(*parents[i]).size(), 1u) << i;
    EXPECT_EQ(HudBed::Label(*bed.LentTo(*parents[i])[0]).Value(), "-" + std::to_string(i + 1));
  }
  EXPECT_EQ(bed.ActiveTexts(), 10);
}

// The halves tell this rounding from half-to-even, which would turn 12.5, 2.5 and 0.5 into 12, 2
// and 0. Six cases fit in the ten texts, so no case takes a text from an earlier one.
TEST(DamageNumberPool, ValuesShowWholeWithHalvesRoundedAwayFromZero) {
  HudBed bed;
  const struct {
    float value;
    const char* text;
  } cases[] = {{12.5f, "-13"}, {13.5f, "-14"}, {2.5f, "-3"}, {0.5f, "-1"}, {12.4f, "-12"}, {12.6f, "-13"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    Engine::Ui::Element& parent = bed.Parent("Bar" + std::to_string(c.value));
    bed.texts->SetDamage(parent, c.value, HitType::Normal, HitInfo(HitType::Normal, c.value));
    ASSERT_EQ(bed.LentTo(parent).size(), 1u);
    EXPECT_EQ(HudBed::Label(*bed.LentTo(parent)[0]).Value(), c.text);
    bed.tw.loop.Step();
  }
  // Calls the formatter directly because the cases above pass positive amounts. Rounding halves
  // upwards would give -2 here.
  EXPECT_EQ(WB::FormatDamageValue(-2.5f), "-3") << "away from zero on both sides";
}

// With a pool of one, every hit has to use the same text. The 8 arrives in the frame in which the
// 7 started and is dropped; after one step the 9 may take the text over although the 7 is still
// playing.
TEST(DamageNumberPool, ATextStartsOncePerFrame) {
  HudBed bed(1);
  Engine::Ui::Element& parent = bed.Parent("Bar");
  bed.texts->SetDamage(parent, 7, HitType::Normal, HitInfo(HitType::Normal, 7));
  bed.texts->SetDamage(parent, 8, HitType::Normal, HitInfo(HitType::Normal, 8));
  EXPECT_EQ(HudBed::Label(*bed.texts->Texts()[0]).Value(), "-7");
  bed.tw.loop.Step();
  bed.texts->SetDamage(parent, 9, HitType::Normal, HitInfo(HitType::Normal, 9));
  EXPECT_EQ(HudBed::Label(*bed.texts->Texts()[0]).Value(), "-9");
}

TEST(DamageNumberPool, AHealShowsPlusTheAmountInTheHealColour) {
  HudBed bed;
  Engine::Ui::Element& parent = bed.Parent("Bar");
  bed.texts->SetHeal(parent, 12);
  ASSERT_EQ(bed.LentTo(parent).size(), 1u);
  EXPECT_EQ(HudBed::Label(*bed.LentTo(parent)[0]).Value(), "+12");
  EXPECT_EQ(HudBed::Label(*bed.LentTo(parent)[0]).GetColor(), bed.texts->healColor);
}

// Brackets the length: still active after 0.1 + 0.43 = 0.53 s of game time, finished by 0.58 s.
// The two seconds spent at time scale 0 count for nothing.
TEST(DamageNumberAnimation, LastsAboutHalfASecondOfGameTimeAndFreezesWhilePaused) {
  HudBed bed;
  Engine::Ui::Element& parent = bed.Parent("Bar");
  bed.texts->SetDamage(parent, 3, HitType::Normal, HitInfo(HitType::Normal, 3));
  const WB::DamageTextController& text = *bed.texts->Texts()[0];
  bed.tw.loop.Advance(0.1);
  // Position and alpha are sampled in mid-animation and compared exactly after the pause, so even
  // a small drift would show.
  const Common::Vector2 position = text.GetElement()->AnchoredPosition();
  const float alpha = HudBed::Label(text).Alpha();
  bed.tw.world.GetTime().SetTimeScale(0.0f);
  bed.tw.loop.Advance(2.0);
  EXPECT_TRUE(text.IsActive());
  EXPECT_EQ(text.GetElement()->AnchoredPosition(), position);
  EXPECT_EQ(HudBed::Label(text).Alpha(), alpha);
  bed.tw.world.GetTime().SetTimeScale(1.0f);
  bed.tw.loop.Advance(0.43);
  EXPECT_TRUE(text.IsActive()) << "0.53 s of game time played";
  bed.tw.loop.Advance(0.05);
  EXPECT_FALSE(text.IsActive());
  EXPECT_EQ(HudBed::Label(text).Alpha(), 0.0f);
  // The end point is checked against a range, not a fixed spot: up to 100 to either side and 20 to
  // 140 upwards.
  const Common::Vector2 end = text.GetElement()->AnchoredPosition();
  EXPECT_GE(end.x, -100.0f);
  EXPECT_LE(end.x, 100.0f);
  EXPECT_GE(end.y, 20.0f);
  EXPECT_LE(end.y, 140.0f);
}

// An enemy with a shown bar.
struct EnemyOnBar {
  // Takes a Standard bar with no loot from the bed's pool and binds it to the new enemy; from then
  // on the enemy's health drives the bar. The bar is held by plain pointer and belongs to the bed,
  // so the bed has to outlive this struct.
  explicit EnemyOnBar(HudBed& bed, float maxHp = 100.0f) : model(bed.rules.MakeEnemy({.maxHp = maxHp})) {
    bar = dynamic_cast<WB::EnemyWorldHealthBar*>(
        bed.bars->GetEnemyHealthBar(nullptr, {}, HealthBarType::Standard));
    bar->InitializeCharacter(model, true);
  }
  // Share of full health from 0 to 1, which changes as soon as the health does.
  [[nodiscard]] float Fill() const { return bar->HealthBarRenderer()->FillAmount(); }
  // The slower bar that trails behind Fill after a change.
  [[nodiscard]] float White() const { return bar->WhiteHealthBarRenderer()->FillAmount(); }
  std::shared_ptr<CL::Characters::Enemy> model;
  WB::EnemyWorldHealthBar* bar = nullptr;
};

// A hit of 50 out of 100 sets the fill to 0.5 at once. The white bar starts at 0.5 s, stands near
// 0.75 at 0.75 s and arrives at 1.0 s; the check at 1.15 s finds it at rest.
TEST(WorldHealthBar, TheWhiteBarWaitsHalfASecondThenCatchesUpAtOneBarPerSecond) {
  HudBed bed;
  EnemyOnBar enemy(bed);
  EXPECT_EQ(enemy.White(), 1.0f);
  HudBed::Hit(*enemy.model, 50);
  EXPECT_FLOAT_EQ(enemy.Fill(), 0.5f);
  bed.tw.loop.Advance(0.45);
  EXPECT_EQ(enemy.White(), 1.0f);
  bed.tw.loop.Advance(0.30);  // 0.25 s of movement
  EXPECT_NEAR(enemy.White(), 0.75f, 0.02f);
  bed.tw.loop.Advance(0.40);
  EXPECT_NEAR(enemy.White(), 0.5f, 1e-3f);

  // The white bar also trails upwards: 0.5 s of waiting plus 0.3 s for the 0.3 of a bar makes 0.8
  // s, and the second check comes at 0.9 s.
  enemy.model->BaseHealthCharacteristic()->ApplyHeal(30);
  EXPECT_FLOAT_EQ(enemy.Fill(), 0.8f);
  bed.tw.loop.Advance(0.45);
  EXPECT_NEAR(enemy.White(), 0.5f, 1e-3f) << "a heal waits the same";
  bed.tw.loop.Advance(0.45);
  EXPECT_NEAR(enemy.White(), 0.8f, 1e-3f);
  bed.tw.world.GetTime().SetTimeScale(0.0f);
  HudBed::Hit(*enemy.model, 40);
  bed.tw.loop.Advance(3.0);
  EXPECT_NEAR(enemy.White(), 0.8f, 1e-3f) << "paused, the white bar stands still";
}

// Sends four kinds of change through one bar. Shown texts stay under the canvas while they play,
// so the count grows by one with each number, and the newest is read at the last index.
TEST(WorldHealthBar, HealthEventsShowTheirNumbers) {
  HudBed bed;
  EnemyOnBar enemy(bed);
  Engine::Ui::Element& canvas = *enemy.bar->DamageCanvas();
  auto& health = *enemy.model->BaseHealthCharacteristic();

  // The limit belongs to the bar: the texts themselves would show 0.5 as "-1", as the rounding
  // test proves.
  health.ApplyDamage(0.5f, HitType::Poison, HitInfo(HitType::Poison, 0.5f));
  EXPECT_TRUE(bed.LentTo(canvas).empty()) << "below 1 shows nothing";
  EXPECT_FLOAT_EQ(enemy.Fill(), 0.995f) << "the fill still follows";

  bed.tw.loop.Step();
  // Emitted straight on the signal with zero amounts, so health does not change. A miss is shown
  // although its amount is below 1.
  health.DamageReceived().Emit(0.0f, 0.0f, HitType::Miss, HitInfo(HitType::Miss, 0));
  ASSERT_EQ(bed.LentTo(canvas).size(), 1u);
  EXPECT_EQ(HudBed::Label(*bed.LentTo(canvas)[0]).Value(), "Miss");

  bed.tw.loop.Step();
  // The maximum falls from 100 to 80 and is shown in the style of a critical hit, exclamation mark
  // included.
  health.SetMaxHealth(80);
  ASSERT_EQ(bed.LentTo(canvas).size(), 2u);
  const auto& loss = HudBed::Label(*bed.LentTo(canvas)[1]);
  EXPECT_EQ(loss.Value(), "-20!");
  EXPECT_EQ(loss.GetColor(), bed.texts->criticalColor) << "a lost maximum is not a burning hit";

  bed.tw.loop.Step();
  // The bar rounds up, while a text given 12.4 directly shows "-12". The rounding up therefore
  // happens on the way through the bar, before the text formats the value.
  HudBed::Hit(*enemy.model, 12.2f);
  ASSERT_EQ(bed.LentTo(canvas).size(), 3u);
  EXPECT_EQ(HudBed::Label(*bed.LentTo(canvas)[2]).Value(), "-13") << "rounded up";
}

// The expected number is read from the hero, not written out, so the test does not depend on his
// starting health. The last check makes sure the hit really changed the label; without it a bar
// that never updates could pass if the hit did nothing.
TEST(WorldHealthBar, TheHerosBarShowsHisHealthAsANumber) {
  HudBed bed;
  auto hero = bed.rules.MakeHero();
  auto* bar = dynamic_cast<WB::PlayerWorldHealthBar*>(bed.bars->GetPlayerHealthBar(nullptr));
  ASSERT_NE(bar, nullptr);
  bar->InitializeCharacter(hero, true);
  const float health = hero->BaseHealthCharacteristic()->Health();
  EXPECT_EQ(bar->Amount()->Value(), fmt::format("{:.0f}", health));
  HudBed::Hit(*hero, 10.4f);
  EXPECT_EQ(bar->Amount()->Value(), fmt::format("{:.0f}", hero->BaseHealthCharacteristic()->Health()));
  EXPECT_NE(bar->Amount()->Value(), fmt::format("{:.0f}", health));
}

// A lent text sits under the bar's canvas, so destroying the bar could take the text with it. The
// text must be handed back first, or the pool would shrink or keep a text without an element.
TEST(WorldHealthBar, ADestroyedBarHandsItsNumbersBack) {
  HudBed bed;
  EnemyOnBar enemy(bed);
  HudBed::Hit(*enemy.model, 5);
  const WB::DamageTextController& text = *bed.texts->Texts()[0];
  // Makes sure a number is really on loan when the bar goes.
  ASSERT_TRUE(text.IsActive());
  enemy.bar->GetGameObject().Destroy();
  // Gives the destruction a few frames to run its course.
  bed.tw.loop.Step(3);
  ASSERT_NE(text.GetElement(), nullptr) << "the number outlived the bar";
  EXPECT_EQ(bed.texts->Texts().size(), 10u);
}

struct LootCase {
  const char* name;
  CL::Loot::Loot loot;
  // Group name and label of the visible loot groups, in the order in which they stand under
  // "Loot".
  std::vector<std::pair<std::string, std::string>> shown;
};

class EnemyLoot : public ::testing::TestWithParam<LootCase> {};

// Leaves the other fields of the loot at their defaults, so the amounts named here are the ones
// that can show.
CL::Loot::Loot Drop(int64_t gold, int32_t souls = 0, int64_t bloodEssence = 0) {
  CL::Loot::Loot loot;
  loot.Gold = gold;
  loot.Souls = souls;
  loot.BloodEssence = bloodEssence;
  return loot;
}

// Hidden groups are skipped when collecting, so comparing the whole list also proves that nothing
// extra shows and that the order is right.
TEST_P(EnemyLoot, OnlyNonZeroAmountsShowInShortForm) {
  HudBed bed;
  auto* bar = dynamic_cast<WB::EnemyWorldHealthBar*>(
      bed.bars->GetEnemyHealthBar(nullptr, GetParam().loot, HealthBarType::Standard));
  std::vector<std::pair<std::string, std::string>> shown;
  for (const auto& group : bar->Root()->Find("Loot")->Children())
    if (group->ActiveSelf())
      shown.emplace_back(group->Name(), group->Find("Text")->Get<Engine::Ui::Text>()->Value());
  EXPECT_EQ(shown, GetParam().shown);
}

// 1500000 reads "1500K", not a figure in millions, and 40 stays as it is. The group for Souls is
// named "Soul".
INSTANTIATE_TEST_SUITE_P(Drops, EnemyLoot,
                         ::testing::Values(LootCase{"Empty", {}, {}},
                                           LootCase{"Millions", Drop(1500000), {{"Gold", "1500K"}}},
                                           LootCase{"Several",
                                                    Drop(40, 3, 2),
                                                    {{"Gold", "40"}, {"Soul", "3"}, {"BloodEssence", "2"}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// One bar goes through all the looks in turn, so each change must also switch the previous look
// off. The value 7 is none of the three named types and ends at Standard.
TEST(EnemyWorldHealthBar, EachTypeShowsItsLookAndAnyOtherValueTheStandardOne) {
  HudBed bed;
  EnemyOnBar enemy(bed);
  const struct {
    HealthBarType type;
    const char* look;
  } cases[] = {{HealthBarType::Heroic, "Heroic"},
               {HealthBarType::Boss, "Boss"},
               {HealthBarType::Standard, "Standard"},
               {static_cast<HealthBarType>(7), "Standard"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.look);
    enemy.bar->SetView(c.type);
    Engine::Ui::Element& container = *enemy.bar->Root()->Find("Container");
    for (const char* look : {"Standard", "Heroic", "Boss"})
      EXPECT_EQ(container.Find(look)->ActiveSelf(), std::string(look) == c.look) << look;
    // The renderer must move to the fill inside the visible look; otherwise health changes would
    // be drawn on a hidden bar.
    EXPECT_EQ(&enemy.bar->HealthBarRenderer()->Owner(), container.Find(std::string(c.look) + "/Fill"));
  }
}

// The pool hands back the same object, so its ties to the first enemy must be cut. A hit on the
// first enemy must leave the fill at 1 and show no number, while 50 off the second enemy's 200
// gives 0.75 and one number.
TEST(EnemyWorldHealthBar, APooledBarTakenAgainFollowsOnlyTheNewEnemy) {
  HudBed bed;
  EnemyOnBar first(bed);
  bed.bars->ReturnToPool(first.bar);
  EXPECT_EQ(bed.bars->PooledCount(), 1u);
  auto second = bed.rules.MakeEnemy({.maxHp = 200});
  auto* bar = dynamic_cast<WB::EnemyWorldHealthBar*>(
      bed.bars->GetEnemyHealthBar(nullptr, {}, HealthBarType::Standard));
  EXPECT_EQ(bar, first.bar);
  EXPECT_EQ(bed.bars->PooledCount(), 0u);
  bar->InitializeCharacter(second, true);
  HudBed::Hit(*first.model, 50);
  EXPECT_FLOAT_EQ(bar->HealthBarRenderer()->FillAmount(), 1.0f);
  EXPECT_EQ(bed.ActiveTexts(), 0);
  HudBed::Hit(*second, 50);
  EXPECT_FLOAT_EQ(bar->HealthBarRenderer()->FillAmount(), 0.75f);
  EXPECT_EQ(bed.ActiveTexts(), 1);
}

// Follows one row from its definitions to icons, then through a change of container, and lastly to
// the enemy's death.
TEST(WorldResistsInfoBar, IconsFollowTheEnemysResistsAndMoveToTheContainerInUse) {
  HudBed bed;
  Engine::GameObject& object = bed.tw.world.CreateGameObject("Row");
  auto& row = object.AddComponent<WB::WorldResistsInfoBar>();
  // Each entry gives a resist name, its resistance sprite and its weakness sprite. Fire is a
  // weakness below and gets "fire_w"; poison is a resistance and gets "poison_r".
  row.Build("WorldResistsInfoBar", {{"fire", "fire_r", "fire_w"}, {"poison", "poison_r", "poison_w"}});
  auto enemy = bed.rules.MakeEnemy();
  CL::ResistSystem::MobsResistsParams params;
  params.Weakness["fire"] = 0.2f;
  params.Resistance["poison"] = 0.5f;
  // No icon is defined for this name. It is logged and skipped, which leaves two icons for three
  // entries.
  params.Resistance["stone"] = 0.1f;
  enemy->SetResistsParams(params);

  row.SetResistsContainer(HealthBarType::Standard);
  row.InitializeCharacter(enemy);
  row.InitializeResists(*enemy);
  ASSERT_EQ(row.Icons().size(), 2u);
  EXPECT_EQ(row.Icons()[0]->Get<Engine::Ui::Image>()->Sprite(), "fire_w");
  EXPECT_EQ(row.Icons()[1]->Get<Engine::Ui::Image>()->Sprite(), "poison_r");
  EXPECT_NE(std::find(bed.logged.begin(), bed.logged.end(), "Failed to find Icon for resist: stone"),
            bed.logged.end());

  // The container is chosen before the resists are filled in again. The count must stay at two,
  // and the icons must hang under the new container with every parent active.
  row.SetResistsContainer(HealthBarType::Boss);
  row.InitializeResists(*enemy);
  ASSERT_EQ(row.Icons().size(), 2u) << "icons are reused";
  for (const auto* icon : row.Icons()) {
    EXPECT_EQ(icon->Parent(), row.CurrentContainer());
    EXPECT_TRUE(icon->ActiveInHierarchy());
  }
  row.Toggle(true);
  EXPECT_TRUE(row.IsBarActive());
  HudBed::Hit(*enemy, 1000);
  EXPECT_FALSE(row.IsBarActive()) << "hidden on death";
}

}  // namespace
}  // namespace TW::RH::Tests::Hud
