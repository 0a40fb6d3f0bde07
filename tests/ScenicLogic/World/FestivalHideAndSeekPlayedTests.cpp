// Hide-and-seek in the played game, on chapter_1's first stage while the packed festival runs: its
// entrance shows at the entry level, walking in starts a run of three stages (a gift found by walking
// into it, an imp found by killing it, a gift again) in the rooms the hero has opened, each paying its
// festival currency as "free"; a restart from the saves resumes at the saved stage, and the next day
// starts again from the first.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "CoreLogic/BattleLogic/HitInfo.h"
#include "CoreLogic/Characteristics/BaseHealthCharacteristic.h"
#include "CoreLogic/Characters/Progression.h"
#include "CoreLogic/Festivals/FestivalMiniGamesManager.h"
#include "CoreLogic/Festivals/FestivalsEvents.h"
#include "Engine/GameObject.h"
#include "EventRecorder.h"
#include "PlayedWorldBed.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/FestivalMiniGameController.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/FestivalMiniGameEnter.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/HideAndSeek/Hiders/HideObjectAsEnemy.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/HideAndSeek/Hiders/HideObjectWithTrigger.h"
#include "ScenicLogic/Battle/Rooms/Rooms.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::World {
namespace {

namespace FE = CL::Festivals;
namespace Hiders = SL::Battle::Festivals::MiniGames::HideAndSeek::Hiders;
using SL::Battle::Festivals::MiniGames::FestivalMiniGameController;
using SL::Battle::Festivals::MiniGames::FestivalMiniGameEnter;
using HideAndSeekEvents =
    EventRecorder<FE::StartFestivalMiniGameEvent, FE::CompleteFestivalHideAndSeekStageEvent,
                  FE::CompleteFestivalHideAndSeekEvent, FE::GetFestivalCurrencyEvent>;

constexpr int64_t kHideAndSeekDayMs = 86'400'000;

class FestivalHideAndSeekPlayed : public PlayedWorldBed {
 protected:
  [[nodiscard]] FestivalMiniGameEnter* Entrance() const {
    std::vector<FestivalMiniGameEnter*> entrances;
    host_->World().FindObjectsOfType(entrances, true);
    for (FestivalMiniGameEnter* entrance : entrances)
      if (entrance->Type() == FE::MiniGameType::HideAndSeek) return entrance;
    return nullptr;
  }
  [[nodiscard]] std::shared_ptr<FE::FestivalMiniGamesManager> Games() const {
    return Service<FE::FestivalMiniGamesManager>();
  }
  [[nodiscard]] static FestivalMiniGameController& Controller() {
    return *FestivalMiniGameController::Instance();
  }
  [[nodiscard]] Hiders::HideObjectBase* Hider() const {
    auto* runner = Controller().HideAndSeekRunner();
    return runner != nullptr ? runner->CurrentHider() : nullptr;
  }
  // The room of a hiding place, and whether the place is one of that room's points of the kind.
  [[nodiscard]] const SL::Battle::Rooms::Room* RoomOf(const Vector3& place, bool special) const {
    std::vector<SL::Battle::Rooms::Room*> rooms;
    host_->World().FindObjectsOfType(rooms, true);
    for (const auto* room : rooms) {
      const auto& points = special ? room->hideAndSeekRoomDependencies.specialSpawnPoints
                                   : room->hideAndSeekRoomDependencies.defaultSpawnPoints;
      for (const auto& point : points)
        if (point.Get() != nullptr && glm::length(point->Position() - place) < 0.05f) return room;
    }
    return nullptr;
  }
  // From the clearing's side away from the merchant spot beside it.
  [[nodiscard]] Vector3 Point(const char* name) const {
    auto* point = Controller().GetTransform().Find(name);
    return point != nullptr ? point->Position() : Vector3{};
  }
  void WalkIn() {
    Place(Entrance()->GetTransform().Position() + Vector3(-1.2f, 0.0f, 2.6f));
    Place(Entrance()->GetTransform().Position());
  }
  [[nodiscard]] static size_t Paid(const HideAndSeekEvents& events, int64_t amount) {
    const auto& paid = events.Of<FE::GetFestivalCurrencyEvent>();
    return static_cast<size_t>(
        std::count(paid.begin(), paid.end(), FE::GetFestivalCurrencyEvent{"free", amount}));
  }
};

TEST_F(FestivalHideAndSeekPlayed, ThreeStagesInTheOpenedRoomsPayAndARestartResumesAtTheSavedStage) {
  ASSERT_TRUE(EnterStage());
  ASSERT_NE(Entrance(), nullptr);
  EXPECT_FALSE(Entrance()->GetGameObject().ActiveSelf()) << "below the entry level";
  Battle()->Progression()->SetLevel(Games()->GetEntryLevelToFestivalMiniGames());
  Run(2);
  ASSERT_TRUE(Entrance()->GetGameObject().ActiveSelf());

  HideAndSeekEvents events(*Service<CL::Events::EventManager>());
  WalkIn();
  EXPECT_EQ(events.Of<FE::StartFestivalMiniGameEvent>(),
            (std::vector<FE::StartFestivalMiniGameEvent>{{FE::MiniGameType::HideAndSeek}}));
  EXPECT_FALSE(Games()->IsMiniGameEnterAvailable(FE::MiniGameType::HideAndSeek)) << "today's start is kept";
  ASSERT_TRUE(RunUntil([&] { return Hider() != nullptr; }));
  EXPECT_EQ(Controller().GetHideAndSeekProgressText(), "0/3");

  // A gift at a default place of a room open at level 3; walked into twice, it counts once.
  auto* gift = dynamic_cast<Hiders::HideObjectWithTrigger*>(Hider());
  ASSERT_NE(gift, nullptr);
  const Vector3 giftPlace = gift->GetTransform().Position();
  const auto* giftRoom = RoomOf(giftPlace, false);
  ASSERT_NE(giftRoom, nullptr);
  EXPECT_LE(giftRoom->playerLevel, 3);
  Run(30);
  Place(giftPlace);
  Place(giftPlace + Vector3(giftPlace.x > 0.0f ? -1.2f : 1.2f, 0.0f, 0.0f));
  Place(giftPlace);
  ASSERT_TRUE(RunUntil([&] { return !events.Of<FE::CompleteFestivalHideAndSeekStageEvent>().empty(); }, 300));
  Run(120);
  EXPECT_EQ(events.Of<FE::CompleteFestivalHideAndSeekStageEvent>(),
            (std::vector<FE::CompleteFestivalHideAndSeekStageEvent>{{1}}));
  EXPECT_EQ(Games()->GetHideAndSeekCompleteCount(), 1);
  EXPECT_EQ(Paid(events, 10), 1u);

  // An imp at a special place: killed, its result NPC shows, and the stage pays. The hero waits on the
  // empty pinata arena, where no zone opens a window.
  Place(Point("PinataArena/HeroPoint"));
  ASSERT_TRUE(RunUntil([&] {
    auto* imp = dynamic_cast<Hiders::HideObjectAsEnemy*>(Hider());
    return imp != nullptr && imp->Enemy() != nullptr;
  }));
  auto* imp = dynamic_cast<Hiders::HideObjectAsEnemy*>(Hider());
  const auto* impRoom = RoomOf(imp->GetTransform().Position(), true);
  ASSERT_NE(impRoom, nullptr);
  EXPECT_LE(impRoom->playerLevel, 3);
  auto* enemy = imp->Enemy();
  enemy->Model()->BaseHealthCharacteristic()->ApplyDamage(
      10'000.0f, CL::BattleLogic::HitType::Normal,
      CL::BattleLogic::HitInfo(CL::BattleLogic::HitType::Normal, 10'000.0f));
  ASSERT_TRUE(RunUntil([&] { return imp->ResultNpc() != nullptr; }, 10));
  ASSERT_TRUE(
      RunUntil([&] { return events.Of<FE::CompleteFestivalHideAndSeekStageEvent>().size() == 2; }, 600));
  EXPECT_EQ(events.Of<FE::CompleteFestivalHideAndSeekStageEvent>().back().StageIndex, 2);
  EXPECT_EQ(Paid(events, 15), 1u);
  ASSERT_TRUE(RunUntil(
      [&] { return Hider() != nullptr && Controller().HideAndSeekRunner()->CurrentStageIndex() == 2; }));
  EXPECT_EQ(Controller().GetHideAndSeekProgressText(), "2/3");

  // A restart in the middle of the run resumes at the saved stage.
  Stop();
  Start();
  HideAndSeekEvents resumed(*Service<CL::Events::EventManager>());
  ASSERT_TRUE(EnterStage());
  ASSERT_TRUE(RunUntil([&] { return Hider() != nullptr; }));
  EXPECT_FALSE(resumed.Of<FE::StartFestivalMiniGameEvent>().empty()) << "the resume is a start too";
  EXPECT_EQ(Controller().HideAndSeekRunner()->CurrentStageIndex(), 2);
  EXPECT_EQ(Controller().GetHideAndSeekProgressText(), "2/3");
  auto* last = dynamic_cast<Hiders::HideObjectWithTrigger*>(Hider());
  ASSERT_NE(last, nullptr);
  // The starter pack the new start offers holds the game until it is closed.
  TW::RH::Engine::Ui::UiTestDriver ui(host_->Ui());
  if (ui.Exists(Tests::WindowPaths::StarterPackWindow::kPanel) &&
      ui.IsActive(Tests::WindowPaths::StarterPackWindow::kPanel))
    ui.Press(Tests::WindowPaths::StarterPackWindow::kPanelCloseButton);
  Run(30);
  Place(last->GetTransform().Position());
  Place(Point("PinataArena/HeroPoint"));
  ASSERT_TRUE(RunUntil([&] { return !resumed.Of<FE::CompleteFestivalHideAndSeekEvent>().empty(); }, 300));
  EXPECT_EQ(resumed.Of<FE::CompleteFestivalHideAndSeekStageEvent>(),
            (std::vector<FE::CompleteFestivalHideAndSeekStageEvent>{{3}}));
  EXPECT_EQ(Paid(resumed, 20), 1u);
  EXPECT_EQ(Games()->GetHideAndSeekCompleteCount(), 3);
  EXPECT_TRUE(Controller().IsHideAndSeekCompleted());

  // The next local day: open again, and a new run starts from the first stage.
  Stop();
  StartLater(kHideAndSeekDayMs);
  ASSERT_TRUE(EnterStage());
  EXPECT_TRUE(Games()->IsMiniGameEnterAvailable(FE::MiniGameType::HideAndSeek));
  WalkIn();
  ASSERT_TRUE(RunUntil([&] { return Hider() != nullptr; }));
  EXPECT_EQ(Games()->GetHideAndSeekCompleteCount(), 0);
  EXPECT_EQ(Controller().GetHideAndSeekProgressText(), "0/3");
}

}  // namespace
}  // namespace TW::RH::Tests::World
