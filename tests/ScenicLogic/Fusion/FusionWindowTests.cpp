// The fusion window in the played game, headless: the grid and its marks, the three merge slots, the
// merge through the rules with its transition, the success view on the real clock, and a played round
// from the talent dealer to the fusion apparatus that a restart keeps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Equipment/EquipmentManager.h"
#include "CoreLogic/Fusion/FusionManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/Loot/Loot.h"
#include "CoreLogic/Talents/TalentManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "EventRecorder.h"
#include "HeadlessGame.h"
#include "ScenicLogic/ApplicationEvents.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Battle/Loot/LootSpawnController.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/Triggers/TalentDealerController.h"
#include "ScenicLogic/Battle/UI/Triggers/WindowByPlayerTrigger.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/Inventory/FusionLayoutController.h"
#include "ScenicLogic/Meta/Inventory/FusionSlotContent.h"
#include "ScenicLogic/Meta/Inventory/FusionSuccessView.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/Talents/TalentsUpgradeView.h"
#include "ScenicLogic/Meta/UI/Windows/FusionWindow/FusionController.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::Fusion {
namespace {

namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
using CL::Equipment::EquipmentItemInfo;
using CL::Equipment::EquipmentPlace;
using SL::Meta::Inventory::FusionMark;

// Each path is put together from those above it. Strings at namespace scope are initialised in the
// order they stand in the file, so a path must come after the ones it uses.
const std::string kWindow = Tests::WindowPaths::FusionWindow::kWindow;
const std::string kPanel = kWindow + "/Panel";
const std::string kGrid = kPanel + "/window/bottom/grid";
// Ends in a slash, as kSlots does, so a cell's name can be added directly.
const std::string kCells = kGrid + "/Viewport/Content/";
const std::string kSlots = kPanel + "/window/center/layout/slots/";
const std::string kHeader = kPanel + "/window/center/layout/header";
const std::string kMerge = kPanel + "/window/bottom/mergeButton";
const std::string kSuccess = kPanel + "/success";

// Each test plays in a game of its own that has already reached its stage. The helpers act through
// the interface as a player does and read the results from the window's controller or from the
// services.
class FusionWindow : public ::testing::Test {
 protected:
  // An ASSERT inside a called function leaves that function alone. The wrapper passes the failure
  // on, and for the same reason the tests wrap Open, Tap and MergeAndWait.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(game_->WaitForStage()); }

  // Existence is asked first, so a path that has not been built yet counts as not up.
  [[nodiscard]] bool Up(const std::string& path) const { return ui_.Exists(path) && ui_.IsActive(path); }
  // A new item of `id` at `level` in the inventory.
  EquipmentItemInfo Give(const std::string& id, int32_t level = 1) {
    const auto inventory = Service<CL::Inventory::InventoryManager>();
    const auto added = inventory->AddItem(CL::Inventory::InventoryItem(id, level), true);
    // An added entry without Equipment means the id did not give a piece of equipment; the id is
    // printed, as several tests give items in a loop.
    EXPECT_TRUE(added.Equipment) << id;
    return inventory->CreateEquipmentItemInfo(added.Equipment);
  }
  void Open() {
    // The window is asked for through the bus and comes up some frames later, hence the wait for
    // both the window and its controller before anything is read from them.
    game_->Host().Bus()->PushEvent(
        SL::Battle::BattleShowWindowEvent(std::make_shared<SL::Battle::Types::FusionWindowData>(), true));
    ASSERT_TRUE(game_->RunUntil([&] { return Up(kWindow) && Controller() != nullptr; }))
        << "the window never opened";
    game_->Run(5);
  }
  // Null as long as the panel does not exist. Content, Success and Chosen use the result without
  // asking, so they may be called only after Open or an equal wait has succeeded.
  [[nodiscard]] SL::Meta::UI::Windows::FusionWindow::FusionController* Controller() const {
    return ui_.Exists(kPanel) ? ui_.Get(kPanel).Get<SL::Meta::UI::Windows::FusionWindow::FusionController>()
                              : nullptr;
  }
  [[nodiscard]] SL::Meta::Inventory::FusionSlotContent& Content() const { return *Controller()->Content(); }
  [[nodiscard]] SL::Meta::Inventory::FusionSuccessView& Success() const {
    return *Controller()->SuccessView();
  }
  // The grid cell showing this very item.
  [[nodiscard]] std::string CellOf(const EquipmentItemInfo& item) const {
    // Items are told apart by their state object and not by their ID, since several equal copies
    // can lie in the grid. Inactive cells are passed over because a refill keeps surplus cells
    // hidden.
    for (const auto* slot : Content().Slots())
      if (slot->Owner().ActiveSelf() && slot->Child() && slot->Child()->State == item.State)
        return kCells + slot->Owner().Name();
    ADD_FAILURE() << "no cell shows " << item.State->UniqueID;
    // A path that matches no cell, so a following click fails; one test also compares against it
    // to find missing items.
    return kCells + "none";
  }
  [[nodiscard]] std::vector<EquipmentItemInfo> Chosen() const { return Controller()->Layout()->GetInfo(); }
  [[nodiscard]] bool MergeReady() const { return ui_.Get(kMerge).Get<Engine::Ui::Button>()->Interactable(); }
  void Tap(const EquipmentItemInfo& item) {
    // A successful click does not mean the item was taken: a blocked cell goes through this check
    // too and still changes nothing. Tests therefore look at Chosen afterwards.
    ASSERT_TRUE(ui_.Click(CellOf(item)));
    game_->Run(1);
  }
  // Merges the chosen items and runs until the success view's sequence has ended.
  void MergeAndWait() {
    ASSERT_TRUE(ui_.Click(kMerge));
    // The view must be shown and no longer playing. Asking for the second alone would already be
    // true before the merge's transition has brought the view up.
    ASSERT_TRUE(game_->RunUntil([&] { return Success().IsShown() && !Success().IsPlaying(); }, 900));
  }

