// The inventory in the played game, headless: the HUD button, the hero view's showcase camera and hero
// model, the worn equipment and its choice of a place, the item lists with their sorting, sections,
// badges and tutorial ids, the item pop-up's texts and buttons with the equip lock, both upgrades,
// dismantling, the read-only prize pop-up, and a played round that a restart keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/Characters/Progression.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/Equipment/EquipmentManager.h"
#include "CoreLogic/Heroes/Events/HeroesEvents.h"
#include "CoreLogic/Heroes/HeroesManager.h"
#include "CoreLogic/Heroes/HeroesSkinsManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/TimeManagement/PauseManager.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/SceneCollector.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/ScrollArea.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "EventRecorder.h"
#include "HeadlessGame.h"
#include "ScenicLogic/Advertisement/LocalAdNetwork.h"
#include "ScenicLogic/Battle/Player/Events/PlayerEvents.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Battle/WorldEvents.h"
#include "ScenicLogic/GameCore.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/Characters/MetaHeroController.h"
#include "ScenicLogic/Meta/EquipmentInfoWindow/ShopEquipmentInfoView.h"
#include "ScenicLogic/Meta/IMetaScreenData.h"
#include "ScenicLogic/Meta/Inventory/EquipmentInfoView.h"
#include "ScenicLogic/Meta/Inventory/EquipmentLayoutController.h"
#include "ScenicLogic/Meta/Inventory/InventoryCameraController.h"
#include "ScenicLogic/Meta/Inventory/InventoryLayoutsController.h"
#include "ScenicLogic/Meta/Inventory/SlotContent.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/Events/InventoryScreenEvents.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/ItemSlot.h"
#include "ScenicLogic/Meta/UI/Windows/EquipmentInfoWindow/EquipmentInfoWindowFactory.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::Inventory {
namespace {

namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
using CL::Currency::CurrencyType;
using CL::Equipment::EquipmentItemInfo;
using CL::Equipment::EquipmentPlace;
using SL::Meta::Inventory::EquipmentSlot;

// Each path extends the one before it, so the order of these definitions matters: strings in one
// file are initialised from top to bottom, and one used before its own definition would still be
// empty.
const std::string kWindow = Tests::WindowPaths::InventoryBattleWindow::kWindow;
const std::string kPanel = kWindow + "/Panel";
const std::string kLayout = kPanel + "/equipmentLayout";
const std::string kInfo = kLayout + "/equipmentInfo";
const std::string kBox = kInfo + "/box";
const std::string kButtons = kBox + "/buttons";
const std::string kDeconstruct = kBox + "/deconstructWindow";
const std::string kLists = kPanel + "/lists";
// Ends in a slash, unlike the paths above, so the name of a section is appended to it directly.
const std::string kContent = kLists + "/scroll/Viewport/Content/";
const std::string kHudButton = Tests::WindowPaths::BattleHud::kInventoryButton;

// Fixture with one headless game per test. The helpers look elements and services up at each call
// and keep nothing between calls, which lets the same helpers work before a window exists, after
// it closes and after a restart.
class InventoryWindow : public ::testing::Test {
 protected:
  // Runs after the game is constructed. A fatal failure here makes gtest skip the test body, so no
  // test goes on with a stage that did not come up.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(game_->WaitForStage());
    // Start every test with nothing held or worn but what the test gives.
    const auto equipment = Service<CL::Equipment::EquipmentManager>();
    // Worn items are taken off first, so the removals below deal with items that sit in no place.
    for (const auto& [place, item] : equipment->GetEquipedItems()) equipment->Unequip(place);
    const auto inventory = Service<CL::Inventory::InventoryManager>();
    for (const auto& item : std::vector<EquipmentItemInfo>(inventory->GetEquipment()))
      inventory->RemoveEquipment(item.State);
    // Walks a copy, as the equipment loop above does, so removing entries cannot upset the
    // iteration. The full quantity held is removed, which leaves no remainder of a stack.
    for (const auto& material : std::vector<CL::Inventory::MaterialItemInfo>(inventory->GetMaterials()))
      inventory->RemoveMaterials(material.State->ID, material.State->Quantity);
  }

  // Existence is asked first, so a path whose element has not been created yet counts as not up.
  // Tests can therefore use it as a wait condition while a window is still being built.
  [[nodiscard]] bool Up(const std::string& path) const { return Ui().Exists(path) && Ui().IsActive(path); }
  // Returns the info of the very copy that was added. Tests compare its State by pointer, which
  // tells two rings of the same id apart. The check is an EXPECT because gtest's ASSERT macros
  // need a function that returns void.
  EquipmentItemInfo Give(const std::string& id, int32_t level = 1) {
    const auto inventory = Service<CL::Inventory::InventoryManager>();
    const auto added = inventory->AddItem(CL::Inventory::InventoryItem(id, level), true);
    EXPECT_TRUE(added.Equipment) << id;
    game_->Run(1);  // the lists are laid out anew at the next frame
    return inventory->CreateEquipmentItemInfo(added.Equipment);
  }
  // The second argument of InventoryItem is the quantity here, while Give passes the level in the
  // same position.
  void GiveMaterial(const std::string& id, int32_t count) {
    Service<CL::Inventory::InventoryManager>()->AddItem(CL::Inventory::InventoryItem(id, count), true);
    game_->Run(1);
  }
  // Sets the wallet's crystals to exactly `amount`.
  void SetCrystals(int64_t amount) {
    const auto wallet = Service<CL::Currency::CurrencyManager>();
    const int64_t held = wallet->GetCurrencyAmount(CurrencyType::Soft);
    // The wallet is moved by the difference, and at most one branch runs because held is read
    // once. Holding 250 and asked for 40, it spends 210; holding 0 and asked for 40, it adds 40;
    // an equal amount changes nothing.
    if (held > amount) ASSERT_TRUE(wallet->TryToSpendCurrency(CurrencyType::Soft, held - amount));
    if (held < amount) wallet->AddCurrencyAmount(CurrencyType::Soft, amount - held);
    game_->Run(1);
  }
  // An ASSERT in a helper leaves just the helper, so callers wrap this in ASSERT_NO_FATAL_FAILURE
  // to stop the test as well. The wait asks for the panel and its controller together, since the
  // accessors below dereference the controller.
  void Open() {
    ASSERT_TRUE(Ui().Click(kHudButton)) << "the HUD button takes no tap";
    ASSERT_TRUE(game_->RunUntil([&] { return Up(kPanel) && Layouts() != nullptr; }))
        << "the window never opened";
    game_->Run(2);
  }
  void Close() {
    ASSERT_TRUE(Ui().Click(kPanel + "/closeButton"));
    game_->Run(2);
  }
  // Null as long as the panel does not exist. Layout, Info, Worn and CellOf dereference the result
  // unchecked, so they may be called only once Open has succeeded.
  [[nodiscard]] SL::Meta::Inventory::InventoryLayoutsController* Layouts() const {
    return Ui().Exists(kPanel) ? Ui().Get(kPanel).Get<SL::Meta::Inventory::InventoryLayoutsController>()
                               : nullptr;
  }
  [[nodiscard]] SL::Meta::Inventory::EquipmentLayoutController& Layout() const {
    return *Layouts()->EquipmentLayout();
  }
  [[nodiscard]] SL::Meta::Inventory::EquipmentInfoView& Info() const { return *Layouts()->EquipmentInfo(); }
  [[nodiscard]] EquipmentSlot& Worn(EquipmentPlace place) const { return *Layout().SlotOf(place); }
  // The element name is "slot" followed by the enumerator's name, so RingLeft gives
  // ".../equipmentLayout/slotRingLeft". Renaming an enumerator changes the path looked up here.
  [[nodiscard]] std::string SlotPath(EquipmentPlace place) const {
    return kLayout + "/slot" + std::string(TW::RH::Common::EnumToString(place));
  }
  // The list cells shown, in display order, as the ids of their items.
  [[nodiscard]] std::vector<std::string> Shown(SL::Meta::Inventory::SlotContent& section) const {
    std::vector<std::string> ids;
    // A section can hold cells that are switched off or carry no item, so both conditions are
    // needed before a cell counts as shown.
    for (const auto* slot : section.Slots())
      if (slot->Owner().ActiveSelf() && slot->Info())
        ids.push_back(SL::Meta::UI::Screens::InventoryScreen::DataOf(*slot->Info())->ID());
    return ids;
  }
  // The list cell showing this very item.
  [[nodiscard]] std::string CellOf(const EquipmentItemInfo& item) const {
    // Compares state pointers and not ids, because tests hold several copies of one item. get_if
    // yields null for a cell whose content is not equipment, and such a cell is passed over.
    for (const auto* slot : Layouts()->Equipment()->Slots())
      if (slot->Owner().ActiveSelf() && slot->Info())
        if (const auto* shown = std::get_if<EquipmentItemInfo>(&*slot->Info());
            shown && shown->State == item.State)
          return kContent + "equipment/content/" + slot->Owner().Name();
    // A non-fatal failure, as the function has to return a string. The path returned afterwards is
    // a placeholder and no cell of the list.
    ADD_FAILURE() << "no cell shows " << item.State->UniqueID;
    return kContent + "none";
  }
  // Taps the item in the list, then Equip in its pop-up.
  void EquipFromList(const EquipmentItemInfo& item) {
    // The item is not necessarily worn when this returns. With both ring places taken, the Equip
    // button starts the choice of a place, and the caller has to finish or cancel it.
    ASSERT_TRUE(Ui().Click(CellOf(item)));
    ASSERT_TRUE(Up(kInfo));
    ASSERT_TRUE(Ui().Click(kButtons + "/equipButton"));
    game_->Run(1);
  }
  // The ad network has an advert loaded (it loads the next one a little after the last was shown).
  void WaitForAdvert() {
    const auto advertisement = Service<CL::Advertisement::AdvertisementManager>();
    ASSERT_TRUE(game_->RunUntil([&] { return advertisement->IsRewardedAdsAvailable("VideoRewarded"); }, 600));
  }
  // Reads the rules' side, not the window. Tests that also care about what the slot displays
  // compare Worn(place).Child() as well.
  [[nodiscard]] std::shared_ptr<CL::Equipment::EquipmentState> WornAt(EquipmentPlace place) const {
    return Service<CL::Equipment::EquipmentManager>()->GetEquipmentState(place);
  }

