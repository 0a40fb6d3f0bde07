// The component and widget types of this folder that content may name.
#include "ScenicLogic/FeatureComponents.h"

#include "Engine/ComponentRegistry.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/AchievementsButtonController.h"
#include "ScenicLogic/Meta/BattlePass/BattlePassButtonController.h"
#include "ScenicLogic/Meta/ButtonSqueezeAnimationOnClick.h"
#include "ScenicLogic/Meta/ChapterBannerViewController.h"
#include "ScenicLogic/Meta/ChapterSelectWindow/ChapterViewsScrollRectController.h"
#include "ScenicLogic/Meta/Characters/MetaHeroController.h"
#include "ScenicLogic/Meta/CharactersSwitchController.h"
#include "ScenicLogic/Meta/DailyRewardsButton.h"
#include "ScenicLogic/Meta/EquipmentInfoWindow/ShopEquipmentInfoView.h"
#include "ScenicLogic/Meta/Festival/FestivalAchievementButtonController.h"
#include "ScenicLogic/Meta/GameExit/ApplicationQuitWindow.h"
#include "ScenicLogic/Meta/Hub/HubController.h"
#include "ScenicLogic/Meta/Hub/HubWindowButton.h"
#include "ScenicLogic/Meta/Hub/MainMetaScreen.h"
#include "ScenicLogic/Meta/Inventory/CharacteristicController.h"
#include "ScenicLogic/Meta/Inventory/DeconstructWindow.h"
#include "ScenicLogic/Meta/Inventory/EquipmentInfoView.h"
#include "ScenicLogic/Meta/Inventory/EquipmentLayoutController.h"
#include "ScenicLogic/Meta/Inventory/FusionLayoutController.h"
#include "ScenicLogic/Meta/Inventory/FusionSlotContent.h"
#include "ScenicLogic/Meta/Inventory/FusionSuccessView.h"
#include "ScenicLogic/Meta/Inventory/HeroesButton.h"
#include "ScenicLogic/Meta/Inventory/InventoryCameraController.h"
#include "ScenicLogic/Meta/Inventory/InventoryLayoutsController.h"
#include "ScenicLogic/Meta/Inventory/SelectionSlotLayoutsController.h"
#include "ScenicLogic/Meta/Inventory/SlotContent.h"
#include "ScenicLogic/Meta/ProcessingLoaderController.h"
#include "ScenicLogic/Meta/ScreenRequestController.h"
#include "ScenicLogic/Meta/ScrollPanel/ScrollPanelButton.h"
#include "ScenicLogic/Meta/ScrollPanel/ScrollPanelController.h"
#include "ScenicLogic/Meta/Settings/CreatorText.h"
#include "ScenicLogic/Meta/Settings/CreatorsButton.h"
#include "ScenicLogic/Meta/Settings/CreatorsScrollRect.h"
#include "ScenicLogic/Meta/Settings/CreatorsWindow.h"
#include "ScenicLogic/Meta/ShopScreen/ChestAnimation.h"
#include "ScenicLogic/Meta/ShopScreen/ChestPackViews.h"
#include "ScenicLogic/Meta/ShopScreen/ConnectionErrorWindow.h"
#include "ScenicLogic/Meta/ShopScreen/CrystalPackViews.h"
#include "ScenicLogic/Meta/ShopScreen/ModalBlockerWindow.h"
#include "ScenicLogic/Meta/ShopScreen/OfferRewardPanel.h"
#include "ScenicLogic/Meta/ShopScreen/PremiumChestOpenViews.h"
#include "ScenicLogic/Meta/ShopScreen/PremiumChestViews.h"
#include "ScenicLogic/Meta/ShopScreen/RewardView.h"
#include "ScenicLogic/Meta/ShopScreen/ShopInfoViewBase.h"
#include "ScenicLogic/Meta/ShopScreen/ShopScreen.h"
#include "ScenicLogic/Meta/ShopScreen/TimerToOpen.h"
#include "ScenicLogic/Meta/StageReward/StageRewardPanel.h"
#include "ScenicLogic/Meta/Talents/TalentSlotView.h"
#include "ScenicLogic/Meta/Talents/TalentUpgradeAnimation.h"
#include "ScenicLogic/Meta/Talents/TalentsUpgradePanel.h"
#include "ScenicLogic/Meta/Talents/TalentsUpgradeView.h"
#include "ScenicLogic/Meta/Talents/TalentsView.h"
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
#include "ScenicLogic/Meta/UpperPanel/AddCurrencyController.h"
#include "ScenicLogic/Meta/UpperPanel/AddEnergyController.h"
#include "ScenicLogic/Meta/UpperPanel/MetaCurrencyPanel.h"
#include "ScenicLogic/Meta/Windows/Offers/OffersCameraController.h"
#include "ScenicLogic/TaroCards/TaroCardInfoWindow.h"
#include "ScenicLogic/TaroCards/TaroCardView.h"
#include "ScenicLogic/TaroCards/TaroCardsDeckView.h"

