// links: Engine EngineTesting
// The cost of one frame of the loop with 10,000 components, against a bare loop of virtual calls.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"

namespace {

using namespace TW::RH::Engine;

constexpr int kComponents = 10'000;

class EmptyUpdate : public Component {
 public:
  void Update() override {}
};

class EmptyEveryPhase : public Component {
 public:
  void FixedUpdate() override {}
  void Update() override {}
  void LateUpdate() override {}
};

// Overrides only what runs once; costs nothing per frame.
class NoFrameHooks : public Component {
 public:
  void Start() override {}
};

template <class T>
void BM_Frame(benchmark::State& state) {
  World world;
  TestLoop loop(world);
  const int perObject = static_cast<int>(state.range(0));
  for (int i = 0; i < kComponents / perObject; ++i) {
    GameObject& object = world.CreateGameObject("o");
    for (int j = 0; j < perObject; ++j) object.AddComponent<T>();
  }
  loop.Step();  // runs every Start
  for (auto _ : state) loop.Step();
  state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_Frame<EmptyUpdate>)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame<EmptyEveryPhase>)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame<NoFrameHooks>)->Arg(1)->Unit(benchmark::kMicrosecond);

// Pooling-like churn: every frame 100 of the 10,000 objects are destroyed and 100 made anew.
void BM_FrameWithChurn(benchmark::State& state) {
  World world;
  TestLoop loop(world);
  std::vector<Handle<GameObject>> objects;
  for (int i = 0; i < kComponents; ++i) {
    GameObject& object = world.CreateGameObject("o");
    object.AddComponent<EmptyUpdate>();
    objects.emplace_back(object);
  }
  loop.Step();
  size_t next = 0;
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i, next = (next + 1) % objects.size()) {
      if (GameObject* old = objects[next].Get()) old->Destroy();
      GameObject& object = world.CreateGameObject("o");
      object.AddComponent<EmptyUpdate>();
      objects[next] = Handle<GameObject>(object);
    }
    loop.Step();
  }
  state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_FrameWithChurn)->Unit(benchmark::kMicrosecond);

// The floor: one virtual call per component through a plain vector, nothing else.
struct Updatable {
  virtual ~Updatable() = default;
  virtual void Update() = 0;
};
struct EmptyUpdatable : Updatable {
  void Update() override {}
};

void BM_BareVirtualLoop(benchmark::State& state) {
  std::vector<std::unique_ptr<Updatable>> items;
  for (int i = 0; i < kComponents; ++i) items.push_back(std::make_unique<EmptyUpdatable>());
  std::vector<Updatable*> list;
  for (auto& item : items) list.push_back(item.get());
  for (auto _ : state) {
    for (Updatable* item : list) {
      // Hides the object's type, so that the call stays virtual.
      benchmark::DoNotOptimize(item);
      item->Update();
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_BareVirtualLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
