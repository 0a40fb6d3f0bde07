// The item slots and their sprite rules: which icon, ground and frame an item or a prize gets, the
// captions, the currency slot, the information view's back key, and the equipment slot's badges in the
// played game.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "CoreLogic/Equipment/EquipmentManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "Engine/Log.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Graphic.h"
#include "HeadlessGame.h"
#include "RewardListFixture.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Localization/LocalizationKeys.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/InfoView.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/ItemNotifications.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/ItemSlot.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/ItemSlotExtensions.h"
#include "ScenicLogic/WidgetFixture.h"

namespace TW::RH::Tests::RewardLists {
namespace {

namespace Inv = TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen;
namespace Sprites = Inv::ItemSlotExtensions;
namespace Keys = TW::RH::ScenicLogic::Localization::LocalizationKeys::Meta::Inventory;
using Equip::EquipmentType;
using Equip::Rarity;

// Every sprite in the made-up atlas is its id with "S:" in front, so an expected value tells which
// id the lookup settled on, and an empty string means it found none. An epic sword_1 gives
// "S:Epic_sword_1" when that id is held and falls back to "S:sword_1" when it is not.
TEST(ItemSprites, AnItemsIconGroundAndFrameFollowItsKindAndRarity) {
  struct Case {
    const char* what;
    std::shared_ptr<const Items::IInventoryItemData> item;
    // The ids the atlas holds for this case. Holding more or fewer of them is what separates a
    // preferred picture from its fallback.
    std::vector<std::string> held;
    std::string icon, background, frame;
  };
  // The sword and the card are shared by several cases, so between those cases nothing but the
  // held ids changes the result.
  const auto sword = MakeEquipment("sword_1", EquipmentType::Weapon, Rarity::Epic);
  const auto card = MakeEquipment("card_sun", EquipmentType::Taro, Rarity::Legendary);
  // Some rows hold an id that must not be picked. The rare ring has "Epic_ring" on offer and still
  // takes "ring", so the Epic_ prefix is not tried for a rare item, while an enchanted legendary
  // does take it. The material has "Common" and "Frame_Simple" on offer and still gets neither
  // ground nor frame. A tarot card prefers the shared "taro_card" picture over its own, even over
  // an Epic_ one.
  const std::vector<Case> cases = {
      {"epic with its epic picture",
       sword,
       {"Epic_sword_1", "sword_1", "Epic", "Frame_Epic"},
       "S:Epic_sword_1",
       "S:Epic",
       "S:Frame_Epic"},
      {"epic without it", sword, {"sword_1", "Epic", "Frame_Epic"}, "S:sword_1", "S:Epic", "S:Frame_Epic"},
      {"rare",
       MakeEquipment("ring", EquipmentType::Ring, Rarity::Rare),
       {"ring", "Epic_ring", "Rare", "Frame_Simple"},
       "S:ring",
       "S:Rare",
       "S:Frame_Simple"},
      {"enchanted legendary",
       MakeEquipment("bow", EquipmentType::Weapon, Rarity::EnchantedLegendary),
       {"Epic_bow", "EnchantedLegendary", "Frame_EnchantedLegendary"},
       "S:Epic_bow",
       "S:EnchantedLegendary",
       "S:Frame_EnchantedLegendary"},
      {"tarot card", card, {"taro_card", "Epic_card_sun", "card_sun"}, "S:taro_card", "", ""},
      {"tarot card without the card picture", card, {"card_sun"}, "S:card_sun", "", ""},
      {"material", MakeMaterial("scroll"), {"scroll", "Common", "Frame_Simple"}, "S:scroll", "", ""},
      {"nothing in the table", sword, {}, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new atlas for each case keeps the ids of one row from satisfying the lookups of the next.
    auto atlas = std::make_shared<ScenicLogic::GameResources::AtlasSpritesResource>();
    for (const auto& id : c.held) atlas->spriteContainer.push_back({id, "S:" + id});
    EXPECT_EQ(Sprites::GetIconItem(*c.item, *atlas), c.icon);
    EXPECT_EQ(Sprites::GetBackgroundItem(*c.item, *atlas), c.background);
    EXPECT_EQ(Sprites::GetFrameItem(*c.item, *atlas), c.frame);
    EXPECT_EQ(Sprites::GetBadgeItem(*c.item, *atlas), "");
  }
}

// These getters take no rarity from an item: the names are fixed, apart from the chest key's type,
// the random item's own names and the hero's id. The premium chest key mixes rarities, with an
// epic ground inside a legendary frame.
TEST(ItemSprites, PrizesHaveFixedPictures) {
  auto atlas = PrizeAtlas();
  auto& a = *atlas;
  const auto random = MakeRandomItem("box");
  // The box sprites have to be in the atlas before the table below is built, because its
  // initializer calls the getters at once and stores their results. Added later, they would leave
  // the box rows empty.
  atlas->spriteContainer.push_back({"box_icon", "S:box_icon"});
  atlas->spriteContainer.push_back({"box_frame", "S:box_frame"});
  const std::vector<std::pair<std::string, std::string>> cases = {
      {Sprites::GetBackgroundCurrency(a), "S:Default_Back"},
      {Sprites::GetBackgroundEnergy(a), "S:Default_Back"},
      {Sprites::GetBackgroundFreeResurrection(a), "S:Default_Back"},
      {Sprites::GetBackgroundChestKey(a), "S:Default_Back"},
      {Sprites::GetFrameCurrency(a), "S:Frame_Simple"},
      {Sprites::GetFrameChestKey(a), "S:Frame_Simple"},
      {Sprites::GetBackgroundPremiumChestKey(a), "S:Epic"},
      {Sprites::GetFramePremiumChestKey(a), "S:Frame_Legendary"},
      {Sprites::GetIconSoftCurrency(a), "S:Soft"},
      {Sprites::GetIconSoftCurrencyBig(a), "S:Soft_Big"},
      {Sprites::GetIconHardCurrency(a), "S:Hard"},
      {Sprites::GetIconAmethystCurrency(a), "S:amethyst_name"},
      {Sprites::GetIconFestivalCurrency(a), "S:Festival_currency"},
      {Sprites::GetIconRecurringEventsCurrency(a), "S:RecurringEvent_currency"},
      {Sprites::GetIconHomewardBoneCurrency(a), "S:HomewardBone_currency"},
      {Sprites::GetIconBloodEssenceCurrency(a), "S:BloodEssence_currency"},
      {Sprites::GetIconHeroProgressCurrency(a), "S:HeroProgress"},
      {Sprites::GetIconExperience(a), "S:Exp"},
      {Sprites::GetIconEnergy(a), "S:energy"},
      {Sprites::GetIconFreeResurrection(a), "S:free_resurrection"},
      {Sprites::GetIconChestKey(CoreLogic::Shop::ChestKeyType::Old, a), "S:Old"},
      {Sprites::GetIconChestKey(CoreLogic::Shop::ChestKeyType::Noble, a), "S:Noble"},
      {Sprites::GetIconRandomItem(*random, a), "S:box_icon"},
      {Sprites::GetBackgroundRandomItem(*random, a), ""},
      {Sprites::GetFrameRandomItem(*random, a), "S:box_frame"},
      {Sprites::GetIconHero("hero_knight", a), ""},
  };
  // The rows carry no label, so the index, counted from 0, is what points to the failing getter.
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].first, cases[i].second) << "row " << i;
}

// The name table promises both "Epic" and "Frame_Epic", but the sheet has a picture for the first
// alone. The lookup of the other must give an empty sprite and leave a single error in the log,
// however often a slot asks for it.
TEST(ItemSprites, ANameTheSheetLacksIsReportedOnceAndGivesNoSprite) {
  Engine::Log log;
  std::vector<std::string> errors;
  // The handler writes into errors by reference, so errors is declared before the connection and
  // is destroyed after it.
  auto connection =
      log.MessageLogged.Connect([&](const Engine::LogMessage& message) { errors.push_back(message.text); });
  auto sheet = std::make_shared<Engine::Ui::SpriteAtlas>();
  // The sheet's entry carries the atlas name as a path, which is why the name "Epic" in the atlas
  // "Items" comes back as "Items/Epic".
  sheet->Add("Items/Epic", {});
  ScenicLogic::GameResources::AtlasSpritesResource atlas;
  atlas.atlas = "Items";
  atlas.spriteNamesData = {{"Epic", "Epic"}, {"Frame_Epic", "Frame_Epic"}};
  // The log passed here receives the report. The test does not settle whether it comes at this
  // call or at a later lookup, just that there is one in total.
  atlas.SetAtlas(sheet, &log);
  const auto sword = MakeEquipment("sword_1", EquipmentType::Weapon, Rarity::Epic);
  // Three rounds ask for the missing frame three times, so a report made on every lookup would
  // leave three messages instead of one.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Sprites::GetBackgroundItem(*sword, atlas), "Items/Epic");
    EXPECT_EQ(Sprites::GetFrameItem(*sword, atlas), "");
  }
  // Comparing the whole list catches a missing message, a repeated one and a stray one about the
  // sprite that was found.
  EXPECT_EQ(errors, std::vector<std::string>{"MISSING SPRITE Frame_Epic IN ATLAS Items"});
}

