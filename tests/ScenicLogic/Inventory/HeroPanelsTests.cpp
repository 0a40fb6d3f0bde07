// The inventory's hero panels in the played game, headless: the hero selection reached from the heroes
// button (the cards and their single choice, the chosen hero's details, buying, claiming and taking a hero
// into battle, refusals), the hero upgrade (prices, level rewards, the player-level rule, the camera's
// backdrop, the back key) and the skins (the one action button per skin, previews, store purchases), and a
// played round that a restart keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Characteristics/CharacteristicsManager.h"
#include "CoreLogic/Characters/CharactersEvents.h"
#include "CoreLogic/Characters/Progression.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Heroes/Events/HeroesEvents.h"
#include "CoreLogic/Heroes/HeroesManager.h"
#include "CoreLogic/Heroes/HeroesSkinsManager.h"
#include "CoreLogic/Shop/IAPManager.h"
#include "CoreLogic/Shop/LocalStore.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "EventRecorder.h"
#include "HeadlessGame.h"
#include "RulesLogSink.h"
#include "ScenicLogic/Battle/Player/Events/PlayerEvents.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpWindowTrigger.h"
#include "ScenicLogic/GameCore.h"
#include "ScenicLogic/GameCoreExtensions.h"
#include "ScenicLogic/Localization/LocalizationKeys.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/Characters/MetaHeroController.h"
#include "ScenicLogic/Meta/IMetaScreenData.h"
#include "ScenicLogic/Meta/Inventory/CharacterSelect/CharacterSelectLayoutController.h"
#include "ScenicLogic/Meta/Inventory/CharacterSelect/HeroInfoController.h"
#include "ScenicLogic/Meta/Inventory/CharacterSelect/HeroUpgradeLayoutController.h"
#include "ScenicLogic/Meta/Inventory/InventoryCameraController.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/CharacterSelect/CharacterSelectEvents.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/Events/InventoryScreenEvents.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/HeroesSkins/HeroesSkinsLayoutController.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/HeroesSkins/HeroesSkinsSelectorController.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::HeroPanels {
namespace {

namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
namespace Select = SL::Meta::Inventory::CharacterSelect;
namespace Skins = SL::Meta::UI::Screens::InventoryScreen::HeroesSkins;
using CL::Currency::CurrencyType;
using CL::Heroes::HeroPriceKind;
using CL::Heroes::Events::HeroChangedEvent;
using SL::Meta::UI::Screens::InventoryScreen::CharacterSelect::HeroGlobalChangedEvent;

const std::string kInventory = Tests::WindowPaths::InventoryBattleWindow::kWindow;
const std::string kHeroesButton = kInventory + "/Panel/equipmentLayout/heroesButton";
const std::string kSelection = kInventory + "/heroSelection";
// Ends in a slash, unlike the paths around it, because CardOf appends a card's object name
// directly.
const std::string kCards = kSelection + "/heroes/list/";
const std::string kHeroInfo = kSelection + "/info";
const std::string kHeroButtons = kSelection + "/buttons";
const std::string kUpgrade = kSelection + "/upgrade";
const std::string kSkins = kSelection + "/skins";
const std::string kSkinButtons = kSkins + "/buttons";
const std::string kInventoryHudButton = Tests::WindowPaths::BattleHud::kInventoryButton;
// The green part that follows a stat, with its leading space. It is filled through fmt::runtime; a
// gain of 15 gives " (<color=#60a928>+15</color>)".
constexpr const char* kGain = " (<color=#60a928>+{}</color>)";

// Puts a hero's price kind back as the definitions have it.
class PriceKindOverride {
 public:
  // Writes through a const reference into the price data the game itself reads, so the change is
  // seen by the rules and the panels at once. The member order matters: price_ is bound first,
  // then kept_ copies the whole record before the kind is changed.
  PriceKindOverride(const CL::Heroes::HeroPriceData& price, HeroPriceKind kind)
      : price_(const_cast<CL::Heroes::HeroPriceData&>(price)), kept_(price_) {
    price_.PriceKind = kind;
  }
  // Restores the whole record and not just the kind, so chapter, stage or level values set through
  // Price() are undone as well.
  ~PriceKindOverride() { price_ = kept_; }
  // Not copyable: two copies would both write back on destruction, and the later one could undo a
  // newer override.
  PriceKindOverride(const PriceKindOverride&) = delete;
  PriceKindOverride& operator=(const PriceKindOverride&) = delete;
  CL::Heroes::HeroPriceData& Price() { return price_; }

 private:
  CL::Heroes::HeroPriceData& price_;
  CL::Heroes::HeroPriceData kept_;
};

// Gives each test a headless game of its own and the helpers to drive it by element paths. Taps go
// through the UI driver, results are read from the UI and from the rules' managers, and a helper
// that moves through the panels uses fatal checks, so callers wrap it in ASSERT_NO_FATAL_FAILURE
// to stop with it.
class HeroPanels : public ::testing::Test {
 protected:
  // A fatal check inside a called function ends just that function; the wrapper ends SetUp too,
  // and the test body is then skipped.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(game_->WaitForStage()); }
  // A battle reload a test started ("To battle", a hero bought from his skins) ends before the game goes.
  void TearDown() override { game_->Run(300); }

  // Built anew on each call from the game's present host, as are the service lookups below, so no
  // helper holds on to an object across Restart().
  [[nodiscard]] Engine::Ui::UiTestDriver Ui() const { return Engine::Ui::UiTestDriver(game_->Host().Ui()); }
  // Exists is asked first, so a path that is not in the tree reads as "not up" and IsActive is not
  // asked about it.
  [[nodiscard]] bool Up(const std::string& path) const { return Ui().Exists(path) && Ui().IsActive(path); }
  [[nodiscard]] bool Interactable(const std::string& path) const { return Ui().Interactable(path); }
  [[nodiscard]] std::string Text(const std::string& path) const { return Ui().Text(path); }
  [[nodiscard]] std::shared_ptr<CL::Heroes::HeroesManager> Heroes() const {
    return Service<CL::Heroes::HeroesManager>();
  }
  [[nodiscard]] std::shared_ptr<CL::Heroes::HeroesSkinsManager> SkinsRules() const {
    return Service<CL::Heroes::HeroesSkinsManager>();
  }
  [[nodiscard]] std::shared_ptr<CL::Currency::CurrencyManager> Wallet() const {
    return Service<CL::Currency::CurrencyManager>();
  }
  // Dereferences what the path yields, so the inventory with its hero selection must have been
  // opened before this is called.
  [[nodiscard]] Select::CharacterSelectLayoutController& Selection() const {
    return *Ui().Get(kSelection).Get<Select::CharacterSelectLayoutController>();
  }
  [[nodiscard]] Skins::HeroesSkinsLayoutController& SkinsPanel() const {
    return *Ui().Get(kSkins).Get<Skins::HeroesSkinsLayoutController>();
  }
  [[nodiscard]] std::shared_ptr<CL::Shop::LocalStore> Store() const {
    return SL::GameCoreExtensions::IAPManager(game_->Host().Core())->Store();
  }
  [[nodiscard]] const CL::Heroes::HeroPriceData& Price(const std::string& hero) const {
    return Heroes()->GetPriceData(hero);
  }
  // The card that shows this hero.
  [[nodiscard]] std::string CardOf(const std::string& hero) const {
    // Lists reuse their cards and hide the surplus, so a card counts when it is active and carries
    // the id; the id alone is not enough.
    for (const auto* card : Selection().Selector()->Views())
      if (card->Owner().ActiveSelf() && card->Id() == hero) return kCards + card->Owner().Name();
    // ASSERT cannot be used in a function that returns a value, so the failure is recorded and a
    // path that names no real card is returned; the tap or lookup that follows then fails on its
    // own.
    ADD_FAILURE() << "no card shows " << hero;
    return kCards + "none";
  }
  [[nodiscard]] std::string SkinCardOf(const std::string& skin) const {
    for (const auto* card : SkinsPanel().Selector()->Views())
      if (card->Owner().ActiveSelf() && card->Id() == skin)
        return kSkins + "/skins/list/" + card->Owner().Name();
    ADD_FAILURE() << "no card shows " << skin;
    return kSkins + "/skins/list/none";
  }
  void SetWallet(CurrencyType type, int64_t amount) const {
    // Reaches the exact amount through the ordinary spend and add calls by applying the
    // difference. With 3600 held and 100 wanted, 3500 are spent; with 2 held and 100 wanted, 98
    // are added; an equal amount does nothing.
    const int64_t held = Wallet()->GetCurrencyAmount(type);
    if (held > amount) ASSERT_TRUE(Wallet()->TryToSpendCurrency(type, held - amount));
    if (held < amount) Wallet()->AddCurrencyAmount(type, amount - held);
  }
  void SetPlayerLevel(int32_t level) const {
    // Sets the player's level directly, without earning it. The upgrade's rule compares a hero's
    // level with this one.
    Service<CL::BattleLogic::BattleManager>()->Progression()->SetLevel(level);
  }

