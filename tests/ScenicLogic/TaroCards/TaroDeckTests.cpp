// The tarot deck in the played game, headless: the inventory's tarot button with its unlock level and
// badge, the card widgets and their pop-up, the deck's places opened by level, subscription or battle
// pass, the grid and its padding, wearing, replacing, taking off and enhancing (every change of a frame
// makes one rebuild at its end), the legend, and a played round that a restart keeps.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattlePass/Events/BattlePassEvents.h"
#include "CoreLogic/Characters/Progression.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/Equipment/EquipmentManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/TaroCards/TaroCardEvents.h"
#include "CoreLogic/TaroCards/TaroCardsManager.h"
#include "CoreLogic/UI/UnlockUIButtonsData.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "EventRecorder.h"
#include "HeadlessGame.h"
#include "ScenicLogic/Battle/UI/LevelsToUnlockIcons.h"
#include "ScenicLogic/Common/UI/StablePositionScrollView.h"
#include "ScenicLogic/GameCore.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardReplacementView.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardSelectionButton.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardSlotView.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardsButton.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardsLayoutController.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardsLegendView.h"
#include "ScenicLogic/TaroCards/TaroCardInfoWindow.h"
#include "ScenicLogic/TaroCards/TaroCardView.h"
#include "ScenicLogic/TaroCards/TaroCardsDeckView.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::TaroCards {
namespace {

namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
namespace Screen = SL::Meta::UI::Screens::TaroCardsScreen;
using CL::Currency::CurrencyType;
using CL::Equipment::EquipmentItemInfo;
using CL::Equipment::EquipmentPlace;
using SL::TaroCards::TaroCardRareness;

// Drives the running game mostly by tapping elements at their paths, then checks both the widgets
// and the managers behind them. The helpers build on each other: OpenDeck starts with
// OpenInventory, OpenInfo goes through PanelClick, and PanelClick asks CardPath where the card is
// shown at that moment. Frames have to run between a change and its check, because the deck
// follows the managers at the end of a frame. A failed ASSERT leaves only the helper it stands in,
// so callers wrap the void helpers in ASSERT_NO_FATAL_FAILURE to stop the test as well.
const std::string kWindow = Tests::WindowPaths::InventoryBattleWindow::kWindow;
const std::string kPanel = kWindow + "/Panel";
const std::string kTaro = kPanel + "/taroCards";
const std::string kButton = kTaro + "/taroCardsButton";
const std::string kRoot = kTaro + "/deck/root";
const std::string kGrid = kRoot + "/deckCards/Viewport/Content";
const std::string kLegend = kTaro + "/legend";
const std::string kHudButton = Tests::WindowPaths::BattleHud::kInventoryButton;
// The deck's places in content: two by level (3 and 5), one by subscription, one by battle pass.
constexpr int32_t kDeckLevel = 5;

// GoogleTest constructs the fixture anew for each test, so each one plays its own HeadlessGame.
// The helpers look widgets and services up at every call instead of keeping them, which lets them
// work after a rebuild or a restart.
class TaroDeck : public ::testing::Test {
 protected:
  void SetUp() override {
    // The stage has to be reached before the services are asked for. A fatal failure here makes
    // GoogleTest skip the test body.
    ASSERT_NO_FATAL_FAILURE(game_->WaitForStage());
    const auto equipment = Service<CL::Equipment::EquipmentManager>();
    // Worn items come off first and then the whole inventory is emptied, so a test starts with no
    // cards and no filled places. The exact counts further down, such as four empty cells for zero
    // cards, rest on this.
    for (const auto& [place, item] : equipment->GetEquipedItems()) equipment->Unequip(place);
    const auto inventory = Service<CL::Inventory::InventoryManager>();
    // The loop walks a copy, since removing entries while iterating the inventory's own list could
    // invalidate the iterators.
    for (const auto& item : std::vector<EquipmentItemInfo>(inventory->GetEquipment()))
      inventory->RemoveEquipment(item.State);
  }

