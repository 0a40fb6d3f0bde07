// The HUD's level-gated buttons: the unlock lookup, the saved key of an announced kind, visibility by
// level (inverted, delayed), the sub-menu's order, and the announcements one at a time.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Common/Json/JsonIo.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/UI/UnlockUIButtonsData.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiTemplate.h"
#include "EventRecorder.h"
#include "RulesLogSink.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/SpawnButtonByLevel.h"
#include "ScenicLogic/Battle/UI/Controllers/Utils/ActiveByLevelController.h"
#include "ScenicLogic/Battle/UI/LevelsToUnlockIcons.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/GatedButtonsBed.h"
#include "ScenicLogic/WorldEvents.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::HudButtons {
namespace {

using ScenicLogic::Battle::UI::kNeverUnlocked;
using ScenicLogic::Battle::UI::UnlockLevel;
using ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::BattleWindowType;
using ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::SavedKeyTextHash;
using ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::SpawnButtonByLevel;
using ScenicLogic::Battle::UI::Controllers::Utils::ActiveByLevelController;

TEST(AnnouncedButtonKey, IsTheTextHashOfTheSpawnerPlusTheWindowKindWrappingInThirtyTwoBits) {
  // Read as a signed 32-bit number the hash wraps: 2766366458 less 4294967296 is -1528600838, the
  // key expected below for None. As a static_assert, a change to the hash stops the build rather
  // than failing a run.
  static_assert(SavedKeyTextHash("SpawnButtonByLevel") == 2766366458u);
  const struct {
    BattleWindowType type;
    // The keys are written out as literals and rise by one from None to BattlePass, so renumbering
    // the window kinds fails here. Announcements are remembered under these numbers, and a shifted
    // key would no longer match a saved one.
    int32_t key;
  } cases[] = {{BattleWindowType::None, -1528600838},         {BattleWindowType::Shop, -1528600837},
               {BattleWindowType::DailyQuest, -1528600836},   {BattleWindowType::DailyReward, -1528600835},
               {BattleWindowType::Achievements, -1528600834}, {BattleWindowType::BattlePass, -1528600833}};
  for (const auto& c : cases) EXPECT_EQ(SpawnButtonByLevel::GetHashCodeForSaving(c.type), c.key);
}

TEST(UnlockLookup, TheFirstRowOfTheExactKeyGivesTheLevelAndAKeyNoRowCarriesStaysLockedAndIsReported) {
  // The repeated shop_button tells a first match (2) from a last match (9), and the row with an
  // empty key gives an empty lookup something to find.
  GatedButtonsBed bed({{"shop_button", 2}, {"shop_button", 9}, {"", 4}});
  std::vector<std::string> errors;
  // The sink's callback writes into errors by reference, so errors has to be declared first: it is
  // then destroyed after the sink.
  const RulesLogSink sink([&errors](CoreLogic::LogType type, std::string_view line) {
    if (type == CoreLogic::LogType::Error) errors.emplace_back(line);
  });
  const struct {
    // An absent key and an empty key are different cases: nullopt gives level 0 without a report,
    // while "" is looked up like other text and finds its row with 4.
    std::optional<std::string> key;
    int32_t level;
    bool reported;
  } cases[] = {{"shop_button", 2, false},
               {"Shop_button", kNeverUnlocked, true},
               {"missing", kNeverUnlocked, true},
               {std::nullopt, 0, false},
               {"", 4, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key.value_or("<none>"));
    // The sink keeps adding to the same list, so it is emptied before the lookup; otherwise the
    // report for "Shop_button" would still be counted in the case of "missing".
    errors.clear();
    EXPECT_EQ(UnlockLevel(bed.defs.get(), c.key), c.level);
    // An ASSERT, because the next check reads errors[0]. That check also dereferences the key,
    // which holds because the two reported cases both carry one.
    ASSERT_EQ(errors.size(), c.reported ? 1u : 0u);
    if (c.reported)
      EXPECT_NE(errors[0].find("UnlockUIButtons \"" + *c.key + "\""), std::string::npos) << errors[0];
  }
  EXPECT_EQ(UnlockLevel(nullptr, "shop_button"), 0) << "a game without definitions opens everything";
}

// Fixture for a single controller on an element built from JSON. Its tests rely on the bed's
// default table, where shop_button opens at 2 and achievements_button at 4, and on a bed that
// starts at level 1 unless they set the level.
class GatedElement : public ::testing::Test {
 protected:
  // An element gated by `fields` (an ActiveByLevelController's template fields), with a label child.
  Engine::Ui::Element& Gate(nlohmann::json fields) {
    // The fields arrive by value, so the widget type can be written into this copy and a test
    // passes just the settings it cares about.
    fields["type"] = "ActiveByLevelController";
    const nlohmann::json object = {
        {"name", "Gate"},
        {"widgets", nlohmann::json::array({fields})},
        {"children", nlohmann::json::array({{{"name", "label"}, {"widgets", {{{"type", "Text"}}}}}})}};
    // The UI takes the built element over and hands back a reference. A further call adds another
    // root beside the earlier ones, also named Gate, so tests keep the reference instead of
    // searching by name.
    return bed.tw.ui->AddRoot(Engine::Ui::BuildElement(object, ScenicLogic::WidgetTypes()));
  }