  // From the HUD's bag to the heroes button; the chosen card has finished growing.
  void OpenSelection() {
    ASSERT_TRUE(Ui().Click(kInventoryHudButton)) << "the HUD button takes no tap";
    // The window does not appear within the tap itself, so the game runs until the heroes button
    // is up.
    ASSERT_TRUE(game_->RunUntil([&] { return Up(kHeroesButton); })) << "the inventory never opened";
    game_->Run(2);
    ASSERT_TRUE(Ui().Click(kHeroesButton));
    ASSERT_TRUE(Up(kSelection)) << "the heroes button opens the hero selection";
    // The time the chosen card needs to finish growing; without it a scale read right after
    // opening could be caught on the way to 1.1.
    game_->Run(20);
  }
  // Taps and then lets the game run on for 20 steps, so that whatever the tap started has settled
  // before the next check. A path that takes no click is a fatal failure naming that path.
  void Tap(const std::string& path) {
    ASSERT_TRUE(Ui().Click(path)) << path;
    game_->Run(20);
  }
  // Needs the hero selection open. The hero's card is tapped first because the skins button
  // belongs to the hero being browsed, and it must be showing for him.
  void OpenSkinsOf(const std::string& hero) {
    ASSERT_NO_FATAL_FAILURE(Tap(CardOf(hero)));
    ASSERT_TRUE(Up(kHeroButtons + "/skinsButton")) << hero << " has skins";
    ASSERT_NO_FATAL_FAILURE(Tap(kHeroButtons + "/skinsButton"));
    ASSERT_TRUE(SkinsPanel().IsShown());
  }
  void ChooseSkin(const std::string& skin) { ASSERT_NO_FATAL_FAILURE(Tap(SkinCardOf(skin))); }
  // The one skin button shown, by its name.
  [[nodiscard]] std::string SkinButtonShown() const {
    // Visible names are joined with "+", so two buttons shown together give
    // "buyHeroButton+selectButton" and none gives "". Comparing with one plain name therefore
    // proves that this button shows and the other two do not.
    std::string shown;
    for (const char* name : {"buyHeroButton", "buySkinButton", "selectButton"})
      if (Up(kSkinButtons + "/" + name)) shown += (shown.empty() ? "" : "+") + std::string(name);
    return shown;
  }
  [[nodiscard]] std::vector<std::string> ModelsShown() const {
    std::vector<SL::Meta::Characters::MetaHeroController*> models;
    game_->Host().World().FindObjectsOfType(models, true);
    // Written as hero id, dash, skin id, for example "hero_1-hero_1_default". Inactive models are
    // left out, so comparing with a one-element list also proves that no second model is showing.
    std::vector<std::string> shown;
    for (const auto* model : models)
      if (model->GetGameObject().ActiveSelf()) shown.push_back(model->Id() + "-" + model->SkinId());
    return shown;
  }
  [[nodiscard]] std::string Tr(std::string_view key) const {
    return Service<SL::Localization::LocalizationManager>()->GetTranslation(key);
  }

