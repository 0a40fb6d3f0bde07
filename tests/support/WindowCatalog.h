// Every window of the window system, as the game registers them (Battle::Types::kWindowNames, each built from
// the template "Windows/<name>"): its name, its template and the window class the template names, where its
// interface is laid out, the scene a player meets it in, and the request that opens it on a played game.
//
//   for (const Tests::CatalogWindow& window : Tests::WindowCatalog()) {
//     if (window.scene != Tests::WindowScene::Hub) continue;
//     host.Bus()->PushEvent(ScenicLogic::Battle::BattleShowWindowEvent(window.request(host), true));
//     ... wait until Tests::WindowIsUp(host, window) ...
//   }
//
// The catalog walks the registry: a window added to kWindowNames without a way to open it here fails to
// compile, and a name whose template is missing or names no window class reads as such in `windowType`.
//
// `PanelCatalog()` lists the views a window opens over its own interface (the inventory's hero selection
// and the hero panels under it), each with the clicks that open it from the window as it opens and those
// that close it again.
#pragma once

#include <array>
#include <cstddef>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Common/TypeList.h"
#include "CoreLogic/BattleLogic/ResurrectionManager.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "CoreLogic/Shop/ShopType.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "ScenicLogic/Battle/BattleWindow.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"
#include "ScenicLogic/GameHost.h"
#include "TestPaths.h"

namespace TW::RH::Tests {

// Where a player meets a window: between battles (the hub's main page) or in the chapter's world.
enum class WindowScene { Hub, Battle };

struct CatalogWindow {
  std::string name;          // "PauseWindow"
  std::string templatePath;  // "Windows/PauseWindow", as the window manager loads it
  std::string windowType;    // the window class the template names; empty when it names none
  std::string rootPath;      // "BattleWindows/PauseWindow": the window's interface subtree
  WindowScene scene = WindowScene::Battle;
  // Opens the window on the game as it stands (a mercenary and a shop of chapter_1, an offer and an item
  // of the definitions the game runs on).
  std::function<std::shared_ptr<ScenicLogic::Battle::Types::IWindowData>(ScenicLogic::GameHost&)> request;
};

namespace WindowCatalogDetail {
namespace Types = ScenicLogic::Battle::Types;
using Request = std::shared_ptr<Types::IWindowData>;

// The data types in the registry's order.
using DataTypes = Common::TypeList<
    Types::LevelUpWindowData, Types::ReviveWindowData, Types::PauseWindowData, Types::FinishBattleWindowData,
    Types::AngelWindowData, Types::DemonWindowData, Types::EngineerWindowData, Types::FortuneTellerWindowData,
    Types::MercenaryWindowData, Types::MercenaryAltarWindowData, Types::MercenaryAltarBannerWindowData,
    Types::CommonShopWindowData, Types::ShopSpawnWindowData, Types::TalentsWindowData,
    Types::LocationMapWindowData, Types::MobsWaveEnterWindowData, Types::GameModesWindowData,
    Types::FakeMultiplayerWindowData, Types::DungeonEnterWindowData, Types::DungeonRestartWindowData,
    Types::RecurringEventsAchievementsWindowData, Types::InventoryData, Types::FusionWindowData,
    Types::EquipmentRouletteWindowData, Types::DailyRewardsStartWindowData,
    Types::DailyRewardsRegularWindowData, Types::LootBoxWindowData, Types::StarterPackBattleWindowData,
    Types::MergePackWindowData, Types::SubscriptionWindowData, Types::FreeHardCurrencyWindowData,
    Types::RateUsBattleWindowData, Types::SettingsWindowData, Types::DailyQuestsWindowData,
    Types::AchievementsWindowData, Types::FestivalAchievementsWindowData, Types::BattlePassWindowData>;

template <class... T>
constexpr bool SameAsRegistry(Common::TypeList<T...>) {
  constexpr std::array<std::string_view, sizeof...(T)> names{T::kWindowName...};
  if (names.size() != Types::kWindowNames.size()) return false;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] != Types::kWindowNames[i]) return false;
  return true;
}
static_assert(SameAsRegistry(DataTypes{}),
              "the catalog opens every registered window, in the registry's order");

// The windows the hub's own page and its buttons open; the others belong to the chapter's world.
using HubWindows = Common::TypeList<Types::TalentsWindowData, Types::InventoryData, Types::FusionWindowData,
                                    Types::DailyRewardsStartWindowData, Types::DailyRewardsRegularWindowData,
                                    Types::LootBoxWindowData, Types::SettingsWindowData,
                                    Types::DailyQuestsWindowData, Types::AchievementsWindowData,
                                    Types::FestivalAchievementsWindowData, Types::BattlePassWindowData>;

