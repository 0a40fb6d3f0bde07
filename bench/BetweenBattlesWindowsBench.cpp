// links: bench_played_game
// The windows a player opens between fights, in chapter_1's first stage on the packed content, headless:
// each opened as the player opens it and drawn (the frame loop and the draw lists, as main() runs them),
// one row of the table per window, each on a game of its own. "Opens" is the press or request and the
// frames up to the first one that draws the window: a window's content loads complete a frame after the
// request, so an opening spans a frame or two; the worst of them is counted beside it, and the game's first
// opening of the window (its template read and built for the first time) too. "FrameWithWindowOpen" is a
// played frame with the window on screen. Last, the shop with every section filled (6 chest slots, 4
// premium chests with two buttons each, 6 coin packs, 3 crystal lines, 20 offers, 2 special packs), the
// packed content widened to that in a copy; the slots each section shows are counted.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "CoreLogic/Advertisement/TypeReward.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Characters/Progression.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HubPlay.h"
#include "PlayedGame.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "TempDir.h"
#include "TestPaths.h"
#include "WindowCatalog.h"

namespace {

using namespace TW::RH;
namespace fs = std::filesystem;
namespace Types = ScenicLogic::Battle::Types;

const std::string kInventoryButton = "BattleHud/InventoryButton";
const std::string kInventory = "BattleWindows/InventoryBattleWindow/Panel";
const std::string kTaroDeck = "BattleWindows/InventoryBattleWindow/Panel/taroCards/deck/root";

// Every section of the shop opens from this level on.
constexpr int32_t kShopLevel = 5;

struct WindowCase {
  const char* name;
  // From the stage, what the player does first; nothing for most.
  std::function<void(Bench::PlayedGame&)> before;
  // The request: a press, or the request the window's button or place sends.
  std::function<void(Bench::PlayedGame&)> open;
  // The window shows.
  std::function<bool(Bench::PlayedGame&)> shown;
  // The player closes it.
  std::function<void(Bench::PlayedGame&)> close;
};

// A battle window by its name: on screen, as the window manager's shown one.
std::function<bool(Bench::PlayedGame&)> Shown(std::string_view windowName) {
  return [path = "BattleWindows/" + std::string(windowName)](Bench::PlayedGame& game) {
    auto* window = game.ActiveWindow();
    return window != nullptr && window->IsShown() && game.Up(path);
  };
}
std::function<void(Bench::PlayedGame&)> Request(std::function<std::shared_ptr<Types::IWindowData>()> data) {
  return [data = std::move(data)](Bench::PlayedGame& game) { game.RequestWindow(data()); };
}
std::function<void(Bench::PlayedGame&)> Press(std::string path) {
  return [path = std::move(path)](Bench::PlayedGame& game) {
    if (!game.Click(path)) throw std::runtime_error("nothing took the press on " + path);
  };
}
void CloseWindow(Bench::PlayedGame& game) {
  game.CloseActiveWindow();
}

// The inventory, from the HUD's bag, for the panels inside it.
void OpenInventory(Bench::PlayedGame& game) {
  if (game.Up(kInventory)) return;
  if (!game.Click(kInventoryButton)) throw std::runtime_error("the HUD's bag takes no press");
  if (!game.FramesUntil([&game] { return game.Up(kInventory); }))
    throw std::runtime_error("the inventory never opened");
  game.Frame();
  game.Frame();
}

template <class Data>
std::shared_ptr<Types::IWindowData> Make() {
  return std::make_shared<Data>();
}

const std::array<WindowCase, 10>& Cases() {
  static const std::array<WindowCase, 10> cases = {{
      {"Inventory", nullptr, Press(kInventoryButton), Shown(Types::InventoryData::kWindowName), CloseWindow},
      {"Fusion", nullptr, Request(Make<Types::FusionWindowData>), Shown(Types::FusionWindowData::kWindowName),
       CloseWindow},
      {"HeroSelection", OpenInventory, Press(kInventory + "/equipmentLayout/heroesButton"),
       [](Bench::PlayedGame& game) { return game.Up("BattleWindows/InventoryBattleWindow/heroSelection"); },
       [](Bench::PlayedGame& game) { game.PressBack(); }},
      {"TarotDeck", OpenInventory, Press(kInventory + "/taroCards/taroCardsButton"),
       [](Bench::PlayedGame& game) { return game.Up(kTaroDeck); },
       [](Bench::PlayedGame& game) { (void)game.Click(kTaroDeck + "/closeButton"); }},
      {"Talents", nullptr, Request(Make<Types::TalentsWindowData>),
       Shown(Types::TalentsWindowData::kWindowName), CloseWindow},
      {"Wheel", nullptr, Request(Make<Types::FortuneTellerWindowData>),
       Shown(Types::FortuneTellerWindowData::kWindowName), CloseWindow},
      {"Shop", nullptr, Press("BattleHud/Menu/ShopButton"), Shown(Types::LootBoxWindowData::kWindowName),
       CloseWindow},
      {"Offer", nullptr,
       Request([] { return std::make_shared<Types::StarterPackBattleWindowData>("starter_pack", false); }),
       Shown(Types::StarterPackBattleWindowData::kWindowName), CloseWindow},
      {"FreeCrystals", nullptr, Request([] {
         return std::make_shared<Types::FreeHardCurrencyWindowData>(
             CoreLogic::Advertisement::TypeReward::Hard, 30);
       }),
       Shown(Types::FreeHardCurrencyWindowData::kWindowName), CloseWindow},
      {"DailyRewards", nullptr, Request([] { return Types::DailyRewardsStartWindowData::Default(); }),
       Shown(Types::DailyRewardsStartWindowData::kWindowName), CloseWindow},
  }};
  return cases;
}

// The packed content with the shop's every section filled, in a folder of its own: the packs' slots and
// offer templates of the shop window copied under new ids, and every definition row that names a copied
// pack copied with them.
class FilledShopContent {
 public:
  FilledShopContent() : dir_("filled-shop") {
    fs::copy(Tests::ContentDir(), Folder(), fs::copy_options::recursive);
    auto definitions = Read("Definitions/Definitions.json");
    auto window = Read("Windows/LootBoxShopWindow.json");
    auto store = Read("Settings/LocalStore.json");
    const auto copy = [&](const std::string& from, const std::string& to) {
      for (auto& container : definitions["container"]) CopyRows(container, from, to);
      CopySlot(window, from, to);
      CopyPrice(store["prices"], from, to);
    };
    for (int i = 3; i <= 6; ++i) copy(i % 2 == 1 ? "chest_1" : "chest_2", "chest_" + std::to_string(i));
    for (int i = 3; i <= 6; ++i) copy(i % 2 == 1 ? "coins_small" : "coins_big", "coins_" + std::to_string(i));
    copy("daily_special", "daily_special_2");
    for (int i = 3; i <= 20; ++i) copy("hunter_pack", "offer_pack_" + std::to_string(i));
    Write("Definitions/Definitions.json", definitions);
    Write("Windows/LootBoxShopWindow.json", window);
    Write("Settings/LocalStore.json", store);
  }
  [[nodiscard]] fs::path Folder() const { return dir_.Path() / "content"; }

