/*
 * Checks when injectable components receive their services, by having small components write lines
 * to a shared journal that the tests read back. SetUp empties the journal and installs a provider
 * holding one Greeting before a test builds objects in its own world. Injection lines come from
 * InjectServices and hook lines from Awake or OnEnable, so the order of the lines is the order of
 * the calls. The tests cover objects built in a batch, components added one by one, an injection
 * that throws and a missing provider.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Container/ServiceProvider.h"
#include "Engine/World.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"
#include "ScenicLogic/Injection/InjectableSceneNode.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace {

using namespace TW::RH;
using CoreLogic::Container::GlobalServiceProvider;
using CoreLogic::Container::IServiceProvider;
using ScenicLogic::Injection::IInjectableComponent;
using ScenicLogic::Injection::InjectableSceneBehaviour;
using ScenicLogic::Injection::InjectableSceneNode;
using ScenicLogic::Injection::ScenicInjector;

// One list lives for the whole run and is shared by the tests, so SetUp has to clear it.
std::vector<std::string>& Journal() {
  static std::vector<std::string> lines;
  return lines;
}

struct Greeting {
  std::string text;
};
// Absent from SetUp's services, so Door's lookup of it comes back null and its line ends in " -".
struct NobodyRegistersThis {};

class Door final : public InjectableSceneBehaviour {
 public:
  void InjectServices(IServiceProvider& provider) override {
    // Invoke works out the services to fetch from Construct's parameters, one taken by value and
    // one by const reference.
    ScenicInjector::Invoke(provider, *this, &Door::Construct);
  }
  void Construct(std::shared_ptr<Greeting> greeting, const std::shared_ptr<NobodyRegistersThis>& unknown) {
    // A null Greeting is legal and reads "none": with SetUp's provider the line is "inject Door
    // hello -", without one "inject Door none -".
    Journal().push_back("inject Door " + (greeting ? greeting->text : "none") +
                        (unknown ? " unknown" : " -"));
  }
  void OnEnable() override { Journal().push_back("enable Door"); }

 protected:
  void OnAwake() override { Journal().push_back("awake Door"); }
};

// Injectable without the behaviour base: only a node on its object injects it.
class Lamp final : public Engine::Component, public IInjectableComponent {
 public:
  void InjectServices(IServiceProvider& provider) override {
    Journal().push_back(std::string("inject Lamp ") + (provider.GetService<Greeting>() ? "greeted" : "none"));
  }
  void Awake() override { Journal().push_back("awake Lamp"); }
};

// Injectable, but with nothing to take.
class Sparkle final : public InjectableSceneBehaviour {
 protected:
  void OnAwake() override { Journal().push_back("awake Sparkle"); }
};

class Refuses final : public InjectableSceneBehaviour {
 public:
  void InjectServices(IServiceProvider& /*provider*/) override {
    throw std::runtime_error("no door without a key");
  }
};

class Plain final : public Engine::Component {
 public:
  void Awake() override { Journal().push_back("awake Plain"); }
};

class InjectionTest : public testing::Test {
 protected:
  void SetUp() override {
    Journal().clear();
    CoreLogic::Container::ServiceCollection services;
    services.AddInstance(std::make_shared<Greeting>(Greeting{"hello"}));
    GlobalServiceProvider::Setup(CoreLogic::Container::ServiceProvider::Build(services));
  }
  void TearDown() override {
    // The global slot outlives the fixture, so it is emptied here rather than left set for the
    // next test.
    GlobalServiceProvider::Setup(nullptr);
    world_.Shutdown();
  }
  Engine::World world_;
};

TEST_F(InjectionTest, ANewObjectsInjectablesAreInjectedInComponentOrderBeforeTheirOtherHooks) {
  Engine::GameObject* built = nullptr;
  {
    // As a template builds it: every component in place before any hook runs, the node listed last.
    Engine::World::ActivationBatch batch(world_);
    built = &world_.CreateGameObject("Gate");
    built->AddComponent<Plain>();
    built->AddComponent<Door>();
    built->AddComponent<Sparkle>();
    built->AddComponent<Lamp>();
    built->AddComponent<InjectableSceneNode>();
  }
  // Door and Lamp are injected first, though Plain stands before them and the node comes last;
  // then the hooks run in component order. Sparkle overrides no InjectServices, so it leaves its
  // awake line alone.
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{"inject Door hello -", "inject Lamp greeted", "awake Plain",
                                      "awake Door", "enable Door", "awake Sparkle", "awake Lamp"}));
  const auto* node = built->GetComponent<InjectableSceneNode>();
  EXPECT_EQ(node->Provider(), GlobalServiceProvider::GetProvider());

  // Added at run time, a behaviour brings its node and is injected before its own hooks; a second one
  // is injected by the node already there, and nothing is injected twice.
  Journal().clear();
  // No batch is open here, so the hooks run within each AddComponent.
  auto& later = world_.CreateGameObject("Later");
  later.AddComponent<Door>();
  later.AddComponent<Door>();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"inject Door hello -", "awake Door", "enable Door",
                                                 "inject Door hello -", "awake Door", "enable Door"}));
  std::vector<InjectableSceneNode*> nodes;
  later.GetComponents(nodes);
  EXPECT_EQ(nodes.size(), 1u);
}

TEST_F(InjectionTest, AFailingInjectionReachesTheCallerAndStopsTheObjectsLaterInjections) {
  auto& object = world_.CreateGameObject("Locked");
  // Switched off first, so hooks and injection wait for SetActive(true), where the throw can be
  // caught with the three components in place.
  object.SetActive(false);
  object.AddComponent<Refuses>();
  object.AddComponent<Lamp>();
  object.AddComponent<InjectableSceneNode>();
  EXPECT_THROW(object.SetActive(true), std::runtime_error);
  // Lamp stands after Refuses, so the throw ends the pass before its turn.
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "inject Lamp greeted"), 0);
}

TEST_F(InjectionTest, WithoutAProviderEveryServiceIsNone) {
  GlobalServiceProvider::Setup(nullptr);
  // Door is still injected, with null for both services.
  world_.CreateGameObject("Early").AddComponent<Door>();
  EXPECT_EQ(Journal().front(), "inject Door none -");
}

}  // namespace