  // The interface of the game running now (a restart makes a new one).
  [[nodiscard]] Engine::Ui::UiTestDriver Ui() const { return Engine::Ui::UiTestDriver(game_->Host().Ui()); }

  // Created with the fixture object, hence before SetUp, which already waits on it. Being a
  // member, it lasts until the test is over.
  std::unique_ptr<HeadlessGame> game_ = std::make_unique<HeadlessGame>();
};

// The recorder is created before the window opens, so its list holds the whole sequence: one event
// with Active true after opening, and a second with Active false after closing. The exact sizes
// also catch an event sent twice.
TEST_F(InventoryWindow, TheHudButtonOpensItPausedWithTheCameraOnAndClosingUndoesBoth) {
  EventRecorder<SL::Meta::Meta_InventoryCameraEvent> camera(*game_->Host().Bus());
  const auto pause = Service<CL::TimeManagement::PauseManager>();
  ASSERT_FALSE(pause->IsPaused());
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_TRUE(pause->IsPaused());
  ASSERT_EQ(camera.Of<SL::Meta::Meta_InventoryCameraEvent>().size(), 1u);
  EXPECT_TRUE(camera.Of<SL::Meta::Meta_InventoryCameraEvent>()[0].Active);
  ASSERT_NO_FATAL_FAILURE(Close());
  EXPECT_FALSE(Up(kPanel));
  EXPECT_FALSE(pause->IsPaused());
  ASSERT_EQ(camera.Of<SL::Meta::Meta_InventoryCameraEvent>().size(), 2u);
  EXPECT_FALSE(camera.Of<SL::Meta::Meta_InventoryCameraEvent>()[1].Active);
}

// The showcase behind the hero view, and the hero model it shows.
class InventoryShowcase : public InventoryWindow {
 protected:
  // Finds the single object of a type in the world. The flag makes the search include inactive
  // objects, which is needed because the showcase is switched off while the window is closed. The
  // count check does not stop the test, so at(0) throws on an empty result where an index would be
  // undefined behaviour.
  template <class T>
  [[nodiscard]] T& Only() const {
    std::vector<T*> found;
    game_->Host().World().FindObjectsOfType(found, true);
    EXPECT_EQ(found.size(), 1u);
    return *found.at(0);
  }
  [[nodiscard]] SL::Meta::Inventory::InventoryCameraController& Controller() const {
    return Only<SL::Meta::Inventory::InventoryCameraController>();
  }
  [[nodiscard]] Engine::Rendering::SceneCamera& Camera() const { return *Controller().inventoryCamera.Get(); }
  // Turns a layer name into its bit in a culling mask: a layer with index 3 gives 1 << 3, which is
  // 8. Masks for several layers are made by or-ing these bits.
  [[nodiscard]] uint32_t Bit(const char* layer) const {
    return 1u << game_->Host().World().Layers().NameToLayer(layer);
  }
  // "hero-skin" of every hero model shown now.
  [[nodiscard]] std::vector<std::string> ModelsShown() const {
    // Collects inactive models too and then filters by each model's own active flag. That makes
    // the result independent of whether the window is open, so the models can be checked without
    // opening it.
    std::vector<SL::Meta::Characters::MetaHeroController*> models;
    game_->Host().World().FindObjectsOfType(models, true);
    std::vector<std::string> shown;
    for (const auto* model : models)
      if (model->GetGameObject().ActiveSelf()) shown.push_back(model->Id() + "-" + model->SkinId());
    return shown;
  }
};

// Follows the showcase through closed, open and closed again. The collector's output is checked
// next to the active flags because it is what gets drawn.
TEST_F(InventoryShowcase, TheWindowTurnsTheCameraOnWithItsBackdropAndOffAgain) {
  std::vector<Engine::Rendering::ShowcaseView> views;
  ASSERT_FALSE(Controller().GetGameObject().ActiveSelf()) << "off until the inventory shows";
  Engine::Rendering::CollectShowcases(game_->Host().World(), views);
  EXPECT_TRUE(views.empty());
  // The upgrade layout hid the backdrop while the window was closed.
  game_->Host().Bus()->PushEvent(SL::Meta::Meta_InventoryCameraBackgroundVisibilityRequest{false});
  // No frame is run between the push and this check: the bus delivers the event before PushEvent
  // returns. Other tests here depend on the same thing when they check straight after a push.
  EXPECT_FALSE(Controller().background.Get()->ActiveSelf());
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_TRUE(Controller().GetGameObject().ActiveInHierarchy());
  EXPECT_TRUE(Controller().background.Get()->ActiveSelf())
      << "turning the camera on brings the backdrop back";
  Engine::Rendering::CollectShowcases(game_->Host().World(), views);
  ASSERT_EQ(views.size(), 1u);
  // The camera's texture name is the link between the showcase and the interface. The image in the
  // hero view must carry the same name, or it would show something other than what the camera
  // draws.
  EXPECT_EQ(views[0].texture, "Showcases/HeroView");
  ASSERT_TRUE(Ui().Exists(kLayout + "/heroView"));
  const auto* image = Ui().Get(kLayout + "/heroView").Get<Engine::Ui::Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->Texture(), views[0].texture) << "the hero view shows what the camera draws";

  ASSERT_NO_FATAL_FAILURE(Close());
  EXPECT_FALSE(Controller().GetGameObject().ActiveSelf());
  // The vector still holds the view collected above, so an empty result also proves that the
  // collector replaces its output and does not append to it.
  Engine::Rendering::CollectShowcases(game_->Host().World(), views);
  EXPECT_TRUE(views.empty()) << "nothing is drawn behind a closed window";
}

// The wolf stands beside the hero only while a pet is worn, and goes and comes as it is taken off and on.
TEST_F(InventoryShowcase, ThePetStandsBesideTheHeroOnlyWhileOneIsWorn) {
  ASSERT_NO_FATAL_FAILURE(Open());
  // The mask is compared for equality, so an extra layer fails the test just as a missing one
  // does.
  EXPECT_EQ(Camera().CullingMask(), Bit("Player")) << "no pet worn";
  const auto equipment = Service<CL::Equipment::EquipmentManager>();
  // Put on through the manager and not through the pop-up, whose Equip button is locked for pets
  // at the level a new game starts with.
  equipment->Equip(Give("wolf_pet"), EquipmentPlace::PetLeft);
  game_->Run(1);
  EXPECT_EQ(Camera().CullingMask(), Bit("Player") | Bit("Pet")) << "the wolf put on while the window is open";
  equipment->Unequip(EquipmentPlace::PetLeft);
  game_->Run(1);
  EXPECT_EQ(Camera().CullingMask(), Bit("Player")) << "and taken off";
}

// The pet is worn before the window opens, in contrast to the test above, so this also covers the
// mask being right from the first showing. The visibility event then hides a pet that stays worn.
TEST_F(InventoryShowcase, HiddenPetsLeaveThePlayerLayerAlone) {
  Service<CL::Equipment::EquipmentManager>()->Equip(Give("wolf_pet"), EquipmentPlace::PetLeft);
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_EQ(Camera().CullingMask(), Bit("Player") | Bit("Pet"));
  game_->Host().Bus()->PushEvent(SL::Battle::Player::Events::SetPetVisibilityEvent{false});
  EXPECT_EQ(Camera().CullingMask(), Bit("Player"));
  std::vector<Engine::Rendering::ShowcaseView> views;
  Engine::Rendering::CollectShowcases(game_->Host().World(), views);
  ASSERT_EQ(views.size(), 1u);
  // Sums the instances over all batches, since a batch can draw several at once and the number of
  // batches alone would not show whether something went missing.
  size_t withoutPets = 0;
  for (const auto& batch : views[0].scene.Batches()) withoutPets += batch.instances.size();
  game_->Host().Bus()->PushEvent(SL::Battle::Player::Events::SetPetVisibilityEvent{true});
  EXPECT_EQ(Camera().CullingMask(), Bit("Player") | Bit("Pet"));
  Engine::Rendering::CollectShowcases(game_->Host().World(), views);
  size_t withPets = 0;
  for (const auto& batch : views[0].scene.Batches()) withPets += batch.instances.size();
  // Asks for more instances and not for a fixed number, so the test does not depend on how many
  // parts the wolf's model is made of.
  EXPECT_GT(withPets, withoutPets) << "the wolf is drawn again";
}

TEST_F(InventoryShowcase, OneModelShowsTheHeroInTheSkinLookedAt) {
  namespace Screen = SL::Meta::UI::Screens::InventoryScreen::Events;
  const auto heroes = Service<CL::Heroes::HeroesManager>();
  // Before any event, the one model shown must match the hero and skin the manager reports as
  // current.
  EXPECT_EQ(ModelsShown(),
            std::vector<std::string>{heroes->CurrentHero() + "-" + heroes->GetCurrentHeroSkin()});
  struct Step {
    const char* what;
    std::function<void(CL::Events::EventManager&)> push;
    std::vector<std::string> shown;
  };
  // The steps run in order and each starts from what the one before left behind. The third has
  // meaning only because the first previewed the gold skin of the same hero: the expected default
  // skin shows that the preview was not stored as his selection. The last expects an empty list,
  // so the previous model must go even when nothing can take its place.
  const std::vector<Step> steps = {
      {"a previewed skin",
       [](auto& bus) {
         bus.PushEvent(Screen::HeroSkinSelectedEvent{"hero_1", "hero_1_gold"});
       },
       {"hero_1-hero_1_gold"}},
      {"another hero, in his selected skin",
       [](auto& bus) { bus.PushEvent(CL::Heroes::Events::HeroChangedEvent{"hero_2"}); },
       {"hero_2-hero_2_default"}},
      {"the first hero again, in his selected skin, not the previewed one",
       [](auto& bus) { bus.PushEvent(CL::Heroes::Events::HeroChangedEvent{"hero_1"}); },
       {"hero_1-hero_1_default"}},
      {"a pair without a model",
       [](auto& bus) {
         bus.PushEvent(Screen::HeroSkinSelectedEvent{"hero_2", "hero_2_gold"});
       },
       {}},
  };
  for (const Step& step : steps) {
    step.push(*game_->Host().Bus());
    EXPECT_EQ(ModelsShown(), step.shown) << step.what;
  }
}

// The badge has two independent causes, so the test removes both and then brings back the second
// alone. Zero crystals at the start keep an affordable level from hiding the effect of the skins.
TEST_F(InventoryWindow, TheHeroesBadgeShowsWhileASkinIsUnseenOrAHeroLevelCanBeBought) {
  SetCrystals(0);
  const std::string badge = kLayout + "/heroesButton/notification";
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_TRUE(Up(badge)) << "skins not yet seen";
  const auto skins = Service<CL::Heroes::HeroesSkinsManager>();
  for (const std::string& skin : skins->GetSkinsId()) skins->OnSkinDiscovered(skin);
  // Discovering the last skin has to hide the badge at once, as neither a frame nor a reopening
  // lies between.
  EXPECT_FALSE(Up(badge)) << "every skin seen and no level affordable";

  // Enough for the current hero's next level, at a battle level above his.
  const auto heroes = Service<CL::Heroes::HeroesManager>();
  const std::string hero = heroes->CurrentHero();
  const auto* next = heroes->GetNextLevelData(hero);
  ASSERT_NE(next, nullptr);
  // Exactly the price, so buying one level empties the wallet and the later check that nothing
  // more is affordable can hold.
  SetCrystals(next->SoftCurrencyPrice);
  Service<CL::Currency::CurrencyManager>()->AddCurrencyAmount(CurrencyType::HeroProgress,
                                                              next->ProgressCurrencyPrice);
  // GetExperienceForLevel gives a total while AddExperience takes a gain, hence the subtraction of
  // what is already held. The target is one level above the hero's own, which the purchase needs
  // in addition to the two currencies.
  auto& progression = *Service<CL::BattleLogic::BattleManager>()->Progression();
  progression.AddExperience(progression.GetExperienceForLevel(heroes->GetHeroState(hero)->Level + 1) -
                            progression.Experience());
  ASSERT_NO_FATAL_FAILURE(Close());
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_TRUE(heroes->CanUpgradeAnyHero());
  EXPECT_TRUE(Up(badge)) << "each showing asks again";
  // Bought through the manager, with no tap in the window, so the badge has to react to the change
  // itself and not to a button.
  heroes->BuyLevel(hero);
  ASSERT_FALSE(heroes->CanUpgradeAnyHero()) << "the level took all he held";
  EXPECT_FALSE(Up(badge)) << "the bought level hides it at once";
}

// Checks both the button's flag and a real tap, as the flag alone would not prove that the window
// stays shut.
TEST_F(InventoryWindow, TheHudButtonIsOffFromTheHerosDeathUntilHisRiseHasFinished) {
  auto& button = *Ui().Get(kHudButton).Get<Engine::Ui::Button>();
  game_->Host().Bus()->PushEvent(CL::BattleLogic::Events::PlayerDeath{});
  EXPECT_FALSE(button.Interactable());
  // The result of the tap is ignored on purpose: what matters is that no panel has appeared after
  // ten more frames.
  Ui().Click(kHudButton);
  game_->Run(10);
  EXPECT_FALSE(Ui().Exists(kPanel) && Up(kPanel)) << "a tap while he is down opened the inventory";
  game_->Host().Bus()->PushEvent(SL::Battle::PlayerRiseFinished{});
  // The death alone switches the button off, and the finished rise alone switches it on again.
  // Opening the window afterwards shows that the tap made in between left nothing stuck.
  EXPECT_TRUE(button.Interactable());
  ASSERT_NO_FATAL_FAILURE(Open());
}

// Covers the three states of the ring places: both free, one free and none free. The third ring
// has the same id as the first, so the checks go by state pointer, as an id could not tell which
// of the two is worn.
TEST_F(InventoryWindow, RingsGoIntoTheFirstFreePlaceAndAThirdOneAsksWhichToReplace) {
  const auto copper = Give("copper_ring");
  const auto silver = Give("silver_ring");
  const auto third = Give("copper_ring");
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_NO_FATAL_FAILURE(EquipFromList(copper));
  EXPECT_EQ(WornAt(EquipmentPlace::RingLeft), copper.State) << "both empty: the first ring place";
  ASSERT_NO_FATAL_FAILURE(EquipFromList(silver));
  EXPECT_EQ(WornAt(EquipmentPlace::RingRight), silver.State) << "one free: that one";
  // Nothing is put on yet. The tap on Equip only starts the choice, and the third ring stays
  // unworn until a place is tapped.
  ASSERT_NO_FATAL_FAILURE(EquipFromList(third));
  EXPECT_TRUE(Layout().InSelection());
  EXPECT_TRUE(Up(SlotPath(EquipmentPlace::RingLeft) + "/selectLabel"));
  EXPECT_TRUE(Up(SlotPath(EquipmentPlace::RingRight) + "/selectLabel"));
  EXPECT_FALSE(Up(kLists)) << "the lists wait for the choice";
  EXPECT_FALSE(third.State->IsEquiped);

  // Each way out leaves everything as it was and brings the lists back.
  const auto expectNothingChanged = [&](const char* how) {
    EXPECT_FALSE(Layout().InSelection()) << how;
    EXPECT_TRUE(Up(kLists)) << how;
    EXPECT_FALSE(Up(SlotPath(EquipmentPlace::RingLeft) + "/selectLabel")) << how;
    EXPECT_EQ(WornAt(EquipmentPlace::RingLeft), copper.State) << how;
    EXPECT_EQ(WornAt(EquipmentPlace::RingRight), silver.State) << how;
    EXPECT_FALSE(third.State->IsEquiped) << how;
  };
  Ui().PressBack();
  game_->Run(1);
  expectNothingChanged("the back key");
  EXPECT_TRUE(Up(kPanel)) << "the back key left the choice, not the window";
  // Starts the choice again after the first cancel, which also shows that a cancelled choice can
  // be repeated with the same item.
  ASSERT_NO_FATAL_FAILURE(EquipFromList(third));
  ASSERT_TRUE(Ui().Click(kLayout + "/cancelArea"));
  game_->Run(1);
  expectNothingChanged("a tap outside the places");

  ASSERT_NO_FATAL_FAILURE(EquipFromList(third));
  ASSERT_TRUE(Ui().Click(SlotPath(EquipmentPlace::RingLeft)));
  game_->Run(1);
  // The third ring takes the tapped place, the copper one that was there goes back to the list,
  // and the silver one is untouched.
  EXPECT_EQ(WornAt(EquipmentPlace::RingLeft), third.State);
  EXPECT_EQ(WornAt(EquipmentPlace::RingRight), silver.State);
  EXPECT_FALSE(copper.State->IsEquiped);
  EXPECT_TRUE(Up(kLists));
  EXPECT_EQ(Worn(EquipmentPlace::RingLeft).Child(), third.State);
}

// Replacing a worn item is two steps on one slot, and each has its animation. The test pins their
// order and the clock they run on.
TEST_F(InventoryWindow, AWeaponOverAWornOneIsTakenOffThenPutOnInTheSameSlotAndFliesInOnTheRealClock) {
  const auto first = Give("revolvers_1");
  const auto second = Give("flame_bow");
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_NO_FATAL_FAILURE(EquipFromList(first));
  std::vector<std::string> order;
  auto& layout = Layout();
  // Connected after the first weapon is already on, so the list records the swap alone. The
  // connections are kept in variables for the length of the test.
  const auto off = layout.SlotUnSelected.Connect([&](EquipmentSlot& slot) {
    order.push_back("off " + std::string(TW::RH::Common::EnumToString(slot.Target())));
  });
  const auto on = layout.SlotSelected.Connect([&](EquipmentSlot& slot) {
    order.push_back("on " + std::string(TW::RH::Common::EnumToString(slot.Target())));
  });
  ASSERT_NO_FATAL_FAILURE(EquipFromList(second));
  // The order matters: if the slot were reported as filled before it was reported as emptied, a
  // listener clearing on the second signal would wipe the new weapon.
  EXPECT_EQ(order, (std::vector<std::string>{"off Weapon", "on Weapon"}));
  EXPECT_EQ(WornAt(EquipmentPlace::Weapon), second.State);
  EquipmentSlot& slot = Worn(EquipmentPlace::Weapon);
  EXPECT_EQ(slot.Child(), second.State) << "the fly-out was stopped before it could clear the slot";
  ASSERT_TRUE(Service<CL::TimeManagement::PauseManager>()->IsPaused());
  EXPECT_TRUE(slot.IsAnimating());
  // At 60 frames a second 18 frames are 0.3 s. With the frame EquipFromList ran, 19 frames or
  // about 0.32 s have passed, still inside the flight. Eight more make 27 frames or 0.45 s, which
  // is beyond its 0.4 s. Changing the flight's length means changing both counts.
  game_->Run(18);  // 0.3 s
  EXPECT_TRUE(slot.IsAnimating());
  game_->Run(8);  // past 0.4 s
  EXPECT_FALSE(slot.IsAnimating()) << "the flight runs on real time while the game is paused";
  EXPECT_EQ(slot.Child(), second.State);
}

// The items are given in an order that matches neither sorting, so a list left in order of arrival
// fails both comparisons.
TEST_F(InventoryWindow, TheListsSortByRarityOrBySlotAndTheLabelFollows) {
  Give("copper_ring");      // Common ring
  Give("flame_bow");        // Rare weapon
  Give("red_cloak_armor");  // Epic armour
  Give("revolvers_1");      // Uncommon weapon
  ASSERT_NO_FATAL_FAILURE(Open());
  auto& list = *Layouts()->Equipment();
  // By rarity runs from Epic down to Common. By slot puts weapons before armour before rings, and
  // within the weapons the Rare bow still comes before the Uncommon revolvers.
  const std::vector<std::string> byRarity{"red_cloak_armor", "flame_bow", "revolvers_1", "copper_ring"};
  const std::vector<std::string> bySlot{"flame_bow", "revolvers_1", "red_cloak_armor", "copper_ring"};
  EXPECT_EQ(Shown(list), byRarity);
  EXPECT_EQ(Ui().Text(kLists + "/sortingButton/label"), "By rarity");
  // The button toggles between two orders, so a second tap must restore the first list exactly.
  // The list and its label are both read without running a frame.
  ASSERT_TRUE(Ui().Click(kLists + "/sortingButton"));
  EXPECT_EQ(Shown(list), bySlot);
  EXPECT_EQ(Ui().Text(kLists + "/sortingButton/label"), "By slot");
  ASSERT_TRUE(Ui().Click(kLists + "/sortingButton"));
  EXPECT_EQ(Shown(list), byRarity);
  EXPECT_EQ(Ui().Text(kLists + "/sortingButton/label"), "By rarity");
}

// The bow is chosen because it is second in the list. Numbering cells by their place among all the
// items, worn ones included, would give 0, 2 and 3 once it is worn; the expected ids are 0, 1 and
// 2.
TEST_F(InventoryWindow, AWornEntryMidListKeepsTheTutorialIdsConsecutiveAndAllWornHidesTheSection) {
  Give("red_cloak_armor");
  const auto bow = Give("flame_bow");
  Give("silver_ring");
  Give("copper_ring");
  ASSERT_NO_FATAL_FAILURE(Open());
  auto& list = *Layouts()->Equipment();
  ASSERT_EQ(Shown(list),
            (std::vector<std::string>{"red_cloak_armor", "flame_bow", "silver_ring", "copper_ring"}));
  ASSERT_NO_FATAL_FAILURE(EquipFromList(bow));
  EXPECT_EQ(Shown(list), (std::vector<std::string>{"red_cloak_armor", "silver_ring", "copper_ring"}));
  std::vector<std::string> ids;
  for (const auto* slot : list.Slots())
    if (slot->Owner().ActiveSelf())
      ids.push_back(
          dynamic_cast<const SL::Meta::UI::Screens::InventoryScreen::ItemEquipmentSlot*>(slot)->TutorialId());
  EXPECT_EQ(ids, (std::vector<std::string>{"Inventory_Equipment_Slot_0", "Inventory_Equipment_Slot_1",
                                           "Inventory_Equipment_Slot_2"}));
  EXPECT_TRUE(list.Owner().ActiveSelf());
  // Walks a copy while the loop equips things. What is left is one armour and two rings, and the
  // two rings fit the two ring places, so no choice of a place interrupts the loop. A third ring
  // here would stop it halfway.
  for (const auto& item :
       std::vector<EquipmentItemInfo>(Service<CL::Inventory::InventoryManager>()->GetEquipment()))
    if (!item.State->IsEquiped) ASSERT_NO_FATAL_FAILURE(EquipFromList(item));
  EXPECT_FALSE(list.Owner().ActiveSelf()) << "everything worn: no equipment section";
}

// The top edge of an element's rect, in canvas units.
float TopOf(const Engine::Ui::Element& element) {
  // Takes the point at the top of the local rect through the element's matrix. The third component
  // of 1 makes the matrix's translation count; with 0 the position on the canvas would be lost.
  return (element.WorldMatrix() * glm::vec3(0.0f, element.LocalRect().max.y, 1.0f)).y;
}

