// The talents window in the played game, headless: the grid's slots and tooltips, the upgrade panel, the
// marker's random pick on the game clock, and the result shown over the grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Talents/TalentManager.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "EventRecorder.h"
#include "HeadlessGame.h"
#include "ScenicLogic/ApplicationEvents.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/Triggers/TalentDealerController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/TalentsScreen.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Meta/IMetaScreenData.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/Talents/TalentSlotView.h"
#include "ScenicLogic/Meta/Talents/TalentUpgradeAnimation.h"
#include "ScenicLogic/Meta/Talents/TalentsUpgradeView.h"
#include "ScenicLogic/Meta/Talents/TalentsView.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::Talents {
namespace {

namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
using CL::Currency::CurrencyType;
using CL::Talents::TalentType;

// These paths are built from one another, so their order matters: globals in one file are
// initialised from top to bottom, and a path used before its turn would still be unset.
const std::string kWindow = Tests::WindowPaths::TalentsWindow::kWindow;
const std::string kGrid = kWindow + "/Panel/Talents";
const std::string kButton = kGrid + "/UpgradePanel/upgradeButton";
const std::string kResult = kWindow + "/Panel/UpgradeResult";

// Each test gets its own headless game, already at its stage, and a driver that finds interface
// elements by path. The helpers reach the rules and the wallet directly, so a test can prepare
// levels and money without going through the window.
class TalentsWindow : public ::testing::Test {
 protected:
  // A fatal failure here makes the framework skip the test body, so no test runs on a game without
  // its stage.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(game_->WaitForStage()); }

  // Looked up on each call and not kept, because a restart in the middle of a test calls for the
  // manager of the new run.
  [[nodiscard]] std::shared_ptr<CL::Talents::TalentManager> Talents() const {
    return CL::Container::GlobalServiceProvider::GetProvider()->GetService<CL::Talents::TalentManager>();
  }
  [[nodiscard]] std::shared_ptr<CL::Currency::CurrencyManager> Wallet() const {
    return CL::Container::GlobalServiceProvider::GetProvider()->GetService<CL::Currency::CurrencyManager>();
  }
  // Activity is asked only for a path that exists, so a missing window simply counts as not up.
  [[nodiscard]] bool Up(const std::string& path) const { return ui_.Exists(path) && ui_.IsActive(path); }
  // Opens the window as the talent dealer's zone does, and waits until its button takes presses.
  void Open() {
    game_->Host().Bus()->PushEvent(
        SL::Battle::BattleShowWindowEvent(std::make_shared<SL::Battle::Types::TalentsWindowData>(), true));
    ASSERT_TRUE(game_->RunUntil([&] { return Up(kWindow) && ui_.Interactable(kButton); }))
        << "the talents window never opened";
    game_->Run(30);
  }
  [[nodiscard]] SL::Meta::Talents::TalentsView& Grid() const {
    return *ui_.Get(kGrid).Get<SL::Meta::Talents::TalentsView>();
  }
  [[nodiscard]] SL::Meta::Talents::TalentsUpgradeView& Result() const {
    return *ui_.Get(kResult).Get<SL::Meta::Talents::TalentsUpgradeView>();
  }
  // The slots are named after the enum values, so Strength's level text lies under
  // "Slots/Strength/level".
  [[nodiscard]] std::string Slot(TalentType type, const std::string& part) const {
    return ui_.Text(kGrid + "/Slots/" + std::string(TW::RH::Common::EnumToString(type)) + "/" + part);
  }
  // One upgrade bought through the rules, its price put in the wallet first.
  void Buy() {
    const auto talents = Talents();
    // Exactly the current price is added, so the purchase below leaves the rest of the wallet as
    // it was.
    Wallet()->AddCurrencyAmount(talents->CurrencyType(), talents->CurrencyCost());
    TalentType raised{};
    std::vector<TalentType> available;
    ASSERT_TRUE(talents->TryToUpgradeRandomTalent(raised, available));
  }
  // Buys upgrades until `type` stands at `level` or above (the rules pick the kinds).
  void RaiseUntil(TalentType type, int32_t level) {
    // Each purchase may raise another kind than the one wanted, so other talents can rise on the
    // way. The limit of 30 keeps a kind that stops short from looping forever, and the check after
    // the loop reports it.
    for (int tries = 0; tries < 30 && Talents()->GetTalentLevel(type) < level; ++tries)
      ASSERT_NO_FATAL_FAILURE(Buy());
    ASSERT_GE(Talents()->GetTalentLevel(type), level);
  }
  // Spends the full balance of both currencies. A balance of zero has to count as a successful
  // purchase too.
  void EmptyWallet() const {
    const auto wallet = Wallet();
    for (const CurrencyType type : {CurrencyType::Soft, CurrencyType::Hard})
      ASSERT_TRUE(wallet->TryToSpendCurrency(type, wallet->GetCurrencyAmount(type)));
  }

