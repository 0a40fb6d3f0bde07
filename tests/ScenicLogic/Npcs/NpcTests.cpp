// The offering characters in the battle world: their cells, which requests bring them, their touch and
// window, and the delays that belong to one appearance.
#include <gtest/gtest.h>

#include <typeindex>

#include "CoreLogic/BattleLogic/BattleManagerState.h"
#include "NpcBed.h"
#include "ScenicLogic/Battle/PositionConverter.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/FortuneTellerWindow.h"

namespace TW::RH::Tests::Npcs {
namespace {

using SL::Battle::BattleHiddenActiveWindowEvent;
using SL::Battle::BattleShowWindowEvent;
using TW::RH::Common::Vector2Int;
namespace Types = SL::Battle::Types;

// The column is the offset's x less one and the row is the grid's height less the offset's y: {6,
// 3} on 20 rows gives {6 - 1, 20 - 3} = {5, 17}. One more row moves the cell up by one, to {5,
// 18}.
TEST(NpcCells, AnOffsetCountsFromTheTopOfTheGrid) {
  struct Case {
    Vector2Int offset;
    int32_t rows;
    Vector2Int cell;
  };
  // The last case fixes the edge: a y of 0 on 11 rows gives row 11, the height itself, and an x of
  // 1 gives column 0.
  for (const Case& c : {Case{{6, 3}, 20, {5, 17}}, Case{{6, 3}, 21, {5, 18}}, Case{{7, 3}, 15, {6, 12}},
                        Case{{1, 0}, 11, {0, 11}}})
    EXPECT_EQ(NpcController::CellOf(c.offset, c.rows), c.cell) << c.offset.x << "," << c.offset.y;
}

// With 20 rows the expected rows 17, 16 and 15 stand for offsets of 3, 4 and 5 from the top. The
// fortune teller appears twice because his cell depends on the wheel as well as on the character.
TEST(NpcCells, EachCharacterStandsOnItsCellOfTheTwentyRowGrid) {
  NpcBed bed;
  struct Case {
    std::shared_ptr<const CL::BattleLogic::NpcManagement::INpcAppearData> request;
    Vector2Int cell;
  };
  const Case cases[] = {
      {std::make_shared<DemonAppearData>(kStage), {5, 17}},
      {std::make_shared<AngelAppearData>(kStage), {5, 16}},
      {std::make_shared<FortuneTellerAppearData>(kStage, LuckyWheelType::Boss), {5, 15}},
      {std::make_shared<FortuneTellerAppearData>(kStage, LuckyWheelType::Special), {5, 17}},
      {std::make_shared<EngineerAppearData>(kStage), {6, 17}},
  };
  // One bed serves all the requests, so the second fortune teller request also checks that a
  // character already shown is moved to its new cell.
  for (const Case& c : cases) {
    bed.Request(c.request);
    NpcController& npc = bed.Npc(c.request->NpcType());
    ASSERT_TRUE(bed.Shown(c.request->NpcType()));
    EXPECT_EQ(npc.SpawnPosition(), c.cell) << static_cast<int>(c.request->NpcType());
    // The transform is compared as well as the stored cell, with a small tolerance for float
    // arithmetic, so a character that knows its cell but was not moved there fails.
    EXPECT_NEAR(
        glm::distance(npc.GetTransform().Position(), SL::Battle::PositionConverter::Int2PosToVector3(c.cell)),
        0.0f, 1e-4f);
  }
}

// A request for a stage that is not loaded is kept, not dropped, and is answered when that stage
// loads.
TEST(NpcRequests, ThisStageShowsAtOnceAnotherWaitsForItsLoad) {
  NpcBed bed;
  bed.Request(std::make_shared<EngineerAppearData>(kStage + 1));
  EXPECT_FALSE(bed.Shown(NpcType::Engineer)) << "another stage";
  bed.Request(std::make_shared<DemonAppearData>(kStage));
  EXPECT_TRUE(bed.Shown(NpcType::Demon)) << "this stage";

  // The demon is hidden first, so that its absence after the next load shows that its own request,
  // made for kStage, does not count for kStage + 1.
  bed.npcs->HideAllNpc();
  EXPECT_FALSE(bed.Shown(NpcType::Demon));
  bed.npcs->OnStageLoaded(kStage + 1);
  EXPECT_TRUE(bed.Shown(NpcType::Engineer)) << "its stage is loaded";
  EXPECT_FALSE(bed.Shown(NpcType::Demon));
}

// Both requests are for the same character, so the second must replace the first completely. The
// boss wheel would leave him on {5, 15}, while the special one puts him on {5, 17}.
TEST(NpcRequests, TheLaterOfTwoWheelsDecidesTheTellersCellAndData) {
  NpcBed bed;
  bed.Request(std::make_shared<FortuneTellerAppearData>(kStage, LuckyWheelType::Boss));
  bed.Request(std::make_shared<FortuneTellerAppearData>(kStage, LuckyWheelType::Special));
  NpcController& teller = bed.Npc(NpcType::FortuneTeller);
  // The pointer is borrowed from the data the teller holds, so it is read before anything could
  // replace that data.
  const auto* data = dynamic_cast<const FortuneTellerAppearData*>(teller.Data().get());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->WheelType, LuckyWheelType::Special);
  EXPECT_EQ(teller.SpawnPosition(), (Vector2Int{5, 17}));
}

TEST(NpcRequests, AnOfferTakenOnAStageKeepsItsCharacterAwayFromThatStageOnly) {
  struct Case {
    NpcType type;
    // Writes the decision straight into the battle state, because each offer keeps its applied
    // flag and stage in a structure of its own.
    std::function<void(CL::BattleLogic::BattleManagerState&, int32_t)> decide;
    std::shared_ptr<const CL::BattleLogic::NpcManagement::INpcAppearData> request;
  };
  const Case cases[] = {
      {NpcType::Angel,
       [](auto& s, int32_t stage) { s.AngelState.IsApplied = true, s.AngelState.Stage = stage; },
       std::make_shared<AngelAppearData>(kStage)},
      {NpcType::Demon,
       [](auto& s, int32_t stage) { s.DemonState.IsApplied = true, s.DemonState.Stage = stage; },
       std::make_shared<DemonAppearData>(kStage)},
      {NpcType::Engineer,
       [](auto& s, int32_t stage) {
         s.EngineerSystemState.IsApplied = true, s.EngineerSystemState.Stage = stage;
       },
       std::make_shared<EngineerAppearData>(kStage)},
      {NpcType::FortuneTeller,
       [](auto& s, int32_t stage) { s.LuckyWheelState.IsAplied = true, s.LuckyWheelState.Stage = stage; },
       std::make_shared<FortuneTellerAppearData>(kStage, LuckyWheelType::Boss)},
  };
  for (const Case& c : cases) {
    // The same decision is tried on the requested stage and on the next one. Only the first may
    // block the character, so a check that looked at the flag alone would fail the second round.
    for (const int32_t decidedOn : {kStage, kStage + 1}) {
      // A new bed for each round keeps the decision written in one from reaching the next.
      NpcBed bed;
      // The decision must be in place before the request, because a request for the loaded stage
      // is answered at once.
      c.decide(*bed.Battle().State(), decidedOn);
      EXPECT_EQ(bed.npcs->AlreadyShow(c.type, kStage), decidedOn == kStage);
      bed.Request(c.request);
      EXPECT_EQ(bed.Shown(c.type), decidedOn != kStage)
          << static_cast<int>(c.type) << " decided on " << decidedOn;
    }
  }
}

// Here the decision is made by the battle itself through SelectAbility, not written into the
// state, so this covers the link between taking a gift and staying away.
TEST(NpcRequests, AnAngelWhoseGiftWasTakenDoesNotComeBackWhenTheStageReloads) {
  NpcBed bed(CL::Chapters::StageType::Angel);
  bed.Request(std::make_shared<AngelAppearData>(kStage));
  ASSERT_TRUE(bed.Shown(NpcType::Angel));
  // The offer has to be generated first, since the ability selected below is taken from it. The
  // pointer is tested before its contents.
  const auto offer = bed.Battle().GenerateRandomAbilities(CL::BattleLogic::AbilityHolder::Angel);
  ASSERT_TRUE(offer && !offer->empty());
  bed.Battle().SelectAbility(offer->front(), CL::BattleLogic::AbilityHolder::Angel);
  // Hiding and loading the same stage repeats what a reload does. The angel's earlier request
  // would bring it back if the taken gift were not checked.
  bed.npcs->HideAllNpc();
  bed.npcs->OnStageLoaded(kStage);
  EXPECT_FALSE(bed.Shown(NpcType::Angel));
}

// ExecuteAndHide stands in for the hero's touch. It must push one event that names the character's
// window and asks for the active window to be closed.
TEST(NpcTouch, TheHerosTouchOpensTheCharactersWindowOverTheActiveOne) {
  struct Case {
    NpcType type;
    std::shared_ptr<const CL::BattleLogic::NpcManagement::INpcAppearData> request;
    std::string window;
  };
  const Case cases[] = {
      {NpcType::Angel, std::make_shared<AngelAppearData>(kStage), "AngelWindow"},
      {NpcType::Demon, std::make_shared<DemonAppearData>(kStage), "DemonWindow"},
      {NpcType::FortuneTeller, std::make_shared<FortuneTellerAppearData>(kStage, LuckyWheelType::Boss),
       "FortuneTellerWindow"},
      {NpcType::Engineer, std::make_shared<EngineerAppearData>(kStage), "EngineerWindow"},
  };
  for (const Case& c : cases) {
    NpcBed bed;
    // The recorder is made before the touch, so that the event is not missed.
    EventRecorder<BattleShowWindowEvent> shown(*bed.scenic.bus);
    bed.Request(c.request);
    ASSERT_TRUE(bed.Npc(c.type).IsInteractable());
    bed.Npc(c.type).ExecuteAndHide();
    // The count is asserted before element 0 is read, since an empty list has no such element.
    ASSERT_EQ(shown.Of<BattleShowWindowEvent>().size(), 1u);
    EXPECT_EQ(shown.Of<BattleShowWindowEvent>()[0].windowData->WindowName(), c.window);
    EXPECT_TRUE(shown.Of<BattleShowWindowEvent>()[0].CloseActive);
    // A touched character stops being interactable at once, without a loop step, so a second touch
    // cannot open the window again.
    EXPECT_FALSE(bed.Npc(c.type).IsInteractable());
  }
}

TEST(NpcTouch, TheFortuneTellerOpensHisWheel) {
  NpcBed bed;
  bed.Request(std::make_shared<FortuneTellerAppearData>(kStage, LuckyWheelType::Boss));
  bed.Npc(NpcType::FortuneTeller).ExecuteAndHide();
  // The window is opened through the loop, so a few steps are needed before the manager's active
  // window is read.
  bed.scenic.loop.Step(3);
  // The cast gives null both when no window is active and when a different one is, and the
  // assertion below catches either.
  auto* window = dynamic_cast<SL::Battle::UI::WindowManagement::Windows::FortuneTellerWindow*>(
      bed.windows->ActiveWindow());
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->DefaultPanel(), nullptr);
  EXPECT_TRUE(window->DefaultPanel()->Root().ActiveInHierarchy()) << "the boss wheel is up";
}

