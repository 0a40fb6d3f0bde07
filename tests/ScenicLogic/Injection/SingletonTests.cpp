/*
 * Checks the lifetime of singletons that are scene components: how an instance is found, made from
 * a template or from nothing, kept as the first of several, and refused once the application
 * quits. SingletonHost::Scope hands the singletons their world and, where a test needs them, a
 * loader, an application or a log, so it has to be in place before an instance is asked for. Solo
 * counts its service calls in static numbers, and log lines show when a new object was made.
 * TearDown shuts the world down and empties the global provider.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Container/ServiceProvider.h"
#include "CoreLogic/Debug.h"
#include "Engine/Application.h"
#include "Engine/ComponentRegistry.h"
#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "Engine/SceneLoader.h"
#include "Engine/World.h"
#include "RulesLogSink.h"
#include "ScenicLogic/Injection/DontDestroySceneNode.h"
#include "ScenicLogic/Injection/ImmortalSceneSingleton.h"
#include "ScenicLogic/Injection/SceneSingletone.h"
#include "ScenicLogic/Injection/SingletonHost.h"
#include "TempDir.h"

namespace {

using namespace TW::RH;
using ScenicLogic::Injection::ImmortalSceneSingleton;
using ScenicLogic::Injection::SceneSingletone;
using ScenicLogic::Injection::SingletonHost;

// Numbers kept outside the instances, so they can still be read after a Solo is destroyed.
struct Counts {
  int injects = 0;
  int subscribes = 0;
  int unsubscribes = 0;
};

class Solo final : public SceneSingletone<Solo> {
 public:
  // The same string stands as the component's "type" in the packed template below, which is how
  // the template names this class.
  static constexpr std::string_view kFullTypeName = "Tests.Singletons.Solo";
  static Counts& counts() {
    static Counts value;
    return value;
  }

 protected:
  void InjectServices(CoreLogic::Container::IServiceProvider&) override { ++counts().injects; }
  void Subscribe() override { ++counts().subscribes; }
  void Unsubscribe() override { ++counts().unsubscribes; }
};

class Keeper final : public ImmortalSceneSingleton<Keeper> {};

struct Tune {
  std::string name;
};

// Looks its service up on each call, as the run-wide services do.
class Jukebox final : public ImmortalSceneSingleton<Jukebox> {
 public:
  [[nodiscard]] std::shared_ptr<Tune> Playing() { return Services().GetService<Tune>(); }
};

class SingletonTest : public testing::Test {
 protected:
  // The counts are static and carry over between tests, so they start again from zero here.
  void SetUp() override { Solo::counts() = {}; }
  void TearDown() override {
    world_.Shutdown();
    CoreLogic::Container::GlobalServiceProvider::Setup(nullptr);
  }

  Engine::World world_;
  // Declared before the sink whose callback writes into it: members are destroyed in reverse
  // order, so the sink goes first.
  std::vector<std::string> rulesLog_;
  // The singletons' lines are written in development builds.
  const TW::RH::Tests::RulesLogSink rulesSink_{
      [this](CoreLogic::LogType, std::string_view line) { rulesLog_.emplace_back(line); }, true};
};

TEST_F(SingletonTest, ASceneSingletonKeepsTheFirstInstanceAndEmptiesItsSlotOnDestruction) {
  SingletonHost::Scope host({.world = &world_});
  auto& first = world_.CreateGameObject("First").AddComponent<Solo>();
  EXPECT_EQ(Solo::Instance(), &first);

  // A duplicate destroys itself unserved; its destruction still empties the slot, and the search finds
  // the survivor again.
  auto& duplicate = world_.CreateGameObject("Duplicate").AddComponent<Solo>();
  EXPECT_TRUE(duplicate.IsDestroyed());
  // Of the two instances one was served: the inject and the subscribe belong to the first, while
  // the single unsubscribe comes from the duplicate's destruction.
  EXPECT_EQ(Solo::counts().injects, 1);
  EXPECT_EQ(Solo::counts().subscribes, 1);
  EXPECT_EQ(Solo::counts().unsubscribes, 1);
  EXPECT_EQ(Solo::Instance(), &first);

  // Its scene gone, the next request makes a fresh one.
  first.GetGameObject().Destroy();
  // One unsubscribe from the duplicate plus one from the first.
  EXPECT_EQ(Solo::counts().unsubscribes, 2);
  rulesLog_.clear();
  Solo* fresh = Solo::Instance();
  ASSERT_NE(fresh, nullptr);
  // The first instance is destroyed by now; its address alone is compared.
  EXPECT_NE(fresh, &first);
  EXPECT_EQ(fresh->GetGameObject().Name(), "[Solo]");
  EXPECT_EQ(Solo::counts().injects, 2);
  EXPECT_EQ(rulesLog_, (std::vector<std::string>{"Solo", "Creating new object for: Solo"}));
}

TEST_F(SingletonTest, ASceneSingletonComesFromItsPackedTemplateWhenThereIsOne) {
  const Tests::TempDir content;
  std::filesystem::create_directories(content / "Templates" / "Singletones");
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // loader reads it.
  std::ofstream(content / "Templates" / "Singletones" / "Solo.json")
      << R"({"name": "Authored Solo", "components": [{"type": "Tests.Singletons.Solo"}]})";
  Engine::ComponentRegistry registry;
  registry.Register<Solo>();
  Engine::Resources resources(content);
  Engine::SceneLoader loader(world_, registry, resources);
  SingletonHost::Scope host({.world = &world_, .loader = &loader});

  Solo* made = Solo::Instance();
  ASSERT_NE(made, nullptr);
  // The name tells which path was taken: without a template the object would be called "[Solo]".
  EXPECT_EQ(made->GetGameObject().Name(), "Authored Solo");
  EXPECT_EQ(Solo::counts().injects, 1);
  EXPECT_EQ(Solo::Instance(), made);
}

TEST_F(SingletonTest, TheRunWideSingletonSurvivesSceneLoadsAndAnswersNoneWhileQuitting) {
  Engine::ApplicationDef def;
  def.gameName = "singleton-tests";
  // Declared before the application, so the folder outlives it.
  const Tests::TempDir data;
  def.dataFolder = data.Path();
  Engine::Application application(std::move(def));
  Engine::Log engineLog;
  std::vector<std::string> engineLines;
  const auto connection = engineLog.MessageLogged.Connect(
      [&](const Engine::LogMessage& message) { engineLines.push_back(message.text); });
  SingletonHost::Scope host({.world = &world_, .application = &application, .log = &engineLog});

  Keeper* keeper = Keeper::Instance();
  ASSERT_NE(keeper, nullptr);
  EXPECT_EQ(engineLines, (std::vector<std::string>{"Creating new object for: Keeper"}));
  // The instance lives in the survivors' scene, which is why the Single load below leaves it
  // alone.
  EXPECT_EQ(&keeper->GetGameObject().GetScene(), &world_.SurvivorsScene());
  world_.CreateScene("Next", Engine::LoadSceneMode::Single);
  EXPECT_EQ(Keeper::Instance(), keeper);
  EXPECT_TRUE(world_.CreateGameObject("Second").AddComponent<Keeper>().IsDestroyed());

  application.Quit();
  // After Quit the answer is none even though the instance still stands, so the test goes on
  // through the pointer it already holds.
  EXPECT_EQ(Keeper::Instance(), nullptr);
  keeper->GetGameObject().Destroy();
  EXPECT_EQ(Keeper::Instance(), nullptr) << "nothing is made during shutdown";
}

TEST_F(SingletonTest, TheRunWideSingletonIsServedFromTheProviderInForceWhenItLooksAServiceUp) {
  SingletonHost::Scope host({.world = &world_});
  // Made before the application has set any provider, as at the first scene's load.
  Jukebox& jukebox = world_.CreateGameObject("Jukebox").AddComponent<Jukebox>();
  EXPECT_EQ(jukebox.Playing(), nullptr);

  // Start-up replaces the provider: each lookup answers from the one set last, by that very object.
  for (const std::string name : {"the engine's", "the root's", "the chain's"}) {
    // A new Tune per round: the check compares shared pointers, so an equal name from another
    // object would not pass.
    const auto tune = std::make_shared<Tune>(Tune{name});
    CoreLogic::Container::ServiceCollection services;
    services.AddInstance(tune);
    CoreLogic::Container::GlobalServiceProvider::Setup(
        CoreLogic::Container::ServiceProvider::Build(services));
    EXPECT_EQ(jukebox.Playing(), tune) << name;
  }

  CoreLogic::Container::GlobalServiceProvider::Setup(nullptr);
  EXPECT_EQ(jukebox.Playing(), nullptr) << "an emptied slot serves nothing";
}

TEST_F(SingletonTest, ADontDestroySceneNodeKeepsItsObjectAndChildrenAcrossASceneLoad) {
  Engine::GameObject& kept = world_.CreateGameObject("Kept");
  // The component goes on the parent alone; the child is carried along through its transform
  // parent.
  Engine::GameObject& child = world_.CreateGameObject("Child", &kept.GetTransform());
  kept.AddComponent<ScenicLogic::Injection::DontDestroySceneNode>();
  const Engine::Handle<Engine::GameObject> keptHandle(kept);
  const Engine::Handle<Engine::GameObject> childHandle(child);
  // The control: an object without the component, which the same load destroys.
  const Engine::Handle<Engine::GameObject> plain(world_.CreateGameObject("Plain"));

  world_.CreateScene("Next", Engine::LoadSceneMode::Single);

  // Fatal, since the handle is dereferenced further down.
  ASSERT_TRUE(keptHandle.IsAlive());
  EXPECT_TRUE(childHandle.IsAlive());
  EXPECT_FALSE(plain.IsAlive());
  EXPECT_EQ(&keptHandle->GetScene(), &world_.SurvivorsScene());
}

}  // namespace