// An empty key means there is no caption for that value, and a number outside the named stats gets
// the same answer instead of an error. Different stats may share a key, as HP and HPBonus do.
TEST(InventoryKeys, StatsAndRaritiesNameTheirKeysAndOthersNone) {
  using CoreLogic::Stats::Stat;
  const std::vector<std::pair<Stat, std::string_view>> stats = {
      {Stat::HP, "Item_stat_hp"},
      {Stat::HPBonus, "Item_stat_hp"},
      {Stat::CritChance, "Hero_stat_crit_chance"},
      {Stat::DamageBonus, "Item_stat_attack"},
      {Stat::AttackSpeed, "Window_talents_speed_info_upgrade"},
      {Stat::ProjectileResistanceBonus, "Item_stat_resis_project"},
      {Stat::PetLeaderDamage, "Item_stat_pet_leader_damage"},
      {Stat::HealthRegeneration, ""},
      {Stat::MoveSpeed, ""},
      {Stat::Card, ""},
      {static_cast<Stat>(99), ""},
  };
  for (const auto& [stat, key] : stats) EXPECT_EQ(Keys::StatKey(stat), key) << static_cast<int>(stat);
  EXPECT_EQ(Keys::RarityKey(Rarity::EnchantedEpic), "Item_rareness_enchanted_epic");
  EXPECT_EQ(Keys::RarityKey(static_cast<Rarity>(7)), "");
}

