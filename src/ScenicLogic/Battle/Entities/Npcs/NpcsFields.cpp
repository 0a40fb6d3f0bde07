// The field lists of Npcs's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/Battle/Entities/Npcs/NpcCharacters.h"
#include "ScenicLogic/Battle/Entities/Npcs/NpcController.h"
#include "ScenicLogic/Battle/Entities/Npcs/NpcMetaController.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Npcs {

// The shared keys trigger, animator, interactCollider and audioController come first in each
// character's list, then the character's own, here just appearOffset. A key added to BaseFields
// thus reaches all four characters.
const Json::Fields<DemonController>& DemonController::JsonFields() {
  using namespace Json;
  // The list is built on the first call and kept, so the returned reference stays valid for later
  // callers. Calling BaseFields inside the initialiser makes sure the shared list exists first.
  static const auto fields =
      Extend<DemonController>(BaseFields(), Field("appearOffset", &DemonController::appearOffset_));
  return fields;
}

const Json::Fields<AngelController>& AngelController::JsonFields() {
  using namespace Json;
  using A = AngelController;
  // A key is the stored name and the member pointer says where its value lands. A member can be
  // renamed freely, but a changed key no longer matches the JSON already written.
  static const auto fields = Extend<A>(
      BaseFields(), Field("appearOffset", &A::appearOffset_), Field("fx_angel_start", &A::fx_angel_start_),
      Field("fx_angel", &A::fx_angel_), Field("fx_angel_end", &A::fx_angel_end_), Field("body", &A::body_),
      Field("skirt", &A::skirt_), Field("start_duration", &A::start_duration_),
      Field("end_duration", &A::end_duration_), Field("start_value", &A::start_value_),
      Field("end_value", &A::end_value_));
  return fields;
}

const Json::Fields<FortuneTellerController>& FortuneTellerController::JsonFields() {
  using namespace Json;
  using F = FortuneTellerController;
  // The key "fortuneTeller" belongs to this list alone; NpcMetaController uses the same text in
  // its own list for its handle to the whole character.
  static const auto fields = Extend<F>(
      BaseFields(), Field("defaultOffset", &F::defaultOffset_), Field("specialOffset", &F::specialOffset_),
      Field("portal", &F::portal_), Field("portalDust", &F::portalDust_),
      Field("fortuneTeller", &F::fortuneTeller_), Field("fortuneTellerDelay", &F::fortuneTellerDelay_));
  return fields;
}

const Json::Fields<EngineerController>& EngineerController::JsonFields() {
  using namespace Json;
  using E = EngineerController;
  static const auto fields =
      Extend<E>(BaseFields(), Field("appearOffset", &E::appearOffset_), Field("portal", &E::portal_),
                Field("portalDelay", &E::portalDelay_), Field("npc", &E::npc_));
  return fields;
}

// Holds pointers to NpcController's own members, which Extend takes over into the list of a
// derived character.
const Json::Fields<NpcController>& NpcController::BaseFields() {
  using namespace Json;
  using C = NpcController;
  static const auto fields = MakeFields<C>(Field("trigger", &C::trigger_), Field("animator", &C::animator_),
                                           Field("interactCollider", &C::interactCollider_),
                                           Field("audioController", &C::audioController_));
  return fields;
}

const Json::Fields<NpcMetaController>& NpcMetaController::JsonFields() {
  using namespace Json;
  using M = NpcMetaController;
  // Starts from MakeFields, not from BaseFields, because the registry is no NpcController. Handles
  // to the characters are read here; allNpc_ and npcByType_ are runtime state and have no key.
  static const auto fields = MakeFields<M>(Field("angel", &M::angel_), Field("demon", &M::demon_),
                                           Field("fortuneTeller", &M::fortuneTeller_),
                                           Field("engineer", &M::engineer_), Field("audio", &M::audio_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Npcs
