// The chapter world in the packed game's window: the require-level popup at a closed gate, the yellow
// arrow beside the hero, a merchant spot, a crate breaking, and chapter_2's sand after the teleport, each
// found by its colours on screen.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Dungeons/DungeonsManager.h"
#include "CoreLogic/ShopSpawn/ShopSpawnsManager.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Rendering/SceneCollector.h"
#include "Engine/Rendering/SceneDrawList.h"
#include "Engine/Rendering/UiDrawList.h"
#include "Engine/Ui/UiPainter.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "PixelChecks.h"
#include "Platform/Sdl/GlRenderer.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Battle/Dungeons/DungeonsController.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Battle/UI/Triggers/PlayerTrigger.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Dungeons/DungeonPlace.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpWindowTrigger.h"
#include "ScenicLogic/BreakableObjects/BreakableObjectController.h"
#include "ScenicLogic/BreakableObjects/BreakableObjectSpawner.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/Gate.h"
#include "ScenicLogic/InterfaceShot.h"
#include "ScenicLogic/LocationMap/LocationMapController.h"
#include "ScenicLogic/LocationMap/MapTeleportButton.h"
#include "ScenicLogic/LocationMap/Markers/HubMapMarker.h"
#include "ScenicLogic/Meta/UI/Windows/ChapterSelectWindow/ChapterTeleport.h"
#include "ScenicLogic/ShopSpawn/ShopSpawnController.h"
#include "StageWindowedBed.h"
#include "TestPaths.h"
#include "WindowPaths.h"

