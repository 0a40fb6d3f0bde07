/*
 * Checks how level files are located, refused, parsed and handed over, then the content of the
 * packed stages. The fixture writes small files to a temporary folder and Frames holds back the
 * asynchronous reads, so a test requests a level, runs the next frame and reads the Outcome. The
 * packed-level tests use Resources without that queue, where the callback has run by the time the
 * request returns. They check the grid data of the chapter's stages, the conversion between cells
 * and world positions, and the path from the rules container through LevelManager to the loader.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Common/Json/JsonRead.h"
#include "CoreLogic/Assembly/CoreLogicManager.h"
#include "CoreLogic/Container/CoreAssembly.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Levels/LevelManager.h"
#include "CoreLogic/Levels/Serialization/LevelSerializator.h"
#include "Engine/Resources.h"
#include "RulesLogSink.h"
#include "ScenicLogic/Battle/PositionConverter.h"
#include "ScenicLogic/LevelLoader.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Quality/QualityManager.h"
#include "ScenicLogic/SceneManagement/GameSceneManager.h"
#include "ScenicLogic/ScenicLogicAssembly.h"
#include "TestPaths.h"

namespace {

using namespace TW::RH;
using CoreLogic::Levels::Block;
using CoreLogic::Levels::ILevelData;
using ScenicLogic::LevelLoader;
using TW::RH::Common::Vector2Int;
using TW::RH::Common::Vector3;

namespace fs = std::filesystem;

// Collects the rules layer's error lines of one test.
class ErrorCapture {
 public:
  // Declared before sink_, so the list exists before the first message can arrive and outlives the
  // sink that writes to it.
  std::vector<std::string> errors;

 private:
  // The callback holds this, so the object must stay where it was built.
  const TW::RH::Tests::RulesLogSink sink_{[this](CoreLogic::LogType type, std::string_view message) {
    if (type == CoreLogic::LogType::Error) errors.emplace_back(message);
  }};
};

// Resources whose asynchronous reads wait until the test runs the next frame.
class Frames {
 public:
  // The lambda stands in for the frame queue: it stores the work instead of running it. It must
  // not be called during construction, because posted_ is built after resources.
  explicit Frames(const fs::path& root)
      : resources(root, [this](std::function<void()> work) { posted_.push_back(std::move(work)); }) {}
  // The queue is moved out before it runs, so work posted by a callback waits for the following
  // frame and cannot disturb the loop. A moved-from vector has unspecified content, hence the
  // clear.
  void RunNextFrame() {
    auto work = std::move(posted_);
    posted_.clear();
    for (auto& w : work) w();
  }
  // Counts reads posted but not yet run; zero after a request means that no file was asked for.
  [[nodiscard]] size_t Pending() const { return posted_.size(); }
  Engine::Resources resources;

 private:
  std::vector<std::function<void()>> posted_;
};

// A level and a failure that are both null can mean "no such level" or "not answered yet";
// completed tells the two apart.
struct Outcome {
  bool completed = false;
  std::shared_ptr<ILevelData> level;
  std::exception_ptr failure;
};

// The callback may run after this function has returned, so it shares ownership of the outcome
// instead of referring to a local. A request refused at once comes back with completed already
// set.
std::shared_ptr<Outcome> Request(CoreLogic::DataLoading::ILevelDataLoader& loader, const std::string& levelId,
                                 const std::string& chapterId) {
  auto outcome = std::make_shared<Outcome>();
  loader.GetDataAsync(levelId, chapterId,
                      [outcome](std::shared_ptr<ILevelData> level, std::exception_ptr failure) {
                        outcome->completed = true;
                        outcome->level = std::move(level);
                        outcome->failure = std::move(failure);
                      });
  return outcome;
}

// A content folder of its own per run, with one chapter of small level files.
class LevelLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "rh-levels-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and pattern
    // holds the real folder name afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    fs::create_directories(root_ / "Levels" / "chapter_1");
    Write("Levels/chapter_1/Good.json", R"({"version": 1, "data": {"id": "Good", "height": 11}})");
    Write("Levels/chapter_1/Empty.json", "");
    Write("Levels/chapter_1/Broken.json", R"({"version": 1, "data": {"id": )");
    Write("Levels/chapter_1/Future.json", R"({"version": 2, "data": {"id": "Future"}})");
    Write("Levels/chapter_1/NoName.json", R"({"version": 1, "data": {"blocks": [{"id": ""}]}})");
    Write("Levels/chapter_1/NoData.json", R"({"version": 1})");
    // Lies beside Levels, where "../../Secret" from chapter_1 and "Secret" in chapter ".." would
    // both lead. The file is real, so the refusal test cannot pass merely because nothing was
    // found.
    Write("Secret.json", R"({"version": 1, "data": {"id": "Secret"}})");
    frames_ = std::make_unique<Frames>(root_);
    loader_ = std::make_unique<LevelLoader>(frames_->resources);
  }
  void TearDown() override {
    // The loader was built on the resources inside frames_, so it goes first.
    loader_.reset();
    frames_.reset();
    std::error_code ignored;
    // The overload with an error code reports a failed removal there instead of throwing out of
    // TearDown.
    fs::remove_all(root_, ignored);
  }
  // The temporary stream is closed at the end of the statement, so the text is on disk before a
  // test reads it. Binary mode keeps the bytes as given.
  void Write(const std::string& relative, const std::string& text) const {
    std::ofstream(root_ / relative, std::ios::binary) << text;
  }

  fs::path root_;
  std::unique_ptr<Frames> frames_;
  std::unique_ptr<LevelLoader> loader_;
};

TEST_F(LevelLoaderTest, EachKindOfFileEndsAsThePartOfTheGameThatAskedExpects) {
  // Four endings, told apart by level, failure and log. A missing file or one without data gives
  // no level and no message, an empty file gives no level but logs an error, and text that is cut
  // off, of an unknown version or with a nameless block gives a failure.
  enum class Ends { Level, NoneSilently, NoneLogged, Fails };
  const struct {
    const char* levelId;
    Ends ends;
  } cases[] = {
      {"Good", Ends::Level},       {"Missing", Ends::NoneSilently}, {"NoData", Ends::NoneSilently},
      {"Empty", Ends::NoneLogged}, {"Broken", Ends::Fails},         {"Future", Ends::Fails},
      {"NoName", Ends::Fails},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.levelId);
    // A new capture per case, so one case's messages do not count for the next.
    ErrorCapture log;
    const auto outcome = Request(*loader_, c.levelId, "chapter_1");
    EXPECT_FALSE(outcome->completed) << "read on a later frame";
    frames_->RunNextFrame();
    ASSERT_TRUE(outcome->completed);
    EXPECT_EQ(outcome->level != nullptr, c.ends == Ends::Level);
    EXPECT_EQ(outcome->failure != nullptr, c.ends == Ends::Fails);
    if (c.ends == Ends::NoneLogged) {
      // Comparing the whole list also proves that there was a single message. The path in it has
      // no file extension.
      EXPECT_EQ(log.errors, std::vector<std::string>{"Empty is missing! path: Levels/chapter_1/Empty"});
    } else {
      EXPECT_TRUE(log.errors.empty());
    }
  }
}

TEST_F(LevelLoaderTest, AFailureSaysWhyTheFileWasRefused) {
  const auto broken = Request(*loader_, "Broken", "chapter_1");
  const auto future = Request(*loader_, "Future", "chapter_1");
  const auto noName = Request(*loader_, "NoName", "chapter_1");
  // One frame serves the three requests queued above.
  frames_->RunNextFrame();
  EXPECT_THROW(std::rethrow_exception(broken->failure), TW::RH::Common::Json::JsonReadError);
  EXPECT_THROW(std::rethrow_exception(future->failure),
               CoreLogic::Levels::Serialization::LevelDataVersionNotFoundException);
  try {
    std::rethrow_exception(noName->failure);
  } catch (const TW::RH::Common::Json::JsonReadError& error) {
    // The path starts inside "data" and counts blocks from zero, so the first block is blocks[0]
    // and the wrapper is not named.
    EXPECT_EQ(error.Path(), "blocks[0]");
    EXPECT_EQ(error.Reason(), "a block must have an id");
  }
}

TEST_F(LevelLoaderTest, IdsThatWouldLeaveTheLevelFolderAreRefusedBeforeAnythingIsRead) {
  // The level id comes first, then the chapter id. "chapter_1/../chapter_1" would resolve to a
  // folder that exists and is still refused: the form of the id decides, not where it ends up.
  const std::pair<const char*, const char*> requests[] = {
      {"../../Secret", "chapter_1"},
      {"Secret", ".."},
      {"Good", "chapter_1/../chapter_1"},
      {"Good", ""},
      {"", "chapter_1"},
      {"/etc/passwd", "chapter_1"},
      {"Good", "C:"},
      {"..", "chapter_1"},
  };
  for (const auto& [levelId, chapterId] : requests) {
    SCOPED_TRACE(std::string(chapterId) + " / " + levelId);
    const auto outcome = Request(*loader_, levelId, chapterId);
    // Refusal calls back inside the request itself, without a frame being run.
    ASSERT_TRUE(outcome->completed) << "refused at once";
    EXPECT_EQ(outcome->level, nullptr);
    EXPECT_THROW(std::rethrow_exception(outcome->failure), std::invalid_argument);
    EXPECT_EQ(frames_->Pending(), 0u) << "no file was asked for";
  }
  EXPECT_EQ(LevelLoader::LevelPath("Good", "chapter_1"), "Levels/chapter_1/Good");
}

TEST_F(LevelLoaderTest, TheManagerReadsEachLevelFileOnce) {
  // The fixture's unique_ptr owns the loader, so this shared_ptr gets a deleter that does nothing;
  // a normal one would destroy the loader twice.
  CoreLogic::Levels::LevelManager manager(std::shared_ptr<LevelLoader>(loader_.get(), [](LevelLoader*) {}),
                                          nullptr, nullptr,
                                          std::make_shared<CoreLogic::Events::EventManager>());
  std::shared_ptr<ILevelData> first;
  manager.GetLevelDataAsync("Good", "chapter_1", [&](auto level, auto) { first = std::move(level); });
  EXPECT_EQ(frames_->Pending(), 1u);
  frames_->RunNextFrame();
  ASSERT_NE(first, nullptr);
  // With the file gone, the second request can succeed only from what the manager kept.
  fs::remove(root_ / "Levels/chapter_1/Good.json");
  std::shared_ptr<ILevelData> second;
  manager.GetLevelDataAsync("Good", "chapter_1", [&](auto level, auto) { second = std::move(level); });
  EXPECT_EQ(frames_->Pending(), 0u);
  // Compares pointers: both callers get the same object, not two equal ones.
  EXPECT_EQ(second, first);
}

// ---- the packed levels of the first chapter ------------------------------------------------------

constexpr const char* kChapterOneStages[] = {"Chapter1_Stage1_Map1", "Chapter1_Stage2_Map1",
                                             "Chapter1_Stage3_Map1"};

// Loads one stage of the packed content on its own Resources. No frame has to be run, and a
// failure is rethrown so that the calling test fails with the loader's own message.
std::shared_ptr<ILevelData> LoadPacked(const std::string& levelId) {
  Engine::Resources resources(Tests::ContentDir());
  LevelLoader loader(resources);
  const auto outcome = Request(loader, levelId, "chapter_1");
  EXPECT_TRUE(outcome->completed);
  if (outcome->failure) std::rethrow_exception(outcome->failure);
  return outcome->level;
}

// The grid is 11 columns wide, x from 0 to 10, and as deep as the level's height: with height 11,
// row 10 is inside and row 11 is not. The sign of y is checked before the cast, which would turn a
// negative row into a huge one.
bool Within(const ILevelData& level, Vector2Int cell) {
  return cell.x >= 0 && cell.x <= 10 && cell.y >= 0 && static_cast<uint32_t>(cell.y) < level.Height();
}

TEST(PackedLevels, ChapterOneIsPlayable) {
  for (const char* levelId : kChapterOneStages) {
    SCOPED_TRACE(levelId);
    const auto level = LoadPacked(levelId);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Id(), levelId);
    EXPECT_TRUE(level->Height() == 11 || level->Height() == 15 || level->Height() == 21)
        << "a stage is short, medium or long";

    // Keyed by cell. The obstacles are used again further down to check where monsters appear.
    std::map<std::pair<int, int>, const Block*> obstacles;
    std::map<std::pair<int, int>, const Block*> anchors;
    // A set, so the count of a marker is 0 or 1 and tells whether it is present, not how many
    // blocks carry it.
    std::set<std::string> markers;
    for (const Block& block : level->Blocks()) {
      EXPECT_TRUE(Within(*level, block.position)) << block.id;
      if (block.isObstacle) {
        EXPECT_TRUE(obstacles.emplace(std::pair(block.position.x, block.position.y), &block).second)
            << "two obstacles on one cell: " << block.id;
      }
      // A named block is the anchor of an object, while the extra cells of a larger object are
      // blocks with the empty name whose parent is the anchor's cell.
      if (block.id != Block::EmptyName) {
        EXPECT_EQ(block.parent, block.position) << "an object is its own parent: " << block.id;
        anchors.emplace(std::pair(block.position.x, block.position.y), &block);
        markers.insert(block.id);
      }
    }
    // Every child cell of an object is held by an empty child pointing back at it, and only those.
    size_t children = 0;
    for (const Block& block : level->Blocks()) {
      if (block.id == Block::EmptyName) {
        const auto anchor = anchors.find({block.parent.x, block.parent.y});
        // Must stop the test here, because the iterator is dereferenced next.
        ASSERT_NE(anchor, anchors.end()) << block.position.x << "," << block.position.y;
        const auto& cells = anchor->second->children;
        EXPECT_NE(std::find(cells.begin(), cells.end(), block.position), cells.end());
        EXPECT_EQ(block.isObstacle, anchor->second->isObstacle);
        ++children;
      }
    }
    // The loop above shows that the empty blocks are listed by their anchors; equal totals also
    // rule out listed cells that have no block. An anchor listing three cells with two blocks
    // behind them gives 2 against 3.
    size_t declared = 0;
    for (const auto& [cell, anchor] : anchors) declared += anchor->children.size();
    EXPECT_EQ(children, declared);

    EXPECT_EQ(markers.count("player_respawn"), 1u);
    EXPECT_GE(level->GetWavesCount(), 2);
    for (int32_t id = 0; id < level->GetWavesCount(); ++id) {
      const auto wave = level->GetWave(id);
      ASSERT_NE(wave, nullptr);
      // The id doubles as the index given to GetWave, counted from zero.
      EXPECT_EQ(wave->Id(), id) << "waves are stored in order";
      EXPECT_FALSE(wave->Blocks().empty());
      for (const Block& monster : wave->Blocks()) {
        EXPECT_TRUE(Within(*level, monster.position)) << monster.id;
        EXPECT_EQ(obstacles.count({monster.position.x, monster.position.y}), 0u)
            << "inside an obstacle: " << monster.id;
        EXPECT_GE(monster.timer, 0.0f);
      }
    }
    for (const auto& trap : level->ChainsawTraps()) {
      EXPECT_TRUE(trap.IsValid());
      EXPECT_TRUE(Within(*level, trap.start) && Within(*level, trap.end));
    }
  }
  // The run starts in the home base of the first stage, which a gate opens to the field.
  const auto first = LoadPacked(kChapterOneStages[0]);
  std::set<std::string> ids;
  for (const Block& block : first->Blocks()) ids.insert(block.id);
  for (const char* needed : {"player_start", "home_zone", "gate_level_1", "wall"}) {
    EXPECT_EQ(ids.count(needed), 1u) << needed;
  }
}

TEST(PackedLevels, CellsOfTheFirstStageStandAtTheirWorldPositions) {
  const auto level = LoadPacked("Chapter1_Stage1_Map1");
  std::map<std::string, Vector2Int> cells;
  // emplace keeps the first block of an id, so the many blocks with the empty name collapse into
  // one entry that is not used.
  for (const Block& block : level->Blocks()) cells.emplace(block.id, block.position);
  const struct {
    const char* id;
    Vector2Int cell;
    Vector3 world;
  } placed[] = {
      {"player_start", {5, 1}, {0.0f, 0.0f, -11.4f}},  // (1 - 10.5) * 1.2
      {"player_respawn", {5, 2}, {0.0f, 0.0f, -10.2f}},
      {"gate_level_1", {4, 5}, {-1.0f, 0.0f, -6.6f}},
      {"gate_level_3", {8, 18}, {3.0f, 0.0f, 9.0f}},
  };
  for (const auto& p : placed) {
    SCOPED_TRACE(p.id);
    // Checks the packed level first; the conversion below then starts from a cell known to be
    // right. A marker that is missing makes at() throw, which fails the test.
    ASSERT_EQ(cells.at(p.id), p.cell);
    const Vector3 world = ScenicLogic::Battle::PositionConverter::Int2PosToVector3(p.cell);
    // The world x is the column minus 5, so column 8 stands at 3. The z axis goes through a factor
    // of 1.2, which binary floats cannot hold exactly, hence the tolerance there.
    EXPECT_FLOAT_EQ(world.x, p.world.x);
    EXPECT_EQ(world.y, 0.0f);
    EXPECT_NEAR(world.z, p.world.z, 1e-5f);
  }
  // A point halfway between two cells belongs to the even one, so spawns snapped back to the grid
  // land where the level put them.
  const struct {
    Vector3 world;
    Vector2Int cell;
  } snapped[] = {
      {{0.5f, 0.0f, -11.4f}, {6, 1}},   // x + 5 = 5.5 -> 6
      {{-0.5f, 0.0f, -11.4f}, {4, 1}},  // 4.5 -> 4
      {{0.0f, 0.0f, -10.8f}, {5, 2}},   // z / 1.2 + 10.5 = 1.5 -> 2
      {{0.0f, 0.0f, -9.6f}, {5, 2}},    // 2.5 -> 2
      {{0.0f, 3.0f, -11.4f}, {5, 1}},   // the height does not count
  };
  for (const auto& s : snapped) {
    SCOPED_TRACE(testing::Message() << s.world.x << ", " << s.world.z);
    // The rows ending in 4 and 2 from 4.5 and 2.5 are the telling ones: rounding halves up would
    // give 5 and 3. For 5.5 and 1.5 both ways agree.
    EXPECT_EQ(ScenicLogic::Battle::PositionConverter::Vector3ToInt2(s.world), s.cell);
  }
}

TEST(PackedLevels, TheRulesContainerReadsThemThroughTheLevelLoader) {
  const auto resources = std::make_shared<Engine::Resources>(Tests::ContentDir());
  std::ifstream definitionsFile(Tests::ContentDir() / "Definitions" / "Definitions.json", std::ios::binary);
  // The extra parentheses keep the compiler from reading this line as a function declaration.
  const std::string definitionsText((std::istreambuf_iterator<char>(definitionsFile)),
                                    std::istreambuf_iterator<char>());

  CoreLogic::Container::CoreLogicSettings settings;
  settings.Assemblies = {&CoreLogic::Container::CoreAssembly::Get(),
                         &ScenicLogic::ScenicLogicAssembly::Get()};
  settings.AllData = std::make_shared<const CoreLogic::Common::Definitions>(
      CoreLogic::Common::Definitions::FromJson(definitionsText));
  settings.Config = std::make_shared<CoreLogic::Configurations::MainConfig>();
  settings.Time = std::make_shared<CoreLogic::TimeManagement::TimeTool>(
      std::make_shared<CoreLogic::TimeManagement::SharedLogicTime>(), settings.Config, nullptr);
  settings.EventManager = std::make_shared<CoreLogic::Events::EventManager>();
  CoreLogic::Container::ServiceCollection presentation;
  // Registers the loader under the interface as well, which is how the rules layer asks for it.
  // The factory refers to the local resources, which are declared before core and so outlive it.
  presentation.AddSingleton<LevelLoader, CoreLogic::DataLoading::ILevelDataLoader>(
      [&resources](CoreLogic::Container::ServiceProvider&) {
        return std::make_shared<LevelLoader>(*resources);
      });
  presentation.AddInstance<ScenicLogic::Localization::LocalizationEnvironment>(
      std::make_shared<ScenicLogic::Localization::LocalizationEnvironment>(
          ScenicLogic::Localization::LocalizationEnvironment{
              resources, nullptr, ScenicLogic::Localization::DeviceLanguage::English}));
  // The scene manager is built (never used here) without a world.
  presentation.AddInstance(std::make_shared<const ScenicLogic::SceneManagement::GameSceneServices>());
  presentation.AddInstance<ScenicLogic::Quality::QualityEnvironment>(
      std::make_shared<ScenicLogic::Quality::QualityEnvironment>());
  // The settings are moved in and must not be used after this line.
  CoreLogic::Container::CoreLogicManager core(std::move(settings), presentation);
  ASSERT_FALSE(core.FailedToGetManagerServices);

  std::shared_ptr<ILevelData> level;
  core.GetManager<CoreLogic::Levels::LevelManager>()->GetLevelDataAsync(
      "Chapter1_Stage1_Map1", "chapter_1", [&](std::shared_ptr<ILevelData> read, std::exception_ptr failure) {
        EXPECT_EQ(failure, nullptr);
        level = std::move(read);
      });
  // No frame was run: these resources have no queue, so the level is there as soon as the call
  // returns.
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->Height(), 21u);
}

}  // namespace