  // Made along with the fixture, before SetUp runs, so every test starts from a new game.
  std::unique_ptr<HeadlessGame> game_ = std::make_unique<HeadlessGame>();
};

// ---- the list of cards ------------------------------------------------------------------------------

TEST_F(HeroPanels, EveryFillReusesItsCardsAndEndsWithOneSelectionOfItsFirstChoice) {
  ASSERT_NO_FATAL_FAILURE(OpenSelection());
  ASSERT_NO_FATAL_FAILURE(OpenSkinsOf("hero_1"));
  Skins::HeroesSkinsSelectorController& list = *SkinsPanel().Selector();
  std::vector<std::string> selected;
  // Connected after the skins panel has opened, so the selection made by that opening is not
  // recorded.
  const auto connection = list.OnSelect.Connect([&](const std::string& id) { selected.push_back(id); });
  const auto active = [&] {
    size_t count = 0;
    for (const auto* card : list.Views()) count += card->Owner().ActiveSelf() ? 1 : 0;
    return count;
  };
  // "cards" is the number of card objects that exist after a fill, "shown" the number of those
  // that are active.
  struct Fill {
    std::vector<std::string> items;
    std::string chosen;
    size_t cards;
    size_t shown;
  };
  // The order of the fills matters, since each one inherits the cards of the one before. Three
  // items make three cards; one item keeps three and shows one; four items add a fourth; two items
  // keep four and show two. The last fill leaves "c" on card 0 as the chosen one and "a" on card
  // 1, which the clicks below rely on.
  for (const Fill& fill : {Fill{{"a", "b", "c"}, "b", 3, 3}, Fill{{"a"}, "a", 3, 1},
                           Fill{{"a", "b", "c", "d"}, "d", 4, 4}, Fill{{"c", "a"}, "c", 4, 2}}) {
    SCOPED_TRACE(fill.chosen);
    selected.clear();
    // The ids name no real skin; the list takes them as plain strings.
    list.Set(fill.items, fill.chosen);
    EXPECT_EQ(list.Views().size(), fill.cards) << "missing cards are made, none is destroyed";
    EXPECT_EQ(active(), fill.shown) << "cards beyond the items are hidden";
    // Compared with a one-element list, so a second selection fails the check as surely as a wrong
    // one, even where the chosen item stays "a" or moves back to an earlier card.
    EXPECT_EQ(selected, std::vector<std::string>{fill.chosen}) << "exactly one selection per fill";
    EXPECT_EQ(list.SelectedItem(), fill.chosen);
    for (size_t i = 0; i < fill.items.size(); ++i) EXPECT_EQ(list.Views()[i]->Id(), fill.items[i]);
  }
  selected.clear();
  // Emits the card's own click signal, which skips the pointer and tests the list's handling
  // alone.
  list.Views()[0]->OnClick.Emit("c");
  EXPECT_TRUE(selected.empty()) << "a click on the chosen card does nothing";
  list.Views()[1]->OnClick.Emit("a");
  EXPECT_EQ(selected, std::vector<std::string>{"a"});
}

// ---- the hero selection -----------------------------------------------------------------------------

TEST_F(HeroPanels, OpeningChoosesTheCurrentHeroOnceAndClosingReturnsTheModelAndThePet) {
  // Recording starts before the selection opens, because the filling itself sends the first
  // events.
  EventRecorder<HeroChangedEvent, SL::Battle::Player::Events::SetPetVisibilityEvent> events(
      *game_->Host().Bus());
  ASSERT_EQ(Heroes()->CurrentHero(), "hero_1");
  ASSERT_NO_FATAL_FAILURE(OpenSelection());
  EXPECT_EQ(Selection().Selector()->SelectedItem(), "hero_1");
  EXPECT_EQ(events.Of<HeroChangedEvent>(), std::vector<HeroChangedEvent>{{"hero_1"}})
      << "one change for the filling";
  ASSERT_EQ(events.Of<SL::Battle::Player::Events::SetPetVisibilityEvent>().size(), 1u);
  EXPECT_FALSE(events.Of<SL::Battle::Player::Events::SetPetVisibilityEvent>()[0].IsVisible);
  // The paths are kept for the rest of the test; tapping another card changes the choice and
  // leaves each hero on his card.
  const std::string first = CardOf("hero_1");
  const std::string second = CardOf("hero_2");
  // The chosen card is drawn at 1.1 of its size, the others at 1.0. The reading relies on
  // OpenSelection having waited for the growth.
  EXPECT_FLOAT_EQ(Ui().Get(first).LocalScale().x, 1.1f);
  EXPECT_TRUE(Up(first + "/selection"));
  EXPECT_FALSE(Up(first + "/newNotification"));
  // Being chosen marks a hero as discovered, which is what removes his notification; hero_2 keeps
  // his until his card is tapped below.
  EXPECT_TRUE(Heroes()->GetHeroState("hero_1")->IsDiscovered);
  EXPECT_TRUE(Up(second + "/newNotification")) << "hero_2 not yet seen";
  // Read from the rules and not written as a number, so the "1/..." labels follow the definitions
  // if levels are added.
  const int32_t rows = Heroes()->GetHeroesMaxProgress();
  EXPECT_EQ(Text(first + "/levelLabel"), fmt::format("1/{}", rows));
  EXPECT_EQ(Ui().Sprite(first + "/heroIcon"), "Heroes/hero_1_default") << "the portrait of the worn skin";
  EXPECT_EQ(Ui().Sprite(first + "/frameIcon"), "Heroes/frame_hero_common");
  EXPECT_EQ(Ui().Sprite(second + "/frameIcon"), "Heroes/frame_hero_rare");
  EXPECT_EQ(ModelsShown(), std::vector<std::string>{"hero_1-hero_1_default"});

  // Tapping the chosen card sends nothing, so the count stays at the one event from opening; the
  // tap on the second card brings it to two.
  ASSERT_NO_FATAL_FAILURE(Tap(first));
  EXPECT_EQ(events.Of<HeroChangedEvent>().size(), 1u) << "the chosen card again changes nothing";
  ASSERT_NO_FATAL_FAILURE(Tap(second));
  EXPECT_EQ(events.Of<HeroChangedEvent>().back(), HeroChangedEvent{"hero_2"});
  EXPECT_EQ(events.Of<HeroChangedEvent>().size(), 2u);
  EXPECT_FLOAT_EQ(Ui().Get(first).LocalScale().x, 1.0f);
  EXPECT_FALSE(Up(first + "/selection"));
  EXPECT_FLOAT_EQ(Ui().Get(second).LocalScale().x, 1.1f);
  EXPECT_TRUE(Heroes()->GetHeroState("hero_2")->IsDiscovered);
  EXPECT_EQ(ModelsShown(), std::vector<std::string>{"hero_2-hero_2_default"})
      << "the model shows the hero browsed";
  // Browsing moves the model and the choice in the list, while the hero in battle changes through
  // the select button or the skins.
  EXPECT_EQ(Heroes()->CurrentHero(), "hero_1") << "browsing changes no hero";

  ASSERT_NO_FATAL_FAILURE(Tap(kSelection + "/closeButton"));
  EXPECT_FALSE(Up(kSelection));
  // Closing sends one more change naming the hero in battle, so that the model leaves hero_2, whom
  // the player was merely looking at.
  EXPECT_EQ(events.Of<HeroChangedEvent>().back(), HeroChangedEvent{"hero_1"}) << "back to the hero in battle";
  EXPECT_TRUE(events.Of<SL::Battle::Player::Events::SetPetVisibilityEvent>().back().IsVisible);
  EXPECT_EQ(ModelsShown(), std::vector<std::string>{"hero_1-hero_1_default"});
  EXPECT_TRUE(Up(kInventory + "/Panel")) << "the inventory stays";
}

// Reads the labels against values taken from the rules, first for an owned hero, then for one not
// owned, and finally feeds one stat view by hand to fix the text format itself.
TEST_F(HeroPanels, TheDetailsShowRoundedStatsWithTheNextLevelsGainAndTheKnownAbility) {
  ASSERT_NO_FATAL_FAILURE(OpenSelection());
  const auto characteristics = Service<CL::Characteristics::CharacteristicsManager>();
  const auto* next = Heroes()->GetNextLevelData("hero_1");
  ASSERT_NE(next, nullptr);
  // Rounds up and prints without a decimal part: 120.2 becomes 121 and reads "121".
  const auto whole = [](float value) { return fmt::format("{}", std::ceil(value)); };
  EXPECT_EQ(Text(kHeroInfo + "/titleLabel"), Tr("Hero_1_name"));
  EXPECT_EQ(Text(kHeroInfo + "/level/label"), fmt::format("1/{}", Heroes()->GetHeroesMaxProgress()));
  // The stat is rounded up before it is written, while the gain is the next level's Damage just as
  // the data holds it.
  EXPECT_EQ(Text(kHeroInfo + "/attack/label"),
            whole(characteristics->GetHeroDamage("hero_1")) + fmt::format(fmt::runtime(kGain), next->Damage));
  EXPECT_EQ(Text(kHeroInfo + "/health/label"),
            whole(characteristics->GetHeroHpBase("hero_1")) + fmt::format(fmt::runtime(kGain), next->Hp));
  EXPECT_EQ(Text(kHeroInfo + "/descriptionLabel"), Tr("Hero_1_description"));
  EXPECT_FALSE(Up(kHeroInfo + "/ability")) << "hero_1 has no default ability";

  ASSERT_NO_FATAL_FAILURE(Tap(CardOf("hero_2")));
  EXPECT_EQ(Text(kHeroInfo + "/titleLabel"), Tr("Hero_2_name"));
  EXPECT_EQ(Text(kHeroInfo + "/attack/label"), whole(characteristics->GetHeroDamage("hero_2")))
      << "a hero not owned shows no gain";
  ASSERT_TRUE(Up(kHeroInfo + "/ability"));
  EXPECT_EQ(Text(kHeroInfo + "/ability/descriptionLabel"), Tr("Hero_active_abilities_strength_info"));
  EXPECT_EQ(Ui().Sprite(kHeroInfo + "/ability/icon"), "Abilities/strength");

  // The stat line as the details write it: a whole attack with its green gain, or alone at the last level.
  Select::HeroMainStatViewController& attack = *Selection().Info()->AttackView();
  struct Case {
    float current;
    std::optional<float> gain;
    std::string text;
  };
  // The last case shows where the rounding happens: given 12.5 the view writes "12.5", so rounding
  // up is the work of whoever calls Set, here done by the std::ceil in the first two cases.
  for (const Case& c : {Case{std::ceil(120.2f), 15.0f, "121 (<color=#60a928>+15</color>)"},
                        Case{std::ceil(120.2f), {}, "121"}, Case{12.5f, {}, "12.5"}}) {
    // Two overloads are under test: the one with a gain adds the green part, the one without
    // leaves the number alone.
    if (c.gain)
      attack.Set(c.current, *c.gain, nullptr);
    else
      attack.Set(c.current, nullptr);
    EXPECT_EQ(Text(kHeroInfo + "/attack/label"), c.text);
  }
}

// Walks hero_2 through the price kinds and checks which face the buy button wears. Kinds with a
// price show the price block, with the soft or hard icon where it fits; the others show the simple
// face.
TEST_F(HeroPanels, TheBuyButtonShowsThePriceByItsKind) {
  ASSERT_NO_FATAL_FAILURE(OpenSelection());
  ASSERT_NO_FATAL_FAILURE(Tap(CardOf("hero_2")));
  EXPECT_TRUE(Up(kHeroButtons + "/buyButton"));
  EXPECT_FALSE(Up(kHeroButtons + "/selectButton")) << "a hero not owned is bought first";
  const std::string block = kHeroButtons + "/buyButton/priceBlock";
  struct Case {
    HeroPriceKind kind;
    bool priceShown;
    std::string price;
    bool soft;
    bool hard;
  };
  // Asked once, before any override is in place, and used as the expected text of the RealCurrency
  // case.
  const std::string store = Service<CL::Shop::ShopManager>()->GetCost(Price("hero_2"));
  // LevelProgress has to stay last: it leaves the simple face showing, and the unknown kind
  // further down is expected to leave that face as it was.
  for (const Case& c : {Case{HeroPriceKind::Soft, true, "3000", true, false},
                        Case{HeroPriceKind::Hard, true, "3000", false, true},
                        Case{HeroPriceKind::RealCurrency, true, store, false, false},
                        Case{HeroPriceKind::Free, false, "", false, false},
                        Case{HeroPriceKind::ChapterProgress, false, "", false, false},
                        Case{HeroPriceKind::LevelProgress, false, "", false, false}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    // Lives for one round of the loop, so the definitions are restored before the next kind is
    // applied.
    PriceKindOverride kind(Price("hero_2"), c.kind);
    Selection().Selector()->Refresh();
    // Tapping the chosen card does nothing, so the choice goes to hero_1 and back to make the
    // button be drawn anew with the overridden kind.
    ASSERT_NO_FATAL_FAILURE(Tap(CardOf("hero_1")));
    ASSERT_NO_FATAL_FAILURE(Tap(CardOf("hero_2")));
    EXPECT_EQ(Up(block), c.priceShown);
    EXPECT_EQ(Up(kHeroButtons + "/buyButton/simple"), !c.priceShown);
    if (!c.priceShown) continue;
    EXPECT_EQ(Text(block + "/price"), c.price);
    EXPECT_EQ(Up(block + "/soft"), c.soft);
    EXPECT_EQ(Up(block + "/hard"), c.hard);
  }
  // An unknown kind is logged and starts nothing: the price area stays as it was and the button takes no
  // press.
  {
    PriceKindOverride kind(Price("hero_2"), HeroPriceKind::Unknown);
    // Done outside the sink's scope, so the errors collected come from the tap on hero_2 alone.
    ASSERT_NO_FATAL_FAILURE(Tap(CardOf("hero_1")));
    std::vector<std::string> errors;
    {
      const RulesLogSink sink([&](CL::LogType type, std::string_view line) {
        if (type == CL::LogType::Error) errors.emplace_back(line);
      });
      ASSERT_NO_FATAL_FAILURE(Tap(CardOf("hero_2")));
    }
    // Looks for the exact line among the errors and does not ask that it be the sole one.
    EXPECT_NE(std::find(errors.begin(), errors.end(), "SetBuyButtonState: ArgumentOutOfRangeException"),
              errors.end());
    EXPECT_FALSE(Interactable(kHeroButtons + "/buyButton"));
    EXPECT_TRUE(Up(kHeroButtons + "/buyButton/simple")) << "left as the last kind drew it";
    // Created just before the press, so a count of zero speaks for this press and nothing earlier.
    EventRecorder<SL::Meta::ShowProcessingLoaderEvent> loader(*game_->Host().Bus());
    // Press is used instead of Click because the button is disabled and no successful click is
    // expected.
    Ui().Press(kHeroButtons + "/buyButton");
    EXPECT_EQ(loader.Count(), 0u);
  }
  ASSERT_NO_FATAL_FAILURE(Tap(CardOf("hero_1")));
  EXPECT_TRUE(Up(kHeroButtons + "/selectButton"));
  EXPECT_FALSE(Interactable(kHeroButtons + "/selectButton")) << "the hero in battle is selected already";
}

// Follows the four ways a purchase is turned down here: a chapter not reached, a level not reached
// while a toast is playing, the same again after it, and too few crystals. Each one must hide the
// loader that its press showed.
TEST_F(HeroPanels, ARefusedPurchaseExplainsItselfAndTheLoaderHidesOnEveryAnswer) {
  EventRecorder<SL::Meta::ShowProcessingLoaderEvent, SL::Meta::HideProcessingLoaderEvent,
                SL::Meta::Meta_ScreenRequestedEvent>
      events(*game_->Host().Bus());
  ASSERT_NO_FATAL_FAILURE(OpenSelection());
  ASSERT_NO_FATAL_FAILURE(Tap(CardOf("hero_2")));
  {
    // The price asks for chapter_2 and stage 3; the toast names them as "2" and "3", so the
    // chapter's number is what reaches the text and not its id.
    PriceKindOverride kind(Price("hero_2"), HeroPriceKind::ChapterProgress);
    kind.Price().OpeningChapter = "chapter_2";
    kind.Price().OpeningStage = 3;
    ASSERT_NO_FATAL_FAILURE(Tap(kHeroButtons + "/buyButton"));
    EXPECT_EQ(Text(kSelection + "/buyingError/label"),
              SL::Localization::LocalizationManager::Format(Tr("Window_hero_active_get_button_notification"),
                                                            {"2", "3"}));
    EXPECT_TRUE(Ui().Get(kSelection + "/buyingError").Get<Select::HeroBuyingErrorController>()->IsPlaying());
  }
  {
    PriceKindOverride kind(Price("hero_2"), HeroPriceKind::LevelProgress);
    kind.Price().OpeningLevel = 7;
    ASSERT_NO_FATAL_FAILURE(Tap(kHeroButtons + "/buyButton"));
    EXPECT_NE(Text(kSelection + "/buyingError/label"), Tr("Window_hero_active_level_notification"))
        << "ignored while the chapter toast plays";
    // Lets the chapter toast run out; until then the same press would again leave its text in
    // place.
    game_->Run(90);
    ASSERT_NO_FATAL_FAILURE(Tap(kHeroButtons + "/buyButton"));
    EXPECT_EQ(
        Text(kSelection + "/buyingError/label"),
        SL::Localization::LocalizationManager::Format(Tr("Window_hero_active_level_notification"), {"7"}));
  }
  // One press against the chapter price and two against the level price. The ignored toast still
  // came with its loader, so showing and hiding both count three.
  EXPECT_EQ(events.Of<SL::Meta::ShowProcessingLoaderEvent>().size(), 3u);
  EXPECT_EQ(events.Of<SL::Meta::HideProcessingLoaderEvent>().size(), 3u) << "each refusal hides the loader";
  EXPECT_TRUE(Up(kSelection));

  // Both overrides have ended, so hero_2 costs his defined 3000 crystals again, and 100 cannot pay
  // for him.
  ASSERT_NO_FATAL_FAILURE(SetWallet(CurrencyType::Soft, 100));
  ASSERT_NO_FATAL_FAILURE(Tap(kHeroButtons + "/buyButton"));
  EXPECT_FALSE(Up(kSelection)) << "short of crystals, the selection closes";
  ASSERT_FALSE(events.Of<SL::Meta::Meta_ScreenRequestedEvent>().empty());
  // Compares addresses: the request has to carry the shared soft-currency screen object itself, so
  // an equal copy would not pass.
  EXPECT_EQ(events.Of<SL::Meta::Meta_ScreenRequestedEvent>()[0].screenData,
            &SL::Meta::ShopMetaScreenData::SoftCurrency());
  EXPECT_EQ(events.Of<SL::Meta::HideProcessingLoaderEvent>().size(), 4u);
  EXPECT_FALSE(Heroes()->GetHeroState("hero_2")->IsBought);
}

// ---- the hero upgrade -------------------------------------------------------------------------------

TEST_F(HeroPanels, TheUpgradeShowsThePricesAndBuysALevelOnlyAboveTheHerosLevel) {
  EventRecorder<SL::Meta::Meta_InventoryCameraBackgroundVisibilityRequest> backdrop(*game_->Host().Bus());
  ASSERT_NO_FATAL_FAILURE(SetWallet(CurrencyType::Soft, 10000));
  // Too few tokens on purpose while crystals are plentiful, so the first disabled button can be
  // put down to the tokens.
  ASSERT_NO_FATAL_FAILURE(SetWallet(CurrencyType::HeroProgress, 2));
  ASSERT_NO_FATAL_FAILURE(OpenSelection());
  ASSERT_NO_FATAL_FAILURE(Tap(kHeroButtons + "/upgradeButton"));
  ASSERT_TRUE(Up(kUpgrade));
  // Opening the upgrade asks exactly once for the backdrop to go; the camera controller found
  // below shows that the request was also obeyed.
  ASSERT_EQ(backdrop.Of<SL::Meta::Meta_InventoryCameraBackgroundVisibilityRequest>().size(), 1u);
  EXPECT_FALSE(backdrop.Of<SL::Meta::Meta_InventoryCameraBackgroundVisibilityRequest>()[0].IsVisible);
  std::vector<SL::Meta::Inventory::InventoryCameraController*> cameras;
  game_->Host().World().FindObjectsOfType(cameras, true);
  ASSERT_EQ(cameras.size(), 1u);
  EXPECT_FALSE(cameras[0]->background.Get()->ActiveSelf()) << "the backdrop hides while the upgrade shows";

  const auto* next = Heroes()->GetNextLevelData("hero_1");
  // Fatal, because the pointer is read next and is null for a hero at his last level.
  ASSERT_NE(next, nullptr);
  const std::string tokens = Tr("Window_inventory_currency_hero_progress");
  EXPECT_EQ(Text(kUpgrade + "/price/softLabel"), fmt::format("x {}", next->SoftCurrencyPrice));
  EXPECT_EQ(Text(kUpgrade + "/price/heroProgress/label"),
            fmt::format("{} 2/{}", tokens, next->ProgressCurrencyPrice));
  EXPECT_TRUE(Up(kUpgrade + "/price/heroProgress"));
  EXPECT_FALSE(Interactable(kUpgrade + "/upgradeButton")) << "2 tokens of " << next->ProgressCurrencyPrice;

  // Both prices held, but a hero's level never passes the player's.
  ASSERT_NO_FATAL_FAILURE(SetWallet(CurrencyType::HeroProgress, 100));
  ASSERT_EQ(Service<CL::BattleLogic::BattleManager>()->Progression()->Level(), 1);
  // Closing and opening again fills the panel from the present wallet and player level, so the
  // button's state is judged on the new values. The same is done after the level changes.
  ASSERT_NO_FATAL_FAILURE(Tap(kUpgrade + "/closeButton"));
  ASSERT_NO_FATAL_FAILURE(Tap(kHeroButtons + "/upgradeButton"));
  // Both prices are covered now, so the level rule is what still disables the button: the hero is
  // at 1 and the player at 1, and the player's level has to be the higher.
  EXPECT_FALSE(Interactable(kUpgrade + "/upgradeButton")) << "the player's level 1 is not above the hero's";
  SetPlayerLevel(2);
  ASSERT_NO_FATAL_FAILURE(Tap(kUpgrade + "/closeButton"));
  ASSERT_NO_FATAL_FAILURE(Tap(kHeroButtons + "/upgradeButton"));
  ASSERT_TRUE(Interactable(kUpgrade + "/upgradeButton"));
  ASSERT_NO_FATAL_FAILURE(Tap(kUpgrade + "/upgradeButton"));
  EXPECT_EQ(Heroes()->GetHeroState("hero_1")->Level, 2);
  // Fetched anew: the pointer in "next" was taken for the step to level 2, and the hero has just
  // made that step.
  const auto* after = Heroes()->GetNextLevelData("hero_1");
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(Text(kUpgrade + "/price/softLabel"), fmt::format("x {}", after->SoftCurrencyPrice))
      << "filled again";
  // The rule again with new numbers: hero 2, player 2.
  EXPECT_FALSE(Interactable(kUpgrade + "/upgradeButton")) << "level 3 waits for the player's level 3";
  EXPECT_EQ(Text(CardOf("hero_1") + "/levelLabel"), fmt::format("2/{}", Heroes()->GetHeroesMaxProgress()))
      << "the selection's card follows";
  EXPECT_EQ(Text(kUpgrade + "/info/level/label"), Text(kHeroInfo + "/level/label"));

  // Up to the last level: the maximum face, no token price, no gain.
  SetPlayerLevel(Heroes()->GetHeroesMaxProgress() + 1);
  while (Heroes()->CanBuyLevel("hero_1")) Heroes()->BuyLevel("hero_1");
  game_->Run(2);
  ASSERT_EQ(Heroes()->GetNextLevelData("hero_1"), nullptr);
  EXPECT_TRUE(Up(kUpgrade + "/upgradeButton/maxLvlContent"));
  EXPECT_FALSE(Up(kUpgrade + "/upgradeButton/priceContent"));
  EXPECT_FALSE(Interactable(kUpgrade + "/upgradeButton"));
  EXPECT_FALSE(Up(kUpgrade + "/price/heroProgress"));
  // The gain is the part of the label that carries a color tag, so a label without the tag is a
  // label without a gain.
  EXPECT_EQ(Text(kUpgrade + "/info/attack/label").find("<color"), std::string::npos);

  ASSERT_NO_FATAL_FAILURE(Tap(kUpgrade + "/closeButton"));
  EXPECT_TRUE(backdrop.Of<SL::Meta::Meta_InventoryCameraBackgroundVisibilityRequest>().back().IsVisible);
  EXPECT_TRUE(cameras[0]->background.Get()->ActiveSelf());
}

TEST_F(HeroPanels, PriceAndRewardRowsReadAsTheirDataSays) {
  ASSERT_NO_FATAL_FAILURE(SetWallet(CurrencyType::HeroProgress, 12));
  ASSERT_NO_FATAL_FAILURE(OpenSelection());
  ASSERT_NO_FATAL_FAILURE(Tap(kHeroButtons + "/upgradeButton"));
  const std::string tokens = Tr("Window_inventory_currency_hero_progress");
  auto& price = *Ui().Get(kUpgrade + "/price").Get<Select::UpgradePriceController>();
  // Hands the price view made-up data, so the texts can be checked as literals whatever the
  // definitions say. The 12 in "12/30" is the wallet set at the top of the test.
  price.Set({.Level = 2, .SoftCurrencyPrice = 500, .ProgressCurrencyPrice = 0});
  EXPECT_EQ(Text(kUpgrade + "/price/softLabel"), "x 500");
  price.Set({.Level = 2, .SoftCurrencyPrice = 500, .ProgressCurrencyPrice = 30});
  EXPECT_EQ(Text(kUpgrade + "/price/heroProgress/label"), tokens + " 12/30");
  // A next level that costs no tokens hides the token part of the price.
  {
    // Changes the next level's data in place, through a const_cast, because the panel reads it
    // from the definitions.
    auto& next = const_cast<CL::Heroes::Data::HeroesProgressData&>(*Heroes()->GetNextLevelData("hero_1"));
    const CL::Heroes::Data::HeroesProgressData kept = next;
    next.ProgressCurrencyPrice = 0;
    // The panel does not see the edit by itself; SetInfo fills it again, and is called once more
    // after the data is put back.
    Ui().Get(kUpgrade).Get<Select::HeroUpgradeLayoutController>()->SetInfo("hero_1");
    EXPECT_FALSE(Up(kUpgrade + "/price/heroProgress"));
    EXPECT_EQ(Text(kUpgrade + "/price/softLabel"), fmt::format("x {}", next.SoftCurrencyPrice));
    // Restored by hand, without a guard. The checks between the edit and this line are EXPECTs,
    // which carry on after a failure, so the line is reached; an ASSERT in between could return
    // with the definitions still changed.
    next = kept;
    Ui().Get(kUpgrade).Get<Select::HeroUpgradeLayoutController>()->SetInfo("hero_1");
    EXPECT_TRUE(Up(kUpgrade + "/price/heroProgress"));
  }

  // The packed rewards of hero_1, in definition order, at his level 1.
  const auto& rewards = Heroes()->GetHeroProgressData("hero_1");
  // Row 0 is compared with the first reward, so an empty list must stop the test here.
  ASSERT_GE(rewards.size(), 2u);
  const std::string row0 = kUpgrade + "/rewards/row0";
  EXPECT_EQ(Text(row0 + "/level"),
            SL::Localization::LocalizationManager::Format(Tr("Window_hero_upgrade_reward_level"),
                                                          {std::to_string(rewards[0].Level)}));
  EXPECT_TRUE(Up(row0 + "/blockedContent"));
  EXPECT_FALSE(Up(row0 + "/recievedContent"));

  auto& row = *Ui().Get(row0).Get<Select::UpgradeCharacteristicsViewController>();
  const auto stat = [&](CL::Stats::Stat s) {
    return Tr(SL::Localization::LocalizationKeys::Meta::Inventory::StatKey(s));
  };
  using CL::Heroes::ProgressEffectTarget;
  using CL::Heroes::StatValueKind;
  // One reward and one hero state made by hand, with the row's expected text and whether it counts
  // as reached.
  struct Case {
    int32_t rewardLevel;
    int32_t heroLevel;
    ProgressEffectTarget target;
    StatValueKind format;
    float value;
    std::string amount;
    bool reached;
  };
  // A reward is reached when the hero's level is equal to or above its own: 5 at 5 is, 5 at 4 is
  // not, 2 at 3 is. A PercentMultiplier of 0.1 is written "+ 10%", an Addendum of 50 "+ 50".
  for (const Case& c :
       {Case{5, 5, ProgressEffectTarget::Hero, StatValueKind::PercentMultiplier, 0.1f, "+ 10%", true},
        Case{5, 4, ProgressEffectTarget::AllHeroes, StatValueKind::Addendum, 50.0f, "+ 50", false},
        Case{2, 3, ProgressEffectTarget::AllHeroes, StatValueKind::PercentMultiplier, 0.05f, "+ 5%", true}}) {
    SCOPED_TRACE(c.amount);
    CL::Heroes::Data::HeroProgressData reward;
    reward.Level = c.rewardLevel;
    reward.EffectTarget = c.target;
    reward.Stat = CL::Stats::Stat::Damage;
    // Stays Addendum in all three cases while FormatValueKind varies. The first case still reads
    // "+ 10%", which shows that the text follows FormatValueKind.
    reward.ValueKind = StatValueKind::Addendum;
    reward.FormatValueKind = c.format;
    reward.Value = c.value;
    CL::Heroes::HeroState hero;
    hero.Level = c.heroLevel;
    row.Set(reward, hero);
    EXPECT_EQ(Text(row0 + "/contentLabel"), stat(CL::Stats::Stat::Damage) + " " + c.amount);
    EXPECT_EQ(Up(row0 + "/recievedContent"), c.reached);
    EXPECT_EQ(Up(row0 + "/blockedContent"), !c.reached);
    // The label for all heroes depends on the reward's target and not on whether the reward is
    // reached.
    EXPECT_EQ(Up(row0 + "/allHeroesLabel"), c.target == ProgressEffectTarget::AllHeroes);
  }
}

// Three layers are open: the inventory, the hero selection and the upgrade. Each back press must
// close the topmost and leave the ones beneath.
TEST_F(HeroPanels, OneBackKeyPressWithTheUpgradeOpenClosesTheUpgradeAlone) {
  ASSERT_NO_FATAL_FAILURE(OpenSelection());
  ASSERT_NO_FATAL_FAILURE(Tap(kHeroButtons + "/upgradeButton"));
  ASSERT_TRUE(Up(kUpgrade));
  // While the upgrade is open the selection reports the back press as blocked, and the flag has to
  // fall again once the upgrade closes, or the second press would have no effect.
  EXPECT_TRUE(Selection().IsBackPressBlocked());
  Ui().PressBack();
  game_->Run(2);
  EXPECT_FALSE(Up(kUpgrade));
  EXPECT_TRUE(Up(kSelection)) << "the same press does not reach the selection";
  EXPECT_FALSE(Selection().IsBackPressBlocked());
  Ui().PressBack();
  game_->Run(2);
  EXPECT_FALSE(Up(kSelection));
  EXPECT_TRUE(Up(kInventory + "/Panel")) << "the selection alone closed";
  Ui().PressBack();
  // Given more time than the two panels, as the whole window goes here.
  game_->Run(30);
  // The window may be removed from the tree or just made inactive; either one passes.
  EXPECT_FALSE(Ui().Exists(kInventory + "/Panel") && Up(kInventory + "/Panel")) << "then the inventory";
}

// ---- the skins --------------------------------------------------------------------------------------

TEST_F(HeroPanels, EachSkinShowsTheOneButtonThatFitsIt) {
  EventRecorder<SL::Meta::UI::Screens::InventoryScreen::Events::HeroSkinSelectedEvent, HeroGlobalChangedEvent>
      events(*game_->Host().Bus());
  ASSERT_NO_FATAL_FAILURE(OpenSelection());
  // Read before the skins are opened, since choosing the gold skin marks it as discovered.
  EXPECT_TRUE(Up(kHeroButtons + "/skinsButton/notification")) << "the gold skin is not yet seen";
  ASSERT_NO_FATAL_FAILURE(OpenSkinsOf("hero_1"));
  using Preview = SL::Meta::UI::Screens::InventoryScreen::Events::HeroSkinSelectedEvent;
  // One preview for the opening, naming the hero first and the skin second.
  EXPECT_EQ(events.Of<Preview>(), (std::vector<Preview>{{"hero_1", "hero_1_default"}}))
      << "opens on the worn skin";
  // The current hero's worn skin: select, not interactable.
  EXPECT_EQ(SkinButtonShown(), "selectButton");
  // Select is shown but disabled, because this skin is already worn by the hero in battle.
  EXPECT_FALSE(Interactable(kSkinButtons + "/selectButton"));
  EXPECT_EQ(Text(kSkinButtons + "/selectButton/label"), Tr("Window_hero_skin_selected"));
  EXPECT_EQ(Text(kSkins + "/info/nameLabel"), Tr("Skin_hero_1_default"));
  // A skin not owned of an owned hero: buy skin, at the store's price.
  ASSERT_NO_FATAL_FAILURE(ChooseSkin("hero_1_gold"));
  EXPECT_EQ(events.Of<Preview>().back(), (Preview{"hero_1", "hero_1_gold"}));
  EXPECT_EQ(ModelsShown(), std::vector<std::string>{"hero_1-hero_1_gold"}) << "previewed on the model";
  EXPECT_TRUE(SkinsRules()->IsDiscovered("hero_1_gold"));
  EXPECT_EQ(SkinButtonShown(), "buySkinButton");
  EXPECT_TRUE(Interactable(kSkinButtons + "/buySkinButton"));
  EXPECT_EQ(Text(kSkinButtons + "/buySkinButton/price"),
            Service<CL::Shop::ShopManager>()->GetCost(*SkinsRules()->GetSkinData("hero_1_gold")));
  // Owned, not worn, of the current hero: select, interactable.
  ASSERT_TRUE(SkinsRules()->TryClaimSkin("hero_1_gold"));
  // The panel is not told of the grant, so the choice moves away and back to make the buttons be
  // worked out again.
  ASSERT_NO_FATAL_FAILURE(ChooseSkin("hero_1_default"));
  ASSERT_NO_FATAL_FAILURE(ChooseSkin("hero_1_gold"));
  EXPECT_EQ(SkinButtonShown(), "selectButton");
  EXPECT_TRUE(Interactable(kSkinButtons + "/selectButton"));
  EXPECT_EQ(Text(kSkinButtons + "/selectButton/label"), Tr("Window_hero_skin_select"));
  ASSERT_NO_FATAL_FAILURE(Tap(kSkinButtons + "/selectButton"));
  EXPECT_EQ(Heroes()->GetHeroState("hero_1")->SelectedSkin, "hero_1_gold");
  EXPECT_FALSE(Interactable(kSkinButtons + "/selectButton")) << "worn now";
  // Wearing a skin on the hero already in battle changes his look, not the hero, so the battle
  // gets no such event.
  EXPECT_TRUE(events.Of<HeroGlobalChangedEvent>().empty()) << "the hero in battle did not change";
  ASSERT_NO_FATAL_FAILURE(Tap(kSkins + "/closeButton"));
  EXPECT_FALSE(SkinsPanel().IsShown());
  EXPECT_EQ(Ui().Sprite(CardOf("hero_1") + "/heroIcon"), "Heroes/hero_1_gold")
      << "the card shows the worn skin";

  // A hero not owned: his default skin offers the hero, a paid one cannot be bought yet.
  ASSERT_NO_FATAL_FAILURE(OpenSkinsOf("hero_2"));
  EXPECT_EQ(SkinButtonShown(), "buyHeroButton");
  EXPECT_EQ(Text(kSkinButtons + "/buyHeroButton/price"), "3000");
  ASSERT_NO_FATAL_FAILURE(ChooseSkin("hero_2_desert"));
  EXPECT_EQ(SkinButtonShown(), "buySkinButton");
  EXPECT_FALSE(Interactable(kSkinButtons + "/buySkinButton"));
  auto& toast = *Ui().Get(kSkinButtons + "/skinError").Get<SL::Common::UI::RewardErrorController>();
  // The button is disabled, so Click would not do; Press still reaches it, and its answer is the
  // toast.
  Ui().Press(kSkinButtons + "/buySkinButton");
  EXPECT_TRUE(toast.IsPlaying()) << "the disabled press plays the skin toast";
  // The second press falls 30 steps after the first, and the check 25 after that. By then the
  // first toast has run out, while one started by the second press would have had just 25 steps to
  // finish.
  game_->Run(30);
  Ui().Press(kSkinButtons + "/buySkinButton");
  game_->Run(25);
  EXPECT_FALSE(toast.IsPlaying()) << "a press while it played started no second toast";

  // Owned but not in battle: select makes him the hero in battle, and the battle is told.
  Heroes()->ApplyReward({"hero_2"});
  ASSERT_NO_FATAL_FAILURE(ChooseSkin("hero_2_default"));
  EXPECT_EQ(SkinButtonShown(), "selectButton");
  EXPECT_TRUE(Interactable(kSkinButtons + "/selectButton"));
  ASSERT_NO_FATAL_FAILURE(Tap(kSkinButtons + "/selectButton"));
  EXPECT_EQ(Heroes()->CurrentHero(), "hero_2");
  EXPECT_EQ(events.Of<HeroGlobalChangedEvent>().size(), 1u);
}

// The counterpart of the buy button's test on the hero's details: here a default skin of a hero
// not owned offers the hero himself, and the face follows the same price kinds, without the
// currency icons being checked.
TEST_F(HeroPanels, TheBuyHeroFaceOfTheSkinsFollowsThePriceKind) {
  ASSERT_NO_FATAL_FAILURE(OpenSelection());
  ASSERT_NO_FATAL_FAILURE(OpenSkinsOf("hero_2"));
  const std::string store = Service<CL::Shop::ShopManager>()->GetCost(Price("hero_2"));
  struct Case {
    HeroPriceKind kind;
    bool priceFace;
    std::string price;
  };
  for (const Case& c :
       {Case{HeroPriceKind::Soft, true, "3000"}, Case{HeroPriceKind::Hard, true, "3000"},
        Case{HeroPriceKind::RealCurrency, true, store}, Case{HeroPriceKind::Free, false, ""},
        Case{HeroPriceKind::ChapterProgress, false, ""}, Case{HeroPriceKind::LevelProgress, false, ""}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    PriceKindOverride kind(Price("hero_2"), c.kind);
    // Leaves the default skin and comes back to it, because the button is drawn when a skin is
    // chosen and the override was applied after the last drawing.
    ASSERT_NO_FATAL_FAILURE(ChooseSkin("hero_2_desert"));
    ASSERT_NO_FATAL_FAILURE(ChooseSkin("hero_2_default"));
    // Fatal: the two faces below belong to this button, and reading them means nothing if another
    // one shows.
    ASSERT_EQ(SkinButtonShown(), "buyHeroButton");
    EXPECT_EQ(Up(kSkinButtons + "/buyHeroButton/price"), c.priceFace);
    EXPECT_EQ(Up(kSkinButtons + "/buyHeroButton/simple"), !c.priceFace);
    // The label is hidden for kinds without a price, so its text is compared just where it shows.
    if (c.priceFace) EXPECT_EQ(Text(kSkinButtons + "/buyHeroButton/price"), c.price);
  }
}

// Buying from the skins goes further than buying from the details: there the hero in battle stays
// as he was, here the bought hero takes his place in the same step.
TEST_F(HeroPanels, AHeroBoughtFromHisSkinsIsTakenIntoBattle) {
  EventRecorder<SL::Meta::ShowProcessingLoaderEvent, SL::Meta::HideProcessingLoaderEvent,
                HeroGlobalChangedEvent>
      events(*game_->Host().Bus());
  // Exactly hero_2's price, so the purchase passes with nothing to spare.
  ASSERT_NO_FATAL_FAILURE(SetWallet(CurrencyType::Soft, 3000));
  ASSERT_NO_FATAL_FAILURE(OpenSelection());
  ASSERT_NO_FATAL_FAILURE(OpenSkinsOf("hero_2"));
  ASSERT_EQ(SkinButtonShown(), "buyHeroButton");
  ASSERT_NO_FATAL_FAILURE(Tap(kSkinButtons + "/buyHeroButton"));
  EXPECT_TRUE(Heroes()->GetHeroState("hero_2")->IsBought);
  EXPECT_EQ(Heroes()->CurrentHero(), "hero_2");
  EXPECT_EQ(events.Of<HeroGlobalChangedEvent>().size(), 1u) << "the battle is told of its new hero";
  EXPECT_EQ(events.Of<SL::Meta::ShowProcessingLoaderEvent>().size(), 1u);
  EXPECT_EQ(events.Of<SL::Meta::HideProcessingLoaderEvent>().size(), 1u);
}

// Runs the same purchase twice against the local store, first cancelled, then granted, on a hero
// who is in battle already.
TEST_F(HeroPanels, ASkinBoughtAtTheStoreIsWornAndACancelledOneChangesNothing) {
  EventRecorder<SL::Meta::ShowProcessingLoaderEvent, SL::Meta::HideProcessingLoaderEvent,
                HeroGlobalChangedEvent>
      events(*game_->Host().Bus());
  ASSERT_NO_FATAL_FAILURE(OpenSelection());
  ASSERT_NO_FATAL_FAILURE(OpenSkinsOf("hero_1"));
  ASSERT_NO_FATAL_FAILURE(ChooseSkin("hero_1_gold"));
  // The store's answer is queued before the tap, since the purchase started by the tap uses it.
  Store()->QueueOutcome(CL::Shop::StoreOutcome::UserCancelled);
  ASSERT_NO_FATAL_FAILURE(Tap(kSkinButtons + "/buySkinButton"));
  EXPECT_EQ(events.Of<SL::Meta::ShowProcessingLoaderEvent>().size(), 1u);
  EXPECT_EQ(events.Of<SL::Meta::HideProcessingLoaderEvent>().size(), 1u);
  EXPECT_FALSE(SkinsRules()->IsBought("hero_1_gold"));
  EXPECT_EQ(Heroes()->GetHeroState("hero_1")->SelectedSkin, "hero_1_default") << "the worn skin stays";

  Store()->QueueOutcome(CL::Shop::StoreOutcome::Success);
  ASSERT_NO_FATAL_FAILURE(Tap(kSkinButtons + "/buySkinButton"));
  // Waits for the skin to be owned instead of counting steps, then lets the panel catch up before
  // reading its button.
  ASSERT_TRUE(game_->RunUntil([&] { return SkinsRules()->IsBought("hero_1_gold"); }));
  game_->Run(2);
  EXPECT_EQ(events.Of<SL::Meta::HideProcessingLoaderEvent>().size(), 2u);
  EXPECT_EQ(Heroes()->GetHeroState("hero_1")->SelectedSkin, "hero_1_gold");
  EXPECT_EQ(Heroes()->CurrentHero(), "hero_1");
  // A bought skin is put on at once, so the panel goes straight from buying to the disabled select
  // button.
  EXPECT_EQ(SkinButtonShown(), "selectButton");
  EXPECT_FALSE(Interactable(kSkinButtons + "/selectButton"));
  EXPECT_TRUE(events.Of<HeroGlobalChangedEvent>().empty()) << "hero_1 was in battle already";
}

// ---- a played round ---------------------------------------------------------------------------------

TEST_F(HeroPanels, APlayedRoundOfHeroesStaysAfterARestart) {
  EventRecorder<SL::Meta::ShowProcessingLoaderEvent, SL::Meta::HideProcessingLoaderEvent,
                CL::Characters::ReloadCharacterEvent>
      events(*game_->Host().Bus());
  // The sum is spent to a known rest: 3000 for hero_2 leaves 600, and 500 for hero_1's level
  // leaves 100.
  ASSERT_NO_FATAL_FAILURE(SetWallet(CurrencyType::Soft, 3600));
  ASSERT_NO_FATAL_FAILURE(OpenSelection());
  EXPECT_EQ(Selection().Selector()->SelectedItem(), "hero_1");

  // hero_2 for 3000 crystals: bought, not taken into battle.
  ASSERT_NO_FATAL_FAILURE(Tap(CardOf("hero_2")));
  ASSERT_NO_FATAL_FAILURE(Tap(kHeroButtons + "/buyButton"));
  EXPECT_TRUE(Heroes()->GetHeroState("hero_2")->IsBought);
  EXPECT_EQ(Wallet()->GetCurrencyAmount(CurrencyType::Soft), 600);
  EXPECT_EQ(events.Of<SL::Meta::ShowProcessingLoaderEvent>().size(), 1u);
  EXPECT_EQ(events.Of<SL::Meta::HideProcessingLoaderEvent>().size(), 1u);
  EXPECT_EQ(Heroes()->CurrentHero(), "hero_1") << "a hero bought is not taken into battle by itself";
  EXPECT_TRUE(Up(kHeroButtons + "/selectButton"));
  ASSERT_TRUE(Interactable(kHeroButtons + "/selectButton"));

  // Into battle: the battle reloads with him.
  ASSERT_NO_FATAL_FAILURE(Tap(kHeroButtons + "/selectButton"));
  EXPECT_EQ(Heroes()->CurrentHero(), "hero_2");
  // The reload goes on over many steps after the tap, so it is awaited through its event, with a
  // limit of 900 instead of the default.
  ASSERT_TRUE(
      game_->RunUntil([&] { return !events.Of<CL::Characters::ReloadCharacterEvent>().empty(); }, 900))
      << "the battle reloads";
  // The reloaded stage's bag, tapped until its inventory shows.
  const auto bagOpened = [&] {
    // Checked before tapping, so the bag is not tapped again once the inventory is open.
    if (Up(kHeroesButton)) return true;
    (void)Ui().Click(kInventoryHudButton);
    // The click's result is dropped on purpose: during the reload the button may be absent or take
    // no tap, and the next step simply tries again.
    return false;
  };
  ASSERT_TRUE(game_->RunUntil(bagOpened, 900)) << "the HUD is back";
  game_->Run(2);
  ASSERT_NO_FATAL_FAILURE(Tap(kHeroesButton));
  // The selection opens on the hero in battle, who is hero_2 since the reload.
  EXPECT_EQ(Selection().Selector()->SelectedItem(), "hero_2");

  // Back on hero_1's card, his next level for 500 crystals and 5 tokens, the player past level 1 (the
  // reloaded stage's level-up window kept away, as at the first load).
  if (auto* levelUps =
          game_->Host()
              .World()
              .FindObjectOfType<SL::Battle::UI::WindowManagement::Windows::LevelUpWindowTrigger>(true))
    levelUps->Destroy();
  // Hero_1 is at level 1, so the player needs level 2 before his next level can be bought.
  SetPlayerLevel(2);
  // Exactly the tokens the level costs, which is why the wallet is checked for zero after it.
  ASSERT_NO_FATAL_FAILURE(SetWallet(CurrencyType::HeroProgress, 5));
  ASSERT_NO_FATAL_FAILURE(Tap(CardOf("hero_1")));
  ASSERT_NO_FATAL_FAILURE(Tap(kHeroButtons + "/upgradeButton"));
  ASSERT_NO_FATAL_FAILURE(Tap(kUpgrade + "/upgradeButton"));
  EXPECT_EQ(Heroes()->GetHeroState("hero_1")->Level, 2);
  EXPECT_EQ(Wallet()->GetCurrencyAmount(CurrencyType::Soft), 100);
  EXPECT_EQ(Wallet()->GetCurrencyAmount(CurrencyType::HeroProgress), 0);
  ASSERT_NO_FATAL_FAILURE(Tap(kUpgrade + "/closeButton"));

  // The gold skin: the store fails, then sells it; wearing it takes hero_1 back into battle.
  ASSERT_NO_FATAL_FAILURE(OpenSkinsOf("hero_1"));
  ASSERT_NO_FATAL_FAILURE(ChooseSkin("hero_1_gold"));
  // One queued outcome serves one purchase, so the Success for the second try is queued separately
  // below.
  Store()->QueueOutcome(CL::Shop::StoreOutcome::Error);
  ASSERT_NO_FATAL_FAILURE(Tap(kSkinButtons + "/buySkinButton"));
  EXPECT_FALSE(SkinsRules()->IsBought("hero_1_gold"));
  EXPECT_EQ(Heroes()->GetHeroState("hero_1")->SelectedSkin, "hero_1_default");
  EXPECT_EQ(Heroes()->CurrentHero(), "hero_2") << "a failure changes nothing";
  // Compares the two counts with each other and not with a number, so purchases made earlier in
  // the round need not be counted along.
  EXPECT_EQ(events.Of<SL::Meta::ShowProcessingLoaderEvent>().size(),
            events.Of<SL::Meta::HideProcessingLoaderEvent>().size())
      << "the failure hides the loader";
  Store()->QueueOutcome(CL::Shop::StoreOutcome::Success);
  ASSERT_NO_FATAL_FAILURE(Tap(kSkinButtons + "/buySkinButton"));
  ASSERT_TRUE(game_->RunUntil([&] { return SkinsRules()->IsBought("hero_1_gold"); }));
  EXPECT_EQ(Heroes()->GetHeroState("hero_1")->SelectedSkin, "hero_1_gold");
  // The skin belongs to a hero who was not in battle: buying it puts it on and also brings him
  // back in place of hero_2.
  EXPECT_EQ(Heroes()->CurrentHero(), "hero_1");
  // The recorder has run since the start of the test, so two events mean the reload with hero_2
  // and now the one with hero_1.
  ASSERT_TRUE(
      game_->RunUntil([&] { return events.Of<CL::Characters::ReloadCharacterEvent>().size() == 2; }, 900))
      << "the battle reloads with hero_1 in gold";
  EXPECT_EQ(events.Of<SL::Meta::ShowProcessingLoaderEvent>().size(),
            events.Of<SL::Meta::HideProcessingLoaderEvent>().size());

  game_->Run(300);  // the reload behind the loader ends before the game quits
  game_->Restart();
  ASSERT_NO_FATAL_FAILURE(game_->WaitForStage());
  // Asked for after the restart, so these are the managers of the restarted game and the checks
  // read what was kept.
  const auto heroes = Heroes();
  EXPECT_EQ(heroes->CurrentHero(), "hero_1");
  EXPECT_TRUE(heroes->GetHeroState("hero_2")->IsBought);
  EXPECT_EQ(heroes->GetHeroState("hero_1")->Level, 2);
  EXPECT_EQ(heroes->GetHeroState("hero_1")->SelectedSkin, "hero_1_gold");
  EXPECT_TRUE(SkinsRules()->IsBought("hero_1_gold"));
  // The same facts once more through the screen: the level label and the portrait are drawn from
  // the restored state.
  ASSERT_NO_FATAL_FAILURE(OpenSelection());
  EXPECT_EQ(Text(CardOf("hero_1") + "/levelLabel"), fmt::format("2/{}", heroes->GetHeroesMaxProgress()));
  EXPECT_EQ(Ui().Sprite(CardOf("hero_1") + "/heroIcon"), "Heroes/hero_1_gold");
}

}  // namespace
}  // namespace TW::RH::Tests::HeroPanels