// Ties the key functions to the shipped texts: a key that StatKey returns but a language file
// lacks fails here, with the language and the key named.
TEST(InventoryKeys, EveryStatKeyReadsInBothLanguages) {
  for (const char* language : {"English", "Russian"}) {
    std::ifstream file(ContentDir() / "Localization" / (std::string(language) + ".json"));
    // If the file cannot be opened, the parser gets empty input and throws, so a missing language
    // fails the test instead of passing with nothing checked.
    const auto table = nlohmann::json::parse(file);
    // Goes by raw numbers, so a new stat within 0 to 30 is covered without touching the test. One
    // numbered higher needs the bound raised. Stats without a key are skipped.
    for (int stat = 0; stat <= 30; ++stat) {
      const auto key = Keys::StatKey(static_cast<CoreLogic::Stats::Stat>(stat));
      if (!key.empty()) {
        EXPECT_TRUE(table.contains(std::string(key))) << language << " lacks " << key;
      }
    }
    // StatKey is not the source of these keys, so they are listed by hand.
    for (const char* key : {"Item_level_sort", "Window_inventory_quantity", "Window_shop_safe_time_1",
                            "Window_shop_safe_time_2"})
      EXPECT_TRUE(table.contains(key)) << language << " lacks " << key;
  }
}

// The child names are part of the contract: the tests reach the parts by paths such as
// "Screen/Slot/icon". The Button sits on the same element as the ItemSlot, so pressing
// "Screen/Slot" clicks the slot itself.
constexpr const char* kSlot = R"({"name": "Slot", "widgets": [{"type": "ItemSlot"}, {"type": "Button"}],
  "children": [
    {"name": "background", "widgets": [{"type": "Image"}]},
    {"name": "frame", "widgets": [{"type": "Image"}]},
    {"name": "icon", "widgets": [{"type": "Image"}]},
    {"name": "badges", "widgets": [{"type": "Image"}]},
    {"name": "descriptionLabel", "widgets": [{"type": "Text"}]}]})";

class ItemSlotTest : public WidgetTest {
 protected:
  // Puts the texts in place, builds the tree, then injects the slot, so a test receives one that
  // is ready for Set. The returned reference is valid while the screen holds the element.
  Inv::ItemSlot& MakeSlot() {
    scenic_.AddLocalization();
    BuildInScreen(kSlot);
    auto& slot = Widget<Inv::ItemSlot>("Screen/Slot");
    ScenicLogic::Injection::ScenicInjector::Inject(slot);
    return slot;
  }
  Engine::Ui::Image& Image(const std::string& part) {
    return Widget<Engine::Ui::Image>("Screen/Slot/" + part);
  }
};