  GatedButtonsBed bed;
};

TEST_F(GatedElement, ShowsFromItsUnlockLevelOrOnlyBelowItWhenInverted) {
  const struct {
    bool disableOnActive;
    bool atLevelOne;
    bool atLevelTwo;
  } cases[] = {{false, false, true}, {true, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.disableOnActive);
    // Written straight into the field because the level has to go back down: the previous case
    // left it at 3. It is set before the gate is built, so the first check sees the state the
    // controller chooses on its own at level 1.
    bed.progression->level = 1;
    Engine::Ui::Element& gate = Gate({{"cfgKey", "shop_button"}, {"disableOnActive", c.disableOnActive}});
    EXPECT_EQ(gate.ActiveSelf(), c.atLevelOne);
    // No loop step follows the rise, so the switch has to happen within this call.
    bed.progression->RiseTo(2);
    EXPECT_EQ(gate.ActiveSelf(), c.atLevelTwo) << "the level-up that reaches the key switches it at once";
    // One level past the key: the rule is at or above the unlock level, and a test for equality
    // would flip the gate back here.
    bed.progression->RiseTo(3);
    EXPECT_EQ(gate.ActiveSelf(), c.atLevelTwo);
  }
  // Even level 50 stays below what a missing key yields, so a gate that is not inverted remains
  // hidden.
  bed.progression->RiseTo(50);
  EXPECT_FALSE(Gate({{"cfgKey", "not_in_the_table"}}).ActiveSelf()) << "an unknown key opens at no level";
}

TEST_F(GatedElement, ADelayedChangeFollowsTheSameRuleAndANewChangeReplacesThePendingOne) {
  Engine::Ui::Element& gate =
      Gate({{"cfgKey", "shop_button"}, {"disableOnActive", true}, {"delayToUnlock", 0.5}});
  ActiveByLevelController& controller = *gate.Get<ActiveByLevelController>();
  // Hidden by hand, so that being shown afterwards can come from nothing but the controller's
  // delayed change. The delay therefore has to run on while the element is inactive.
  gate.SetActive(false);
  bed.tw.loop.Advance(0.6);
  EXPECT_TRUE(gate.ActiveSelf()) << "inverted, below its level: shown once the delay has passed";

  // Timeline from this rise: the hide is due at 0.5 s. At 0.3 s the new level replaces it with a
  // show due at 0.8 s. The check at 0.6 s lies past the first time and before the second, and the
  // one at 0.9 s lies past both.
  bed.progression->RiseTo(2);
  EXPECT_TRUE(gate.ActiveSelf()) << "nothing changes before the delay";
  EXPECT_TRUE(controller.HasPendingChange());
  bed.tw.loop.Advance(0.3);
  controller.SetLevelToUnlock(5);  // the level is below again: the pending hide gives way to a show
  bed.tw.loop.Advance(0.3);
  EXPECT_TRUE(gate.ActiveSelf()) << "the first timer was cancelled";
  bed.tw.loop.Advance(0.3);
  EXPECT_TRUE(gate.ActiveSelf());
  EXPECT_FALSE(controller.HasPendingChange());

  // Level 2 against an unlock level of 2 counts as reached, so the inverted gate hides. The level
  // given here takes the place of the one looked up by cfgKey.
  controller.SetLevelToUnlock(2);
  bed.tw.loop.Advance(0.6);
  EXPECT_FALSE(gate.ActiveSelf()) << "inverted, at its level: hidden after the delay as without one";
}

TEST_F(GatedElement, ItsLabelShowsTheUnlockLevelInTheFormatText) {
  Engine::Ui::Element& gate = Gate({{"cfgKey", "achievements_button"},
                                    {"localization", true},
                                    {"textToLocalize", "label"},
                                    {"localizationKey", "Window_battle_lvl"}});
  // At level 1, below the 4 of achievements_button, the gate has hidden itself, so it is turned on
  // by hand before the label is read.
  gate.SetActive(true);
  bed.tw.loop.Step();
  EXPECT_EQ(gate.Find("label")->Get<Engine::Ui::Text>()->Value(), "Lvl 4");
  // The label is read again without a step in between: setting the level has to rewrite the text
  // within the call.
  gate.Get<ActiveByLevelController>()->SetLevelToUnlock(7);
  EXPECT_EQ(gate.Find("label")->Get<Engine::Ui::Text>()->Value(), "Lvl 7");
}

TEST(SubMenu, ListsItsGatedButtonsFromTheEarliestUnlockToTheLatest) {
  // The rows are out of order on purpose for the sort: table order would put daily quests first,
  // and sorting by level puts them last.
  GatedButtonsBed bed({{"daily_quests_button", 5}, {"achievements_button", 1}, {"battle_pass_button", 3}});
  // Set before the HUD is built. Level 4 lies between the pass at 3 and the daily quests at 5,
  // which gives one shown and one hidden button to check at the end.
  bed.progression->level = 4;
  Engine::Ui::Element& hud = bed.AddHud();
  bed.tw.loop.Step();
  std::vector<std::string> order;
  // Hidden children are listed too: DailyQuestsButton has its place in the order although it is
  // not active yet.
  for (const auto& child : hud.Find("Menu")->Children()) order.push_back(child->Name());
  EXPECT_EQ(order, (std::vector<std::string>{"ShopButton", "AchievementsButton", "BattlePassButton",
                                             "DailyQuestsButton"}))
      << "levels 5, 1 and 3 give 1, 3, 5; the shop button follows its sections";
  EXPECT_TRUE(hud.Find("Menu/BattlePassButton")->ActiveSelf());
  EXPECT_FALSE(hud.Find("Menu/DailyQuestsButton")->ActiveSelf());
}

TEST(SubMenu, TheAwardsAndPassButtonsOpenTheirWindowsOverTheBattle) {
  GatedButtonsBed bed;
  // High enough for both buttons, which the default table opens well below 30; a hidden button
  // could not be clicked.
  bed.progression->level = 30;
  bed.AddHud();
  bed.tw.loop.Step();
  // Created after the HUD has been built and stepped, so the final count of 2 covers what the two
  // clicks raised and nothing from the start.
  EventRecorder<ScenicLogic::Battle::BattleShowWindowEvent> requests(*bed.tw.bus);
  const struct {
    const char* button;
    const char* window;
  } buttons[] = {{"AchievementsButton", "AchievementsWindow"}, {"BattlePassButton", "BattlePassWindow"}};
  for (const auto& [button, window] : buttons) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(bed.tw.driver.Click(std::string("BattleHud/Menu/") + button));
    bed.tw.loop.Step();
    // Stops the test before back() is called on an empty list, which would be undefined.
    ASSERT_FALSE(requests.Of<ScenicLogic::Battle::BattleShowWindowEvent>().empty());
    EXPECT_EQ(requests.Of<ScenicLogic::Battle::BattleShowWindowEvent>().back().windowData->WindowName(),
              window);
  }
  EXPECT_EQ(requests.Count(), 2u) << "one request a tap";
}

