// The component and widget types of this folder that content may name.
#include "ScenicLogic/FeatureComponents.h"

#include "Engine/ComponentRegistry.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/Battle/UI/BattleUIController.h"
#include "ScenicLogic/Battle/UI/Common/Active/BaseActiveUI.h"
#include "ScenicLogic/Battle/UI/Common/Active/Implementation/ScaleAnimationActiveUI.h"
#include "ScenicLogic/Battle/UI/Common/Tabs/Implementation/TabsWithButtonsController.h"
#include "ScenicLogic/Battle/UI/Common/Tabs/TabsController.h"
#include "ScenicLogic/Battle/UI/Controllers/AnimatedSlider.h"
#include "ScenicLogic/Battle/UI/Controllers/LinearQuests/LinearQuestRewardView.h"
#include "ScenicLogic/Battle/UI/Controllers/LinearQuests/LinearQuestView.h"
#include "ScenicLogic/Battle/UI/Controllers/LinearQuests/LinearQuestsViewController.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/ActiveWindowButton/ActiveWindowCloseButton.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/ButtonOpenerWindow.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/Implementation/AchievementsWindowButton.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/Implementation/BattlePassWindowButton.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/Implementation/SettingsWindowButton.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/Implementation/SubscriptionWindowButton.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/Notifications/Implementation/LootBoxesNotificationsHandler.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/Notifications/NotificationGroup.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/SpawnButtonByLevel.h"
#include "ScenicLogic/Battle/UI/Controllers/ItemCollecting/AnimateCollectedItem.h"
#include "ScenicLogic/Battle/UI/Controllers/OpenInventoryController.h"
#include "ScenicLogic/Battle/UI/Controllers/RedirectButton.h"
#include "ScenicLogic/Battle/UI/Controllers/SubMenu/SortSubMenuButtons.h"
#include "ScenicLogic/Battle/UI/Controllers/Ultimate/UltimateButtonController.h"
#include "ScenicLogic/Battle/UI/Controllers/Ultimate/UltimateCooldown.h"
#include "ScenicLogic/Battle/UI/Controllers/Ultimate/UltimateVignette.h"
#include "ScenicLogic/Battle/UI/Controllers/Utils/ActiveByLevelController.h"
#include "ScenicLogic/Battle/UI/Finish/FinishBattleWindowTrigger.h"
#include "ScenicLogic/Battle/UI/Joystick.h"
#include "ScenicLogic/Battle/UI/Mercenaries/MercenariesInfoController.h"
#include "ScenicLogic/Battle/UI/Mercenaries/MercenaryCollectingInfoBar.h"
#include "ScenicLogic/Battle/UI/OfferingCharacters/NpcAudioController.h"
#include "ScenicLogic/Battle/UI/OfferingCharacters/ObjectSpawnAnimatorController.h"
#include "ScenicLogic/Battle/UI/Pause/PauseButton.h"
#include "ScenicLogic/Battle/UI/Pause/PauseController.h"
#include "ScenicLogic/Battle/UI/PauseButtonsUIController.h"
#include "ScenicLogic/Battle/UI/TopBar/BattleTopBarController.h"
#include "ScenicLogic/Battle/UI/Triggers/CloseActiveBattleWindowTrigger.h"
#include "ScenicLogic/Battle/UI/Triggers/PlayerTrigger.h"
#include "ScenicLogic/Battle/UI/Triggers/LootBoxWindowTrigger.h"
#include "ScenicLogic/Battle/UI/Triggers/LootBoxWindowOpener/LootBoxWindowOpenerWithThrottle.h"
#include "ScenicLogic/Battle/UI/Triggers/ShopController.h"
#include "ScenicLogic/Battle/UI/Triggers/ShopSpawnWindowTrigger.h"
#include "ScenicLogic/Battle/UI/Triggers/TalentDealerController.h"
#include "ScenicLogic/Battle/UI/Triggers/WindowByPlayerTrigger.h"
#include "ScenicLogic/Battle/UI/WorldBars/DamageTextController.h"
#include "ScenicLogic/Battle/UI/WorldBars/WorldHealthBar.h"
#include "ScenicLogic/Battle/UI/WorldBars/WorldResistsInfoBar.h"

namespace TW::RH::ScenicLogic {

void RegisterBattleUIComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Battle::UI::Triggers::PlayerTrigger>();
  registry.Register<Battle::UI::Triggers::TalentDealerController>();
  registry.Register<Battle::UI::Triggers::GameModesWindowTrigger>();
  registry.Register<Battle::UI::Triggers::EquipmentRouletteWindowTrigger>();
  registry.Register<Battle::UI::Triggers::FusionWindowTrigger>();
  registry.Register<Battle::UI::Triggers::ShopSpawnWindowTrigger>();
  registry.Register<Battle::UI::Triggers::LootBoxWindowTrigger>();
  registry.Register<Battle::UI::Triggers::ShopController>();
  registry.Register<Battle::UI::BattleUIController>();
  registry.Register<Battle::UI::JoystickEventListener>();
  registry.Register<Battle::UI::Pause::PauseController>();
  registry.Register<Battle::UI::Pause::PauseButton>();
  registry.Register<Battle::UI::WorldBars::DamageTextMetaController>();
  registry.Register<Battle::UI::WorldBars::WorldHealthBarController>();
  registry.Register<Battle::UI::WorldBars::WorldResistsInfoBarFactory>();
  registry.Register<Battle::UI::TopBar::BattleTopBarController>();
  registry.Register<Battle::UI::Finish::FinishBattleWindowTrigger>();
  registry.Register<Battle::UI::Controllers::UltimateCooldown>();
  registry.Register<Battle::UI::Controllers::UltimateVignette>();
  registry.Register<Battle::UI::Controllers::UltimateButtonController>();
  registry.Register<Battle::UI::Mercenaries::MercenariesInfoController>();
  registry.Register<Battle::UI::Mercenaries::MercenaryCollectingInfoBar>();
  registry.Register<Battle::UI::OfferingCharacters::ObjectSpawnAnimatorController>();
  registry.Register<Battle::UI::OfferingCharacters::NpcAudioController>();
  registry.Register<Battle::UI::Controllers::BattleWindowButtons::SpawnButtonByLevel>();
}