namespace {

using namespace TW::RH;
using TW::RH::Common::Color;
using TW::RH::Common::Vector3;
using TW::RH::Tests::kPortraitHeight;
using TW::RH::Tests::kPortraitWidth;

// Runs the chapter in a portrait window and checks what is drawn by counting the pixels close to a
// given colour. A test finds its object in the world, puts the hero at or near it with
// SetPosition, steps the loop so that triggers and interface react, and then takes a picture.
// Counts are compared with loose limits, a lower one for what must be seen and an upper one for
// what must not, and where a colour may also occur elsewhere the count is limited to a box or set
// against an earlier picture. State that would take long to reach by play, such as levels, money
// or cooldowns, is set directly through the managers.
class ChapterWorldWindowed : public Tests::StageWindowedBed {
 protected:
  // A replaying run: the chapter's seed and a device clock that moves with the frames, so that the hero
  // walks the same world however slow the machine.
  ChapterWorldWindowed() : StageWindowedBed("RH chapter world", "chapter-world") {
    def_.seed = 12345;
    def_.startMilliseconds = Tests::HeadlessGame::kStartMilliseconds;
  }
  // Compares the name exactly and returns null when no gate has it, so callers assert before using
  // the result. The gate still belongs to the world.
  [[nodiscard]] ScenicLogic::Gate* FindGate(const std::string& name) const {
    std::vector<ScenicLogic::Gate*> gates;
    host_->World().FindObjectsOfType(gates);
    for (auto* gate : gates)
      if (gate->GateName() == name) return gate;
    return nullptr;
  }
};

TEST_F(ChapterWorldWindowed, AClosedGateShowsItsPopupAndTheYellowArrowPointsTheWay) {
  const Color arrow{1.0f, 0.85f, 0.1f, 1.0f};
  const auto start = Shot("arrow.png");
  EXPECT_GT(Matching(start, arrow, 30), 60) << "the arrow beside the hero";

  ScenicLogic::Gate* gate = FindGate("GateRoot_1_2");
  ASSERT_NE(gate, nullptr);
  // The hero is put just short of the gate, 0.95 along z, and the frames after it give the popup
  // time to appear.
  Hero().SetPosition(gate->GetTransform().Position() + Vector3(0.0f, 0.0f, -0.95f));
  loop_->Step(30);
  const auto popup = Shot("require-level-popup.png");
  // The popup: a dark panel 460 x 64 standing 180 above the bottom, centred, its text light.
  const int top = kPortraitHeight - 180 - 64;
  // The band covers the rows from kPortraitHeight - 244 to kPortraitHeight - 180 over the whole
  // width, so it checks the popup's height on screen but not its centring. A panel of 460 x 64 has
  // 29440 pixels; the limit of 2000 asks for only a small part of them.
  const int dark = Matching(popup, {0.12f, 0.12f, 0.16f, 1.0f}, 30, 0, top, kPortraitWidth, top + 64);
  const int light = Matching(popup, {0.95f, 0.95f, 0.95f, 1.0f}, 40, 0, top, kPortraitWidth, top + 64);
  EXPECT_GT(dark, 2000) << "the popup's panel";
  EXPECT_GT(light, 50) << "its text";
  // The gate glows violet once his level reaches it.
  const Color violet{0.62f, 0.36f, 0.9f, 1.0f};
  // Violet already on screen is counted first, so only the growth counts. The hero stays where he
  // is between the two pictures, which keeps the view comparable.
  const int before = Matching(popup, violet, 12);
  // Raised only after the popup's picture, because the popup needs the gate still closed to him.
  Battle()->Progression()->SetLevel(3);
  loop_->Step(5);
  const auto glowing = Shot("gate-glows.png");
  EXPECT_GT(Matching(glowing, violet, 12), before + 100) << "the full colour of the highlight";
}

TEST_F(ChapterWorldWindowed, ChapterTwosSandIsOnScreenAfterTheTeleport) {
  const Color sand{0.86f, 0.72f, 0.42f, 1.0f};
  // The control for the last check: with hardly any sand colour here, a count above 2000 later
  // must come from the other chapter.
  EXPECT_LT(Matching(Shot("chapter-1.png"), sand, 20), 50) << "no sand in chapter_1";
  const auto battle = Battle();
  battle->Progression()->SetLevel(5);
  battle->CompleteStage();
  host_->World().FindObjectOfType<ScenicLogic::Battle::BattleController>()->GoToNextStage();
  // The old chapter has to be unloaded before play starts again from the hub; otherwise the waits
  // that follow could be met by the stage that is just ending.
  ASSERT_TRUE(RunUntil([&] { return !battle->IsChapterLoaded(); }));
  ASSERT_TRUE(Tests::PlayFromHub(*host_, [this] { loop_->Step(); }));
  loop_->Step(120);
  // Searched for only after the new load, so no pointer to a scene object is carried across the
  // unloading.
  auto* teleport =
      host_->World().FindObjectOfType<ScenicLogic::Meta::UI::Windows::ChapterSelectWindow::ChapterTeleport>();
  ASSERT_NE(teleport, nullptr);
  Hero().SetPosition(teleport->GetTransform().Position());
  // The chapter's id alone is not enough for a picture: the stage must also be loaded and the
  // loading screen gone, or the sand could still be hidden.
  ASSERT_TRUE(RunUntil([&] {
    return battle->CurrentChapterId() == "chapter_2" && Tests::StageIsLoaded(*host_) &&
           Tests::LoadingScreenIsGone(*host_);
  }));
  loop_->Step(120);
  EXPECT_GT(Matching(Shot("chapter-2.png"), sand, 20), 2000) << "the desert's dunes";
}

TEST_F(ChapterWorldWindowed, TheBlacksmithsSpotShowsItsPriceTagAndThenItsMerchantOnceBought) {
  Battle()->Progression()->SetLevel(2);
  std::vector<ScenicLogic::ShopSpawn::ShopSpawnController*> spots;
  host_->World().FindObjectsOfType(spots);
  ScenicLogic::ShopSpawn::ShopSpawnController* smith = nullptr;
  // The search does not stop at a match, so the last spot of this type would win. With none, smith
  // stays null and the assertion ends the test.
  for (auto* spot : spots)
    if (spot->ShopSpawnType() == "blacksmith") smith = spot;
  ASSERT_NE(smith, nullptr);
  const Vector3 spot = smith->GetTransform().Position();
  // About 3.2 units from the spot, so the hero is near enough to have it in view but does not
  // stand on it.
  Hero().SetPosition(spot + Vector3(2.8f, 0.0f, -1.5f));
  loop_->Step(30);
  // A box around the spot on screen.
  const auto box = [&](const Platform::Sdl::Pixels& pixels, Color colour, int tolerance) {
    // The spot is projected with the camera as it is at the call, so box must be used before
    // further frames move the view. The box is at most 140 x 160 pixels and is cut at the window's
    // edges: with x = 30 it runs from 0 to 100. A spot with no screen point gives -1, which fails
    // the lower limits, and both pictures below have at least one of those.
    const auto centre =
        camera_.WorldToScreen(spot + Vector3(0.0f, 0.8f, 0.0f), {kPortraitWidth, kPortraitHeight});
    if (!centre) return -1;
    const int x = static_cast<int>(centre->x), y = static_cast<int>(centre->y);
    return Matching(pixels, colour, tolerance, std::max(0, x - 70), std::max(0, y - 90),
                    std::min(kPortraitWidth, x + 70), std::min(kPortraitHeight, y + 70));
  };
  const Color coin{236 / 255.0f, 186 / 255.0f, 52 / 255.0f, 1.0f};
  const Color stand{0.6f, 0.6f, 0.65f, 1.0f};
  const Color forge{0.85f, 0.35f, 0.1f, 1.0f};
  const auto waiting = Shot("merchant-spot-waiting.png");
  EXPECT_GT(box(waiting, coin, 30), 30) << "the coin of the price tag";
  EXPECT_GT(box(waiting, stand, 12), 300) << "the spot's stand";
  // The forge must be absent now, so that finding it after the purchase proves a change.
  EXPECT_LT(box(waiting, forge, 12), 10);

  const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider();
  // The money comes first, as the purchase is asserted to succeed. Buying through the manager
  // keeps the hero in place, so both pictures show the spot from the same side.
  provider->GetService<CoreLogic::Currency::CurrencyManager>()->AddCurrencyAmount(
      CoreLogic::Currency::CurrencyType::Soft, 150);
  ASSERT_TRUE(provider->GetService<CoreLogic::ShopSpawn::ShopSpawnsManager>()->TryToBuy("blacksmith"));
  loop_->Step(60);
  const auto bought = Shot("merchant-spot-bought.png");
  EXPECT_GT(box(bought, forge, 12), 150) << "the blacksmith's forge";
  // Coin and stand are checked again with upper limits: the merchant has to replace the waiting
  // spot, not just appear beside it.
  EXPECT_LT(box(bought, coin, 30), 10) << "no price any more";
  EXPECT_LT(box(bought, stand, 12), 50);
}

// The crate's planks stand brown beside the hero, fly apart when he walks in, and are gone at the end.
TEST_F(ChapterWorldWindowed, ACrateBreaksIntoPiecesThatGoWhenTheHeroWalksIn) {
  std::vector<ScenicLogic::BreakableObjects::BreakableObjectSpawner*> spawners;
  host_->World().FindObjectsOfType(spawners);
  ScenicLogic::BreakableObjects::BreakableObjectSpawner* crate = nullptr;
  for (auto* spawner : spawners)
    if (spawner->objectContainerId == "crate") crate = spawner;
  ASSERT_NE(crate, nullptr);
  // Checked here because the controller is used below to ask whether the crate is broken.
  ASSERT_NE(crate->Controller(), nullptr);
  const Vector3 at = crate->GetTransform().Position();
  const Color plank{0.66f, 0.44f, 0.22f, 1.0f};
  const Color darkPlank{0.52f, 0.33f, 0.16f, 1.0f};
  const auto box = [&](const Platform::Sdl::Pixels& pixels) {
    const auto centre =
        camera_.WorldToScreen(at + Vector3(0.0f, 0.4f, 0.0f), {kPortraitWidth, kPortraitHeight});
    if (!centre) return -1;
    const int x = static_cast<int>(centre->x), y = static_cast<int>(centre->y);
    // Tight around the crate: a brown pad lies a little below it on screen.
    const int x0 = std::max(0, x - 40), y0 = std::max(0, y - 40);
    const int x1 = std::min(kPortraitWidth, x + 40), y1 = std::min(kPortraitHeight, y + 28);
    // Both shades of plank are added up, so the count covers the whole crate whichever boards face
    // the camera.
    return Matching(pixels, plank, 14, x0, y0, x1, y1) + Matching(pixels, darkPlank, 14, x0, y0, x1, y1);
  };
  Hero().SetPosition(at + Vector3(2.2f, 0.0f, -1.2f));
  loop_->Step(30);
  // Kept as the measure for the last picture, taken while the hero is still beside the crate.
  const int standing = box(Shot("crate-standing.png"));
  EXPECT_GT(standing, 300) << "the crate's brown planks";
  Hero().SetPosition(at);
  // Few frames on purpose: long enough for the crate to break, short enough for its pieces to be
  // still in the air.
  loop_->Step(12);
  // The state is asserted before the picture, so a failure of the next count points to the drawing
  // and not to the breaking itself.
  ASSERT_TRUE(crate->Controller()->IsBroken());
  const int breaking = box(Shot("crate-breaking.png"));
  EXPECT_GT(breaking, 40) << "the pieces in the air";
  loop_->Step(60);
  const int broken = box(Shot("crate-broken.png"));
  // The limit follows the first count and uses whole-number division: 305 pixels standing gives
  // 30, so at most 29 may remain.
  EXPECT_LT(broken, standing / 10) << "the pieces are gone";
}

TEST_F(ChapterWorldWindowed, TheCryptsEntryWindowItsRoomAndItsRestartOfferAreOnScreen) {
  std::vector<ScenicLogic::Battle::UI::WindowManagement::Windows::Dungeons::DungeonPlace*> places;
  host_->World().FindObjectsOfType(places);
  // The first place stands in until one with the right id is found, so the pointer is null only
  // when the world has no places.
  auto* crypt = places.empty() ? nullptr : places.front();
  for (auto* place : places)
    if (place->DungeonId() == "crypt") crypt = place;
  ASSERT_NE(crypt, nullptr);
  // First while the crypt rests: its countdown clear above Enter, and a press on Enter says why.
  CoreLogic::Container::GlobalServiceProvider::GetProvider()
      ->GetService<CoreLogic::Dungeons::DungeonsManager>()
      ->UpdateDungeonActivationTime("crypt");
  Hero().SetPosition(crypt->GetTransform().Position() + Vector3(0.0f, 0.0f, -1.2f));
  loop_->Step(3);
  // He is placed in front first and moved onto the entrance a few frames later, so he comes to it
  // from outside.
  Hero().SetPosition(crypt->Entrance()->GetTransform().Position());
  loop_->Step(40);
  const Color countdown{1.0f, 0xD0 / 255.0f, 0x60 / 255.0f, 1.0f};
  const auto resting = Shot("dungeon-resting.png");
  EXPECT_GT(Matching(resting, countdown, 12), 150) << "the countdown's digits";
  // The click's result is not needed: the toast in the next picture is the evidence that the press
  // was answered.
  Engine::Ui::UiTestDriver(host_->Ui()).Click(Tests::WindowPaths::DungeonEnterWindow::kPanelEnterButton);
  loop_->Step(30);
  const auto said = Shot("dungeon-resting-toast.png");
  const Color toast{0x8C / 255.0f, 0x26 / 255.0f, 0x30 / 255.0f, 1.0f};
  // The toast's colour is counted against the picture from before the press, so anything of that
  // colour already in the window is not taken for the toast.
  EXPECT_GT(Matching(said, toast, 12), Matching(resting, toast, 12) + 10000) << "the toast over the window";
  // The wall clock jumps half an hour at once, which would be far too many frames to step. The
  // frames after it let the open window notice that the cooldown is over.
  loop_->WallClock().AdvanceSeconds(1800.0);
  loop_->Step(90);
  const auto entry = Shot("dungeon-enter.png");
  const Color panel{0x24 / 255.0f, 0x1E / 255.0f, 0x2E / 255.0f, 1.0f};
  const Color enter{0x3F / 255.0f, 0x9C / 255.0f, 0x5A / 255.0f, 1.0f};
  const Color flame{1.0f, 0x8A / 255.0f, 0x1E / 255.0f, 1.0f};
  EXPECT_GT(Matching(entry, panel, 6), 20000) << "the entry window's panel";
  EXPECT_GT(Matching(entry, enter, 6), 2000) << "its enter button";
  EXPECT_GT(Matching(entry, flame, 8), 100) << "the flame over the current step";

  // The same button as before, but with the cooldown over it now leads into the dungeon.
  Engine::Ui::UiTestDriver(host_->Ui()).Click(Tests::WindowPaths::DungeonEnterWindow::kPanelEnterButton);
  auto* dungeons = ScenicLogic::Battle::Dungeons::DungeonsController::Instance();
  // Waits for the dungeon to be current before the picture; the extra frames below give the room
  // time to show.
  ASSERT_TRUE(RunUntil([&] { return dungeons->CurrentDungeon() != nullptr; }, 120));
  loop_->Step(30);
  const Color floor{0.28f, 0.27f, 0.33f, 1.0f};
  EXPECT_GT(Matching(Shot("dungeon-crypt.png"), floor, 8), 40000) << "the crypt's stone floor";

  // Health is set to zero only now that he is inside, since the restart offer answers a death in
  // the dungeon.
  Battle()->Player()->HealthCharacteristic()->SetHealth(0.0f);
  Engine::Ui::UiTestDriver ui(host_->Ui());
  const std::string restart = Tests::WindowPaths::DungeonRestartWindow::kPanel;
  // A path that does not exist yet ends the condition before IsActive is asked about it.
  ASSERT_TRUE(RunUntil([&] { return ui.Exists(restart) && ui.IsActive(restart); }, 180));
  loop_->Step(10);
  const auto offer = Shot("dungeon-restart.png");
  const Color accept{0x3F / 255.0f, 0x6F / 255.0f, 0xC4 / 255.0f, 1.0f};
  EXPECT_GT(Matching(offer, accept, 6), 3000) << "the advert's restart button";
}

// The map from the HUD's button: the chapter from above on the map's dark ground with the camp's room,
// the hub's blue marker framed by its teleport button and the dungeons' markers with their glow; a tap
// on the hub from afar brings the confirmation with its green teleport button.
TEST_F(ChapterWorldWindowed, TheMapFromTheHudButtonShowsRoomsMarkersAndTheTeleportConfirmation) {
  std::vector<ScenicLogic::Battle::UI::WindowManagement::Windows::Dungeons::DungeonPlace*> places;
  host_->World().FindObjectsOfType(places);
  ScenicLogic::Battle::UI::WindowManagement::Windows::Dungeons::DungeonPlace* lair = nullptr;
  for (auto* place : places)
    if (place->DungeonId() == "lair") lair = place;
  ASSERT_NE(lair, nullptr);
  Hero().SetPosition(lair->ExitPoint()->Position());
  loop_->Step(3);
  // The enemies' bars over the battle; the map hides them, or they would float over its rooms.
  const Color enemyBar{0xE0 / 255.0f, 0x3A / 255.0f, 0x2F / 255.0f, 1.0f};
  // Counts only in rows 80 to 660, the same band before and after the map opens. The zero expected
  // later has meaning only because the assertion below finds bars there first.
  const auto below = [&](const Platform::Sdl::Pixels& shot) {
    return Matching(shot, enemyBar, 8, 0, 80, kPortraitWidth, 660);
  };
  ASSERT_GT(below(Shot("before-map.png")), 20) << "enemy bars around the lair";
  Engine::Ui::UiTestDriver ui(host_->Ui());
  ASSERT_TRUE(ui.Click(Tests::WindowPaths::BattleHud::kMapButton));
  const std::string window = Tests::WindowPaths::LocationMapWindow::kWindow;
  // The top bar stands for the whole window here: once it is active, the map can be photographed.
  ASSERT_TRUE(
      RunUntil([&] { return ui.Exists(window + "/TopBar") && ui.IsActive(window + "/TopBar"); }, 120));
  auto* map = ScenicLogic::LocationMap::LocationMapController::Instance();
  ASSERT_NE(map, nullptr);
  // As it opens: the hero's white mark in the middle of the part between the bars.
  loop_->Step(2);
  const auto opened = Shot("location-map-hero.png");
  const Color heroMark{1.0f, 1.0f, 1.0f, 1.0f};
  const auto* open = host_->Ui().Find(window + "/Map");
  // The centre is turned from canvas units into screen pixels, because the counting works on the
  // picture. The box around it is 60 x 60, or 3600 pixels, of which more than 400 must be white.
  const auto middle = host_->Ui().CanvasToScreen(open->WorldCenter());
  EXPECT_GT(Matching(opened, heroMark, 6, static_cast<int>(middle.x) - 30, static_cast<int>(middle.y) - 30,
                     static_cast<int>(middle.x) + 30, static_cast<int>(middle.y) + 30),
            400)
      << "the hero's mark where he stands";
  // Over the camp and the hub, as a drag there would put it.
  const Vector3 hub = map->HubMarker()->TeleportButton()->GetTransform().Position();
  // Moves the map's camera in x and z only. Its height is kept, so the view shifts without any
  // other change, and two frames pass before the caller takes a picture.
  const auto over = [&](const Vector3& at) {
    map->CameraTransform()->SetPosition({at.x, map->CameraTransform()->Position().y, at.z});
    loop_->Step(2);
  };
  // Two units further along z than the hub, which brings the camp's room and the hub's marker into
  // one picture.
  over(hub + Vector3(0.0f, 0.0f, 2.0f));
  const auto shown = Shot("location-map.png");
  const Color ground{0.12f, 0.13f, 0.17f, 1.0f};
  const Color camp{0.3f, 0.36f, 0.45f, 1.0f};
  const Color hubMarker{0.3f, 0.6f, 1.0f, 1.0f};
  const Color bar{0x1B / 255.0f, 0x1E / 255.0f, 0x26 / 255.0f, 1.0f};
  EXPECT_GT(Matching(shown, ground, 8), 20000) << "the map's ground";
  EXPECT_GT(Matching(shown, camp, 8), 20000) << "the camp's room";
  EXPECT_GT(Matching(shown, hubMarker, 10), 500) << "the hub's marker";
  EXPECT_GT(Matching(shown, bar, 10), 20000) << "the title and the chapter bar";
  EXPECT_EQ(below(shown), 0) << "no enemy bar over the map";
  // Halfway between the lair in the north-west and the crypt below the clearing.
  over(lair->GetTransform().Position() + Vector3(1.0f, 0.0f, -4.2f));
  const auto dungeons = Shot("location-map-dungeons.png");
  const Color crypt{0.62f, 0.4f, 0.95f, 1.0f};
  // The glow's sprite at 0.8 alpha over the map's ground.
  const Color glow{0.8f * 1.0f + 0.2f * ground.r, 0.8f * 0.85f + 0.2f * ground.g,
                   0.8f * 0.3f + 0.2f * ground.b, 1.0f};
  EXPECT_GT(Matching(dungeons, crypt, 10), 300) << "the crypt's marker";
  // Blended with the ground, the glow comes to 0.8 + 0.024 = 0.824 red, 0.68 + 0.026 = 0.706 green
  // and 0.24 + 0.034 = 0.274 blue. A change to the ground's colour shifts these values too.
  EXPECT_GT(Matching(dungeons, glow, 30), 200) << "the glow of a dungeon off cooldown";

  over(hub);
  // The point is projected through the map's own camera, not the battle's, and only after the move
  // above, or the tap would land elsewhere.
  const auto pixel = map->MapCamera()->WorldToScreenPoint(hub, host_->Ui().ScreenPixels());
  ASSERT_TRUE(pixel.has_value());
  // Pointer events take canvas points, so the pixel has to be converted back first.
  const auto point = host_->Ui().ScreenToCanvas(*pixel);
  // Press and release come at the same point with one frame between them and no camera move, which
  // makes this a tap and not a drag of the map.
  host_->Ui().Events().PointerDown(point);
  loop_->Step();
  host_->Ui().Events().PointerUp(point);
  loop_->Step(3);
  // Either view counts as the answer to the tap, so the test does not depend on which of the two
  // the game chooses.
  ASSERT_TRUE(ui.IsActive(window + "/OfferView") || ui.IsActive(window + "/ConfirmView"));
  const auto asked = Shot("location-map-teleport.png");
  const Color panel{0x26 / 255.0f, 0x2A / 255.0f, 0x36 / 255.0f, 1.0f};
  EXPECT_GT(Matching(asked, panel, 6), 20000) << "the request's panel";
}

}  // namespace