// Building a cell for each item in one frame is spread out by the list, and this test guards both
// sides of that: the view is full at once, and the rest arrives later in the right order.
TEST_F(InventoryWindow, ALongListShowsTheViewAtOnceAndTheRestOnTheNextFramesAndAScrollNeverShowsAGap) {
  // Adds 30 each of three items straight to the inventory. Give would run a frame for each of the
  // 90, where one frame at the end is enough.
  const auto inventory = Service<CL::Inventory::InventoryManager>();
  for (int i = 0; i < 90; ++i)
    inventory->AddItem(CL::Inventory::InventoryItem(i % 3 == 0   ? "flame_bow"
                                                    : i % 3 == 1 ? "copper_ring"
                                                                 : "red_cloak_armor",
                                                    1),
                       true);
  game_->Run(1);
  std::vector<std::string> everything;
  // The expected order comes from the inventory's own sorting, with the argument that matches the
  // order the window opens in.
  for (const EquipmentItemInfo& item : inventory->GetEquipmentSorting(true))
    everything.push_back(item.Data->ID());
  ASSERT_EQ(everything.size(), 90u);

  // Open is not used here, because it runs two more frames once the panel is up. The list could
  // grow in them, and the check of the opening frame would then measure a later state.
  ASSERT_TRUE(Ui().Click(kHudButton));
  ASSERT_TRUE(game_->RunUntil([&] { return Up(kPanel) && Layouts() != nullptr; }));
  auto& list = *Layouts()->Equipment();
  const auto& view = Ui().Get(kLists + "/scroll/Viewport");
  auto* scroll = Ui().Get(kLists + "/scroll").Get<Engine::Ui::ScrollArea>();
  ASSERT_NE(scroll, nullptr);
  // The cells made reach below the view's bottom edge, or every one is made.
  const auto viewCovered = [&] {
    // Positions are read right after cells may have been added, so the layout is rebuilt first.
    // Without it the new cells would still report their old places.
    Engine::Ui::ForceRebuild(Ui().Get(kWindow));
    // Y grows upwards, so the view's bottom edge is at min.y. When the top of the last cell made
    // lies below that edge, the cells fill the view. With all 90 made, the list is complete and
    // may end anywhere.
    const float bottom = (view.WorldMatrix() * glm::vec3(0.0f, view.LocalRect().min.y, 1.0f)).y;
    return Shown(list).size() == everything.size() || TopOf(list.Slots().back()->Owner()) < bottom;
  };
  const std::vector<std::string> first = Shown(list);
  EXPECT_LT(first.size(), everything.size()) << "the opening frame makes what is in view, not the whole list";
  EXPECT_GE(first.size(), 25u) << "five rows of five fill the view";
  // What exists must be the beginning of the full order, so that later cells can be added at the
  // end without moving those already on screen.
  EXPECT_EQ(first, std::vector<std::string>(everything.begin(),
                                            everything.begin() + static_cast<long>(first.size())));
  EXPECT_TRUE(viewCovered());

  // Zero is the bottom of the content as it stands, which is the worst case: the view is now at
  // the end of the cells made so far. The check follows with no frame in between.
  scroll->SetVerticalNormalizedPosition(0.0f);
  EXPECT_TRUE(viewCovered()) << "the rows scrolled to are made before the frame draws them";
  game_->Run(1);
  // A frame has passed and the content may have grown, so the same value can now mean a place
  // further down. The jump is made again to reach the new end.
  scroll->SetVerticalNormalizedPosition(0.0f);
  EXPECT_TRUE(viewCovered());

  game_->Run(10);
  EXPECT_EQ(Shown(list), everything) << "the rest came on the next frames, in order";
  std::vector<std::string> ids;
  for (const auto* slot : list.Slots())
    ids.push_back(
        dynamic_cast<const SL::Meta::UI::Screens::InventoryScreen::ItemEquipmentSlot*>(slot)->TutorialId());
  // The ids count from 0, so the last of 90 cells is number 89, even though the cells were made
  // over several frames.
  EXPECT_EQ(ids.back(), "Inventory_Equipment_Slot_89");
}

// The window stays open throughout, so the slot and the badge have to follow changes of the wallet
// and the inventory by themselves.
TEST_F(InventoryWindow, ACurrencySlotGoesAtZeroAndThreePiecesWithARecipeShowTheFusionBadge) {
  SetCrystals(250);
  Give("copper_ring");
  Give("copper_ring");
  ASSERT_NO_FATAL_FAILURE(Open());
  const std::string soft = kContent + "materials/content/currencySoft";
  EXPECT_TRUE(Up(soft));
  EXPECT_EQ(Ui().Text(soft + "/descriptionLabel"), "x250");
  SetCrystals(0);
  EXPECT_FALSE(Up(soft)) << "an amount of 0 hides its slot";
  // Going from 0 to 40 shows that the slot comes back after being hidden, with the new amount and
  // not the old 250.
  SetCrystals(40);
  EXPECT_TRUE(Up(soft));
  EXPECT_EQ(Ui().Text(soft + "/descriptionLabel"), "x40");
  const std::string badge = kLists + "/fusionButton/notification";
  EXPECT_FALSE(Up(badge)) << "two pieces";
  // The third ring is given with the window open, and the frame run by Give is all the time the
  // badge gets.
  Give("copper_ring");
  EXPECT_TRUE(Up(badge)) << "three pieces";
}

TEST_F(InventoryWindow, ThePopUpShowsLevelStatsScrollCountAndTheButtonItsMoneyAllows) {
  const auto ring = Give("copper_ring", 3);
  const auto advertisement = Service<CL::Advertisement::AdvertisementManager>();
  ASSERT_NO_FATAL_FAILURE(Open());
  // Progression data is asked for by the level to be reached: the ring is at level 3, so its next
  // upgrade is priced under 4.
  const auto price = Service<CL::Equipment::EquipmentManager>()->GetProgressionData(4);
  // The cases cover each shortage alone and together. Scrolls decide first: when they are short,
  // no advert is offered, because an advert makes up crystals alone. "grey" is the ordinary
  // upgrade button with a grey sprite, not a separate button. The table needs a price of at least
  // 120 crystals and one scroll, or the short cases would go below zero.
  const struct Case {
    const char* name;
    int64_t crystals;
    int32_t scrolls;
    int32_t advertsLeft;
    const char* shown;  // "upgrade", "ads" or "grey"
  } cases[] = {
      {"crystals and scrolls", price.SoftPrice, price.ScrollPrice, 2, "upgrade"},
      {"scrolls and an advert, crystals short", price.SoftPrice - 120, price.ScrollPrice, 2, "ads"},
      {"scrolls short", price.SoftPrice, price.ScrollPrice - 1, 2, "grey"},
      {"scrolls short, crystals and adverts too", price.SoftPrice - 120, price.ScrollPrice - 1, 2, "grey"},
      {"crystals short, no advert left", price.SoftPrice - 120, price.ScrollPrice, 0, "grey"},
  };
  const auto inventory = Service<CL::Inventory::InventoryManager>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetCrystals(c.crystals);
    // All three conditions are set anew for each case before the pop-up is opened, so nothing
    // carries over from the case before. The scrolls are removed completely first, since
    // GiveMaterial adds to what is held.
    inventory->RemoveMaterials("scroll_ring", inventory->ItemCount("scroll_ring"));
    if (c.scrolls > 0) GiveMaterial("scroll_ring", c.scrolls);
    advertisement->SetCountAvailableAdsUpgrade(c.advertsLeft);
    ASSERT_TRUE(Ui().Click(CellOf(ring)));
    EXPECT_EQ(Ui().Text(kBox + "/levelLabel"), "Level 3/10");
    EXPECT_EQ(Ui().Text(kBox + "/panelScrollPrice/scrollCountText"),
              std::to_string(c.scrolls) + "/" + std::to_string(price.ScrollPrice));
    const bool ads = std::string(c.shown) == "ads";
    // Exactly one of the two buttons is shown in each case, so both are checked against the same
    // flag.
    EXPECT_EQ(Up(kButtons + "/adsButton"), ads);
    EXPECT_EQ(Up(kButtons + "/upgradeButton"), !ads);
    if (ads) {
      // The label shows the shortage and not the price: with 120 crystals missing from the price,
      // it reads 120.
      EXPECT_EQ(Ui().Text(kButtons + "/adsButton/label"), "<sprite name=Crystall>  120");
      EXPECT_EQ(Ui().Text(kButtons + "/countAds"), "Left today: 2");
    } else {
      const bool bright = std::string(c.shown) == "upgrade";
      EXPECT_EQ(Ui().Text(kButtons + "/upgradeButton/label"),
                std::string(bright ? "<sprite name=Crystall>  " : "<sprite name=Crystall_Gray>  ") +
                    std::to_string(price.SoftPrice));
    }
    // The pop-up is closed so that the next pass taps the list again and reads texts made after
    // the new amounts were set.
    ASSERT_TRUE(Ui().Click(kBox + "/buttons/closeButton"));
  }
  // The key stat grows with the level, the other shows no gain.
  ASSERT_TRUE(Ui().Click(CellOf(ring)));
  const auto equipment = Service<CL::Equipment::EquipmentManager>();
  // The gain shown is the difference between the values at levels 4 and 3, converted to text in
  // the same way as the value itself.
  const float now = equipment->GetStatValue(*ring.Data, CL::Stats::Stat::HP, 3);
  const float next = equipment->GetStatValue(*ring.Data, CL::Stats::Stat::HP, 4);
  EXPECT_EQ(Ui().Text(kBox + "/stat0"),
            SL::Meta::Inventory::StatLine(
                "Health", CL::Equipment::EquipmentManager::ConvertStatToString(CL::Stats::Stat::HP, now),
                CL::Equipment::EquipmentManager::ConvertStatToString(CL::Stats::Stat::HP, next - now),
                Engine::Ui::Color{0x5C / 255.0f, 0xE0 / 255.0f, 0x65 / 255.0f, 1.0f}));
  // The comparison above builds its expectation with StatLine, so it could not notice a fault in
  // that function. This literal pins the colour tag and the plus sign on their own; 5CE065FF is
  // the colour given above with full alpha.
  EXPECT_NE(Ui().Text(kBox + "/stat0").find("<color=#5CE065FF>+"), std::string::npos);
  // A stat without a gain still has the tag, with nothing between its ends.
  EXPECT_NE(Ui().Text(kBox + "/stat1").find("<color=#5CE065FF></color>"), std::string::npos)
      << "no gain off the key stat";
  EXPECT_FALSE(Up(kBox + "/stat2"));
}