void RegisterBattleUIWidgets(Engine::Ui::WidgetRegistry& registry) {
  registry.Register<Battle::UI::Triggers::LootBoxWindowOpener::LootBoxWindowOpenerWithThrottle>(
      Battle::UI::Triggers::LootBoxWindowOpener::LootBoxWindowOpenerWithThrottle::kTypeName);
  registry.Register<Battle::UI::Controllers::AnimatedSlider>("AnimatedSlider");
  registry.Register<Battle::UI::Controllers::LinearQuests::LinearQuestsViewController>("LinearQuestsViewController");
  registry.Register<Battle::UI::Controllers::LinearQuests::LinearQuestView>("LinearQuestView");
  registry.Register<Battle::UI::Controllers::LinearQuests::LinearQuestRewardView>("LinearQuestRewardView");
  registry.Register<Battle::UI::Controllers::ItemCollecting::AnimateCollectedItem>("AnimateCollectedItem");
  registry.Register<Battle::UI::Common::Active::ActiveUI>("ActiveUI");
  registry.Register<Battle::UI::Common::Active::Implementation::ScaleAnimationActiveUI>(
      "ScaleAnimationActiveUI");
  registry.Register<Battle::UI::Common::Tabs::TabView>("TabView");
  registry.Register<Battle::UI::Common::Tabs::TabsController>("TabsController");
  registry.Register<Battle::UI::Common::Tabs::Implementation::TabsWithButtonsController>(
      "TabsWithButtonsController");
  registry.Register<Battle::UI::Common::Tabs::Implementation::TabsWithButtonsWithIndicatorController>(
      "TabsWithButtonsWithIndicatorController");
  registry.Register<Battle::UI::Joystick>(Battle::UI::Joystick::kTypeName);
  registry.Register<
      Battle::UI::Controllers::BattleWindowButtons::ActiveWindowButton::ActiveWindowCloseButton>(
      Battle::UI::Controllers::BattleWindowButtons::ActiveWindowButton::ActiveWindowCloseButton::kTypeName);
  registry.Register<Battle::UI::Controllers::RedirectButton>(
      Battle::UI::Controllers::RedirectButton::kTypeName);
  registry.Register<Battle::UI::PauseButtonsUIController>(Battle::UI::PauseButtonsUIController::kTypeName);
  registry.Register<Battle::UI::Controllers::OpenInventoryController>(
      Battle::UI::Controllers::OpenInventoryController::kTypeName);
  registry.Register<Battle::UI::Controllers::BattleWindowButtons::Implementation::SettingsWindowButton>(
      Battle::UI::Controllers::BattleWindowButtons::Implementation::SettingsWindowButton::kTypeName);
  registry.Register<Battle::UI::Controllers::BattleWindowButtons::Implementation::AchievementsWindowButton>(
      Battle::UI::Controllers::BattleWindowButtons::Implementation::AchievementsWindowButton::kTypeName);
  registry.Register<Battle::UI::Controllers::BattleWindowButtons::Implementation::BattlePassWindowButton>(
      Battle::UI::Controllers::BattleWindowButtons::Implementation::BattlePassWindowButton::kTypeName);
  registry.Register<Battle::UI::Controllers::BattleWindowButtons::Implementation::SubscriptionWindowButton>(
      Battle::UI::Controllers::BattleWindowButtons::Implementation::SubscriptionWindowButton::kTypeName);
  registry.Register<Battle::UI::Triggers::CloseActiveBattleWindowTrigger>(
      Battle::UI::Triggers::CloseActiveBattleWindowTrigger::kTypeName);
  registry.Register<Battle::UI::Controllers::BattleWindowButtons::ButtonOpenerWindow>(
      Battle::UI::Controllers::BattleWindowButtons::ButtonOpenerWindow::kTypeName);
  registry.Register<Battle::UI::Controllers::Utils::ActiveByLevelController>(
      Battle::UI::Controllers::Utils::ActiveByLevelController::kTypeName);
  registry.Register<Battle::UI::Controllers::SubMenu::SortSubMenuButtons>(
      Battle::UI::Controllers::SubMenu::SortSubMenuButtons::kTypeName);
  registry.Register<Battle::UI::Controllers::BattleWindowButtons::Notifications::NotificationGroup>(
      Battle::UI::Controllers::BattleWindowButtons::Notifications::NotificationGroup::kTypeName);
  registry.Register<Battle::UI::Controllers::BattleWindowButtons::Notifications::Implementation::
                        LootBoxesNotificationsHandler>(
      Battle::UI::Controllers::BattleWindowButtons::Notifications::Implementation::
          LootBoxesNotificationsHandler::kTypeName);
}

}  // namespace TW::RH::ScenicLogic
