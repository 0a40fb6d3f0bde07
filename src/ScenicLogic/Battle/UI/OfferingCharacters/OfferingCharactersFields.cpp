// The field lists of OfferingCharacters's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/Battle/UI/OfferingCharacters/NpcAudioController.h"
#include "ScenicLogic/Battle/UI/OfferingCharacters/NpcWindowAnimationController.h"
#include "ScenicLogic/Battle/UI/OfferingCharacters/ObjectSpawnAnimatorController.h"

namespace TW::RH::ScenicLogic::Battle::UI::OfferingCharacters {

// The list is built on the first call and shared by later ones. Being a static member, this
// function can name the private clip fields.
const Json::Fields<NpcAudioController>& NpcAudioController::JsonFields() {
  using namespace Json;
  using C = NpcAudioController;
  static const auto fields =
      MakeFields<C>(Field("spawnSound", &C::spawnSound_), Field("unspawnSound", &C::unspawnSound_));
  return fields;
}

// These keys fill a plain Settings value, which the controller's constructor then reads. The fade
// sits under one key as a whole record, though the constructor takes just its duration and start
// scale.
const Json::Fields<NpcWindowAnimationController::Settings>&
NpcWindowAnimationController::Settings::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<Settings>(Field("animationStartDelay", &Settings::animationStartDelay),
                           Field("windowFadeAnimation", &Settings::windowFadeAnimation));
  return fields;
}

// One record per moving part, covering each member of the struct; a member added there needs a
// Field here too, or JSON will neither read nor write it.
const Json::Fields<ObjectSpawnAnimatorController::ObjectSpawnAnimation>&
ObjectSpawnAnimatorController::ObjectSpawnAnimation::JsonFields() {
  using namespace Json;
  using A = ObjectSpawnAnimation;
  static const auto fields =
      MakeFields<A>(Field("transform", &A::transform), Field("spawnDelay", &A::spawnDelay),
                    Field("spawnTime", &A::spawnTime), Field("spawnPosition", &A::spawnPosition),
                    Field("spawnEase", &A::spawnEase), Field("spawnRotation", &A::spawnRotation),
                    Field("unspawnDelay", &A::unspawnDelay), Field("unspawnTime", &A::unspawnTime),
                    Field("unspawnPosition", &A::unspawnPosition), Field("unspawnEase", &A::unspawnEase),
                    Field("unspawnRotation", &A::unspawnRotation));
  return fields;
}

// Only authored state is listed: the animator and the parts. The tween manager comes from
// InjectServices and the sequence is made at run time, so neither belongs here.
const Json::Fields<ObjectSpawnAnimatorController>& ObjectSpawnAnimatorController::JsonFields() {
  using namespace Json;
  using C = ObjectSpawnAnimatorController;
  static const auto fields =
      MakeFields<C>(Field("animator", &C::animator_), Field("animations", &C::animations_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::OfferingCharacters
