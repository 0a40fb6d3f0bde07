// The field lists of SceneManagement's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "ScenicLogic/SceneManagement/LoadingScreen/LoadingScreenController.h"

namespace TW::RH::ScenicLogic::SceneManagement::LoadingScreen {

const Json::Fields<LoadingScreenController>& LoadingScreenController::JsonFields() {
  using namespace Json;
  using L = LoadingScreenController;
  static const auto fields = MakeFields<L>(
      Field("window", &L::window_), Field("animationTime", &L::animationTime_),
      Field("progressGroup", &L::progressGroupPath_), Field("startBattleGroup", &L::startBattleGroupPath_),
      Field("preloaderGroup", &L::preloaderGroupPath_), Field("progress", &L::progressPath_),
      Field("progressSlice", &L::progressSlicePath_), Field("errorText", &L::errorTextPath_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::SceneManagement::LoadingScreen
