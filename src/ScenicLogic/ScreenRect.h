// A rectangle of the screen in pixels, origin bottom-left: how the device reports its safe area.
#pragma once

namespace TW::RH::ScenicLogic {

struct ScreenRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

}  // namespace TW::RH::ScenicLogic
