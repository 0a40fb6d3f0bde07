// links: ScenicLogic Engine CoreLogic Common
// The battle pass track of the packed window filled with a season of 100 levels on both rows: the first
// fill, which makes 99 cells per row from the row's first one, against a refill of rows whose cells
// exist. Every reward's icon is found in the icon table. Goal: a first fill under 4 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/BattlePass/BattlePassReward.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/BattlePass/BattlePassRewardRows.h"
#include "ScenicLogic/GameResources/CommonResources.h"
#include "ScenicLogic/ScenicComponents.h"

namespace {

using namespace TW::RH;
namespace BP = ScenicLogic::Battle::UI::WindowManagement::Windows::BattlePass;

constexpr int kLevels = 100;
constexpr const char* kContent = "Panel/track/Viewport/Content";

std::vector<std::shared_ptr<BP::Reward>> Season(const char* icon) {
  std::vector<std::shared_ptr<BP::Reward>> rewards;
  for (int level = 0; level < kLevels; ++level) {
    auto row = std::make_shared<CoreLogic::BattlePass::BattlePassProgressionRewardData>();
    row->_level = level;
    row->_icon = icon;
    rewards.push_back(std::make_shared<BP::Reward>(row, nullptr, level));
  }
  return rewards;
}

struct Track {
  Track() {
    static const Engine::Ui::WidgetRegistry registry = ScenicLogic::WidgetTypes();
    view = Engine::Ui::LoadTemplate(
        std::filesystem::path(RH_BENCH_CONTENT_DIR) / "Windows" / "BattlePassWindow.json", registry);
    icons.items = {{"icon_soft", "Rewards/Soft"}, {"icon_hard", "Rewards/Hard"}};
    const std::string content = kContent;
    rows = std::make_unique<BP::RewardsController>(
        view->Find(content + "/Premium"), view->Find(content + "/Free"),
        BP::RewardRowServices{nullptr, nullptr, nullptr, &icons, nullptr});
  }
  std::unique_ptr<Engine::Ui::Element> view;
  ScenicLogic::GameResources::IconsResources icons;
  std::unique_ptr<BP::RewardsController> rows;
};

void BM_BattlePassTrackFirstFill(benchmark::State& state) {
  const auto free = Season("icon_soft");
  const auto premium = Season("icon_hard");
  for (auto _ : state) {
    state.PauseTiming();
    auto fresh = std::make_unique<Track>();
    state.ResumeTiming();
    fresh->rows->Set(free, premium);
    state.PauseTiming();
    fresh.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BattlePassTrackFirstFill)->Unit(benchmark::kMicrosecond);

void BM_BattlePassTrackRefill(benchmark::State& state) {
  const auto free = Season("icon_soft");
  const auto premium = Season("icon_hard");
  Track track;
  track.rows->Set(free, premium);
  for (auto _ : state) track.rows->Set(free, premium);
}
BENCHMARK(BM_BattlePassTrackRefill)->Unit(benchmark::kMicrosecond);

}  // namespace