 private:
  // In every list of a definitions record, each row that names `from` is copied naming `to`.
  static void CopyRows(nlohmann::ordered_json& node, const std::string& from, const std::string& to) {
    if (node.is_object()) {
      for (auto& [key, value] : node.items()) CopyRows(value, from, to);
      return;
    }
    if (!node.is_array()) return;
    const size_t rows = node.size();
    for (size_t i = 0; i < rows; ++i) {
      if (!node[i].is_object()) continue;
      nlohmann::ordered_json row = node[i];
      bool names = false;
      for (auto& [key, value] : row.items())
        if (value.is_string() && value.get<std::string>() == from) {
          value = to;
          names = true;
        }
      if (names) node.push_back(std::move(row));
      CopyRows(node[i], from, to);
    }
  }
  // The slot or template named `from` gets a sibling named `to`.
  static void CopySlot(nlohmann::ordered_json& node, const std::string& from, const std::string& to) {
    auto children = node.find("children");
    if (children == node.end() || !children->is_array()) return;
    const size_t count = children->size();
    for (size_t i = 0; i < count; ++i) {
      if ((*children)[i].value("name", "") == from) {
        nlohmann::ordered_json slot = (*children)[i];
        slot["name"] = to;
        children->push_back(std::move(slot));
      }
      CopySlot((*children)[i], from, to);
    }
  }
  // The local store sells `to` at the price of `from` (its products are named "<application>.<pack>").
  static void CopyPrice(nlohmann::ordered_json& prices, const std::string& from, const std::string& to) {
    const std::string suffix = "." + from;
    nlohmann::ordered_json copies = nlohmann::ordered_json::object();
    for (const auto& [product, price] : prices.items())
      if (product.size() > suffix.size() && product.ends_with(suffix))
        copies[product.substr(0, product.size() - from.size()) + to] = price;
    prices.update(copies);
  }
  [[nodiscard]] nlohmann::ordered_json Read(const std::string& path) const {
    return nlohmann::ordered_json::parse(Tests::ReadFile(Folder() / path));
  }
  void Write(const std::string& path, const nlohmann::ordered_json& json) const {
    std::ofstream(Folder() / path) << json.dump();
  }

