// A component a compression test scene carries; it does nothing at start or per frame.
#pragma once

#include <string_view>

#include "Engine/Component.h"

namespace TW::RH {

class TestCompression final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "TestCompression";
};

}  // namespace TW::RH
