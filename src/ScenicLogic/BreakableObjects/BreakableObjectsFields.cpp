// The field lists of BreakableObjects's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/BreakableObjects/BreakableObjectAnimation.h"
#include "ScenicLogic/BreakableObjects/BreakableObjectController.h"
#include "ScenicLogic/BreakableObjects/BreakableObjectSpawner.h"

namespace TW::RH::ScenicLogic::BreakableObjects {

const Json::Fields<BreakableObjectAnimation>& BreakableObjectAnimation::JsonFields() {
  using namespace Json;
  using A = BreakableObjectAnimation;
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The quoted keys must match the stored data; a member can be renamed freely, a key
  // cannot.
  static const auto fields =
      MakeFields<A>(Field("breakDuration", &A::breakDuration), Field("spread", &A::spread));
  return fields;
}

const Json::Fields<BreakableObjectController>& BreakableObjectController::JsonFields() {
  using namespace Json;
  // Only the authored list is a field. The animation and collider are found in Awake, and the
  // spawner arrives through Inject.
  static const auto fields = MakeFields<BreakableObjectController>(
      Field("nestedObjects", &BreakableObjectController::nestedObjects));
  return fields;
}

const Json::Fields<BreakableObjectSpawner>& BreakableObjectSpawner::JsonFields() {
  using namespace Json;
  // `spawnerId_` is left out because OnAwake derives it from the object's place in the scene.
  static const auto fields = MakeFields<BreakableObjectSpawner>(
      Field("objectContainerId", &BreakableObjectSpawner::objectContainerId));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::BreakableObjects
