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
#include "ScenicLogic/Battle/UI/Controllers/LinearQuests/LinearQuestRewardView.h"
#include "ScenicLogic/Battle/UI/Controllers/LinearQuests/LinearQuestView.h"
#include "ScenicLogic/Battle/UI/Controllers/LinearQuests/LinearQuestsViewController.h"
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
#include "ScenicLogic/Battle/UI/Triggers/LootBoxWindowOpener/LootBoxWindowOpenerWithThrottle.h"
#include "ScenicLogic/Battle/UI/Triggers/LootBoxWindowTrigger.h"
#include "ScenicLogic/Battle/UI/Triggers/PlayerTrigger.h"
#include "ScenicLogic/Battle/UI/Triggers/ShopController.h"
#include "ScenicLogic/Battle/UI/Triggers/ShopSpawnWindowTrigger.h"
#include "ScenicLogic/Battle/UI/Triggers/TalentDealerController.h"
#include "ScenicLogic/Battle/UI/Triggers/WindowByPlayerTrigger.h"
#include "ScenicLogic/Battle/UI/WorldBars/DamageTextController.h"
#include "ScenicLogic/Battle/UI/WorldBars/WorldHealthBar.h"
#include "ScenicLogic/Battle/UI/WorldBars/WorldResistsInfoBar.h"

namespace TW::RH::ScenicLogic {

// Enters the component types by template argument alone, with no instance passed. A renamed or
// removed class therefore stops the build here, while a new class left off the list still
// compiles. Names start at `Battle::` because the enclosing namespace TW::RH::ScenicLogic supplies
// the rest.
void RegisterBattleUIComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Battle::UI::Triggers::PlayerTrigger>();
  registry.Register<Battle::UI::Triggers::TalentDealerController>();
  // No include is named after GameModesWindowTrigger, EquipmentRouletteWindowTrigger or
  // FusionWindowTrigger, so look for these by class name and not by file name. An include whose
  // own name is absent from both lists may still be needed for the types it brings in.
  registry.Register<Battle::UI::Triggers::GameModesWindowTrigger>();
  registry.Register<Battle::UI::Triggers::EquipmentRouletteWindowTrigger>();
  registry.Register<Battle::UI::Triggers::FusionWindowTrigger>();
  registry.Register<Battle::UI::Triggers::ShopSpawnWindowTrigger>();
  registry.Register<Battle::UI::Triggers::LootBoxWindowTrigger>();
  registry.Register<Battle::UI::Triggers::ShopController>();
  // This is a component, but the stick it drives is a widget, entered by RegisterBattleUIWidgets,
  // so the battle input draws on both functions. Its `kFullTypeName` is a plain string with dots
  // for separators; renaming the C++ class leaves that string as it was.
  registry.Register<Battle::UI::BattleUIController>();
  // Depends on a BattleUIController that GetComponent can find. It looks for one on every request
  // to show or hide the stick, and when there is none the request changes nothing.
  registry.Register<Battle::UI::JoystickEventListener>();
  registry.Register<Battle::UI::Pause::PauseController>();
  registry.Register<Battle::UI::Pause::PauseButton>();
  // The world bar classes do not match their headers by name either: no include is called
  // DamageTextMetaController, WorldHealthBarController or WorldResistsInfoBarFactory.
  registry.Register<Battle::UI::WorldBars::DamageTextMetaController>();
  registry.Register<Battle::UI::WorldBars::WorldHealthBarController>();
  registry.Register<Battle::UI::WorldBars::WorldResistsInfoBarFactory>();
  registry.Register<Battle::UI::TopBar::BattleTopBarController>();
  registry.Register<Battle::UI::Finish::FinishBattleWindowTrigger>();
  // The headers of the three Ultimate types lie in Controllers/Ultimate, but the namespace stops
  // at Controllers. Folder and namespace cannot be derived from each other here.
  registry.Register<Battle::UI::Controllers::UltimateCooldown>();
  registry.Register<Battle::UI::Controllers::UltimateVignette>();
  registry.Register<Battle::UI::Controllers::UltimateButtonController>();
  registry.Register<Battle::UI::Mercenaries::MercenariesInfoController>();
  registry.Register<Battle::UI::Mercenaries::MercenaryCollectingInfoBar>();
  registry.Register<Battle::UI::OfferingCharacters::ObjectSpawnAnimatorController>();
  registry.Register<Battle::UI::OfferingCharacters::NpcAudioController>();
  // Shares the BattleWindowButtons namespace with ButtonOpenerWindow, which is entered as a
  // widget. The namespace does not tell which registry a type belongs to, so check how the class
  // is used before adding a neighbour to either list.
  registry.Register<Battle::UI::Controllers::BattleWindowButtons::SpawnButtonByLevel>();
}

