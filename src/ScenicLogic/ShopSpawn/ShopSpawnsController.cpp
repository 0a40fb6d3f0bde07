/*
 * Passes two game events on to the merchant spots listed in the scene. Construct subscribes both
 * handlers and OnDestroy removes them, so events reach the spots only between these two calls. A
 * handle that no longer resolves is skipped.
 */
#include "ScenicLogic/ShopSpawn/ShopSpawnsController.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/ShopSpawn/Events/ShopSpawnEvents.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/WorldEvents.h"

namespace TW::RH::ScenicLogic::ShopSpawn {

void ShopSpawnsController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  Injection::ScenicInjector::Invoke(provider, *this, &ShopSpawnsController::Construct);
}

void ShopSpawnsController::Construct(std::shared_ptr<CoreLogic::Events::EventManager> eventManager) {
  eventManager_ = std::move(eventManager);
  if (!eventManager_) return;
  // The event manager is given this as a raw pointer, so each subscription here needs its
  // counterpart in OnDestroy.
  eventManager_->SubscribeTo<&ShopSpawnsController::OnStageLoaded>(this);
  eventManager_->SubscribeTo<&ShopSpawnsController::ShopBought>(this);
}

void ShopSpawnsController::OnDestroy() {
  // Destruction can come without an injected event manager, in which case nothing was subscribed.
  if (!eventManager_) return;
  eventManager_->UnSubscribeFrom<&ShopSpawnsController::OnStageLoaded>(this);
  eventManager_->UnSubscribeFrom<&ShopSpawnsController::ShopBought>(this);
}

void ShopSpawnsController::OnStageLoaded(const StageLoadedEvent& /*event*/) {
  for (const auto& handle : shopSpawnControllers)
    if (ShopSpawnController* spot = handle.Get()) spot->OnStageLoaded();
}

void ShopSpawnsController::ShopBought(const CoreLogic::ShopSpawn::Events::ShopBoughtEvent& event) {
  // The loop does not stop at the first match, so two spots of the same type both give way to
  // their merchants.
  for (const auto& handle : shopSpawnControllers)
    if (ShopSpawnController* spot = handle.Get(); spot != nullptr && spot->ShopSpawnType() == event.Type)
      spot->OnBought();
}

}  // namespace TW::RH::ScenicLogic::ShopSpawn