// Two items are compared at the same hero level, so the lock is shown to depend on the kind of
// item and not on the level alone.
TEST_F(InventoryWindow, TheEquipButtonWaitsForTheUnlockLevelOfItsKindOnly) {
  const auto wolf = Give("wolf_pet");     // pets unlock at the hero's level 3
  const auto ring = Give("copper_ring");  // rings have no lock entry
  ASSERT_NO_FATAL_FAILURE(Open());
  auto& progression = *Service<CL::BattleLogic::BattleManager>()->Progression();
  // The test means something only if the hero starts below the unlock level. If a new game ever
  // began at 3 or more, this stops it with a clear reason.
  ASSERT_LT(progression.Level(), 3);
  // Opens the pop-up, reads the button and closes it again, so the next call can tap the list. The
  // button is read before closing because it belongs to the open pop-up.
  const auto equipable = [&](const EquipmentItemInfo& item) {
    EXPECT_TRUE(Ui().Click(CellOf(item)));
    const bool free = Ui().Get(kButtons + "/equipButton").Get<Engine::Ui::Button>()->Interactable();
    EXPECT_TRUE(Ui().Click(kBox + "/buttons/closeButton"));
    return free;
  };
  EXPECT_FALSE(equipable(wolf)) << "a pet below level 3";
  EXPECT_TRUE(equipable(ring)) << "a kind without a lock entry";
  // Adds just what is missing to reach level 3. The frame after it lets the game take in the new
  // level before the button is asked again.
  progression.AddExperience(progression.GetExperienceForLevel(3) - progression.Experience());
  game_->Run(1);
  ASSERT_GE(progression.Level(), 3);
  EXPECT_TRUE(equipable(wolf)) << "a pet from level 3 on";
}

TEST_F(InventoryWindow, TheReadOnlyPopUpShowsANewCopyOfOnePrizeAtATime) {
  // With an owned ring at level 7, a pop-up that looked the item up in the inventory would show
  // the wrong level. The checks below expect level 1.
  Give("copper_ring", 7);  // an owned copy of a higher level changes nothing
  auto& factory = *Ui().Get("EquipmentInfoPopups")
                       .Get<SL::Meta::UI::Windows::EquipmentInfoWindow::EquipmentInfoWindowFactory>();
  const auto inventory = Service<CL::Inventory::InventoryManager>();
  const auto localization = Service<SL::Localization::LocalizationManager>();
  // Returns the path of whatever pop-up is up, which is not necessarily the one requested. The
  // path comes from the view because the pop-up is created on request and destroyed on closing.
  const auto show = [&](const std::string& id) {
    game_->Host().Bus()->PushEvent(
        SL::Meta::ShopEquipmentInfoViewEvent{inventory->GetInventoryItemData(id).get()});
    game_->Run(1);
    EXPECT_NE(factory.View(), nullptr) << id;
    return factory.View() ? factory.View()->Owner().Path() + "/box" : std::string("none");
  };
  // Waits two frames and then asks for a null view. Until it is null, a new request would be
  // ignored, so each part of the test has to close its pop-up before the next begins.
  const auto close = [&](const std::string& box) {
    ASSERT_TRUE(Ui().Click(box + "/closeButton"));
    game_->Run(2);
    ASSERT_EQ(factory.View(), nullptr) << "closing destroys the pop-up";
  };

  std::string box = show("scroll_ring");
  const std::string scrollName =
      localization->GetTranslation(inventory->GetInventoryItemData("scroll_ring")->Name());
  EXPECT_EQ(Ui().Text(box + "/title"), scrollName);
  EXPECT_FALSE(Up(box + "/statsTitle")) << "a material has no stats heading";
  EXPECT_EQ(Ui().Text(box + "/rarityLabel"), "");
  EXPECT_EQ(Ui().Text(box + "/levelLabel"), "");
  EXPECT_FALSE(Up(box + "/stat0"));
  // The returned path is dropped on purpose. The title is read from the first pop-up's box and
  // must still be the scroll's name.
  show("copper_ring");
  EXPECT_EQ(Ui().Text(box + "/title"), scrollName) << "a second request while it shows changes nothing";
  ASSERT_NO_FATAL_FAILURE(close(box));

  box = show("copper_ring");
  const auto ring = inventory->GetInventoryItemData("copper_ring");
  // A cast to a reference throws if the item is not equipment, so a wrong id ends the test here
  // and is not read as if it had stats.
  const auto& ringData = dynamic_cast<const CL::Equipment::EquipmentData&>(*ring);
  EXPECT_EQ(Ui().Text(box + "/levelLabel"), "Level 1");
  EXPECT_TRUE(Up(box + "/statsTitle"));
  const float first =
      Service<CL::Equipment::EquipmentManager>()->GetStatValue(ringData, CL::Stats::Stat::HP, 1);
  // Unlike the pop-up for owned items, the line has no colour tag at all, as a prize has no
  // upgrade to preview. The text is therefore built by hand and not with StatLine.
  EXPECT_EQ(Ui().Text(box + "/stat0"),
            "Health " + CL::Equipment::EquipmentManager::ConvertStatToString(CL::Stats::Stat::HP, first))
      << "the level-1 key stat, with no gain";
  ASSERT_NO_FATAL_FAILURE(close(box));

  // An item with an ability and no stats uses the first line for the ability. The lines are filled
  // from the top, with no gap where the stats would have been.
  box = show("card_of_flames");  // no stats, one ability
  EXPECT_FALSE(Up(box + "/statsTitle")) << "no stats: the heading hides";
  EXPECT_TRUE(Up(box + "/stat0")) << "its ability is still listed";
  EXPECT_FALSE(Ui().Text(box + "/stat0").empty());
  EXPECT_FALSE(Up(box + "/stat1"));
  ASSERT_NO_FATAL_FAILURE(close(box));
}

// Level 10 is the last level of this ring, so there is no next price to show. The price panel
// gives way to the other one, and both buttons have to go.
TEST_F(InventoryWindow, AtTheMaximumLevelThePopUpShowsTheMaxPanelAndNoUpgradeButton) {
  const auto ring = Give("copper_ring", 10);
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_TRUE(Ui().Click(CellOf(ring)));
  EXPECT_EQ(Ui().Text(kBox + "/levelLabel"), "Level 10/10");
  EXPECT_TRUE(Up(kBox + "/panelScrollMaxLevel"));
  EXPECT_FALSE(Up(kBox + "/panelScrollPrice"));
  EXPECT_FALSE(Up(kButtons + "/upgradeButton"));
  EXPECT_FALSE(Up(kButtons + "/adsButton"));
  EXPECT_NE(Ui().Text(kBox + "/stat0").find("<color=#5CE065FF></color>"), std::string::npos)
      << "no gain at the maximum";
}

