// The component and widget types of this folder that content may name.
#include "ScenicLogic/FeatureComponents.h"

#include "Engine/ComponentRegistry.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/UI/Common/BannerUISizeFitter.h"
#include "ScenicLogic/UI/Common/ButtonUITemplate.h"
#include "ScenicLogic/UI/Common/ChangeState/ChangeStateButton.h"
#include "ScenicLogic/UI/Common/CommonPopup.h"
#include "ScenicLogic/UI/Common/SelectElement.h"
#include "ScenicLogic/UI/Common/SwitchActiveGroup.h"
#include "ScenicLogic/UI/Currency/CurrencyPanel.h"
#include "ScenicLogic/UI/HUD/Advertising/AdvertisingRewardController.h"
#include "ScenicLogic/UI/HUD/Advertising/AdvertisingRewardViewController.h"
#include "ScenicLogic/UI/HUD/Advertising/LootBoxWindowOpenerByLevelWithNotification.h"
#include "ScenicLogic/UI/HUD/FestivalMiniGames/FestivalMiniGamesWindowFactory.h"
#include "ScenicLogic/UI/IconOfferController.h"
#include "ScenicLogic/UI/NavigationArrow.h"
#include "ScenicLogic/UI/SelectingGroup.h"
#include "ScenicLogic/UI/UpdateGame/UpdateGameWindow.h"
#include "ScenicLogic/UI/Windows/LowStorageSpaceNotificationTrigger.h"
#include "ScenicLogic/UI/Windows/LowStorageSpaceNotificationWindow.h"

namespace TW::RH::ScenicLogic {

// Registers the types that live as scene components; widgets go to the separate registry below.
// Only the type is passed, so whatever the registry learns here must come from the type itself.
// Their kFullTypeName strings do not share one prefix: IconOfferController starts at
// "ScenicLogic", NavigationArrow at "TW.RH", so a name cannot be worked out from the C++
// namespace.
void RegisterUIComponents(Engine::ComponentRegistry& registry) {
  registry.Register<UI::Currency::BattleCurrencyPanel>();
  registry.Register<UI::NavigationArrow>();
  registry.Register<UI::UpdateGame::UpdateGameWindow>();
  registry.Register<UI::Windows::LowStorageSpaceNotificationTrigger>();
  registry.Register<UI::HUD::Advertising::AdvertisingRewardController>();
  registry.Register<UI::HUD::FestivalMiniGames::FestivalMiniGamesWindowFactory>();
  registry.Register<UI::IconOfferController>();
  registry.Register<UI::HUD::Advertising::AdvertisingRewardViewController>();
}

// Registers the types that live as interface widgets. Some features span both lists: the low
// storage trigger is a component above while its window is a widget here. A new widget needs its
// line in this function, as nothing else in it discovers types. SelectingGroup goes by the short
// kTypeName "SelectingGroup", the value its template gives under "type".
void RegisterUIWidgets(Engine::Ui::WidgetRegistry& registry) {
  registry.Register<UI::Common::CommonPopup>();
  registry.Register<UI::Common::ClickableBackground>();
  registry.Register<UI::Common::ButtonUITemplate>();
  registry.Register<UI::Common::BannerUISizeFitter>();
  registry.Register<UI::SelectingGroup>();
  registry.Register<UI::Common::SelectElement>();
  registry.Register<UI::Common::SwitchActiveGroup>();
  registry.Register<UI::Common::ChangeState::ChangeStateButton>();
  registry.Register<UI::Common::ChangeState::SceneNodeStateCheckerListener>();
  registry.Register<UI::HUD::Advertising::LootBoxWindowOpenerByLevelWithNotification>();
  registry.Register<UI::Windows::LowStorageSpaceNotificationWindow>();
}

}  // namespace TW::RH::ScenicLogic
