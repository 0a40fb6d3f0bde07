// A scene test bed with the game's chapters (the packed definitions; chapter_2's world only in a bundle), a
// battle session and heroes that the test sets, and the content loader over two bundles of
// tests/fixtures/Bundles: "worlds" (the world object "Chapter_2") and "spawns" ("mob_b", and "not_a_spawn"
// without a spawn component). Neither is downloaded unless the test puts it in the cache; downloads are
// driven by the scripted HTTP client.
#pragma once

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "CoreLogic/BattleFakes.h"
#include "CoreLogic/BattleLogic/IBattleProgression.h"
#include "CoreLogic/Chapters/ChaptersManager.h"
#include "CoreLogic/Common/Definitions.h"
#include "CoreLogic/LocationMap/LocationMapDataContainer.h"
#include "ResourceSystem/Bundles/AssetsBundlesLoader.h"
#include "ResourceSystem/Bundles/BundlePacker.h"
#include "ResourceSystem/Bundles/BundleResourceManager.h"
#include "ScenicLogic/CoreLogic/AssetBundles/AssetBundlesLoader.h"
#include "ScenicLogic/LevelLoader.h"
#include "ScenicLogic/SceneTestBed.h"
#include "ScriptedHttpClient.h"
#include "TextStateProvider.h"

namespace TW::RH::Tests {

class FakeBattleManager final : public CoreLogic::BattleLogic::IBattleProgression {
 public:
  [[nodiscard]] int32_t ProgressionLevel() const override { return level; }
  [[nodiscard]] int32_t ProgressionMaxLevel() const override { return maxLevel; }
  [[nodiscard]] Common::Signal<int32_t>& LevelUp() override { return levelUp; }
  void RiseTo(int32_t newLevel) {
    level = newLevel;
    levelUp.Emit(newLevel);
  }
  int32_t level = 1;
  int32_t maxLevel = 20;
  Common::Signal<int32_t> levelUp;
};

// The packed content with chapter_2's scene as a scene that leaves its world to the content bundles (the
// packed game holds chapter_2's world in its scene): one copy per test program, removed when it ends.
inline const std::filesystem::path& BundledChapterContent() {
  struct Copy {
    Copy() {
      root = std::filesystem::temp_directory_path() / ("rh-bundled-chapter-" + std::to_string(::getpid()));
      std::filesystem::remove_all(root);
      std::filesystem::copy(ContentDir(), root, std::filesystem::copy_options::recursive);
      std::ofstream(root / "Scenes" / "Core_ResourceManagement_Chapter_2.json", std::ios::trunc)
          << R"({"objects": [{"name": "DesertGround", "position": {"x": 0, "y": 0, "z": 0}}]})";
    }
    ~Copy() {
      std::error_code ignored;
      std::filesystem::remove_all(root, ignored);
    }
    std::filesystem::path root;
  };
  static const Copy copy;
  return copy.root;
}

class ChapterWorldBed : public SceneTestBed {
 public:
  using BundlesLoader = CoreLogic::AssetBundles::AssetBundlesLoader;

