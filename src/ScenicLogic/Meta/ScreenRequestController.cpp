/*
 * Translates a screen request into window data and pushes it on the same bus as a show-window
 * event. A request passes three filters in turn: a page in the scene with the same screen type, a
 * screen no window serves, and an active window with the same type of data. Unlocked shop sections
 * are worked out afresh for each default shop request, so they follow the current progression
 * level.
 */
#include "ScenicLogic/Meta/ScreenRequestController.h"

#include <typeindex>
#include <typeinfo>

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleLogic/IBattleProgression.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "Engine/GameObject.h"
#include "Engine/Resources.h"
#include "ScenicLogic/Battle/BattleWindow.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/LevelsToUnlockIcons.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Meta/IMetaScreenData.h"
#include "ScenicLogic/Meta/MetaScreen.h"
#include "ScenicLogic/UI/HUD/Advertising/LootBoxWindowOpenerByLevelWithNotification.h"

namespace TW::RH::ScenicLogic::Meta {

using CoreLogic::Shop::ShopType;

std::shared_ptr<Battle::Types::IWindowData> ScreenRequestController::WindowDataFor(
    const IMetaScreenData& request, const std::vector<ShopType>& unlocked) {
  switch (request.ScreenType()) {
    case ScreenType::Shop: {
      const auto* shop = dynamic_cast<const ShopMetaScreenData*>(&request);
      // A request that reports Shop but isn't a ShopMetaScreenData has no show state to read, so
      // it gets no window.
      if (shop == nullptr) return nullptr;
      using State = ShopMetaScreenData::ShopShowState;
      std::vector<ShopType> sections;
      switch (shop->ShowState()) {
        case State::Default:
          // Only this state uses `unlocked`, and an empty list is passed on as it is; the others
          // name one section whether it is unlocked or not.
          sections = unlocked;
          break;
        case State::SoftCurrency:
          sections = {ShopType::CrystalPack};
          break;
        case State::HardCurrency:
          sections = {ShopType::CoinPack};
          break;
        case State::Chests:
          sections = {ShopType::ChestPack};
          break;
        case State::PremiumChests:
          sections = {ShopType::PremiumChestPack};
          break;
      }
      return std::make_shared<Battle::Types::LootBoxWindowData>(std::move(sections));
    }
    case ScreenType::Inventory:
      return std::make_shared<Battle::Types::InventoryData>();
    case ScreenType::Talents:
      return std::make_shared<Battle::Types::TalentsWindowData>();
    // Main and Dummy end here: no window answers them.
    default:
      return nullptr;
  }
}

void ScreenRequestController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  progression_ = provider.GetService<CoreLogic::BattleLogic::IBattleProgression>();
  defsManager_ = provider.GetService<CoreLogic::Defaults::DefsManager>();
  resources_ = provider.GetService<Engine::Resources>();
}

void ScreenRequestController::Start() {
  // Needs InjectServices to have run. The flag keeps a second Start from subscribing twice and
  // tells OnDestroy whether there is anything to undo.
  if (!eventManager_ || subscribed_) return;
  eventManager_->SubscribeTo<&ScreenRequestController::OnScreenRequested>(this);
  subscribed_ = true;
}

void ScreenRequestController::OnDestroy() {
  if (subscribed_ && eventManager_)
    eventManager_->UnSubscribeFrom<&ScreenRequestController::OnScreenRequested>(this);
  subscribed_ = false;
}

std::vector<ShopType> ScreenRequestController::UnlockedShopTypes() const {
  std::vector<ShopType> unlocked;
  if (!resources_) return unlocked;
  const auto settings =
      resources_->Load<ScenicLogic::UI::HUD::Advertising::ShopButtonSettings>(shopButtonSettings_);
  // Missing resources or settings give an empty list, not an error.
  if (!settings) return unlocked;
  // Without a progression service the level counts as 0. The comparison includes the unlock level
  // itself: at level 5, entries unlocking at 3, 5 and 8 give the first two, in the order of the
  // settings.
  const int32_t level = progression_ ? progression_->ProgressionLevel() : 0;
  for (const auto& entry : settings->shopTypeWithLevelToUnlocks)
    if (level >= Battle::UI::UnlockLevel(defsManager_.get(), entry.levelToUnlockKey))
      unlocked.push_back(entry.shopType);
  return unlocked;
}

void ScreenRequestController::OnScreenRequested(const Meta_ScreenRequestedEvent& request) {
  if (request.screenData == nullptr || !eventManager_) return;
  // A screen with a page of its own here is the page's: the hub opens it.
  std::vector<MetaScreen*> pages;
  GetWorld().FindObjectsOfType(pages);
  // The page's type decides, not whether it is enabled at the moment.
  for (const MetaScreen* page : pages)
    if (page->Type() == request.screenData->ScreenType()) return;
  // Checked beforehand so that the settings are loaded and the levels compared only for the
  // request that needs the list. The static_cast is sound because the dynamic_cast before it has
  // succeeded.
  const bool isDefaultShop = request.screenData->ScreenType() == ScreenType::Shop &&
                             dynamic_cast<const ShopMetaScreenData*>(request.screenData) != nullptr &&
                             static_cast<const ShopMetaScreenData*>(request.screenData)->ShowState() ==
                                 ShopMetaScreenData::ShopShowState::Default;
  auto data =
      WindowDataFor(*request.screenData, isDefaultShop ? UnlockedShopTypes() : std::vector<ShopType>{});
  if (!data) return;
  const auto* windows =
      GetGameObject().GetComponent<Battle::UI::WindowManagement::BattleWindowManagementController>();
  const auto& requested = *data;
  // Types are compared, not contents: with the shop open on CoinPack, a request for the chest
  // section is dropped too. With no window controller on this object, or no active window, the
  // request goes through.
  if (const Battle::BattleWindow* active = windows ? windows->ActiveWindow() : nullptr)
    if (active->DataType() == std::type_index(typeid(requested))) return;
  eventManager_->PushEvent(Battle::BattleShowWindowEvent(std::move(data), true));
}

}  // namespace TW::RH::ScenicLogic::Meta