// Fills a registry of the kind that LoadWindowTemplate takes when BattleUIController::OnAwake
// builds the HUD. The two registries are separate objects of different types, so an entry in the
// component list does not count here. Fill this one before loading a template that relies on these
// widgets.
void RegisterBattleUIWidgets(Engine::Ui::WidgetRegistry& registry) {
  registry.Register<Battle::UI::Triggers::LootBoxWindowOpener::LootBoxWindowOpenerWithThrottle>();
  registry.Register<Battle::UI::Controllers::AnimatedSlider>();
  registry.Register<Battle::UI::Controllers::LinearQuests::LinearQuestsViewController>();
  registry.Register<Battle::UI::Controllers::LinearQuests::LinearQuestView>();
  registry.Register<Battle::UI::Controllers::LinearQuests::LinearQuestRewardView>();
  registry.Register<Battle::UI::Controllers::ItemCollecting::AnimateCollectedItem>();
  registry.Register<Battle::UI::Common::Active::ActiveUI>();
  registry.Register<Battle::UI::Common::Active::Implementation::ScaleAnimationActiveUI>();
  registry.Register<Battle::UI::Common::Tabs::TabView>();
  registry.Register<Battle::UI::Common::Tabs::TabsController>();
  registry.Register<Battle::UI::Common::Tabs::Implementation::TabsWithButtonsController>();
  registry.Register<Battle::UI::Common::Tabs::Implementation::TabsWithButtonsWithIndicatorController>();
  // GetJoystick asks the HUD's stick element for this widget. If the element carries none it
  // returns null, and then Update stops before feeding the stick and a change of pause has no
  // stick to reset.
  registry.Register<Battle::UI::Joystick>();
  registry
      .Register<Battle::UI::Controllers::BattleWindowButtons::ActiveWindowButton::ActiveWindowCloseButton>();
  registry.Register<Battle::UI::Controllers::RedirectButton>();
  // Lies directly in Battle::UI, unlike PauseController and PauseButton, which are in
  // Battle::UI::Pause and belong to the component list.
  registry.Register<Battle::UI::PauseButtonsUIController>();
  registry.Register<Battle::UI::Controllers::OpenInventoryController>();
  registry.Register<Battle::UI::Controllers::BattleWindowButtons::Implementation::SettingsWindowButton>();
  registry.Register<Battle::UI::Controllers::BattleWindowButtons::Implementation::AchievementsWindowButton>();
  registry.Register<Battle::UI::Controllers::BattleWindowButtons::Implementation::BattlePassWindowButton>();
  registry.Register<Battle::UI::Controllers::BattleWindowButtons::Implementation::SubscriptionWindowButton>();
  // A widget in spite of its Triggers namespace, whose other types are mostly in the component
  // list, PlayerTrigger and ShopController among them.
  registry.Register<Battle::UI::Triggers::CloseActiveBattleWindowTrigger>();
  registry.Register<Battle::UI::Controllers::BattleWindowButtons::ButtonOpenerWindow>();
  registry.Register<Battle::UI::Controllers::Utils::ActiveByLevelController>();
  registry.Register<Battle::UI::Controllers::SubMenu::SortSubMenuButtons>();
  registry.Register<Battle::UI::Controllers::BattleWindowButtons::Notifications::NotificationGroup>();
  registry.Register<Battle::UI::Controllers::BattleWindowButtons::Notifications::Implementation::
                        LootBoxesNotificationsHandler>();
}

}  // namespace TW::RH::ScenicLogic