  Tests::TempDir dir_;
};

void ReachShopLevel() {
  auto& progression = *Tests::Service<CoreLogic::BattleLogic::BattleManager>()->Progression();
  if (progression.Level() < kShopLevel)
    progression.AddExperience(progression.GetExperienceForLevel(kShopLevel) - progression.Experience());
}

// The game in the first stage at the level where every shop section is open. After the battle ended
// under the windows (the hero fell, and the revive offer was closed), Play takes it there again.
void IntoTheStage(Bench::PlayedGame& game) {
  if (Tests::StageIsLoaded(game.Host())) return;
  game.PlayFirstStage();
  ReachShopLevel();
  for (int frame = 0; frame < 120; ++frame) {
    game.Frame();
    game.CloseActiveWindow();
  }
}

// A game of its own for each benchmark (each runs once, for its fixed count of iterations), in the first
// stage of `content` (the packed content when empty).
std::unique_ptr<Bench::PlayedGame> GameIn(const fs::path& content) {
  auto game = std::make_unique<Bench::PlayedGame>(Bench::PlayedGameDef{.content = content});
  IntoTheStage(*game);
  return game;
}

struct Opening {
  int64_t nanoseconds = 0;
  int64_t worstFrame = 0;
  int frames = 0;
};

// The press or request, then the frames up to the first one that draws the window; the press counts in
// the first of them.
Opening Open(Bench::PlayedGame& game, const WindowCase& window) {
  IntoTheStage(game);
  if (window.before) window.before(game);
  Opening opening;
  const auto start = std::chrono::steady_clock::now();
  window.open(game);
  int64_t frame =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
  do {
    if (opening.frames == 300)
      throw std::runtime_error(std::string("the window never showed: ") + window.name);
    frame += game.Frame();
    opening.nanoseconds += frame;
    opening.worstFrame = std::max(opening.worstFrame, frame);
    ++opening.frames;
    frame = 0;
  } while (!window.shown(game));
  return opening;
}

void Close(Bench::PlayedGame& game, const WindowCase& window) {
  window.close(game);
  if (!game.FramesUntil([&] { return !window.shown(game); }, 300))
    throw std::runtime_error(std::string("the window never closed: ") + window.name);
  // Past its closing animation and whatever its closing let show.
  for (int frame = 0; frame < 10; ++frame) {
    game.Frame();
    if (window.before == nullptr) game.CloseActiveWindow();
  }
}

void ReportOpening(benchmark::State& state, const char* prefix, const Opening& opening) {
  state.counters[std::string(prefix) + "open_ms"] = static_cast<double>(opening.nanoseconds) / 1e6;
  state.counters[std::string(prefix) + "worst_frame_ms"] = static_cast<double>(opening.worstFrame) / 1e6;
  state.counters[std::string(prefix) + "frames"] = opening.frames;
}

// Each iteration opens the window (timed) and closes it again (not timed).
void MeasureOpenings(benchmark::State& state, Bench::PlayedGame& game, const WindowCase& window) {
  const Opening first = Open(game, window);
  Close(game, window);
  Opening worst;
  for (auto _ : state) {
    const Opening opening = Open(game, window);
    state.SetIterationTime(static_cast<double>(opening.nanoseconds) / 1e9);
    worst.worstFrame = std::max(worst.worstFrame, opening.worstFrame);
    worst.frames = std::max(worst.frames, opening.frames);
    Close(game, window);
  }
  ReportOpening(state, "first_", first);
  state.counters["worst_frame_ms"] = static_cast<double>(worst.worstFrame) / 1e6;
  state.counters["frames"] = worst.frames;
}

// `whileOpen` reads the window before it closes.
void MeasureFrames(benchmark::State& state, Bench::PlayedGame& game, const WindowCase& window,
                   const std::function<void(Bench::PlayedGame&)>& whileOpen = nullptr) {
  (void)Open(game, window);
  game.DrawListNanoseconds = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    state.SetIterationTime(static_cast<double>(game.Frame()) / 1e9);
    ++frames;
  }
  const bool stillShown = window.shown(game);
  if (whileOpen) whileOpen(game);
  Close(game, window);
  if (!stillShown) state.SkipWithError("the window closed by itself");
  state.counters["draw_lists_ms"] =
      static_cast<double>(game.DrawListNanoseconds) / 1e6 / static_cast<double>(frames);
  state.counters["ui_commands"] = static_cast<double>(game.UiList().commands.size());
}