  [[nodiscard]] Engine::Ui::UiTestDriver Ui() const { return Engine::Ui::UiTestDriver(game_->Host().Ui()); }
  // A missing element counts as not up, and the existence check runs first so that IsActive is
  // asked only about a path that exists. EXPECT_FALSE(Up(path)) therefore passes both for a hidden
  // element and for one that was never made.
  [[nodiscard]] bool Up(const std::string& path) const { return Ui().Exists(path) && Ui().IsActive(path); }
  void SetLevel(int32_t level) { Service<CL::BattleLogic::BattleManager>()->Progression()->SetLevel(level); }
  // Brings the wallet to exactly this amount by moving the difference: holding 1500 with 1000
  // wanted spends 500, holding 0 adds 1000, and an equal amount does nothing. The amount held is
  // read once, so at most one of the two branches runs.
  void SetSoft(int64_t amount) {
    const auto wallet = Service<CL::Currency::CurrencyManager>();
    const int64_t held = wallet->GetCurrencyAmount(CurrencyType::Soft);
    if (held > amount) ASSERT_TRUE(wallet->TryToSpendCurrency(CurrencyType::Soft, held - amount));
    if (held < amount) wallet->AddCurrencyAmount(CurrencyType::Soft, amount - held);
  }
  // Adds one copy and returns the entry made from what the inventory stored. Tests keep it to
  // follow the card later through its State, for example to see IsNew cleared. The check is an
  // EXPECT because ASSERT cannot be used in a function that returns a value.
  EquipmentItemInfo Give(const std::string& id) {
    const auto inventory = Service<CL::Inventory::InventoryManager>();
    const auto added = inventory->AddItem(CL::Inventory::InventoryItem(id, 1), true);
    EXPECT_TRUE(added.Equipment) << id;
    return inventory->CreateEquipmentItemInfo(added.Equipment);
  }
  void OpenInventory() {
    ASSERT_TRUE(Ui().Click(kHudButton));
    // The window needs some frames to open, so the panel is waited for rather than checked right
    // after the tap.
    ASSERT_TRUE(game_->RunUntil([&] { return Up(kPanel); })) << "the inventory never opened";
    game_->Run(2);
  }
  // The inventory, then the deck from its tarot button.
  void OpenDeck() {
    // The level must be at least kDeckLevel before this is called, or the tarot button is hidden
    // and the tap fails. Tests for lower levels show the deck through the layout controller
    // instead.
    ASSERT_NO_FATAL_FAILURE(OpenInventory());
    ASSERT_TRUE(Ui().Click(kButton)) << "the tarot button takes no tap";
    ASSERT_TRUE(Up(kRoot));
    game_->Run(2);
  }
  // Closes the deck alone. The inventory stays open behind it, so a test can tap the tarot button
  // again straight away.
  void CloseDeck() {
    ASSERT_TRUE(Ui().Click(kRoot + "/closeButton"));
    game_->Run(1);
  }
  [[nodiscard]] Screen::TaroCardsLayoutController& Layout() const {
    return *Ui().Get(kTaro).Get<Screen::TaroCardsLayoutController>();
  }
  [[nodiscard]] SL::TaroCards::TaroCardsDeckView& Deck() const { return *Layout().Deck(); }
  [[nodiscard]] Screen::TaroCardSlotView& Slot(int number) const {
    return *Ui().Get(kRoot + "/slots/slot" + std::to_string(number)).Get<Screen::TaroCardSlotView>();
  }
  // The path of the card showing this entry: in the grid or in its slot.
  [[nodiscard]] std::string CardPath(const EquipmentItemInfo& card) const {
    // Card elements are named by the entry's UniqueID, so two copies with the same card id have
    // different paths. Wearing or taking off moves the card between grid and slot, which makes an
    // earlier path stale; ask again after each such change.
    if (Ui().Exists(kGrid + "/" + card.State->UniqueID)) return kGrid + "/" + card.State->UniqueID;
    for (int slot = 1; slot <= 4; ++slot) {
      const std::string path = kRoot + "/slots/slot" + std::to_string(slot) + "/card/" + card.State->UniqueID;
      if (Ui().Exists(path)) return path;
    }
    // The failure is recorded without stopping, and the returned path is meant to match no card,
    // so the caller's next tap or check fails too.
    ADD_FAILURE() << "no card shows " << card.State->ID;
    return kGrid + "/none";
  }
  // The entry the grid shows for a card id (one entry stands for all copies of a common card).
  [[nodiscard]] EquipmentItemInfo Shown(const std::string& id) const {
    // Needed because the entry returned by Give may not be the one on screen: of two common
    // copies, the grid shows only one.
    for (const auto* button : Deck().CollectedCardsButtons())
      if (Deck().CardOf(*button)->Info.State->ID == id) return Deck().CardOf(*button)->Info;
    ADD_FAILURE() << "the grid shows no " << id;
    return {};
  }
  [[nodiscard]] Screen::TaroCardSelectionButton& Card(const EquipmentItemInfo& card) const {
    return *Ui().Get(CardPath(card)).Get<Screen::TaroCardSelectionButton>();
  }
  // Taps the card, then a button of its panel.
  void PanelClick(const EquipmentItemInfo& card, const std::string& button) {
    // The path is taken once, before the taps, and holds until the button's action. After "equip"
    // or "unequip" the card may sit elsewhere, so callers must not reuse a path from before this
    // call.
    const std::string path = CardPath(card);
    ASSERT_TRUE(Ui().Click(path));
    ASSERT_TRUE(Up(path + "/infoPanel"));
    ASSERT_TRUE(Ui().Click(path + "/infoPanel/" + button)) << button;
    game_->Run(2);  // the deck is rebuilt at the end of the frame and laid out at the next
  }
  // Taps the card, then Info: the card's pop-up, shown.
  SL::TaroCards::TaroCardInfoWindow& OpenInfo(const EquipmentItemInfo& card) {
    PanelClick(card, "info");
    SL::TaroCards::TaroCardInfoWindow* window = Deck().OpenInfoWindow();
    EXPECT_NE(window, nullptr);
    // The pop-up exists right after the tap but is not fully shown yet, so it is waited for before
    // a test reads or taps it.
    EXPECT_TRUE(game_->RunUntil([&] { return window->IsShownNow(); }, 120));
    return *window;
  }
  [[nodiscard]] std::string InfoPath() const { return kRoot + "/taroCardInfoWindow"; }
  [[nodiscard]] EquipmentPlace PlaceOf(const EquipmentItemInfo& card) const {
    // None is the answer for a card worn nowhere. The lookup's own result is not examined, so the
    // starting value matters.
    EquipmentPlace place = EquipmentPlace::None;
    Service<CL::Equipment::EquipmentManager>()->TryToGetEquipmentPlace(card.State->UniqueID, place);
    return place;
  }

