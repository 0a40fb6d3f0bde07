// The field lists of Shooting's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/Battle/Entities/Shooting/AllyShotSequencer.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Shooting {

const Json::Fields<AllyShotSequencer>& AllyShotSequencer::JsonFields() {
  using namespace Json;
  using P = AllyShotSequencer;
  static const auto fields = MakeFields<P>(Field("knockBackDistance", &P::knockBackDistance),
                                           Field("emmiters", &P::emmiters_), Field("sound", &P::sound_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Shooting