namespace TW::RH::ScenicLogic {

void RegisterMetaWidgets(Engine::Ui::WidgetRegistry& registry) {
  registry.Register<Meta::ButtonSqueezeAnimationOnClick>();
  registry.Register<Meta::ButtonSqueezeAnimationOnClickButton>();
  registry.Register<Meta::ButtonSqueezeAnimationOnClickObject>();
  registry.Register<Meta::ProcessingLoaderController>();
  registry.Register<Meta::GameExit::ApplicationQuitWindow>();
  registry.Register<Meta::ScrollPanel::ScrollPanelController>();
  registry.Register<Meta::ScrollPanel::ScrollPanelTumb>();
  registry.Register<Meta::ScrollPanel::ShopButton>();
  registry.Register<Battle::UI::WindowManagement::Windows::AchievementsButtonController>();
  registry.Register<Meta::ScrollPanel::InventoryButton>();
  registry.Register<Meta::ScrollPanel::MainScreenButton>();
  registry.Register<Meta::ScrollPanel::TalentsButton>();
  registry.Register<Meta::ScrollPanel::DummyButton>();
  registry.Register<Meta::UI::Windows::QualitySelectWindow::QualitySelectWindow>();
  registry.Register<Meta::UI::Windows::QualitySelectWindow::QualitySelectButton>();
  registry.Register<Meta::UI::Windows::LanguageSelectWindow::LanguageSelectWindow>();
  registry.Register<Meta::UI::Windows::LanguageSelectWindow::LanguageSelectButton>();
  registry.Register<Meta::Settings::CreatorsButton>();
  registry.Register<Meta::Settings::CreatorsWindow>();
  registry.Register<Meta::Settings::CreatorsScrollRect>();
  registry.Register<Meta::Settings::CreatorText>();
  registry.Register<Meta::ShopScreen::ConnectionErrorWindow>();
  registry.Register<Meta::ShopScreen::ModalBlockerWindow>();
  registry.Register<Meta::ShopScreen::TimerToOpen>();
  registry.Register<Meta::ShopScreen::ChestPackButtonOpenSettings>();
  registry.Register<Meta::ShopScreen::ChestAnimationByFrame>();
  registry.Register<Meta::ShopScreen::ChestAnimation>();
  registry.Register<Meta::ShopScreen::CardAnimation>();
  registry.Register<Meta::ShopScreen::RewardView>();
  registry.Register<Meta::ShopScreen::AppearingElement>();
  registry.Register<Meta::ShopScreen::PremiumChestPackSlot>();
  registry.Register<Meta::ShopScreen::CrystalPackSlot>();
  registry.Register<Meta::ShopScreen::PremiumChestAnimation>();
  registry.Register<Meta::Talents::TalentsView>();
  registry.Register<Meta::Talents::TalentSlotView>();
  registry.Register<Meta::Talents::TalentsUpgradePanel>();
  registry.Register<Meta::Talents::TalentUpgradeButton>();
  registry.Register<Meta::Talents::TalentUpgradeAnimation>();
  registry.Register<Meta::Talents::TalentsUpgradeView>();
  registry.Register<Meta::Hub::HubWindowButton>();
  namespace Inventory = Meta::UI::Screens::InventoryScreen;
  registry.Register<Inventory::ItemSlotBase>();
  registry.Register<Inventory::ItemSlot>();
  registry.Register<Inventory::ItemEquipmentSlot>();
  registry.Register<Inventory::EquipNotification>();
  registry.Register<Inventory::UpgradeNotification>();
  registry.Register<Inventory::InfoView>();
  registry.Register<Inventory::MaterialInfoView>();
  registry.Register<Inventory::StatInfoSlot>();
  registry.Register<Inventory::InventoryCurrencySlot>();
  registry.Register<Meta::StageReward::StageRewardPanel>();
  registry.Register<Meta::ShopScreen::OfferRewardPanel>();
  registry.Register<Meta::Inventory::FusionSlot>();
  registry.Register<Meta::Inventory::FusionLayoutController>();
  registry.Register<Meta::Inventory::FusionNotification>();
  registry.Register<Meta::Inventory::ItemFusionSlot>();
  registry.Register<Meta::Inventory::FusionSlotContent>();
  registry.Register<Meta::Inventory::FusionSuccessSlot>();
  registry.Register<Meta::Inventory::FusionSuccessSmallSlot>();
  registry.Register<Meta::Inventory::FusionSuccessView>();
  registry.Register<Meta::UI::Windows::FusionWindow::FusionController>();
  registry.Register<Meta::Inventory::SlotContent>();
  registry.Register<Meta::Inventory::SelectionSlotLayoutsController>();
  registry.Register<Meta::Inventory::InventoryLayoutsController>();
  registry.Register<Meta::Inventory::EquipmentSlot>();
  registry.Register<Meta::Inventory::EquipmentLayoutController>();
  registry.Register<Meta::Inventory::EquipmentInfoView>();
  registry.Register<Inventory::EquipmentInfoButtons>();
  registry.Register<Meta::Inventory::DeconstructWindow>();
  registry.Register<Meta::Inventory::CharacteristicController>();
  registry.Register<Meta::Inventory::HeroesButton>();
  registry.Register<TaroCards::TaroCardView>();
  registry.Register<TaroCards::TaroCardInfoWindow>();
  registry.Register<TaroCards::TaroCardsDeckView>();
  registry.Register<Meta::UI::Screens::TaroCardsScreen::TaroCardInfoPanel>();
  registry.Register<Meta::UI::Screens::TaroCardsScreen::TaroCardSelectionButton>();
  registry.Register<Meta::UI::Screens::TaroCardsScreen::TaroCardReplacementView>();
  registry.Register<Meta::UI::Screens::TaroCardsScreen::TaroCardSlotView>();
  registry.Register<Meta::UI::Screens::TaroCardsScreen::TaroCardsLegendView>();
  registry.Register<Meta::UI::Screens::TaroCardsScreen::TaroCardsButton>();
  registry.Register<Meta::UI::Screens::TaroCardsScreen::TaroCardsLayoutController>();
  registry.Register<Meta::EquipmentInfoWindow::ShopEquipmentInfoView>();
  registry.Register<Meta::UI::Windows::EquipmentInfoWindow::EquipmentInfoWindowFactory>();
  registry.Register<Meta::ChapterSelectWindow::ChapterViewController>();
  registry.Register<Meta::ChapterSelectWindow::ChapterViewsScrollRectController>();
  registry.Register<Meta::ChapterSelectWindow::SelectButtonController>();
  registry.Register<Meta::ChapterSelectWindow::TitleBannerController>();
  registry.Register<Meta::ChapterBannerViewController>();
  registry.Register<Meta::Festival::FestivalAchievementButtonController>();
  registry.Register<Meta::BattlePass::BattlePassButtonController>();
  registry.Register<Meta::UI::AddItemsController>();
  registry.Register<Meta::UI::AddItemsAnimation>();
  registry.Register<Meta::UI::AnimationTimer>();
  registry.Register<Meta::UI::TimerText>();
  registry.Register<Meta::UI::RewardPopup>();
  registry.Register<Meta::UI::RewardWindowScrollPanelOffset>();
  registry.Register<Meta::DailyRewardsButton>();
  registry.Register<Meta::UI::Windows::DailyRewardsWindow::DailyRewardsStartDay>();
  registry.Register<Meta::UI::Windows::DailyRewardsWindow::DailyRewardsRegularDay>();
  registry.Register<Meta::UI::Screens::ShopScreen::NoAdsController>();
  registry.Register<Meta::UpperPanel::AddCurrencyController>();
  registry.Register<Meta::UpperPanel::AddCurrencyAnimation>();
  registry.Register<Meta::UpperPanel::AddEnergyController>();
  registry.Register<Meta::UpperPanel::AddEnergyAnimation>();
  registry.Register<Meta::UpperPanel::SpendEnergyAnimation>();
}

void RegisterMetaComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Meta::Hub::HubController>();
  registry.Register<Meta::Hub::MainMetaScreen>();
  registry.Register<Meta::ShopScreen::ShopScreen>();
  registry.Register<Meta::UI::Windows::ChapterSelectWindow::ChapterTeleport>();
  registry.Register<Meta::ScreenRequestController>();
  registry.Register<Meta::UI::Windows::FusionWindow::FusionWindow>();
  registry.Register<Meta::UI::Windows::InventoryWindow::InventoryWindow>();
  registry.Register<Meta::UI::Windows::DailyRewardsWindow::DailyRewardsStartWindow>();
  registry.Register<Meta::UI::Windows::DailyRewardsWindow::DailyRewardsRegularWindow>();
  registry.Register<Meta::UpperPanel::MetaCurrencyPanel>();
  registry.Register<Meta::UI::RewardPopupFactory>();
  registry.Register<Meta::Inventory::InventoryCameraController>();
  registry.Register<Meta::Windows::Offers::OffersCameraController>();
  registry.Register<Meta::Characters::MetaHeroController>();
  registry.Register<Meta::CharactersSwitchController>();
}

}  // namespace TW::RH::ScenicLogic