  // Held by pointer so that a test can end the game early with reset() and look at what is left.
  // After that no helper may be called, since they go through game_.
  std::unique_ptr<HeadlessGame> game_ = std::make_unique<HeadlessGame>();
};

// ---- the tarot button ---------------------------------------------------------------------------------

TEST_F(TaroDeck, TheButtonOpensFromTheUnlockLevelAndTheDeckIsAlwaysOpenWithoutTheKey) {
  // Level 4, one below the deck's level, is the nearest value at which the button must still be
  // hidden.
  SetLevel(kDeckLevel - 1);
  ASSERT_NO_FATAL_FAILURE(OpenInventory());
  EXPECT_FALSE(Up(kButton)) << "one level lower the button is hidden";
  EXPECT_FALSE(Ui().Interactable(kButton));
  ASSERT_TRUE(Ui().Click(kPanel + "/closeButton"));
  game_->Run(2);
  SetLevel(kDeckLevel);
  ASSERT_NO_FATAL_FAILURE(OpenInventory());
  EXPECT_TRUE(Up(kButton)) << "every showing sets the button up again";
  EXPECT_TRUE(Ui().Interactable(kButton));

  // Definitions without the key: locked for good.
  auto& common =
      const_cast<CL::Defaults::Data::CommonData&>(*Service<CL::Defaults::DefsManager>()->CommonData());
  // The row is erased from the live definitions while the inventory is open, and the button is not
  // set up again before the check. The expected answer therefore needs UnlockLevel to look the row
  // up at the call, not to repeat a level remembered from the last showing.
  std::erase_if(*common.UnlockUIButtons(), [](const auto& row) { return row.Key == "taro_card_deck"; });
  EXPECT_EQ(Layout().Button()->UnlockLevel(), SL::Battle::UI::kNeverUnlocked);
}

TEST_F(TaroDeck, TheBadgeShowsForAnUpgradableOrANewCardAndClosingTheDeckClearsTheNewMarks) {
  SetLevel(kDeckLevel);
  const auto first = Give("taro_flames_common");
  const auto second = Give("taro_flames_common");
  const auto badge = [&] { return Up(kButton + "/notification"); };
  // With no money the two copies cannot be enhanced, although they suffice in number. That leaves
  // the new marks as the only reason for the badge.
  SetSoft(0);
  ASSERT_NO_FATAL_FAILURE(OpenInventory());
  EXPECT_TRUE(badge()) << "new cards";
  ASSERT_TRUE(Ui().Click(kButton));
  ASSERT_NO_FATAL_FAILURE(CloseDeck());
  EXPECT_FALSE(first.State->IsNew);
  EXPECT_FALSE(second.State->IsNew);
  EXPECT_FALSE(badge()) << "closing the deck cleared the marks and the badge at once";
  // The marks are gone by now, so a badge that returns can come only from the second reason, an
  // upgrade that can be paid.
  SetSoft(1000);
  // The button is set up by hand, because the inventory stays open here and no new showing would
  // do it.
  Layout().SetupTaroCardButton();
  EXPECT_TRUE(badge()) << "two copies and the price: an upgradable card";
}

// ---- the card widgets ---------------------------------------------------------------------------------

TEST_F(TaroDeck, TheProgressBarAndTextFollowCopiesOverCopiesNeeded) {
  SetLevel(kDeckLevel);
  const auto card = Give("taro_storm_common");
  ASSERT_NO_FATAL_FAILURE(OpenDeck());
  // SetProgress is called on the view itself, so the cases can use counts that do not match the
  // single copy held.
  SL::TaroCards::TaroCardView& view = *Card(card).View();
  struct Case {
    float value, maximum, anchor;
    const char* text;
  };
  // The fill's right anchor is value over maximum, held at 1: 3/5 gives 0.6, while 7/5 would be
  // 1.4 and stays at 1. Zero over zero counts as full, where a plain division would give NaN. The
  // text keeps the raw counts in all three cases.
  for (const Case& c : {Case{3, 5, 0.6f, "3/5"}, Case{7, 5, 1.0f, "7/5"}, Case{0, 0, 1.0f, "0/0"}}) {
    view.SetProgress(c.value, c.maximum);
    const std::string path = CardPath(card) + "/card/progress";
    EXPECT_FLOAT_EQ(Ui().Get(path + "/fill").AnchorMax().x, c.anchor) << c.text;
    EXPECT_FLOAT_EQ(Ui().Get(path + "/fill").AnchorMax().y, 1.0f) << "the vertical anchor stays";
    EXPECT_EQ(Ui().Text(path + "/text"), c.text);
  }
  // Decimals appear only when they are needed, so 15.0 is written without them and 12.5 keeps one.
  EXPECT_EQ(SL::TaroCards::TaroCardInfoWindow::PercentText(15.0f), "15%");
  EXPECT_EQ(SL::TaroCards::TaroCardInfoWindow::PercentText(12.5f), "12.5%");
  // In float arithmetic 0.15f * 100.0f comes out slightly above 15, about 15.000001. The text has
  // to be rounded, or the tail would show.
  EXPECT_EQ(SL::TaroCards::TaroCardInfoWindow::PercentText(0.15f * 100.0f), "15%")
      << "a multiplier read from text";
}

TEST_F(TaroDeck, TheCardShowsItsUpgradeButtonWhenItsCopiesSufficeAndTakesATapWhenItCanBePaid) {
  SetLevel(kDeckLevel);
  Give("taro_flames_common");
  Give("taro_flames_common");
  const auto epic = Give("taro_frost_epic");
  struct Case {
    int64_t soft;
    bool interactable;
  };
  // The two amounts stand on either side of the price of 1000. Two copies are held in both cases,
  // so the button is visible each time and only its readiness for a tap changes.
  for (const Case& c : {Case{999, false}, Case{1000, true}}) {
    // The amount is set before the deck opens, so that the cards are built with it.
    SetSoft(c.soft);
    ASSERT_NO_FATAL_FAILURE(OpenDeck());
    // The two copies share one entry, counted as "2/2", so the card is found by its id and not
    // through what Give returned.
    const auto card = Shown("taro_flames_common");
    const std::string upgrade = CardPath(card) + "/upgradeButton";
    EXPECT_TRUE(Up(upgrade)) << c.soft;
    EXPECT_EQ(Ui().Interactable(upgrade), c.interactable) << c.soft;
    EXPECT_EQ(Ui().Text(CardPath(card) + "/card/progress/text"), "2/2");
    EXPECT_FALSE(Up(CardPath(epic) + "/upgradeButton")) << "no copies of the frost common card";
    ASSERT_NO_FATAL_FAILURE(CloseDeck());
  }
}

TEST_F(TaroDeck, AWornCardOffersTakingOffInItsPanelAndItsPopUpAlike) {
  SetLevel(kDeckLevel);
  const auto card = Give("taro_frost_common");
  ASSERT_NO_FATAL_FAILURE(OpenDeck());
  ASSERT_NO_FATAL_FAILURE(PanelClick(card, "equip"));
  ASSERT_EQ(PlaceOf(card), EquipmentPlace::Card1);
  // Read after the card was worn: it has left the grid and its path now runs through slot 1.
  const std::string path = CardPath(card);
  EXPECT_TRUE(path.find("/slots/slot1/") != std::string::npos) << path;
  ASSERT_TRUE(Ui().Click(path));
  EXPECT_TRUE(Up(path + "/infoPanel/unequip"));
  EXPECT_FALSE(Up(path + "/infoPanel/equip"));
  // OpenInfo taps the card a second time while its panel is already open. The panel must stay up
  // through that tap, since PanelClick asserts it before pressing Info.
  SL::TaroCards::TaroCardInfoWindow& window = OpenInfo(card);
  EXPECT_TRUE(Up(InfoPath() + "/box/unequip"));
  EXPECT_FALSE(Up(InfoPath() + "/box/equip"));
  EXPECT_EQ(Ui().Text(InfoPath() + "/box/startPercents"), "12.5%")
      << "the first ability's multiplier times 100";
  // The pop-up compares the present buff with that of the next rarity: 12.5% for the common card
  // against 20% for the rare one.
  EXPECT_EQ(Ui().Text(InfoPath() + "/box/afterBuff/finalPercents"), "20%") << "the rare card's";
  EXPECT_EQ(Ui().Text(InfoPath() + "/box/name"), "Card of frost");
  EXPECT_TRUE(Up(InfoPath() + "/box/cost"));
  EXPECT_FALSE(Up(InfoPath() + "/box/defaultText"));
  EXPECT_FALSE(Ui().Interactable(InfoPath() + "/box/enhance")) << "one copy of two";
  (void)window;
}

TEST_F(TaroDeck, EquipInThePopUpRunsFirstThenThePopUpHidesAndIsDestroyed) {
  SetLevel(kDeckLevel);
  const auto card = Give("taro_storm_common");
  ASSERT_NO_FATAL_FAILURE(OpenDeck());
  OpenInfo(card);
  ASSERT_TRUE(Ui().Click(InfoPath() + "/box/equip"));
  // No frame has run since the tap, so the card can be in its place only if the action ran inside
  // the click. Hiding and destroying the pop-up take further frames, which the next step waits
  // for.
  EXPECT_EQ(PlaceOf(card), EquipmentPlace::Card1) << "the action ran at the tap";
  ASSERT_TRUE(game_->RunUntil([&] { return !Ui().Exists(InfoPath()); }, 120)) << "the pop-up stayed";
  EXPECT_TRUE(CardPath(card).find("/slots/slot1/") != std::string::npos);
}

// ---- the deck -----------------------------------------------------------------------------------------

TEST_F(TaroDeck, EmptyCellsPadTheGridToFourColumnsBeforeTheCards) {
  SetLevel(kDeckLevel);
  struct Case {
    int cards, cells;
  };
  int held = 0;
  // The number of empty cells is 4 - cards % 4: five cards leave 3 and seven leave 1. A count that
  // divides evenly, such as 0 or 8, gets a whole row of 4 instead of none.
  for (const Case& c : {Case{0, 4}, Case{5, 3}, Case{7, 1}, Case{8, 4}}) {
    // No common cards: a family's common copies show only as the enhancement parts of its higher card.
    const char* ids[] = {"taro_flames_epic", "taro_frost_epic", "taro_storm_epic",  "taro_flames_rare",
                         "taro_frost_rare",  "taro_storm_rare", "taro_flames_rare", "taro_frost_rare"};
    // The inventory is kept between cases, so each case gives only what is missing: 0, then 5, 2
    // and 1 cards. The id list holds eight entries, which is the largest count a case may ask for.
    for (; held < c.cards; ++held) Give(ids[held]);
    ASSERT_NO_FATAL_FAILURE(OpenDeck());
    EXPECT_EQ(Deck().EmptySlots().size(), static_cast<size_t>(c.cells)) << c.cards;
    // The second copies of the flames and frost rare cards count too: unlike common copies, each
    // rare one has a button of its own.
    EXPECT_EQ(Deck().CollectedCardsButtons().size(), static_cast<size_t>(c.cards));
    const Engine::Ui::Element& grid = Ui().Get(kGrid);
    // The first children of the grid carry no selection button, which shows that the padding
    // stands before the cards and not after them.
    for (int i = 0; i < c.cells; ++i)
      EXPECT_EQ(grid.Child(static_cast<size_t>(i)).Get<Screen::TaroCardSelectionButton>(), nullptr);
    ASSERT_NO_FATAL_FAILURE(CloseDeck());
    ASSERT_TRUE(Ui().Click(kPanel + "/closeButton"));
    game_->Run(3);  // the old cells are freed at the end of a frame
  }
}

TEST_F(TaroDeck, CollectedCardsComeLowestRarityFirstAndInAscendingNameOrder) {
  SetLevel(kDeckLevel);
  // Given in an order that is neither by rarity nor by name, so the order of giving cannot pass
  // for a sorted one. Rarity decides first: the storm rare card precedes the flames epic one,
  // although its name comes later.
  for (const char* id : {"taro_storm_rare", "taro_flames_epic", "taro_frost_rare", "taro_storm_epic"})
    Give(id);
  ASSERT_NO_FATAL_FAILURE(OpenDeck());
  std::vector<std::string> shown;
  for (const auto* button : Deck().CollectedCardsButtons())
    shown.push_back(Deck().CardOf(*button)->Info.State->ID);
  EXPECT_EQ(shown, (std::vector<std::string>{"taro_frost_rare", "taro_storm_rare", "taro_flames_epic",
                                             "taro_storm_epic"}));
}

// Every tarot card of the definitions, by its definition's icon id.
TEST_F(TaroDeck, EveryCardOfTheDefinitionsShowsItsIcon) {
  SetLevel(kDeckLevel);
  // The list is read from the content file itself, so a tarot card added there is given here
  // without a change to the test.
  std::ifstream file(ContentDir() / "Definitions/Definitions.json");
  const auto definitions = nlohmann::json::parse(file);
  std::vector<std::string> cards;
  // A record without "equipment" yields an empty array and an item without "type" yields -1, so
  // both are passed over instead of throwing.
  for (const auto& record : definitions["container"])
    for (const auto& item : record.value("equipment", nlohmann::json::array()))
      if (item.value("type", -1) == static_cast<int>(CL::Equipment::EquipmentType::Taro))
        cards.push_back(item["id"]);
  // With an empty list the loops below would check nothing and the test would pass.
  ASSERT_GE(cards.size(), 2u);
  for (const auto& id : cards) Give(id);
  ASSERT_NO_FATAL_FAILURE(OpenDeck());
  for (const auto* button : Deck().CollectedCardsButtons()) {
    const auto& info = Deck().CardOf(*button)->Info;
    const auto* icon = Ui().Get(CardPath(info) + "/card/icon").Get<Engine::Ui::Image>();
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->Sprite().empty())
        << info.State->ID << " (icon " << info.Data->Icon() << ") shows no icon";
  }
}

