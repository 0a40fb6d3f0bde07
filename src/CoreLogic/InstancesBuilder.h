// A registry of prototypes keyed by kind, filled from each layer's ordered list of prototype classes,
// that builds the object for a data record from the record's kind.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "Common/EnumNames.h"

namespace TW::RH::CoreLogic {

template <class TKind, class TType, class TData>
class InstancesBuilder {
 public:
  // Makes one prototype; every prototype class is built with its parameterless constructor.
  using Factory = std::function<std::shared_ptr<TType>()>;
  // A layer's prototype classes in declaration order.
  using Module = std::vector<Factory>;

  template <class... Classes>
  [[nodiscard]] static Module MakeModule() {
    return Module{Factory([] { return std::shared_ptr<TType>(std::make_shared<Classes>()); })...};
  }

  // Scans the modules in order; a later class with a kind already stored replaces the earlier one,
  // also across calls.
  static void Initialize(const std::vector<Module>& modules) {
    for (const Module& module : modules) {
      for (const Factory& factory : module) {
        std::shared_ptr<TType> prototype = factory();
        const TKind kind = prototype->Kind();
        PrototypesByKind().insert_or_assign(kind, std::move(prototype));
      }
    }
  }

  // What the prototype of data.Kind() builds; throws std::out_of_range naming the kind for a kind
  // without one ("The given key 'Blood' was not present in the dictionary.").
  [[nodiscard]] static std::shared_ptr<TType> CreateInstance(const TData& data) {
    const auto it = PrototypesByKind().find(data.Kind());
    if (it == PrototypesByKind().end())
      throw std::out_of_range(
          fmt::format("The given key '{}' was not present in the dictionary.", KindName(data.Kind())));
    return it->second->CreateInstance(data);
  }

  // The member name of a kind with a name table, else its number.
  [[nodiscard]] static std::string KindName(TKind kind) {
    if constexpr (TW::RH::Common::NamedEnum<TKind>) {
      if (const auto name = TW::RH::Common::EnumToString(kind); !name.empty()) return std::string(name);
    }
    return std::to_string(static_cast<std::underlying_type_t<TKind>>(kind));
  }

  [[nodiscard]] static std::map<TKind, std::shared_ptr<TType>>& PrototypesByKind() {
    static std::map<TKind, std::shared_ptr<TType>> prototypes;
    return prototypes;
  }
};

}  // namespace TW::RH::CoreLogic
