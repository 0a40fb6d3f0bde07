/*
 * Checks the rules of chapters: which are open, selected, complete or blocked, which stage and
 * level a run starts on, and how older saves are mended. Most tests use a fixture that builds the
 * managers over a small document and a text store, with level loading answered by hand and events
 * recorded. A test therefore prepares the store, calls Start, acts, and compares the managers'
 * answers with the stored state. The last tests read definitions directly, including the packed
 * ones.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Common/Json/JsonIo.h"
#include "CoreLogic/Chapters/ChapterSelectionManager.h"
#include "CoreLogic/Chapters/ChaptersManager.h"
#include "CoreLogic/Chapters/Events/ChaptersEvents.h"
#include "CoreLogic/Common/Definitions.h"
#include "CoreLogic/DailyQuests/Events/DailyQuestsEvents.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Levels/LevelDataV1.h"
#include "CoreLogic/LocationMap/LocationMapDataContainer.h"
#include "RulesLogSink.h"
#include "TestPaths.h"
#include "TextStateProvider.h"

namespace TW::RH::CoreLogic::Chapters {
namespace {

using Tests::TextStateProvider;

// Its level can be changed at any moment, which is how the teleport test moves the hero across the
// opening level.
class FakeBattleManager final : public BattleLogic::IBattleProgression {
 public:
  [[nodiscard]] int32_t ProgressionLevel() const override { return level; }
  [[nodiscard]] int32_t ProgressionMaxLevel() const override { return maxLevel; }
  [[nodiscard]] Signal<int32_t>& LevelUp() override { return levelUp; }
  int32_t level = 1;
  int32_t maxLevel = 20;
  Signal<int32_t> levelUp;
};

// Answers level requests when the test says so, and records them as "folder/level".
class ScriptedLevels final : public DataLoading::ILevelDataLoader {
 public:
  // Only stores the completion. The caller's work stays unfinished until Answer is called, so a
  // test can look at the state in between.
  void GetDataAsync(const std::string& levelId, const std::string& chapterId,
                    DataLoading::LevelDataCompletion done) override {
    requests.push_back(chapterId + "/" + levelId);
    pending.push_back(std::move(done));
  }
  // Answers the oldest request first and needs at least one to be pending. A null level without a
  // failure stands for a level file that does not exist.
  void Answer(std::shared_ptr<Levels::ILevelData> level, std::exception_ptr failure = nullptr) {
    // Taken out of the list before it is called, since a completion may ask for another level and
    // so change the list.
    auto done = std::move(pending.front());
    pending.erase(pending.begin());
    done(std::move(level), failure);
  }
  std::vector<std::string> requests;
  std::vector<DataLoading::LevelDataCompletion> pending;
};

// Collects the rules layer's error lines of one test.
class ErrorCapture {
 public:
  // Declared before the sink, so it exists before the first line can arrive and outlives the
  // sink's callback.
  std::vector<std::string> lines;

 private:
  // The callback holds this object's address, so a capture has to stay where it was created for as
  // long as it lives.
  const TW::RH::Tests::RulesLogSink sink_{[this](LogType type, std::string_view message) {
    if (type == LogType::Error) lines.emplace_back(message);
  }};
};

using TW::RH::Tests::ReadFile;

// c1 (three stages) blocks c2 and the heroic h1, which is not available and blocks h2; x and y, neither
// available, block each other.
constexpr std::string_view kDocument = R"({"container": [
  {"$type": "TW.RH.CoreLogic.Chapters.ChaptersCommonData",
   "chapterDescriptions": [
     {"id": "c1", "isAvailable": 1, "kind": 0, "blockedByChapter": ""},
     {"id": "c2", "isAvailable": 1, "kind": 0, "blockedByChapter": "c1", "levelsPath": "desert"},
     {"id": "h1", "isAvailable": 0, "kind": 1, "blockedByChapter": "c1"},
     {"id": "h2", "isAvailable": 1, "kind": 1, "blockedByChapter": "h1"},
     {"id": "x", "isAvailable": 0, "kind": 0, "blockedByChapter": "y"},
     {"id": "y", "isAvailable": 0, "kind": 0, "blockedByChapter": "x"}]},
  {"$type": "TW.RH.CoreLogic.Chapters.ChaptersData",
   "chapterById": {
     "c1": {"stages": [{"id": 1, "stageType": 0, "levelNameToProbProbWeight": {"Woods": 1}},
                       {"id": 2, "stageType": 1, "levelNameToProbProbWeight": {"Pass_a": 1, "Pass_b": 3}},
                       {"id": 3, "stageType": 5}],
            "bosses": [{"id": 3, "totalHP": 600}]},
     "c2": {"stages": [{"id": 1}, {"id": 2}]},
     "h1": {"stages": []},
     "h2": {"stages": [{"id": 1}, {"id": 2}]},
     "x": {"stages": []}, "y": {"stages": []}}},
  {"$type": "CoreLogic.LocationMap.LocationMapDataContainer",
   "chaptersTeleportData": [{"id": "c2", "OpenFromLevel": 16}], "teleportCostData": []}
]})";

// The store, the bus and the recorder belong to the fixture and not to Start, so a test can call
// Start again and see new managers work over the same save and the same record of events.
class ChaptersFixture : public ::testing::Test {
 protected:
  explicit ChaptersFixture(std::string_view document = kDocument)
      : definitions_(std::make_shared<const Common::Definitions>(Common::Definitions::FromJson(document))) {
    // Subscribed once here and not in Start; otherwise a second Start would record each event
    // twice.
    bus_->SubscribeTo<&Recorder::OnChapterChanged>(recorder_.get());
    bus_->SubscribeTo<&Recorder::OnQuestUnlocked>(recorder_.get());
  }

  // Builds and sets up the managers over what the store holds now.
  void Start() {
    // Only the collaborators these rules use are passed, and the rest are null. The location map
    // comes from the document, since it holds the levels at which teleports open.
    const auto defs =
        std::make_shared<Defaults::DefsManager>(store, nullptr, bus_, nullptr, nullptr, nullptr, nullptr,
                                                definitions_->Find<LocationMap::LocationMapDataContainer>());
    chapters = std::make_shared<ChaptersManager>(
        store, nullptr, bus_, definitions_->Find<ChaptersCommonData>(), definitions_->Find<ChaptersData>(),
        defs, Container::LazyDependency<BattleLogic::IBattleProgression>(provider_),
        std::make_shared<Levels::LevelManager>(levels, store, nullptr, bus_));
    // Built on the chapters manager, so it comes second. Both are constructed before either is set
    // up, and the chapters are set up first.
    selection = std::make_shared<ChapterSelectionManager>(store, nullptr, bus_, chapters);
    chapters->Setup();
    selection->Setup();
  }

  // Returns the live state the manager registered, not a saved text, so changes show without a
  // save. It throws if Start has not been called, and the cast relies on the name belonging to
  // this state type.
  [[nodiscard]] const ChaptersManagerState& State() const {
    return static_cast<const ChaptersManagerState&>(
        *store->registered.at(std::string(TypeNames::ChaptersManager)));
  }
  // "id:count" of every open chapter, in the order they opened.
  [[nodiscard]] std::vector<std::string> Open() const {
    std::vector<std::string> open;
    for (const auto& p : chapters->GetAllChaptersProgression())
      open.push_back(p.ChapterId + ":" + std::to_string(p.CompletedLevelsCount));
    return open;
  }

  // Answers IBattleProgression with `battle`.
  class OneService final : public Container::IServiceProvider {
   public:
    using IServiceProvider::GetService;
    // The override alone would hide the base class's other GetService forms, hence the using line
    // above. An empty battle gives a null service, which is how the tests express that no session
    // runs. The pointer is of exactly the requested interface, so turning it back from void is
    // valid.
    std::shared_ptr<void> GetService(std::type_index type) override {
      return type == typeid(BattleLogic::IBattleProgression) ? std::shared_ptr<void>(battle) : nullptr;
    }
    std::shared_ptr<BattleLogic::IBattleProgression> battle;
  };

  std::shared_ptr<const Common::Definitions> definitions_;
  std::shared_ptr<CoreLogic::Events::EventManager> bus_ = std::make_shared<CoreLogic::Events::EventManager>();
  // Keeps the chapter ids of the change events in order, but only a count of the quest unlocks, as
  // their content is not compared.
  struct Recorder : CoreLogic::Events::Receiver {
    void OnChapterChanged(const Events::ChapterChangedEvent& e) { changes.push_back(e.ChapterId); }
    void OnQuestUnlocked(const DailyQuests::Events::UnlockNewQuestEvent&) { ++questUnlocks; }
    std::vector<std::string> changes;
    int questUnlocks = 0;
  };
  std::shared_ptr<Recorder> recorder_ = std::make_shared<Recorder>();
  // Refers into the recorder for shorter tests, so it has to stay declared after recorder_.
  std::vector<std::string>& changes = recorder_->changes;
  int& questUnlocks = recorder_->questUnlocks;
  std::shared_ptr<OneService> provider_ = std::make_shared<OneService>();
  std::shared_ptr<ScriptedLevels> levels = std::make_shared<ScriptedLevels>();
  std::shared_ptr<TextStateProvider> store = std::make_shared<TextStateProvider>();
  std::shared_ptr<ChaptersManager> chapters;
  std::shared_ptr<ChapterSelectionManager> selection;
};

TEST_F(ChaptersFixture, ANewPlayerIsInTheFirstChapterWithNothingToShow) {
  Start();
  // The starting chapter is a fixed default: the document has no chapter_1, and still it is
  // current and gets a progress record.
  EXPECT_EQ(chapters->CurrentChapter(), "chapter_1");
  EXPECT_EQ(chapters->CurrentMode(), ChapterKind::Normal);
  EXPECT_EQ(Open(), (std::vector<std::string>{"chapter_1:0"}));
  // The first chapter is open without being announced, so the list of unlocks to show stays empty.
  EXPECT_TRUE(State().OpenedChapters.empty());
  EXPECT_EQ(selection->SelectedChapter(), "chapter_1");
  // Compares the whole text, so a renamed, added or reordered field of the save fails here. Heroic
  // has no entry until a chapter of that mode is selected.
  EXPECT_EQ(Json::Write(State()),
            R"({"SelectedChapterByMode":{"Normal":"chapter_1"},"SelectedMode":0,"OpenedChapters":[],)"
            R"("ChaptersProgression":[{"ChapterId":"chapter_1","CompletedLevelsCount":0}],)"
            R"("ContinueFirstSession":false,"HeroicModeWasOpened":false,"HasCompletedChapter":false})");
}

TEST_F(ChaptersFixture, OpeningCompletingAndUnblockingStepByStep) {
  // Starts from a save that is already in c1, because the default chapter_1 is not in the document
  // and blocks nothing there.
  store->texts[std::string(TypeNames::ChaptersManager)] =
      std::string(R"({"SelectedChapterByMode":{"Normal":"c1"},"SelectedMode":0,)"
                  R"("ChaptersProgression":[{"ChapterId":"c1","CompletedLevelsCount":0}]})");
  Start();
  // The rows build on each other: all run against the same managers, and each expects the result
  // of the rows above it plus its own change. Reordering them changes the expected values.
  const struct {
    std::string chapter;
    int32_t completed;
    std::vector<std::string> open;
    std::vector<std::string> toShow;  // OpenedChapters
    bool anyCompleted;
    int questUnlocks;
  } steps[] = {
      {"c1", 1, {"c1:1"}, {}, false, 0},
      {"c1", 0, {"c1:1"}, {}, false, 0},  // a lower count keeps the higher one
      {"c1", 2, {"c1:2"}, {}, false, 0},  // its last stage, 3, is still to play
      // Complete: c2 and h1 open; h1 has no stages to play, so it is complete at once and opens h2.
      {"c1", 3, {"c1:3", "c2:0", "h1:0", "h2:0"}, {"c2", "h1", "h2"}, true, 1},
      {"h2", 1, {"c1:3", "c2:0", "h1:0", "h2:1"}, {"c2", "h1", "h2"}, true, 1},  // the heroic unlock is once
      // Two unavailable chapters blocking each other: both open and the opening stops.
      {"x", 0, {"c1:3", "c2:0", "h1:0", "h2:1", "x:0", "y:0"}, {"c2", "h1", "h2", "x", "y"}, true, 1},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.chapter + " " + std::to_string(step.completed));
    chapters->ChapterPassedToStage(step.chapter, step.completed);
    EXPECT_EQ(Open(), step.open);
    EXPECT_EQ(State().OpenedChapters, step.toShow);
    EXPECT_EQ(State().HasCompletedChapter, step.anyCompleted);
    EXPECT_EQ(questUnlocks, step.questUnlocks);
  }
  EXPECT_TRUE(State().HeroicModeWasOpened);
  EXPECT_TRUE(chapters->IsModeAvailable(ChapterKind::Heroic));
  EXPECT_FALSE(chapters->IsChapterLocked("c2"));
  // Showing an unlock removes just that id and keeps the order of the others. The chapter itself
  // stays open.
  chapters->ChapterUnlockShowed("h1");
  EXPECT_EQ(State().OpenedChapters, (std::vector<std::string>{"c2", "h2", "x", "y"}));
  EXPECT_EQ(chapters->GetChapterCompletedStages("h2"), 1);
  // An unknown id is answered with 0 or an empty result here, whereas ChapterData throws for one.
  EXPECT_EQ(chapters->GetChapterCompletedStages("nowhere"), 0);
  EXPECT_FALSE(chapters->GetChapterProgression("nowhere"));
}

TEST_F(ChaptersFixture, CountsOrderAndNeighboursOfTheChapters) {
  Start();
  EXPECT_EQ(chapters->GetChapterStagesCount("c1"), 3) << "stages 1 to 3: passing the third completes it";
  EXPECT_EQ(chapters->GetChapterStagesCount("h1"), 0) << "not available";
  EXPECT_EQ(chapters->GetChapterStagesCount(""), 0);
  EXPECT_EQ(chapters->GetChapterStagesCount("nowhere"), 0);
  EXPECT_EQ(chapters->GetChapterSerialNumber("c2"), 2);
  // Chapters that are not available are counted too: h1 comes before h2 in the heroic mode, so h2
  // is number 2.
  EXPECT_EQ(chapters->GetChapterSerialNumber("h2"), 2) << "counted within its own mode";
  EXPECT_EQ(chapters->GetChapterSerialNumber("nowhere"), 0);
  // Gives the blocked chapters of both modes, available or not, in the order of the document.
  EXPECT_EQ(chapters->GetChaptersBlockedBy("c1"), (std::vector<std::string>{"c2", "h1"}));
  EXPECT_EQ(chapters->GetChapterBossData("c1").BossStageDataById().at(3).TotalHP, 600);
  EXPECT_THROW((void)chapters->ChapterData("nowhere"), std::out_of_range);
  // The folder is the levelsPath if the description has one, as c2 does, and otherwise the
  // chapter's own id.
  EXPECT_EQ(chapters->GetChapterDescriptionData("c2")->LevelsFolder(), "desert");
  EXPECT_EQ(chapters->GetChapterDescriptionData("c1")->LevelsFolder(), "c1");

  // "chapter_1" is in no list: both neighbours are the first chapter of the mode.
  EXPECT_EQ(chapters->GetNextChapter(), "c1");
  EXPECT_EQ(chapters->GetPreviousChapter(), "c1");
  // The normal chapters in order are c1, c2, x and y, with the heroic ones left out, so x follows
  // c2 directly. The ends do not wrap around: before c1 comes c1, and after y comes y.
  const struct {
    std::string current, previous, next;
  } neighbours[] = {{"c1", "c1", "c2"}, {"c2", "c1", "x"}, {"y", "x", "y"}};
  for (const auto& row : neighbours) {
    chapters->SelectChapter(row.current);
    EXPECT_EQ(chapters->GetPreviousChapter(), row.previous) << row.current;
    EXPECT_EQ(chapters->GetNextChapter(), row.next) << row.current;
  }
  // One event for each selection made in the loop, and none from the neighbour queries.
  EXPECT_EQ(changes, (std::vector<std::string>{"c1", "c2", "y"}));
}

TEST_F(ChaptersFixture, SelectingAChapterOfTheOtherModeKeepsTheCurrentChapter) {
  Start();
  chapters->SelectChapter("h2");
  EXPECT_EQ(chapters->CurrentChapter(), "chapter_1");
  // The choice is remembered for the heroic mode, while the current mode and its chapter stay as
  // they were.
  EXPECT_EQ(State().SelectedChapterByMode.at(ChapterKind::Heroic), "h2");
  // An event is sent all the same, and it carries the chapter that is current, not the one just
  // selected.
  EXPECT_EQ(changes, (std::vector<std::string>{"chapter_1"}));
  EXPECT_EQ(chapters->GetChapterMode("h2"), ChapterKind::Heroic);
  EXPECT_EQ(chapters->GetChapterMode("nowhere"), ChapterKind::Normal);
}

TEST_F(ChaptersFixture, TeleportsOpenAtTheHeroLevelOfTheLocationMap) {
  Start();
  // A missing battle session has to give false and not fail, even though the document has a
  // teleport row for c2.
  EXPECT_FALSE(chapters->IsChapterTeleportAvailable("c2")) << "no battle session yet";
  auto battle = std::make_shared<FakeBattleManager>();
  provider_->battle = battle;
  // The dependency is looked up once, on first use: a new manager sees the session.
  Start();
  // The opening level of 16 is included: 15 is refused and 16 accepted. c1 has no teleport row, so
  // even level 99 does not open it.
  const struct {
    std::string chapter;
    int32_t level;
    bool available;
  } cases[] = {{"c2", 15, false}, {"c2", 16, true}, {"c1", 99, false}};
  for (const auto& c : cases) {
    // Changed under the running manager, so the hero's level has to be read on each query and not
    // remembered.
    battle->level = c.level;
    EXPECT_EQ(chapters->IsChapterTeleportAvailable(c.chapter), c.available) << c.chapter << " " << c.level;
  }
}

TEST_F(ChaptersFixture, LoadingMendsOldRecordsAndOpensWhatCompletedChaptersBlock) {
  // Each row is one save as it might be found at start. In the third, c1 has all its 3 stages, so
  // c2 and h1 open; h1 has no stages to play, counts as complete and opens h2.
  const struct {
    std::string name;
    std::string chapters;        // saved ChaptersManagerState
    std::string olderSelection;  // saved ChapterSelectionState, empty for none
    std::string current;
    std::vector<std::string> open;
    std::vector<std::string> toShow;
  } cases[] = {
      {"no selection: the older record's chapter",
       R"({"SelectedMode":1,"ChaptersProgression":[]})",
       R"({"selectedChapterId":"c2"})",
       "c2",
       {},
       {}},
      {"no selection and no older record",
       R"({"SelectedChapterByMode":{"Heroic":"h2"}})",
       "",
       "chapter_1",
       {},
       {}},
      {"a completed chapter opens what it blocks",
       R"({"SelectedChapterByMode":{"Normal":"c1"},"ChaptersProgression":[{"ChapterId":"c1",)"
       R"("CompletedLevelsCount":3}]})",
       "",
       "c1",
       {"c1:3", "c2:0", "h1:0", "h2:0"},
       {"c2", "h1", "h2"}},
      {"the renamed chapter appears once",
       R"({"SelectedChapterByMode":{"Normal":"c1"},"OpenedChapters":["c2","Chapter_5","chapter_5","c2"]})",
       "",
       "c1",
       {},
       {"c2", "chapter_5"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Replaced before Start, which hands the store to the managers, so no record of the previous
    // row is left.
    store = std::make_shared<TextStateProvider>();
    store->texts[std::string(TypeNames::ChaptersManager)] = std::string(c.chapters);
    // With no older record the store gets no text at all, which is a different case from an empty
    // text.
    if (!c.olderSelection.empty())
      store->texts[std::string(TypeNames::ChapterSelectionManager)] = c.olderSelection;
    Start();
    EXPECT_EQ(chapters->CurrentChapter(), c.current);
    // The first row saves mode 1 without a chapter selected for it, and the mode must still come
    // back as Normal.
    EXPECT_EQ(chapters->CurrentMode(), ChapterKind::Normal);
    EXPECT_EQ(Open(), c.open);
    // In the last row Chapter_5 is renamed to chapter_5 and then meets the entry already there.
    // The repeated c2 is dropped as well, so four saved ids leave two.
    EXPECT_EQ(State().OpenedChapters, c.toShow);
  }
}

TEST_F(ChaptersFixture, ARunStartsOnTheFirstStageAndTheFirstLevelOfTheChaptersFolder) {
  Start();
  std::vector<std::shared_ptr<const BattleLogic::BattleData>> results;
  std::vector<std::string> failures;
  // Adds an entry for a failure too, so the size of results is the number of finished runs. The
  // exception is rethrown because that is the way to read the message out of an exception_ptr.
  const auto collect = [&](std::shared_ptr<const BattleLogic::BattleData> data, std::exception_ptr failure) {
    results.push_back(std::move(data));
    if (!failure) return;
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& error) {
      failures.emplace_back(error.what());
    }
  };
  chapters->GenerateBattleDataAsync("c2", collect);
  chapters->GenerateBattleDataAsync("c1", collect);
  // Both runs ask at once, without waiting for each other. The first stage of c1 names Woods, yet
  // Chapter1_Stage1_Map1 is requested for it, and c2 uses its folder desert.
  EXPECT_EQ(levels->requests,
            (std::vector<std::string>{"desert/Chapter1_Stage1_Map1", "c1/Chapter1_Stage1_Map1"}));
  EXPECT_TRUE(results.empty()) << "each ends when its level is read";
  levels->Answer(std::make_shared<Levels::LevelDataV1>("Chapter1_Stage1_Map1", 22));
  levels->Answer(nullptr);  // no such file: the stage has no level
  ASSERT_EQ(results.size(), 2u);
  ASSERT_TRUE(results[0]);
  EXPECT_EQ(results[0]->ChapterId, "c2");
  // Compares addresses: the battle data has to refer to the chapter in the definitions and not to
  // a copy.
  EXPECT_EQ(results[0]->ChapterData.get(), &chapters->ChapterData("c2"));
  ASSERT_EQ(results[0]->Stages.size(), 1u);
  EXPECT_EQ(results[0]->Stages[0].StageData.ID, 1);
  ASSERT_NE(results[0]->Stages[0].LevelData, nullptr);
  EXPECT_EQ(results[0]->Stages[0].LevelData->Id(), "Chapter1_Stage1_Map1");
  // A level that is not found still gives battle data, with a stage whose level is null. Only a
  // failure leaves the result itself empty, as the next two runs show.
  ASSERT_TRUE(results[1]);
  EXPECT_EQ(results[1]->Stages[0].LevelData, nullptr);

  // Fails without asking for a level, since h1 has no stages. The one request left pending is
  // therefore that of h2, and it receives the answer below.
  chapters->GenerateBattleDataAsync("h1", collect);
  chapters->GenerateBattleDataAsync("h2", collect);
  levels->Answer(nullptr, std::make_exception_ptr(std::runtime_error("unreadable level")));
  ASSERT_EQ(results.size(), 4u);
  EXPECT_FALSE(results[2]);
  EXPECT_FALSE(results[3]);
  EXPECT_EQ(failures, (std::vector<std::string>{"The chapter h1 has no stages", "unreadable level"}));
}

// The run goes on past the completed stages: on the stage after them, on its heaviest level; the last
// stage is played again once every stage is completed.
TEST_F(ChaptersFixture, ARunIsOnTheFirstStageBeyondTheCompletedOnes) {
  struct Case {
    int32_t completed;
    int32_t stage;
    std::string level;
  };
  // With 1 stage completed the run is on stage 2, where Pass_b with weight 3 beats Pass_a with 1.
  // With 7 completed the run still uses stage 3, as there is none beyond it.
  const Case cases[] = {{0, 1, "Chapter1_Stage1_Map1"},
                        {1, 2, "Pass_b"},
                        {2, 3, "Chapter1_Stage1_Map1"},  // a stage naming no level
                        {3, 3, "Chapter1_Stage1_Map1"},
                        {7, 3, "Chapter1_Stage1_Map1"}};
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.completed);
    // The managers are shared by the rows and a lower count never replaces a higher one, so the
    // completed counts have to rise from row to row.
    chapters->ChapterPassedToStage("c1", c.completed);
    std::shared_ptr<const BattleLogic::BattleData> result;
    // Emptied for each row, so that a request found afterwards is known to belong to this run.
    levels->requests.clear();
    // When the level is already cached, the completion has run by the time this call returns.
    // Otherwise the answer below ends it, for a level named after the request without its leading
    // "c1/", hence substr(3).
    chapters->GenerateBattleDataAsync("c1", [&](std::shared_ptr<const BattleLogic::BattleData> data,
                                                std::exception_ptr) { result = data; });
    // A level read before comes from the level cache.
    if (!levels->requests.empty())
      levels->Answer(std::make_shared<Levels::LevelDataV1>(levels->requests.back().substr(3), 10));
    ASSERT_TRUE(result);
    ASSERT_EQ(result->Stages.size(), 1u);
    EXPECT_EQ(result->Stages[0].StageData.ID, c.stage);
    ASSERT_NE(result->Stages[0].LevelData, nullptr);
    EXPECT_EQ(result->Stages[0].LevelData->Id(), c.level);
  }
}

TEST(ChaptersCommonData, DescriptionsModesAndRowsAsTheListGivesThem) {
  const auto document = Common::Definitions::FromJson(R"({"container": [
    {"$type": "TW.RH.CoreLogic.Chapters.ChaptersCommonData",
     "chapterDescriptions": [{"id": "a", "title": "first"}, {"id": "b", "kind": 1}, {"id": "a", "title": )"
                                                      R"("again"}],
     "stages": [{"number": 1, "stageId": "s1"}, {"number": 2, "stageId": "s2"}],
     "stageRewards": [{"id": "r", "chapter": "a", "stage": 2, "rewards": {"SoftCurrency": 5}}],
     "chapterModesData": {"modeButtonShowing": "b"}},
    {"$type": "TW.RH.CoreLogic.Chapters.ChaptersData", "chapterById": {
     "a": {"monsters": [{"id": "m", "maxHP": 1}, {"id": "m", "maxHP": 2}], "bosses": [{"id": 1}, {"id": 2}]},
     "b": {"bosses": [{"id": 1}, {"id": 1}]}}}]})");
  // Repeated ids are treated in three ways in this document: of two descriptions the later counts
  // but keeps the first one's place, of two monsters the first counts, and two bosses with one id
  // make their chapter fail.
  const auto common = document.Find<ChaptersCommonData>();
  ASSERT_TRUE(common);
  EXPECT_EQ(common->AllChapterIds(), (std::vector<std::string>{"a", "b"})) << "a repeated id keeps its place";
  EXPECT_EQ(common->GetDescriptionData("a")->Title, "again") << "the later description counts";
  EXPECT_EQ(common->ChapterIdsByMode().at(ChapterKind::Heroic), (std::vector<std::string>{"b"}));
  EXPECT_EQ(common->GetDescriptionData(""), nullptr);
  EXPECT_EQ(common->StagesListAfterTutorialIds(), (std::vector<std::string>{"s1", "s2"}));
  EXPECT_EQ(common->StageRewards().at(0).Rewards.at("SoftCurrency"), 5);
  EXPECT_EQ(common->GetChapterModesData().ModeButtonShowing, "b");

  const auto data = document.Find<ChaptersData>();
  ASSERT_TRUE(data);
  const auto& a = data->ChapterById().at("a");
  EXPECT_EQ(a.Monsters().GetMonsterDataOrDefault("m", nullptr)->MaxHP, 1.0f)
      << "the first monster row counts";
  EXPECT_EQ(a.Monsters().GetMonsterDataOrDefault("none", nullptr), nullptr);
  EXPECT_EQ(a.Bosses().BossStageDataById().size(), 2u);
  // The failure stays within the chapter: the data is still found, and chapter a is read in full.
  EXPECT_FALSE(data->ChapterById().contains("b")) << "two bosses with one id fail their chapter";
}

TEST(ChaptersCommonData, AChapterFolderThatIsNotAContentIdRefusesTheList) {
  for (const std::string bad :
       {R"("levelsPath": "..")", R"("levelsPath": "../../etc")", R"("levelsPath": "a/b")",
        R"("levelsPath": "/abs")", R"("levelsPath": "c:")", R"("id": "..")", R"("id": "")"}) {
    SCOPED_TRACE(bad);
    ErrorCapture errors;
    // Every fragment is put into the second chapter, beside a valid first one, to show that one
    // bad folder refuses the whole list. The fragments with an id write that key a second time,
    // and the refusal shows that the second value is the one that counts.
    const std::string text = R"({"container": [{"$type": "TW.RH.CoreLogic.Chapters.ChaptersCommonData",
      "chapterDescriptions": [{"id": "chapter_1"}, {"id": "chapter_9", )" +
                             bad + R"(}]}]})";
    const auto document = Common::Definitions::FromJson(text);
    EXPECT_EQ(document.Find<ChaptersCommonData>(), nullptr);
    // The capture is created inside the loop, so exactly one line means one error for this
    // fragment alone.
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find("is refused: a levels folder may hold only"), std::string::npos)
        << errors.lines[0];
  }
  // Two dots alone are refused as a folder, but dots and dashes within a name are allowed, so
  // v2.chapter-1 must load without an error.
  ErrorCapture errors;
  const auto fine = Common::Definitions::FromJson(R"({"container": [{"$type":
    "TW.RH.CoreLogic.Chapters.ChaptersCommonData", "chapterDescriptions": [{"id": "chapter_1", )"
                                                  R"("levelsPath": "v2.chapter-1"}]}]})");
  ASSERT_NE(fine.Find<ChaptersCommonData>(), nullptr);
  EXPECT_TRUE(errors.lines.empty());
}

TEST(StageData, OnlyTheStartAndAngelStagesAreNotBattles) {
  const struct {
    StageType type;
    bool battle;
  } cases[] = {{StageType::Start, false}, {StageType::Normal, true},   {StageType::Arena, true},
               {StageType::Angel, false}, {StageType::MiniBoss, true}, {StageType::FinalBoss, true}};
  // The two answers have to be exact opposites: a stage is either a battle or a stage with an NPC,
  // never both or neither.
  for (const auto& c : cases) {
    StageData stage;
    stage.StageType = c.type;
    EXPECT_EQ(stage.IsBattleStage(), c.battle) << static_cast<int>(c.type);
    EXPECT_EQ(StageTypeExtension::IsNpcStage(c.type), !c.battle);
  }
}

TEST(PackedContent, TheFirstChapterCompletesAndOpensTheSecond) {
  ErrorCapture errors;
  const auto definitions = std::make_shared<const Common::Definitions>(Common::Definitions::FromJson(
      ReadFile(TW::RH::Tests::ContentDir() / "Definitions" / "Definitions.json")));
  // Checked before anything is built, because a refused list would otherwise show up later as a
  // null pointer with no hint of its cause.
  ASSERT_TRUE(errors.lines.empty()) << errors.lines.front();
  const auto store = std::make_shared<TextStateProvider>();
  const auto bus = std::make_shared<CoreLogic::Events::EventManager>();
  const auto defs =
      std::make_shared<Defaults::DefsManager>(store, nullptr, bus, nullptr, nullptr, nullptr, nullptr,
                                              definitions->Find<LocationMap::LocationMapDataContainer>());
  // Neither a battle session nor a level is needed to complete a chapter, so the battle dependency
  // is empty and the level loader is never answered.
  ChaptersManager chapters(
      store, nullptr, bus, definitions->Find<ChaptersCommonData>(), definitions->Find<ChaptersData>(), defs,
      Container::LazyDependency<BattleLogic::IBattleProgression>({}),
      std::make_shared<Levels::LevelManager>(std::make_shared<ScriptedLevels>(), store, nullptr, bus));
  chapters.Setup();
  const auto& first = chapters.ChapterData("chapter_1");
  ASSERT_FALSE(first.Stages().empty());
  EXPECT_EQ(first.Stages().front().ID, 1);
  EXPECT_NE(first.Monsters().GetMonsterDataOrDefault("mob_a", nullptr), nullptr);
  // The count is the id of the last stage. Together with the next check it means that the last id
  // equals the number of stages, which holds for ids running from 1 without gaps; a gap would make
  // the two differ.
  EXPECT_EQ(chapters.GetChapterStagesCount("chapter_1"), first.Stages().back().ID);
  EXPECT_EQ(chapters.GetChapterStagesCount("chapter_1"), static_cast<int32_t>(first.Stages().size()))
      << "every stage of chapter_1 is played, its first one too";
  EXPECT_TRUE(chapters.IsChapterLocked("chapter_2"));
  // Passing the full count completes the chapter, and that alone must unlock chapter_2, which was
  // locked just before.
  chapters.ChapterPassedToStage("chapter_1", chapters.GetChapterStagesCount("chapter_1"));
  EXPECT_FALSE(chapters.IsChapterLocked("chapter_2"));
  EXPECT_EQ(chapters.GetChapterDescriptionData("chapter_2")->LevelsFolder(), "chapter_2");
}

}  // namespace
}  // namespace TW::RH::CoreLogic::Chapters