TEST_F(TaroDeck, PlacesOpenByLevelSubscriptionAndBoughtPass) {
  // Level 4 lies between the first two places, which open at 3 and 5, so one refresh shows both an
  // open place and one locked by level.
  SetLevel(kDeckLevel - 1);
  ASSERT_NO_FATAL_FAILURE(OpenInventory());
  Layout().RefreshAndShowCards();  // the button is hidden below the deck's level; the places are not
  const std::string slot2 = kRoot + "/slots/slot2";
  EXPECT_TRUE(Up(kRoot + "/slots/slot1/available")) << "the first place opens at level 3";
  EXPECT_TRUE(Up(slot2 + "/level")) << "the second at level 5";
  EXPECT_EQ(Ui().Text(slot2 + "/level/text"), "Level 5");
  EXPECT_EQ(Slot(2).UnlockLevel(), 5);
  EXPECT_FALSE(Up(kRoot + "/slots/slot3/available"));
  EXPECT_TRUE(Up(kRoot + "/slots/slot3/subscription/subscriptionIcon")) << "no subscription";
  // The pointer is kept to be compared after the next refresh. The same address then shows that
  // the icon was reused and not built again.
  const Engine::Ui::Element* icon = Slot(3).SubscriptionIcon();
  EXPECT_TRUE(Up(kRoot + "/slots/slot4/battlePass")) << "no bought battle pass";
  EXPECT_FALSE(Up(kRoot + "/slots/slot4/level")) << "a premium place shows no level lock";
  EXPECT_EQ(Deck().UnlockedSlots().size(), 1u);

  SetLevel(kDeckLevel);
  // Raising the level is followed by an explicit refresh, because the inventory is not shown anew
  // here. The open places go from one to two, and the two premium places stay closed at any level.
  Layout().RefreshCards();
  EXPECT_TRUE(Up(slot2 + "/available")) << "exactly at its level";
  EXPECT_EQ(Slot(3).SubscriptionIcon(), icon) << "the icon is made once";
  EXPECT_EQ(Deck().UnlockedSlots().size(), 2u);
}

