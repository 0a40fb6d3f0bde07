// Records of energy obtained. The names of `EnergyGetKind` are compared with quest parameters, lower
// case included.
#pragma once

#include <cstdint>

#include "Common/EnumNames.h"
#include "Common/Events/IEvent.h"

namespace TW::RH::CoreLogic::Energy::Events {

enum class EnergyGetKind : uint8_t { Undefined = 0, hard = 1, ads = 2 };

struct EnergyGotEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  EnergyGetKind Kind{};

  bool operator==(const EnergyGotEvent&) const = default;
};

}  // namespace TW::RH::CoreLogic::Energy::Events

namespace TW::RH::Common {

template <>
inline constexpr bool kNamedEnum<CoreLogic::Energy::Events::EnergyGetKind> = true;

}  // namespace TW::RH::Common
