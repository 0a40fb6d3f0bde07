/*
 * Checks the two stages of destruction: an object counts as gone as soon as Destroy is called,
 * while its memory stays until the end of the frame. Handles, lookups and the event bus must all
 * follow the first stage, and a weak pointer watches the second.
 */
#include <gtest/gtest.h>

#include "Common/Events/EventManager.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "Probe.h"

namespace TW::RH::Engine::Tests {
namespace {

TEST(HandleTest, DestroyedObjectReadsAsNoneAtOnceAndIsFreedAtTheEndOfTheFrame) {
  World world;
  TestLoop loop(world);
  Trace trace;
  GameObject& object = world.CreateGameObject("o");
  GameObject& child = world.CreateGameObject("child", &object.GetTransform());
  Probe& probe = child.AddComponent<Probe>(trace, "a");
  const Handle<GameObject> objectHandle(object);
  const Handle<Probe> probeHandle(probe);
  // Watches the memory itself, unlike the handles: it expires when the probe is freed, not when it
  // is destroyed.
  const std::weak_ptr<Object> memory = probe.weak_from_this();
  ASSERT_EQ(probeHandle.Get(), &probe);

  object.Destroy();

  EXPECT_FALSE(objectHandle);
  EXPECT_EQ(probeHandle.Get(), nullptr);
  EXPECT_EQ(probeHandle.Lock(), nullptr);
  EXPECT_TRUE(probe.IsDestroyed());
  // Destroying the parent marks the whole tree below it, so the child and its probe read as
  // destroyed though Destroy was called on neither.
  EXPECT_TRUE(child.IsDestroyed());
  EXPECT_EQ(world.FindObjectOfType<Probe>(true), nullptr);
  EXPECT_EQ(child.GetComponent<Probe>(), nullptr);
  EXPECT_FALSE(memory.expired()) << "freed before the end of the frame";

  loop.Step();
  EXPECT_TRUE(memory.expired());
  EXPECT_TRUE(world.ActiveScene().RootGameObjects().empty());
  EXPECT_FALSE(probeHandle);
}

TEST(HandleTest, DestroyedComponentLeavesItsObjectAlive) {
  World world;
  TestLoop loop(world);
  Trace trace;
  GameObject& object = world.CreateGameObject("o");
  Probe& probe = object.AddComponent<Probe>(trace, "a");
  const Handle<Probe> handle(probe);
  probe.Destroy();
  // An object keeps its Transform for life: this call has no effect, and the Transform is the one
  // component left after the frame.
  object.GetTransform().Destroy();
  loop.Step();
  EXPECT_FALSE(handle);
  EXPECT_EQ(object.Components().size(), 1u);
  EXPECT_EQ(object.GetComponent<Transform>(), &object.GetTransform());
  EXPECT_EQ(Handle<GameObject>(object).Get(), &object);
}

TEST(HandleTest, EmptyHandleIsNone) {
  const Handle<GameObject> empty;
  const Handle<GameObject> fromNull(static_cast<GameObject*>(nullptr));
  EXPECT_FALSE(empty);
  EXPECT_EQ(fromNull.Get(), nullptr);
}

struct PingEvent {
  using event_tag = CoreLogic::Events::IEvent;
  int value = 0;
};

class Listener : public Component {
 public:
  explicit Listener(CoreLogic::Events::EventManager& bus) : bus_(bus) {}
  // Subscribes without ever unsubscribing; the tests rely on the bus to drop a listener once it is
  // destroyed.
  void Awake() override { bus_.SubscribeTo<&Listener::OnPing>(this); }
  void OnPing(const PingEvent& e) { received.push_back(e.value); }
  std::vector<int> received;

 private:
  CoreLogic::Events::EventManager& bus_;
};

TEST(HandleTest, TheBusStopsDeliveringTheMomentAnObjectIsDestroyed) {
  CoreLogic::Events::EventManager bus;
  World world;
  TestLoop loop(world);
  GameObject& object = world.CreateGameObject("o");
  Listener& listener = object.AddComponent<Listener>(bus);
  bus.PushEvent(PingEvent{1});
  object.Destroy();
  bus.PushEvent(PingEvent{2});
  // Reading the listener is still valid before the Step that frees it. Event 2 came after Destroy
  // and is missing.
  EXPECT_EQ(listener.received, (std::vector<int>{1}));
  loop.Step();
  bus.PushEvent(PingEvent{3});  // after the memory is gone
}

}  // namespace
}  // namespace TW::RH::Engine::Tests