TEST_F(ItemSlotTest, CaptionsAreTheLevelOfEquipmentAndTheQuantityOfAMaterial) {
  Inv::ItemSlot& slot = MakeSlot();
  auto atlas = PrizeAtlas();
  const auto ring = MakeEquipment("ring", EquipmentType::Ring, Rarity::Rare);
  // The level lives in the state and the rarity in the definition, so the caption comes from one
  // and the ground and frame from the other.
  auto ringState = std::make_shared<Equip::EquipmentState>();
  ringState->Level = 3;
  slot.Set(Inv::InventoryItemInfo{Equip::EquipmentItemInfo{ring, ringState}}, *atlas);
  EXPECT_EQ(scenic_.driver.Text("Screen/Slot/descriptionLabel"), "Lvl 3");
  EXPECT_TRUE(Image("background").Enabled());
  EXPECT_EQ(Image("background").Sprite(), "S:Rare");
  EXPECT_EQ(Image("frame").Sprite(), "S:Frame_Simple");
  EXPECT_FALSE(Image("badges").Enabled()) << "items carry no badge";
  EXPECT_TRUE(scenic_.driver.IsActive("Screen/Slot/icon")) << "the icon is shown even without a sprite";
  // The prize atlas gives no picture for "ring", so the sprite is empty although the element stays
  // active.
  EXPECT_EQ(Image("icon").Sprite(), "");

  auto scrollState = std::make_shared<CoreLogic::Inventory::MaterialState>();
  scrollState->Quantity = 7;
  const auto scroll = MakeMaterial("scroll");
  // The same slot is used again on purpose: the ground and frame that the ring switched on must be
  // switched off for the material, not left over.
  slot.Set(Inv::InventoryItemInfo{CoreLogic::Inventory::MaterialItemInfo{scroll, scrollState}}, *atlas);
  EXPECT_EQ(scenic_.driver.Text("Screen/Slot/descriptionLabel"), "x7");
  EXPECT_FALSE(Image("background").Enabled()) << "a material has no rarity ground";
  EXPECT_FALSE(Image("frame").Enabled());

  std::vector<std::string> clicked;
  // The click hands over the info that was set last, so the one press gives "scroll" and not the
  // ring shown before it.
  auto subscription = slot.Clicked().Subscribe(
      [&](const Inv::InventoryItemInfo& info) { clicked.push_back(Inv::DataOf(info)->Name()); });
  scenic_.driver.Press("Screen/Slot");
  EXPECT_EQ(clicked, std::vector<std::string>{"scroll"});
}

// Setting the definition that is already shown is skipped as a shortcut. Code that changes what a
// slot should look like for the same definition has to call ClearItemData before Set.
TEST_F(ItemSlotTest, TheSameDefinitionDoesNotRedrawUntilCleared) {
  Inv::ItemSlot& slot = MakeSlot();
  auto atlas = Holding({"Rare"});
  const auto ring = MakeEquipment("ring", EquipmentType::Ring, Rarity::Rare);
  slot.Set(ring.get(), *atlas);
  // A marker written past the slot: a redraw would put "S:Rare" back, so its survival proves that
  // the second Set drew nothing.
  Image("background").SetSprite("painted over");
  slot.Set(ring.get(), *atlas);
  EXPECT_EQ(Image("background").Sprite(), "painted over");
  slot.ClearItemData();
  slot.Set(ring.get(), *atlas);
  EXPECT_EQ(Image("background").Sprite(), "S:Rare");
}

TEST_F(WidgetTest, ACurrencySlotShowsItsAmountAndHidesAtZero) {
  BuildInScreen(R"({"name": "Gold", "widgets": [{"type": "InventoryCurrencySlot", "CurrencyType": "Soft"},
      {"type": "Button"}], "children": [{"name": "descriptionLabel", "widgets": [{"type": "Text"}]}]})");
  auto& slot = Widget<Inv::InventoryCurrencySlot>("Screen/Gold");
  // The layout names the currency as "Soft", and the slot holds it as the number 0.
  EXPECT_EQ(slot.CurrencyType, 0);
  auto state = std::make_shared<CoreLogic::Inventory::MaterialState>();
  state->Quantity = 1500;
  slot.Set({MakeMaterial("gold"), state});
  EXPECT_TRUE(scenic_.driver.IsActive("Screen/Gold"));
  EXPECT_EQ(scenic_.driver.Text("Screen/Gold/descriptionLabel"), "x1500");
  // The state is shared with the slot's last info, but the test calls Set again after changing it
  // and does not rely on the slot noticing the change by itself. At zero the whole slot goes
  // inactive, not just its caption.
  state->Quantity = 0;
  slot.Set({MakeMaterial("gold"), state});
  EXPECT_FALSE(scenic_.driver.IsActive("Screen/Gold"));
}

