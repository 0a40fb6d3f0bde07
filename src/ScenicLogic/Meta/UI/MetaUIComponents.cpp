// The component and widget types of this folder that content may name.
#include "ScenicLogic/FeatureComponents.h"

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

namespace TW::RH::ScenicLogic {

// The types that go to the component registry; those for the widget registry are in the function
// below. The two lists cannot be told apart by name: a type called a window or a factory may stand
// in either, so look at the existing entry before moving one. The calls pass types and no objects,
// and this function keeps no state of its own.
void RegisterMetaUIComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Meta::UI::Windows::ChapterSelectWindow::ChapterTeleport>();
  registry.Register<Meta::UI::Windows::FusionWindow::FusionWindow>();
  registry.Register<Meta::UI::Windows::InventoryWindow::InventoryWindow>();
  registry.Register<Meta::UI::Windows::DailyRewardsWindow::DailyRewardsStartWindow>();
  registry.Register<Meta::UI::Windows::DailyRewardsWindow::DailyRewardsRegularWindow>();
  // This factory is registered as a component, while the popup, RewardPopup, is registered as a
  // widget below.
  registry.Register<Meta::UI::RewardPopupFactory>();
}

// A new widget of this folder needs its header included above and a line here. The selector lists
// built on BaseSelectorController are not in this list, nor is their shared card base
// SelectionCard, which is a base for concrete cards.
void RegisterMetaUIWidgets(Engine::Ui::WidgetRegistry& registry) {
  // These two windows are registered as widgets together with their buttons, unlike the windows in
  // the function above.
  registry.Register<Meta::UI::Windows::QualitySelectWindow::QualitySelectWindow>();
  registry.Register<Meta::UI::Windows::QualitySelectWindow::QualitySelectButton>();
  registry.Register<Meta::UI::Windows::LanguageSelectWindow::LanguageSelectWindow>();
  registry.Register<Meta::UI::Windows::LanguageSelectWindow::LanguageSelectButton>();
  // The base slot is registered as a type of its own beside the other slots, so it has to stay
  // even though it is named as a base.
  registry.Register<Meta::UI::Screens::InventoryScreen::ItemSlotBase>();
  registry.Register<Meta::UI::Screens::InventoryScreen::ItemSlot>();
  registry.Register<Meta::UI::Screens::InventoryScreen::ItemEquipmentSlot>();
  registry.Register<Meta::UI::Screens::InventoryScreen::EquipNotification>();
  registry.Register<Meta::UI::Screens::InventoryScreen::UpgradeNotification>();
  registry.Register<Meta::UI::Screens::InventoryScreen::InfoView>();
  registry.Register<Meta::UI::Screens::InventoryScreen::MaterialInfoView>();
  registry.Register<Meta::UI::Screens::InventoryScreen::StatInfoSlot>();
  registry.Register<Meta::UI::Screens::InventoryScreen::InventoryCurrencySlot>();
  // The controller is a widget, whereas FusionWindow is registered as a component above.
  registry.Register<Meta::UI::Windows::FusionWindow::FusionController>();
  registry.Register<Meta::UI::Screens::InventoryScreen::EquipmentInfoButtons>();
  registry.Register<Meta::UI::Screens::TaroCardsScreen::TaroCardInfoPanel>();
  registry.Register<Meta::UI::Screens::TaroCardsScreen::TaroCardSelectionButton>();
  registry.Register<Meta::UI::Screens::TaroCardsScreen::TaroCardReplacementView>();
  registry.Register<Meta::UI::Screens::TaroCardsScreen::TaroCardSlotView>();
  registry.Register<Meta::UI::Screens::TaroCardsScreen::TaroCardsLegendView>();
  registry.Register<Meta::UI::Screens::TaroCardsScreen::TaroCardsButton>();
  registry.Register<Meta::UI::Screens::TaroCardsScreen::TaroCardsLayoutController>();
  // A factory among the widgets, unlike RewardPopupFactory, which goes to the component registry.
  registry.Register<Meta::UI::Windows::EquipmentInfoWindow::EquipmentInfoWindowFactory>();
  registry.Register<Meta::UI::AddItemsController>();
  registry.Register<Meta::UI::AddItemsAnimation>();
  // Its header shows the template entry for it, with "AnimationTimer" as the type, the same text
  // as its kTypeName.
  registry.Register<Meta::UI::AnimationTimer>();
  registry.Register<Meta::UI::TimerText>();
  registry.Register<Meta::UI::RewardPopup>();
  // Declared along with RewardPopup and registered separately, because it sits on the popup's
  // reward grid element. The popup looks it up there and leaves the grid's padding alone when it
  // finds none.
  registry.Register<Meta::UI::RewardWindowScrollPanelOffset>();
  registry.Register<Meta::UI::Windows::DailyRewardsWindow::DailyRewardsStartDay>();
  registry.Register<Meta::UI::Windows::DailyRewardsWindow::DailyRewardsRegularDay>();
  registry.Register<Meta::UI::Screens::ShopScreen::NoAdsController>();
}

}  // namespace TW::RH::ScenicLogic
