// links: ScenicLogic Engine CoreLogic Common
// The inventory's lists filled with 500 pieces of equipment and 50 materials: what an opening fills at once
// (the slots in view and a view below, the rest coming on later frames), the whole first filling, which
// makes every slot, and a refill of slots that exist, with the allocations a refill makes; and a frame of
// the filled lists scrolling in their masked view, laid out and painted. Goals: the opening's fill under
// 2 ms, the whole first filling under 16 ms, a refill under 4 ms, a scrolling frame under 1 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/Equipment/EquipmentItemInfo.h"
#include "CoreLogic/Inventory/InventoryItem.h"
#include "CountingAllocator.h"
#include "Engine/Rendering/UiDrawList.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/ScrollArea.h"
#include "Engine/Ui/UiPainter.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/Ui/UiTemplate.h"
#include "EquipmentStock.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Meta/Inventory/SlotContent.h"
#include "ScenicLogic/ScenicComponents.h"

namespace {

using namespace TW::RH;
using ScenicLogic::Meta::UI::Screens::InventoryScreen::InventoryItemInfo;

// A section as the window stacks it in its scroll view: a hidden slot template and the grid its copies
// fill, as tall as its cells.
nlohmann::json Section(std::string_view name, nlohmann::json slot) {
  auto section = nlohmann::json::parse(R"({
   "widgets": [{"type": "SlotContent", "slotTemplate": "template", "parentContent": "content"}],
   "children": [
    {"name": "template", "active": false, "widgets": [{"type": "Image"}, {"type": "Button"}],
     "children": [{"name": "background", "widgets": [{"type": "Image"}]},
                  {"name": "icon", "widgets": [{"type": "Image"}]},
                  {"name": "frame", "widgets": [{"type": "Image"}]},
                  {"name": "descriptionLabel", "widgets": [{"type": "Text"}]}]},
    {"name": "content", "rect": {"size": [640, 110]},
     "widgets": [{"type": "GridLayoutGroup", "cellSize": [110, 110], "spacing": [12, 12],
                  "constraint": "FixedColumnCount", "constraintCount": 5},
                 {"type": "ContentSizeFitter", "fitHeight": true}]}]})");
  section["name"] = name;
  section["children"][0]["widgets"].push_back(std::move(slot));
  return section;
}

// The equipment's section above the materials' in one masked scroll view.
nlohmann::json ListsTemplate() {
  auto lists = nlohmann::json::parse(R"({"name": "lists", "rect": {"size": [660, 600]},
 "widgets": [{"type": "NestedScrollView", "content": "Viewport/Content", "viewport": "Viewport",
              "horizontal": false, "vertical": true}],
 "children": [{"name": "Viewport", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
  "widgets": [{"type": "Mask"}],
  "children": [{"name": "Content",
   "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 0]},
   "widgets": [{"type": "VerticalLayoutGroup", "spacing": 18, "controlWidth": true, "controlHeight": true,
                "expandWidth": true}, {"type": "ContentSizeFitter", "fitHeight": true}],
   "children": []}]}]})");
  auto& sections = lists["children"][0]["children"][0]["children"];
  sections.push_back(Section("equipment", {{"type", "ItemEquipmentSlot"},
                                           {"button", ""},
                                           {"badges", ""},
                                           {"notificationEquip", ""},
                                           {"notificationUpgrade", ""}}));
  sections.push_back(Section("materials", {{"type", "ItemSlot"}, {"button", ""}, {"badges", ""}}));
  return lists;
}

struct Stock {
  Stock() {
    for (auto& item : Bench::EquipmentStock(500)) equipment.emplace_back(std::move(item));
    for (int i = 0; i < 50; ++i) {
      auto data = std::make_shared<CoreLogic::Items::MaterialData>("material_" + std::to_string(i), "");
      auto state = std::make_shared<CoreLogic::Inventory::MaterialState>();
      state->Quantity = 1 + i;
      materials.emplace_back(CoreLogic::Inventory::MaterialItemInfo{std::move(data), std::move(state)});
    }
  }
  std::vector<InventoryItemInfo> equipment;
  std::vector<InventoryItemInfo> materials;
};

