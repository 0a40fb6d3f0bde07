// The field lists of ABTesting's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/ABTesting/ABManifest.h"
#include "ScenicLogic/ABTesting/ABTestSceneNode.h"
#include "ScenicLogic/ABTesting/ABTesting.h"

namespace TW::RH::ScenicLogic::ABTesting {

// The static list is built on the first call and shared by later ones, so a caller may keep the
// reference. C++ runs that first construction once even when several threads arrive together.
const Json::Fields<ABGroupInfo>& ABGroupInfo::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<ABGroupInfo>(Field("GameVersion", &ABGroupInfo::GameVersion),
                                                     Field("CfgVersions", &ABGroupInfo::CfgVersions),
                                                     Field("UpdateVersion", &ABGroupInfo::UpdateVersion));
  return fields;
}

const Json::Fields<ABTestSceneNode>& ABTestSceneNode::JsonFields() {
  using namespace Json;
  // CameraABTest below lists its own id instead of extending this list, so a field added here does
  // not reach it.
  static const auto fields = MakeFields<ABTestSceneNode>(Field("id", &ABTestSceneNode::id));
  return fields;
}

const Json::Fields<CameraABTest>& CameraABTest::JsonFields() {
  using namespace Json;
  using C = CameraABTest;
  // The keys carry a leading underscore where the members carry a trailing one, and _FOV maps to
  // fov_. The two spellings are independent: renaming a member leaves the JSON as it is, while
  // changing a key stops content written with the old key from filling the member.
  static const auto fields = MakeFields<C>(
      Field("id", &C::id), Field("_offsetSpeed", &C::offsetSpeed_), Field("_cameraSpeed", &C::cameraSpeed_),
      Field("_defaultFOV", &C::defaultFOV_), Field("_ultimateFOV", &C::ultimateFOV_), Field("_FOV", &C::fov_),
      Field("_cameraMovingController", &C::cameraMovingController_), Field("_camera", &C::camera_));
  return fields;
}

const Json::Fields<ABTestingSettings>& ABTestingSettings::JsonFields() {
  using namespace Json;
  using S = ABTestingSettings;
  static const auto fields = MakeFields<S>(
      Field("definitionsUrlFormat", &S::definitionsUrlFormat),
      Field("definitionsFilename", &S::definitionsFilename), Field("manifestUrl", &S::manifestUrl),
      Field("manifestTimeout", &S::manifestTimeout),
      Field("updateManifestFromStartSec", &S::updateManifestFromStartSec),
      Field("definitionsPath", &S::definitionsPath), Field("assetBundlesVersion", &S::assetBundlesVersion),
      Field("errorDefaultValue", &S::errorDefaultValue));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::ABTesting