// Fixture that runs a spawner against the full HUD. The spawner finds its templates, the
// announcement container and the menu by path, so the HUD is built in the constructor, before a
// test can start a spawner.
class Announcements : public ::testing::Test {
 protected:
  Announcements() { hud = &bed.AddHud(); }

  // A spawner as the battle scene authors it, started; `templates` limits the button templates.
  SpawnButtonByLevel& StartSpawner(std::vector<std::string> templates = {
                                       "ShopAnnounce", "DailyQuestsAnnounce", "AchievementsAnnounce",
                                       "BattlePassAnnounce"}) {
    Engine::GameObject& object = bed.tw.world.CreateGameObject("HudButtons");
    // Kept inactive until its fields have been read. Added to an active object, the component
    // could be enabled with empty paths and no templates.
    object.SetActive(false);
    auto& spawner = object.AddComponent<SpawnButtonByLevel>();
    nlohmann::json paths = nlohmann::json::array();
    // A name left out of the list leaves its window kind without a template, which is how tests
    // narrow down what can be announced.
    for (const auto& name : templates) paths.push_back("BattleHud/ButtonTemplates/" + name);
    TW::RH::Common::Json::Read(nlohmann::json{{"container", Tests::WindowPaths::BattleHud::kAnnouncements},
                                              {"levelsToUnlockIcons", "Settings/LevelsToUnlockIcons"},
                                              {"buttonByWindowTypes", paths},
                                              {"moveTo", Tests::WindowPaths::BattleHud::kMenu},
                                              {"moveDuration", 0.5}},
                               spawner);
    object.SetActive(true);
    // The step lets the spawner start. When the level is already high enough, the first
    // announcement is there when this returns.
    bed.tw.loop.Step();
    return spawner;
  }
  // Taps the announced copy once it has popped up, and lets its flight end.
  void TapAndFly(const std::string& copy) {
    // Waits a little longer than the pop-up takes, so the copy has its full size when it is
    // clicked.
    bed.tw.loop.Advance(SpawnButtonByLevel::kAppearDuration + 0.05);
    // A failed ASSERT leaves this helper but not the calling test, which goes on to its own
    // checks; the copy's name in the message tells which tap was missed.
    ASSERT_TRUE(bed.tw.driver.Click("BattleHud/Announcements/" + copy)) << copy;
    // The 0.5 is the moveDuration given in StartSpawner. With the 0.87 that follows, a flight
    // lasts 1.37 s from the tap, and 0.05 is added to be past its end.
    bed.tw.loop.Advance(0.5 + 0.87 + 0.05);
  }