struct Lists {
  Lists() : root(Engine::Ui::BuildElement(ListsTemplate(), ScenicLogic::WidgetTypes())) {
    equipment = root->Find("Viewport/Content/equipment")->Get<ScenicLogic::Meta::Inventory::SlotContent>();
    materials = root->Find("Viewport/Content/materials")->Get<ScenicLogic::Meta::Inventory::SlotContent>();
    const auto atlas = std::make_shared<ScenicLogic::GameResources::AtlasSpritesResource>();
    equipment->Inject(atlas);
    materials->Inject(atlas);
  }
  // What an opening does at once.
  void Fill(const Stock& stock) const {
    equipment->DisplayItems(stock.equipment);
    materials->DisplayItems(stock.materials);
  }
  // With the slots that would come on later frames made now.
  void FillWhole(const Stock& stock) const {
    Fill(stock);
    equipment->FinishFill();
    materials->FinishFill();
  }
  std::unique_ptr<Engine::Ui::Element> root;
  ScenicLogic::Meta::Inventory::SlotContent* equipment = nullptr;
  ScenicLogic::Meta::Inventory::SlotContent* materials = nullptr;
};

// `whole`: every slot made at once, not only those of the view.
void MeasureFirstFill(benchmark::State& state, bool whole) {
  const Stock stock;
  size_t made = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto fresh = std::make_unique<Lists>();
    state.ResumeTiming();
    if (whole) {
      fresh->FillWhole(stock);
    } else {
      fresh->Fill(stock);
    }
    state.PauseTiming();
    made = fresh->equipment->Slots().size() + fresh->materials->Slots().size();
    fresh.reset();
    state.ResumeTiming();
  }
  state.counters["slots_made"] = static_cast<double>(made);
}

void BM_InventoryListsOpeningFill(benchmark::State& state) {
  MeasureFirstFill(state, false);
}
BENCHMARK(BM_InventoryListsOpeningFill)->Unit(benchmark::kMicrosecond);

void BM_InventoryListsFirstFill(benchmark::State& state) {
  MeasureFirstFill(state, true);
}
BENCHMARK(BM_InventoryListsFirstFill)->Unit(benchmark::kMicrosecond);

void BM_InventoryListsRefill(benchmark::State& state) {
  const Stock stock;
  Lists lists;
  lists.FillWhole(stock);
  lists.Fill(stock);
  int64_t allocated = 0;
  int64_t refills = 0;
  for (auto _ : state) {
    const int64_t before = allocations;
    lists.Fill(stock);
    allocated += allocations - before;
    ++refills;
  }
  state.counters["allocations_per_refill"] = refills ? static_cast<double>(allocated) / refills : 0.0;
}
BENCHMARK(BM_InventoryListsRefill)->Unit(benchmark::kMicrosecond);

void BM_InventoryListsScrollFrame(benchmark::State& state) {
  const Stock stock;
  Engine::Ui::UiSystem ui;
  ui.SetScreen({1280, 720});
  Lists lists;
  lists.FillWhole(stock);
  Engine::Ui::Element& root = ui.AddRoot(std::move(lists.root));
  auto* scroll = root.Get<Engine::Ui::ScrollArea>();
  Engine::Rendering::UiDrawList paint;
  int64_t frame = 0;
  for (auto _ : state) {
    ++frame;
    const float t = static_cast<float>(frame % 600) / 600.0f;
    scroll->SetVerticalNormalizedPosition(t < 0.5f ? 1.0f - 2.0f * t : 2.0f * t - 1.0f);
    ui.Tick(1.0f / 60.0f);
    paint.Clear();
    Engine::Ui::PaintUi(ui, nullptr, paint);
    benchmark::DoNotOptimize(paint.commands.data());
  }
  state.counters["commands"] = static_cast<double>(paint.commands.size());
}
BENCHMARK(BM_InventoryListsScrollFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