TEST_F(TaroDeck, WearingFillsTheFirstFreeOpenPlaceThenAsksForTheOneToReplace) {
  SetLevel(kDeckLevel);
  const auto first = Give("taro_flames_common");
  const auto second = Give("taro_frost_common");
  const auto third = Give("taro_storm_common");
  // The recorder has to be listening before the first card is worn, since the count at the end
  // includes that event.
  EventRecorder<CL::ResistSystem::TaroCardEquippedEvent> equipped(*game_->Host().Bus());
  ASSERT_NO_FATAL_FAILURE(OpenDeck());
  ASSERT_NO_FATAL_FAILURE(PanelClick(first, "equip"));
  ASSERT_NO_FATAL_FAILURE(PanelClick(second, "equip"));
  EXPECT_EQ(PlaceOf(first), EquipmentPlace::Card1);
  EXPECT_EQ(PlaceOf(second), EquipmentPlace::Card2);
  // Places 1 and 2 are taken, and 3 and 4 are closed. The tap therefore wears nothing yet; it only
  // starts the choice, with the grid hidden and a replace button on each open place.
  ASSERT_NO_FATAL_FAILURE(PanelClick(third, "equip"));
  EXPECT_EQ(PlaceOf(third), EquipmentPlace::None);
  ASSERT_TRUE(Deck().InReplacement());
  EXPECT_TRUE(Up(kRoot + "/replacement/root/card"));
  EXPECT_FALSE(Up(kRoot + "/deckCards"));
  EXPECT_TRUE(Up(kRoot + "/slots/slot1/replaceButton"));
  EXPECT_TRUE(Up(kRoot + "/slots/slot2/replaceButton"));
  EXPECT_FALSE(Up(kRoot + "/slots/slot3/replaceButton")) << "a closed place takes no pick";
  // The pick finishes the waiting equip: the third card goes into place 1 and the first one
  // returns to the collection.
  ASSERT_TRUE(Ui().Click(kRoot + "/slots/slot1/replaceButton"));
  game_->Run(2);
  EXPECT_EQ(PlaceOf(third), EquipmentPlace::Card1);
  EXPECT_EQ(PlaceOf(first), EquipmentPlace::None);
  EXPECT_FALSE(Deck().InReplacement());
  EXPECT_TRUE(Up(kRoot + "/deckCards"));
  EXPECT_FALSE(Up(kRoot + "/slots/slot2/replaceButton"));
  // One event for each card put on, including the replacement. Starting the choice raises none, or
  // there would be four.
  ASSERT_EQ(equipped.Of<CL::ResistSystem::TaroCardEquippedEvent>().size(), 3u);
  EXPECT_EQ(equipped.Of<CL::ResistSystem::TaroCardEquippedEvent>()[2].Id, "taro_storm_common");
}

TEST_F(TaroDeck, WithNoOpenPlaceTheEquipButtonTakesNoTap) {
  // Level 1 is below the first place's level of 3, so no place is open. The tarot button is hidden
  // as well, which is why the deck is shown through the layout controller.
  SetLevel(1);
  const auto card = Give("taro_flames_common");
  ASSERT_NO_FATAL_FAILURE(OpenInventory());
  Layout().RefreshAndShowCards();
  ASSERT_TRUE(Deck().UnlockedSlots().empty());
  EXPECT_FALSE(Ui().Interactable(CardPath(card) + "/infoPanel/equip"));
  // Goes past the disabled button straight to the deck. Equip itself must refuse here: without a
  // free place it would ask which card to replace, and no open place could ever answer.
  Deck().Equip(*Deck().CardOf(Card(card)), Card(card).View());
  EXPECT_FALSE(Deck().InReplacement()) << "no replacement that could never finish";
}