// A request as the game's own opener makes it, for the windows that show only with something to show.
template <class T>
Request MakeRequest(ScenicLogic::GameHost&) {
  const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider();
  if constexpr (std::is_same_v<T, Types::ReviveWindowData>) {
    // The very first death offers nothing: this is a later one.
    provider->GetService<CoreLogic::BattleLogic::ResurrectionManager>()->SetIsFirstResurrection(false);
    return std::make_shared<T>();
  } else if constexpr (std::is_same_v<T, Types::MercenaryWindowData>) {
    return std::make_shared<T>("miner");
  } else if constexpr (std::is_same_v<T, Types::ShopSpawnWindowData>) {
    return std::make_shared<T>("blacksmith");
  } else if constexpr (std::is_same_v<T, Types::LootBoxWindowData>) {
    return std::make_shared<T>(std::vector<CoreLogic::Shop::ShopType>{CoreLogic::Shop::ShopType::ChestPack,
                                                                      CoreLogic::Shop::ShopType::CoinPack});
  } else if constexpr (std::is_same_v<T, Types::StarterPackBattleWindowData>) {
    const auto& packs = provider->GetService<CoreLogic::Shop::ShopManager>()->OfferPacks().Packs();
    return std::make_shared<T>(packs.begin() != packs.end() ? packs.begin()->first : std::string(), false);
  } else if constexpr (std::is_same_v<T, Types::MergePackWindowData>) {
    return std::make_shared<T>(std::dynamic_pointer_cast<const CoreLogic::Equipment::EquipmentData>(
        provider->GetService<CoreLogic::Items::ItemsManager>()->GetItemDataById("flame_bow")));
  } else if constexpr (requires { T::Default(); }) {
    return T::Default();
  } else {
    return std::make_shared<T>();
  }
}

// The window class the template names, or empty.
inline std::string WindowTypeOf(const std::string& templatePath) {
  std::ifstream in(ContentDir() / (templatePath + ".json"));
  const auto document = nlohmann::json::parse(in, nullptr, false);
  if (!document.is_object() || !document.contains("window") || !document["window"].is_object()) return {};
  const auto& type = document["window"]["type"];
  return type.is_string() ? type.get<std::string>() : std::string();
}

template <class... T>
std::vector<CatalogWindow> Build(Common::TypeList<T...>) {
  std::vector<CatalogWindow> windows;
  const auto add = [&windows]<class Data>() {
    CatalogWindow window;
    window.name = std::string(Data::kWindowName);
    window.templatePath =
        std::string(
            ScenicLogic::Battle::UI::WindowManagement::BattleWindowManagementController::kTemplateFolder) +
        window.name;
    window.windowType = WindowTypeOf(window.templatePath);
    window.rootPath = "BattleWindows/" + window.name;
    window.scene = HubWindows::Contains<Data> ? WindowScene::Hub : WindowScene::Battle;
    window.request = &MakeRequest<Data>;
    windows.push_back(std::move(window));
  };
  (add.template operator()<T>(), ...);
  return windows;
}
}  // namespace WindowCatalogDetail

// Every registered window, in the registry's order.
inline const std::vector<CatalogWindow>& WindowCatalog() {
  static const std::vector<CatalogWindow> windows =
      WindowCatalogDetail::Build(WindowCatalogDetail::DataTypes{});
  return windows;
}

// The window's interface is built and shown.
inline bool WindowIsUp(ScenicLogic::GameHost& host, const CatalogWindow& window) {
  const Engine::Ui::UiTestDriver ui(host.Ui());
  return ui.Exists(window.rootPath) && ui.IsActive(window.rootPath);
}

// A view a window opens over its own interface. Paths are under the window's interface subtree.
struct CatalogPanel {
  std::string window;                // "InventoryBattleWindow"
  std::string path;                  // "heroSelection/skins"
  std::vector<std::string> opening;  // clicked in turn on the window as it opens
  std::vector<std::string> closing;  // clicked in turn to leave the window as it opened
};

inline const std::vector<CatalogPanel>& PanelCatalog() {
  static const std::vector<CatalogPanel> panels{
      {"InventoryBattleWindow",
       "heroSelection",
       {"Panel/equipmentLayout/heroesButton"},
       {"heroSelection/closeButton"}},
      {"InventoryBattleWindow",
       "heroSelection/upgrade",
       {"Panel/equipmentLayout/heroesButton", "heroSelection/buttons/upgradeButton"},
       {"heroSelection/upgrade/closeButton", "heroSelection/closeButton"}},
      {"InventoryBattleWindow",
       "heroSelection/skins",
       {"Panel/equipmentLayout/heroesButton", "heroSelection/buttons/skinsButton"},
       {"heroSelection/skins/closeButton", "heroSelection/closeButton"}},
  };
  return panels;
}

}  // namespace TW::RH::Tests
