// The place of one breakable object of the chapter world. When created it names its object
// "{parent}_{own name}_{sibling index}" and registers it with the rules (a new id counts as broken long
// ago, so the object shows on the next tick); while enabled it makes the object from the template
// "BreakableObjects/" + its kind when the object stands, drops the loot where the object broke, and
// rebuilds the object when the rules announce that its cooldown ran out.
//
// A scene component. Fields: "objectContainerId" (the object kind).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "CoreLogic/Loot/Loot.h"
#include "Engine/Object.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::CoreLogic::BreakableObjects {
class BreakableObjectManager;
}

namespace TW::RH::Engine {
class SceneLoader;
}
namespace TW::RH::ScenicLogic::BreakableObjects {

class BreakableObjectController;

class BreakableObjectSpawner final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.BreakableObjects.BreakableObjectSpawner";
  static constexpr std::string_view kTemplateFolder = "BreakableObjects/";

  // Keys: ScenicLogic/BreakableObjects/BreakableObjectsFields.cpp
  static const Json::Fields<BreakableObjectSpawner>& JsonFields();

  std::string objectContainerId;

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnEnable() override;
  void OnDisable() override;

  // Makes the object from its template under the spawner and marks it standing; nothing when the
  // template is missing (logged).
  void Spawn();
  // The loot of a broken object, dropped at the spawner when the id is its own.
  void SpawnLoot(const std::string& objectId, const CoreLogic::Loot::Loot& loot);
  // The cooldown of `objectId` ran out: when the id is its own, the object is made if there is none yet,
  // rebuilt and marked standing.
  void TimerExpired(const std::string& objectId);
  // Breaks the object in the rules (marked broken, loot paid); false when it did not stand.
  bool BreakObject();

  [[nodiscard]] const std::string& SpawnerId() const { return spawnerId_; }
  // The object made last; none before the first or once destroyed.
  [[nodiscard]] BreakableObjectController* Controller() const;

 private:
  void OnAwake() override;

  std::string spawnerId_;
  std::shared_ptr<CoreLogic::BreakableObjects::BreakableObjectManager> manager_;
  std::shared_ptr<Engine::SceneLoader> loader_;
  Engine::Handle<BreakableObjectController> controller_;
  Connection broken_;
  Connection expired_;
};

}  // namespace TW::RH::ScenicLogic::BreakableObjects
