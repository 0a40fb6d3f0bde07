/*
 * Walks a hero into trigger zones and checks which window requests and windows follow. The fixture
 * loads the physics settings, the window manager and the first stage's zones from content, and
 * WalkTo() moves a walker and runs frames so that the physics can report entries. A zone answers
 * by pushing a show request on the bus, which the manager turns into an active window. Tests watch
 * both ends, the requests through RequestLog and the result through ActiveWindow(), because a zone
 * may hold a request back itself. The last test skips the zones and pushes a request for each kind
 * of window data, then closes the window in its own way.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/EngineComponents.h"
#include "Engine/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsSettings.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/SceneLoader.h"
#include "Engine/Transform.h"
#include "EventRecorder.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/Triggers/ShopController.h"
#include "ScenicLogic/Battle/UI/Triggers/ShopSpawnWindowTrigger.h"
#include "ScenicLogic/Battle/UI/Triggers/TalentDealerController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/TalentsScreen.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"
#include "WindowPaths.h"

namespace {

using namespace TW::RH;
using namespace ScenicLogic::Battle;
using Common::Vector3;
using ScenicLogic::Battle::UI::Triggers::PlayerTrigger;
using ScenicLogic::Battle::UI::WindowManagement::BattleWindowManagementController;

// Counts the window requests raised on the bus, by window name.
class RequestLog : public CoreLogic::Events::Receiver {
 public:
  // Listens from construction on, so a log made in the middle of a test holds just what was asked
  // after that point.
  explicit RequestLog(CoreLogic::Events::EventManager& bus) { bus.SubscribeTo<&RequestLog::OnRequest>(this); }
  void OnRequest(const BattleShowWindowEvent& e) {
    // A request without data is logged as an empty name, so it still makes the list non-empty and
    // fails a check that nothing was asked.
    names.push_back(e.windowData ? e.windowData->WindowName() : "");
  }
  [[nodiscard]] int Count(const std::string& name) const {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
  }
  std::vector<std::string> names;
};

// The first stage's zones from content, the window system over the content's window templates, and a
// hero that walks.
class ZoneTest : public testing::Test {
 protected:
  ZoneTest() : scenic_(Tests::ContentDir()) {
    // Layers come from these settings, so they are loaded before any object is put on a layer by
    // name and before the zones are built.
    Engine::Physics::LoadPhysicsSettings(*scenic_.resources, "Settings/Physics", scenic_.world.Layers(),
                                         scenic_.world.GetPhysics());
    scenic_.world.Tags().Add("Enemy");
    localization_ = scenic_.AddLocalization();
    scenic_.Install();
    manager_ =
        &scenic_.world.CreateGameObject("BattleWindows").AddComponent<BattleWindowManagementController>();
    // Made after Install() from the world's components and resources; it is kept because one test
    // instantiates a second prefab with it.
    loader_ = std::make_unique<Engine::SceneLoader>(scenic_.world, *scenic_.components, *scenic_.resources);
    zones_ = loader_->Instantiate("Chapters/chapter_1/Stage1Zones");
    // The hero starts at the same point as kAway, outside the zones, so the first step does not
    // count as an entry.
    hero_ = &Walker("Hero", "Player", "Player", {0, 0, -6});
    scenic_.loop.Step();
  }

  Engine::GameObject& Walker(const std::string& name, const std::string& tag, const std::string& layer,
                             Vector3 at) {
    Engine::GameObject& object = scenic_.world.CreateGameObject(name);
    object.SetTag(tag);
    object.SetLayer(scenic_.world.Layers().NameToLayer(layer));
    object.GetTransform().SetPosition(at);
    auto& capsule = object.AddComponent<Engine::Physics::CapsuleCollider>();
    capsule.SetCenter({0, 1, 0});
    // Kinematic, so the body stays where WalkTo() puts it instead of falling or being pushed. It
    // is still a rigidbody with a collider, which the triggers can detect.
    object.AddComponent<Engine::Physics::Rigidbody>().SetIsKinematic(true);
    return object;
  }
  void WalkTo(Engine::GameObject& walker, Vector3 at, int frames = 1) {
    // The walker jumps to the point and does not cross the ground between, so zones lying on the
    // way are not entered.
    walker.GetTransform().SetPosition(at);
    scenic_.loop.Step(frames);
  }
  // Whether the window's template names a window class the scenes know.
  [[nodiscard]] bool NamesAKnownWindowClass(const std::string& name) const {
    std::ifstream file(Tests::ContentDir() / "Windows" / (name + ".json"));
    const auto window = nlohmann::json::parse(file);
    // A template without a type gives an empty string, which is then looked up like any other
    // name. A missing or broken file makes the parse throw, which fails the test.
    return scenic_.components->Find(window.value("/window/type"_json_pointer, std::string())) != nullptr;
  }
  // Gives an empty string when no window is up, so tests can compare with a name or with "" and
  // need no null check.
  [[nodiscard]] std::string ActiveWindow() const {
    return manager_->ActiveWindow() ? manager_->ActiveWindow()->GetGameObject().Name() : "";
  }

  // These points repeat where the dealer's and the board's zones stand in the stage content. If a
  // zone is moved there, its point must move too, or the hero will miss it.
  static constexpr Vector3 kDealer{-4, 0, 3};
  static constexpr Vector3 kBoard{4.55f, 0, 6.5f};
  static constexpr Vector3 kAway{0, 0, -6};

  Tests::ScenicTestWorld scenic_;
  std::shared_ptr<ScenicLogic::Localization::LocalizationManager> localization_;
  // Borrowed pointers to objects that live in the world; the world in scenic_ is declared first
  // and so is destroyed last.
  BattleWindowManagementController* manager_ = nullptr;
  std::unique_ptr<Engine::SceneLoader> loader_;
  Engine::GameObject* zones_ = nullptr;
  Engine::GameObject* hero_ = nullptr;
};

TEST_F(ZoneTest, TheHeroAtTheTalentDealerOpensTheTalentsScreenOnceAndAgainAfterItClosed) {
  RequestLog requests(*scenic_.bus);
  WalkTo(*hero_, kDealer, 4);
  EXPECT_EQ(requests.Count("TalentsWindow"), 1);
  ASSERT_EQ(ActiveWindow(), "TalentsWindow");
  EXPECT_TRUE(scenic_.driver.IsActive(Tests::WindowPaths::TalentsWindow::kPanelCloseButton));
  EXPECT_EQ(scenic_.driver.Text(Tests::WindowPaths::TalentsWindow::kPanelTitle), "Talents");
  EXPECT_FALSE(scenic_.pause->IsPaused()) << "the game keeps running behind the talents screen";

  scenic_.loop.Step(10);
  EXPECT_EQ(requests.Count("TalentsWindow"), 1) << "standing in the zone asks nothing more";

  // Leaves and enters again with the window still up. Both the request count and the queue are
  // checked, which tells a zone that stays silent from one whose request is merely waiting.
  WalkTo(*hero_, kAway);
  WalkTo(*hero_, kDealer, 3);
  EXPECT_EQ(requests.Count("TalentsWindow"), 1) << "walking in again while its window is up asks nothing";
  EXPECT_EQ(ActiveWindow(), "TalentsWindow");
  EXPECT_EQ(manager_->QueuedRequests(), 0u);

  ASSERT_TRUE(scenic_.driver.Click(Tests::WindowPaths::TalentsWindow::kPanelCloseButton));
  EXPECT_EQ(ActiveWindow(), "");
  // Staying inside is not an entry. After its own window closes, the zone needs the hero to step
  // out and back in, as the next lines do, and the count then goes from 1 to 2.
  scenic_.loop.Step(5);
  EXPECT_EQ(ActiveWindow(), "") << "closing while inside does not reopen it";

  WalkTo(*hero_, kAway);
  WalkTo(*hero_, kDealer, 3);
  EXPECT_EQ(requests.Count("TalentsWindow"), 2);
  EXPECT_EQ(ActiveWindow(), "TalentsWindow") << "it opens again after it was closed";
}

TEST_F(ZoneTest, OnlyTheHerosTagThroughThePlayerTriggerLayerCounts) {
  RequestLog requests(*scenic_.bus);
  // Looked up by the base type, which finds the dealer's derived controller and gives access to
  // the signal declared on the base.
  auto* dealer = zones_->GetTransform().Find("TalentDealer")->GetGameObject().GetComponent<PlayerTrigger>();
  ASSERT_NE(dealer, nullptr);
  EXPECT_EQ(dealer->GetGameObject().Layer(), scenic_.world.Layers().NameToLayer("PlayerTrigger"));
  int entered = 0;
  const auto connection = dealer->OnPlayerEnter.Connect([&] { ++entered; });

  struct Visitor {
    const char* what;
    const char* tag;
    const char* layer;
  };
  // Each visitor lacks the right tag, the right layer or both. The second has the hero's layer and
  // the wrong tag, the fourth the reverse, so neither check can be dropped without a case failing.
  for (const Visitor& v : {Visitor{"an enemy on its own layer", "Enemy", "Enemy"},
                           Visitor{"an enemy-tagged object on the hero's layer", "Enemy", "Player"},
                           Visitor{"a projectile", "Untagged", "PlayerProjectile"},
                           Visitor{"the hero's tag on a layer the zones ignore", "Player", "Default"}}) {
    SCOPED_TRACE(v.what);
    Engine::GameObject& visitor = Walker(v.what, v.tag, v.layer, kAway);
    scenic_.loop.Step();
    WalkTo(visitor, kDealer, 3);
    EXPECT_TRUE(requests.names.empty());
    // The visitor is gone before the next one comes, so a request can be blamed on the case named
    // in the trace.
    visitor.Destroy();
    scenic_.loop.Step();
  }
  // The control case: the same spot does answer the hero, so the silence above was not due to a
  // zone that never works.
  WalkTo(*hero_, kDealer, 3);
  EXPECT_EQ(requests.Count("TalentsWindow"), 1);
  EXPECT_EQ(entered, 0) << "a zone that overrides the hero's entry raises no OnPlayerEnter";
}

TEST_F(ZoneTest, ABaseZoneRaisesOnPlayerEnterOnEveryEntry) {
  Engine::GameObject& zone = scenic_.world.CreateGameObject("Plain");
  zone.GetTransform().SetPosition({0, 0, 10});
  auto& box = zone.AddComponent<Engine::Physics::BoxCollider>();
  box.SetIsTrigger(true);
  // With its centre raised by 1, the box covers x from -1 to 1, y from 0 to 2 and z from 9 to 11
  // in the world. The hero at z 10 is inside and at z -6 well outside.
  box.SetSize({2, 2, 2});
  box.SetCenter({0, 1, 0});
  auto& trigger = zone.AddComponent<PlayerTrigger>();
  int entered = 0;
  const auto connection = trigger.OnPlayerEnter.Connect([&] { ++entered; });
  scenic_.loop.Step();
  // Each round goes in and out again. The count must equal the visit number, so a zone that fired
  // once, or once per frame inside, would fail.
  for (int visit = 1; visit <= 3; ++visit) {
    WalkTo(*hero_, {0, 0, 10}, 2);
    WalkTo(*hero_, kAway);
    EXPECT_EQ(entered, visit);
  }
}

TEST_F(ZoneTest, AWindowZoneOpensItsWindowOnceAndAnotherZoneWaitsForTheWindowThatHoldsTheGame) {
  RequestLog requests(*scenic_.bus);
  WalkTo(*hero_, kBoard, 4);
  ASSERT_EQ(ActiveWindow(), "GameModesWindow");
  EXPECT_EQ(scenic_.driver.Text(Tests::WindowPaths::GameModesWindow::kPanelTitle), "Game modes");
  WalkTo(*hero_, kAway);
  // Coming back to the board while its own window is up must add neither a request nor a queued
  // entry.
  WalkTo(*hero_, kBoard, 3);
  EXPECT_EQ(requests.Count("GameModesWindow"), 1) << "its window is up: no second request";
  EXPECT_EQ(manager_->QueuedRequests(), 0u);
  EXPECT_EQ(ActiveWindow(), "GameModesWindow");

  // The board's window holds the game: the dealer's zone opens nothing over it, and its own window once it
  // has closed with the hero still at the stand.
  WalkTo(*hero_, kDealer, 4);
  EXPECT_EQ(ActiveWindow(), "GameModesWindow") << "the board's window stays on top";
  // Zero requests means that the dealer's zone itself held back; the manager was not asked and did
  // not have to refuse.
  EXPECT_EQ(requests.Count("TalentsWindow"), 0);
  scenic_.bus->PushEvent(HideActiveBattleWindowEvent{});
  // The hero does not move during these frames. An entry held back by another zone's window is
  // still answered later, unlike standing on after the zone's own window was closed.
  scenic_.loop.Step(30);
  EXPECT_EQ(ActiveWindow(), "TalentsWindow");
}

// The pads of the first stage (its zones and the mercenaries' posts and altar) never overlap, so a
// hero on one pad asks for that pad's window alone.
TEST_F(ZoneTest, TheFirstStagesPadsStandApartAndEachOpensItsOwnWindow) {
  // Added to the zones from the fixture, so that the pads of both prefabs are compared with each
  // other.
  Engine::GameObject* mercenaries = loader_->Instantiate("Chapters/chapter_1/Stage1Mercenaries");
  ASSERT_NE(mercenaries, nullptr);
  scenic_.loop.Step();
  struct Pad {
    std::string name;
    float minX, maxX, minZ, maxZ;
  };
  std::vector<Pad> pads;
  std::vector<Engine::Physics::BoxCollider*> boxes;
  scenic_.world.FindObjectsOfType(boxes);
  for (const auto* box : boxes) {
    // Solid boxes are not pads, and neither is a trigger that belongs to the player.
    if (!box->IsTrigger() || box->GetGameObject().CompareTag("Player")) continue;
    // The footprint is taken on the ground plane from position, centre and size, with no regard to
    // rotation or scale. A box at x 4 with centre 0 and size 2 gives 3 to 5.
    const Vector3 at = box->GetTransform().Position() + box->Center();
    pads.push_back({box->GetGameObject().Name(), at.x - box->Size().x / 2, at.x + box->Size().x / 2,
                    at.z - box->Size().z / 2, at.z + box->Size().z / 2});
  }
  // Guards the loops below, which would pass without comparing anything if too few boxes were
  // found.
  ASSERT_GE(pads.size(), 8u);
  for (size_t i = 0; i < pads.size(); ++i)
    for (size_t j = i + 1; j < pads.size(); ++j) {
      const Pad& a = pads[i];
      const Pad& b = pads[j];
      // Two rectangles overlap when they do so on both axes. The comparisons are strict, so pads
      // that share an edge pass: with x from 0 to 2 and from 2 to 4, 2 < 2 is false.
      const bool overlap = a.minX < b.maxX && b.minX < a.maxX && a.minZ < b.maxZ && b.minZ < a.maxZ;
      EXPECT_FALSE(overlap) << a.name << " and " << b.name;
    }

  const struct {
    const char* pad;
    const char* window;
  } cases[] = {{"ShopChests", "LootBoxShopWindow"},
               {"EquipmentWheel", "EquipmentRouletteWindow"},
               {"GameModesBoard", "GameModesWindow"},
               {"FusionApparatus", "FusionWindow"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pad);
    auto* pad = zones_->GetTransform().Find(c.pad);
    ASSERT_NE(pad, nullptr);
    // A fresh log for each pad, so the exact comparison below means one request, for this window
    // and no other.
    RequestLog requests(*scenic_.bus);
    // Steps off the previous pad first, so that reaching the next one is a new entry.
    WalkTo(*hero_, kAway);
    WalkTo(*hero_, pad->Position(), 3);
    ASSERT_EQ(requests.names, std::vector<std::string>{c.window});
    // The window has to go before the next pad is tried, because a zone holds back while another
    // window holds the game.
    scenic_.bus->PushEvent(HideActiveBattleWindowEvent{});
    scenic_.loop.Step(3);
  }
}

// A bought merchant spot switches its zone off: walking there asks for nothing.
TEST_F(ZoneTest, AMerchantSpotsZoneSwitchedOffOpensNothing) {
  auto* zone = scenic_.world.FindObjectOfType<UI::Triggers::ShopSpawnWindowTrigger>();
  ASSERT_NE(zone, nullptr);
  RequestLog requests(*scenic_.bus);
  const Vector3 spot = zone->GetTransform().Position();
  WalkTo(*hero_, spot, 3);
  // The first visit proves that the zone works, so the unchanged count at the end can be put down
  // to Disable().
  EXPECT_EQ(requests.Count("ShopSpawnWindow"), 1);
  // Closed before the second visit; a window left open would also keep the zone silent and hide
  // what Disable() does.
  scenic_.bus->PushEvent(HideActiveBattleWindowEvent{});
  WalkTo(*hero_, kAway, 3);
  zone->Disable();
  EXPECT_FALSE(zone->GetGameObject().ActiveSelf());
  EXPECT_TRUE(zone->GetTransform().Parent()->GetGameObject().ActiveSelf()) << "the spot itself stays";
  WalkTo(*hero_, spot, 3);
  EXPECT_EQ(requests.Count("ShopSpawnWindow"), 1);
}

// A stat shop's zone opens the in-battle stat shop on its own stats, not the shop window.
TEST_F(ZoneTest, AStatShopZoneOpensTheStatShopOnItsStats) {
  using CoreLogic::BattleLogic::UpgradeStats::UpgradeType;
  Engine::GameObject& zone = scenic_.world.CreateGameObject("StatShop");
  zone.GetTransform().SetPosition({0, 0, 12});
  auto& box = zone.AddComponent<Engine::Physics::BoxCollider>();
  box.SetIsTrigger(true);
  box.SetSize({2, 2, 2});
  box.SetCenter({0, 1, 0});
  // Listed as 1 then 0 on purpose of the comparison below, which is sensitive to order: a zone
  // that sorted its stats would fail.
  const std::vector<UpgradeType> stats = {static_cast<UpgradeType>(1), static_cast<UpgradeType>(0)};
  // The stats are set before the first frame runs, so the zone has them by the time the hero can
  // enter.
  zone.AddComponent<UI::Triggers::ShopController>().upgradeTypes = stats;
  scenic_.loop.Step();
  Tests::EventRecorder<BattleShowWindowEvent> requests(*scenic_.bus);
  WalkTo(*hero_, {0, 0, 12}, 3);
  ASSERT_EQ(requests.Of<BattleShowWindowEvent>().size(), 1u);
  const auto& request = requests.Of<BattleShowWindowEvent>()[0];
  // The cast gives null for any other kind of window data, so this is the check that the stat shop
  // was asked for.
  const auto* data = dynamic_cast<const Types::CommonShopWindowData*>(request.windowData.get());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->UpgradeTypes, stats);
  EXPECT_TRUE(request.CloseActive);
}

// Each turn opens one window, checks its name and the pause state, closes it and requires that no
// window is active and the game runs again. Windows with their own way of closing are handled in
// branches that end in continue; the rest reach the general close at the bottom. A window left
// open would spoil the turns after it.
TEST_F(ZoneTest, EveryWindowRequestOpensAWindowThatItsCloseButtonCloses) {
  using namespace ScenicLogic::Battle::Types;
  const std::vector<std::shared_ptr<IWindowData>> requests = {
      std::make_shared<LevelUpWindowData>(true),
      std::make_shared<ReviveWindowData>(),
      std::make_shared<PauseWindowData>(),
      std::make_shared<FinishBattleWindowData>(),
      std::make_shared<AngelWindowData>(),
      std::make_shared<DemonWindowData>(),
      std::make_shared<EngineerWindowData>(),
      std::make_shared<FortuneTellerWindowData>(),
      std::make_shared<MercenaryWindowData>("merc_1"),
      std::make_shared<MercenaryAltarWindowData>(),
      std::make_shared<MercenaryAltarBannerWindowData>(),
      std::make_shared<CommonShopWindowData>(),
      std::make_shared<ShopSpawnWindowData>("spot"),
      std::make_shared<TalentsWindowData>(),
      std::make_shared<LocationMapWindowData>(),
      std::make_shared<MobsWaveEnterWindowData>(),
      std::make_shared<GameModesWindowData>(),
      std::make_shared<FakeMultiplayerWindowData>(),
      std::make_shared<DungeonEnterWindowData>(),
      std::make_shared<DungeonRestartWindowData>(),
      std::make_shared<RecurringEventsAchievementsWindowData>(),
      std::make_shared<InventoryData>(),
      std::make_shared<FusionWindowData>(),
      std::make_shared<EquipmentRouletteWindowData>(),
      DailyRewardsStartWindowData::Default(),
      DailyRewardsRegularWindowData::Default(),
      std::make_shared<LootBoxWindowData>(),
      std::make_shared<StarterPackBattleWindowData>(),
      std::make_shared<MergePackWindowData>(),
      std::make_shared<SubscriptionWindowData>(),
      std::make_shared<FreeHardCurrencyWindowData>(),
      std::make_shared<RateUsBattleWindowData>(),
      SettingsWindowData::Default(),
      std::make_shared<DailyQuestsWindowData>(),
      std::make_shared<AchievementsWindowData>(),
      std::make_shared<FestivalAchievementsWindowData>(),
      std::make_shared<BattlePassWindowData>()};
  // Ties the list to the known window names by number, so a name added there without a request
  // here fails at once. Just the sizes are compared, not the names.
  ASSERT_EQ(requests.size(), kWindowNames.size());
  for (const auto& request : requests) {
    const std::string name = request->WindowName();
    SCOPED_TRACE(name);
    scenic_.bus->PushEvent(BattleShowWindowEvent(request, true));
    scenic_.loop.Step(3);
    // The fortune teller's window: with no wheel to spin it closes at once. So do the
    // offer windows without an offer to sell.
    if (name == "FortuneTellerWindow" || name == "StarterPackWindow" || name == "MergePackWindow") {
      // Three frames after the request the window has already gone, so there is no active name to
      // compare, and the pause must have been lifted too.
      EXPECT_EQ(ActiveWindow(), "");
      EXPECT_FALSE(scenic_.pause->IsPaused());
      scenic_.loop.Step();
      continue;
    }
    ASSERT_EQ(ActiveWindow(), name);
    // The talents screen is the one window in this list that leaves the game running.
    const bool pauses = name != "TalentsWindow";
    EXPECT_EQ(scenic_.pause->IsPaused(), pauses);
    // The finish window: it closes by a tap anywhere once its results have played.
    if (name == "FinishBattleWindow") {
      // Time is advanced in seconds here, not frames, because the results have to finish playing
      // before the tap counts.
      scenic_.loop.Advance(3.0);
      ASSERT_TRUE(scenic_.driver.Click("BattleWindows/" + name + "/FinishView/background"));
      scenic_.loop.Advance(0.5);
      EXPECT_EQ(ActiveWindow(), "");
      EXPECT_FALSE(scenic_.pause->IsPaused());
      scenic_.loop.Step();
      continue;
    }
    // The revive window: its refusal closes it once it has faded out.
    if (name == "ReviveWindow") {
      ASSERT_TRUE(scenic_.driver.Click("BattleWindows/" + name + "/Panel/closeButton"));
      // The window stays up while it fades, so half a second passes before it is checked.
      scenic_.loop.Advance(0.5);
      EXPECT_EQ(ActiveWindow(), "");
      EXPECT_FALSE(scenic_.pause->IsPaused());
      // Each branch runs one more frame after its checks, so the next request starts in a new
      // frame.
      scenic_.loop.Step();
      continue;
    }
    // The rating prompt: it closes on its answer "later".
    if (name == "RateUsWindow") {
      EXPECT_EQ(scenic_.driver.Text("BattleWindows/" + name + "/Panel/laterButton/label"), "Later");
      ASSERT_TRUE(scenic_.driver.Click("BattleWindows/" + name + "/Panel/laterButton"));
      scenic_.loop.Step();
      EXPECT_EQ(ActiveWindow(), "");
      EXPECT_FALSE(scenic_.pause->IsPaused());
      scenic_.loop.Step();
      continue;
    }
    // The location map: its title sits on its top bar, beside its close button.
    if (name == "LocationMapWindow") {
      // The title and button are reached by this window's own paths, so moving either in the
      // template breaks this branch.
      EXPECT_EQ(scenic_.driver.Text("BattleWindows/" + name + "/TopBar/title"), "Map");
      ASSERT_TRUE(scenic_.driver.Click("BattleWindows/" + name + "/TopBar/closeButton"));
      scenic_.loop.Step();
      EXPECT_EQ(ActiveWindow(), "");
      EXPECT_FALSE(scenic_.pause->IsPaused());
      scenic_.loop.Step();
      continue;
    }
    // The fusion window: its title sits on its sliding panel, and its close button
    // closes it.
    if (name == "FusionWindow") {
      EXPECT_EQ(scenic_.driver.Text("BattleWindows/" + name + "/Panel/window/description/title"), "Fusion");
      ASSERT_TRUE(scenic_.driver.Click("BattleWindows/" + name + "/Panel/window/bottom/closeButton"));
      scenic_.loop.Step();
      EXPECT_EQ(ActiveWindow(), "");
      EXPECT_FALSE(scenic_.pause->IsPaused());
      scenic_.loop.Step();
      continue;
    }
    // The equipment wheel: its back button closes it.
    if (name == "EquipmentRouletteWindow") {
      ASSERT_TRUE(scenic_.driver.Click("BattleWindows/" + name + "/Panel/backButton"));
      scenic_.loop.Step();
      EXPECT_EQ(ActiveWindow(), "");
      EXPECT_FALSE(scenic_.pause->IsPaused());
      scenic_.loop.Step();
      continue;
    }
    // The battle pass window: without a season here it shows no title, and its close
    // button closes it.
    if (name == "BattlePassWindow") {
      ASSERT_TRUE(scenic_.driver.Click("BattleWindows/" + name + "/Panel/closeButton"));
      scenic_.loop.Step();
      EXPECT_EQ(ActiveWindow(), "");
      EXPECT_FALSE(scenic_.pause->IsPaused());
      scenic_.loop.Step();
      continue;
    }
    // Every window is one of its own, which closes on request here (each has its own buttons, tested
    // with it).
    ASSERT_TRUE(NamesAKnownWindowClass(name)) << name << " names no window class the scenes know";
    scenic_.bus->PushEvent(HideActiveBattleWindowEvent{});
    // The pause window alone needs time to close. For the others no frame runs between the push
    // and the check, so the event must be handled within PushEvent().
    if (name == "PauseWindow") scenic_.loop.Advance(0.5);
    EXPECT_EQ(ActiveWindow(), "");
    EXPECT_FALSE(scenic_.pause->IsPaused());
    scenic_.loop.Step();
  }
}

}  // namespace
