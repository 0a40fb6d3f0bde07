/*
 * Makes a post's patrolman from a template and sends it along the patrol points or to the altar.
 * InitMercenary puts it straight in place at a stage load, CreateMercenaryAndStartBehaviour serves
 * a first hire, and OnUpgraded changes one that exists. The last two share TryMoveToAltar, which
 * works on the patrolman CreatePatrolman has stored, so creation must come first.
 * isPatrolmanInitiated_ is set once creation succeeds and tells the caller which way to take.
 */
#include "ScenicLogic/Battle/Entities/MercenaryPatrolController.h"

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/Mercenary/MercenaryManager.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "CoreLogic/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/SceneLoader.h"
#include "ScenicLogic/Battle/Entities/Altar/MercenaryAltarController.h"
#include "ScenicLogic/Battle/Entities/PatrolmanController.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Battle::Entities {

using Altar::MercenaryAltarController;

MercenaryPatrolController::MercenaryPatrolController() = default;
MercenaryPatrolController::~MercenaryPatrolController() = default;

PatrolmanController* MercenaryPatrolController::Patrolman() const {
  return patrolmanController_.Get();
}

void MercenaryPatrolController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  battleManager_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
  mercenaryManager_ = provider.GetService<CoreLogic::BattleLogic::Mercenary::MercenaryManager>();
  sceneLoader_ = provider.GetService<Engine::SceneLoader>();
}

// Handles that resolve to nothing are dropped and the order is kept: A, empty, C gives A, C. The
// result may be empty.
std::vector<Engine::Transform*> MercenaryPatrolController::Points(
    const std::vector<Engine::Handle<Engine::Transform>>& handles) {
  std::vector<Engine::Transform*> points;
  for (const auto& handle : handles)
    if (Engine::Transform* point = handle.Get()) points.push_back(point);
  return points;
}

// Returns null after logging when a service, the template or the patrolman component in the copy
// is lacking.
PatrolmanController* MercenaryPatrolController::CreatePatrolman(int32_t damage) {
  if (!sceneLoader_ || !battleManager_) {
    Injection::ScenicInjector::Inject(*this);
  }
  Engine::GameObject* copy = sceneLoader_ && !patrolmanTemplate.empty()
                                 ? sceneLoader_->Instantiate(patrolmanTemplate, &GetTransform())
                                 : nullptr;
  PatrolmanController* patrolman =
      copy != nullptr ? copy->GetComponentInChildren<PatrolmanController>(true) : nullptr;
  if (patrolman == nullptr || !battleManager_) {
    CoreLogic::Debug::LogError("The mercenary post " + GetGameObject().Name() +
                               " cannot make its patrolman from \"" + patrolmanTemplate + "\"");
    // A copy without a usable patrolman would otherwise stay in the scene under the post.
    if (copy != nullptr) copy->Destroy();
    return nullptr;
  }
  // The patrolman gets its battle manager and damage before any caller gives it a behaviour.
  patrolman->Inject(*battleManager_, damage);
  patrolmanController_ = patrolman;
  return patrolman;
}

// Chooses the place first: the mercenary's own altar place if it has one, else a free one if it is
// at the last level, else the post.
void MercenaryPatrolController::InitMercenary(std::string_view mercenaryId, int32_t patrolmanDamage,
                                              bool isAltarPlaced) {
  Engine::Transform* place = &GetTransform();
  bool toAltar = false;
  MercenaryAltarController* altar = MercenaryAltarController::Instance();
  if (isAltarPlaced && altar != nullptr) {
    // This place is already taken by the mercenary, so PlaceMercenary is not called again.
    place = &altar->GetMercenaryAtAltarPlace(mercenaryId);
    toAltar = true;
  } else if (altar != nullptr && mercenaryManager_ &&
             mercenaryManager_->IsMercenaryUpgradedToLastLevel(mercenaryId)) {
    Engine::Transform* free = nullptr;
    if (altar->CanPlaceMercenary(free)) {
      place = free;
      altar->PlaceMercenary(mercenaryId);
      toAltar = true;
    }
  }
  PatrolmanController* patrolman = CreatePatrolman(patrolmanDamage);
  if (patrolman == nullptr) return;
  // No walk to the altar here: the patrolman starts at its place, and the altar path is that one
  // point.
  patrolman->GetTransform().SetPosition(place->Position());
  patrolman->GetTransform().SetRotation(place->Rotation());
  if (toAltar)
    patrolman->SetAltarBehaviour({place});
  else
    patrolman->SetPatrolmanBehaviour(Points(patrolPoints));
  isPatrolmanInitiated_ = true;
}

void MercenaryPatrolController::CreateMercenaryAndStartBehaviour(std::string_view mercenaryId,
                                                                 int32_t patrolmanDamage,
                                                                 bool isUpgradeToAltar) {
  PatrolmanController* patrolman = CreatePatrolman(patrolmanDamage);
  if (patrolman == nullptr) return;
  // Without an altar upgrade TryMoveToAltar is not called, so the mercenary is not queued either;
  // a failed move falls back to patrolling.
  if (!isUpgradeToAltar || !TryMoveToAltar(mercenaryId))
    patrolman->SetPatrolmanBehaviour(Points(patrolPoints));
  isPatrolmanInitiated_ = true;
}

// Returns false when there is no altar or no free place, after putting the mercenary on the
// manager's waiting list.
bool MercenaryPatrolController::TryMoveToAltar(std::string_view mercenaryId) {
  MercenaryAltarController* altar = MercenaryAltarController::Instance();
  Engine::Transform* place = nullptr;
  if (altar == nullptr || !altar->CanPlaceMercenary(place)) {
    if (mercenaryManager_) mercenaryManager_->AddAwaitingMercenaryToAltar(mercenaryId);
    return false;
  }
  PatrolmanController* patrolman = patrolmanController_.Get();
  std::vector<Engine::Transform*> path = Points(altarPathPoints);
  if (patrolman != nullptr) {
    // With no path to walk, the patrolman is set down at the altar directly.
    if (path.empty()) {
      patrolman->GetTransform().SetPosition(place->Position());
      patrolman->GetTransform().SetRotation(place->Rotation());
    }
    // The altar place always ends the path: points A and B give A, B, place.
    path.push_back(place);
    patrolman->SetAltarBehaviour(path);
    patrolman->PlayReincarnationEffect();
  }
  altar->PlaceMercenary(mercenaryId);
  return true;
}

void MercenaryPatrolController::OnUpgraded(std::string_view mercenaryId, int32_t patrolmanDamage,
                                           bool maxUpgrade) {
  // Damage changes at every upgrade, whether or not the altar move succeeds; on failure the
  // patrolman keeps its current behaviour.
  if (PatrolmanController* patrolman = patrolmanController_.Get()) patrolman->ChangeDamage(patrolmanDamage);
  if (maxUpgrade) TryMoveToAltar(mercenaryId);
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities
