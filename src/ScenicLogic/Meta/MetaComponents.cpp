// The component and widget types of this folder that content may name.
#include "ScenicLogic/FeatureComponents.h"

#include "Engine/ComponentRegistry.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/AchievementsButtonController.h"
#include "ScenicLogic/Meta/ButtonSqueezeAnimationOnClick.h"
#include "ScenicLogic/Meta/Characters/MetaHeroController.h"
#include "ScenicLogic/Meta/CharactersSwitchController.h"
#include "ScenicLogic/Meta/ChapterBannerViewController.h"
#include "ScenicLogic/Meta/ChapterSelectWindow/ChapterViewsScrollRectController.h"
#include "ScenicLogic/Meta/BattlePass/BattlePassButtonController.h"
#include "ScenicLogic/Meta/EquipmentInfoWindow/ShopEquipmentInfoView.h"
#include "ScenicLogic/Meta/Festival/FestivalAchievementButtonController.h"
#include "ScenicLogic/Meta/Hub/HubController.h"
#include "ScenicLogic/Meta/Inventory/CharacteristicController.h"
#include "ScenicLogic/Meta/Inventory/DeconstructWindow.h"
#include "ScenicLogic/Meta/Inventory/EquipmentInfoView.h"
#include "ScenicLogic/Meta/Inventory/EquipmentLayoutController.h"
#include "ScenicLogic/Meta/Inventory/FusionLayoutController.h"
#include "ScenicLogic/Meta/Inventory/FusionSlotContent.h"
#include "ScenicLogic/Meta/Inventory/FusionSuccessView.h"
#include "ScenicLogic/Meta/Inventory/HeroesButton.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardReplacementView.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardSelectionButton.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardSlotView.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardsButton.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardsLayoutController.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardsLegendView.h"
#include "ScenicLogic/TaroCards/TaroCardInfoWindow.h"
#include "ScenicLogic/TaroCards/TaroCardView.h"
#include "ScenicLogic/TaroCards/TaroCardsDeckView.h"
#include "ScenicLogic/Meta/Inventory/InventoryCameraController.h"
#include "ScenicLogic/Meta/Windows/Offers/OffersCameraController.h"
#include "ScenicLogic/Meta/Inventory/InventoryLayoutsController.h"
#include "ScenicLogic/Meta/Inventory/SelectionSlotLayoutsController.h"
#include "ScenicLogic/Meta/Inventory/SlotContent.h"
#include "ScenicLogic/Meta/Hub/HubWindowButton.h"
#include "ScenicLogic/Meta/Hub/MainMetaScreen.h"
#include "ScenicLogic/Meta/GameExit/ApplicationQuitWindow.h"
#include "ScenicLogic/Meta/ProcessingLoaderController.h"
#include "ScenicLogic/Meta/ScrollPanel/ScrollPanelButton.h"
#include "ScenicLogic/Meta/ScrollPanel/ScrollPanelController.h"
#include "ScenicLogic/Meta/ScreenRequestController.h"
#include "ScenicLogic/Meta/Settings/CreatorText.h"
#include "ScenicLogic/Meta/Settings/CreatorsButton.h"
#include "ScenicLogic/Meta/Settings/CreatorsScrollRect.h"
#include "ScenicLogic/Meta/Settings/CreatorsWindow.h"
#include "ScenicLogic/Meta/ShopScreen/ChestAnimation.h"
#include "ScenicLogic/Meta/ShopScreen/ChestPackViews.h"
#include "ScenicLogic/Meta/ShopScreen/ConnectionErrorWindow.h"
#include "ScenicLogic/Meta/ShopScreen/CrystalPackViews.h"
#include "ScenicLogic/Meta/ShopScreen/ModalBlockerWindow.h"
#include "ScenicLogic/Meta/ShopScreen/PremiumChestOpenViews.h"
#include "ScenicLogic/Meta/ShopScreen/PremiumChestViews.h"
#include "ScenicLogic/Meta/ShopScreen/RewardView.h"
#include "ScenicLogic/Meta/ShopScreen/ShopInfoViewBase.h"
#include "ScenicLogic/Meta/ShopScreen/ShopScreen.h"
#include "ScenicLogic/Meta/ShopScreen/TimerToOpen.h"
#include "ScenicLogic/Meta/ShopScreen/OfferRewardPanel.h"
#include "ScenicLogic/Meta/StageReward/StageRewardPanel.h"
#include "ScenicLogic/Meta/Talents/TalentSlotView.h"
#include "ScenicLogic/Meta/Talents/TalentUpgradeAnimation.h"
#include "ScenicLogic/Meta/Talents/TalentsUpgradePanel.h"
#include "ScenicLogic/Meta/Talents/TalentsUpgradeView.h"
#include "ScenicLogic/Meta/Talents/TalentsView.h"
#include "ScenicLogic/Meta/UI/Windows/ChapterSelectWindow/ChapterTeleport.h"
#include "ScenicLogic/Meta/UI/Windows/EquipmentInfoWindow/EquipmentInfoWindowFactory.h"
#include "ScenicLogic/Meta/UI/Windows/FusionWindow/FusionController.h"
#include "ScenicLogic/Meta/UI/Windows/FusionWindow/FusionWindow.h"
#include "ScenicLogic/Meta/UI/Windows/InventoryWindow/InventoryWindow.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/EquipmentInfoButtons.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/InfoView.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/ItemNotifications.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/ItemSlot.h"
#include "ScenicLogic/Meta/UI/Windows/LanguageSelectWindow/LanguageSelectButton.h"
#include "ScenicLogic/Meta/UI/Windows/LanguageSelectWindow/LanguageSelectWindow.h"
#include "ScenicLogic/Meta/UI/Windows/QualitySelectWindow/QualitySelectButton.h"
#include "ScenicLogic/Meta/UI/Windows/QualitySelectWindow/QualitySelectWindow.h"
#include "ScenicLogic/Meta/UI/AddItemsController.h"
#include "ScenicLogic/Meta/UI/AnimationTimer.h"
#include "ScenicLogic/Meta/UI/RewardPopup.h"
#include "ScenicLogic/Meta/UI/RewardPopupFactory.h"
#include "ScenicLogic/Meta/UI/Windows/DailyRewardsWindow/DailyRewardsDayViews.h"
#include "ScenicLogic/Meta/UI/Windows/DailyRewardsWindow/DailyRewardsRegularWindow.h"
#include "ScenicLogic/Meta/UI/Windows/DailyRewardsWindow/DailyRewardsStartWindow.h"
#include "ScenicLogic/Meta/UI/Screens/ShopScreen/NoAdsController.h"
#include "ScenicLogic/Meta/UI/TimerText.h"
#include "ScenicLogic/Meta/DailyRewardsButton.h"
#include "ScenicLogic/Meta/UpperPanel/AddCurrencyController.h"
#include "ScenicLogic/Meta/UpperPanel/AddEnergyController.h"
#include "ScenicLogic/Meta/UpperPanel/MetaCurrencyPanel.h"