  GatedButtonsBed bed;
  Engine::Ui::Element* hud = nullptr;
};

TEST_F(Announcements, OneAtATimeInTableOrderAndTheNextOnceTheFlightEnds) {
  SpawnButtonByLevel& spawner = StartSpawner();
  EXPECT_FALSE(spawner.HasSpawnedButton()) << "level 1 unlocks nothing";
  // Two rises with no tap between them: the kinds opened meanwhile have to wait their turn, not
  // replace the copy on screen or appear beside it.
  bed.progression->RiseTo(3);  // shop and daily quests
  bed.progression->RiseTo(4);  // and achievements
  ASSERT_NE(spawner.SpawnedButton(), nullptr);
  EXPECT_EQ(spawner.Announced(), std::vector<BattleWindowType>{BattleWindowType::Shop});
  EXPECT_EQ(spawner.SpawnedButton()->LocalScale().x, 0.0f) << "it pops up from nothing";
  bed.tw.loop.Advance(0.3);
  EXPECT_FLOAT_EQ(spawner.SpawnedButton()->LocalScale().x, 1.0f);

  ASSERT_TRUE(bed.tw.driver.Click(Tests::WindowPaths::BattleHud::kAnnouncementsShopAnnounce));
  // Checked before time moves on: the key, -1528600837 for the shop, is saved by the tap itself,
  // so a flight that is cut short does not lose it.
  EXPECT_TRUE(bed.quickSave->HasSave(-1528600837)) << "the shop is remembered at the tap";
  // The two advances bracket the flight's end at 1.37 s: at 1.3 s it is still under way and at 1.4
  // s it is over.
  bed.tw.loop.Advance(1.3);
  EXPECT_EQ(spawner.Announced().size(), 1u) << "still flying";
  bed.tw.loop.Advance(0.1);
  EXPECT_EQ(spawner.Announced(),
            (std::vector<BattleWindowType>{BattleWindowType::Shop, BattleWindowType::DailyQuest}))
      << "the next pending kind follows at once";
  const Engine::Ui::Element& flown = *hud->Find("Announcements");
  // Child 0 is still the shop's copy, because the daily quests' copy was added after it.
  EXPECT_EQ(flown.Child(0).LocalScale().x, 0.0f) << "the flown copy stays, shrunk away";

  TapAndFly("DailyQuestsAnnounce");
  EXPECT_EQ(spawner.Announced().back(), BattleWindowType::Achievements);
  EXPECT_TRUE(bed.quickSave->HasSave(SpawnButtonByLevel::GetHashCodeForSaving(BattleWindowType::DailyQuest)));
  EXPECT_FALSE(
      bed.quickSave->HasSave(SpawnButtonByLevel::GetHashCodeForSaving(BattleWindowType::Achievements)))
      << "announced but not tapped";
}

