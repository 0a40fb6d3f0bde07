/*
 * Tests the cheat panel and the debug console, first as bare objects fed with hand-made settings,
 * then inside a headless game played frame by frame. The played tests write the cheat switch into
 * the game's data folder, restart, wait for a stage and press the panel's actions directly. Each
 * effect is read back from the rules services, not from the panel alone. Services, the battle's
 * interface and its panel are looked up again after a restart, since each start has its own.
 * Several checks build on what earlier steps of the same test left behind, so the steps can't be
 * reordered freely.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Common/EnumNames.h"
#include "CoreLogic/Characters/PlayerCharacter.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/GameModes/MobsWave/MobsWavesManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/TamberWorks/CheatExtensions.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "DebugModule/CheatPanel.h"
#include "DebugModule/DebugConsoleWindow.h"
#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "EventRecorder.h"
#include "HeadlessGame.h"
#include "ScenicLogic/Battle/Entities/Npcs/NpcsEvents.h"
#include "ScenicLogic/Battle/UI/BattleUIController.h"
#include "ScenicLogic/GameCore.h"
#include "ScenicLogic/SaveCheats/SaveCheatsController.h"
#include "ScenicLogic/SceneManagement/GameSceneManager.h"
#include "ScenicLogic/Tutorial/TutorialManager.h"

namespace {

using namespace TW::RH::Tests;
using namespace TW::RH::Project::Scripts::Debug;
using TW::RH::CoreLogic::Currency::CurrencyType;

// Page 0 starts on and page 1 off, so a test can see both states before it touches a toggle. The
// positions in this list are the indices that SetToggle takes.
CheatPanelSettings TwoPages() {
  CheatPanelSettings settings;
  settings.pages = {{"Currency", true}, {"Time", false}};
  settings.statLabels = {"Damage: {0}", "Health: {0}"};
  return settings;
}

// Reads the real packed content instead of a hand-made object, so a change to the authored asset
// has to be matched here. The log echoes to stderr to put whatever the loader reports into the
// test's output.
TEST(CheatPanelContent, ThePackedSettingsNameThePagesTheAmountsAndTheConsolePivot) {
  TW::RH::Engine::Log log;
  log.SetEchoToStderr(true);
  const TW::RH::Engine::Resources resources(ContentDir(), nullptr, &log);
  const auto settings = resources.Load<CheatPanelSettings>("Settings/CheatPanel");
  ASSERT_TRUE(settings.has_value());
  EXPECT_EQ(settings->experience, 1231231.0f);
  EXPECT_EQ(settings->softCurrencyValue, 10000000);
  EXPECT_EQ(settings->allCurrencyValue, 10000);
  ASSERT_EQ(settings->statLabels.size(), 8u);
  // Each caption needs the placeholder: it is where the value goes in, as "Health: {0}" becomes
  // "Health: 250".
  for (const auto& label : settings->statLabels) EXPECT_NE(label.find("{0}"), std::string::npos) << label;
  EXPECT_FALSE(settings->pages.empty());
  EXPECT_EQ(settings->consolePivot.x, 1.0f);
}

// The second Initialize comes while the menu is shown. The first one hid it, so a repeat that did
// its work again would hide it here, and staying shown proves that it returned early.
TEST(CheatPanelShell, HiddenAtFirstAndTheOpenButtonAndTheBackgroundSwitchIt) {
  CheatPanel panel({}, TwoPages());
  EXPECT_FALSE(panel.menu.IsShown()) << "hidden from initialization on, though a menu starts shown";
  EXPECT_TRUE(panel.menu.OpenButtonVisible());
  panel.menu.Show();
  EXPECT_FALSE(panel.menu.OpenButtonVisible());
  panel.menu.Initialize();
  EXPECT_TRUE(panel.menu.IsShown()) << "a second initialization does nothing";
  panel.menu.Hide();
  EXPECT_TRUE(panel.menu.OpenButtonVisible());
}

// The pages are no radio group: switching page 1 on leaves page 0 visible, and switching page 0
// off leaves page 1 as it was.
TEST(CheatPanelShell, EachPageFollowsOnlyItsOwnToggle) {
  CheatPanel panel({}, TwoPages());
  EXPECT_TRUE(panel.pages.IsPageVisible("Currency")) << "authored on";
  EXPECT_FALSE(panel.pages.IsPageVisible("Time"));
  panel.pages.SetToggle(1, true);
  EXPECT_TRUE(panel.pages.IsPageVisible("Currency"));
  EXPECT_TRUE(panel.pages.IsPageVisible("Time"));
  panel.pages.SetToggle(0, false);
  EXPECT_FALSE(panel.pages.IsPageVisible("Currency"));
  EXPECT_TRUE(panel.pages.IsPageVisible("Time"));
}

// The reader counts its calls and adds the count to the 1024 MB it returns, so both the text and
// the counter tell which reading is on display. No real memory figure is involved.
TEST(CheatPanelShell, TheMemoryReadoutWritesAtOnceOnEachStartAndEveryFiveSeconds) {
  int reads = 0;
  DebugRamShower ram([&] {
    ++reads;
    return DebugRamShower::Reading{1024.0f + static_cast<float>(reads), 4096.0f};
  });
  ram.SetEnabled(true);
  // The first reading is 1024 + 1 = 1025 available of 4096, so the used part is derived as 4096 -
  // 1025 = 3071.
  EXPECT_EQ(ram.Text(), "Available RAM: 1025.0mb\nUsedOnDevice: 3071.0mb\nTotal RAM: 4096.0");
  ram.Update(3.0f);
  EXPECT_EQ(reads, 1);
  // Enabled while already enabled, 3 s into the first wait. Had the old wait gone on, the next 3 s
  // would make 6 and cause a third read; with a new wait the read comes only at 3 + 2 = 5 s.
  ram.SetEnabled(true);
  EXPECT_EQ(reads, 2) << "switched on again: restarted and written at once";
  ram.Update(3.0f);
  EXPECT_EQ(reads, 2) << "the restart began a new wait";
  ram.Update(2.0f);
  EXPECT_EQ(reads, 3);
  ram.SetEnabled(false);
  EXPECT_EQ(ram.Text(), "");
  // Twice the interval passes while it is off, and the reader must not be called at all.
  ram.Update(10.0f);
  EXPECT_EQ(reads, 3);
}

TEST(CheatPanelShell, AStatLabelShowsItsCaptionWithTheValue) {
  StatInfo label("Health: {0}");
  label.Set("250");
  EXPECT_EQ(label.Text(), "Health: 250");
}

// Text that can't be read gives no value rather than 0, so an empty box differs from a typed zero.
// 3000000000 is above the 32-bit maximum of 2147483647 but fits in 64 bits, so only the narrow
// form refuses it; the twenty nines overflow both and must not wrap or be clamped.
TEST(CheatPanelInput, NumbersAreReadInTheInvariantFormOnly) {
  struct Case {
    const char* text;
    std::optional<int64_t> wide;
    std::optional<int32_t> narrow;
  };
  const std::vector<Case> cases = {{"1000", 1000, 1000},
                                   {"-5", -5, -5},
                                   {"+7", 7, 7},
                                   {"1 000", {}, {}},
                                   {"1,5", {}, {}},
                                   {"", {}, {}},
                                   {"abc", {}, {}},
                                   {"3000000000", 3000000000LL, {}},
                                   {"99999999999999999999", {}, {}}};
  for (const auto& c : cases) {
    EXPECT_EQ(ParseInt64(c.text), c.wide) << c.text;
    EXPECT_EQ(ParseInt32(c.text), c.narrow) << c.text;
  }
  EXPECT_EQ(ParseFloat("2.5"), 2.5f);
  EXPECT_EQ(ParseFloat("3"), 3.0f);
  EXPECT_EQ(ParseFloat("2,5"), std::nullopt) << "never a comma";
  // An exponent is refused, although the C library's own float parsing would read this text as
  // 1000.
  EXPECT_EQ(ParseFloat("1e3"), std::nullopt);
  EXPECT_EQ(ParseFloat(""), std::nullopt);
}

// Null while the world has no battle controller. Callers ask anew after each restart instead of
// keeping the pointer.
TW::RH::ScenicLogic::Battle::UI::BattleUIController* BattleUi(HeadlessGame& game) {
  return game.Host().World().FindObjectOfType<TW::RH::ScenicLogic::Battle::UI::BattleUIController>(true);
}

// The game started again with cheats on, on its stage: the battle's panel, none when it has none.
CheatPanel* PanelOnAStageWithCheats(HeadlessGame& game) {
  // The switch must be in the data folder before the restart, because it takes effect on the next
  // start and not in the running game.
  SwitchCheats(game.DataFolder(), true);
  game.Restart();
  game.WaitForStage();
  auto* ui = BattleUi(game);
  return ui != nullptr ? ui->CheatPanel() : nullptr;
}

// One long session in three starts: cheats on for the panel's actions, cheats still on to see what
// was saved, then cheats off. The amounts of the first start, the 1001 coins and the 24 hours, are
// checked again in the later ones.
TEST(CheatPanelPlayed, WithCheatsOnThePanelActsOnTheRulesAndANormalStartHasNone) {
  HeadlessGame game;
  SwitchCheats(game.DataFolder(), true);
  game.Restart();
  game.WaitForStage();
  auto* ui = BattleUi(game);
  ASSERT_NE(ui, nullptr);
  CheatPanel* panel = ui->CheatPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(game.Host().DebugWindows().Count(), 2u) << "the panel's ImGui window beside the console's";
  EXPECT_TRUE(panel->menu.OpenButtonVisible());

  auto wallet = Service<TW::RH::CoreLogic::Currency::CurrencyManager>();
  // The baseline for the whole test: it is compared again after the restart further down.
  const int64_t soft = wallet->GetCurrencyAmount(CurrencyType::Soft);
  panel->actions.currencyText = "1000";
  panel->actions.AddSoft();
  EXPECT_EQ(wallet->GetCurrencyAmount(CurrencyType::Soft), soft + 1000);
  // The unreadable text stands between two good ones, so the total is 1000 + 0 + 1 = 1001. This
  // shows both that it adds nothing and that the next press still works.
  panel->actions.currencyText = "ten";
  panel->actions.AddSoft();
  panel->actions.currencyText = "1";
  panel->actions.AddSoft();
  EXPECT_EQ(wallet->GetCurrencyAmount(CurrencyType::Soft), soft + 1001)
      << "a bad text leaves the page working";

  auto clock = Service<TW::RH::CoreLogic::TimeManagement::TimeTool>();
  // 24 hours are 24 x 3600 x 1000 = 86400000 ms. The comparison is exact, so no frame may be run
  // between the two readings.
  const int64_t before = clock->GetTimestamp().value;
  panel->actions.hoursText = "24";
  panel->actions.OnTimeTravelButtonClick();
  EXPECT_EQ(clock->GetTimestamp().value - before, 86400000);
  // Ending the edit only corrects the text from a negative number to "0". No travel is pressed
  // afterwards, so the 24 hours stay the stored shift that the last start finds.
  panel->actions.hoursText = "-5";
  panel->actions.OnEndEdit();
  EXPECT_EQ(panel->actions.hoursText, "0");

  auto& cheats = Service<TW::RH::CoreLogic::BattleLogic::BattleManager>()->CheatManager();
  EXPECT_EQ(panel->actions.ImmortalLabel(), "activate immortal");
  // The action is a switch: the first press turns immortality on and the second, below, turns it
  // off. The max damage press between them must not move the immortal label.
  panel->actions.RevertImmortal();
  EXPECT_TRUE(cheats.IsImmortal);
  EXPECT_EQ(panel->actions.ImmortalLabel(), "deactivate immortal");
  EXPECT_EQ(panel->actions.MaxDamageLabel(), "activate max damage") << "each label follows its own switch";
  panel->actions.RevertMaxDamage();
  EXPECT_EQ(panel->actions.MaxDamageLabel(), "deactivate max damage");
  panel->actions.RevertImmortal();
  EXPECT_EQ(panel->actions.ImmortalLabel(), "activate immortal");

  // The labels are written as frames run, so one frame has to pass after showing them. The health
  // is read after that frame, to compare with the value the label was just given.
  panel->stats.SetShown(true);
  game.Run(1);
  const float health =
      Service<TW::RH::CoreLogic::BattleLogic::BattleManager>()->Player()->HealthCharacteristic()->Health();
  EXPECT_EQ(panel->stats.Labels()[1].Text(), fmt::format("Health: {}", health));

  const auto& items = panel->actions.ItemIds();
  EXPECT_FALSE(items.empty());
  EXPECT_EQ(std::count(items.begin(), items.end(), "knife"), 0);
  const auto abilities = Service<TW::RH::CoreLogic::BattleLogic::Abilities::AbilitiesManager>();
  // Only the number of ids is compared, so a new ability in the data needs no change here.
  EXPECT_EQ(panel->actions.AbilityIds().size(), abilities->AbilityDataById().size()) << "every ability id";
  auto inventory = Service<TW::RH::CoreLogic::Inventory::InventoryManager>();
  auto itemData = Service<TW::RH::CoreLogic::Items::ItemsManager>();
  // Takes the first listed item of each kind, whatever the data calls it. One press gives 500 of a
  // material but a single piece of equipment.
  for (const auto kind :
       {TW::RH::CoreLogic::Items::LootType::Material, TW::RH::CoreLogic::Items::LootType::Equipment}) {
    const auto id = std::find_if(items.begin(), items.end(), [&](const std::string& item) {
      return itemData->GetItemDataById(item)->LootKind() == kind;
    });
    ASSERT_NE(id, items.end());
    const int32_t held = inventory->ItemCount(*id);
    panel->actions.AddItem(*id);
    EXPECT_EQ(inventory->ItemCount(*id) - held,
              kind == TW::RH::CoreLogic::Items::LootType::Material ? 500 : 1)
        << *id;
  }
  // This count is taken after the single additions above, so a scroll ring picked there does not
  // enter the difference.
  const int32_t scrolls = inventory->ItemCount("scroll_ring");
  panel->actions.AddItemAll();
  // The expected sum uses how often the list names the scroll: one entry gives 5001, none would
  // give 5000.
  const auto listed = std::count(items.begin(), items.end(), "scroll_ring");
  EXPECT_EQ(inventory->ItemCount("scroll_ring") - scrolls, 5000 + listed) << "one as listed and 5000 more";

  EXPECT_EQ(CheatPages::ChestKeyNames(),
            (std::vector<std::string>{"Old", "Rich", "Cube", "Pyramid", "Resist", "Noble"}));
  auto shop = Service<TW::RH::CoreLogic::Shop::ShopManager>();
  const int32_t keys = shop->GetChestKeyAmount(TW::RH::CoreLogic::Shop::ChestKeyType::Rich);
  panel->actions.AddKey("Rich");
  // "None" is not among the offered names. It comes after a valid key, so a difference of exactly
  // 1 shows that it added no rich key.
  panel->actions.AddKey("None");
  EXPECT_EQ(shop->GetChestKeyAmount(TW::RH::CoreLogic::Shop::ChestKeyType::Rich) - keys, 1);

  auto chapters = Service<TW::RH::CoreLogic::Chapters::ChaptersManager>();
  // A copy of the ids: the two iterators found below point into it and stay valid while chapters
  // are being unlocked.
  const auto ids = chapters->AllChapterIds();
  const auto open = std::find_if(ids.begin(), ids.end(),
                                 [&](const std::string& id) { return !chapters->IsChapterLocked(id); });
  const auto locked = std::find_if(ids.begin(), ids.end(),
                                   [&](const std::string& id) { return chapters->IsChapterLocked(id); });
  ASSERT_NE(open, ids.end());
  ASSERT_NE(locked, ids.end());
  // Both counts are taken before the unlocking, because unlocking must change only the lock and
  // never the progress.
  const int32_t openStages = chapters->GetChapterCompletedStages(*open);
  const int32_t lockedStages = chapters->GetChapterCompletedStages(*locked);
  panel->actions.UnlockChapter(*open);
  panel->actions.UnlockChapter(*locked);
  EXPECT_EQ(chapters->GetChapterCompletedStages(*open), openStages) << "an open chapter stays as it is";
  EXPECT_FALSE(chapters->IsChapterLocked(*locked));
  EXPECT_EQ(chapters->GetChapterCompletedStages(*locked), lockedStages)
      << "opened, no stage completed beyond";
  panel->actions.CompleteAllChapters();
  for (const auto& id : chapters->AllChapterIds()) {
    EXPECT_FALSE(chapters->IsChapterLocked(id)) << id;
    // At least, not exactly, the chapter's stage count: the check asks for completion and leaves
    // room for a higher stored number.
    EXPECT_GE(chapters->GetChapterCompletedStages(id), chapters->GetChapterStagesCount(id)) << id;
  }

  auto battle = Service<TW::RH::CoreLogic::BattleLogic::BattleManager>();
  // The box starts with the battle's current rate, not empty. The unreadable "fast" later leaves
  // the 2.5 that was set before it.
  EXPECT_EQ(panel->actions.rateText, fmt::format("{}", battle->ResourceRate()));
  panel->actions.rateText = "2.5";
  panel->actions.SetResourceRate();
  EXPECT_EQ(battle->ResourceRate(), 2.5f);
  panel->actions.rateText = "fast";
  panel->actions.SetResourceRate();
  EXPECT_EQ(battle->ResourceRate(), 2.5f);
  {
    // The recorder lives only in this block, so it is gone before the restarts below, having been
    // built on this start's event manager.
    EventRecorder<TW::RH::ScenicLogic::Battle::Entities::Npcs::ShowNpcEvent_Debug> calls(
        *Service<TW::RH::CoreLogic::Events::EventManager>());
    EXPECT_EQ(CheatPages::NpcNames(),
              (std::vector<std::string>{"FortuneTeller", "Angel", "Demon", "Engineer"}));
    // The argument is a position in NpcNames: 0 is FortuneTeller, 1 is Angel, 2 is Demon.
    // Reordering that list would call another character.
    panel->actions.CallNpc(2);
    ASSERT_EQ(calls.Count(), 1u);
    EXPECT_EQ(calls.Of<TW::RH::ScenicLogic::Battle::Entities::Npcs::ShowNpcEvent_Debug>()[0].NpcType,
              TW::RH::CoreLogic::BattleLogic::NpcManagement::NpcType::Demon);
  }

  auto ads = Service<TW::RH::CoreLogic::Advertisement::AdvertisementManager>();
  // A rewarded ad becomes available only after some frames. Without this wait the "not available"
  // check below would pass even if the switch did nothing.
  ASSERT_TRUE(game.RunUntil([&] { return ads->IsRewardedAdsAvailable("VideoRewarded"); }, 900));
  panel->actions.SetAdvertisingOn(false);
  EXPECT_FALSE(ads->IsRewardedAdsAvailable("VideoRewarded")) << "at once";
  EXPECT_FALSE(panel->actions.AdvertisingOn());
  panel->actions.SetAdvertisingOn(true);
  EXPECT_TRUE(ads->IsRewardedAdsAvailable("VideoRewarded"));

  // The amounts must survive a restart without an explicit save in the test. The wallet is fetched
  // again, as the one held above belongs to the earlier start.
  game.Restart();
  game.Run(120);
  ASSERT_NE(Service<TW::RH::CoreLogic::Currency::CurrencyManager>(), nullptr);
  EXPECT_GE(Service<TW::RH::CoreLogic::Currency::CurrencyManager>()->GetCurrencyAmount(CurrencyType::Soft),
            soft + 1001)
      << "kept in the saves (with what the stage brought besides)";

  // The last start has cheats off: no panel and no debug window of either kind, though the data
  // folder still holds what the cheats stored.
  SwitchCheats(game.DataFolder(), false);
  game.Restart();
  game.WaitForStage();
  ASSERT_NE(BattleUi(game), nullptr);
  EXPECT_EQ(BattleUi(game)->CheatPanel(), nullptr);
  EXPECT_EQ(game.Host().DebugWindows().Count(), 0u);
  auto normalClock = Service<TW::RH::CoreLogic::TimeManagement::TimeTool>();
  EXPECT_EQ(normalClock->GetAppendedTime(), 24) << "still stored";
  // The shift of 24 hours is stored but must not count: the game's time equals its source exactly,
  // where with cheats on it would be 86400000 ms ahead.
  EXPECT_EQ(normalClock->GetTimestamp().value, normalClock->Source()->GetTimeStamp()) << "and ignored";
}

// A new run builds the hero again: the readout shows the new one's stats, not the last numbers of the old.
TEST(CheatPanelPlayed, TheStatsReadoutFollowsTheHeroANewRunBuilds) {
  HeadlessGame game;
  CheatPanel* panel = PanelOnAStageWithCheats(game);
  ASSERT_NE(panel, nullptr);
  panel->stats.SetShown(true);
  auto battle = Service<TW::RH::CoreLogic::BattleLogic::BattleManager>();
  const auto before = battle->Player();
  bool ended = false;
  // The start is asynchronous: the callback raises the flag, and the test runs up to 300 frames
  // until it does.
  battle->StartNewBattleAsync(Service<TW::RH::CoreLogic::Chapters::ChaptersManager>()->CurrentChapter(), 0,
                              [&](std::exception_ptr) { ended = true; });
  ASSERT_TRUE(game.RunUntil([&] { return ended; }, 300));
  ASSERT_NE(battle->Player(), before) << "the run has a hero of its own";
  ASSERT_EQ(BattleUi(game)->CheatPanel(), panel) << "the panel stays with the stage";
  // The two heroes get different multipliers after the run has begun. A readout still bound to the
  // old hero would show 0.25, and one that kept its last text would show neither number.
  battle->Player()->HealthCharacteristic()->SetHealMultiplier(3.5f);
  before->HealthCharacteristic()->SetHealMultiplier(0.25f);
  // An update of zero seconds: the labels must follow the hero without any time passing.
  panel->Update(0.0f);
  EXPECT_EQ(panel->stats.Labels()[3].Text(), "Heal multiplier: 3.5");
}

TEST(CheatPanelPlayed, TheTalentsButtonTakesEveryStepAndMarksTheTalentTutorialDone) {
  HeadlessGame game(12345, true);
  SwitchCheats(game.DataFolder(), true);
  game.Restart();
  game.WaitForStage();
  auto* ui = BattleUi(game);
  ASSERT_NE(ui, nullptr);
  ASSERT_NE(ui->CheatPanel(), nullptr);
  auto wallet = Service<TW::RH::CoreLogic::Currency::CurrencyManager>();
  const int64_t soft = wallet->GetCurrencyAmount(CurrencyType::Soft);
  // Spending is watched through the wallet: the level goes to its maximum while the soft currency
  // stays equal to the amount read just before.
  ui->CheatPanel()->actions.UnlockAllTalents();
  const auto talents = Service<TW::RH::CoreLogic::Talents::TalentManager>();
  EXPECT_EQ(talents->Level(), talents->MaxLevel());
  EXPECT_EQ(wallet->GetCurrencyAmount(CurrencyType::Soft), soft) << "no price";
  const auto tutorial = Service<TW::RH::ScenicLogic::Tutorial::TutorialManager>();
  // The talent steps of the tutorial count as completed too, although the test never played them.
  EXPECT_TRUE(tutorial->IsStepCompleted("Step_Talent_1"));
  EXPECT_TRUE(tutorial->IsStepCompleted("Step_Talent_2"));
}

// The load blocks the interface's input as it asks for the chapter; nothing else lifts that block, so the
// chapter's start behind the loading screen must.
TEST(CheatPanelPlayed, TheChapterLoadStartsThePickedChapterAndLiftsTheInputBlock) {
  HeadlessGame game;
  CheatPanel* panel = PanelOnAStageWithCheats(game);
  ASSERT_NE(panel, nullptr);
  CheatPages& load = panel->actions;
  auto chapters = Service<TW::RH::CoreLogic::Chapters::ChaptersManager>();
  // The options are the chapter ids in the rules' own order, so a position in the list is enough
  // to pick a chapter.
  EXPECT_EQ(load.LoadChapterOptions(), chapters->AllChapterIds());
  const auto at = std::find(load.LoadChapterOptions().begin(), load.LoadChapterOptions().end(), "chapter_2");
  ASSERT_NE(at, load.LoadChapterOptions().end());
  EXPECT_EQ(load.LoadChapterId(), load.LoadChapterOptions().front())
      << "the first chapter is picked at start";

  // The first chapter's stages and a stage's levels.
  const auto& stages = chapters->ChapterData(load.LoadChapterId()).Stages();
  // Two stages are needed because the second one is picked below to move the choice away from its
  // start value.
  ASSERT_GE(stages.size(), 2u);
  ASSERT_EQ(load.LoadStageOptions().size(), stages.size());
  for (size_t i = 0; i < stages.size(); ++i)
    EXPECT_EQ(load.LoadStageOptions()[i], std::to_string(stages[i].ID));
  load.SetStages(1);
  EXPECT_EQ(load.LoadStageId(), 1) << "the option's position, not the stage's id";
  std::vector<std::string> levels;
  // The weights are dropped and the names sorted, since the options are expected in alphabetical
  // order, with the first one picked.
  for (const auto& [level, weight] : stages[1].LevelNameToProbWeight) levels.push_back(level);
  std::sort(levels.begin(), levels.end());
  ASSERT_FALSE(levels.empty());
  EXPECT_EQ(load.LoadLevelOptions(), levels);
  EXPECT_EQ(load.LoadLevelId(), levels.front());

  // Another chapter starts over at its first stage, with the level it plays.
  load.SetChapters(static_cast<size_t>(at - load.LoadChapterOptions().begin()));
  EXPECT_EQ(load.LoadChapterId(), "chapter_2");
  EXPECT_EQ(load.LoadStageOptions().size(), chapters->ChapterData("chapter_2").Stages().size());
  // Stage 1 was picked in the first chapter, so 0 here shows that the position was reset and not
  // carried over into another chapter's list.
  EXPECT_EQ(load.LoadStageId(), 0);
  EXPECT_EQ(load.LoadLevelOptions(), std::vector<std::string>{"Chapter1_Stage1_Map1"});
  EXPECT_EQ(load.LoadLevelId(), "Chapter1_Stage1_Map1");

  // Must exist before Load is called: the start event is sent within that call and is counted
  // below without a frame in between.
  EventRecorder<TW::RH::ScenicLogic::StartLoadingChapterEvent, TW::RH::ScenicLogic::UnblockEventSystemEvent>
      seen(*Service<TW::RH::CoreLogic::Events::EventManager>());
  load.Load();
  // Load leaves its choice in the cheat manager: the flag, the stage's position and the level's
  // name. The chapter itself is set as the current one in the rules.
  auto& cheats = Service<TW::RH::CoreLogic::BattleLogic::BattleManager>()->CheatManager();
  EXPECT_TRUE(cheats.IsUseCheat);
  EXPECT_EQ(cheats.Stage, 0);
  EXPECT_EQ(cheats.LevelName, "Chapter1_Stage1_Map1");
  EXPECT_EQ(chapters->CurrentChapter(), "chapter_2");
  EXPECT_FALSE(Service<TW::RH::ScenicLogic::Tutorial::TutorialManager>()->IsEnable());
  EXPECT_EQ(seen.Of<TW::RH::ScenicLogic::StartLoadingChapterEvent>().size(), 1u);
  // Checked before any frame runs. If the input were not blocked here, the wait below would end at
  // once and prove nothing about the block being lifted.
  EXPECT_TRUE(game.Host().Ui().Events().IsBlocked()) << "the request blocks the input";

  ASSERT_TRUE(game.RunUntil([&] { return !game.Host().Ui().Events().IsBlocked(); }, 900))
      << "the block lifts";
  EXPECT_EQ(seen.Of<TW::RH::ScenicLogic::UnblockEventSystemEvent>().size(), 1u);
  EXPECT_EQ(Service<TW::RH::ScenicLogic::SceneManagement::GameSceneManager>()->ActiveChapterScene(),
            "Core_ResourceManagement_Chapter_2");
  // The block lifts before the stage is necessarily complete, so more frames run before the new
  // battle's interface and panel are looked up.
  game.Run(120);
  ASSERT_NE(BattleUi(game), nullptr) << "the battle stands again";
  EXPECT_NE(BattleUi(game)->CheatPanel(), nullptr);
  EXPECT_NE(game.Root(), nullptr);
}

TEST(CheatPanelPlayed, TheMobWavesAndSavePagesActOnTheArenaAndOnTheNextStart) {
  HeadlessGame game;
  CheatPanel* panel = PanelOnAStageWithCheats(game);
  ASSERT_NE(panel, nullptr);
  CheatPages& pages = panel->actions;

  auto waves = Service<TW::RH::CoreLogic::GameModes::MobsWave::MobsWavesManager>();
  pages.mobWavesText = "7";
  pages.SetMobWavesLevel();
  EXPECT_EQ(waves->MaxAchievedLevel(), 7);
  pages.mobWavesText = "seven";
  pages.SetMobWavesLevel();
  EXPECT_EQ(waves->MaxAchievedLevel(), 7) << "a text that is no number changes nothing";

  EXPECT_EQ(pages.BackupLoadLabel(), "default file load");
  EXPECT_EQ(pages.SaveResetLabel(), "off");
  auto wallet = Service<TW::RH::CoreLogic::Currency::CurrencyManager>();
  const int64_t soft = wallet->GetCurrencyAmount(CurrencyType::Soft);
  // The backup is taken after the arena's level 7 and before the 500 coins. The ordinary save then
  // gets the 500, so the two files differ and the next start shows which one it read: soft means
  // the backup, soft + 500 the ordinary save.
  pages.SaveBackup();
  wallet->AddCurrencyAmount(CurrencyType::Soft, 500);
  (void)game.Host().Core().StateProvider()->Save(false);
  pages.SetBackupLoadOn(true);
  EXPECT_EQ(pages.BackupLoadLabel(), "backup file load");
  game.Restart();
  game.Run(120);
  EXPECT_EQ(Service<TW::RH::CoreLogic::Currency::CurrencyManager>()->GetCurrencyAmount(CurrencyType::Soft),
            soft)
      << "read from the backup taken before the 500";
  EXPECT_EQ(Service<TW::RH::CoreLogic::GameModes::MobsWave::MobsWavesManager>()->MaxAchievedLevel(), 7)
      << "the backup holds the arena's level set before it";

  game.WaitForStage();
  ASSERT_NE(BattleUi(game), nullptr);
  ASSERT_NE(BattleUi(game)->CheatPanel(), nullptr);
  // The reference taken above belonged to the panel of the earlier start, so the pages are taken
  // from the new one.
  CheatPages& again = BattleUi(game)->CheatPanel()->actions;
  EXPECT_TRUE(again.BackupLoadOn()) << "the switch lasts until turned off";
  // The backup switch would last into the next start, so it is turned off before the reset is
  // turned on, and that start shows the reset alone.
  again.SetBackupLoadOn(false);
  again.SetSaveResetOn(true);
  EXPECT_EQ(again.SaveResetLabel(), "on");
  game.Restart();
  game.Run(120);
  // The level was 7 in the backup and in the start that read it, so 0 can only come from
  // discarding the state.
  EXPECT_EQ(Service<TW::RH::CoreLogic::GameModes::MobsWave::MobsWavesManager>()->MaxAchievedLevel(), 0)
      << "every state discarded";
  game.WaitForStage();
  ASSERT_NE(BattleUi(game), nullptr);
  ASSERT_NE(BattleUi(game)->CheatPanel(), nullptr);
  EXPECT_FALSE(BattleUi(game)->CheatPanel()->actions.SaveResetOn()) << "the reset is for one start";
}

TEST(CheatPanelPlayed, ANormalStartHandsTheSaveSwitchesToNothing) {
  HeadlessGame game;
  game.Run(60);
  EXPECT_EQ(Service<TW::RH::ScenicLogic::SaveCheats::SaveCheatsController>(), nullptr);
}

// Made at 10 s, so the limit is 10 + 2 = 12 s and belongs to the pinned side: 11.99 is still free,
// 12.0 is pinned.
TEST(DebugConsoleRootMover, PinsTheWindowTwoSecondsOfGameTimeAfterItWasMade) {
  const DebugConsoleRootMover mover({0.5f, 1.0f}, 10.0);
  EXPECT_FALSE(mover.IsPinned(10.0));
  EXPECT_FALSE(mover.IsPinned(11.99));
  EXPECT_TRUE(mover.IsPinned(12.0));
  EXPECT_TRUE(mover.IsPinned(100.0));
}

TEST(DebugConsolePlayed, ItsOptionsActAtOnceOnTheRulesAndANormalStartHasNoConsole) {
  HeadlessGame game;
  game.Run(120);
  EXPECT_EQ(game.Host().Core().DebugConsole(), nullptr) << "a normal start has no console";
  SwitchCheats(game.DataFolder(), true);
  game.Restart();
  // The console comes during the start, before any battle. That is why one window is counted here,
  // while a stage with cheats has two.
  ASSERT_TRUE(game.RunUntil([&] { return game.Host().Core().DebugConsole() != nullptr; }));
  auto* console = game.Host().Core().DebugConsole();
  EXPECT_EQ(console->Mover().Pivot().x, 1.0f) << "the authored pivot";
  EXPECT_EQ(console->Mover().Pivot().y, 0.5f) << "the right edge's middle, clear of the HUD's corner buttons";
  EXPECT_EQ(game.Host().DebugWindows().Count(), 1u) << "the console's window, no panel before a battle";
  game.WaitForStage();
  DebugConsoleOptions& options = console->Options();

  auto& track = *Service<TW::RH::CoreLogic::BattleLogic::BattleManager>()->Progression();
  const float experience = track.Experience();
  // The setter itself does the work: 500 is credited at once and the box returns to 0, so the same
  // number can be entered again. The level box differs and keeps showing the 7 it was given.
  options.SetAddExperience(500);
  EXPECT_EQ(track.Experience() - experience, 500.0f);
  EXPECT_EQ(options.AddExperience(), 0) << "an input box reads 0 again";
  options.SetSetLevel(7);
  EXPECT_EQ(options.SetLevel(), 7);

  auto wallet = Service<TW::RH::CoreLogic::Currency::CurrencyManager>();
  std::vector<std::string> credits;
  // Declared after the list its listener writes to, so it is destroyed before that list at the end
  // of the test.
  const auto listening =
      wallet->CurrencyAdded().Connect([&](CurrencyType type, int64_t amount, const std::string& source) {
        credits.push_back(fmt::format("{} {} {}", TW::RH::Common::EnumToString(type), amount, source));
      });
  // The type has to be chosen first: setting the value is what credits the wallet, in the type
  // selected at that moment. Exactly one credit of 300 is expected, with "cheats" as its source.
  options.SetCurrencyType(CurrencyType::Amethyst);
  options.SetCurrencyValue(300);
  EXPECT_EQ(credits, std::vector<std::string>{"Amethyst 300 cheats"});
  EXPECT_EQ(options.CurrencyValue(), 0);

  auto& cheats = Service<TW::RH::CoreLogic::BattleLogic::BattleManager>()->CheatManager();
  // Compared with the state found here rather than with a fixed value, so the check holds
  // whichever way the switch stood.
  const bool immortal = cheats.IsImmortal;
  options.MaxHealth();
  EXPECT_NE(cheats.IsImmortal, immortal);
  options.MaxHealth();
  EXPECT_EQ(cheats.IsImmortal, immortal) << "pressed twice, as it was";

  auto inventory = Service<TW::RH::CoreLogic::Inventory::InventoryManager>();
  const int32_t knives = inventory->ItemCount("knife");
  const int32_t scrolls = inventory->ItemCount("scroll_weapon");
  options.AddAllItems();
  EXPECT_EQ(inventory->ItemCount("knife"), knives) << "never the knife";
  const auto items =
      TamberWorks::CheatExtensions::Cheat_GetItems(*Service<TW::RH::CoreLogic::Items::ItemsManager>());
  // As with the panel's button, the scroll comes once for each time it is listed and 5000 times on
  // top.
  EXPECT_EQ(inventory->ItemCount("scroll_weapon") - scrolls,
            5000 + std::count(items.begin(), items.end(), "scroll_weapon"));

  // Switching cheats off takes a restart as well; afterwards neither the console nor its window
  // may be there.
  SwitchCheats(game.DataFolder(), false);
  game.Restart();
  game.Run(120);
  EXPECT_EQ(game.Host().Core().DebugConsole(), nullptr);
  EXPECT_EQ(game.Host().DebugWindows().Count(), 0u);
}

}  // namespace