TEST_F(WidgetTest, TheBackKeyClosesTheInfoViewOnlyWhileItsCloseButtonIsInteractable) {
  scenic_.AddLocalization();
  BuildInScreen(R"({"name": "Info", "widgets": [{"type": "MaterialInfoView"}], "children": [
      {"name": "closeButton", "widgets": [{"type": "Image"}, {"type": "Button"}]},
      {"name": "title", "widgets": [{"type": "Text"}]},
      {"name": "description", "widgets": [{"type": "Text"}]},
      {"name": "quantityDescription", "widgets": [{"type": "Text"}]},
      {"name": "itemSlotBase", "widgets": [{"type": "ItemSlotBase"}],
       "children": [{"name": "icon", "widgets": [{"type": "Image"}]}]}]})");
  auto& view = Widget<Inv::MaterialInfoView>("Screen/Info");
  // The view gets its atlas by hand here, holding just the one icon the item needs.
  view.Inject(Holding({"Material_iron"}));
  int showing = 0, hiding = 0;
  auto shown = view.Showing().Subscribe([&] { ++showing; });
  auto hidden = view.Hiding().Subscribe([&] { ++hiding; });
  auto state = std::make_shared<CoreLogic::Inventory::MaterialState>();
  state->Quantity = 12;
  view.Display(
      Inv::InventoryItemInfo{CoreLogic::Inventory::MaterialItemInfo{MakeMaterial("Material_iron"), state}});
  EXPECT_TRUE(scenic_.driver.IsActive("Screen/Info"));
  EXPECT_EQ(scenic_.driver.Text("Screen/Info/title"), "Iron");
  EXPECT_EQ(scenic_.driver.Text("Screen/Info/quantityDescription"), "Quantity : 12");
  EXPECT_EQ(Widget<Engine::Ui::Image>("Screen/Info/itemSlotBase/icon").Sprite(), "S:Material_iron");

  // Locking the close button must lock the back key with it, or the key would be a way around a
  // button that is switched off.
  Widget<Engine::Ui::Button>("Screen/Info/closeButton").SetInteractable(false);
  scenic_.driver.PressBack();
  // The loop advances one step after each press before the result is read, so both presses are
  // judged under the same conditions.
  scenic_.loop.Step();
  EXPECT_TRUE(scenic_.driver.IsActive("Screen/Info")) << "the view stays";
  Widget<Engine::Ui::Button>("Screen/Info/closeButton").SetInteractable(true);
  scenic_.driver.PressBack();
  scenic_.loop.Step();
  EXPECT_FALSE(scenic_.driver.IsActive("Screen/Info"));
  // Counted at the end, over both presses: a count of one for hiding shows that the ignored press
  // raised no event either.
  EXPECT_EQ(showing, 1);
  EXPECT_EQ(hiding, 1);
}