  // Must stay declared above the driver, which is initialised from this game; members are built in
  // the order of their declaration.
  std::unique_ptr<HeadlessGame> game_ = std::make_unique<HeadlessGame>();
  Engine::Ui::UiTestDriver ui_{game_->Host().Ui()};
};

TEST_F(TalentsWindow, SlotsShowTheirLevelsAndTooltipsLockedLearnedAndAtTheTop) {
  ASSERT_NO_FATAL_FAILURE(RaiseUntil(TalentType::Strength, 3));
  ASSERT_NO_FATAL_FAILURE(RaiseUntil(TalentType::Agile, 1));
  ASSERT_NO_FATAL_FAILURE(Open());
  // The purchases made to bring Strength to 3 may have raised Agile past 1. Its top is 2, so the
  // expected texts depend on where it ended up.
  const bool agileAtTop = Talents()->GetTalentLevel(TalentType::Agile) == 2;
  EXPECT_EQ(Slot(TalentType::Strength, "name"), "Vitality");
  EXPECT_EQ(Slot(TalentType::Strength, "level"), "Max") << "its table ends at level 3";
  EXPECT_EQ(Slot(TalentType::Agile, "level"), agileAtTop ? "Max" : "Lvl 1");

  const std::string tooltips = kGrid + "/Tooltips/";
  const struct {
    TalentType type;
    const char* side;
    const char* title;
    const char* text;
  } cases[] = {
      {TalentType::Strength, "Left", "Vitality", "Max health +35"},
      {TalentType::Agile, "Center", "Agility", agileAtTop ? "Attack speed +10%" : "Attack speed +5%"},
      {TalentType::Vampirism, "Center", "Unknown talent", "Not learned"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // Each click replaces the tooltip before it. The side names the tooltip element that opens for
    // that slot: Strength uses the left one, the other two share the center one.
    ASSERT_TRUE(ui_.Click(kGrid + "/Slots/" + std::string(TW::RH::Common::EnumToString(c.type))));
    EXPECT_TRUE(Up(tooltips + c.side));
    EXPECT_EQ(ui_.Text(tooltips + c.side + "/title"), c.title);
    EXPECT_EQ(ui_.Text(tooltips + c.side + "/description"), c.text);
  }
  EXPECT_EQ(Slot(TalentType::Vampirism, "name"), "Not learned");
  EXPECT_FALSE(ui_.Get(kGrid + "/Slots/Vampirism/background").ActiveSelf()) << "a locked slot";
  // Every slot shows its talent's icon, a locked one dimmed: thirteen talents, not thirteen blanks.
  std::set<std::string> icons;
  for (const auto& slot : ui_.Get(kGrid + "/Slots").Children()) {
    const auto* icon = slot->Find("icon") ? slot->Find("icon")->Get<Engine::Ui::Image>() : nullptr;
    // Children without an icon image are passed over, and the count after the loop makes sure that
    // the thirteen talents were all met.
    if (icon == nullptr) continue;
    EXPECT_TRUE(icon->Enabled() && !icon->Sprite().empty()) << slot->Name() << " shows no icon";
    // A set keeps one copy of each sprite, so two talents sharing an icon would bring the count
    // below 13.
    icons.insert(icon->Sprite());
  }
  EXPECT_EQ(icons.size(), 13u) << "one icon per talent";
  const auto* locked = ui_.Get(kGrid + "/Slots/Vampirism/icon").Get<Engine::Ui::Image>();
  const auto* learned = ui_.Get(kGrid + "/Slots/Strength/icon").Get<Engine::Ui::Image>();
  EXPECT_LT(locked->GetColor().a, learned->GetColor().a) << "the locked one dimmed";

  ASSERT_TRUE(ui_.Click(kGrid + "/background"));
  EXPECT_FALSE(Up(tooltips + "Center")) << "a tap beside the slots";
  // Agile's tooltip opens in the center again, so that the wallet change has something to close.
  ASSERT_TRUE(ui_.Click(kGrid + "/Slots/Agile"));
  Wallet()->AddCurrencyAmount(CurrencyType::Soft, 1);
  EXPECT_FALSE(Up(tooltips + "Center")) << "a change of the wallet";
}

TEST_F(TalentsWindow, AtTheLastPriceRowThePanelSaysMaxAndHidesTheButton) {
  const auto talents = Talents();
  // The loop ends at the top level or after 30 purchases, and the assertion below tells the two
  // apart.
  for (int bought = 0; bought < 30 && !talents->ConditionMaxLevel(); ++bought) ASSERT_NO_FATAL_FAILURE(Buy());
  ASSERT_TRUE(talents->ConditionMaxLevel());
  // Open() cannot be used here: it waits for the upgrade button to take presses, and at the top
  // level that button is hidden.
  game_->Host().Bus()->PushEvent(
      SL::Battle::BattleShowWindowEvent(std::make_shared<SL::Battle::Types::TalentsWindowData>(), true));
  ASSERT_TRUE(game_->RunUntil([&] { return Up(kWindow); }));
  game_->Run(30);
  EXPECT_EQ(ui_.Text(kGrid + "/UpgradePanel/caption"), "Max");
  EXPECT_FALSE(Up(kButton));
}

TEST_F(TalentsWindow, ShortOfGoldTheButtonKeepsItsPriceAndAsksForTheShopInstead) {
  // Emptied before the window opens, so the panel is first drawn with too little money.
  ASSERT_NO_FATAL_FAILURE(EmptyWallet());
  ASSERT_NO_FATAL_FAILURE(Open());
  // The recorder starts after the window is up, so it holds just what the click brings about.
  EventRecorder<SL::Meta::Meta_ScreenRequestedEvent, SL::BlockEventSystemEvent> events(*game_->Host().Bus());
  EXPECT_EQ(ui_.Text(kGrid + "/UpgradePanel/caption"), "Talent level 0");
  EXPECT_EQ(ui_.Text(kButton + "/price"), "<sprite name=Crystall> x200");
  ASSERT_TRUE(ui_.Click(kButton));
  game_->Run(2);
  ASSERT_EQ(events.Of<SL::Meta::Meta_ScreenRequestedEvent>().size(), 1u);
  // The address is compared, not the content: the request must carry the shared soft currency
  // entry itself.
  EXPECT_EQ(events.Of<SL::Meta::Meta_ScreenRequestedEvent>()[0].screenData,
            &SL::Meta::ShopMetaScreenData::SoftCurrency());
  // Blocking the input belongs to a running pick. With no purchase there is no pick, no block and
  // no change of level.
  EXPECT_TRUE(events.Of<SL::BlockEventSystemEvent>().empty());
  EXPECT_FALSE(Grid().IsPicking());
  EXPECT_EQ(Talents()->Level(), 0);
  EXPECT_TRUE(game_->RunUntil([&] { return Up(Tests::WindowPaths::LootBoxShopWindow::kWindow); }))
      << "the shop never opened";
}

TEST_F(TalentsWindow, ABoughtUpgradeBlocksInputForThePickThenNamesTheKindRaisedOnce) {
  // Past the levels where a kind is due, the pick runs over several.
  const auto talents = Talents();
  // Counts the kinds that may be raised at the present level. With a single one the marker would
  // skip its jumps, which would change the length measured below.
  const auto eligible = [&] { return talents->Progression().GetAvailableTalent(talents->Level()).size(); };
  for (int bought = 0; bought < 20 && eligible() < 2; ++bought) ASSERT_NO_FATAL_FAILURE(Buy());
  ASSERT_GE(eligible(), 2u);
  const int32_t before = talents->Level();
  // The loop above spent what it added, so the price of the next upgrade is put in before the
  // click.
  Wallet()->AddCurrencyAmount(talents->CurrencyType(), talents->CurrencyCost());
  ASSERT_NO_FATAL_FAILURE(Open());
  EventRecorder<SL::BlockEventSystemEvent, SL::UnblockEventSystemEvent> events(*game_->Host().Bus());
  std::vector<TalentType> named;
  auto subscription =
      Grid().OnTalentUpdated().Subscribe([&](const TalentType& type) { named.push_back(type); });
  ASSERT_TRUE(ui_.Click(kButton));
  // No frame has run since the click, so the block must come with the press itself. A block one
  // frame later would leave room for a second press.
  EXPECT_EQ(events.Of<SL::BlockEventSystemEvent>().size(), 1u);
  EXPECT_EQ(talents->Level(), before + 1) << "the rules raise the kind before the pick is shown";
  // At 60 frames a second the 18 jumps take 162 frames and the three blinks 126, which with the
  // one starting frame makes 289. The limit of 600 ends the loop if the pick hangs.
  int frames = 0;
  while (Grid().IsPicking() && frames < 600) {
    game_->Run(1);
    ++frames;
    // Asked again after the frame, because the frame that ends the pick is also the one that names
    // the kind.
    if (Grid().IsPicking()) {
      EXPECT_TRUE(named.empty()) << "named before the pick ended";
    }
  }
  // One frame, 18 jumps of 0.1 + 0.05 s and three blinks of 0.5 + 0.2 s: about 4.8 s at 60 frames a second.
  EXPECT_NEAR(frames, 289, 4);
  ASSERT_EQ(named.size(), 1u);
  EXPECT_GE(talents->GetTalentLevel(named[0]), 1);
  EXPECT_EQ(events.Of<SL::UnblockEventSystemEvent>().size(), 1u);
  EXPECT_TRUE(Up(kResult)) << "the window shows the result";
}

// The talents window does not pause the battle: a zone or a request may close it, or a scene change take
// it down, while the marker still jumps. The pick then ends at once and lets go of the interface.
TEST_F(TalentsWindow, AWindowClosedOrTakenDownMidPickLeavesNoInputBlocked) {
  // Two ways to lose the window: an event that asks the battle to hide it, and the destruction of
  // its game object, where no closing request comes first.
  const struct {
    const char* how;
    std::function<void(HeadlessGame&)> end;
  } cases[] = {
      {"closed",
       [](HeadlessGame& game) { game.Host().Bus()->PushEvent(SL::Battle::HideActiveBattleWindowEvent{}); }},
      {"taken down",
       [](HeadlessGame& game) {
         game.Host()
             .World()
             .FindObjectOfType<SL::Battle::UI::WindowManagement::Windows::TalentsScreen>()
             ->GetGameObject()
             .Destroy();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    // Paid in before the window opens, because a change of the wallet refreshes what the grid
    // shows.
    Wallet()->AddCurrencyAmount(Talents()->CurrencyType(), Talents()->CurrencyCost());
    ASSERT_NO_FATAL_FAILURE(Open());
    const int32_t before = Talents()->Level();
    int named = 0;
    // Subscribed anew in each round, as the grid of the round before may have been destroyed with
    // its window.
    auto subscription = Grid().OnTalentUpdated().Subscribe([&](const TalentType&) { ++named; });
    ASSERT_TRUE(ui_.Click(kButton));
    // Half a second in, the pick is sure to be running: even the shortest one, for a single kind,
    // takes about 127 frames.
    game_->Run(30);
    ASSERT_TRUE(game_->Host().Ui().Events().IsBlocked()) << "the pick runs";
    c.end(*game_);
    game_->Run(2);
    EXPECT_FALSE(Up(kWindow));
    EXPECT_FALSE(game_->Host().Ui().Events().IsBlocked());
    // Longer than a full pick of about 289 frames, so a callback left over from the cut pick would
    // have come by now and raised `named`.
    game_->Run(400);
    EXPECT_EQ(named, 0) << "a pick cut short names nothing";
    EXPECT_EQ(Talents()->Level(), before + 1) << "what was bought stays bought";
    EXPECT_FALSE(game_->Host().Ui().Events().IsBlocked());
  }
  // Open again, the grid shows the kinds raised, and the next upgrade plays its pick to the end.
  Wallet()->AddCurrencyAmount(Talents()->CurrencyType(), Talents()->CurrencyCost());
  // The round before destroyed the window's object, so this also checks that a request brings up a
  // working window again.
  ASSERT_NO_FATAL_FAILURE(Open());
  for (const auto* slot : Grid().Slots()) EXPECT_EQ(slot->Level(), Talents()->GetTalentLevel(slot->Type()));
  ASSERT_TRUE(ui_.Click(kButton));
  EXPECT_TRUE(Grid().IsPicking());
  // The result can be closed only after the pick has ended and its parts have come in, so this
  // wait covers both.
  ASSERT_TRUE(game_->RunUntil([&] { return Result().CanClose(); }));
  EXPECT_FALSE(Grid().IsPicking());
}

// The pick alone, on the game clock, with eligible lists the content cannot give at level 0.
TEST_F(TalentsWindow, ThePickAlternatesBetweenTwoKindsAvoidsItsLastSlotAndGoesStraightToASingleKind) {
  ASSERT_NO_FATAL_FAILURE(Open());
  auto& pick = *ui_.Get(kGrid + "/Selection").Get<SL::Meta::Talents::TalentUpgradeAnimation>();
  const Engine::Ui::Element& marker = *pick.Selection();
  // Finds the slot whose center lies within one unit of the marker's, and gives an empty name if
  // the marker stands on none.
  const auto slotUnderMarker = [&]() -> std::string {
    for (const auto* slot : Grid().Slots())
      if (glm::distance(slot->Owner().WorldCenter(), marker.WorldCenter()) < 1.0f)
        return std::string(TW::RH::Common::EnumToString(slot->Type()));
    return "";
  };
  // Plays one pick to its end, notes in `lit` the slot under the marker each time it appears, and
  // returns the number of frames until the callback came.
  const auto play = [&](std::vector<TalentType> available, TalentType raised, std::vector<std::string>& lit) {
    int finished = 0;
    pick.Play(std::move(available), raised, [&] { ++finished; });
    int frames = 0;
    bool wasShown = false;
    for (; finished == 0 && frames < 600; ++frames) {
      game_->Run(1);
      const bool shown = marker.ActiveSelf();
      // Recorded only on the change from hidden to shown, so a jump or a blink that lasts several
      // frames gives one entry.
      if (shown && !wasShown) lit.push_back(slotUnderMarker());
      wasShown = shown;
    }
    // Ten more frames give a second callback the chance to show up before the count is checked.
    game_->Run(10);
    EXPECT_EQ(finished, 1);
    return frames;
  };

  std::vector<std::string> lit;
  // One frame plus three blinks of 0.7 seconds, 42 frames each, makes 127. There are no jumps,
  // since there is nothing to choose from.
  EXPECT_NEAR(play({TalentType::Range}, TalentType::Range, lit), 127, 3) << "one frame and three blinks";
  EXPECT_EQ(lit, (std::vector<std::string>{"Range", "Range", "Range"}));

  lit.clear();
  play({TalentType::Power, TalentType::Glory}, TalentType::Glory, lit);
  // 18 jumps and three blinks. The blinks stay on one slot, so the comparison below covers just
  // the entries 0 to 17.
  ASSERT_EQ(lit.size(), 21u);
  for (size_t jump = 1; jump < 18; ++jump) EXPECT_NE(lit[jump], lit[jump - 1]) << "jump " << jump;
  // Entry 17 is the last jump, before the three blinks on the raised kind. It is kept because the
  // next play has to begin elsewhere.
  const std::string last = lit[17];

  lit.clear();
  // The same two kinds with the other one raised, so the place where the marker settles follows
  // the argument and not the order of the list.
  play({TalentType::Power, TalentType::Glory}, TalentType::Power, lit);
  ASSERT_FALSE(lit.empty());
  EXPECT_NE(lit[0], last) << "the next play avoids the last jump's slot";
  EXPECT_EQ(lit.back(), "Power") << "it settles on the kind raised";
}

TEST_F(TalentsWindow, TheResultShowsOldAndNewValuesAndClosesOnlyOnceItHasComeIn) {
  ASSERT_NO_FATAL_FAILURE(RaiseUntil(TalentType::Power, 1));
  ASSERT_NO_FATAL_FAILURE(Open());
  // Listening starts after the window is open, so the single block counted below is the one made
  // by the result.
  EventRecorder<SL::Meta::Meta_BlockPageScrollEvent, SL::Meta::Meta_UnblockPageScrollEvent> events(
      *game_->Host().Bus());
  int closed = 0;
  // Shown directly, without a purchase: the values come from the level Power already has, with
  // level 1 as the new value and the level below it as the old one.
  Result().Show(TalentType::Power, [&] { ++closed; });
  EXPECT_EQ(events.Of<SL::Meta::Meta_BlockPageScrollEvent>().size(), 1u);
  EXPECT_EQ(ui_.Text(kResult + "/title"), "Power");
  EXPECT_EQ(ui_.Text(kResult + "/slot/level"), "Lvl 1");
  EXPECT_EQ(ui_.Text(kResult + "/values/old"), "+0") << "learned for the first time";
  EXPECT_EQ(ui_.Text(kResult + "/values/new"), "+2");

  game_->Run(10);
  // The return value is left unused, since what counts is that the result is still up two frames
  // later.
  ui_.Click(kResult + "/background");
  game_->Run(2);
  EXPECT_TRUE(Up(kResult)) << "a tap before its parts have come in";
  // The back key is held to the same rule as the tap, and the result must also keep it from
  // closing the talents window beneath.
  ui_.PressBack();
  game_->Run(2);
  EXPECT_TRUE(Up(kResult));
  EXPECT_TRUE(Up(kWindow)) << "the key does not reach the window under it";
  ASSERT_TRUE(game_->RunUntil([&] { return Result().CanClose(); }, 120));
  // Then "tap to continue" glows, back and forth between 0.2 and 0.7 every 0.7 s.
  const auto* invite = ui_.Get(kResult + "/clickToContinue").Get<Engine::Ui::Text>();
  float dimmest = 1.0f;
  float brightest = 0.0f;
  int brightestFrame = 0;
  // 84 frames are 1.4 seconds, one full swing from 0.2 up to 0.7 and back. The way up takes 42
  // frames, so the peak falls near index 41.
  for (int frame = 0; frame < 84; ++frame) {
    game_->Run(1);
    dimmest = std::min(dimmest, invite->Alpha());
    // The strict comparison keeps the first frame that reaches the peak, so an equal later value
    // does not move the index.
    if (invite->Alpha() > brightest) {
      brightest = invite->Alpha();
      brightestFrame = frame;
    }
  }
  EXPECT_NEAR(dimmest, 0.2f, 0.02f);
  EXPECT_NEAR(brightest, 0.7f, 0.02f);
  EXPECT_NEAR(brightestFrame, 41, 2) << "at its brightest 0.7 s after it began";
  // The same key that had no effect earlier closes the result now, runs the callback once and lets
  // the page scroll again.
  ui_.PressBack();
  game_->Run(2);
  EXPECT_FALSE(Up(kResult));
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(events.Of<SL::Meta::Meta_UnblockPageScrollEvent>().size(), 1u);
  EXPECT_TRUE(Up(kWindow));

  // A kind that shows no values: the description alone.
  Result().Show(TalentType::TimeReward, nullptr);
  // This time no callback is passed, so the result has to accept null in its place.
  EXPECT_EQ(ui_.Text(kResult + "/description"), "Crystals keep coming while you are away");
  // The text and the arrow are switched off as components, which is why Enabled is asked here and
  // not whether the element is active.
  EXPECT_FALSE(ui_.Get(kResult + "/values/old").Get<Engine::Ui::Text>()->Enabled());
  EXPECT_FALSE(ui_.Get(kResult + "/values/arrow").Get<Engine::Ui::Image>()->Enabled());
}

// As a player meets it: the dealer's zone opens the window, two upgrades are bought and their results
// closed, and a restart keeps what was bought.
TEST_F(TalentsWindow, TwoUpgradesBoughtAtTheDealerStayAfterARestart) {
  auto* dealer = game_->Host().World().FindObjectOfType<SL::Battle::UI::Triggers::TalentDealerController>();
  ASSERT_NE(dealer, nullptr);
  auto& hero = game_->Root()->PlayerController()->GetTransform();
  // The hero is put right on the dealer, so the zone has to notice him by itself; no event is
  // pushed here as Open() does.
  hero.SetPosition(dealer->GetTransform().Position());
  ASSERT_TRUE(game_->RunUntil([&] { return Up(kWindow) && ui_.Interactable(kButton); }))
      << "the zone opened nothing";
  game_->Run(30);
  // Enough for both upgrades, which cost 200 and 300.
  Wallet()->AddCurrencyAmount(CurrencyType::Soft, 500);
  const int64_t gold = Wallet()->GetCurrencyAmount(CurrencyType::Soft);
  // What the stage pays meanwhile (its kills, the boss's prize) comes on top.
  int64_t earned = 0;
  // Connected after the 500 were added, so `earned` holds just what the stage pays from here on.
  // Without it, a kill during the test would upset the sum below.
  const auto income =
      Wallet()->CurrencyAdded().Connect([&earned](CurrencyType type, int64_t amount, const std::string&) {
        if (type == CurrencyType::Soft) earned += amount;
      });
  for (int upgrade = 0; upgrade < 2; ++upgrade) {
    SCOPED_TRACE(upgrade);
    ASSERT_TRUE(ui_.Click(kButton));
    ASSERT_TRUE(game_->RunUntil([&] { return Result().CanClose(); }));
    // The result covers the grid, so it has to be closed before the button can be clicked for the
    // second upgrade.
    ASSERT_TRUE(ui_.Click(kResult + "/background"));
    game_->Run(5);
    EXPECT_FALSE(Up(kResult));
  }
  const auto talents = Talents();
  EXPECT_EQ(talents->Level(), 2);
  EXPECT_EQ(Wallet()->GetCurrencyAmount(CurrencyType::Soft), gold + earned - 200 - 300)
      << "both prices were paid";
  // Read right before the restart, after the stage's income, so it is the balance the new run has
  // to come back with.
  const int64_t goldLeft = Wallet()->GetCurrencyAmount(CurrencyType::Soft);
  std::vector<int32_t> levels;
  // Walks the kinds by number, from 0 up to and including CriticalChance, and keeps each level for
  // the comparison after the restart.
  for (int kind = 0; kind <= static_cast<int>(TalentType::CriticalChance); ++kind)
    levels.push_back(talents->GetTalentLevel(static_cast<TalentType>(kind)));

  game_->Restart();
  ASSERT_NO_FATAL_FAILURE(game_->WaitForStage());
  // Asked for again, because the manager held in `talents` belongs to the run before the restart
  // and would show its old levels whatever was saved.
  const auto again = Talents();
  EXPECT_EQ(again->Level(), 2);
  for (int kind = 0; kind <= static_cast<int>(TalentType::CriticalChance); ++kind)
    EXPECT_EQ(again->GetTalentLevel(static_cast<TalentType>(kind)), levels[static_cast<size_t>(kind)]);
  EXPECT_EQ(Wallet()->GetCurrencyAmount(CurrencyType::Soft), goldLeft);
}

}  // namespace
}  // namespace TW::RH::Tests::Talents