  ChapterWorldBed() : SceneTestBed(BundledChapterContent()) {
    static std::atomic<int> serial{0};
    dataDir = std::filesystem::temp_directory_path() /
              ("rh-chapter-world-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir / "GameData/Ab");
    auto manifest = Packages::ResourceSystem::Bundles::Configuration::BundlesManifest::CreateEmpty();
    for (const char* name : {"worlds", "spawns"})
      manifest.Set(Packages::ResourceSystem::Bundles::PackBundle(FixturesDir() / "Bundles" / name, name, 1,
                                                                 Packed(name)));
    manifest_ = manifest;

    std::ifstream in(BundledChapterContent() / "Definitions" / "Definitions.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    definitions = std::make_shared<const CoreLogic::Common::Definitions>(
        CoreLogic::Common::Definitions::FromJson(text.str()));
  }
  // Downloads still open end as failures first, so that every waiting load finishes and frees what it holds.
  ~ChapterWorldBed() {
    for (size_t i = 0; i < http.transfers.size(); ++i)
      if (!http.transfers[i].ended) http.Fail(i, 404);
    FrameUntil([this] { return scheduler->WaitingCount() == 0; }, 100);
    loader.reset();
    std::filesystem::remove_all(dataDir);
  }

  // Puts a bundle's file in the cache, as a download of an earlier run would have.
  void PutInCache(const std::string& name) {
    std::filesystem::copy_file(Packed(name), dataDir / "GameData/Ab" / (name + "_1"),
                               std::filesystem::copy_options::overwrite_existing);
  }
  // Builds the loader over the cache as it is now, the chapters over the saved records, and serves both.
  void Start() {
    const Packages::ResourceSystem::Bundles::Configuration::BundlesConfig config(
        {.dataFolder = dataDir,
         .cdnUrl = "https://cdn.example.com",
         .bundlesSubDir = "bundles",
         .manifestSubDir = "m",
         .localGameConfigsCacheDirPath = "c",
         .localCacheDir = "l"});
    auto files = std::make_shared<Packages::ResourceSystem::Bundles::AssetsBundlesLoader>(config, &http,
                                                                                          *scheduler, *log);
    manager = std::make_shared<Packages::ResourceSystem::Bundles::BundleResourceManager>(files, manifest_,
                                                                                         *scheduler, *log);
    loader = std::make_shared<BundlesLoader>(manager, *scheduler, *log);

    const auto defs = std::make_shared<CoreLogic::Defaults::DefsManager>(
        store, nullptr, bus, nullptr, nullptr, nullptr, nullptr,
        definitions->Find<CoreLogic::LocationMap::LocationMapDataContainer>());
    chapters = std::make_shared<CoreLogic::Chapters::ChaptersManager>(
        store, nullptr, bus, definitions->Find<CoreLogic::Chapters::ChaptersCommonData>(),
        definitions->Find<CoreLogic::Chapters::ChaptersData>(), defs,
        CoreLogic::Container::LazyDependency<CoreLogic::BattleLogic::IBattleProgression>({}),
        std::make_shared<CoreLogic::Levels::LevelManager>(
            std::make_shared<ScenicLogic::LevelLoader>(*resources), store, nullptr, bus));
    chapters->Setup();

    CoreLogic::Container::ServiceCollection extra;
    extra.AddInstance(loader).AddInstance<CoreLogic::Heroes::IHeroesManager>(heroes);
    Provide(extra);
  }

  [[nodiscard]] std::filesystem::path Packed(const std::string& name) const {
    return dataDir / "packed" / (name + ".bin");
  }
  // Ends the download at `index` with the bundle's file.
  void Deliver(size_t index, const std::string& bundle) { http.Succeed(index, Packed(bundle)); }
  template <class Task>
  bool FrameUntilDone(Task& task, int maxFrames = 600) {
    return FrameUntil([&] { return task.IsDone(); }, maxFrames);
  }

  std::filesystem::path dataDir;
  std::shared_ptr<const CoreLogic::Common::Definitions> definitions;
  std::shared_ptr<TextStateProvider> store = std::make_shared<TextStateProvider>();
  std::shared_ptr<FakeBattleManager> battle = std::make_shared<FakeBattleManager>();
  std::shared_ptr<Battle::FakeHeroes> heroes = std::make_shared<Battle::FakeHeroes>();
  ScriptedHttpClient http;
  std::shared_ptr<Packages::ResourceSystem::Bundles::BundleResourceManager> manager;
  std::shared_ptr<BundlesLoader> loader;
  std::shared_ptr<CoreLogic::Chapters::ChaptersManager> chapters;

 private:
  Packages::ResourceSystem::Bundles::Configuration::BundlesManifest manifest_ =
      Packages::ResourceSystem::Bundles::Configuration::BundlesManifest::CreateEmpty();
};

}  // namespace TW::RH::Tests