namespace TW::RH::ScenicLogic {

void RegisterMetaWidgets(Engine::Ui::WidgetRegistry& registry) {
  registry.Register<Meta::ButtonSqueezeAnimationOnClick>("ButtonSqueezeAnimationOnClick");
  registry.Register<Meta::ButtonSqueezeAnimationOnClickButton>("ButtonSqueezeAnimationOnClickButton");
  registry.Register<Meta::ButtonSqueezeAnimationOnClickObject>("ButtonSqueezeAnimationOnClickObject");
  registry.Register<Meta::ProcessingLoaderController>("ProcessingLoaderController");
  registry.Register<Meta::GameExit::ApplicationQuitWindow>(Meta::GameExit::ApplicationQuitWindow::kTypeName);
  registry.Register<Meta::ScrollPanel::ScrollPanelController>("ScrollPanelController");
  registry.Register<Meta::ScrollPanel::ScrollPanelTumb>("ScrollPanelTumb");
  registry.Register<Meta::ScrollPanel::ShopButton>("ShopButton");
  registry.Register<Battle::UI::WindowManagement::Windows::AchievementsButtonController>("AchievementsButtonController");
  registry.Register<Meta::ScrollPanel::InventoryButton>("InventoryButton");
  registry.Register<Meta::ScrollPanel::MainScreenButton>("MainScreenButton");
  registry.Register<Meta::ScrollPanel::TalentsButton>("TalentsButton");
  registry.Register<Meta::ScrollPanel::DummyButton>("DummyButton");
  registry.Register<Meta::UI::Windows::QualitySelectWindow::QualitySelectWindow>("QualitySelectWindow");
  registry.Register<Meta::UI::Windows::QualitySelectWindow::QualitySelectButton>("QualitySelectButton");
  registry.Register<Meta::UI::Windows::LanguageSelectWindow::LanguageSelectWindow>("LanguageSelectWindow");
  registry.Register<Meta::UI::Windows::LanguageSelectWindow::LanguageSelectButton>("LanguageSelectButton");
  registry.Register<Meta::Settings::CreatorsButton>("CreatorsButton");
  registry.Register<Meta::Settings::CreatorsWindow>("CreatorsWindow");
  registry.Register<Meta::Settings::CreatorsScrollRect>("CreatorsScrollRect");
  registry.Register<Meta::Settings::CreatorText>("CreatorText");
  registry.Register<Meta::ShopScreen::ConnectionErrorWindow>("ConnectionErrorWindow");
  registry.Register<Meta::ShopScreen::ModalBlockerWindow>("ModalBlockerWindow");
  registry.Register<Meta::ShopScreen::TimerToOpen>("TimerToOpen");
  registry.Register<Meta::ShopScreen::ChestPackButtonOpenSettings>("ChestPackButtonOpenSettings");
  registry.Register<Meta::ShopScreen::ChestAnimationByFrame>("ChestAnimationByFrame");
  registry.Register<Meta::ShopScreen::ChestAnimation>("ChestAnimation");
  registry.Register<Meta::ShopScreen::CardAnimation>("CardAnimation");
  registry.Register<Meta::ShopScreen::RewardView>("RewardView");
  registry.Register<Meta::ShopScreen::AppearingElement>("AppearingElement");
  registry.Register<Meta::ShopScreen::PremiumChestPackSlot>("PremiumChestPackSlot");
  registry.Register<Meta::ShopScreen::CrystalPackSlot>("CrystalPackSlot");
  registry.Register<Meta::ShopScreen::PremiumChestAnimation>("PremiumChestAnimation");
  registry.Register<Meta::Talents::TalentsView>("TalentsView");
  registry.Register<Meta::Talents::TalentSlotView>("TalentSlotView");
  registry.Register<Meta::Talents::TalentsUpgradePanel>("TalentsUpgradePanel");
  registry.Register<Meta::Talents::TalentUpgradeButton>("TalentUpgradeButton");
  registry.Register<Meta::Talents::TalentUpgradeAnimation>("TalentUpgradeAnimation");
  registry.Register<Meta::Talents::TalentsUpgradeView>("TalentsUpgradeView");
  registry.Register<Meta::Hub::HubWindowButton>(Meta::Hub::HubWindowButton::kTypeName);
  namespace Inventory = Meta::UI::Screens::InventoryScreen;
  registry.Register<Inventory::ItemSlotBase>("ItemSlotBase");
  registry.Register<Inventory::ItemSlot>("ItemSlot");
  registry.Register<Inventory::ItemEquipmentSlot>("ItemEquipmentSlot");
  registry.Register<Inventory::EquipNotification>("EquipNotification");
  registry.Register<Inventory::UpgradeNotification>("UpgradeNotification");
  registry.Register<Inventory::InfoView>("InfoView");
  registry.Register<Inventory::MaterialInfoView>("MaterialInfoView");
  registry.Register<Inventory::StatInfoSlot>("StatInfoSlot");
  registry.Register<Inventory::InventoryCurrencySlot>("InventoryCurrencySlot");
  registry.Register<Meta::StageReward::StageRewardPanel>("StageRewardPanel");
  registry.Register<Meta::ShopScreen::OfferRewardPanel>(Meta::ShopScreen::OfferRewardPanel::kTypeName);
  registry.Register<Meta::Inventory::FusionSlot>("FusionSlot");
  registry.Register<Meta::Inventory::FusionLayoutController>("FusionLayoutController");
  registry.Register<Meta::Inventory::FusionNotification>("FusionNotification");
  registry.Register<Meta::Inventory::ItemFusionSlot>("ItemFusionSlot");
  registry.Register<Meta::Inventory::FusionSlotContent>("FusionSlotContent");
  registry.Register<Meta::Inventory::FusionSuccessSlot>("FusionSuccessSlot");
  registry.Register<Meta::Inventory::FusionSuccessSmallSlot>("FusionSuccessSmallSlot");
  registry.Register<Meta::Inventory::FusionSuccessView>("FusionSuccessView");
  registry.Register<Meta::UI::Windows::FusionWindow::FusionController>("FusionController");
  registry.Register<Meta::Inventory::SlotContent>("SlotContent");
  registry.Register<Meta::Inventory::SelectionSlotLayoutsController>("SelectionSlotLayoutsController");
  registry.Register<Meta::Inventory::InventoryLayoutsController>("InventoryLayoutsController");
  registry.Register<Meta::Inventory::EquipmentSlot>("EquipmentSlot");
  registry.Register<Meta::Inventory::EquipmentLayoutController>("EquipmentLayoutController");
  registry.Register<Meta::Inventory::EquipmentInfoView>("EquipmentInfoView");
  registry.Register<Inventory::EquipmentInfoButtons>("EquipmentInfoButtons");
  registry.Register<Meta::Inventory::DeconstructWindow>("DeconstructWindow");
  registry.Register<Meta::Inventory::CharacteristicController>("CharacteristicController");
  registry.Register<Meta::Inventory::HeroesButton>("HeroesButton");
  registry.Register<TaroCards::TaroCardView>("TaroCardView");
  registry.Register<TaroCards::TaroCardInfoWindow>("TaroCardInfoWindow");
  registry.Register<TaroCards::TaroCardsDeckView>("TaroCardsDeckView");
  registry.Register<Meta::UI::Screens::TaroCardsScreen::TaroCardInfoPanel>("TaroCardInfoPanel");
  registry.Register<Meta::UI::Screens::TaroCardsScreen::TaroCardSelectionButton>("TaroCardSelectionButton");
  registry.Register<Meta::UI::Screens::TaroCardsScreen::TaroCardReplacementView>("TaroCardReplacementView");
  registry.Register<Meta::UI::Screens::TaroCardsScreen::TaroCardSlotView>("TaroCardSlotView");
  registry.Register<Meta::UI::Screens::TaroCardsScreen::TaroCardsLegendView>("TaroCardsLegendView");
  registry.Register<Meta::UI::Screens::TaroCardsScreen::TaroCardsButton>("TaroCardsButton");
  registry.Register<Meta::UI::Screens::TaroCardsScreen::TaroCardsLayoutController>("TaroCardsLayoutController");
  registry.Register<Meta::EquipmentInfoWindow::ShopEquipmentInfoView>("ShopEquipmentInfoView");
  registry.Register<Meta::UI::Windows::EquipmentInfoWindow::EquipmentInfoWindowFactory>("EquipmentInfoWindowFactory");
  registry.Register<Meta::ChapterSelectWindow::ChapterViewController>("ChapterViewController");
  registry.Register<Meta::ChapterSelectWindow::ChapterViewsScrollRectController>(
      "ChapterViewsScrollRectController");
  registry.Register<Meta::ChapterSelectWindow::SelectButtonController>("SelectButtonController");
  registry.Register<Meta::ChapterSelectWindow::TitleBannerController>("TitleBannerController");
  registry.Register<Meta::ChapterBannerViewController>("ChapterBannerViewController");
  registry.Register<Meta::Festival::FestivalAchievementButtonController>("FestivalAchievementButtonController");
  registry.Register<Meta::BattlePass::BattlePassButtonController>(Meta::BattlePass::BattlePassButtonController::kTypeName);
  registry.Register<Meta::UI::AddItemsController>("AddItemsController");
  registry.Register<Meta::UI::AddItemsAnimation>("AddItemsAnimation");
  registry.Register<Meta::UI::AnimationTimer>("AnimationTimer");
  registry.Register<Meta::UI::TimerText>(Meta::UI::TimerText::kTypeName);
  registry.Register<Meta::UI::RewardPopup>(Meta::UI::RewardPopup::kTypeName);
  registry.Register<Meta::UI::RewardWindowScrollPanelOffset>(Meta::UI::RewardWindowScrollPanelOffset::kTypeName);
  registry.Register<Meta::DailyRewardsButton>(Meta::DailyRewardsButton::kTypeName);
  registry.Register<Meta::UI::Windows::DailyRewardsWindow::DailyRewardsStartDay>(
      Meta::UI::Windows::DailyRewardsWindow::DailyRewardsStartDay::kTypeName);
  registry.Register<Meta::UI::Windows::DailyRewardsWindow::DailyRewardsRegularDay>(
      Meta::UI::Windows::DailyRewardsWindow::DailyRewardsRegularDay::kTypeName);
  registry.Register<Meta::UI::Screens::ShopScreen::NoAdsController>(
      Meta::UI::Screens::ShopScreen::NoAdsController::kTypeName);
  registry.Register<Meta::UpperPanel::AddCurrencyController>("AddCurrencyController");
  registry.Register<Meta::UpperPanel::AddCurrencyAnimation>("AddCurrencyAnimation");
  registry.Register<Meta::UpperPanel::AddEnergyController>("AddEnergyController");
  registry.Register<Meta::UpperPanel::AddEnergyAnimation>("AddEnergyAnimation");
  registry.Register<Meta::UpperPanel::SpendEnergyAnimation>("SpendEnergyAnimation");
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