  // Must stay above ui_, which is built from this game's interface: members are initialised in the
  // order of their declaration.
  std::unique_ptr<HeadlessGame> game_ = std::make_unique<HeadlessGame>();
  Engine::Ui::UiTestDriver ui_{game_->Host().Ui()};
};

TEST(FusionMarks, ACellIsChosenBlockedOrPulsingByTheFirstChoice) {
  const auto state = [](const char* id) {
    auto s = std::make_shared<CL::Equipment::EquipmentState>();
    s->ID = id;
    return EquipmentItemInfo{nullptr, s};
  };
  // a1 and a2 share an ID but are two state objects. That is what separates Selected, the chosen
  // item itself, from Pulse, another copy of the same definition. The definition pointer stays
  // null, as the mark needs nothing from it.
  const EquipmentItemInfo a1 = state("revolvers_1"), a2 = state("revolvers_1"), b = state("copper_ring");
  const struct {
    const char* name;
    EquipmentItemInfo cell;
    std::vector<EquipmentItemInfo> chosen;
    FusionMark mark;
  } cases[] = {
      {"nothing chosen", a1, {}, FusionMark::None},
      {"chosen itself", a1, {a1}, FusionMark::Selected},
      {"same definition, not chosen", a2, {a1}, FusionMark::Pulse},
      {"another definition", b, {a1}, FusionMark::Blocked},
      {"chosen among others", a2, {a1, a2}, FusionMark::Selected},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SL::Meta::Inventory::ItemFusionSlot::MarkOf(c.cell, c.chosen), c.mark) << c.name;
  EXPECT_EQ(SL::Meta::Inventory::FusionLayoutController::HeaderKey(0), "Window_fuse_info_1");
  // One and two chosen items share a text; the header changes at the first choice and again when
  // the third slot is filled.
  EXPECT_EQ(SL::Meta::Inventory::FusionLayoutController::HeaderKey(1), "Window_fuse_info_2");
  EXPECT_EQ(SL::Meta::Inventory::FusionLayoutController::HeaderKey(2), "Window_fuse_info_2");
  EXPECT_EQ(SL::Meta::Inventory::FusionLayoutController::HeaderKey(3), "Window_fuse_info_3");
}

TEST_F(FusionWindow, TheGridOffersOnlyMergeableItemsWithTriplesFirstAndBadgesOnThem) {
  // The ring is given before the revolvers, so the revolvers leading the grid below cannot be a
  // mere effect of the order in which things were received.
  const EquipmentItemInfo ring = Give("copper_ring");
  std::vector<EquipmentItemInfo> revolvers;
  for (int i = 0; i < 3; ++i) revolvers.push_back(Give("revolvers_1"));
  ASSERT_NO_FATAL_FAILURE(Open());
  // Three revolvers, the starting armour and the ring. The assertion also guards the fixed indices
  // used on the cells below.
  ASSERT_EQ(Content().ShownCount(), 5u) << "the knife and wolf have no fusion row; the armour has";
  const auto& cells = Content().Slots();
  for (size_t i = 0; i < 3; ++i)
    EXPECT_EQ(cells[i]->Child()->State->ID, "revolvers_1") << "held three times: first";
  EXPECT_EQ(cells[3]->Child()->State->ID, "leather_armor") << "the starting armour: kind before kind";
  EXPECT_EQ(cells[4]->Child()->State, ring.State);
  EXPECT_TRUE(ui_.IsActive(CellOf(revolvers[0]) + "/badge"));
  // The badge marks what is held often enough to merge; a single ring has none.
  EXPECT_FALSE(ui_.IsActive(CellOf(ring) + "/badge"));
  EXPECT_EQ(ui_.Text(kHeader), "Choose an item to merge");
  EXPECT_FALSE(MergeReady());
  const auto width = cells[0]->Owner().Size();
  EXPECT_NEAR(width.x, width.y, 0.01f) << "square cells";
  // Five cells have four gaps of 12 between them: 880 - 24 - 48 leaves 808, so a cell is 161.6
  // wide.
  EXPECT_NEAR(width.x, (880.0f - 24.0f - 4 * 12.0f) / 5.0f, 0.5f) << "five a row";
}

// Three equal Common armours are mergeable; until three equal items are chosen a press on Merge says so.
TEST_F(FusionWindow, ThreeCommonArmoursMergeAndMergeSaysWhatItNeedsUntilThen) {
  const auto inventory = Service<CL::Inventory::InventoryManager>();
  std::vector<EquipmentItemInfo> armours;
  // The armour the hero starts with is used first and the rest is filled up to three, so the test
  // does not depend on how many he is given at the start.
  for (const auto& item : inventory->GetEquipment())
    if (item.State->ID == "leather_armor") armours.push_back(item);
  while (armours.size() < 3) armours.push_back(Give("leather_armor"));
  armours.resize(3);
  ASSERT_NO_FATAL_FAILURE(Open());
  for (const auto& armour : armours) EXPECT_NE(CellOf(armour), kCells + "none");
  // Created after the window has opened, so that messages from the opening do not enter the
  // counts.
  EventRecorder<SL::Meta::Meta_SystemMessageEvent> said(*game_->Host().Bus());
  const auto saidLast = [&] {
    const auto& messages = said.Of<SL::Meta::Meta_SystemMessageEvent>();
    // Taking the last element of an empty list is undefined, so a word stands in for it and the
    // comparison fails with a readable text.
    return messages.empty() ? std::string("nothing") : messages.back().message;
  };
  // Merge is pressed with none, one and two items chosen, and each press is followed by one more
  // choice. After the loop three are chosen without a press having been made on them.
  for (size_t chosen = 0; chosen < 3; ++chosen) {
    ASSERT_TRUE(ui_.Click(kMerge));
    game_->Run(1);
    EXPECT_EQ(said.Of<SL::Meta::Meta_SystemMessageEvent>().size(), chosen + 1) << chosen << " chosen";
    // The message is the same for all three presses, even with nothing chosen, where the header
    // would show the first text instead.
    EXPECT_EQ(saidLast(), "Window_fuse_info_2");
    ASSERT_NO_FATAL_FAILURE(Tap(armours[chosen]));
  }
  ASSERT_TRUE(MergeReady());
  ASSERT_NO_FATAL_FAILURE(MergeAndWait());
  EXPECT_EQ(said.Of<SL::Meta::Meta_SystemMessageEvent>().size(), 3u) << "a merge that runs says nothing";
  bool merged = false;
  // The result is searched for by ID, because the merged item is a new one with no earlier state
  // to compare.
  for (const auto& item : inventory->GetEquipment()) merged = merged || item.State->ID == "chain_armor";
  EXPECT_TRUE(merged) << "three leather armours make a chain armour";
}

TEST_F(FusionWindow, TapsChooseBlockToggleAndRefuseAFourth) {
  // One revolver more than the merge slots hold, so the last one can be refused.
  std::vector<EquipmentItemInfo> revolvers;
  for (int i = 0; i < 4; ++i) revolvers.push_back(Give("revolvers_1"));
  const EquipmentItemInfo ring = Give("copper_ring");
  ASSERT_NO_FATAL_FAILURE(Open());

  ASSERT_NO_FATAL_FAILURE(Tap(revolvers[0]));
  EXPECT_EQ(Chosen().size(), 1u);
  EXPECT_EQ(ui_.Text(kHeader), "Choose three equal items");
  EXPECT_TRUE(ui_.IsActive(CellOf(revolvers[0]) + "/select"));
  EXPECT_TRUE(ui_.IsActive(CellOf(ring) + "/block"));
  EXPECT_FALSE(ui_.Interactable(CellOf(ring))) << "another definition is blocked";
  // The revolvers lead the grid as the group held at least three times, so the second cell shows a
  // copy that is not chosen.
  EXPECT_EQ(Content().Slots()[1]->Mark(), FusionMark::Pulse);
  ASSERT_NO_FATAL_FAILURE(Tap(ring));
  EXPECT_EQ(Chosen().size(), 1u) << "a blocked cell takes no tap";

  ASSERT_NO_FATAL_FAILURE(Tap(revolvers[0]));
  EXPECT_TRUE(Chosen().empty()) << "a second tap takes it out";
  EXPECT_EQ(ui_.Text(kHeader), "Choose an item to merge");
  // The choice is empty again after the second tap, so this press falls on a merge slot with
  // nothing in it.
  ASSERT_TRUE(ui_.Click(kSlots + "slot0"));
  game_->Run(1);
  EXPECT_TRUE(Chosen().empty()) << "an empty merge slot does nothing";

  for (int i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(Tap(revolvers[static_cast<size_t>(i)]));
  EXPECT_EQ(Chosen().size(), 3u);
  EXPECT_EQ(ui_.Text(kHeader), "Ready to merge");
  EXPECT_TRUE(MergeReady());
  ASSERT_NO_FATAL_FAILURE(Tap(revolvers[3]));
  EXPECT_EQ(Chosen().size(), 3u) << "a fourth pick changes nothing";
  EXPECT_TRUE(ui_.IsActive(CellOf(revolvers[3]) + "/badge")) << "the badge counts every copy held";

  // The slots fill in the order of the taps, so slot1 holds the second revolver, and it is that
  // one the two checks below must no longer find.
  ASSERT_TRUE(ui_.Click(kSlots + "slot1"));
  game_->Run(1);
  ASSERT_EQ(Chosen().size(), 2u) << "a tap on a merge slot takes its item out";
  EXPECT_NE(Chosen()[0].State, revolvers[1].State);
  EXPECT_NE(Chosen()[1].State, revolvers[1].State);
  EXPECT_FALSE(MergeReady());
}

TEST_F(FusionWindow, AMergeTakesTheHighestLevelAndOnlyOneTapDuringTheTransition) {
  // The highest level stands in the middle, so a merge that simply took the level of the first or
  // the last choice would give 2 or 3 and fail.
  const std::vector<EquipmentItemInfo> revolvers = {Give("revolvers_1", 2), Give("revolvers_1", 5),
                                                    Give("revolvers_1", 3)};
  ASSERT_NO_FATAL_FAILURE(Open());
  for (const auto& item : revolvers) ASSERT_NO_FATAL_FAILURE(Tap(item));
  // Listens from just before the press, so that the one block and one unblock counted at the end
  // belong to this merge.
  EventRecorder<SL::BlockEventSystemEvent, SL::UnblockEventSystemEvent> events(*game_->Host().Bus());
  ASSERT_TRUE(ui_.Click(kMerge));
  game_->Run(20);
  EXPECT_TRUE(Controller()->IsFusionInProcess());
  // The second press on Merge and the tap on a slot both fall within the transition. Were they let
  // through, they would start another merge or take away an item it is about to use.
  ASSERT_TRUE(ui_.Click(kMerge));
  ASSERT_TRUE(ui_.Click(kSlots + "slot0"));
  game_->Run(1);
  EXPECT_EQ(Chosen().size(), 3u) << "taps during the transition are ignored";
  const auto inventory = Service<CL::Inventory::InventoryManager>();
  // All three are still held at this point: the inventory changes at the end of the transition and
  // not at the press.
  EXPECT_EQ(inventory->ItemCount("revolvers_1"), 3);
  ASSERT_TRUE(game_->RunUntil([&] { return Success().IsShown(); }, 120));
  EXPECT_EQ(inventory->ItemCount("revolvers_1"), 0);
  // An assertion and not an expectation, as the level check in the loop below would run on nothing
  // if the item were missing.
  ASSERT_EQ(inventory->ItemCount("heavy_revolvers_1"), 1) << "merged once";
  for (const auto& view : inventory->GetEquipment())
    if (view.State->ID == "heavy_revolvers_1") EXPECT_EQ(view.State->Level, 5);
  EXPECT_TRUE(Chosen().empty()) << "the slots are emptied behind the success view";
  EXPECT_EQ(ui_.Text(kSuccess + "/item/name"), "Heavy revolvers");
  EXPECT_EQ(ui_.Text(kSuccess + "/item/level"), "Lvl 5");
  // The close button works only after the sequence, so the test waits for its end before pressing
  // it.
  ASSERT_TRUE(game_->RunUntil([&] { return !Success().IsPlaying(); }, 600));
  EXPECT_EQ(events.Of<SL::BlockEventSystemEvent>().size(), 1u);
  EXPECT_EQ(events.Of<SL::UnblockEventSystemEvent>().size(), 1u);
  ASSERT_TRUE(ui_.Click(kSuccess + "/closeButton"));
  game_->Run(1);
  EXPECT_FALSE(Success().IsShown());
}

TEST_F(FusionWindow, AnEquippedPieceHandsItsPlaceToTheMergedItem) {
  const auto equipment = Service<CL::Equipment::EquipmentManager>();
  const auto fusion = Service<CL::Fusion::FusionManager>();
  const auto placeOf = [&](const EquipmentItemInfo& item) {
    // None stands for an item that is not worn, whatever the lookup leaves in the variable when it
    // fails.
    EquipmentPlace place = EquipmentPlace::None;
    return equipment->TryToGetEquipmentPlace(item.State->UniqueID, place) ? place : EquipmentPlace::None;
  };
  // Two rings worn; the order of the choice decides which place the new ring takes.
  for (const bool leftLast : {false, true}) {
    SCOPED_TRACE(leftLast ? "the left one chosen last" : "the right one chosen last");
    // Three new rings in each pass, since a merge uses up its items.
    const EquipmentItemInfo left = Give("copper_ring"), right = Give("copper_ring"),
                            spare = Give("copper_ring");
    // In the second pass RingRight still holds the ring merged in the first one, so a worn place
    // is taken over here.
    equipment->Equip(left, EquipmentPlace::RingLeft);
    equipment->Equip(right, EquipmentPlace::RingRight);
    // With both places in play, the worn ring chosen later hands on its own: left, spare, right
    // gives RingRight, and right, spare, left gives RingLeft.
    const auto merged = leftLast ? fusion->Merge({right, spare, left}) : fusion->Merge({left, spare, right});
    ASSERT_TRUE(merged);
    EXPECT_EQ(placeOf(*merged), leftLast ? EquipmentPlace::RingLeft : EquipmentPlace::RingRight);
  }
  // One revolver worn instead of the knife: the heavy ones take the weapon place.
  const std::vector<EquipmentItemInfo> revolvers = {Give("revolvers_1"), Give("revolvers_1"),
                                                    Give("revolvers_1")};
  equipment->Unequip(EquipmentPlace::Weapon);
  // The worn revolver is the second of three and the last one chosen is not worn. The place must
  // therefore come from a worn item among the choices and not simply from the last choice.
  equipment->Equip(revolvers[1], EquipmentPlace::Weapon);
  ASSERT_EQ(placeOf(revolvers[1]), EquipmentPlace::Weapon);
  ASSERT_NO_FATAL_FAILURE(Open());
  for (const auto& item : revolvers) ASSERT_NO_FATAL_FAILURE(Tap(item));
  ASSERT_NO_FATAL_FAILURE(MergeAndWait());
  for (const auto& view : Service<CL::Inventory::InventoryManager>()->GetEquipment())
    if (view.State->ID == "heavy_revolvers_1") EXPECT_EQ(placeOf(view), EquipmentPlace::Weapon);
}

// A weapon of the test's own with the given stats.
CL::Equipment::EquipmentData Weapon(std::vector<std::pair<std::string, std::string>> stats) {
  // Built by hand and not looked up in the game's tables, so the tests decide which stats differ.
  // Values are given as texts, the way the definition holds them, and a name given twice keeps its
  // last value.
  CL::Equipment::EquipmentData data;
  data.id_ = "test";
  data.name_ = "heavy_revolvers";
  data.kind_ = CL::Equipment::EquipmentType::Weapon;
  data.Rarity = CL::Equipment::Rarity::Common;
  for (auto& [name, value] : stats) data.statTexts_.insert_or_assign(name, value);
  return data;
}

TEST_F(FusionWindow, TheSuccessSequenceShowsItsLinesOnTheRealClockAndTakesNoTapsBeforeItsEnd) {
  ASSERT_NO_FATAL_FAILURE(Open());
  const auto old = Weapon({{"Damage", "8"}, {"HP", "10"}});
  // Times are seconds after Show. Line k is due at 4.0 + 0.5 * k, the close button half a second
  // after the last line, and the end a quarter of a second after that: three lines give 5.0, 5.5
  // and 5.75.
  const struct {
    const char* name;
    CL::Equipment::EquipmentData made;
    std::vector<double> lines;  // when each line comes in
    double close;
    double end;
  } cases[] = {
      {"attack and health changed", Weapon({{"Damage", "14"}, {"HP", "30"}}), {4.0, 4.5, 5.0}, 5.5, 5.75},
      // The maximum level's line counts as a line, as in the case above: the close button comes half a
      // second after it.
      {"nothing changed", Weapon({{"Damage", "8"}, {"HP", "10"}}), {4.0}, 4.5, 4.75},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto state = std::make_shared<CL::Equipment::EquipmentState>();
    state->ID = "test";
    state->Level = 1;
    const EquipmentItemInfo made{std::make_shared<CL::Equipment::EquipmentData>(c.made), state};
    // A new recorder for each case starts its counts at zero. It must exist before Show, which
    // blocks the input at once, without a frame in between.
    EventRecorder<SL::BlockEventSystemEvent, SL::UnblockEventSystemEvent> events(*game_->Host().Bus());
    Success().Show(made, old);
    EXPECT_EQ(events.Of<SL::BlockEventSystemEvent>().size(), 1u);
    const double start = game_->Host().World().GetTime().RealtimeSinceStartup();
    const auto seen = [&](const std::string& path) {
      // What counts is whether the element can be seen, not whether it is active: the visibility
      // comes from its group, and the small threshold ignores a fade that has barely begun.
      return Engine::Ui::GroupAlpha(ui_.Get(kSuccess + "/" + path)) > 0.01f;
    };
    // -1 means not seen yet. The fifth entry is never filled, so the check for surplus lines stays
    // within the list and holds even for a case with four lines.
    std::vector<double> at(5, -1.0);
    double close = -1.0, end = -1.0;
    // The limit of ten seconds ends a sequence that hangs; end then stays at -1 and the comparison
    // below fails.
    while (end < 0.0 && game_->Host().World().GetTime().RealtimeSinceStartup() - start < 10.0) {
      // Pressed before every frame and its result ignored: the input is blocked, and the view must
      // still be shown as long as the sequence plays.
      ui_.Click(kSuccess + "/closeButton");
      game_->Run(1);
      const double now = game_->Host().World().GetTime().RealtimeSinceStartup() - start;
      for (size_t k = 0; k < 4; ++k)
        if (at[k] < 0.0 && seen("lines/line" + std::to_string(k))) at[k] = now;
      // Like the lines, the button's time is taken once, at the first frame in which it can be
      // seen.
      if (close < 0.0 && seen("closeButton")) close = now;
      if (!Success().IsPlaying()) end = now;
      if (end < 0.0) EXPECT_TRUE(Success().IsShown()) << "a tap got through at " << now;
    }
    for (size_t k = 0; k < c.lines.size(); ++k) EXPECT_NEAR(at[k], c.lines[k], 0.05) << "line " << k;
    // For the case with one line this looks at the second entry, for the one with three lines at
    // the fourth.
    EXPECT_LT(at[c.lines.size()], 0.0) << "no more lines";
    EXPECT_NEAR(close, c.close, 0.05);
    EXPECT_NEAR(end, c.end, 0.05);
    EXPECT_EQ(events.Of<SL::UnblockEventSystemEvent>().size(), 1u);
    EXPECT_EQ(ui_.Text(kSuccess + "/lines/line0/header"), "Max level");
    // The last press of the loop came before the frame that ended the sequence, so the view must
    // have outlasted every one of them.
    EXPECT_TRUE(Success().IsShown());
    ASSERT_TRUE(ui_.Click(kSuccess + "/closeButton"));
    game_->Run(1);
    EXPECT_FALSE(Success().IsShown()) << "after the sequence the close button hides it";
  }
}

TEST_F(FusionWindow, ASuccessViewHiddenOrGoneMidSequenceReleasesTheInput) {
  ASSERT_NO_FATAL_FAILURE(Open());
  auto state = std::make_shared<CL::Equipment::EquipmentState>();
  state->ID = "test";
  const EquipmentItemInfo made{std::make_shared<CL::Equipment::EquipmentData>(Weapon({{"Damage", "14"}})),
                               state};
  Success().Show(made, Weapon({{"Damage", "8"}}));
  game_->Run(30);
  // Asserted first, since the release checked below would prove nothing if the input had never
  // been blocked.
  ASSERT_TRUE(game_->Host().Ui().Events().IsBlocked());
  Success().Hide();
  // No frame runs between Hide and this check, so the release has to happen within the call.
  EXPECT_FALSE(game_->Host().Ui().Events().IsBlocked()) << "hidden mid-sequence";
  // The same view is shown a second time, so being hidden halfway must not keep it from blocking
  // the input again.
  Success().Show(made, Weapon({{"Damage", "8"}}));
  game_->Run(30);
  ASSERT_TRUE(game_->Host().Ui().Events().IsBlocked());
  // This time nobody calls Hide on the view. The window goes through the bus, and the view has to
  // give the input back as it goes with it.
  game_->Host().Bus()->PushEvent(SL::Battle::HideActiveBattleWindowEvent{});
  game_->Run(10);
  EXPECT_FALSE(Up(kWindow));
  EXPECT_FALSE(game_->Host().Ui().Events().IsBlocked()) << "the window went mid-sequence";
}

TEST_F(FusionWindow, ChangeLinesShowKeptChangedStatsAndBonusesButNoLostOnes) {
  const auto equipment = Service<CL::Equipment::EquipmentManager>();
  const auto localization = Service<SL::Localization::LocalizationManager>();
  const auto item = [](std::vector<std::pair<std::string, std::string>> stats) {
    return Weapon(std::move(stats));
  };
  using CL::Stats::Stat;
  const auto text = [&](Stat stat, const CL::Equipment::EquipmentData& data) {
    // The expected texts are made by the same manager the lines use, at level 1. The test thus
    // fixes which lines appear and with which values, not how a number is written.
    return CL::Equipment::EquipmentManager::ConvertStatToString(stat, equipment->GetStatValue(data, stat, 1));
  };
  const auto same = item({{"Damage", "8"}});
  const auto stronger = item({{"Damage", "14"}});
  const auto other = item({{"HP", "30"}, {"Damage", "8"}});
  const auto lines = [&](const CL::Equipment::EquipmentData& from, const CL::Equipment::EquipmentData& to) {
    // The first item is the old one and the second the new one. Swapping them would turn a lost
    // stat into a bonus.
    return SL::Meta::Inventory::FusionSuccessView::ChangeLines(*equipment, from, to, 1, localization.get());
  };
  using Line = SL::Meta::Inventory::FusionChangeLine;
  // Stands first in every result, even though both sides read 10; the other lines appear only
  // where something differs.
  const Line maxLevel{"Max level", "10", "10"};
  EXPECT_EQ(lines(same, same), (std::vector<Line>{maxLevel})) << "equal stats: the maximum level alone";
  EXPECT_EQ(
      lines(same, stronger),
      (std::vector<Line>{maxLevel, {"Attack", text(Stat::Damage, same), text(Stat::Damage, stronger)}}));
  EXPECT_EQ(lines(other, same), (std::vector<Line>{maxLevel})) << "a stat the new item lacks adds no line";
  // A bonus has no old value, so its line holds the word, the stat's name and the new value.
  // Damage is 8 on both sides and adds nothing.
  EXPECT_EQ(lines(same, other), (std::vector<Line>{maxLevel, {"Bonus", "Health", text(Stat::HP, other)}}))
      << "a stat only the new item has";
}

TEST_F(FusionWindow, ARefillWithFewerItemsHidesTheSurplusCellsAndKeepsThem) {
  for (int i = 0; i < 6; ++i) Give("copper_ring");
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_EQ(Content().ShownCount(), 7u) << "six rings and the starting armour";
  // A copy of the first cell's entry, to see after the refill that the cell was reused and not
  // built anew.
  const auto first = Content().Slots()[0];
  const auto inventory = Service<CL::Inventory::InventoryManager>();
  // Four of the seven mergeable items are taken from the back of the list, where the newest rings
  // lie, which leaves two rings and the armour.
  for (int i = 0; i < 4; ++i) inventory->RemoveEquipment(inventory->GetEquipment().back().State);
  // Removing items from the inventory is followed by an explicit refill, and the counts below are
  // read from that.
  Controller()->DisplayEquipment();
  EXPECT_EQ(Content().ShownCount(), 3u);
  ASSERT_EQ(Content().Slots().size(), 7u) << "kept for later";
  EXPECT_EQ(Content().Slots()[0], first);
  // The cells from the fourth on are the surplus. They must be inactive, since CellOf and a
  // player's taps would otherwise still find old items in them.
  for (size_t i = 3; i < 7; ++i) EXPECT_FALSE(Content().Slots()[i]->Owner().ActiveSelf());
}

// As a player meets it: two talent upgrades at the dealer, three revolvers picked up, the apparatus's zone,
// the merge through the window, and a restart that keeps all of it.
TEST_F(FusionWindow, APlayedRoundAtTheDealerAndTheApparatusStaysAfterARestart) {
  // Belongs to the game as it runs now. The reference is used only up to the restart, as are the
  // dealer, the loot controller and the apparatus.
  auto& hero = game_->Root()->PlayerController()->GetTransform();
  const auto talents = Service<CL::Talents::TalentManager>();
  const auto wallet = Service<CL::Currency::CurrencyManager>();
  // Pays for the two upgrades, so the round does not depend on what the hero happens to own at the
  // start.
  wallet->AddCurrencyAmount(CL::Currency::CurrencyType::Soft, 500);
  auto* dealer = game_->Host().World().FindObjectOfType<SL::Battle::UI::Triggers::TalentDealerController>();
  ASSERT_NE(dealer, nullptr);
  // Standing in the dealer's zone is what opens the window; no event is pushed by hand as Open
  // does.
  hero.SetPosition(dealer->GetTransform().Position());
  const std::string talentsWindow = Tests::WindowPaths::TalentsWindow::kWindow;
  const std::string upgrade = talentsWindow + "/Panel/Talents/UpgradePanel/upgradeButton";
  ASSERT_TRUE(game_->RunUntil([&] { return Up(talentsWindow) && ui_.Interactable(upgrade); }))
      << "the dealer opened nothing";
  game_->Run(30);
  auto& result =
      *ui_.Get(talentsWindow + "/Panel/UpgradeResult").Get<SL::Meta::Talents::TalentsUpgradeView>();
  for (int bought = 0; bought < 2; ++bought) {
    ASSERT_TRUE(ui_.Click(upgrade));
    // The result view refuses to close until it is ready, so a press on its background before that
    // would leave it in the way of the next purchase.
    ASSERT_TRUE(game_->RunUntil([&] { return result.CanClose(); }));
    ASSERT_TRUE(ui_.Click(talentsWindow + "/Panel/UpgradeResult/background"));
    game_->Run(5);
  }
  ASSERT_EQ(talents->Level(), 2);

  // Three revolvers dropped at his feet, picked up as any loot.
  auto* loot = game_->Host().World().FindObjectOfType<SL::Battle::Loot::LootSpawnController>();
  ASSERT_NE(loot, nullptr);
  const auto inventory = Service<CL::Inventory::InventoryManager>();
  CL::Loot::Loot drop;
  drop.LootObjects.insert_or_assign("revolvers_1", 1);
  // Three drops of one piece each, because a merge needs three separate items.
  for (int i = 0; i < 3; ++i) loot->SpawnLoot(drop, hero.Position());
  ASSERT_TRUE(game_->RunUntil([&] { return inventory->ItemCount("revolvers_1") == 3; }, 900))
      << "never picked up";

  auto* apparatus = game_->Host().World().FindObjectOfType<SL::Battle::UI::Triggers::FusionWindowTrigger>();
  ASSERT_NE(apparatus, nullptr) << "the fusion zone stands on the first stage";
  // Moving to the apparatus also takes the hero out of the dealer's zone, so one window has to
  // give way to the other.
  hero.SetPosition(apparatus->GetTransform().Position());
  ASSERT_TRUE(game_->RunUntil([&] { return Up(kWindow) && Controller() != nullptr; }))
      << "the zone opened nothing";
  EXPECT_FALSE(Up(talentsWindow)) << "the zone closed the talents window";
  game_->Run(5);
  // The first three cells are the revolvers, as what is held three times leads the grid. They are
  // pressed by name because the items came from loot and the test holds no item to look up.
  for (size_t i = 0; i < 3; ++i) ASSERT_TRUE(ui_.Click(kCells + "slot" + std::to_string(i)));
  game_->Run(1);
  ASSERT_TRUE(MergeReady());
  ASSERT_NO_FATAL_FAILURE(MergeAndWait());
  ASSERT_TRUE(ui_.Click(kSuccess + "/closeButton"));
  // The success view lies over the window and is closed first; this button then closes the window
  // itself.
  ASSERT_TRUE(ui_.Click(kPanel + "/window/bottom/closeButton"));
  game_->Run(5);
  EXPECT_FALSE(Up(kWindow));

  std::vector<int32_t> levels;
  // Each kind is noted separately, because the total of 2 alone would not show an upgrade that
  // came back under another kind. The loop treats CriticalChance as the last kind.
  for (int kind = 0; kind <= static_cast<int>(CL::Talents::TalentType::CriticalChance); ++kind)
    levels.push_back(talents->GetTalentLevel(static_cast<CL::Talents::TalentType>(kind)));
  // Read after the purchases and the merge, so a restart that brought back an earlier balance
  // would be noticed.
  const int64_t gold = wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Soft);
  const int64_t gems = wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Hard);
  game_->Restart();
  ASSERT_NO_FATAL_FAILURE(game_->WaitForStage());
  // The services are fetched again after the restart. Those held from before belong to the game
  // that has ended and would just repeat their old values.
  const auto again = Service<CL::Talents::TalentManager>();
  EXPECT_EQ(again->Level(), 2);
  for (int kind = 0; kind <= static_cast<int>(CL::Talents::TalentType::CriticalChance); ++kind)
    EXPECT_EQ(again->GetTalentLevel(static_cast<CL::Talents::TalentType>(kind)),
              levels[static_cast<size_t>(kind)]);
  const auto walletAgain = Service<CL::Currency::CurrencyManager>();
  EXPECT_EQ(walletAgain->GetCurrencyAmount(CL::Currency::CurrencyType::Soft), gold);
  EXPECT_EQ(walletAgain->GetCurrencyAmount(CL::Currency::CurrencyType::Hard), gems);
  const auto inventoryAgain = Service<CL::Inventory::InventoryManager>();
  // Both sides of the merge must be kept: the three used revolvers stay gone and the one heavy
  // item is there.
  EXPECT_EQ(inventoryAgain->ItemCount("revolvers_1"), 0);
  EXPECT_EQ(inventoryAgain->ItemCount("heavy_revolvers_1"), 1);
}

}  // namespace
}  // namespace TW::RH::Tests::Fusion
