// links: ScenicLogic Engine CoreLogic Common EngineTesting
// The fusion window's grid filled with 500 items (100 of one definition, 400 of others), then a first
// choice among the 100, which blocks the 400 cells and starts a pulse on the other 99 of its kind; and the
// same grid refilled once its cells exist. Reports the allocations of the measured refills. Goals: fill
// plus marks under 2 ms, a refill with no allocation.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Container/ServiceProvider.h"
#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/Equipment/EquipmentItemInfo.h"
#include "CountingAllocator.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/UiTemplate.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "EquipmentStock.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Meta/Inventory/FusionSlotContent.h"
#include "ScenicLogic/ScenicComponents.h"

namespace {

using namespace TW::RH;
using CoreLogic::Equipment::EquipmentItemInfo;

constexpr const char* kGrid = R"({"name": "grid", "rect": {"size": [880, 300]}, "widgets": [
  {"type": "FusionSlotContent", "slotTemplate": "template", "parentContent": "Viewport/Content"}], )"
                              R"("children": [
  {"name": "template", "active": false, "widgets": [{"type": "Image"}, {"type": "Button"},
    {"type": "ItemFusionSlot", "button": "", "badges": "", "fusionNotification": ""}], "children": [
    {"name": "background", "widgets": [{"type": "Image"}]}, {"name": "icon", "widgets": [{"type": "Image"}]},
    {"name": "frame", "widgets": [{"type": "Image"}]}, {"name": "descriptionLabel", "widgets": [{"type": )"
                              R"("Text"}]},
    {"name": "select", "active": false}, {"name": "block", "active": false}]},
  {"name": "Viewport", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, "children": [
    {"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 0]},
     "widgets": [{"type": "GridLayoutGroup", "padding": [12, 12, 12, 12], "spacing": [12, 12],
                  "constraint": "FixedColumnCount", "constraintCount": 5}]}]}]})";

std::vector<EquipmentItemInfo> Items() {
  return Bench::EquipmentStock(500);
}

// The tween manager the pulses run on, for the grid's life.
struct Services {
  Services() {
    loop.AddService(tweens);
    CoreLogic::Container::ServiceCollection services;
    services.AddInstance(tweens);
    CoreLogic::Container::GlobalServiceProvider::Setup(
        CoreLogic::Container::ServiceProvider::Build(services));
  }
  ~Services() {
    tweens->KillAll();
    CoreLogic::Container::GlobalServiceProvider::Setup(nullptr);
  }
  Engine::World world;
  Engine::TestLoop loop{world};
  std::shared_ptr<Engine::Tween::TweenManager> tweens =
      std::make_shared<Engine::Tween::TweenManager>(loop.GetTime());
};

struct Grid {
  Grid() : root(Engine::Ui::BuildElement(nlohmann::json::parse(kGrid), ScenicLogic::WidgetTypes())) {
    content = root->Get<ScenicLogic::Meta::Inventory::FusionSlotContent>();
    content->Inject(std::make_shared<ScenicLogic::GameResources::AtlasSpritesResource>());
  }
  std::unique_ptr<Engine::Ui::Element> root;
  ScenicLogic::Meta::Inventory::FusionSlotContent* content = nullptr;
};

void BM_FusionGridFillAndFirstChoice(benchmark::State& state) {
  Services services;
  const auto items = Items();
  // Item 0's definition is every fifth item: 100 of them.
  const std::vector<EquipmentItemInfo> chosen = {items[0]};
  for (auto _ : state) {
    state.PauseTiming();
    auto fresh = std::make_unique<Grid>();
    state.ResumeTiming();
    fresh->content->DisplayItems(items);
    fresh->content->DisplayState(chosen);
    state.PauseTiming();
    services.tweens->KillAll();
    fresh.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FusionGridFillAndFirstChoice)->Unit(benchmark::kMicrosecond);

void BM_FusionGridRefill(benchmark::State& state) {
  Services services;
  const auto items = Items();
  Grid grid;
  grid.content->DisplayItems(items);
  grid.content->DisplayItems(items);
  int64_t allocated = 0;
  int64_t refills = 0;
  for (auto _ : state) {
    const int64_t before = allocations;
    grid.content->DisplayItems(items);
    allocated += allocations - before;
    ++refills;
  }
  state.counters["allocations_per_refill"] = refills ? static_cast<double>(allocated) / refills : 0.0;
}
BENCHMARK(BM_FusionGridRefill)->Unit(benchmark::kMicrosecond);

}  // namespace