void BM_WindowOpens(benchmark::State& state) {
  const WindowCase& window = Cases().at(static_cast<size_t>(state.range(0)));
  state.SetLabel(window.name);
  MeasureOpenings(state, *GameIn({}), window);
}
BENCHMARK(BM_WindowOpens)
    ->DenseRange(0, static_cast<int>(Cases().size()) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->UseManualTime();

// Every registered window of the hub and the battle, by the catalog, requested as the game's openers
// request it: the first opening and the later ones, each window on a game of its own.
void BM_EveryWindowOpens(benchmark::State& state) {
  const Tests::CatalogWindow& window = Tests::WindowCatalog().at(static_cast<size_t>(state.range(0)));
  state.SetLabel(window.name);
  const WindowCase opening{
      window.name.c_str(), nullptr,
      [&window](Bench::PlayedGame& game) { game.RequestWindow(window.request(game.Host())); },
      [&window](Bench::PlayedGame& game) { return Tests::WindowIsUp(game.Host(), window); }, CloseWindow};
  MeasureOpenings(state, *GameIn({}), opening);
}
BENCHMARK(BM_EveryWindowOpens)
    ->DenseRange(0, static_cast<int>(Tests::WindowCatalog().size()) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->UseManualTime();

void BM_FrameWithWindowOpen(benchmark::State& state) {
  const WindowCase& window = Cases().at(static_cast<size_t>(state.range(0)));
  state.SetLabel(window.name);
  MeasureFrames(state, *GameIn({}), window);
}
BENCHMARK(BM_FrameWithWindowOpen)
    ->DenseRange(0, static_cast<int>(Cases().size()) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600)
    ->UseManualTime();

const WindowCase& ShopCase() {
  return Cases().at(6);
}

void BM_FilledShopOpens(benchmark::State& state) {
  const FilledShopContent content;
  MeasureOpenings(state, *GameIn(content.Folder()), ShopCase());
}
BENCHMARK(BM_FilledShopOpens)->Unit(benchmark::kMillisecond)->Iterations(20)->UseManualTime();

// The slots each section shows.
void CountSlots(benchmark::State& state, Bench::PlayedGame& game) {
  const std::string content = "BattleWindows/LootBoxShopWindow/Panel/Scroll/Viewport/Content/";
  const std::pair<const char*, const char*> sections[] = {
      {"chest_slots", "chestsRect/Chests/Slots"},
      {"premium_chests", "premiumChestsRect/PremiumChests/Slots"},
      {"coin_packs", "coinRect/CoinPacks/Slots"},
      {"crystal_lines", "cristalRect/CrystalPacks/Slots"},
      {"offers", "offersRect/Offers/Carousel/Content"},
      {"special_packs", "specialPackRect/SpecialPacks/Slots"}};
  const Engine::Ui::UiTestDriver driver(game.Host().Ui());
  for (const auto& [counter, path] : sections) {
    int shown = 0;
    if (driver.Exists(content + path) && driver.IsActive(content + path))
      for (const auto& child : driver.Get(content + path).Children()) shown += child->ActiveSelf() ? 1 : 0;
    state.counters[counter] = shown;
  }
}

void BM_FrameWithFilledShopOpen(benchmark::State& state) {
  const FilledShopContent content;
  MeasureFrames(state, *GameIn(content.Folder()), ShopCase(),
                [&state](Bench::PlayedGame& game) { CountSlots(state, game); });
}
BENCHMARK(BM_FrameWithFilledShopOpen)->Unit(benchmark::kMillisecond)->Iterations(600)->UseManualTime();

}  // namespace