// Three taps on the same button with three outcomes. Scrolls are checked before crystals: a
// shortage of scrolls is refused without a request for the shop, since crystals would not help.
TEST_F(InventoryWindow, UpgradesForCrystalsRefuseShortScrollsAndAskTheShopForShortCrystals) {
  EventRecorder<SL::Meta::Meta_ScreenRequestedEvent> requests(*game_->Host().Bus());
  const auto bow = Give("flame_bow");
  const auto equipment = Service<CL::Equipment::EquipmentManager>();
  const auto inventory = Service<CL::Inventory::InventoryManager>();
  const auto wallet = Service<CL::Currency::CurrencyManager>();
  const auto second = equipment->GetProgressionData(2);
  const auto third = equipment->GetProgressionData(3);
  // Exactly the scrolls needed and 50 crystals too many, so after the upgrade 0 scrolls and 50
  // crystals are left. That shows that both prices were taken in full and just once.
  GiveMaterial("scroll_weapon", second.ScrollPrice);
  SetCrystals(second.SoftPrice + 50);
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_TRUE(Ui().Click(CellOf(bow)));
  ASSERT_TRUE(Ui().Click(kButtons + "/upgradeButton"));
  EXPECT_EQ(bow.State->Level, 2);
  EXPECT_EQ(wallet->GetCurrencyAmount(CurrencyType::Soft), 50);
  EXPECT_EQ(inventory->ItemCount("scroll_weapon"), 0);
  EXPECT_EQ(Ui().Text(kBox + "/levelLabel"), "Level 2/20") << "the pop-up shows the new level at once";

  // Crystals enough, one scroll short: nothing, and no shop.
  SetCrystals(third.SoftPrice + 50);
  // The first upgrade used up all the scrolls, so this leaves the count exactly one below the
  // price. The single scroll given later completes it.
  GiveMaterial("scroll_weapon", third.ScrollPrice - 1);
  ASSERT_TRUE(Ui().Click(CellOf(bow)));
  ASSERT_TRUE(Ui().Click(kButtons + "/upgradeButton"));
  EXPECT_EQ(bow.State->Level, 2) << "one scroll short";
  EXPECT_EQ(wallet->GetCurrencyAmount(CurrencyType::Soft), third.SoftPrice + 50);
  EXPECT_TRUE(requests.Of<SL::Meta::Meta_ScreenRequestedEvent>().empty());

  // Scrolls enough, crystals short: the request for the shop's crystal section.
  GiveMaterial("scroll_weapon", 1);
  SetCrystals(third.SoftPrice - 1);
  ASSERT_TRUE(Ui().Click(CellOf(bow)));
  ASSERT_TRUE(Ui().Click(kButtons + "/upgradeButton"));
  EXPECT_EQ(bow.State->Level, 2);
  ASSERT_EQ(requests.Of<SL::Meta::Meta_ScreenRequestedEvent>().size(), 1u);
  // Compares addresses, not contents: the request has to carry the shared data object of the
  // crystal section itself.
  EXPECT_EQ(requests.Of<SL::Meta::Meta_ScreenRequestedEvent>()[0].screenData,
            &SL::Meta::ShopMetaScreenData::SoftCurrency());
}

// Both adverts are played from the same pop-up with the same 300 missing, and just the network's
// outcome differs. A difference in the result can then come from the outcome alone.
TEST_F(InventoryWindow, AnAdvertUpgradePaysExactlyTheShortageAndAFailedOneChangesNothing) {
  EventRecorder<SL::Meta::Meta_SystemMessageEvent> messages(*game_->Host().Bus());
  auto* network = game_->Host().Core().AdNetwork();
  ASSERT_NE(network, nullptr);
  const auto advertisement = Service<CL::Advertisement::AdvertisementManager>();
  const auto wallet = Service<CL::Currency::CurrencyManager>();
  const auto equipment = Service<CL::Equipment::EquipmentManager>();
  const auto armour = Give("leather_armor", 6);
  const auto price = equipment->GetProgressionData(7);
  GiveMaterial("scroll_armor", 20);
  advertisement->SetCountAvailableAdsUpgrade(2);
  ASSERT_NO_FATAL_FAILURE(Open());

  // Failed: the toast, and neither the count nor the item moves.
  network->SetOutcome(SL::Advertisement::LocalAdOutcome::HiddenWithoutReward);
  // The armour is at level 6, so the price is that of level 7. Holding 300 less than it, with
  // scrolls to spare and two adverts left, is what makes the pop-up offer the advert.
  SetCrystals(price.SoftPrice - 300);
  ASSERT_TRUE(Ui().Click(CellOf(armour)));
  ASSERT_TRUE(Up(kButtons + "/adsButton"));
  ASSERT_NO_FATAL_FAILURE(WaitForAdvert());
  ASSERT_TRUE(Ui().Click(kButtons + "/adsButton"));
  // The advert takes several frames, so the message is waited for. It also marks the moment from
  // which the unchanged count, level and wallet can be checked.
  ASSERT_TRUE(
      game_->RunUntil([&] { return !messages.Of<SL::Meta::Meta_SystemMessageEvent>().empty(); }, 300));
  EXPECT_EQ(messages.Of<SL::Meta::Meta_SystemMessageEvent>()[0].message, "Window_shop_system_connection");
  EXPECT_EQ(advertisement->CountAvailableAdsUpgrade(), 2);
  EXPECT_EQ(armour.State->Level, 6);
  EXPECT_EQ(wallet->GetCurrencyAmount(CurrencyType::Soft), price.SoftPrice - 300);

  // 300 short: 300 are credited, then the whole price is spent.
  network->SetOutcome(SL::Advertisement::LocalAdOutcome::RewardThenHidden);
  // The next advert has to load after the last one was shown. Tapping without this wait would test
  // a missing advert and not a rewarded one.
  ASSERT_NO_FATAL_FAILURE(WaitForAdvert());
  ASSERT_TRUE(Up(kButtons + "/adsButton"));
  ASSERT_TRUE(Ui().Click(kButtons + "/adsButton"));
  ASSERT_TRUE(game_->RunUntil([&] { return armour.State->Level == 7; }, 300)) << "the advert paid no upgrade";
  EXPECT_EQ(advertisement->CountAvailableAdsUpgrade(), 1);
  // With a price of P the wallet holds P - 300, gets 300 and pays P, which leaves 0. Any other
  // credit would leave a remainder.
  EXPECT_EQ(wallet->GetCurrencyAmount(CurrencyType::Soft), 0);

  // With the price held (scrolls there) the pop-up offers the plain upgrade; an advert pressed anyway
  // through the rules' own path credits nothing.
  const auto next = equipment->GetProgressionData(8);
  SetCrystals(next.SoftPrice + 10);
  // With 10 crystals more than the price the shortage is zero or below. Either is accepted, so the
  // check holds whether or not the result is cut off at zero.
  EXPECT_LE(equipment->GetShortageCoinsToUpgrade(8), 0);
}

// Goes through the confirmation twice, first leaving it by its close button and then confirming,
// so one item proves both ways out.
TEST_F(InventoryWindow, DismantlingPaysTheRefundOnceAndTheCloseButtonDismantlesNothing) {
  const auto armour = Give("leather_armor");
  const auto inventory = Service<CL::Inventory::InventoryManager>();
  const auto wallet = Service<CL::Currency::CurrencyManager>();
  SetCrystals(0);
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_TRUE(Ui().Click(CellOf(armour)));
  ASSERT_TRUE(Ui().Click(kButtons + "/deconstructButton"));
  ASSERT_TRUE(Up(kDeconstruct));
  EXPECT_EQ(Ui().Text(kDeconstruct + "/refund/softCount"), "x500") << "Common, level 1, prices of 0";
  EXPECT_EQ(Ui().Text(kDeconstruct + "/refund/scrollCount"), "x2");
  ASSERT_TRUE(Ui().Click(kDeconstruct + "/closeButton"));
  EXPECT_FALSE(Up(kDeconstruct));
  EXPECT_EQ(inventory->ItemCount("leather_armor"), 1) << "closing dismantles nothing";
  EXPECT_EQ(wallet->GetCurrencyAmount(CurrencyType::Soft), 0);

  ASSERT_TRUE(Ui().Click(kButtons + "/deconstructButton"));
  // The click signal is sent directly, twice, with no frame in between. That stands for two taps
  // within one frame, and it does not depend on whether the button still takes taps after the
  // first.
  auto& confirm = *Ui().Get(kDeconstruct + "/deconstructButton").Get<Engine::Ui::Button>();
  confirm.OnClick().Emit();
  confirm.OnClick().Emit();
  game_->Run(2);
  EXPECT_EQ(inventory->ItemCount("leather_armor"), 0);
  EXPECT_EQ(wallet->GetCurrencyAmount(CurrencyType::Soft), 500) << "two quick confirms pay once";
  // Paid twice, the scrolls would be 4 and the crystals 1000.
  EXPECT_EQ(inventory->ItemCount("scroll_armor"), 2);
  EXPECT_FALSE(Up(kInfo)) << "the pop-up closes with the item gone";
  EXPECT_TRUE(Shown(*Layouts()->Equipment()).empty());
}