// The value 7 is cast to a type that has no window data, and the lookup must throw rather than
// return null. The cast to void drops the unused result.
TEST(NpcTouch, AnUnknownTypeHasNoWindow) {
  EXPECT_THROW((void)NpcMetaController::WindowDataOf(static_cast<NpcType>(7)), std::logic_error);
}

// The first hidden window after the touch decides. If it is the angel's, the sound plays once and
// a second hiding adds nothing; if it is the pause window, the angel's own hiding afterwards stays
// silent.
TEST(NpcTouch, TheVanishSoundPlaysOnlyWhenTheFirstWindowHiddenIsTheCharactersOwn) {
  struct Case {
    std::vector<std::type_index> hidden;
    int sounds;
  };
  const Case cases[] = {
      {{typeid(Types::AngelWindowData)}, 1},
      {{typeid(Types::AngelWindowData), typeid(Types::AngelWindowData)}, 1},
      {{typeid(Types::PauseWindowData), typeid(Types::AngelWindowData)}, 0},
  };
  for (const Case& c : cases) {
    NpcBed bed;
    bed.Request(std::make_shared<AngelAppearData>(kStage));
    bed.Npc(NpcType::Angel).ExecuteAndHide();
    // Plays counts from the bed's creation, so the earlier count is subtracted to leave just the
    // sounds caused by the events below.
    const int before = bed.Plays(kUnspawnSound);
    for (const auto& type : c.hidden) bed.scenic.bus->PushEvent(BattleHiddenActiveWindowEvent{type});
    EXPECT_EQ(bed.Plays(kUnspawnSound) - before, c.sounds) << c.hidden.size();
  }
}