// The menu's bounce at a flight's end is about the scale it rests at: drawn smaller on a wide strip, it
// bounces from there and stays so after.
TEST_F(Announcements, TheMenuBouncesAboutTheScaleItRestsAt) {
  Engine::Ui::Element& menu = *hud->Find("Menu");
  // Set before the spawner starts and far from 1, so a bounce that assumed a resting scale of 1
  // would miss both the peak and the end value.
  menu.SetLocalScale({0.45f, 0.45f, 1.0f});
  SpawnButtonByLevel& spawner = StartSpawner({"ShopAnnounce"});
  bed.progression->RiseTo(2);
  ASSERT_NE(spawner.SpawnedButton(), nullptr);
  bed.tw.loop.Advance(SpawnButtonByLevel::kAppearDuration + 0.05);
  ASSERT_TRUE(bed.tw.driver.Click(Tests::WindowPaths::BattleHud::kAnnouncementsShopAnnounce));
  float largest = 0.0f;
  // Stepped frame by frame, since a single long advance would show just the final scale and miss
  // the peak. The steps together have to outlast the flight, which the check after the loop
  // confirms.
  for (int frame = 0; frame < 120; ++frame) {
    bed.tw.loop.Step();
    largest = std::max(largest, menu.LocalScale().x);
  }
  EXPECT_FALSE(spawner.HasSpawnedButton()) << "the flight has ended";
  // The peak is 0.45 x 1.12 = 0.504, while a bounce about 1 would reach about 1.12. The tolerance
  // allows for a peak that falls between two frames.
  EXPECT_NEAR(largest, 0.45f * 1.12f, 0.01f);
  EXPECT_FLOAT_EQ(menu.LocalScale().x, 0.45f);
  EXPECT_FLOAT_EQ(menu.LocalScale().y, 0.45f);
}

// Left alone, an announcement ends: after its time at rest it flies into the menu as a tap would send
// it, and is remembered; the battle's clock counts, so a pausing window holds it.
TEST_F(Announcements, AnUntappedCopyFliesOnItsOwnOnceItsTimeAtRestIsOver) {
  SpawnButtonByLevel& spawner = StartSpawner({"ShopAnnounce"});
  bed.progression->RiseTo(2);
  ASSERT_NE(spawner.SpawnedButton(), nullptr);
  // With a time scale of 0 the loop still steps but the game's clock stands still. Even the pop-up
  // does not begin, hence the scale of 0 after three times the resting time.
  bed.tw.loop.GetTime().SetTimeScale(0.0f);
  bed.tw.loop.Advance(SpawnButtonByLevel::kShownSeconds * 3);
  ASSERT_NE(spawner.SpawnedButton(), nullptr) << "a paused battle holds it";
  EXPECT_FLOAT_EQ(spawner.SpawnedButton()->LocalScale().x, 0.0f);
  bed.tw.loop.GetTime().SetTimeScale(1.0f);
  // Ends 0.1 s before the rest is over. The advance of 0.2 s further down then crosses that moment
  // by 0.1 s, so the pair pins down when the copy leaves.
  bed.tw.loop.Advance(SpawnButtonByLevel::kAppearDuration + SpawnButtonByLevel::kShownSeconds - 0.1);
  ASSERT_NE(spawner.SpawnedButton(), nullptr) << "still at rest";
  EXPECT_FLOAT_EQ(spawner.SpawnedButton()->LocalScale().x, 1.0f);
  EXPECT_FALSE(bed.quickSave->HasSave(SpawnButtonByLevel::GetHashCodeForSaving(BattleWindowType::Shop)));
  bed.tw.loop.Advance(0.2);
  EXPECT_TRUE(bed.quickSave->HasSave(SpawnButtonByLevel::GetHashCodeForSaving(BattleWindowType::Shop)))
      << "it left on its own and counts as announced";
  // A flight started without a tap takes as long as a tapped one: 0.5 + 0.87 s, with some time to
  // spare.
  bed.tw.loop.Advance(0.5 + 0.87 + 0.05);
  EXPECT_FALSE(spawner.HasSpawnedButton()) << "its flight has ended";
  EXPECT_EQ(hud->Find("Announcements")->Child(0).LocalScale().x, 0.0f);
}