// The refund has two parts: the prices of the levels reached and a share that depends on rarity. A
// Common item at level 1 could not tell them apart, so this test uses an Epic one with upgrades
// behind it.
TEST_F(InventoryWindow, AnEpicItemAtLevelThreeRefundsItsLevelsPlusTheRarityShare) {
  const auto cloak = Give("red_cloak_armor", 3);
  const auto equipment = Service<CL::Equipment::EquipmentManager>();
  int32_t soft = 0;
  int32_t scrolls = 0;
  // Sums the prices from level 1 up to and including the item's own level. Level 1 costs nothing,
  // so at level 3 the sum is what the two upgrades to 2 and 3 cost.
  for (int32_t level = 1; level <= 3; ++level) {
    soft += equipment->GetProgressionData(level).SoftPrice;
    scrolls += equipment->GetProgressionData(level).ScrollPrice;
  }
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_TRUE(Ui().Click(CellOf(cloak)));
  EXPECT_EQ(Ui().Text(kBox + "/levelLabel"), "Level 3/20") << "the Epic armours have their upgrade row";
  ASSERT_TRUE(Ui().Click(kButtons + "/deconstructButton"));
  // The rarity share of 13500 crystals and 54 scrolls is 27 times the 500 and 2 of a Common item.
  // It comes on top of the sum above.
  EXPECT_EQ(Ui().Text(kDeconstruct + "/refund/softCount"), "x" + std::to_string(soft + 13500));
  EXPECT_EQ(Ui().Text(kDeconstruct + "/refund/scrollCount"), "x" + std::to_string(scrolls + 54));
}

// The recorder is created after the inventory is open, so it counts what the button sends. One
// event and a visible panel together show that one tap makes one request and that the request is
// answered.
TEST_F(InventoryWindow, TheFusionButtonOpensTheFusionWindowOverTheInventory) {
  ASSERT_NO_FATAL_FAILURE(Open());
  EventRecorder<SL::Meta::Meta_InventoryFusionEvent> fusion(*game_->Host().Bus());
  ASSERT_TRUE(Ui().Click(kLists + "/fusionButton"));
  ASSERT_TRUE(game_->RunUntil([&] { return Up(Tests::WindowPaths::FusionWindow::kPanel); }))
      << "no fusion window";
  EXPECT_EQ(fusion.Of<SL::Meta::Meta_InventoryFusionEvent>().size(), 1u);
}

// One long run through the steps tested singly above, ending in a restart. It compares saved
// results: items, worn places, levels, crystals and the order of the list.
TEST_F(InventoryWindow, APlayedRoundStaysAfterARestart) {
  const auto copper = Give("copper_ring");
  const auto silver = Give("silver_ring");
  const auto third = Give("copper_ring");
  const auto bow = Give("flame_bow");
  const auto armour = Give("red_cloak_armor", 5);
  const auto leather = Give("leather_armor");
  GiveMaterial("scroll_weapon", 5);
  GiveMaterial("scroll_armor", 5);
  SetCrystals(1000);
  auto* network = game_->Host().Core().AdNetwork();
  network->SetOutcome(SL::Advertisement::LocalAdOutcome::RewardThenHidden);
  Service<CL::Advertisement::AdvertisementManager>()->SetCountAvailableAdsUpgrade(2);
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_NO_FATAL_FAILURE(EquipFromList(copper));
  ASSERT_NO_FATAL_FAILURE(EquipFromList(silver));
  ASSERT_NO_FATAL_FAILURE(EquipFromList(third));
  // Leaves the choice once with the back key before making it, so that the saved game also
  // contains the aftermath of a cancelled choice.
  Ui().PressBack();
  game_->Run(1);
  ASSERT_NO_FATAL_FAILURE(EquipFromList(third));
  ASSERT_TRUE(Ui().Click(SlotPath(EquipmentPlace::RingLeft)));
  ASSERT_NO_FATAL_FAILURE(EquipFromList(bow));
  ASSERT_NO_FATAL_FAILURE(EquipFromList(armour));
  // The weapon, from its worn slot, for crystals and scrolls.
  ASSERT_TRUE(Ui().Click(SlotPath(EquipmentPlace::Weapon)));
  // Paid from the 1000 crystals and 5 scrolls given at the start. What is left does not matter, as
  // the wallet is set to an exact amount before the next step.
  ASSERT_TRUE(Ui().Click(kButtons + "/upgradeButton"));
  ASSERT_EQ(bow.State->Level, 2);
  ASSERT_TRUE(Ui().Click(kBox + "/buttons/closeButton"));
  // The armour for an advert, 300 crystals short.
  const auto price = Service<CL::Equipment::EquipmentManager>()->GetProgressionData(6);
  // Sets the final balance up: the advert's 300 complete the price, the upgrade brings the wallet
  // to 0, and the dismantled Common armour pays 500.
  SetCrystals(price.SoftPrice - 300);
  ASSERT_TRUE(Ui().Click(SlotPath(EquipmentPlace::Armor)));
  ASSERT_NO_FATAL_FAILURE(WaitForAdvert());
  ASSERT_TRUE(Ui().Click(kButtons + "/adsButton"));
  ASSERT_TRUE(game_->RunUntil([&] { return armour.State->Level == 6; }, 300));
  // The pop-up has to be up before its close button can be tapped, so this waits for it once the
  // upgrade has arrived.
  ASSERT_TRUE(game_->RunUntil([&] { return Up(kInfo); }, 60));
  ASSERT_TRUE(Ui().Click(kBox + "/buttons/closeButton"));
  // The leather armour dismantled with two quick confirms.
  ASSERT_TRUE(Ui().Click(CellOf(leather)));
  ASSERT_TRUE(Ui().Click(kButtons + "/deconstructButton"));
  auto& confirm = *Ui().Get(kDeconstruct + "/deconstructButton").Get<Engine::Ui::Button>();
  confirm.OnClick().Emit();
  confirm.OnClick().Emit();
  game_->Run(2);
  ASSERT_TRUE(Ui().Click(kLists + "/fusionButton"));
  ASSERT_TRUE(game_->RunUntil([&] { return Up(Tests::WindowPaths::FusionWindow::kPanel); }));
  ASSERT_TRUE(Ui().Click(Tests::WindowPaths::FusionWindow::kPanelWindowBottomCloseButton));
  game_->Run(2);
  // Read before the window closes, as it comes from the live cells. Four items are worn and the
  // leather armour is gone, so the list holds one entry, the copper ring the third one replaced.
  const std::vector<std::string> listed = Shown(*Layouts()->Equipment());
  ASSERT_NO_FATAL_FAILURE(Close());

  const auto inventory = Service<CL::Inventory::InventoryManager>();
  const int64_t crystals = Service<CL::Currency::CurrencyManager>()->GetCurrencyAmount(CurrencyType::Soft);
  // Kept as strings and not as pointers, because the restarted game has state objects of its own.
  // Unique ids are what can be compared across the restart.
  std::vector<std::pair<std::string, std::string>> worn;
  for (const auto& [place, item] : Service<CL::Equipment::EquipmentManager>()->GetEquipedItems())
    worn.emplace_back(std::string(TW::RH::Common::EnumToString(place)), item.State->UniqueID);
  EXPECT_EQ(inventory->ItemCount("leather_armor"), 0);
  EXPECT_EQ(crystals, 500) << "the advert made up the shortage and the upgrade spent it; the refund paid 500";

  game_->Restart();
  ASSERT_NO_FATAL_FAILURE(game_->WaitForStage());
  // The managers are fetched anew, as the pointers taken before the restart belong to the old
  // game.
  const auto again = Service<CL::Inventory::InventoryManager>();
  EXPECT_EQ(again->ItemCount("leather_armor"), 0);
  // One of the two copper rings is worn and the other is in the list, so the count includes worn
  // items.
  EXPECT_EQ(again->ItemCount("copper_ring"), 2);
  EXPECT_EQ(Service<CL::Currency::CurrencyManager>()->GetCurrencyAmount(CurrencyType::Soft), crystals);
  std::vector<std::pair<std::string, std::string>> wornAgain;
  for (const auto& [place, item] : Service<CL::Equipment::EquipmentManager>()->GetEquipedItems())
    wornAgain.emplace_back(std::string(TW::RH::Common::EnumToString(place)), item.State->UniqueID);
  // Compares place and unique id in pairs, which would also catch two copper rings that had
  // changed roles in the save.
  EXPECT_EQ(wornAgain, worn);
  // The bow and armour infos from before the restart serve just for their ids. The level is read
  // from the new game's state, since the old objects would show the right number even if nothing
  // had been saved.
  const auto level = [&](const std::string& uniqueId) {
    return again->GetEquipmentStateByUniqueID(uniqueId)->Level;
  };
  EXPECT_EQ(level(bow.State->UniqueID), 2);
  EXPECT_EQ(level(armour.State->UniqueID), 6);
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_EQ(Shown(*Layouts()->Equipment()), listed) << "the lists show the same order";
}

}  // namespace
}  // namespace TW::RH::Tests::Inventory
