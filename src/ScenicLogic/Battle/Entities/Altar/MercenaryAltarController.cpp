/*
 * Controls when the altar's statue is visible and resolves mercenary indices to places in the
 * scene. Injection fills the shared service pointers and sets the statue's first state; after that
 * the level-up connection can only turn it on. Place lookups take an index from the mercenary
 * manager and apply it to mercenaryPoints, so that list must be in the manager's order.
 * InjectServices has to run before Subscribe, which reads the battle manager it stores.
 */
#include "ScenicLogic/Battle/Entities/Altar/MercenaryAltarController.h"

#include <fmt/format.h>

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/Mercenary/MercenaryManager.h"
#include "CoreLogic/Characters/Progression.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "ScenicLogic/Advertisement/ShowAdvertisingManager.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Altar {

MercenaryAltarController::MercenaryAltarController() = default;
MercenaryAltarController::~MercenaryAltarController() = default;

void MercenaryAltarController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  mercenaryManager_ = provider.GetService<CoreLogic::BattleLogic::Mercenary::MercenaryManager>();
  battleManager_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
  advertisingManager_ = provider.GetService<Advertisement::ShowAdvertisingManager>();
  // The fallback is built around mercenaryManager_, so that service must be fetched before this
  // point.
  if (!advertisingManager_)
    advertisingManager_ = std::make_shared<Advertisement::ShowAdvertisingManager>(
        mercenaryManager_, provider.GetService<CoreLogic::Events::EventManager>());
  // Comes last because it reads mercenaryManager_; with no manager the statue is hidden.
  TryActivateAltar();
}

void MercenaryAltarController::Subscribe() {
  if (!battleManager_) return;
  // The slot captures this, so the connection must not outlive the controller; levelUp_ is kept
  // for Unsubscribe to cut it.
  if (CoreLogic::Characters::Progression* progression = battleManager_->Progression())
    levelUp_ = progression->OnLevelUp().Connect([this](int32_t level) { OnLevelChanged(level); });
}

void MercenaryAltarController::Unsubscribe() {
  levelUp_.Disconnect();
}

void MercenaryAltarController::TryActivateAltar() {
  ShowStatue(mercenaryManager_ && mercenaryManager_->IsAltarEnableByLevel());
}

// The level passed in is ignored and the manager is asked again. Testing the statue first skips
// that query once it is shown.
void MercenaryAltarController::OnLevelChanged(int32_t) {
  if (!IsStatueShown() && mercenaryManager_ && mercenaryManager_->IsAltarEnableByLevel()) ShowStatue(true);
}

void MercenaryAltarController::TryShowAltarBannerOnGameStart() {
  if (advertisingManager_) advertisingManager_->TryShowMercenaryAltarBanner();
}

Engine::Transform& MercenaryAltarController::GetPlaceByIndex(int32_t index) const {
  // The sign is tested before the cast, which would turn -1 into a huge size_t. With three points,
  // 0 to 2 can resolve and 3 gives null.
  Engine::Transform* place = index >= 0 && static_cast<size_t>(index) < mercenaryPoints.size()
                                 ? mercenaryPoints[static_cast<size_t>(index)].Get()
                                 : nullptr;
  // A handle that resolves to nothing raises the same error as a bad index, so callers never get a
  // reference to a null transform.
  if (place == nullptr) throw AltarPlaceError(fmt::format("No place by index = {0}", index));
  return *place;
}

Engine::Transform& MercenaryAltarController::GetMercenaryAtAltarPlace(std::string_view mercenaryId) const {
  // Without a manager the index is -1, which GetPlaceByIndex turns into its "No place by index =
  // -1" error.
  return GetPlaceByIndex(mercenaryManager_ ? mercenaryManager_->GetAltarPlacedMercenaryIndex(mercenaryId)
                                           : -1);
}

bool MercenaryAltarController::CanPlaceMercenary(Engine::Transform*& place) const {
  // Cleared first, so that every false return leaves the caller with null. Nothing is reserved
  // here; PlaceMercenary is the call that tells the manager.
  place = nullptr;
  int32_t index = 0;
  if (!mercenaryManager_ || !mercenaryManager_->CanPlaceMercenaryAtAltar(index)) return false;
  // More places in the rules than on the scene: the mercenary waits rather than the hire failing.
  if (index < 0 || static_cast<size_t>(index) >= mercenaryPoints.size()) return false;
  place = mercenaryPoints[static_cast<size_t>(index)].Get();
  return place != nullptr;
}

void MercenaryAltarController::PlaceMercenary(std::string_view mercenaryId) {
  if (mercenaryManager_) mercenaryManager_->PlaceMercenaryAtAltar(mercenaryId);
}

bool MercenaryAltarController::IsStatueShown() const {
  const Engine::GameObject* statue = statueSceneNode_.Get();
  return statue != nullptr && statue->ActiveSelf();
}

void MercenaryAltarController::ShowStatue(bool value) {
  if (Engine::GameObject* statue = statueSceneNode_.Get()) statue->SetActive(value);
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Altar
