/*
 * Runs whole chapter loads through the scene manager and checks which scenes stand in the world,
 * which chapter is current and which bundle downloads were started. Each test first sets the
 * battle, the heroes and the cache, then calls StartScenes, which builds the loader, the chapters
 * and the manager from that state. A load is a task that moves on only while the test steps
 * frames, and a transfer stays open until the test ends it. Chapter changes and failures sent over
 * the event bus are collected by a recorder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ChapterWorldBed.h"
#include "CoreLogic/Chapters/Events/ChaptersEvents.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/GameResources/ChapterObject.h"
#include "ScenicLogic/GameResources/CoreResourceManager.h"
#include "ScenicLogic/SceneManagement/GameSceneManager.h"
#include "ScenicLogic/SceneManagement/SceneManagementEvents.h"

namespace TW::RH::ScenicLogic::SceneManagement {
namespace {

using GameResources::CoreResourceManager;

// Keeps events in order of arrival, so a comparison with a whole list also catches an extra or
// repeated event.
struct Recorder : CoreLogic::Events::Receiver {
  void OnChapterChanged(const CoreLogic::Chapters::Events::ChapterChangedEvent& e) {
    changes.push_back(e.ChapterId);
  }
  void OnFailed(const SceneLoaderFailedEvent& e) { failures.push_back(e.Message); }
  std::vector<std::string> changes;
  std::vector<std::string> failures;
};

// The bed is a template parameter, so its members are found only through this-> here, and its
// member templates need the template keyword. Tests derive from a concrete instance and can use
// the plain names.
template <class Bed>
class SceneLoadingTest : public ::testing::Test, protected Bed {
 protected:
  // Subscribes before anything is started, so a test's own SelectChapter is recorded too. Tests
  // that check the changes of a load clear the list first.
  SceneLoadingTest() {
    this->bus->template SubscribeTo<&Recorder::OnChapterChanged>(recorder.get());
    this->bus->template SubscribeTo<&Recorder::OnFailed>(recorder.get());
  }
  // Start comes first because it creates the chapters and the loader that the manager is given
  // here. The bundles loader is handed over as a function that reads the bed's member when called.
  void StartScenes() {
    this->Start();
    scenes = std::make_shared<GameSceneManager>(
        this->store, nullptr, this->bus, this->chapters, this->battle,
        GameSceneServices{&this->world, this->sceneLoader.get(), this->scheduler.get(), this->log.get(),
                          [this] { return this->loader; }});
  }
  // Runs a whole load; false when it did not end in time.
  bool Run(Engine::Tasks::Task<void> task) {
    // The task moves into the fixture, so a test can still ask for its outcome after the run. True
    // only means that the task ended: a failed load ends as well, hence the separate IsFailed
    // checks.
    last = std::move(task);
    return this->FrameUntilDone(last);
  }
  // Names come in the world's own order, and the tests compare that order too: the chapter scene
  // first, "Core" after it.
  [[nodiscard]] std::vector<std::string> LoadedScenes() const {
    std::vector<std::string> names;
    for (const auto& scene : this->world.Scenes()) names.push_back(scene->Name());
    return names;
  }
  // Downloads started for a bundle.
  [[nodiscard]] size_t Downloads(const std::string& bundle) const {
    // Ended transfers count as well, so the number does not drop when a download finishes. The
    // slash and the dot around the name stop a bundle from matching on part of a longer name.
    return std::count_if(this->http.transfers.begin(), this->http.transfers.end(), [&](const auto& t) {
      return t.request->Def().url.find("/" + bundle + ".") != std::string::npos;
    });
  }
  [[nodiscard]] CoreResourceManager* Resources() const {
    return this->world.template FindObjectOfType<CoreResourceManager>(true);
  }

  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  std::shared_ptr<GameSceneManager> scenes;
  // Declared after the manager and therefore destroyed before it, so a load that is still open
  // does not outlive the manager.
  Engine::Tasks::Task<void> last;
};

using ChapterLoadingTest = SceneLoadingTest<Tests::ChapterWorldBed>;

TEST_F(ChapterLoadingTest, TheChapterSceneLoadsAloneThenCoreOnTopWithTheHeroMadeInactive) {
  StartScenes();
  // A scene from before the load. It is missing from the list below, so the chapter scene must
  // have replaced it and not joined it.
  world.CreateScene("Leftover");
  ASSERT_TRUE(Run(scenes->LoadCoreAsync()));
  ASSERT_FALSE(last.IsFailed());
  EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"Core_ResourceManagement_Chapter_1", "Core"}));
  EXPECT_EQ(scenes->ActiveScene(), "Core");
  EXPECT_EQ(scenes->ActiveChapterScene(), "Core_ResourceManagement_Chapter_1");
  EXPECT_FALSE(scenes->CurrentSceneIsLobby());
  EXPECT_TRUE(Logged(Engine::LogType::Log, "Scene already contains chapter object"));
  EXPECT_EQ(Downloads("worlds"), 0u) << "the scene holds its world";

  CoreResourceManager* resources = Resources();
  ASSERT_NE(resources, nullptr);
  Engine::GameObject* hero = resources->PlayerController();
  ASSERT_NE(hero, nullptr);
  EXPECT_FALSE(hero->ActiveSelf()) << "the battle places and activates the hero";
  EXPECT_NE(hero->GetComponent<Battle::Player::PlayerController>(), nullptr);
  EXPECT_EQ(hero->GetScene().Name(), "Core_ResourceManagement_Chapter_1") << "made before Core was loaded";
  ASSERT_NE(resources->BattleCommonResources(), nullptr);
  // Nothing ends this transfer, yet the load is already done: the load does not wait for the spawn
  // bundle.
  EXPECT_EQ(Downloads("spawns"), 1u) << "the chapter's spawn points start the download of their bundle";
  EXPECT_TRUE(recorder->failures.empty());
}

TEST_F(ChapterLoadingTest, AHeroAndSkinMissingFromTheAssetsLeaveNoHero) {
  heroes->skin = "hero_1_unknown";
  StartScenes();
  ASSERT_TRUE(Run(scenes->LoadCoreAsync()));
  ASSERT_NE(Resources(), nullptr);
  // The resource manager is there but its hero is null, so code that asks for the hero has to
  // expect that.
  EXPECT_EQ(Resources()->PlayerController(), nullptr);
}

// One way for a chapter to fail. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores; the logged text may turn up as an error or as a plain message.
struct FallbackCase {
  std::string name;
  std::string selected;
  bool worldsDownloadFails;
  std::string logged;
};

class ChapterFallbackTest : public SceneLoadingTest<Tests::ChapterWorldBed>,
                            public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(ChapterFallbackTest, AChapterWithoutAWorldGivesWayToTheOneBefore) {
  const FallbackCase& c = GetParam();
  StartScenes();
  chapters->SelectChapter(c.selected);
  // Drops the change made by the selection itself, leaving only what the fallback announces.
  recorder->changes.clear();
  // The task is kept here at first because the download has to fail while the load is under way;
  // Run takes it over afterwards.
  auto load = scenes->LoadCoreAsync();
  if (c.worldsDownloadFails) {
    // There is no transfer to fail until the load has asked for the bundle, so frames are run up
    // to that point.
    ASSERT_TRUE(FrameUntil([&] { return Downloads("worlds") == 1; }));
    for (size_t i = 0; i < http.transfers.size(); ++i)
      if (http.transfers[i].request->Def().url.find("/worlds.") != std::string::npos) http.Fail(i, 404);
  }
  ASSERT_TRUE(Run(std::move(load)));
  ASSERT_FALSE(last.IsFailed());
  EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"Core_ResourceManagement_Chapter_1", "Core"}));
  EXPECT_EQ(chapters->CurrentChapter(), "chapter_1");
  // A single entry: even from chapter_7 the way back to chapter_1 is announced as one change.
  EXPECT_EQ(recorder->changes, (std::vector<std::string>{"chapter_1"}));
  EXPECT_TRUE(Logged(Engine::LogType::Error, c.logged) || Logged(Engine::LogType::Log, c.logged)) << c.logged;
  EXPECT_TRUE(recorder->failures.empty());
}

INSTANTIATE_TEST_SUITE_P(Chapters, ChapterFallbackTest,
                         ::testing::Values(FallbackCase{"NoSceneForTheChapter", "chapter_7", false,
                                                        "Failed to get resource by chapter for: chapter_7"},
                                           FallbackCase{"TheWorldsDownloadFails", "chapter_2", true,
                                                        "Loading chapter asset"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ChapterLoadingTest, AChapterWhoseWorldIsInTheBundlesGetsItFromThere) {
  // Must come before StartScenes, because the loader is built over the cache as it is then.
  PutInCache("worlds");
  StartScenes();
  chapters->SelectChapter("chapter_2");
  ASSERT_TRUE(Run(scenes->LoadCoreAsync()));
  ASSERT_FALSE(last.IsFailed());
  EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"Core_ResourceManagement_Chapter_2", "Core"}));
  EXPECT_TRUE(Logged(Engine::LogType::Log, "Loading and instantiating Chapter Prefab"));
  const Engine::Scene* chapter = world.FindScene("Core_ResourceManagement_Chapter_2");
  ASSERT_NE(chapter, nullptr);
  const auto& roots = chapter->RootGameObjects();
  // The world must be a root object of the chapter's own scene and carry the chapter component;
  // the right name alone is not enough.
  const bool hasWorld = std::any_of(roots.begin(), roots.end(), [](const auto& root) {
    return root->Name() == "Chapter_2" &&
           root->template GetComponent<GameResources::ChapterObject>() != nullptr;
  });
  EXPECT_TRUE(hasWorld);
  ASSERT_NE(Resources(), nullptr);
  EXPECT_NE(Resources()->PlayerController(), nullptr);
  EXPECT_FALSE(manager->IsBundleLoaded("worlds")) << "the bundle is released, its objects kept";

  // A reload puts the same chapter back; "Core" is added again on top.
  ASSERT_TRUE(Run(scenes->ReloadCoreResourceAsync()));
  // Still two scenes, so the reload replaced the old pair and did not pile a second one on it.
  EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"Core_ResourceManagement_Chapter_2", "Core"}));
}

TEST_F(ChapterLoadingTest, TheNextChaptersWorldIsDownloadedOnceTheHeroReachesItsLevel) {
  // Sets the field without a signal, as the level the battle starts with. Later levels go through
  // RiseTo, which also emits the signal.
  battle->level = 15;
  StartScenes();
  ASSERT_TRUE(Run(scenes->LoadCoreAsync()));
  // A few spare frames, so that a preload started by mistake would have time to show up in the
  // count.
  loop.Step(3);
  EXPECT_EQ(Downloads("worlds"), 0u) << "chapter_2 preloads from level 16";
  battle->RiseTo(16);
  loop.Step();
  EXPECT_EQ(Downloads("worlds"), 1u);
  battle->RiseTo(17);
  loop.Step();
  EXPECT_EQ(Downloads("worlds"), 1u) << "not while the download runs";
  for (size_t i = 0; i < http.transfers.size(); ++i)
    if (http.transfers[i].request->Def().url.find("/worlds.") != std::string::npos) Deliver(i, "worlds");
  // The loader is asked by the name of the object, "Chapter_2", while the transfers are counted by
  // the name of its bundle, "worlds".
  ASSERT_TRUE(FrameUntil([&] { return loader->IsDownloaded("Chapter_2"); }));
  battle->RiseTo(18);
  loop.Step(3);
  EXPECT_EQ(Downloads("worlds"), 1u) << "nor once it is in the cache";

  // From the last chapter of the mode the next one is itself, which has no preload level.
  chapters->SelectChapter("chapter_2");
  // Counts the transfers of every bundle, so the check below also rules out a download other than
  // "worlds".
  const size_t started = http.transfers.size();
  battle->RiseTo(40);
  loop.Step(3);
  EXPECT_EQ(http.transfers.size(), started);
}

TEST_F(ChapterLoadingTest, ThePackedFirstChapterStartsOnItsFirstLevelFile) {
  StartScenes();
  std::shared_ptr<const CoreLogic::BattleLogic::BattleData> data;
  chapters->GenerateBattleDataAsync(
      "chapter_1",
      [&](std::shared_ptr<const CoreLogic::BattleLogic::BattleData> made, std::exception_ptr failure) {
        EXPECT_FALSE(failure);
        data = std::move(made);
      });
  // The result arrives through the callback in a later frame or not at all. After a failure the
  // data stays null and this wait gives up after 600 frames.
  ASSERT_TRUE(FrameUntil([&] { return data != nullptr; }));
  ASSERT_EQ(data->Stages.size(), 1u);
  ASSERT_NE(data->Stages[0].LevelData, nullptr) << "content/Levels/chapter_1 holds the level";
  EXPECT_EQ(data->Stages[0].LevelData->Id(), "Chapter1_Stage1_Map1");
  EXPECT_EQ(data->Stages[0].StageData.ID, 1);
}

// Content without any chapter scene: even the first chapter cannot load.
TEST_F(ChapterLoadingTest, WhenNoChapterLoadsTheLoadEndsWithTheFailureOnTheLoadingScreen) {
  // Only the scene loader gets this fixture folder. The chapters still come from the packed
  // definitions, so they can be selected although none of their scenes can be found.
  auto emptyResources = std::make_shared<Engine::Resources>(Tests::FixturesDir() / "Engine");
  Engine::SceneLoader emptyLoader(world, *components, *emptyResources);
  StartScenes();
  chapters->SelectChapter("chapter_2");
  recorder->changes.clear();
  // Replaces the manager made by StartScenes, which had to run first for the chapters and the
  // bundles loader.
  scenes = std::make_shared<GameSceneManager>(
      store, nullptr, bus, chapters, battle,
      GameSceneServices{&world, &emptyLoader, scheduler.get(), log.get(), [this] { return loader; }});
  const int64_t before = world.GetTime().FrameCount();
  ASSERT_TRUE(Run(scenes->LoadCoreAsync()));
  EXPECT_TRUE(last.IsFailed());
  // Far below the 600 frames that Run allows, so a load that waited or kept retrying would fail
  // here and not just take longer.
  EXPECT_LT(world.GetTime().FrameCount() - before, 20) << "the attempts end at once";
  EXPECT_EQ(recorder->changes, (std::vector<std::string>{"chapter_1"})) << "chapter_2 gave way to chapter_1";
  // Two chapters failed but only one failure is sent, after the last of them; giving up chapter_2
  // shows only as a chapter change.
  ASSERT_EQ(recorder->failures.size(), 1u);
  EXPECT_NE(recorder->failures[0].find("No chapter could be loaded"), std::string::npos)
      << recorder->failures[0];
  EXPECT_TRUE(
      Logged(Engine::LogType::Error, "Failed to load the chapter scene: Core_ResourceManagement_Chapter_1"));
}

}  // namespace
}  // namespace TW::RH::ScenicLogic::SceneManagement