TEST_F(TaroDeck, ClosingTheDeckCancelsAReplacementSoALaterPickEquipsNothingStale) {
  SetLevel(kDeckLevel);
  const auto first = Give("taro_flames_common");
  const auto second = Give("taro_frost_common");
  const auto third = Give("taro_storm_common");
  const auto equipment = Service<CL::Equipment::EquipmentManager>();
  // Both open places are filled through the manager before the deck opens, so the first tap on
  // Equip already leads to a replacement.
  equipment->Equip(first, EquipmentPlace::Card1);
  equipment->Equip(second, EquipmentPlace::Card2);
  ASSERT_NO_FATAL_FAILURE(OpenDeck());
  ASSERT_NO_FATAL_FAILURE(PanelClick(third, "equip"));
  ASSERT_TRUE(Deck().InReplacement());
  ASSERT_NO_FATAL_FAILURE(CloseDeck());
  EXPECT_FALSE(Deck().InReplacement());
  ASSERT_TRUE(Ui().Click(kButton));
  game_->Run(2);
  EXPECT_FALSE(Up(kRoot + "/replacement/root"));
  EXPECT_TRUE(Up(kRoot + "/deckCards"));
  EXPECT_FALSE(Up(kRoot + "/slots/slot1/replaceButton"));
  // The replace button is hidden by now and cannot be tapped, so the slot's click signal is raised
  // directly. It would still wear the third card if the cancelled choice had left its card or its
  // listener behind.
  Slot(1).OnClicked.Emit(&Slot(1));
  game_->Run(1);
  EXPECT_EQ(PlaceOf(first), EquipmentPlace::Card1) << "the abandoned pick equipped nothing";
  EXPECT_EQ(PlaceOf(third), EquipmentPlace::None);
}

TEST_F(TaroDeck, EveryChangeOfAFrameMakesOneRebuildOnlyWhileTheDeckIsOpen) {
  SetLevel(kDeckLevel);
  const auto first = Give("taro_flames_common");
  const auto second = Give("taro_frost_common");
  const auto equipment = Service<CL::Equipment::EquipmentManager>();
  ASSERT_NO_FATAL_FAILURE(OpenDeck());
  // Opening builds the deck too, so the counts below are measured from here and not from zero.
  const int opened = Deck().RefreshCount();
  // Two rounds of three changes and one more after the loop make seven, all within one frame. They
  // end with both places empty, and the single rebuild has to show that final state.
  for (int i = 0; i < 2; ++i) {
    equipment->Equip(first, EquipmentPlace::Card1);
    equipment->Equip(second, EquipmentPlace::Card2);
    equipment->Unequip(EquipmentPlace::Card1);
  }
  equipment->Unequip(EquipmentPlace::Card2);
  EXPECT_EQ(Deck().RefreshCount(), opened) << "nothing is rebuilt inside the changes";
  game_->Run(1);
  EXPECT_EQ(Deck().RefreshCount(), opened + 1);
  ASSERT_NO_FATAL_FAILURE(CloseDeck());
  equipment->Equip(first, EquipmentPlace::Card1);
  game_->Run(2);
  EXPECT_EQ(Deck().RefreshCount(), opened + 1) << "a closed deck is not rebuilt";
}

TEST_F(TaroDeck, TakingOffAndEnhancingGoThroughTheRulesAndTheDeckFollows) {
  SetLevel(kDeckLevel);
  Give("taro_flames_common");
  Give("taro_flames_common");
  SetSoft(1000);
  ASSERT_NO_FATAL_FAILURE(OpenDeck());
  ASSERT_TRUE(Ui().Click(CardPath(Shown("taro_flames_common")) + "/upgradeButton"));
  game_->Run(2);
  const auto inventory = Service<CL::Inventory::InventoryManager>();
  // Enhancing uses up both common copies and the whole 1000 and leaves one rare card, so the grid
  // goes down to a single button.
  EXPECT_EQ(inventory->ItemCount("taro_flames_common"), 0);
  EXPECT_EQ(inventory->ItemCount("taro_flames_rare"), 1);
  EXPECT_EQ(Service<CL::Currency::CurrencyManager>()->GetCurrencyAmount(CurrencyType::Soft), 0);
  ASSERT_EQ(Deck().CollectedCardsButtons().size(), 1u);
  // The rare card is a new entry with its own UniqueID. It has to be taken from the deck, since no
  // earlier entry leads to it.
  const auto rare = Deck().CardOf(*Deck().CollectedCardsButtons()[0])->Info;
  EXPECT_EQ(Deck().CardOf(*Deck().CollectedCardsButtons()[0])->NextRareness, TaroCardRareness::Epic);
  ASSERT_NO_FATAL_FAILURE(PanelClick(rare, "equip"));
  ASSERT_EQ(PlaceOf(rare), EquipmentPlace::Card1);
  ASSERT_NO_FATAL_FAILURE(PanelClick(rare, "unequip"));
  EXPECT_EQ(PlaceOf(rare), EquipmentPlace::None);
  EXPECT_TRUE(CardPath(rare).find(kGrid) == 0) << "back in the grid";
}

TEST_F(TaroDeck, AtTheHighestRarityTheCardShowsMaxAndCarriesItsOwnRarenessAsTheNext) {
  SetLevel(kDeckLevel);
  const auto card = Give("taro_storm_epic");
  ASSERT_NO_FATAL_FAILURE(OpenDeck());
  // The deck fed a card whose row is the last of the table.
  auto deck = Service<CL::TaroCards::TaroCardsManager>()->GetCardsDict(false);
  ASSERT_EQ(deck.size(), 1u);
  // The table's last row is imitated by giving the card an epic row and no next one. Passing this
  // list straight to RefreshCards bypasses what the manager would supply.
  deck[0].second.UpgradeData = SL::TaroCards::TaroUpgradeData{TaroCardRareness::Epic, 0, 0};
  deck[0].second.NextUpgradeData.reset();
  Deck().RefreshCards({}, deck);
  game_->Run(2);  // the old cards are freed at the end of the frame
  const std::string path = CardPath(card);
  ASSERT_NE(Deck().CardOf(Card(card)), nullptr);
  EXPECT_EQ(Deck().CardOf(Card(card))->NextRareness, TaroCardRareness::Epic);
  EXPECT_TRUE(Up(path + "/card/maxText"));
  EXPECT_FALSE(Up(path + "/card/progress/text"));
  EXPECT_FALSE(Up(path + "/upgradeButton"));
  OpenInfo(card);
  EXPECT_TRUE(Up(InfoPath() + "/box/defaultText"));
  EXPECT_FALSE(Up(InfoPath() + "/box/cost"));
  EXPECT_FALSE(Up(InfoPath() + "/box/afterBuff"));
  EXPECT_FALSE(Ui().Interactable(InfoPath() + "/box/enhance"));
  EXPECT_EQ(Ui().Text(InfoPath() + "/box/startPercents"), "20%");
  // The part with the later buff is hidden, yet its text is still filled in. Without a next row
  // the card's own rareness is used, so both numbers agree.
  EXPECT_EQ(Ui().Text(InfoPath() + "/box/afterBuff/finalPercents"), "20%")
      << "the same rareness, the same buff";
}

