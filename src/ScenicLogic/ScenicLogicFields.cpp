// The field lists of ScenicLogic's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/Gate.h"
#include "ScenicLogic/GateRoot.h"

namespace TW::RH::ScenicLogic {

const Json::Fields<Gate>& Gate::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<Gate>(Field("requireLevelForOpen", &Gate::requireLevelForOpen),
                                              Field("animationController", &Gate::animationController),
                                              Field("gateMeshes", &Gate::gateMeshes),
                                              Field("highlightedMaterial", &Gate::highlightedMaterial));
  return fields;
}

const Json::Fields<GateRoot>& GateRoot::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<GateRoot>(Field("_chapterIndex", &GateRoot::chapterIndex_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic
