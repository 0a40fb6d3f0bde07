/*
 * Switches the rig's object on and off on an event and keeps the offer scene below it in step. The
 * subscription lasts from `OnAwake` to `OnDestroy`; the handler instantiates a scene for an active
 * event and records its handle, and an inactive event destroys whatever was recorded.
 */
#include "ScenicLogic/Meta/Windows/Offers/OffersCameraController.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/SceneLoader.h"
#include "ScenicLogic/Meta/MetaEvents.h"

namespace TW::RH::ScenicLogic::Meta::Windows::Offers {

using CoreLogic::Offer::OfferType;

void OffersCameraController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  sceneLoader_ = provider.GetService<Engine::SceneLoader>();
}

void OffersCameraController::OnAwake() {
  // The subscription must not depend on the object being active: it is switched off right below,
  // and only the handler switches it on again.
  if (eventManager_) eventManager_->SubscribeTo<&OffersCameraController::OnOffersCamera>(this);
  GetGameObject().SetActive(false);
}

void OffersCameraController::OnDestroy() {
  if (eventManager_) eventManager_->UnSubscribeFrom<&OffersCameraController::OnOffersCamera>(this);
}

void OffersCameraController::OnOffersCamera(const Meta_OffersCameraEvent& event) {
  GetGameObject().SetActive(event.Active);
  if (!event.Active) {
    // A scene may already be gone by now, so each handle is resolved and checked before `Destroy`.
    for (const auto& made : offersGoList_)
      if (Engine::GameObject* object = made.Get()) object->Destroy();
    offersGoList_.clear();
    return;
  }
  const std::string* path = nullptr;
  Engine::Transform* container = nullptr;
  switch (event.OfferType) {
    case OfferType::StarterPack:
      path = &starterPackTemplate;
      container = starterPackContainer.Get();
      break;
    case OfferType::RodaradovaPack:
      path = &vampiressPackTemplate;
      container = vampiressPackContainer.Get();
      break;
    case OfferType::RodaradovaQueenPack:
      path = &vampiressQueenPackTemplate;
      container = vampiressQueenPackContainer.Get();
      break;
    default:
      return;
  }
  // An unset template, a missing container or no loader leaves the rig on without a scene.
  if (path->empty() || container == nullptr || !sceneLoader_) return;
  Engine::GameObject* made = sceneLoader_->Instantiate(*path, container);
  if (made == nullptr) return;
  made->SetActive(true);
  offersGoList_.emplace_back(made);
}

}  // namespace TW::RH::ScenicLogic::Meta::Windows::Offers