TEST_F(TaroDeck, TheEndOfAnUnboughtBattlePassTakesOffItsPlacesCardsEvenWithTheDeckClosed) {
  SetLevel(kDeckLevel);
  const auto pass = Give("taro_frost_rare");
  const auto level = Give("taro_flames_rare");
  const auto equipment = Service<CL::Equipment::EquipmentManager>();
  ASSERT_NO_FATAL_FAILURE(OpenDeck());
  // The deck is opened once and closed again, so the count taken below belongs to a built deck
  // that is no longer showing.
  ASSERT_NO_FATAL_FAILURE(CloseDeck());
  equipment->Equip(pass, EquipmentPlace::Card4);
  // A second card in a place opened by level serves as the comparison: the end of the pass may
  // empty place 4 only.
  equipment->Equip(level, EquipmentPlace::Card1);
  const int before = Deck().RefreshCount();
  game_->Host().Bus()->PushEvent(CL::BattlePass::Events::BattlePassFinishedEvent{});
  game_->Run(2);
  EXPECT_EQ(PlaceOf(pass), EquipmentPlace::None);
  EXPECT_EQ(PlaceOf(level), EquipmentPlace::Card1);
  EXPECT_EQ(Deck().RefreshCount(), before) << "a closed deck waits for its next opening";
}

TEST_F(TaroDeck, ACardWornWhereTheDeckHasNoPlaceIsShownWornAmongTheCollected) {
  SetLevel(kDeckLevel);
  const auto card = Give("taro_frost_rare");
  // The deck has four slots, so a card in place 7 fits none of them. It must turn up in the grid,
  // but with Take off in its panel, or the player could not reach it.
  Service<CL::Equipment::EquipmentManager>()->Equip(card, EquipmentPlace::Card7);
  ASSERT_EQ(PlaceOf(card), EquipmentPlace::Card7);
  ASSERT_NO_FATAL_FAILURE(OpenDeck());
  EXPECT_EQ(CardPath(card), kGrid + "/" + card.State->UniqueID);
  ASSERT_NO_FATAL_FAILURE(PanelClick(card, "unequip"));
  EXPECT_EQ(PlaceOf(card), EquipmentPlace::None) << "it can still be taken off";
}

TEST_F(TaroDeck, EndingTheGameWithTheDeckOpenFreesTheSaveStoreAndTheBus) {
  SetLevel(kDeckLevel);
  ASSERT_NO_FATAL_FAILURE(OpenDeck());
  // Weak pointers watch the store and the bus without keeping them alive. They must be taken
  // before the reset, as the host is gone afterwards.
  const std::weak_ptr<SL::Loader::Saves::PerFileStateProvider> store = game_->Host().Core().StateProvider();
  const std::weak_ptr<CL::Events::EventManager> bus = game_->Host().Bus();
  // The game ends with the deck's widgets still open. A listener or a cycle of shared pointers
  // left by them would keep one of the two objects alive, and its pointer would not expire.
  game_.reset();
  EXPECT_TRUE(store.expired()) << "the store, and with it its writer thread, outlives the game";
  EXPECT_TRUE(bus.expired());
}

// ---- the legend ---------------------------------------------------------------------------------------

TEST_F(TaroDeck, TheLegendPagesThroughItsCardsAndTheirPopUpsAreReadOnly) {
  SetLevel(kDeckLevel);
  ASSERT_NO_FATAL_FAILURE(OpenDeck());
  ASSERT_TRUE(Ui().Click(kRoot + "/legendButton"));
  ASSERT_TRUE(Up(kLegend));
  game_->Run(2);
  Screen::TaroCardsLegendView& legend = *Layout().Legend();
  auto& pages = *legend.ScrollView();
  EXPECT_EQ(pages.ChildCount, 3);
  EXPECT_FALSE(Up(kLegend + "/previous")) << "the first page";
  EXPECT_TRUE(Up(kLegend + "/next"));
  // The look list of the first page supplies the expected background for each rarity, so the test
  // follows the content and does not name sprites itself.
  const auto& looks = legend.PageView(0)->SettingsList();
  const auto background = [&](TaroCardRareness rareness) {
    for (const auto& look : looks)
      if (look.Rareness() == rareness) return look.Background();
    return std::string();
  };
  const std::string page = kLegend + "/pages/Content/page";
  EXPECT_EQ(Ui().Sprite(page + "0/card/background"), background(TaroCardRareness::Epic))
      << "taro_flames_epic";
  EXPECT_EQ(Ui().Sprite(page + "1/card/background"), background(TaroCardRareness::Rare)) << "taro_frost_rare";
  EXPECT_EQ(Ui().Sprite(page + "2/card/background"), background(TaroCardRareness::Common))
      << "taro_storm_common";
  EXPECT_TRUE(Up(page + "0/card/maxText"));
  ASSERT_TRUE(Ui().Click(kLegend + "/next"));
  ASSERT_TRUE(Ui().Click(kLegend + "/next"));
  // The second tap comes before the scroll from the first has run. Both must count, and after
  // these frames the selection has moved from page 0 to page 2.
  game_->Run(30);
  EXPECT_EQ(pages.Select, 2);
  EXPECT_TRUE(Up(kLegend + "/previous"));
  EXPECT_FALSE(Up(kLegend + "/next")) << "the last page";

  ASSERT_TRUE(Ui().Click(page + "2/infoButton"));
  SL::TaroCards::TaroCardInfoWindow* window = legend.OpenInfoWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(game_->RunUntil([&] { return window->IsShownNow(); }, 120));
  const std::string info = kLegend + "/taroCardInfoWindow/box";
  for (const char* button : {"equip", "unequip", "enhance"}) EXPECT_FALSE(Up(info + "/" + button)) << button;
  EXPECT_EQ(Ui().Text(info + "/startPercents"), "7.5%");
  // The legend shows a card without a next rarity, so both percentages are the common storm card's
  // own, and the default text stands where a price would be.
  EXPECT_EQ(Ui().Text(info + "/afterBuff/finalPercents"), "7.5%");
  EXPECT_TRUE(Up(info + "/defaultText"));
}

