// The field lists of CameraResolution's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/Battle/CameraResolution/CameraResolutionController.h"

namespace TW::RH::ScenicLogic::Battle::CameraResolution {

const Json::Fields<CameraResolutionController>& CameraResolutionController::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<CameraResolutionController>(Field("_camera", &CameraResolutionController::camera_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::CameraResolution
