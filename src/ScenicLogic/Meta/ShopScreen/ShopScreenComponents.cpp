#include "ScenicLogic/Meta/ShopScreen/ShopScreenComponents.h"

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

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

void RegisterShopScreenComponents(Engine::ComponentRegistry& registry) {
  registry.Register<ShopScreen>();
}

void RegisterShopScreenWidgets(Engine::Ui::WidgetRegistry& registry) {
  registry.Register<ConnectionErrorWindow>();
  registry.Register<ModalBlockerWindow>();
  registry.Register<TimerToOpen>();
  registry.Register<ChestPackButtonOpenSettings>();
  registry.Register<ChestAnimationByFrame>();
  registry.Register<ChestAnimation>();
  registry.Register<CardAnimation>();
  registry.Register<RewardView>();
  registry.Register<AppearingElement>();
  registry.Register<PremiumChestPackSlot>();
  registry.Register<CrystalPackSlot>();
  registry.Register<PremiumChestAnimation>();
  registry.Register<OfferRewardPanel>();
}

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
