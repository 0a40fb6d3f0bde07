// links: ScenicLogic Engine CoreLogic Common
// A reward list filled with a bundle of 300 prizes (150 materials, 150 pieces of equipment) on a panel
// that has no tiles yet, and refilled with another bundle of 300 once its tiles exist. Reports the
// allocations of the measured refills. Goals: a first fill under 2 ms, a refill under 0.5 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/Items/MaterialData.h"
#include "CoreLogic/Rewards/RewardItems.h"
#include "CountingAllocator.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Meta/StageReward/StageRewardPanel.h"
#include "ScenicLogic/ScenicComponents.h"

namespace {

using namespace TW::RH;

// A widget tree is built from this JSON, given an atlas of sprites, and filled with generated
// bundles through ShowReward. The first-fill benchmark makes a new panel for every iteration with
// the clock stopped; the refill benchmark keeps one panel, fills it twice before measuring, then
// alternates two bundles and counts allocations around the call. The panel's two fields refer to
// the children by name, so "content" and "template" must match in both places.
constexpr const char* kPanel = R"({"name": "Panel", "widgets": [{"type": "StageRewardPanel",
    "lootViewTemplate": "template", "parentContent": "content"}], "children": [
  {"name": "content"},
  {"name": "template", "active": false, "widgets": [{"type": "LootView"}, {"type": "ItemInfoButton"}], )"
                               R"("children": [
    {"name": "frameIcon", "children": [
      {"name": "background", "widgets": [{"type": "Image"}]}, {"name": "icon", "widgets": [{"type": )"
                               R"("Image"}]},
      {"name": "frame", "widgets": [{"type": "Image"}]}, {"name": "badge", "widgets": [{"type": "Image"}]},
      {"name": "text", "widgets": [{"type": "Text"}]}]},
    {"name": "bigIcon", "active": false, "children": [
      {"name": "icon", "widgets": [{"type": "Image"}]}, {"name": "text", "widgets": [{"type": )"
                               R"("Text"}]}]}]}]})";

// Salts 0 and 1 give the same names in the same order, but shift every amount, kind and rarity by
// one step. Amounts run from 3 to 22: material m0 has 3 with salt 0 and 4 with salt 1, while m19
// goes from 22 back to 3. The salt must not be negative, or the remainders could be too.
std::shared_ptr<CoreLogic::Rewards::RewardItems> Bundle(int salt) {
  auto bundle = std::make_shared<CoreLogic::Rewards::RewardItems>();
  for (int i = 0; i < 150; ++i) {
    auto material = std::make_shared<CoreLogic::Items::MaterialData>("m" + std::to_string(i), "");
    bundle->AddMaterials(material, 3 + (i + salt) % 20);
    auto equipment = std::make_shared<CoreLogic::Equipment::EquipmentData>();
    equipment->name_ = "e" + std::to_string(i);
    equipment->kind_ = static_cast<CoreLogic::Equipment::EquipmentType>((i + salt) % 4);
    equipment->Rarity = static_cast<CoreLogic::Equipment::Rarity>((i + salt) % 7);
    bundle->AddEquipment(equipment);
  }
  return bundle;
}

std::shared_ptr<ScenicLogic::GameResources::AtlasSpritesResource> Atlas() {
  auto atlas = std::make_shared<ScenicLogic::GameResources::AtlasSpritesResource>();
  // Seven ids, as many as the rarity values Bundle cycles through, then three frames. An id maps
  // to a path under Items, so Rare becomes Items/Rare.
  for (const char* id : {"Common", "Uncommon", "Rare", "Epic", "EnchantedEpic", "Legendary",
                         "EnchantedLegendary", "Frame_Simple", "Frame_Epic", "Frame_Legendary"})
    atlas->spriteContainer.push_back({id, std::string("Items/") + id});
  return atlas;
}

// The tree is owned by root, and panel is a plain pointer to a widget in it, valid only while root
// lives. Initialize runs in the constructor, so the atlas is set before a benchmark calls
// ShowReward.
struct Panel {
  Panel() : root(Engine::Ui::BuildElement(nlohmann::json::parse(kPanel), ScenicLogic::WidgetTypes())) {
    panel = root->Get<ScenicLogic::Meta::StageReward::StageRewardPanel>();
    panel->Initialize(Atlas());
  }
  std::unique_ptr<Engine::Ui::Element> root;
  ScenicLogic::Meta::StageReward::StageRewardPanel* panel = nullptr;
};

void BM_RewardListFirstFill(benchmark::State& state) {
  const auto bundle = Bundle(0);
  for (auto _ : state) {
    state.PauseTiming();
    auto fresh = std::make_unique<Panel>();
    state.ResumeTiming();
    fresh->panel->ShowReward(bundle, false);
    state.PauseTiming();
    // Destroyed by hand while the clock is stopped; left to the end of the scope, tearing down the
    // tree would count as fill time.
    fresh.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RewardListFirstFill)->Unit(benchmark::kMicrosecond);

void BM_RewardListRefill(benchmark::State& state) {
  const auto first = Bundle(0);
  const auto second = Bundle(1);
  Panel panel;
  // Both bundles are shown once before the loop, so the tiles exist and first-time work for either
  // bundle stays out of the measured allocations.
  panel.panel->ShowReward(first, false);
  panel.panel->ShowReward(second, false);
  int64_t allocated = 0;
  int64_t refills = 0;
  bool flip = false;
  for (auto _ : state) {
    const int64_t before = allocations;
    panel.panel->ShowReward(flip ? first : second, false);
    allocated += allocations - before;
    ++refills;
    flip = !flip;
  }
  // The cast keeps fractions, so 3 allocations over 2 refills report 1.5, and a run without
  // iterations reports 0 instead of dividing by zero.
  state.counters["allocations_per_refill"] = refills ? static_cast<double>(allocated) / refills : 0.0;
}
BENCHMARK(BM_RewardListRefill)->Unit(benchmark::kMicrosecond);

}  // namespace
