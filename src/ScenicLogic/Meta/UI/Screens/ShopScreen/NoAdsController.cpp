/*
 * Enabling fetches the services once, sets visibility and price, then connects the buy button and
 * the purchase events; disabling drops both connections but keeps the services. A click leads
 * through the store lookup to the purchase, whose end comes back as an event to the listener. The
 * flag loaderShown_ links the two halves, so that a hide event is sent only for a loader shown
 * here.
 */
#include "ScenicLogic/Meta/UI/Screens/ShopScreen/NoAdsController.h"

#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "Common/Json/JsonRead.h"
#include "CoreLogic/NoAds/NoAdsEvents.h"
#include "CoreLogic/NoAds/NoAdsManager.h"
#include "CoreLogic/Shop/Events/ShopEvents.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Battle/UI/Controllers/Utils/ActiveByLevelController.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Meta/MetaEvents.h"

namespace TW::RH::ScenicLogic::Meta::UI::Screens::ShopScreen {

using Json::ValueOr;

// Members are destroyed in reverse order of declaration, so the click subscription and the
// listener, which both point back at this object, go before the services.
NoAdsController::~NoAdsController() = default;

void NoAdsController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  injected_ = true;
  noAdsManager_ = provider.GetService<CoreLogic::NoAds::NoAdsManager>();
  shopManager_ = provider.GetService<CoreLogic::Shop::ShopManager>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
}

void NoAdsController::OnEnabled() {
  // Must come first, as the steps below read the services; each of them still copes with a missing
  // one.
  if (!injected_) Injection::ScenicInjector::Inject(*this);
  ShowNoAdsView();
  SetupPrice(id_);
  if (auto* button = ScenicLogic::Common::UI::WidgetAt<Engine::Ui::Button>(Owner(), btnBuy_))
    click_ = button->OnClick().Subscribe([this] { ClickBuyButton(); });
  // The check on listener_ keeps a repeated enable from subscribing twice. The owner is set before
  // subscribing because the handlers use it unchecked.
  if (eventManager_ && !listener_) {
    listener_ = std::make_unique<Listener>();
    listener_->owner = this;
    eventManager_->SubscribeTo<&Listener::OnNoAdsActivated>(listener_.get());
    eventManager_->SubscribeTo<&Listener::OnPurchaseFailed>(listener_.get());
  }
}

void NoAdsController::OnDisabled() {
  click_ = Engine::Ui::Subscription{};
  listener_.reset();
}

void NoAdsController::ShowNoAdsView() {
  Engine::Ui::Element* container = ScenicLogic::Common::UI::ElementAt(Owner(), containerLevelController_);
  if (container == nullptr) return;
  // A container without this widget has no level condition.
  const auto* level = container->Get<Battle::UI::Controllers::Utils::ActiveByLevelController>();
  container->SetActive(noAdsManager_ && noAdsManager_->IsActiveInApp() && !noAdsManager_->IsBoughtInApp() &&
                       (level == nullptr || level->HasEnoughLevel()));
}

void NoAdsController::SetupPrice(const std::string& productId) {
  const CoreLogic::NoAds::Data::NoAdsStoreEntity* entity = nullptr;
  // For an unknown product the label keeps its text.
  if (!noAdsManager_ || !shopManager_ || !noAdsManager_->TryGetStoreEntity(productId, entity)) return;
  if (auto* label = ScenicLogic::Common::UI::WidgetAt<Engine::Ui::Text>(Owner(), price_))
    label->SetValue(shopManager_->GetCost(*entity));
}

void NoAdsController::ClickBuyButton() {
  if (!eventManager_) return;
  if (!shopManager_ || !shopManager_->IsActive()) {
    eventManager_->PushEvent(Meta_SystemMessageEvent{"Window_shop_system_connection"});
    return;
  }
  // A product the catalogue lacks starts nothing, so it shows no loader either.
  const CoreLogic::NoAds::Data::NoAdsStoreEntity* entity = nullptr;
  if (!noAdsManager_ || !noAdsManager_->TryGetStoreEntity(id_, entity)) return;
  // Flag and loader come before the purchase: if it ended inside the call, HideLoader would
  // otherwise find the flag unset and the loader would stay.
  loaderShown_ = true;
  eventManager_->PushEvent(ShowProcessingLoaderEvent{"system_purchase_processing"});
  noAdsManager_->BuyNoAdsInAppPurchase(id_);
}

void NoAdsController::HideLoader() {
  // Failure events are not matched to a product, so without a loader of its own the section
  // ignores them.
  if (!loaderShown_ || !eventManager_) return;
  loaderShown_ = false;
  eventManager_->PushEvent(HideProcessingLoaderEvent{});
}

void NoAdsController::Listener::OnNoAdsActivated(const CoreLogic::NoAds::NoAdsInAppActivatedEvent&) {
  owner->HideLoader();
  // Bought: the section goes for good (a later enable would hide the content anyway).
  owner->Owner().SetActive(false);
}

void NoAdsController::Listener::OnPurchaseFailed(const CoreLogic::Shop::Events::InAppPurchaseFailedEvent&) {
  owner->HideLoader();
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::ShopScreen