// The badges over the played game's rules: an item whose kind has a free place and whose next level
// can be bought.
TEST(ItemEquipmentSlotBadges, TheEquipBadgeWinsAndTheUpgradeBadgeAnimatesOnceFromItsRestPosition) {
  HeadlessGame game;
  // An ASSERT inside a helper leaves just that helper, so this wrapper is needed to stop the test
  // too. The services are fetched after it, once the stage is up.
  ASSERT_NO_FATAL_FAILURE(game.WaitForStage());
  const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider();
  const auto equipment = provider->GetService<CoreLogic::Equipment::EquipmentManager>();
  const auto inventory = provider->GetService<CoreLogic::Inventory::InventoryManager>();
  const auto wallet = provider->GetService<CoreLogic::Currency::CurrencyManager>();
  ASSERT_TRUE(equipment && inventory && wallet);
  // Plenty of currency and scrolls are granted so that the price of the next level cannot be what
  // keeps the upgrade badge hidden later.
  wallet->AddCurrencyAmount(CoreLogic::Currency::CurrencyType::Soft, 100000);
  inventory->AddItems({{"scroll_ring", 500}});
  // The lookup returns a general item. The cast gives null if "silver_ring" is not equipment, and
  // the assert below stops the test before the pointer is used.
  const auto ringData = std::dynamic_pointer_cast<const Equip::EquipmentData>(
      provider->GetService<CoreLogic::Items::ItemsManager>()->GetItemDataById("silver_ring"));
  ASSERT_NE(ringData, nullptr);
  auto ringState = std::make_shared<Equip::EquipmentState>();
  ringState->Level = 1;
  const Equip::EquipmentItemInfo ring{ringData, ringState};
  // Both badges must have a reason to show, or the priority check would prove nothing. This
  // settles the upgrade side, and the free ring place further down settles the equip side.
  ASSERT_TRUE(equipment->ConditionAll(ring)) << "the ring can be upgraded";

  // Both badge elements start inactive, so one that shows was switched on by the slot. The
  // position [4, 6] is what the upgrade badge must take as its rest position.
  Engine::Ui::Element& root = game.Host().Ui().AddRoot(Engine::Ui::BuildElement(nlohmann::json::parse(R"(
    {"name": "BadgeSlot", "widgets": [{"type": "ItemEquipmentSlot"}], "children": [
      {"name": "icon", "widgets": [{"type": "Image"}]},
      {"name": "descriptionLabel", "widgets": [{"type": "Text"}]},
      {"name": "notificationEquip", "widgets": [{"type": "EquipNotification", "notification": "badge"}],
       "children": [{"name": "badge", "active": false}]},
      {"name": "notificationUpgrade", "widgets": [{"type": "UpgradeNotification", "notification": "badge"}],
       "children": [{"name": "badge", "active": false, "rect": {"position": [4, 6]}}]}]})"),
                                                                                ScenicLogic::WidgetTypes()));
  auto& slot = *root.Get<Inv::ItemEquipmentSlot>();
  ScenicLogic::Injection::ScenicInjector::Inject(slot);
  auto atlas = PrizeAtlas();
  const Inv::InventoryItemInfo info{ring};
  // CanEquipment takes this as its second argument. The test looks at the returned answer alone.
  Equip::EquipmentPlace place{};
  ASSERT_TRUE(equipment->CanEquipment(Equip::EquipmentType::Ring, place)) << "a ring place is free";
  slot.Set(info, *atlas);
  EXPECT_TRUE(slot.EquipBadge()->IsShown());
  EXPECT_FALSE(slot.UpgradeBadge()->IsShown()) << "the equip badge wins";

  Inv::UpgradeNotification& upgrade = *slot.UpgradeBadge();
  // A copy, so it keeps the starting point while the badge itself moves away from it.
  const Common::Vector2 rest = upgrade.RestPosition();
  EXPECT_EQ(rest, Common::Vector2(4.0f, 6.0f));
  Engine::Ui::Element& badge = *root.Find("notificationUpgrade/badge");
  // Asks the notification directly, past the slot that had just kept it hidden in favour of the
  // equip badge.
  EXPECT_TRUE(upgrade.UpdateNotification(true));
  EXPECT_TRUE(upgrade.IsAnimating());
  // At the rate the last check uses, 30 frames for 0.5 s, this is about 0.25 s in: the badge is on
  // its way and not yet at the top.
  game.Run(15);
  const Common::Vector2 moving = badge.AnchoredPosition();
  EXPECT_GT(moving.y, rest.y) << "it rises";
  // The request is still answered with true while the badge is already moving. Slots may be set
  // again at any moment, and a restart each time would make the badge jump.
  EXPECT_TRUE(upgrade.UpdateNotification(true));
  EXPECT_EQ(badge.AnchoredPosition(), moving) << "a second request does not start it again";
  // Hiding in mid-flight has to end the animation as well, or the next start would go on from the
  // raised position.
  upgrade.Hide();
  EXPECT_FALSE(upgrade.IsShown());
  EXPECT_FALSE(upgrade.IsAnimating());
  EXPECT_TRUE(upgrade.UpdateNotification(true));
  EXPECT_EQ(badge.AnchoredPosition(), rest) << "a new start begins at the rest position";
  game.Run(30);
  // From a rest height of 6 the top is 16, and anything from 15.5 to 16.5 passes, which leaves
  // room for the frame the animation begins on.
  EXPECT_NEAR(badge.AnchoredPosition().y, rest.y + 10.0f, 0.5f) << "after 0.5 s it is at the top";
  EXPECT_NEAR(badge.LocalScale().x, 0.8f, 0.01f);
  EXPECT_NEAR(badge.LocalScale().y, 1.0f, 1e-6f) << "only its width narrows";
  // The element was added to the game's own interface, so the test takes it out again. The
  // references slot, upgrade and badge must not be used after this.
  root.Destroy();
}

}  // namespace
}  // namespace TW::RH::Tests::RewardLists