// Measured from the touch, the angel is still active at 2.9 s, still active at 3.1 s because the
// hide that began at 3 s is playing, and inactive at 4.1 s.
TEST(NpcAppearance, TheAngelFadesOutAndItsBaseHideStartsThreeSecondsLater) {
  NpcBed bed;
  bed.Request(std::make_shared<AngelAppearData>(kStage));
  bed.scenic.loop.Advance(1.0);
  bed.Npc(NpcType::Angel).ExecuteAndHide();
  bed.scenic.loop.Advance(2.9);
  EXPECT_TRUE(bed.Shown(NpcType::Angel)) << "fading for 3 s";
  bed.scenic.loop.Advance(0.2);
  EXPECT_TRUE(bed.Shown(NpcType::Angel)) << "its vanish plays";
  bed.scenic.loop.Advance(1.0);
  EXPECT_FALSE(bed.Shown(NpcType::Angel)) << "gone once the vanish has played";
}

// A second request must cancel the steps left from the first visit, or the old hide would remove
// the angel during the new one.
TEST(NpcAppearance, AnAngelShownAgainBeforeItsHideKeepsItsNewVisit) {
  NpcBed bed;
  bed.Request(std::make_shared<AngelAppearData>(kStage));
  bed.Npc(NpcType::Angel).ExecuteAndHide();
  // One second is less than the 3 s fade, so the first visit's hide is still pending when the new
  // request arrives.
  bed.scenic.loop.Advance(1.0);
  bed.Request(std::make_shared<AngelAppearData>(kStage));
  EXPECT_EQ(bed.Npc(NpcType::Angel).PendingSteps(), 1u) << "only the new visit's glow switch";
  // The old hide was due 3 s after the touch, which is 2 s into this wait, and would have ended
  // about a second later. Five seconds therefore cover it with room to spare.
  bed.scenic.loop.Advance(5.0);
  EXPECT_TRUE(bed.Shown(NpcType::Angel)) << "the last visit's hide was cancelled";
  EXPECT_TRUE(bed.Npc(NpcType::Angel).IsInteractable());
}

