// An empty scene component kept for scenes that carry it; it holds nothing and does nothing.
#pragma once

#include <string_view>

#include "Engine/Component.h"

namespace TW::RH {

class MemoryProvider final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "MemoryProvider";
};

}  // namespace TW::RH
