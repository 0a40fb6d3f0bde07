// The field lists of Common's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "ScenicLogic/Common/Animation/WindowFadeAnimation.h"
#include "ScenicLogic/Common/UI/InterfaceRoot.h"

namespace TW::RH::ScenicLogic::Common::Animation {

const TW::RH::Common::Json::Fields<WindowFadeAnimation>& WindowFadeAnimation::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields =
      MakeFields<WindowFadeAnimation>(Field("duration", &WindowFadeAnimation::animationDuration),
                                      Field("startScale", &WindowFadeAnimation::startScale));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Common::Animation

namespace TW::RH::ScenicLogic::Common::UI {

const TW::RH::Common::Json::Fields<InterfaceRoot>& InterfaceRoot::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = MakeFields<InterfaceRoot>(Field("window", &InterfaceRoot::window_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Common::UI
