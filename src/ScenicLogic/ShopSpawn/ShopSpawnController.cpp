/*
 * Runs one merchant spot from waiting to bought. Construct stores the services, and Start, which
 * needs them, draws the waiting state and connects to level-ups that redraw it. The bought state
 * is entered from OnStageLoaded or OnBought; both disable the window trigger, take the spot away
 * and end in SpawnShop, which makes the merchant. Spot and merchant are separate objects, so one
 * can go while the other appears.
 */
#include "ScenicLogic/ShopSpawn/ShopSpawnController.h"

#include <exception>
#include <stdexcept>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/ShopSpawn/ShopSpawnsManager.h"
#include "Engine/SceneLoader.h"
#include "Engine/World.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::ShopSpawn {

void ShopSpawnController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  Injection::ScenicInjector::Invoke(provider, *this, &ShopSpawnController::Construct);
}

void ShopSpawnController::Construct(std::shared_ptr<CoreLogic::ShopSpawn::ShopSpawnsManager> shopSpawns,
                                    std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battleManager,
                                    std::shared_ptr<Engine::SceneLoader> loader) {
  shopSpawns_ = std::move(shopSpawns);
  battleManager_ = std::move(battleManager);
  loader_ = std::move(loader);
}

void ShopSpawnController::Start() {
  if (!battleManager_ || battleManager_->Progression() == nullptr) return;
  // The signal reports only later level-ups, so the present state is drawn once by hand.
  OnLevelUp(battleManager_->Progression()->Level());
  levelUp_ = battleManager_->Progression()->OnLevelUp().Connect([this](int32_t level) { OnLevelUp(level); });
}

void ShopSpawnController::OnDestroy() {
  // The connected lambda captures this as a raw pointer and must not be called after the component
  // is gone.
  levelUp_ = {};
}

void ShopSpawnController::OnLevelUp(int32_t /*level*/) {
  Engine::GameObject* shown = body.Get();
  if (shown == nullptr || !shopSpawns_) return;
  // A failed lookup is logged here, so one misconfigured spot does not throw through the level-up
  // signal or out of Start.
  try {
    const auto& data = shopSpawns_->GetShopSpawnCommonData(shopSpawnType);
    // Visibility is set before the price is looked at, so a spot without a cost still appears and
    // disappears.
    shown->SetActive(shopSpawns_->IsVisible(data));
    // A spot costs one currency amount.
    if (data.CurrencyCost.empty()) return;
    // The check above makes the first entry valid; further entries would not be shown.
    const auto& [currency, amount] = *data.CurrencyCost.begin();
    if (auto* label = cost.Get()) label->text = std::to_string(amount);
    if (auto* icon = costIcon.Get())
      icon->texture =
          currencyIcons.Get(currency, GameResources::CurrencyViewPlacement::SummonNpc, GetWorld().GetLog());
  } catch (const std::exception& error) {
    CoreLogic::Debug::LogError("The merchant spot " + shopSpawnType +
                               " cannot show its price: " + error.what());
  }
}

void ShopSpawnController::OnStageLoaded() {
  if (!shopSpawns_) return;
  bool bought = false;
  try {
    bought = shopSpawns_->GetShopSpawnStateByType(shopSpawnType).IsBought;
  } catch (const std::out_of_range&) {
    // A type without a state counts as not bought, and the spot stays as it is. Other exceptions
    // pass on to the caller.
    return;
  }
  if (!bought) return;
  if (auto* trigger = shopSpawnWindowTrigger.Get()) trigger->Disable();
  GetGameObject().SetActive(false);
  (void)SpawnShop();
}

void ShopSpawnController::OnBought() {
  // The spot stays active while it shrinks, so the trigger goes first to keep the window from
  // opening for a merchant already bought.
  if (auto* trigger = shopSpawnWindowTrigger.Get()) trigger->Disable();
  HideShopSpawn();
  (void)SpawnShopWithAnimation();
}

void ShopSpawnController::HideShopSpawn() {
  ObjectSpawnAnimatorController* animator = spawnAnimatorController.Get();
  // Without an animator there is no animation to wait for and the spot goes off at once.
  if (animator == nullptr) {
    GetGameObject().SetActive(false);
    return;
  }
  // The callback may run after the spot is destroyed, so it holds a handle and checks it.
  animator->Hide([self = Engine::Handle<ShopSpawnController>(*this)] {
    if (auto* spot = self.Get()) spot->GetGameObject().SetActive(false);
  });
}

Engine::GameObject* ShopSpawnController::SpawnShop() {
  // No template name means a spot without a merchant and is not an error; a name that does not
  // load is logged below.
  if (shopTemplate.empty()) return nullptr;
  const Engine::Template* source = loader_ ? loader_->LoadTemplate(shopTemplate) : nullptr;
  if (source == nullptr) {
    CoreLogic::Debug::LogError("The merchant " + shopTemplate + " of the spot " + shopSpawnType +
                               " is missing");
    return nullptr;
  }
  // Beside the spot, not under it: the spot goes off.
  Engine::GameObject& merchant = loader_->Instantiate(*source, GetTransform().Parent());
  // A spot without a spawn point puts the merchant at its own place.
  const Engine::Transform& at =
      spawnPoint.Get() != nullptr ? spawnPoint.Get()->GetTransform() : GetTransform();
  merchant.GetTransform().SetPosition(at.Position());
  merchant.GetTransform().SetRotation(at.Rotation());
  merchant_ = Engine::Handle<Engine::GameObject>(merchant);
  return &merchant;
}

Engine::GameObject* ShopSpawnController::SpawnShopWithAnimation() {
  Engine::GameObject* merchant = SpawnShop();
  if (merchant == nullptr) return nullptr;
  // A merchant without an animator simply stands there at full size.
  if (auto* animator = merchant->GetComponent<ObjectSpawnAnimatorController>()) animator->Show();
  return merchant;
}

}  // namespace TW::RH::ScenicLogic::ShopSpawn
