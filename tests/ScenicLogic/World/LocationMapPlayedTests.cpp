// The location map of chapter_1, in the played game: the HUD's map button opens it over the chapter,
// drawn from above with the rooms the hero has opened and the markers of the hub, the dungeons, the gates
// and the mercenaries; a tap on the hub or a dungeon marker asks for a teleport paid in homeward bones,
// short of them the exchange offer comes up; an advert gives bones; the chapter buttons teleport to
// another chapter from its level, or say that its content is still downloading.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/Chapters/ChaptersManager.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Dungeons/DungeonsManager.h"
#include "CoreLogic/LocationMap/LocationMapDataContainer.h"
#include "CoreLogic/Shop/ShopType.h"
#include "CoreLogic/TimeManagement/PauseManager.h"
#include "Engine/GameObject.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/SceneLoader.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "EventRecorder.h"
#include "PlayedWorldBed.h"
#include "ScenicLogic/Advertisement/LocalAdNetwork.h"
#include "ScenicLogic/Battle/LocationMap/LocationMapEvents.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Dungeons/DungeonPlace.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/GameCore.h"
#include "ScenicLogic/LocationMap/ChapterMapData.h"
#include "ScenicLogic/LocationMap/LocationMap.h"
#include "ScenicLogic/LocationMap/LocationMapController.h"
#include "ScenicLogic/LocationMap/Markers/DungeonMapMarker.h"
#include "ScenicLogic/LocationMap/Markers/GateMapMarker.h"
#include "ScenicLogic/LocationMap/Markers/HubMapMarker.h"
#include "ScenicLogic/LocationMap/Markers/MercenaryMapMarker.h"
#include "ScenicLogic/Meta/IMetaScreenData.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/TamberWorks/LocationMapEvents.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::World {
namespace {

using CL::Currency::CurrencyType;
using CL::TimeManagement::PauseManager;
using SL::LocationMap::ChapterMapData;
using SL::LocationMap::LocationMapController;
using SL::LocationMap::LocationMapRoom;
using SL::LocationMap::Markers::DungeonMapMarker;
using SL::LocationMap::Markers::GateMapMarker;
using SL::LocationMap::Markers::HubMapMarker;
using SL::LocationMap::Markers::LocationMapMarker;
using SL::LocationMap::Markers::MercenaryMapMarker;
using TeleportRecorder =
    EventRecorder<::TamberWorks::MapLocationTeleportEvent,
                  ::TamberWorks::MapOfferCurrencyExchangeSuccessEvent, SL::Battle::BattleShowWindowEvent,
                  SL::Meta::Meta_ScreenRequestedEvent, SL::Meta::Meta_SystemMessageEvent>;

// Root of the window's UI paths. Shown and the clicks need it written in front of the part they
// name, while Text adds it by itself.
constexpr const char* kWindow = Tests::WindowPaths::LocationMapWindow::kWindow;

// The fixture reaches the open map from three sides: the window through UI paths, the markers as
// objects found in the world, and the camera and chapter data through the controller. Several
// helpers dereference what they find without a check, so each test enters the stage before it
// calls them.
class PlayedLocationMap : public PlayedWorldBed {
 protected:
  [[nodiscard]] static LocationMapController& Controller() { return *LocationMapController::Instance(); }
  [[nodiscard]] TW::RH::Engine::Ui::UiTestDriver Ui() const {
    return TW::RH::Engine::Ui::UiTestDriver(host_->Ui());
  }
  // Existence is asked first, so IsActive is only asked about a path that is there.
  [[nodiscard]] bool Shown(const std::string& path) const { return Ui().Exists(path) && Ui().IsActive(path); }
  // The window counts as open when its TopBar is active, so this is also what OpenMap waits for.
  [[nodiscard]] bool MapShown() const { return Shown(std::string(kWindow) + "/TopBar"); }
  ::testing::AssertionResult OpenMap() {
    // Returning an AssertionResult lets ASSERT_TRUE print which step failed: the click on the
    // HUD's button or the wait for the window.
    if (!Ui().Click(Tests::WindowPaths::BattleHud::kMapButton))
      return ::testing::AssertionFailure() << "no map button";
    if (!RunUntil([&] { return MapShown(); }, 120))
      return ::testing::AssertionFailure() << "the map stays shut";
    return ::testing::AssertionSuccess();
  }
  void CloseMap() {
    Ui().Click(std::string(kWindow) + "/TopBar/closeButton");
    // Waits until the bar no longer exists, not merely until it is inactive, so a later OpenMap
    // cannot take the closing window for the new one.
    RunUntil([&] { return !Ui().Exists(std::string(kWindow) + "/TopBar"); }, 120);
  }
  template <class M>
  [[nodiscard]] std::vector<M*> Markers() const {
    // The list is gathered anew on each call. The world keeps ownership, so the pointers are good
    // only as long as their objects live.
    std::vector<M*> found;
    host_->World().FindObjectsOfType(found, true);
    return found;
  }
  // front() needs at least one hub marker in the world. With two of them this says nothing about
  // which one counts; the controller's HubMarker() answers that.
  [[nodiscard]] HubMapMarker& Hub() const { return *Markers<HubMapMarker>().front(); }
  // The dungeon id is not on the marker but on the DungeonPlace of its parent object. A marker
  // without a parent or without that component is passed over, and an unknown id gives null.
  [[nodiscard]] DungeonMapMarker* DungeonMarker(const std::string& id) const {
    for (DungeonMapMarker* marker : Markers<DungeonMapMarker>()) {
      const auto* place =
          marker->GetGameObject().GetTransform().Parent()
              ? marker->GetGameObject()
                    .GetTransform()
                    .Parent()
                    ->GetGameObject()
                    .GetComponent<SL::Battle::UI::WindowManagement::Windows::Dungeons::DungeonPlace>()
              : nullptr;
      if (place != nullptr && place->DungeonId() == id) return marker;
    }
    return nullptr;
  }
  // A gate marker is recognised by the name of its parent object. The parent is read without a
  // null check, so each marker met on the way must have one.
  [[nodiscard]] GateMapMarker* GateMarker(const std::string& gate) const {
    for (GateMapMarker* marker : Markers<GateMapMarker>())
      if (marker->GetGameObject().GetTransform().Parent()->GetGameObject().Name() == gate) return marker;
    return nullptr;
  }
  // Null means either that the controller has no current chapter or that no room bears the name.
  // Tests that first want to know whether the map has rooms assert on one of them before using the
  // rest.
  [[nodiscard]] LocationMapRoom* Room(const std::string& name) const {
    ChapterMapData* map = Controller().GetCurrentChapterData();
    if (map == nullptr) return nullptr;
    for (const auto& room : map->Rooms())
      if (room.Get() != nullptr && room.Get()->GetGameObject().Name() == name) return room.Get();
    return nullptr;
  }
  // A sprite is seen only if the component is enabled and its object is active together with its
  // parents; either one switched off hides it, so both are asked.
  [[nodiscard]] static bool SpriteOn(const LocationMapMarker& marker) {
    return marker.Sprite() != nullptr && marker.Sprite()->Enabled() &&
           marker.Sprite()->GetGameObject().ActiveInHierarchy();
  }
  [[nodiscard]] std::shared_ptr<CL::Currency::CurrencyManager> Wallet() const {
    return Service<CL::Currency::CurrencyManager>();
  }
  // The balance is reset before the amount is added, so the wallet ends at the given amount
  // whatever earlier steps of the test left in it.
  void SetWallet(CurrencyType currency, int64_t amount) const {
    Wallet()->Cheat_ResetCurrencyAmount(currency);
    Wallet()->AddCurrencyAmount(currency, amount);
  }
  // Taps are aimed at the button object, whose position may differ from the marker's own. The two
  // overloads let TapOnMap(ButtonOf(...)) read alike for the hub and a dungeon.
  [[nodiscard]] static Vector3 ButtonOf(const HubMapMarker& marker) {
    return marker.TeleportButton()->GetTransform().Position();
  }
  [[nodiscard]] static Vector3 ButtonOf(const DungeonMapMarker& marker) {
    return marker.TeleportButton()->GetTransform().Position();
  }
  // Where the hero comes out of the lair, far from the hub.
  [[nodiscard]] Vector3 LairExit() const {
    // The exit point belongs to the place on the marker's parent, as in DungeonMarker. The stage
    // must hold a dungeon with the id "lair", since the result is used at once.
    auto* lair = DungeonMarker("lair");
    return lair->GetTransform()
        .Parent()
        ->GetGameObject()
        .GetComponent<SL::Battle::UI::WindowManagement::Windows::Dungeons::DungeonPlace>()
        ->ExitPoint()
        ->Position();
  }
  [[nodiscard]] std::string Text(const std::string& path) const {
    return Ui().Text(std::string(kWindow) + "/" + path);
  }
  // Gives the live definitions, not a copy, so a change made through a cast is seen by the running
  // game.
  [[nodiscard]] const CL::LocationMap::LocationMapDataContainer& Definitions() const {
    return *Service<CL::Defaults::DefsManager>()->LocationMapDataContainer();
  }
};

TEST_F(PlayedLocationMap, TheHudButtonShowsTheChapterFromAboveWithTheRoomsOpenedAndTheMarkersOfItsPlaces) {
  ASSERT_TRUE(EnterStage());
  ASSERT_TRUE(OpenMap());
  LocationMapController& map = Controller();
  // Drawn tells which camera the world is drawn through. It is asked again after closing, when it
  // must no longer be the map's.
  EXPECT_EQ(TW::RH::Engine::Rendering::SceneCamera::Drawn(host_->World()), map.MapCamera())
      << "the map draws";
  // The middle of the part the window's bars leave open lies over the hero.
  const float open = (host_->Ui().Find(std::string(kWindow) + "/Map")->WorldCenter() -
                      host_->Ui().Find(kWindow)->WorldCenter())
                         .y *
                     map.WorldPerCanvasUnit();
  // The offset is the height of the Map area's centre above the window's centre, turned from
  // canvas units into world units. Positive means that the open part lies above the middle of the
  // window.
  EXPECT_GT(open, 0.0f) << "the bar below is taller than the one above";
  EXPECT_NEAR(map.CameraTransform()->Position().x, Hero().Position().x, 1e-3f);
  // The camera looks at the middle of the whole window, so the point seen in the open middle lies
  // the offset farther along z. With an offset of 2 and the hero at z 10, the camera stands at z
  // 8.
  EXPECT_NEAR(map.CameraTransform()->Position().z + open, Hero().Position().z, 1e-3f);
  EXPECT_TRUE(Service<PauseManager>()->IsPaused());
  // Asserted rather than expected, because the following lines dereference the chapter data.
  ASSERT_NE(map.GetCurrentChapterData(), nullptr);
  EXPECT_TRUE(map.GetCurrentChapterData()->GetGameObject().ActiveSelf());
  ASSERT_NE(Room("Camp"), nullptr);
  EXPECT_TRUE(Room("Camp")->GetGameObject().ActiveSelf()) << "a room without a gate keeps its state";
  EXPECT_FALSE(Room("Forest")->GetGameObject().ActiveSelf()) << "its gate was not passed";
  EXPECT_FALSE(Room("North")->GetGameObject().ActiveSelf());

  EXPECT_TRUE(SpriteOn(Hub()));
  EXPECT_TRUE(Hub().TeleportButton()->GetGameObject().ActiveSelf());
  ASSERT_NE(DungeonMarker("crypt"), nullptr);
  EXPECT_TRUE(SpriteOn(*DungeonMarker("crypt")));
  EXPECT_TRUE(DungeonMarker("crypt")->Glow()->ActiveSelf()) << "off cooldown";
  // Both pointers are kept until after the map is closed: closing hides the markers' parts but
  // leaves the marker objects in the world.
  GateMapMarker* first = GateMarker("GateRoot_1_1");
  GateMapMarker* second = GateMarker("GateRoot_1_2");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(first->Glow()->ActiveSelf()) << "level 1 opens it";
  // A gate that the hero's level already opens glows and has no number; one still beyond him has
  // no glow and shows the level, here 3.
  EXPECT_EQ(first->LevelText()->text, "");
  EXPECT_FALSE(second->Glow()->ActiveSelf());
  EXPECT_EQ(second->LevelText()->text, "3");
  // Without this an empty list would let the loop pass with nothing checked. Inside the loop,
  // markers that are inactive in the hierarchy are skipped.
  ASSERT_FALSE(Markers<MercenaryMapMarker>().empty());
  for (const MercenaryMapMarker* marker : Markers<MercenaryMapMarker>())
    if (marker->GetGameObject().ActiveInHierarchy()) EXPECT_TRUE(marker->Sprite()->Enabled());

  CloseMap();
  EXPECT_NE(TW::RH::Engine::Rendering::SceneCamera::Drawn(host_->World()), map.MapCamera());
  EXPECT_FALSE(map.MapCamera()->Enabled());
  EXPECT_FALSE(SpriteOn(Hub()));
  EXPECT_FALSE(Hub().TeleportButton()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(first->LevelText()->GetGameObject().ActiveSelf());
  // The chapter data is still handed out after closing; only its object is switched off.
  EXPECT_FALSE(map.GetCurrentChapterData()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Service<PauseManager>()->IsPaused());
}

TEST_F(PlayedLocationMap, APassedGateOpensItsRoomAndHidesItsMarkerAndOpenAllMapShowsEveryRoom) {
  ASSERT_TRUE(EnterStage());
  SL::Gate* gate = FindGate("GateRoot_1_1");
  ASSERT_NE(gate, nullptr);
  // Standing in front of the gate is enough to open it: its object turns inactive, and that is
  // what the map must show afterwards as a passed gate.
  Place(InFrontOf(*gate));
  ASSERT_FALSE(gate->GetGameObject().ActiveSelf()) << "the level-1 gate opens";
  ASSERT_TRUE(OpenMap());
  EXPECT_TRUE(Room("Forest")->GetGameObject().ActiveSelf());
  // Passing the first gate opens only the room behind it. North belongs to a gate not yet passed,
  // so it stays hidden.
  EXPECT_FALSE(Room("North")->GetGameObject().ActiveSelf());
  EXPECT_FALSE(SpriteOn(*GateMarker("GateRoot_1_1"))) << "a visited gate's marker stays hidden";
  EXPECT_TRUE(SpriteOn(*GateMarker("GateRoot_1_2")));
  CloseMap();

  // The container is handed out const, so the cast is needed to set the flag. It is set while the
  // map is shut, before the next opening.
  const_cast<CL::LocationMap::LocationMapDataContainer&>(Definitions()).MapCommonData.OpenAllMap = true;
  ASSERT_TRUE(OpenMap());
  // North is in the list although its gate was never passed: the flag overrides the gates for the
  // rooms.
  for (const char* room : {"Camp", "Forest", "North"})
    EXPECT_TRUE(Room(room)->GetGameObject().ActiveSelf()) << room;
  EXPECT_TRUE(SpriteOn(Hub()));
  EXPECT_TRUE(SpriteOn(*GateMarker("GateRoot_1_2")));
  // The flag was written into the definitions themselves, so it is put back by hand.
  const_cast<CL::LocationMap::LocationMapDataContainer&>(Definitions()).MapCommonData.OpenAllMap = false;
}

// The button of the place the hero stands at asks nothing and says he is there; on the ground, not counting
// the height the map floats its buttons at.
TEST_F(PlayedLocationMap, AButtonWhereTheHeroStandsSaysHeIsThereAndADragStaysInsideTheCorners) {
  ASSERT_TRUE(EnterStage());
  // With an empty wallet a request that does go through leads to the offer and not to the
  // confirmation, which the later part of the test relies on.
  SetWallet(CurrencyType::HomewardBone, 0);
  Place(Hub().TeleportTransform()->Position());
  ASSERT_TRUE(OpenMap());
  TeleportRecorder said(*Service<CL::Events::EventManager>());
  // A second recorder is needed because TryTeleportEvent is not among the types that
  // TeleportRecorder listens for.
  EventRecorder<SL::Battle::LocationMap::TryTeleportEvent> requests(*Service<CL::Events::EventManager>());
  TapOnMap(ButtonOf(Hub()));
  EXPECT_TRUE(requests.Of<SL::Battle::LocationMap::TryTeleportEvent>().empty());
  ASSERT_EQ(said.Of<SL::Meta::Meta_SystemMessageEvent>().size(), 1u) << "a tap that goes nowhere says why";
  EXPECT_EQ(said.Of<SL::Meta::Meta_SystemMessageEvent>()[0].message, "Window_location_map_here");
  // The controller must agree with the button, since the tap and this query answer the same
  // question.
  EXPECT_FALSE(Controller().CanUseHubTeleport());

  const Vector3 ground{Hero().Position().x, 0.0f, Hero().Position().z};
  // The limit is 3.0 and belongs to the near side: 2.9 and 3.0 are near, 3.1 is not.
  const struct {
    float apart;
    bool near;
  } cases[] = {{2.9f, true}, {3.0f, true}, {3.1f, false}};
  TW::RH::Engine::Transform& button = Hub().TeleportButton()->GetTransform();
  const Vector3 standing = button.Position();
  for (const auto& c : cases) {
    Hero().SetPosition(ground);
    // The button hangs 16 above the hero's ground point. If height counted, even the 2.9 case
    // would be about 16.3 away and no case would be near.
    button.SetPosition(ground + Vector3(c.apart, 16.0f, 0.0f));
    EXPECT_EQ(Hub().TeleportButton()->IsNearTeleportPlace(), c.near) << c.apart;
    EXPECT_EQ(Controller().CanUseHubTeleport(), !c.near) << c.apart;
  }
  // The loop has moved the real button, and the next tap is aimed at its position, so it must be
  // back in its place first.
  button.SetPosition(standing);
  // From the lair, far from the hub, the tap asks for the hub at its cost.
  Hero().SetPosition(LairExit());
  TapOnMap(ButtonOf(Hub()));
  // Exactly one request also shows that the earlier tap, made beside the hub, has added none
  // since.
  ASSERT_EQ(requests.Of<SL::Battle::LocationMap::TryTeleportEvent>().size(), 1u) << "farther, the click goes";
  EXPECT_EQ(requests.Of<SL::Battle::LocationMap::TryTeleportEvent>().front().LocationType, "hub");
  EXPECT_EQ(requests.Of<SL::Battle::LocationMap::TryTeleportEvent>().front().TeleportCost, 1);
  ASSERT_TRUE(Shown(std::string(kWindow) + "/OfferView")) << "no bones yet";

  // The camera keeps the middle of the part the bars leave open between the corners.
  auto* surface = host_->Ui().Find(std::string(kWindow) + "/Map")->Get<SL::LocationMap::LocationMap>();
  ASSERT_NE(surface, nullptr);
  TW::RH::Engine::Transform& camera = *Controller().CameraTransform();
  // Kept to show that dragging moves the camera along x and z only.
  const float height = camera.Position().y;
  const float open = (host_->Ui().Find(std::string(kWindow) + "/Map")->WorldCenter() -
                      host_->Ui().Find(kWindow)->WorldCenter())
                         .y *
                     Controller().WorldPerCanvasUnit();
  // The drag is far longer than the map, so the corners alone decide where the camera ends. It
  // goes against the drag: a negative one ends at the greatest x and z.
  surface->Drag({-10000.0f, -10000.0f});
  EXPECT_FLOAT_EQ(camera.Position().x, 5.0f);
  // The corner limits the open middle, not the camera itself, so the camera stops at 11.4 less the
  // offset.
  EXPECT_FLOAT_EQ(camera.Position().z + open, 11.4f);
  surface->Drag({10000.0f, 10000.0f});
  EXPECT_FLOAT_EQ(camera.Position().x, -5.0f);
  EXPECT_FLOAT_EQ(camera.Position().z + open, -12.6f);
  EXPECT_FLOAT_EQ(camera.Position().y, height);
  // This would push x below -5, where the camera already stands, so it must not move at all.
  surface->Drag({10.0f, 0.0f});
  EXPECT_FLOAT_EQ(camera.Position().x, -5.0f) << "still against the corner";
}

// The map follows the finger: a point of it under the pointer stays under it through a drag, so a drag of
// 100 or 250 pixels moves the map as far and keeps it on screen.
TEST_F(PlayedLocationMap, TheMapMovesWithTheFingerAndTheHeroIsMarkedInTheOpenMiddle) {
  ASSERT_TRUE(EnterStage());
  ASSERT_TRUE(OpenMap());
  auto& ui = host_->Ui();
  LocationMapController& map = Controller();
  // The hero's marker stands where he does, in the middle of the part between the window's bars.
  TW::RH::Engine::GameObject* marker = nullptr;
  // The marker is looked up by name among the controller's children, which keep ownership. The raw
  // pointer is used again after CloseMap, so closing must only deactivate the object.
  for (const auto& child : map.GetTransform().Children())
    if (child->Name() == "HeroMarker") marker = child.get();
  ASSERT_NE(marker, nullptr);
  EXPECT_TRUE(marker->ActiveSelf());
  EXPECT_NEAR(marker->GetTransform().Position().x, Hero().Position().x, 1e-3f);
  EXPECT_NEAR(marker->GetTransform().Position().z, Hero().Position().z, 1e-3f);
  const auto heroPixel =
      map.MapCamera()->WorldToScreenPoint(marker->GetTransform().Position(), ui.ScreenPixels());
  ASSERT_TRUE(heroPixel.has_value());
  const auto* open = ui.Find(std::string(kWindow) + "/Map");
  // The area's centre is turned into screen pixels, the unit in which the camera gives the hero's
  // point.
  const TW::RH::Common::Vector2 middle = ui.CanvasToScreen(open->WorldCenter());
  const TW::RH::Common::Vector3 at = map.CameraTransform()->Position();
  const TW::RH::Common::Vector3 clamped = map.ClampCameraPosition(at);
  if (at.x == clamped.x && at.z == clamped.z) {  // unless a corner holds the camera back
    EXPECT_NEAR(heroPixel->x, middle.x, 1.0f);
    EXPECT_NEAR(heroPixel->y, middle.y, 1.0f);
  }

  auto* surface = open->Get<SL::LocationMap::LocationMap>();
  ASSERT_NE(surface, nullptr);
  for (const float pixels : {100.0f, 250.0f}) {
    SCOPED_TRACE(pixels);
    // From the middle of chapter_1's corners (x -5 to 5, z -12.6 to 11.4), so that none stops the drag.
    const Vector3 centre{0.0f, 0.0f, -0.6f};
    // The z of -0.6 is halfway between -12.6 and 11.4. The camera is put back there in each pass,
    // so the 250-pixel drag does not begin where the 100-pixel one ended, and at.y keeps its
    // height.
    map.CameraTransform()->SetPosition({centre.x, at.y, centre.z});
    const Vector3 spot{centre.x, 16.0f, centre.z};
    // The same world point is projected before and after the drag. Only the camera moves in
    // between, so the difference is how far the map moved on screen.
    const auto before = map.MapCamera()->WorldToScreenPoint(spot, ui.ScreenPixels());
    // Drag takes canvas units, so the pixels are divided by the scale: at 2 pixels per unit, 100
    // pixels become a drag of 50.
    surface->Drag({0.0f, pixels / ui.PixelsPerUnit()});
    const auto after = map.MapCamera()->WorldToScreenPoint(spot, ui.ScreenPixels());
    ASSERT_TRUE(before && after);
    EXPECT_NEAR(before->y - after->y, pixels, 1.0f)
        << "the map moved as far as the finger (screen y runs down)";
    // A purely vertical drag must not shift the map sideways.
    EXPECT_NEAR(after->x, before->x, 1e-3f);
    EXPECT_TRUE(map.GetCurrentChapterData()->GetGameObject().ActiveSelf());
  }
  CloseMap();
  EXPECT_FALSE(marker->ActiveSelf()) << "the marker goes with the map";
}

TEST_F(PlayedLocationMap, OfTwoHubMarkersTheFirstRegisteredCountsUntilItGoes) {
  ASSERT_TRUE(EnterStage());
  HubMapMarker* first = Controller().HubMarker();
  ASSERT_NE(first, nullptr);
  auto* loader = Service<TW::RH::Engine::SceneLoader>().get();
  // A second home zone brings a hub marker of its own into the same world.
  TW::RH::Engine::GameObject* other = loader->Instantiate("Levels/Blocks/home_zone");
  ASSERT_NE(other, nullptr);
  other->GetTransform().SetPosition({0.0f, 0.0f, 40.0f});
  // Gives the new marker time to register before the controller is asked; otherwise the check
  // could pass merely because it was not there yet.
  Run(2);
  EXPECT_EQ(Controller().HubMarker(), first);
  first->SetEnabled(false);
  // The second marker does not take over when the first is disabled: the controller then has no
  // hub marker, and the hub teleport is refused although another hub stands in the world.
  EXPECT_EQ(Controller().HubMarker(), nullptr);
  EXPECT_FALSE(Controller().CanUseHubTeleport());
}

TEST_F(PlayedLocationMap, TeleportsArePaidInBonesAndShortOfThemTheExchangeOrTheShopComesUp) {
  ASSERT_TRUE(EnterStage());
  TeleportRecorder recorder(*Service<CL::Events::EventManager>());
  TW::RH::Engine::GameObject& pet = host_->World().CreateGameObject("TestPet");
  // The tag alone makes this bare object the pet that the teleport must bring along.
  pet.SetTag("Pet");
  DungeonMapMarker* crypt = DungeonMarker("crypt");
  ASSERT_NE(crypt, nullptr);

  // Exactly the hub's cost, far from the hub: the confirmation, then the hub with the pet.
  Place(LairExit());
  // One bone against a cost of one tests the boundary: having exactly the price is enough, so the
  // confirmation comes up and not the offer.
  SetWallet(CurrencyType::HomewardBone, 1);
  ASSERT_TRUE(OpenMap());
  TapOnMap(ButtonOf(Hub()));
  ASSERT_TRUE(Shown(std::string(kWindow) + "/ConfirmView"));
  EXPECT_FALSE(Shown(std::string(kWindow) + "/OfferView"));
  EXPECT_EQ(Text("ConfirmView/Panel/balance"), "1");
  EXPECT_EQ(Text("ConfirmView/Panel/cost"), "1");
  Ui().Click(std::string(kWindow) + "/ConfirmView/Panel/acceptButton");
  Run(3);
  EXPECT_FALSE(MapShown());
  const Vector3 hub = Hub().TeleportTransform()->Position();
  EXPECT_NEAR(Hero().Position().x, hub.x, 0.6f);
  EXPECT_NEAR(Hero().Position().z, hub.z, 0.6f);
  EXPECT_NEAR(pet.GetTransform().Position().z, hub.z, 0.6f) << "the pet comes along";
  ASSERT_EQ(recorder.Of<::TamberWorks::MapLocationTeleportEvent>().size(), 1u);
  EXPECT_EQ(recorder.Of<::TamberWorks::MapLocationTeleportEvent>().back().LocationType, "hub");
  // The single bone is spent by the accepted teleport, 1 - 1 = 0.
  EXPECT_EQ(Wallet()->GetCurrencyAmount(CurrencyType::HomewardBone), 0);

  // One bone short of the dungeon's cost: the exchange, paid in hard currency.
  SetWallet(CurrencyType::HomewardBone, 1);
  // The offer gives 5 bones for 20 hard currency, so this wallet of 1 and 25 must end at 6 and 5.
  SetWallet(CurrencyType::Hard, 25);
  ASSERT_TRUE(OpenMap());
  TapOnMap(ButtonOf(*crypt));
  ASSERT_TRUE(Shown(std::string(kWindow) + "/OfferView"));
  EXPECT_FALSE(Shown(std::string(kWindow) + "/ConfirmView"));
  EXPECT_EQ(Text("OfferView/Panel/reward"), "5");
  EXPECT_EQ(Text("OfferView/Panel/acceptButton/cost"), "20");
  EXPECT_EQ(Text("OfferView/Panel/current"), "1");
  Ui().Click(std::string(kWindow) + "/OfferView/Panel/acceptButton");
  Run(2);
  EXPECT_EQ(Wallet()->GetCurrencyAmount(CurrencyType::HomewardBone), 6);
  EXPECT_EQ(Wallet()->GetCurrencyAmount(CurrencyType::Hard), 5);
  EXPECT_EQ(recorder.Of<::TamberWorks::MapOfferCurrencyExchangeSuccessEvent>().size(), 1u);
  EXPECT_FALSE(Shown(std::string(kWindow) + "/OfferView"));
  // The exchange only fills the wallet. It does not go on to teleport, so the marker has to be
  // tapped again.
  ASSERT_TRUE(MapShown()) << "the map stays";

  // Now the dungeon: the hero comes out at its exit point.
  TapOnMap(ButtonOf(*crypt));
  ASSERT_TRUE(Shown(std::string(kWindow) + "/ConfirmView"));
  Ui().Click(std::string(kWindow) + "/ConfirmView/Panel/acceptButton");
  Run(3);
  auto* place = crypt->GetTransform()
                    .Parent()
                    ->GetGameObject()
                    .GetComponent<SL::Battle::UI::WindowManagement::Windows::Dungeons::DungeonPlace>();
  ASSERT_NE(place, nullptr);
  EXPECT_NEAR(Hero().Position().x, place->ExitPoint()->Position().x, 0.3f);
  EXPECT_NEAR(Hero().Position().z, place->ExitPoint()->Position().z, 0.3f);
  // The recorder still holds the hub's teleport from the first part, so the last event is the one
  // to read.
  EXPECT_EQ(recorder.Of<::TamberWorks::MapLocationTeleportEvent>().back().LocationType, "dungeon");
  // Six bones less the dungeon's cost of 2 leave 4.
  EXPECT_EQ(Wallet()->GetCurrencyAmount(CurrencyType::HomewardBone), 4);

  // Short of bones and of hard currency: the map closes and the shop opens at its coin packs.
  SetWallet(CurrencyType::HomewardBone, 0);
  SetWallet(CurrencyType::Hard, 0);
  // The last teleport left the hero at the crypt's exit. He is moved away so that the tap on the
  // crypt asks for a teleport instead of saying that he is there.
  Place(Hub().TeleportTransform()->Position());
  ASSERT_TRUE(OpenMap());
  TapOnMap(ButtonOf(*crypt));
  ASSERT_TRUE(Shown(std::string(kWindow) + "/OfferView"));
  Ui().Click(std::string(kWindow) + "/OfferView/Panel/acceptButton");
  Run(3);
  EXPECT_FALSE(MapShown());
  bool coinPacks = false;
  // Every window shown since the start of the test was recorded, so all are searched. The cast
  // gives null for windows with other data, and the shop must have been asked for coin packs and
  // nothing else.
  for (const auto& shown : recorder.Of<SL::Battle::BattleShowWindowEvent>()) {
    const auto* data = dynamic_cast<const SL::Battle::Types::LootBoxWindowData*>(shown.windowData.get());
    coinPacks =
        coinPacks || (data != nullptr && data->ShopTypes == std::vector{CL::Shop::ShopType::CoinPack});
  }
  EXPECT_TRUE(coinPacks);
  ASSERT_FALSE(recorder.Of<SL::Meta::Meta_ScreenRequestedEvent>().empty());
  // The screen data is compared by address, so HardCurrency() has to return the same object on
  // each call.
  EXPECT_EQ(recorder.Of<SL::Meta::Meta_ScreenRequestedEvent>().back().screenData,
            &SL::Meta::ShopMetaScreenData::HardCurrency());
  EXPECT_EQ(Wallet()->GetCurrencyAmount(CurrencyType::HomewardBone), 0);
}

TEST_F(PlayedLocationMap, TheAdvertButtonGivesBonesAndAFailedAdvertShowsTheConnectionMessage) {
  ASSERT_TRUE(EnterStage());
  TeleportRecorder recorder(*Service<CL::Events::EventManager>());
  // Starting from nothing makes the later balance of 2 exactly what the advert paid, the same
  // number that the button shows.
  SetWallet(CurrencyType::HomewardBone, 0);
  ASSERT_TRUE(OpenMap());
  EXPECT_EQ(Text("OfferButton/amount"), "2");
  const auto ads = Service<CL::Advertisement::AdvertisementManager>();
  // A rewarded advert is not ready at once, so the click waits for it.
  ASSERT_TRUE(RunUntil([&] { return ads->IsRewardedAdsAvailable("VideoRewarded"); }, 900));
  // The outcome is chosen before the click, because the click is what starts the advert.
  host_->Core().AdNetwork()->SetOutcome(SL::Advertisement::LocalAdOutcome::RewardThenHidden);
  Ui().Click(std::string(kWindow) + "/OfferButton");
  ASSERT_TRUE(RunUntil([&] { return Wallet()->GetCurrencyAmount(CurrencyType::HomewardBone) == 2; }, 600));
  host_->Core().AdNetwork()->SetOutcome(SL::Advertisement::LocalAdOutcome::DisplayFailure);
  // The first advert has been used, so the test waits until one is available again before it
  // clicks.
  ASSERT_TRUE(RunUntil([&] { return ads->IsRewardedAdsAvailable("VideoRewarded"); }, 900));
  Ui().Click(std::string(kWindow) + "/OfferButton");
  ASSERT_TRUE(RunUntil([&] { return !recorder.Of<SL::Meta::Meta_SystemMessageEvent>().empty(); }, 300));
  EXPECT_EQ(recorder.Of<SL::Meta::Meta_SystemMessageEvent>().back().message, "Window_shop_system_connection");
  // An advert that fails to show pays nothing, so the balance is still the 2 from the first one.
  EXPECT_EQ(Wallet()->GetCurrencyAmount(CurrencyType::HomewardBone), 2);
}

TEST_F(PlayedLocationMap, TheCurrentAndALockedChapterDoNothingAndFromLevelSixteenChapterTwoIsTeleportedTo) {
  ASSERT_TRUE(EnterStage());
  TeleportRecorder recorder(*Service<CL::Events::EventManager>());
  // Ten bones are more than any cost in this test, so a missing confirmation cannot be blamed on
  // the wallet.
  SetWallet(CurrencyType::HomewardBone, 10);
  ASSERT_TRUE(OpenMap());
  EXPECT_FALSE(Shown(std::string(kWindow) + "/Bar/chapter_1/lock"));
  // The button's frame tells the state: Items/Legendary for the chapter the hero is in, Items/Rare
  // for one that is open but not current.
  EXPECT_EQ(Ui().Sprite(std::string(kWindow) + "/Bar/chapter_1"), "Items/Legendary") << "selected";
  EXPECT_TRUE(Shown(std::string(kWindow) + "/Bar/chapter_2/lock"));
  EXPECT_FALSE(Ui().Interactable(std::string(kWindow) + "/Bar/chapter_2"));
  Ui().Click(std::string(kWindow) + "/Bar/chapter_1");
  Ui().Click(std::string(kWindow) + "/Bar/chapter_2");
  // Lets any answer to the two clicks come up, so that the checks for its absence mean something.
  Run(2);
  EXPECT_FALSE(Shown(std::string(kWindow) + "/ConfirmView"));
  EXPECT_FALSE(Shown(std::string(kWindow) + "/BundleNotice"));
  CloseMap();

  // The level is raised while the map is shut, and the opening that follows must show chapter_2
  // without its lock.
  Battle()->Progression()->SetLevel(16);
  ASSERT_TRUE(OpenMap());
  EXPECT_FALSE(Shown(std::string(kWindow) + "/Bar/chapter_2/lock"));
  EXPECT_EQ(Ui().Sprite(std::string(kWindow) + "/Bar/chapter_2"), "Items/Rare");
  Ui().Click(std::string(kWindow) + "/Bar/chapter_2");
  Run(2);
  ASSERT_TRUE(Shown(std::string(kWindow) + "/ConfirmView"));
  EXPECT_EQ(Text("ConfirmView/Panel/cost"), "3");
  Ui().Click(std::string(kWindow) + "/ConfirmView/Panel/acceptButton");
  // Teleporting to another chapter takes far longer than within one, hence the wait on the event
  // in place of a short Run. If it never comes, the message prints the wallet, chapter, window and
  // stage as they stand.
  ASSERT_TRUE(RunUntil([&] { return !recorder.Of<::TamberWorks::MapLocationTeleportEvent>().empty(); }, 1500))
      << "bones " << Wallet()->GetCurrencyAmount(CurrencyType::HomewardBone) << ", chapter "
      << Service<CL::Chapters::ChaptersManager>()->CurrentChapter() << ", map " << MapShown() << ", loaded "
      << Tests::StageIsLoaded(*host_);
  EXPECT_EQ(recorder.Of<::TamberWorks::MapLocationTeleportEvent>().back().LocationType, "chapter_2");
  EXPECT_EQ(Service<CL::Chapters::ChaptersManager>()->CurrentChapter(), "chapter_2");
  // The chapter is held both by the manager and by the battle, and the two must agree after the
  // teleport.
  EXPECT_EQ(Battle()->CurrentChapterId(), "chapter_2");
  // The event does not have to mean that the stage is ready, so loading gets a wait of its own.
  EXPECT_TRUE(RunUntil([&] { return Tests::StageIsLoaded(*host_); }, 600));
  // Ten bones less the chapter's cost of 3 leave 7.
  EXPECT_EQ(Wallet()->GetCurrencyAmount(CurrencyType::HomewardBone), 7);
}

// The game over a copy of its packed content whose manifest knows chapter_2's content, not downloaded.
class PlayedLocationMapWithBundles : public PlayedLocationMap {
 protected:
  // The content folder must be complete before Start, so everything is copied and written first
  // and the fixture starts the game itself.
  void SetUp() override {
    // A copy: the game reads no file that resolves outside its content folder.
    const std::filesystem::path overlay = overlay_.Path();
    std::filesystem::copy(Tests::ContentDir(), overlay, std::filesystem::copy_options::recursive);
    // The stream is a temporary, closed at the end of this statement, so the manifest is fully
    // written before the game starts. The two adjacent raw strings join into one JSON text.
    std::ofstream(overlay / "Config" / "BundlesManifest.1.json") << R"({
      "$type": "Packages.ResourceSystem.Bundles.Configuration.BundlesManifest",
      "BundlesInfoDictionary": {
        "chapter_2": {"BundleName": "chapter_2", "Version": 1, "Crc": 1, "Size": 100, "AssetsInfo": )"
                                                                    R"(["Chapter_2"]}},
      "LoadOnStartBundlesList": []})";
    content_ = overlay;
    Start();
  }
  // A member and not a local of SetUp, so that the folder is still there while the test body runs.
  TempDir overlay_;
};

TEST_F(PlayedLocationMapWithBundles, AChapterKnownButNotDownloadedShowsTheNoticeWithItsNumber) {
  ASSERT_TRUE(EnterStage());
  // Level and bones are the same as in the teleport that succeeds above, so only the content that
  // is not downloaded can stop this one.
  Battle()->Progression()->SetLevel(16);
  SetWallet(CurrencyType::HomewardBone, 10);
  ASSERT_TRUE(OpenMap());
  Ui().Click(std::string(kWindow) + "/Bar/chapter_2");
  Run(2);
  ASSERT_TRUE(Shown(std::string(kWindow) + "/BundleNotice"));
  EXPECT_FALSE(Shown(std::string(kWindow) + "/ConfirmView"));
  // The space after the number is part of the search, so a title with "Chapter 21" would not pass
  // for chapter 2.
  EXPECT_NE(Text("BundleNotice/Panel/title").find("Chapter 2 "), std::string::npos)
      << Text("BundleNotice/Panel/title");
  Ui().Click(std::string(kWindow) + "/BundleNotice/Panel/closeButton");
  Run(1);
  EXPECT_FALSE(Shown(std::string(kWindow) + "/BundleNotice"));
  // Neither the tap nor closing the notice costs anything.
  EXPECT_EQ(Wallet()->GetCurrencyAmount(CurrencyType::HomewardBone), 10);
}

}  // namespace
}  // namespace TW::RH::Tests::World
