// The component and widget types of this folder that content may name.
#include "ScenicLogic/FeatureComponents.h"

#include "Engine/ComponentRegistry.h"
#include "Engine/Ui/UiTemplate.h"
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

namespace TW::RH::ScenicLogic {

// ShopScreen is the folder's one scene component, so it goes to the component registry. The types
// below are attached to elements of UI templates and go to the widget registry instead.
void RegisterShopScreenComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Meta::ShopScreen::ShopScreen>();
}

// Registration has to happen before a template that names one of these types is loaded, since the
// loader is handed this registry to build from, as ShopScreen::OnAwake does with its page. A
// widget type added to this folder needs its own line here. Registering it does not describe its
// keys: those come from its JsonFields list, which has to be extended separately when a field is
// added.
void RegisterShopScreenWidgets(Engine::Ui::WidgetRegistry& registry) {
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
  registry.Register<Meta::ShopScreen::OfferRewardPanel>();
}

}  // namespace TW::RH::ScenicLogic
