// The component and widget types of this folder that content may name.
#include "ScenicLogic/FeatureComponents.h"

#include "Engine/ComponentRegistry.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/FlowBattleWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/InAppRateUsController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/RateUsBattleWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/RateUsProblemFeedbackWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/RequireLevelWindowFactory.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/AchievementsViewController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/AchievementsWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/AnimatedRewardItemsController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/BattlePass/BattlePassComponents.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/DailyQuestViews.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/DailyQuestsWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/EquipmentRoulette/EquipmentRouletteWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Festival/FestivalAchievementsWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/FinishBattleWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/FortuneTellerWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/GameModes/GameModesWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpWindowTrigger.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/OfferingCharacterWindows.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/OfferWindows.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/PauseWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/RecurringEvents/RecurringEventsAchievementsWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/ReviveWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/SettingsWindow/SettingsControls.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/SettingsWindow/SettingsWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/ShopWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Subscription/SelectedSubscriptionPlanView.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Subscription/SubscriptionPlanButton.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Subscription/SubscriptionWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/TalentsScreen.h"

namespace TW::RH::ScenicLogic {

// Takes the types that live as scene components; widgets that sit on interface elements go to
// RegisterWindowManagementWidgets and its separate registry. Each entry passes nothing but the
// class, so its header has to be included above. A new window of this folder needs a line here,
// unless it belongs to a group that registers itself through a function of its own, as the offers
// and the battle pass do.
void RegisterWindowManagementComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Battle::UI::WindowManagement::BattleWindowManagementController>();
  registry.Register<Battle::UI::WindowManagement::Windows::TalentsScreen>();
  registry.Register<Battle::UI::WindowManagement::Windows::PauseWindow>();
  registry.Register<Battle::UI::WindowManagement::Windows::LevelUpWindow>();
  registry.Register<Battle::UI::WindowManagement::Windows::FinishBattleWindow>();
  registry.Register<Battle::UI::WindowManagement::Windows::LevelUpWindowTrigger>();
  registry.Register<Battle::UI::WindowManagement::Windows::ReviveWindow>();
  registry.Register<Battle::UI::WindowManagement::Windows::FortuneTellerWindow>();
  // LootBoxesView, the shop's section list, has no entry in either function: it is a plain class
  // constructed over a root element, not a type that content names.
  registry.Register<Battle::UI::WindowManagement::Windows::ShopWindow>();
  registry.Register<Battle::UI::WindowManagement::Windows::EquipmentRoulette::EquipmentRouletteWindow>();
  registry.Register<Battle::UI::WindowManagement::Windows::GameModes::GameModesWindow>();
  registry.Register<Battle::UI::WindowManagement::Windows::AngelWindow>();
  registry.Register<Battle::UI::WindowManagement::Windows::DemonWindow>();
  // Offer windows and battle pass windows are handed to their own functions, so a new one of
  // either kind is added there and this list stays as it is. Both groups have a second function
  // for their widgets, called below with the other registry.
  Battle::UI::WindowManagement::Windows::Offers::RegisterOfferWindows(registry);
  Battle::UI::WindowManagement::Windows::BattlePass::RegisterBattlePassWindows(registry);
  registry.Register<Battle::UI::WindowManagement::Windows::SettingsWindow::SettingsWindow>();
  // The rating prompt needs two entries: the window here, and the RateUsProblemFeedbackWindow on
  // one of its elements among the widgets. Without the second, a rating below five stars would
  // have no form to open.
  registry.Register<Battle::UI::WindowManagement::RateUsBattleWindow>();
  registry.Register<Battle::UI::WindowManagement::InAppRateUsController>();
  // The factory is the scene component; the popup it builds carries a RequireLevelWindow, which is
  // registered as a widget.
  registry.Register<Battle::UI::WindowManagement::RequireLevelWindowFactory>();
  registry.Register<Battle::UI::WindowManagement::Windows::DailyQuestsWindow>();
  registry.Register<Battle::UI::WindowManagement::Windows::AchievementsWindow>();
  // The festival window and the recurring events one below it have headers in folders of their own
  // but are declared directly in the Windows namespace, so their names carry no folder part,
  // unlike SubscriptionWindow.
  registry.Register<Battle::UI::WindowManagement::Windows::FestivalAchievementsWindow>();
  registry.Register<Battle::UI::WindowManagement::Windows::RecurringEventsAchievementsWindow>();
  registry.Register<Battle::UI::WindowManagement::Windows::Subscription::SubscriptionWindow>();
}

// Takes the types that window templates place on elements, where owners look them up by class, as
// the require-level factory does with Get. They go to the widget registry because a scene
// component entry would not make them available to a template.
void RegisterWindowManagementWidgets(Engine::Ui::WidgetRegistry& registry) {
  // RequireLevelWindowFactory asks its loaded popup for this widget and shows nothing when the
  // element does not carry it.
  registry.Register<Battle::UI::WindowManagement::RequireLevelWindow>();
  Battle::UI::WindowManagement::Windows::BattlePass::RegisterBattlePassWidgets(registry);
  registry.Register<Battle::UI::WindowManagement::Windows::SettingsWindow::LanguageSettingsButton>();
  registry.Register<Battle::UI::WindowManagement::Windows::SettingsWindow::QualitySettingsButton>();
  registry.Register<Battle::UI::WindowManagement::Windows::SettingsWindow::PlayerIdUiController>();
  registry.Register<Battle::UI::WindowManagement::Windows::SettingsWindow::VersionUiController>();
  // Content names this one with "type": "RateUsProblemFeedbackWindow", the same text as the
  // class's kTypeName, so renaming that constant means changing the templates as well.
  registry.Register<Battle::UI::WindowManagement::RateUsProblemFeedbackWindow>();
  namespace Windows = Battle::UI::WindowManagement::Windows;
  // The alias above is local to this function and shortens the remaining entries; it refers to the
  // same namespace that the earlier lines spell out in full.
  registry.Register<Windows::Subscription::SelectedSubscriptionPlanView>();
  registry.Register<Windows::Subscription::SubscriptionPlanButton>();
  registry.Register<Windows::QuestItem>();
  registry.Register<Windows::QuestsListController>();
  registry.Register<Windows::DailyQuestExpProgressionController>();
  registry.Register<Windows::RewardItem>();
  registry.Register<Windows::RewardsProgressController>();
  registry.Register<Windows::AnimatedRewardItemsController>();
  registry.Register<Windows::AchievementView>();
  registry.Register<Windows::AchievementsViewController>();
  // Widget half of the offers' registration; the window half is called from
  // RegisterWindowManagementComponents, and an offer type has to be added to the half that matches
  // its kind.
  Windows::Offers::RegisterOfferWidgets(registry);
}

}  // namespace TW::RH::ScenicLogic
