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
#include "ScenicLogic/Meta/ProcessingLoaderController.h"
#include "ScenicLogic/Meta/ScreenRequestController.h"
#include "ScenicLogic/Meta/ScrollPanel/ScrollPanelButton.h"
#include "ScenicLogic/Meta/ScrollPanel/ScrollPanelController.h"
#include "ScenicLogic/Meta/Settings/CreatorText.h"
#include "ScenicLogic/Meta/Settings/CreatorsButton.h"
#include "ScenicLogic/Meta/Settings/CreatorsScrollRect.h"
#include "ScenicLogic/Meta/Settings/CreatorsWindow.h"
#include "ScenicLogic/Meta/StageReward/StageRewardPanel.h"
#include "ScenicLogic/Meta/UpperPanel/AddCurrencyController.h"
#include "ScenicLogic/Meta/UpperPanel/AddEnergyController.h"
#include "ScenicLogic/Meta/UpperPanel/MetaCurrencyPanel.h"
#include "ScenicLogic/Meta/Windows/Offers/OffersCameraController.h"
#include "ScenicLogic/TaroCards/TaroCardInfoWindow.h"
#include "ScenicLogic/TaroCards/TaroCardView.h"
#include "ScenicLogic/TaroCards/TaroCardsDeckView.h"

namespace TW::RH::ScenicLogic {

// Enters the widget types in the registry that templates are built from. Each call passes just a
// type, so nothing is created here, and a new widget needs its own line before content can name
// it. The widgets whose field lists are in MetaFields.cpp build on the keys of Engine::Ui::Widget,
// directly or through a base, which is what sets them apart from the types in
// RegisterMetaComponents.
void RegisterMetaWidgets(Engine::Ui::WidgetRegistry& registry) {
  registry.Register<Meta::ButtonSqueezeAnimationOnClick>();
  registry.Register<Meta::ButtonSqueezeAnimationOnClickButton>();
  // Its field list extends that of ButtonSqueezeAnimationOnClick with one more key, "object". It
  // still needs an entry of its own, because registration goes by the exact type and a base's
  // entry does not cover the types derived from it.
  registry.Register<Meta::ButtonSqueezeAnimationOnClickObject>();
  registry.Register<Meta::ProcessingLoaderController>();
  registry.Register<Meta::GameExit::ApplicationQuitWindow>();
  registry.Register<Meta::ScrollPanel::ScrollPanelController>();
  registry.Register<Meta::ScrollPanel::ScrollPanelTumb>();
  registry.Register<Meta::ScrollPanel::ShopButton>();
  // This type lives in the Battle namespace but is registered with the hub's widgets, so look
  // here, too, when searching for where it is entered.
  registry.Register<Battle::UI::WindowManagement::Windows::AchievementsButtonController>();
  registry.Register<Meta::ScrollPanel::InventoryButton>();
  registry.Register<Meta::ScrollPanel::MainScreenButton>();
  registry.Register<Meta::ScrollPanel::TalentsButton>();
  registry.Register<Meta::ScrollPanel::DummyButton>();
  registry.Register<Meta::Settings::CreatorsButton>();
  registry.Register<Meta::Settings::CreatorsWindow>();
  registry.Register<Meta::Settings::CreatorsScrollRect>();
  registry.Register<Meta::Settings::CreatorText>();
  registry.Register<Meta::Hub::HubWindowButton>();
  registry.Register<Meta::StageReward::StageRewardPanel>();
  // The three TaroCards widgets sit outside the Meta namespace as well and are entered through
  // this function.
  registry.Register<TaroCards::TaroCardView>();
  registry.Register<TaroCards::TaroCardInfoWindow>();
  registry.Register<TaroCards::TaroCardsDeckView>();
  registry.Register<Meta::EquipmentInfoWindow::ShopEquipmentInfoView>();
  // The four ChapterSelectWindow types are entered separately, so that a template can name each of
  // them on its own element.
  registry.Register<Meta::ChapterSelectWindow::ChapterViewController>();
  registry.Register<Meta::ChapterSelectWindow::ChapterViewsScrollRectController>();
  registry.Register<Meta::ChapterSelectWindow::SelectButtonController>();
  registry.Register<Meta::ChapterSelectWindow::TitleBannerController>();
  registry.Register<Meta::ChapterBannerViewController>();
  registry.Register<Meta::Festival::FestivalAchievementButtonController>();
  registry.Register<Meta::BattlePass::BattlePassButtonController>();
  registry.Register<Meta::DailyRewardsButton>();
  registry.Register<Meta::UpperPanel::AddCurrencyController>();
  // The animations of the upper panel are widget types in their own right, entered beside the
  // controllers they are named with.
  registry.Register<Meta::UpperPanel::AddCurrencyAnimation>();
  registry.Register<Meta::UpperPanel::AddEnergyController>();
  registry.Register<Meta::UpperPanel::AddEnergyAnimation>();
  registry.Register<Meta::UpperPanel::SpendEnergyAnimation>();
}

// Enters the types that are components rather than widgets, in a different registry. Their field
// lists in MetaFields.cpp start from nothing with MakeFields and take no keys from
// Engine::Ui::Widget. A type moved between the two functions would need its field list changed to
// match.
void RegisterMetaComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Meta::Hub::HubController>();
  registry.Register<Meta::Hub::MainMetaScreen>();
  registry.Register<Meta::ScreenRequestController>();
  registry.Register<Meta::UpperPanel::MetaCurrencyPanel>();
  registry.Register<Meta::Windows::Offers::OffersCameraController>();
  registry.Register<Meta::Characters::MetaHeroController>();
  registry.Register<Meta::CharactersSwitchController>();
}

}  // namespace TW::RH::ScenicLogic
