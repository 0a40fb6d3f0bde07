// The hub's host, on the hub scene's interface object: it builds the main page from its window template,
// keeps the upper panel's energy and account level and the chapter banner of the session's chapter up to
// date, and starts the session's stage when Play is pressed: the chapter and "Core" load behind the
// loading screen, as start-up loaded them before the hub existed. The wallet's counters are
// `BattleCurrencyPanel`s beside it, pointed at the page's labels.
//
// It drives the hub pages (`MetaScreen`s) on its object: at hub start each is set up and disabled, then the
// main page is enabled with MainMetaScreenData::Default and selected; a screen request for a screen that
// has a page (the shop's) closes the open hub windows and enables and selects that page over the main
// page, which stays enabled beneath with the upper panel and the bar; a request for the main page
// disables the others and opens again the window the page closed (the talents, left for the shop at a
// price the wallet cannot pay); other requests change nothing here. It shows the bottom bar with the
// selected page's slot, at start, at every page change and after every BattleCloseAllWindowsEvent (which
// hides the bar first).
//
// Its `HubWindowButton`s (the bottom bar's slots, the side buttons) are locked while their window is not
// built; an open one raises the request for its hub screen when pressed.
//
// The upper panel's animations: currency flies to its counters on the gain events, the energy counter's
// spend animation ("UpperPanel/Energy/Spend") follows EnergyManager::OnSpendEnergy and its flying icons
// ("UpperPanel/Energy", an AddItemsController) the energy bought, which its "+" offers (EnergyOffer).
//
// What an ended battle pass season left unclaimed is paid on the hub, at its start or the moment the
// season ends while it is shown, and shown in the reward popup.
//
// The bar's shop cell counts the shop packs ready to open. The side buttons carry the bar's own count
// badges: "SideButtons/Inventory/Badge" (with "count") shows the
// equipment items whose next level can be bought now, "SideButtons/Talents/Badge" that a talent upgrade can
// be bought.
//
// Fields: "window" (the main page's window template; its root element is named after it).
// Paths inside the page: "Play" (the button), "Chapter/Row" (the chapter row), "Chapter/Stages",
// "UpperPanel/Energy/Amount", "UpperPanel/Energy/Timer", "UpperPanel/Level/Value", "UpperPanel/Level/Bar" (a
// slider).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Events/EventManager.h"
#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "Engine/Resources.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"
#include "ScenicLogic/Meta/Hub/EnergyOffer.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/MetaScreen.h"

namespace TW::RH::Engine {
class ComponentRegistry;
}
namespace TW::RH::CoreLogic::Account {
class AccountManager;
}
namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}
namespace TW::RH::CoreLogic::BattlePass {
class BattlePassManager;
}
namespace TW::RH::CoreLogic::BattlePass::Events {
struct BattlePassHasRewardsFromFinishedEvent;
}
namespace TW::RH::CoreLogic::Chapters {
class ChaptersManager;
}
namespace TW::RH::CoreLogic::Energy {
class EnergyManager;
}
namespace TW::RH::CoreLogic::Currency {
class CurrencyManager;
}
namespace TW::RH::CoreLogic::Equipment {
class EquipmentManager;
}
namespace TW::RH::CoreLogic::Inventory {
class InventoryManager;
}
namespace TW::RH::CoreLogic::Shop {
class ShopManager;
}
namespace TW::RH::CoreLogic::Talents {
class TalentManager;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}
namespace TW::RH::ScenicLogic::SceneManagement {
class GameSceneManager;
}

namespace TW::RH::ScenicLogic::Meta::ScrollPanel {
class ScrollPanelController;
}
namespace TW::RH::ScenicLogic::Meta::ChapterSelectWindow {
class ChapterViewsScrollRectController;
}

namespace TW::RH::ScenicLogic::Meta::Hub {

class HubController final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Meta.Hub.HubController";
  // The loading screen stays up this long after the stage is in place, as at start-up.
  static constexpr double kHideLoaderDelaySeconds = 0.5;
  // The page's bottom bar, a ScrollPanelController.
  static constexpr std::string_view kBottomBar = "BottomBar";
  // The page's chapter row, a ChapterViewsScrollRectController.
  static constexpr std::string_view kChapterRow = "Chapter/Row";
  // The reward popup's title over an ended season's leftovers.
  static constexpr std::string_view kSeasonLeftoversTitle = "Window_battle_pass_leftovers_title";

