// Records of energy obtained. The names of `EnergyGetKind` are compared with quest parameters, lower
// case included.
#pragma once

#include <array>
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
struct EnumNameTable<CoreLogic::Energy::Events::EnergyGetKind> {
  using E = CoreLogic::Energy::Events::EnergyGetKind;
  static constexpr std::array<EnumName<E>, 3> kNames{{
      {E::Undefined, "Undefined"},
      {E::hard, "hard"},
      {E::ads, "ads"},
  }};
};

}  // namespace TW::RH::Common
