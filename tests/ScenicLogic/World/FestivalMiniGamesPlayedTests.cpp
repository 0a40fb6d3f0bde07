// The festival's pinata entrance in the played game, on chapter_1's first stage while the packed
// festival runs: hidden below the entry level and shown by the level-up that reaches it, the panel asked
// for on walking in, a start that puts the hero and his pets into the arena once per local day, the
// fight's countdown, the way back to the exit point, and today's start kept across a restart until the
// next day.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreLogic/Characters/Progression.h"
#include "CoreLogic/Festivals/FestivalMiniGamesManager.h"
#include "CoreLogic/Festivals/FestivalsEvents.h"
#include "Engine/GameObject.h"
#include "Engine/Rendering/WorldLabel.h"
#include "EventRecorder.h"
#include "PlayedWorldBed.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/FestivalMiniGameController.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/FestivalMiniGameEnter.h"

namespace TW::RH::Tests::World {
namespace {

namespace FE = CL::Festivals;
using SL::Battle::Festivals::MiniGames::FestivalMiniGameController;
using SL::Battle::Festivals::MiniGames::FestivalMiniGameEnter;
using Recorded = EventRecorder<FE::ShowFestivalMiniGamesPanelEvent, FE::StartFestivalMiniGameEvent,
                               FE::ShowTimerForPinataEvent, FE::CompleteFestivalPinataMiniGameEvent>;
using Complete = FE::CompleteFestivalPinataMiniGameEvent;

constexpr int64_t kDayMs = 86'400'000;

class FestivalMiniGamesPlayed : public PlayedWorldBed {
 protected:
  [[nodiscard]] FestivalMiniGameEnter* Entrance() const {
    return host_->World().FindObjectOfType<FestivalMiniGameEnter>(true);
  }
  [[nodiscard]] Vector3 Point(const char* name) const {
    auto* controller = FestivalMiniGameController::Instance();
    auto* point = controller != nullptr ? controller->GetTransform().Find(name) : nullptr;
    return point != nullptr ? point->Position() : Vector3{};
  }
  [[nodiscard]] bool Shown(const char* child) const {
    auto* part = Entrance()->GetTransform().Find(child);
    return part != nullptr && part->GetGameObject().ActiveSelf();
  }
  [[nodiscard]] bool PinataOpen() const {
    return Service<FE::FestivalMiniGamesManager>()->IsMiniGameEnterAvailable(FE::MiniGameType::Pinata);
  }
  void ReachEntryLevel() {
    Battle()->Progression()->SetLevel(Service<FE::FestivalMiniGamesManager>()->GetEntryLevelToFestivalMiniGames());
    Run(2);
  }
  // Off the entrance and onto it again.
  void WalkIn() {
    Place(Entrance()->GetTransform().Position() + Vector3(0.0f, 0.0f, 4.0f));
    Place(Entrance()->GetTransform().Position());
  }
  [[nodiscard]] std::vector<TW::RH::Engine::GameObject*> Pets() const {
    std::vector<TW::RH::Engine::GameObject*> pets;
    host_->World().FindGameObjectsWithTag("Pet", pets);
    return pets;
  }
};

TEST_F(FestivalMiniGamesPlayed, TheEntryLevelShowsTheEntranceWhoseStartTakesTheHeroToTheArenaOncePerDay) {
  ASSERT_TRUE(EnterStage());
  ASSERT_NE(Entrance(), nullptr);
  ASSERT_LT(Battle()->Progression()->Level(), Service<FE::FestivalMiniGamesManager>()->GetEntryLevelToFestivalMiniGames());
  EXPECT_FALSE(Entrance()->GetGameObject().ActiveSelf()) << "below the entry level";
  ReachEntryLevel();
  ASSERT_TRUE(Entrance()->GetGameObject().ActiveSelf()) << "the level-up shows it";
  EXPECT_TRUE(Shown("Npc"));
  EXPECT_TRUE(Shown("ActivityIcon"));

  Recorded events(*Service<CL::Events::EventManager>());
  WalkIn();
  ASSERT_EQ(events.Of<FE::ShowFestivalMiniGamesPanelEvent>().size(), 1u);
  EXPECT_TRUE(events.Of<FE::StartFestivalMiniGameEvent>().empty()) << "the panel's Enter starts";
  events.Of<FE::ShowFestivalMiniGamesPanelEvent>()[0].PinataMiniGameStartAction();
  ASSERT_FALSE(Pets().empty());
  for (auto* pet : Pets()) EXPECT_EQ(pet->GetTransform().Position(), Hero().Position()) << "pets put on the hero";
  Run(2);
  EXPECT_EQ(events.Of<FE::StartFestivalMiniGameEvent>(),
            (std::vector<FE::StartFestivalMiniGameEvent>{{FE::MiniGameType::Pinata}}));
  EXPECT_EQ(events.Of<FE::ShowTimerForPinataEvent>(), (std::vector<FE::ShowTimerForPinataEvent>{{60.0f}}));
  EXPECT_LT(glm::length(Hero().Position() - Point("PinataArena/HeroPoint")), 0.01f) << "in the arena";
  EXPECT_FALSE(PinataOpen());
  EXPECT_FALSE(Shown("Npc"));
  EXPECT_FALSE(Shown("ActivityIcon"));

  // The packed fight lasts 60 s: 00:00 after them, over a second later.
  auto& controller = *FestivalMiniGameController::Instance();
  ASSERT_TRUE(controller.PinataTimeLeft());
  EXPECT_EQ(FestivalMiniGameController::FormatPinataTime(*controller.PinataTimeLeft()), "01:00");
  Run(60 * 60 + 2);
  ASSERT_TRUE(controller.PinataTimeLeft());
  EXPECT_EQ(FestivalMiniGameController::FormatPinataTime(*controller.PinataTimeLeft()), "00:00");
  EXPECT_TRUE(events.Of<Complete>().empty());
  Run(60);
  EXPECT_EQ(events.Of<Complete>(), (std::vector<Complete>{Complete(false, Complete::CompleteType::TimeIsUp)}));
  EXPECT_TRUE(events.Of<Complete>()[0].IsPlayerAlive);
  EXPECT_FALSE(controller.PinataTimeLeft()) << "the countdown stops";

  // A phrase stays its 2.5 s; a second hit meanwhile does not renew it.
  auto* phrase = controller.GetTransform().Find("PinataArena/BossPhrase");
  ASSERT_NE(phrase, nullptr);
  auto* label = phrase->GetGameObject().GetComponent<TW::RH::Engine::Rendering::WorldLabel>();
  Service<CL::Events::EventManager>()->PushEvent(FE::TryShowPinataBossPhraseEvent{});
  EXPECT_TRUE(label->text == "Hit me if you can!" || label->text == "My sweets are mine!") << label->text;
  Run(90);
  Service<CL::Events::EventManager>()->PushEvent(FE::TryShowPinataBossPhraseEvent{});
  Run(70);
  EXPECT_EQ(label->text, "");

  Service<CL::Events::EventManager>()->PushEvent(FE::ReturnToBaseAfterPinataEvent{});
  Run(2);
  EXPECT_LT(glm::length(Hero().Position() - Point("ExitPoint")), 0.01f) << "back at the exit point";

  // Played today: the panel still opens, its Enter starts nothing.
  WalkIn();
  ASSERT_EQ(events.Of<FE::ShowFestivalMiniGamesPanelEvent>().size(), 2u);
  events.Of<FE::ShowFestivalMiniGamesPanelEvent>()[1].PinataMiniGameStartAction();
  Run(2);
  EXPECT_EQ(events.Of<FE::StartFestivalMiniGameEvent>().size(), 1u);
  EXPECT_GT(glm::length(Hero().Position() - Point("PinataArena/HeroPoint")), 1.0f) << "not moved";

  Stop();
  Start();
  ASSERT_TRUE(EnterStage());
  EXPECT_TRUE(Entrance()->GetGameObject().ActiveSelf()) << "the level is kept";
  EXPECT_FALSE(PinataOpen()) << "today's start survives the restart";
  EXPECT_FALSE(Shown("Npc"));

  Stop();
  StartLater(kDayMs);
  ASSERT_TRUE(EnterStage());
  EXPECT_TRUE(PinataOpen()) << "the next local day";
  EXPECT_TRUE(Shown("Npc"));
}

TEST(PinataCountdown, ShowsMinutesAndWholeSecondsWithoutHours) {
  const struct {
    float seconds;
    const char* shown;
  } cases[] = {{90.0f, "01:30"}, {3.0f, "00:03"}, {2.5f, "00:02"}, {0.0f, "00:00"}, {3599.0f, "59:59"}, {3600.0f, "00:00"}};
  for (const auto& c : cases) EXPECT_EQ(FestivalMiniGameController::FormatPinataTime(c.seconds), c.shown) << c.seconds;
}

}  // namespace
}  // namespace TW::RH::Tests::World