  // Keys: ScenicLogic/Meta/MetaFields.cpp
  static const Json::Fields<HubController>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // The main page's root; none before it is built or after it is gone.
  [[nodiscard]] Engine::Ui::Element* Page() const;
  // Starts the session's stage behind the loading screen; a second press while it loads does nothing.
  void Play();
  // Play was pressed: the stage is loading (the hub goes with it).
  [[nodiscard]] bool PlayPressed() const { return playing_; }
  // The page's window buttons that are locked now (their windows cannot open).
  [[nodiscard]] std::vector<std::string> LockedButtons() const;
  // The page's texts as the rules have them now.
  void Refresh();

  // The hub page of `screen` on this object; none when that screen has no page.
  [[nodiscard]] MetaScreen* PageOf(ScreenType screen) const;
  void OnScreenRequested(const Meta_ScreenRequestedEvent& request);
  void OnCloseAllWindows(const Battle::BattleCloseAllWindowsEvent& event);
  void OnShowWindow(const Battle::BattleShowWindowEvent& event);
  void OnSeasonLeftovers(const CoreLogic::BattlePass::Events::BattlePassHasRewardsFromFinishedEvent& event);
  // Pays what the last ended season left unclaimed and shows it in the reward popup; nothing when it
  // left nothing or it was paid already.
  void CollectSeasonLeftovers();
  // The page's bottom bar; none before the page is built or when it has none.
  [[nodiscard]] ScrollPanel::ScrollPanelController* BottomBar() const;
  // The page's chapter row; none before the page is built or when it has none.
  [[nodiscard]] ChapterSelectWindow::ChapterViewsScrollRectController* ChapterRow() const;
  // Shows the chapters of the mode in use with the session's chapter selected (the main page enabled).
  void SetupChapterRow();

  // The energy counter's offer; none before the page is built or when it has no energy counter.
  [[nodiscard]] EnergyOffer* GetEnergyOffer() const { return energyOffer_.get(); }
  // The energy counter's animations; the callback runs when the spend animation ends (never without it).
  void ShowSpendEnergy(std::function<void()> completed);
  void ShowBoughtEnergy(int32_t amount);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 protected:
  void OnAwake() override;

 private:
  void SetText(std::string_view path, const std::string& value);
  // While the main page is enabled: the bar shown with the selected page's slot.
  void ShowBottomBarOnMain();
  void LoadStage();
  void StartFollowers(Engine::Ui::Element& element);
  void SetupWindowButtons(Engine::Ui::Element& element, const std::string& path);
  void StartUpperPanel();

  std::string window_ = "MainScreen";
  Engine::Ui::Element* page_ = nullptr;
  std::weak_ptr<const void> pageLife_;
  Engine::Ui::Subscription playClick_;
  std::vector<Engine::Ui::Subscription> windowButtonClicks_;
  std::unique_ptr<EnergyOffer> energyOffer_;
  std::vector<std::string> lockedButtons_;
  std::vector<MetaScreen*> pages_;
  // The last window request, and the window a page opened over it closed (the shop opened from
  // a price the wallet cannot pay): the way back to the main page opens that window again.
  std::shared_ptr<Battle::Types::IWindowData> lastAsked_;
  std::shared_ptr<Battle::Types::IWindowData> detour_;
  Connection spendEnergy_, boughtForHard_, boughtForAds_;
  bool subscribed_ = false;
  bool playing_ = false;
  double refreshIn_ = 0.0;

  std::shared_ptr<Engine::Ui::UiSystem> ui_;
  std::shared_ptr<Engine::Ui::WidgetRegistry> widgets_;
  std::shared_ptr<Engine::Resources> resources_;
  // The scenes' component types: a button's window opens only when its class is one of them.
  std::shared_ptr<Engine::ComponentRegistry> components_;
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler_;
  std::shared_ptr<CoreLogic::Events::EventManager> bus_;
  std::shared_ptr<SceneManagement::GameSceneManager> sceneManager_;
  std::shared_ptr<CoreLogic::Chapters::ChaptersManager> chapters_;
  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battle_;
  std::shared_ptr<CoreLogic::BattlePass::BattlePassManager> battlePass_;
  std::shared_ptr<CoreLogic::Energy::EnergyManager> energy_;
  std::shared_ptr<CoreLogic::Account::AccountManager> account_;
  std::shared_ptr<CoreLogic::Currency::CurrencyManager> currency_;
  std::shared_ptr<CoreLogic::Inventory::InventoryManager> inventory_;
  std::shared_ptr<CoreLogic::Equipment::EquipmentManager> equipment_;
  std::shared_ptr<CoreLogic::Talents::TalentManager> talents_;
  std::shared_ptr<CoreLogic::Shop::ShopManager> shop_;
  std::shared_ptr<Localization::LocalizationManager> localization_;
};

}  // namespace TW::RH::ScenicLogic::Meta::Hub
