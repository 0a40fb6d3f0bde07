/*
 * Enters the Meta interface's types in two separate registries, one for components and one for
 * widgets. Each function only fills the registry it is given and keeps no state of its own. A new
 * type needs its header included above and one Register line in the function that matches its
 * kind.
 */
#include "ScenicLogic/Meta/UI/UIComponents.h"

#include "Engine/ComponentRegistry.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/Meta/UI/AddItemsController.h"
#include "ScenicLogic/Meta/UI/AnimationTimer.h"
#include "ScenicLogic/Meta/UI/RewardPopup.h"
#include "ScenicLogic/Meta/UI/RewardPopupFactory.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/EquipmentInfoButtons.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/InfoView.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/ItemNotifications.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/ItemSlot.h"
#include "ScenicLogic/Meta/UI/Screens/ShopScreen/NoAdsController.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardReplacementView.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardSelectionButton.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardSlotView.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardsButton.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardsLayoutController.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardsLegendView.h"
#include "ScenicLogic/Meta/UI/TimerText.h"
#include "ScenicLogic/Meta/UI/Windows/ChapterSelectWindow/ChapterTeleport.h"
#include "ScenicLogic/Meta/UI/Windows/DailyRewardsWindow/DailyRewardsDayViews.h"
#include "ScenicLogic/Meta/UI/Windows/DailyRewardsWindow/DailyRewardsRegularWindow.h"
#include "ScenicLogic/Meta/UI/Windows/DailyRewardsWindow/DailyRewardsStartWindow.h"
#include "ScenicLogic/Meta/UI/Windows/EquipmentInfoWindow/EquipmentInfoWindowFactory.h"
#include "ScenicLogic/Meta/UI/Windows/FusionWindow/FusionController.h"
#include "ScenicLogic/Meta/UI/Windows/FusionWindow/FusionWindow.h"
#include "ScenicLogic/Meta/UI/Windows/InventoryWindow/InventoryWindow.h"
#include "ScenicLogic/Meta/UI/Windows/LanguageSelectWindow/LanguageSelectButton.h"
#include "ScenicLogic/Meta/UI/Windows/LanguageSelectWindow/LanguageSelectWindow.h"
#include "ScenicLogic/Meta/UI/Windows/QualitySelectWindow/QualitySelectButton.h"
#include "ScenicLogic/Meta/UI/Windows/QualitySelectWindow/QualitySelectWindow.h"

namespace TW::RH::ScenicLogic::Meta::UI {

// Takes the types that register as components. A name ending in Window or Factory does not settle
// the kind: FusionWindow and RewardPopupFactory are entered here, while LanguageSelectWindow and
// EquipmentInfoWindowFactory are entered as widgets below.
void RegisterUIComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Windows::ChapterSelectWindow::ChapterTeleport>();
  registry.Register<Windows::FusionWindow::FusionWindow>();
  registry.Register<Windows::InventoryWindow::InventoryWindow>();
  // Only the two daily reward windows are components; the day views that go with them are
  // registered as widgets near the end of RegisterUIWidgets. A change to this feature may need
  // both functions.
  registry.Register<Windows::DailyRewardsWindow::DailyRewardsStartWindow>();
  registry.Register<Windows::DailyRewardsWindow::DailyRewardsRegularWindow>();
  registry.Register<RewardPopupFactory>();
}

// Takes the types that sit on interface elements and are configured by templates. Each is entered
// under its own type, so registering one does not cover its relatives or the parts it works with.
void RegisterUIWidgets(Engine::Ui::WidgetRegistry& registry) {
  registry.Register<Windows::QualitySelectWindow::QualitySelectWindow>();
  registry.Register<Windows::QualitySelectWindow::QualitySelectButton>();
  registry.Register<Windows::LanguageSelectWindow::LanguageSelectWindow>();
  registry.Register<Windows::LanguageSelectWindow::LanguageSelectButton>();
  // The base slot has an entry of its own beside the two more specific slots.
  registry.Register<Screens::InventoryScreen::ItemSlotBase>();
  registry.Register<Screens::InventoryScreen::ItemSlot>();
  registry.Register<Screens::InventoryScreen::ItemEquipmentSlot>();
  registry.Register<Screens::InventoryScreen::EquipNotification>();
  registry.Register<Screens::InventoryScreen::UpgradeNotification>();
  registry.Register<Screens::InventoryScreen::InfoView>();
  registry.Register<Screens::InventoryScreen::MaterialInfoView>();
  registry.Register<Screens::InventoryScreen::StatInfoSlot>();
  registry.Register<Screens::InventoryScreen::InventoryCurrencySlot>();
  // The widget half of the fusion interface; FusionWindow itself goes to the component registry.
  registry.Register<Windows::FusionWindow::FusionController>();
  registry.Register<Screens::InventoryScreen::EquipmentInfoButtons>();
  registry.Register<Screens::TaroCardsScreen::TaroCardInfoPanel>();
  registry.Register<Screens::TaroCardsScreen::TaroCardSelectionButton>();
  registry.Register<Screens::TaroCardsScreen::TaroCardReplacementView>();
  registry.Register<Screens::TaroCardsScreen::TaroCardSlotView>();
  // Templates name this one by its kTypeName, "TaroCardsLegendView". It overrides Read to take its
  // settings, unlike TimerText below, which supplies a JsonFields list.
  registry.Register<Screens::TaroCardsScreen::TaroCardsLegendView>();
  registry.Register<Screens::TaroCardsScreen::TaroCardsButton>();
  registry.Register<Screens::TaroCardsScreen::TaroCardsLayoutController>();
  registry.Register<Windows::EquipmentInfoWindow::EquipmentInfoWindowFactory>();
  // The controller and the animation are separate widgets: the controller's "allAnimations" key
  // holds paths, so the animations it refers to are authored on elements and need their own entry.
  registry.Register<AddItemsController>();
  registry.Register<AddItemsAnimation>();
  registry.Register<AnimationTimer>();
  // Has to share an element with a Text, because it looks for one on its own owner when drawing.
  registry.Register<TimerText>();
  registry.Register<RewardPopup>();
  // Registered apart from RewardPopup, with its own field list and therefore its own block in a
  // template.
  registry.Register<RewardWindowScrollPanelOffset>();
  registry.Register<Windows::DailyRewardsWindow::DailyRewardsStartDay>();
  registry.Register<Windows::DailyRewardsWindow::DailyRewardsRegularDay>();
  registry.Register<Screens::ShopScreen::NoAdsController>();
}

}  // namespace TW::RH::ScenicLogic::Meta::UI