// A stage load (a restart, the next stage) takes down the copy on screen, at rest or in flight; a kind
// not yet tapped is announced afresh on the new stage, as the same one announcement.
TEST_F(Announcements, AStageLoadTakesDownTheCopyOnScreen) {
  SpawnButtonByLevel& spawner = StartSpawner({"ShopAnnounce", "DailyQuestsAnnounce"});
  bed.progression->RiseTo(2);
  bed.tw.loop.Advance(1.0);
  Engine::Ui::Element* first = spawner.SpawnedButton();
  ASSERT_NE(first, nullptr);
  // A token that can be asked whether the element still exists. After the stage load the pointer
  // itself may dangle and must not be followed.
  const auto firstLife = first->LifeToken();

  bed.tw.bus->PushEvent(ScenicLogic::StageLoadedEvent{});
  bed.tw.loop.Step();
  EXPECT_TRUE(firstLife.expired()) << "the copy of the last stage is gone";
  ASSERT_NE(spawner.SpawnedButton(), nullptr);
  // Below 1 rather than exactly 0, because the step that delivered the event may already have
  // moved the pop-up along.
  EXPECT_LT(spawner.SpawnedButton()->LocalScale().x, 1.0f) << "the new stage's copy pops up anew";
  EXPECT_EQ(spawner.Announced(), std::vector<BattleWindowType>{BattleWindowType::Shop});
  // The old copy is removed here, unlike one whose flight ended normally, which stays in the
  // container shrunk to 0.
  EXPECT_EQ(hud->Find("Announcements")->ChildCount(), 1u);

  // Tapped, it is remembered: a stage load mid-flight ends the flight, and the next kind follows.
  bed.progression->RiseTo(3);
  bed.tw.loop.Advance(SpawnButtonByLevel::kAppearDuration + 0.05);
  ASSERT_TRUE(bed.tw.driver.Click(Tests::WindowPaths::BattleHud::kAnnouncementsShopAnnounce));
  // About halfway through the 1.37 s flight, so the stage load meets the copy on its way to the
  // menu.
  bed.tw.loop.Advance(0.7);
  bed.tw.bus->PushEvent(ScenicLogic::StageLoadedEvent{});
  bed.tw.loop.Step();
  EXPECT_EQ(spawner.Announced(),
            (std::vector<BattleWindowType>{BattleWindowType::Shop, BattleWindowType::DailyQuest}));
  EXPECT_EQ(hud->Find("Announcements")->ChildCount(), 1u) << "only the daily quests' copy is left";
}

TEST_F(Announcements, KindsInTheSavedMapAreNeverAnnouncedAgainAndKindsWithoutATemplateArePassedOver) {
  // Saved before the spawner starts, so the shop is already known when it looks for its first
  // kind. The entry counts by being there: its value is 0.
  bed.quickSave->Add(SpawnButtonByLevel::GetHashCodeForSaving(BattleWindowType::Shop), 0);
  // Reaches all four unlock levels before the start, so what is passed over is decided by the save
  // and the templates and not by the level.
  bed.progression->level = 6;
  SpawnButtonByLevel& spawner = StartSpawner({"ShopAnnounce", "AchievementsAnnounce", "BattlePassAnnounce"});
  EXPECT_EQ(spawner.Announced(), std::vector<BattleWindowType>{BattleWindowType::Achievements})
      << "the shop is saved and the daily quests have no template";
  TapAndFly("AchievementsAnnounce");
  EXPECT_EQ(spawner.Announced().back(), BattleWindowType::BattlePass);
  TapAndFly("BattlePassAnnounce");
  EXPECT_FALSE(spawner.HasSpawnedButton());
  // One more level-up after the last flight must not bring back a kind that was already announced.
  bed.progression->RiseTo(7);
  EXPECT_FALSE(spawner.HasSpawnedButton()) << "everything with a template has been announced";
}

}  // namespace
}  // namespace TW::RH::Tests::HudButtons
