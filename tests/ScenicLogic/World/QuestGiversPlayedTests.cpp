// The elder of the first stage through the test loop, from a new save: beyond the level-1 gate the hero
// takes his hunt, fells its forest beasts and hands it in; after the rest he takes the ring quest, which is
// handed in by itself because the hunt paid the ring; at level 2 he takes the defence of the camp, whose wave
// comes around the camp's points and whose kills complete it. A restart in the middle of the defence
// keeps its progress, the giver's look, and brings back the enemies still owed. The ring quest takes a
// loose ring before a worn one, and the defence's enemies come at the camp's points in turn.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Equipment/EquipmentManager.h"
#include "CoreLogic/Fusion/DeconstructManager.h"
#include "CoreLogic/HashHelper.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/LocalQuests/Events/LocalQuestsEvents.h"
#include "CoreLogic/LocalQuests/State/LocalQuestsManager.h"
#include "CoreLogic/TimeManagement/PauseManager.h"
#include "EventRecorder.h"
#include "PlayedWorldBed.h"
#include "RulesLogSink.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyCompanions.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/LocalQuests/Entities/LocalQuestSender.h"
#include "ScenicLogic/LocalQuests/Entities/WaveSpawnerForLocalQuestToProtect.h"
#include "ScenicLogic/LocalQuests/LocalQuestsController.h"