// Two kinds of delayed work are under way: the engineer's portal and the touched angel's fade. A
// step that survived could act on the character during a later visit.
TEST(NpcAppearance, AStageLoadHidesAtOnceAndDropsEveryPendingStep) {
  NpcBed bed;
  bed.Request(std::make_shared<EngineerAppearData>(kStage));
  bed.Request(std::make_shared<AngelAppearData>(kStage));
  bed.Npc(NpcType::Angel).ExecuteAndHide();
  bed.npcs->HideAllNpc();
  for (const auto& npc : bed.npcs->AllNpc()) {
    EXPECT_FALSE(npc->GetGameObject().ActiveSelf());
    EXPECT_EQ(npc->PendingSteps(), 0u);
  }
}

// The character is active from the request on, but his model is a separate child that is switched
// on later. The path is looked up from the character's own transform.
TEST(NpcAppearance, TheEngineerComesThroughHisPortal) {
  NpcBed bed;
  bed.Request(std::make_shared<EngineerAppearData>(kStage));
  auto* model = bed.Npc(NpcType::Engineer).GetTransform().Find("Model/Engineer");
  ASSERT_NE(model, nullptr);
  EXPECT_FALSE(model->GetGameObject().ActiveSelf()) << "behind the portal";
  bed.scenic.loop.Advance(0.5);
  EXPECT_TRUE(model->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace TW::RH::Tests::Npcs
