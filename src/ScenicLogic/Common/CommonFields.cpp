// The field lists of Common's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "ScenicLogic/Common/Animation/WindowFadeAnimation.h"
#include "ScenicLogic/Common/UI/InterfaceRoot.h"

namespace TW::RH::ScenicLogic::Common::Animation {

const Json::Fields<WindowFadeAnimation>& WindowFadeAnimation::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<WindowFadeAnimation>(Field("duration", &WindowFadeAnimation::animationDuration),
                                      Field("startScale", &WindowFadeAnimation::startScale));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Common::Animation

namespace TW::RH::ScenicLogic::Common::UI {

const Json::Fields<InterfaceRoot>& InterfaceRoot::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<InterfaceRoot>(Field("window", &InterfaceRoot::window_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Common::UI