TEST_F(TaroDeck, ALegendIdWithoutACardDropsOutAndTheLaterCardsMoveUp) {
  SetLevel(kDeckLevel);
  ASSERT_NO_FATAL_FAILURE(OpenInventory());
  Screen::TaroCardsLegendView& legend = *Layout().Legend();
  // The unknown id in the middle leaves no gap: three ids give two cards, so the storm card lands
  // on page 1 and not on page 2.
  const auto cards = Service<CL::TaroCards::TaroCardsManager>()->GetCardsDataByIds(
      {"taro_frost_rare", "no_such_card", "taro_storm_common"});
  legend.FillCards(nullptr, cards);
  // Works backwards from the sprite on a page to the rareness whose look uses it. The result is -1
  // when no look matches, so a page left unfilled fails the comparison.
  const auto rarenessShown = [&](size_t page) {
    const std::string sprite =
        Ui().Sprite(kLegend + "/pages/Content/page" + std::to_string(page) + "/card/background");
    for (const auto& look : legend.PageView(page)->SettingsList())
      if (look.Background() == sprite) return static_cast<int>(look.Rareness());
    return -1;
  };
  EXPECT_EQ(rarenessShown(0), static_cast<int>(TaroCardRareness::Rare));
  EXPECT_EQ(rarenessShown(1), static_cast<int>(TaroCardRareness::Common)) << "moved up one page";
}

// ---- a played round -----------------------------------------------------------------------------------

TEST_F(TaroDeck, APlayedRoundStaysAfterARestart) {
  SetLevel(kDeckLevel);
  Give("taro_flames_common");
  Give("taro_flames_common");
  const auto frost = Give("taro_frost_common");
  const auto storm = Give("taro_storm_common");
  // Enough for exactly one enhancement at 1000. The 500 left over is checked before the restart
  // and again after it.
  SetSoft(1500);
  ASSERT_NO_FATAL_FAILURE(OpenDeck());
  const auto flames = Shown("taro_flames_common");
  ASSERT_NO_FATAL_FAILURE(PanelClick(flames, "equip"));
  ASSERT_NO_FATAL_FAILURE(PanelClick(frost, "equip"));
  // Flames and frost hold the two open places, so storm has to ask. Picking slot 1 sends flames
  // back to the grid, where it can be enhanced.
  ASSERT_NO_FATAL_FAILURE(PanelClick(storm, "equip"));
  ASSERT_TRUE(Ui().Click(kRoot + "/slots/slot1/replaceButton"));
  game_->Run(2);
  ASSERT_EQ(PlaceOf(storm), EquipmentPlace::Card1);
  // The flames card, back in the grid with its copy, enhanced.
  ASSERT_TRUE(Ui().Click(CardPath(Shown("taro_flames_common")) + "/upgradeButton"));
  game_->Run(2);
  const auto inventory = Service<CL::Inventory::InventoryManager>();
  ASSERT_EQ(inventory->ItemCount("taro_flames_rare"), 1);
  ASSERT_NO_FATAL_FAILURE(PanelClick(frost, "unequip"));
  ASSERT_EQ(PlaceOf(frost), EquipmentPlace::None);
  // Storm holds place 1, so frost returns to the place it has just left.
  ASSERT_NO_FATAL_FAILURE(PanelClick(frost, "equip"));
  // Only the rare flames card remains in the grid, as the other two are worn and the common copies
  // are spent. Both places are full, so the tap starts a replacement, which closing the deck must
  // drop before the state is saved.
  ASSERT_NO_FATAL_FAILURE(PanelClick(Deck().CardOf(*Deck().CollectedCardsButtons().back())->Info, "equip"));
  ASSERT_TRUE(Deck().InReplacement());
  ASSERT_NO_FATAL_FAILURE(CloseDeck());
  ASSERT_TRUE(Ui().Click(kButton));
  game_->Run(2);
  EXPECT_FALSE(Deck().InReplacement());
  EXPECT_FALSE(Up(kRoot + "/slots/slot1/replaceButton")) << "no stale pick";
  ASSERT_NO_FATAL_FAILURE(CloseDeck());
  ASSERT_TRUE(Ui().Click(kPanel + "/closeButton"));
  game_->Run(2);

  // Places and card ids are copied into strings, so the comparison after the restart does not
  // depend on entries of the game that ended. The lists are compared in order, so the order of the
  // cards has to survive too.
  std::vector<std::pair<std::string, std::string>> worn;
  for (const auto& [place, item] : Service<CL::Equipment::EquipmentManager>()->GetEquipedItems())
    worn.emplace_back(std::string(TW::RH::Common::EnumToString(place)), item.State->ID);
  std::vector<std::string> cards;
  for (const auto& [card, info] : Service<CL::TaroCards::TaroCardsManager>()->GetCardsData())
    cards.push_back(card.State->ID);
  const int64_t soft = Service<CL::Currency::CurrencyManager>()->GetCurrencyAmount(CurrencyType::Soft);
  EXPECT_EQ(soft, 500);

  game_->Restart();
  // The restarted game must reach its stage before its services are read, just as in SetUp.
  ASSERT_NO_FATAL_FAILURE(game_->WaitForStage());
  std::vector<std::pair<std::string, std::string>> wornAgain;
  for (const auto& [place, item] : Service<CL::Equipment::EquipmentManager>()->GetEquipedItems())
    wornAgain.emplace_back(std::string(TW::RH::Common::EnumToString(place)), item.State->ID);
  std::vector<std::string> cardsAgain;
  for (const auto& [card, info] : Service<CL::TaroCards::TaroCardsManager>()->GetCardsData())
    cardsAgain.push_back(card.State->ID);
  EXPECT_EQ(wornAgain, worn);
  EXPECT_EQ(cardsAgain, cards);
  EXPECT_EQ(Service<CL::Currency::CurrencyManager>()->GetCurrencyAmount(CurrencyType::Soft), soft);
}

}  // namespace
}  // namespace TW::RH::Tests::TaroCards