namespace TW::RH::Tests::World {
namespace {

using SL::LocalQuests::Entities::LocalQuestSender;
using SL::LocalQuests::Entities::WaveSpawnerForLocalQuestToProtect;
namespace QE = CL::LocalQuests::Events;
using EnemyController = SL::Battle::Entities::Enemies::EnemyController;

class QuestGiversPlayed : public PlayedWorldBed {
 protected:
  [[nodiscard]] LocalQuestSender* Elder() const {
    std::vector<LocalQuestSender*> senders;
    host_->World().FindObjectsOfType(senders, true);
    for (auto* sender : senders)
      if (sender->id == "elder") return sender;
    return nullptr;
  }
  [[nodiscard]] WaveSpawnerForLocalQuestToProtect* Camp() const {
    return host_->World().FindObjectOfType<WaveSpawnerForLocalQuestToProtect>();
  }
  [[nodiscard]] std::shared_ptr<CL::LocalQuests::State::LocalQuestsManager> Quests() const {
    return Service<CL::LocalQuests::State::LocalQuestsManager>();
  }
  // Lets the elder's clip (take or hand-in) play to its end.
  void WaitForTheClip() { Run(45); }
  // Walks into the elder's zone from a step away.
  void VisitElder() {
    const Vector3 at = Elder()->GetTransform().Position();
    Place(at + Vector3(0.0f, 0.0f, -2.5f));
    Place(at);
    Place(at + Vector3(0.0f, 0.0f, -2.5f));
  }
  [[nodiscard]] std::string Progress() const {
    auto* label = Elder()->localQuestUI.Get()->taskText.Get();
    return label ? label->text : "?";
  }
  [[nodiscard]] TW::RH::Common::Color Mark() const {
    return Elder()->localQuestUI.Get()->questImage.Get()->color;
  }
  [[nodiscard]] bool MarkShown() const {
    return Elder()->localQuestUI.Get()->questImage.Get()->GetGameObject().ActiveInHierarchy();
  }
  // Fells the camp's live wave enemies whose id holds `id`, one each half second, until `count` fell or
  // none is left.
  int Fell(const std::string& id, int count) {
    int felled = 0;
    for (int attempt = 0; attempt < 40 && felled < count; ++attempt) {
      for (auto* enemy : Camp()->AliveEnemies()) {
        if (enemy->Model() == nullptr || !enemy->Model()->BaseHealthCharacteristic()->IsAlive()) continue;
        if (std::string(enemy->EnemyAssetId()).find(id) == std::string::npos) continue;
        enemy->Model()->BaseHealthCharacteristic()->SetHealth(0.0f);
        ++felled;
        break;
      }
      Run(30);
    }
    return felled;
  }
  [[nodiscard]] int64_t Wallet(CL::Currency::CurrencyType type) const {
    return Service<CL::Currency::CurrencyManager>()->GetCurrencyAmount(type);
  }
  // The two forest beasts the hunt asks for, reported killed.
  static void FellTheHuntsBeasts() {
    for (int i = 0; i < 2; ++i)
      Service<CL::Events::EventManager>()->PushEvent(
          CL::BattleLogic::Events::MonsterKilledEvent("mob_a", false, false));
  }
  // From a new save: the hunt taken, its beasts felled and handed in, which pays the first copper ring.
  void HandInTheHunt() {
    ASSERT_TRUE(Tests::WaitForHub(*host_, [this] { loop_->Step(); }));
    ASSERT_TRUE(EnterStage());
    VisitElder();
    FellTheHuntsBeasts();
    VisitElder();
  }
  // The hero's copper rings, oldest first.
  [[nodiscard]] std::vector<std::shared_ptr<CL::Equipment::EquipmentState>> Rings() const {
    std::vector<std::shared_ptr<CL::Equipment::EquipmentState>> rings;
    for (const auto& view : Service<CL::Inventory::InventoryManager>()->GetEquipment())
      if (view.State->ID == "copper_ring") rings.push_back(view.State);
    return rings;
  }
  // Puts the entry on the first free place of its kind; the place it went to.
  CL::Equipment::EquipmentPlace Wear(const std::shared_ptr<CL::Equipment::EquipmentState>& entry) {
    const auto equipment = Service<CL::Equipment::EquipmentManager>();
    const auto view = Service<CL::Inventory::InventoryManager>()->CreateEquipmentItemInfo(entry);
    CL::Equipment::EquipmentPlace place = CL::Equipment::EquipmentPlace::None;
    EXPECT_TRUE(view.Data && equipment->CanEquipment(view.Data->Kind(), place));
    equipment->Equip(view, place);
    return place;
  }
  // After the rest the ring quest is taken and, its ring held, handed in by itself.
  void TakeTheRingQuest() {
    loop_->WallClock().AdvanceSeconds(61.0);
    Run(3);
    VisitElder();
    Run(150);
  }
};

TEST(LocalQuestUI, TheTaskReadsEachSubjectCappedAtItsCountWithATrailingBlankAndTheCountdownItsHours) {
  using SL::LocalQuests::Entities::LocalQuestUI;
  TW::RH::Common::OrderedMap<std::string, int32_t> subject;
  subject.insert_or_assign("ghoul", 3);
  subject.insert_or_assign("imp", 2);
  TW::RH::Common::OrderedMap<std::string, int32_t> progress;
  progress.insert_or_assign("imp", 1);
  progress.insert_or_assign("ghoul", 5);
  EXPECT_EQ(LocalQuestUI::ProgressText(subject, &progress), "3/3 1/2 ");
  EXPECT_EQ(LocalQuestUI::ProgressText(subject, nullptr), "0/3 0/2 ");
  const struct {
    int64_t milliseconds;
    const char* text;
  } cases[] = {{60'000, "00:01:00"},
               {3'661'999, "01:01:01"},
               {90'000'000, "01:00:00"},
               {0, "00:00:00"},
               {-5'000, "00:00:00"}};
  for (const auto& c : cases)
    EXPECT_EQ(LocalQuestUI::CountdownText(c.milliseconds), c.text) << c.milliseconds;
}

TEST_F(QuestGiversPlayed, TheElderGivesHisHuntRingAndDefenceAndARestartKeepsTheDefence) {
  ASSERT_TRUE(Tests::WaitForHub(*host_, [this] { loop_->Step(); }));
  ASSERT_TRUE(EnterStage());
  ASSERT_NE(Elder(), nullptr);
  ASSERT_NE(Camp(), nullptr);
  auto events = std::make_unique<EventRecorder<QE::StartLocalQuestEvent, QE::CompleteLocalQuestEvent,
                                               QE::StartWaveSpawnEvent, QE::EnemyOnWaveDieEvent>>(
      *Service<CL::Events::EventManager>());
  const auto& log = *events;
  const int32_t elder = CL::HashHelper::ComputeHash("elder");
  EXPECT_TRUE(MarkShown());
  EXPECT_EQ(Mark(), Elder()->localQuestUI.Get()->awaitingQuest) << "ready to take at level 1";

  // The hunt: taken, marked as running, its beasts targeted and felled, then paid.
  VisitElder();
  ASSERT_EQ(log.Of<QE::StartLocalQuestEvent>().size(), 1u);
  EXPECT_EQ(log.Of<QE::StartLocalQuestEvent>()[0].QuestId, "elder_hunt");
  EXPECT_EQ(Progress(), "0/2 ");
  EXPECT_TRUE(Quests()->IsQuestTarget("mob_a"));
  EXPECT_FALSE(Quests()->IsQuestTarget("enemy_bat"));
  FellTheHuntsBeasts();
  EXPECT_EQ(Progress(), "2/2 ");
  EXPECT_EQ(Mark(), Elder()->localQuestUI.Get()->activeQuest) << "ready to pay";
  const int64_t hard = Wallet(CL::Currency::CurrencyType::Hard);
  const auto inventory = Service<CL::Inventory::InventoryManager>();
  const int32_t rings = inventory->ItemCount("copper_ring");
  VisitElder();
  ASSERT_EQ(log.Of<QE::CompleteLocalQuestEvent>().size(), 1u);
  EXPECT_EQ(Wallet(CL::Currency::CurrencyType::Hard), hard + 5) << "\"quest_reward\"";
  EXPECT_EQ(inventory->ItemCount("copper_ring"), rings + 1) << "\"local_quests\"";
  auto* countdown = Elder()->localQuestUI.Get()->timeUntilNextQuest.Get();
  EXPECT_TRUE(countdown->GetGameObject().ActiveSelf());
  EXPECT_EQ(countdown->text, "Next quest in 00:01:00");
  EXPECT_EQ(log.Of<QE::StartLocalQuestEvent>().size(), 1u) << "nothing taken in the entry that hands in";

  // After the rest the ring quest starts from the ring held and is handed in by itself.
  loop_->WallClock().AdvanceSeconds(61.0);
  Run(3);
  EXPECT_EQ(Mark(), Elder()->localQuestUI.Get()->awaitingQuest);
  VisitElder();
  ASSERT_EQ(log.Of<QE::StartLocalQuestEvent>().size(), 2u);
  EXPECT_EQ(log.Of<QE::StartLocalQuestEvent>()[1].QuestId, "elder_ring");
  Run(150);
  ASSERT_EQ(log.Of<QE::CompleteLocalQuestEvent>().size(), 2u) << "handed in two seconds after the entry";
  EXPECT_EQ(inventory->ItemCount("copper_ring"), rings);

  // The defence needs level 2.
  loop_->WallClock().AdvanceSeconds(61.0);
  Run(3);
  VisitElder();
  EXPECT_EQ(log.Of<QE::StartLocalQuestEvent>().size(), 2u);
  Battle()->Progression()->SetLevel(2);
  Run(3);
  VisitElder();
  ASSERT_EQ(log.Of<QE::StartLocalQuestEvent>().size(), 3u);
  ASSERT_EQ(log.Of<QE::StartWaveSpawnEvent>().size(), 1u);
  EXPECT_EQ(log.Of<QE::StartWaveSpawnEvent>()[0].SpawnerId, "elder_camp");
  Run(30);
  EXPECT_EQ(Camp()->AliveEnemies().size(), 1u) << "the first enemy at once";
  Run(60);
  EXPECT_EQ(Camp()->AliveEnemies().size(), 2u) << "the next a second later";
  EXPECT_EQ(Fell("enemy_slime", 1), 1);
  Run(60);
  ASSERT_EQ(log.Of<QE::EnemyOnWaveDieEvent>().size(), 1u);
  EXPECT_EQ(log.Of<QE::EnemyOnWaveDieEvent>()[0].SpawnerId, "elder_camp");
  EXPECT_EQ(Progress(), "1/2 0/1 ");

  // A restart in the middle of the defence.
  events.reset();
  Stop();
  StartLater(200'000);
  ASSERT_TRUE(EnterStage());
  ASSERT_NE(Elder(), nullptr);
  // A stage loaded at level 2 brings the starter pack's offer, which pauses the game until it is closed.
  Service<CL::Events::EventManager>()->PushEvent(SL::Battle::HideActiveBattleWindowEvent{});
  Run(2);
  EXPECT_EQ(Mark(), Elder()->localQuestUI.Get()->passiveQuest) << "the look after the load";
  EXPECT_EQ(Progress(), "1/2 0/1 ");
  Run(180);
  EXPECT_EQ(Camp()->AliveEnemies().size(), 2u) << "the enemies still owed come back";
  Service<CL::Events::EventManager>()->PushEvent(QE::StartWaveSpawnEvent{"elder_camp"});
  Run(30);
  EXPECT_LE(Camp()->AliveEnemies().size(), 2u) << "a second start while the wave lives brings no enemy";
  EventRecorder<QE::FailLocalQuestEvent> fails(*Service<CL::Events::EventManager>());
  Service<CL::Events::EventManager>()->PushEvent(CL::BattleLogic::Events::PlayerDeath{"enemy_slime"});
  ASSERT_EQ(fails.Of<QE::FailLocalQuestEvent>().size(), 1u) << "one report per death while the wave lives";
  EXPECT_EQ(fails.Of<QE::FailLocalQuestEvent>()[0].QuestId, "elder_guard");
  EXPECT_EQ(Fell("enemy_", 2), 2);
  Run(60);
  EXPECT_TRUE(Quests()->IsQuestCompleted(elder)) << "the quest stays running after the report";
  EXPECT_EQ(Mark(), Elder()->localQuestUI.Get()->activeQuest);
  Service<CL::Events::EventManager>()->PushEvent(CL::BattleLogic::Events::PlayerDeath{"enemy_slime"});
  EXPECT_EQ(fails.Of<QE::FailLocalQuestEvent>().size(), 1u) << "none without a live wave enemy";
}

TEST_F(QuestGiversPlayed, TheElderGesturesAsHeGivesAndTakesAndHisLookFollowsAtTheGesturesEnd) {
  ASSERT_TRUE(Tests::WaitForHub(*host_, [this] { loop_->Step(); }));
  ASSERT_TRUE(EnterStage());
  const auto& ui = *Elder()->localQuestUI.Get();
  VisitElder();
  EXPECT_EQ(Mark(), ui.awaitingQuest) << "the take gesture plays first";
  ASSERT_NO_FATAL_FAILURE(WaitForTheClip());
  EXPECT_EQ(Mark(), ui.passiveQuest) << "then the running mark";
  FellTheHuntsBeasts();
  EXPECT_EQ(Mark(), ui.activeQuest);
  VisitElder();
  EXPECT_TRUE(Elder()->senderModel.Get()->ActiveSelf()) << "the hand-in gesture plays first";
  ASSERT_NO_FATAL_FAILURE(WaitForTheClip());
  EXPECT_FALSE(MarkShown()) << "then he rests";
  EXPECT_FALSE(Elder()->senderModel.Get()->ActiveSelf());
  EXPECT_TRUE(ui.timeUntilNextQuest.Get()->GetGameObject().ActiveSelf()) << "his countdown runs on";
  // The ring quest, its ring held, is done as it is taken: after the take gesture he shows ready to pay,
  // not the running mark.
  loop_->WallClock().AdvanceSeconds(61.0);
  Run(3);
  VisitElder();
  ASSERT_NO_FATAL_FAILURE(WaitForTheClip());
  EXPECT_EQ(Mark(), ui.activeQuest);
}

TEST_F(QuestGiversPlayed, TheRingQuestTakesALooseRingAndLeavesTheWornOneOnTheHero) {
  HandInTheHunt();
  ASSERT_EQ(Rings().size(), 1u);
  const auto worn = Rings()[0];
  const auto place = Wear(worn);
  Service<CL::Inventory::InventoryManager>()->AddItem(CL::Inventory::InventoryItem("copper_ring", 1), true);
  TakeTheRingQuest();
  ASSERT_EQ(Rings().size(), 1u) << "one ring handed in";
  EXPECT_EQ(Rings()[0], worn);
  EXPECT_TRUE(worn->IsEquiped);
  EXPECT_EQ(Service<CL::Equipment::EquipmentManager>()->GetEquipmentState(place), worn);
}

TEST_F(QuestGiversPlayed, ARingDismantledBeforeTheHandInPaysNothingAndARingPickedUpAgainPaysOnce) {
  HandInTheHunt();
  ASSERT_EQ(Rings().size(), 1u);
  const int32_t elder = CL::HashHelper::ComputeHash("elder");
  EventRecorder<QE::CompleteLocalQuestEvent> handIns(*Service<CL::Events::EventManager>());
  const auto ringPaid = [&handIns] {
    int paid = 0;
    for (const auto& e : handIns.Of<QE::CompleteLocalQuestEvent>()) paid += e.QuestId == "elder_ring" ? 1 : 0;
    return paid;
  };
  // After the rest the ring quest is taken with the ring held: done as it is taken.
  loop_->WallClock().AdvanceSeconds(61.0);
  Run(3);
  VisitElder();
  std::string current;
  ASSERT_TRUE(Quests()->IsQuestCompleted(elder, &current));
  EXPECT_EQ(current, "elder_ring");

  // The ring dismantled before the giver's hand-in.
  const auto deconstruct = Service<CL::Fusion::DeconstructManager>();
  deconstruct->SetCurrentItem(
      Service<CL::Inventory::InventoryManager>()->CreateEquipmentItemInfo(Rings()[0]));
  deconstruct->Deconstruct();
  ASSERT_TRUE(Rings().empty());
  EXPECT_FALSE(Quests()->IsQuestCompleted(elder)) << "its progress went with the ring";
  EXPECT_EQ(Progress(), "0/1 ");
  ASSERT_NO_FATAL_FAILURE(WaitForTheClip());
  EXPECT_EQ(Mark(), Elder()->localQuestUI.Get()->passiveQuest) << "no longer ready to pay";
  Run(150);
  VisitElder();
  Run(150);
  EXPECT_EQ(ringPaid(), 0) << "neither the automatic hand-in nor a visit pays for a ring that is gone";
  EXPECT_TRUE(Quests()->IsSenderHasCurrentQuest(elder));

  // A ring dropped beside the hero and picked up: the next visit hands it in, once.
  CL::Loot::Loot drop;
  drop.LootObjects.insert_or_assign("copper_ring", 1);
  auto* spawner = host_->World().FindObjectOfType<SL::Battle::Entities::Enemies::ILootSpawnController>(true);
  ASSERT_NE(spawner, nullptr);
  spawner->SpawnLoot(drop, Hero().Position());
  ASSERT_TRUE(RunUntil([&] { return Rings().size() == 1u; }, 600)) << "the ring is picked up";
  EXPECT_TRUE(Quests()->IsQuestCompleted(elder));
  EXPECT_EQ(Progress(), "1/1 ");
  VisitElder();
  Run(150);
  EXPECT_EQ(ringPaid(), 1);
  EXPECT_TRUE(Rings().empty()) << "the ring is handed over";
  VisitElder();
  Run(150);
  EXPECT_EQ(ringPaid(), 1) << "paid once";
}

TEST_F(QuestGiversPlayed, TheRingQuestTakesTheOnlyRingOffItsPlaceWhenItIsWorn) {
  HandInTheHunt();
  ASSERT_EQ(Rings().size(), 1u);
  const std::string ring = Rings()[0]->UniqueID;
  ASSERT_NE(Wear(Rings()[0]), CL::Equipment::EquipmentPlace::None);
  const auto equipment = Service<CL::Equipment::EquipmentManager>();
  int unequipped = 0;
  const auto connection =
      equipment->ItemUnequipped.Connect([&unequipped](const auto&, auto) { ++unequipped; });
  TakeTheRingQuest();
  EXPECT_TRUE(Rings().empty()) << "the count the quest met is handed in";
  EXPECT_EQ(unequipped, 1) << "taken off first, so the hero's stats drop it";
  CL::Equipment::EquipmentPlace place = CL::Equipment::EquipmentPlace::None;
  EXPECT_FALSE(equipment->TryToGetEquipmentPlace(ring, place)) << "no place keeps the given-away ring";
}

TEST_F(QuestGiversPlayed, EachSceneTakesTheQuestGiversRegistryFromItsPackedTemplate) {
  std::vector<std::string> lines;
  const bool entered = [&] {
    const RulesLogSink sink([&lines](CL::LogType, std::string_view line) { lines.emplace_back(line); }, true);
    return Tests::WaitForHub(*host_, [this] { loop_->Step(); }) && EnterStage();
  }();
  ASSERT_TRUE(entered);
  ASSERT_NE(Elder(), nullptr);
  for (const auto& line : lines)
    EXPECT_EQ(line.find("Creating new object for: LocalQuestsController"), std::string::npos);
  auto* registry = SL::LocalQuests::LocalQuestsController::Instance();
  ASSERT_NE(registry, nullptr);
  EXPECT_EQ(registry->GetGameObject().Name(), "LocalQuestsController");
  EXPECT_EQ(registry->TryGetSenderWithHash(CL::HashHelper::ComputeHash("elder")), Elder());
}

TEST_F(QuestGiversPlayed, TheDefenceWaveComesAtTheCampsPointsInTurnAndWaitsWhileTheGameIsPaused) {
  HandInTheHunt();
  TakeTheRingQuest();
  loop_->WallClock().AdvanceSeconds(61.0);
  Run(3);
  Battle()->Progression()->SetLevel(2);
  Run(3);
  auto* camp = Camp();
  ASSERT_NE(camp, nullptr);
  ASSERT_EQ(camp->enemySpawnPoints.size(), 3u);
  // Each enemy as it first shows up: its id and where it stood.
  std::vector<std::pair<std::string, Vector3>> came;
  const auto watch = [&came, camp] {
    const auto alive = camp->AliveEnemies();
    for (size_t i = came.size(); i < alive.size(); ++i)
      came.emplace_back(std::string(alive[i]->EnemyAssetId()), alive[i]->GetTransform().Position());
  };
  VisitElder();
  ASSERT_TRUE(RunUntil(
      [&] {
        watch();
        return came.size() == 1;
      },
      60))
      << "the first enemy at once";
  {
    const auto pause = Service<CL::TimeManagement::PauseManager>()->HoldPause();
    Run(180);
    watch();
    EXPECT_EQ(came.size(), 1u) << "no enemy comes while the game is paused";
  }
  ASSERT_TRUE(RunUntil(
      [&] {
        watch();
        return came.size() == 3;
      },
      180));
  // The subject {enemy_slime: 2, enemy_bat: 1} over three points: the slimes at 0 and 1, the bat at 2.
  const char* expected[] = {"enemy_slime", "enemy_slime", "enemy_bat"};
  for (size_t i = 0; i < came.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(came[i].first, expected[i]);
    const Vector3 point = camp->enemySpawnPoints[i].Get()->Position();
    const Vector3 at = came[i].second;
    EXPECT_LE(std::hypot(at.x - point.x, at.z - point.z), 1.0f + 1e-4f) << "within one unit of its point";
    EXPECT_NEAR(at.y, point.y, 1e-3f) << "at the point's height";
  }

  // The defence asks for slimes and bats: each wave enemy wears the quest's ring; one that dies loses it.
  const auto ring = [](const EnemyController& enemy) {
    const auto* node = enemy.GetTransform().Find("QuestRing");
    return node != nullptr && node->GetGameObject().ActiveSelf();
  };
  const auto alive = camp->AliveEnemies();
  ASSERT_EQ(alive.size(), 3u);
  for (const auto* enemy : alive) EXPECT_TRUE(ring(*enemy)) << enemy->EnemyAssetId();
  EnemyController* felled = alive[0];
  felled->Model()->BaseHealthCharacteristic()->SetHealth(0.0f);
  Run(2);
  EXPECT_FALSE(ring(*felled)) << "a dying enemy loses the look though the quest still asks for slimes";
  EXPECT_TRUE(ring(*alive[1])) << "the other slime keeps it";
}

}  // namespace
}  // namespace TW::RH::Tests::World
