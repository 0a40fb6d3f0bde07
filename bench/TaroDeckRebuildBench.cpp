// links: ScenicLogic Engine CoreLogic Common
// The tarot deck of the inventory window, as content authors it, rebuilt with 200 collected cards: every
// card and empty cell made anew from the card template, and the old ones freed at the end of the frame.
// Goal: under 4 ms a rebuild. (That every change of a frame makes a single rebuild is a test of the deck.)
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/Equipment/EquipmentState.h"
#include "CoreLogic/TaroCards/TaroCardsManager.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/ScenicComponents.h"
#include "ScenicLogic/TaroCards/TaroCardsDeckView.h"

namespace {

using namespace TW::RH;

// The deck's node of the inventory window's template.
nlohmann::json DeckTemplate() {
  std::ifstream file(std::string(RH_BENCH_CONTENT_DIR) + "/Windows/InventoryBattleWindow.json");
  const nlohmann::json window = nlohmann::json::parse(file);
  std::function<const nlohmann::json*(const nlohmann::json&)> find =
      [&](const nlohmann::json& node) -> const nlohmann::json* {
    if (node.value("name", std::string()) == "deck") return &node;
    if (const auto children = node.find("children"); children != node.end())
      for (const auto& child : *children)
        if (const auto* found = find(child)) return found;
    return nullptr;
  };
  const nlohmann::json* deck = find(window);
  return deck ? *deck : nlohmann::json::object();
}

CoreLogic::TaroCards::TaroDeck Cards(int count) {
  CoreLogic::TaroCards::TaroDeck deck;
  std::vector<std::shared_ptr<const CoreLogic::Equipment::EquipmentData>> kinds;
  for (int rarity : {0, 2, 3}) {
    auto data = std::make_shared<CoreLogic::Equipment::EquipmentData>();
    data->id_ = "taro_bench_" + std::to_string(rarity);
    data->name_ = data->id_;
    data->Rarity = static_cast<CoreLogic::Equipment::Rarity>(rarity);
    kinds.push_back(std::move(data));
  }
  for (int i = 0; i < count; ++i) {
    auto state = std::make_shared<CoreLogic::Equipment::EquipmentState>();
    const auto& data = kinds[static_cast<size_t>(i % 3)];
    state->ID = data->id_;
    state->UniqueID = "u" + std::to_string(i);
    CoreLogic::TaroCards::TaroCardItemInfo info;
    info.UpgradeData = ScenicLogic::TaroCards::TaroUpgradeData{
        static_cast<ScenicLogic::TaroCards::TaroCardRareness>(data->Rarity), 3, 1000};
    deck.emplace_back(CoreLogic::Equipment::EquipmentItemInfo{data, std::move(state)}, std::move(info));
  }
  return deck;
}

void BM_TaroDeckRebuild200(benchmark::State& state) {
  Engine::Ui::UiSystem ui;
  ui.SetScreen({1280, 720});
  Engine::Ui::Element& root =
      ui.AddRoot(Engine::Ui::BuildElement(DeckTemplate(), ScenicLogic::WidgetTypes()));
  auto* deck = root.Get<ScenicLogic::TaroCards::TaroCardsDeckView>();
  if (deck == nullptr) {
    state.SkipWithError("no deck in the inventory window's template");
    return;
  }
  deck->Show(nullptr);
  const auto cards = Cards(200);
  for (auto _ : state) {
    deck->RefreshCards({}, cards);
    ui.EndFrame();
  }
  state.counters["cards"] = static_cast<double>(deck->CollectedCardsButtons().size());
}
BENCHMARK(BM_TaroDeckRebuild200)->Unit(benchmark::kMicrosecond);

}  // namespace
