// A prototype that builds objects of one kind from data records of that kind, and the data side of it.
#pragma once

#include <memory>

namespace TW::RH::CoreLogic {

// A data record that names the kind of object to build from it.
template <class TKind>
class IBuildableInstanceData {
 public:
  virtual ~IBuildableInstanceData() = default;
  [[nodiscard]] virtual TKind Kind() const = 0;
};

template <class TKind, class TType, class TData>
class IBuildable {
 public:
  virtual ~IBuildable() = default;
  [[nodiscard]] virtual TKind Kind() const = 0;
  // A new object for `data`.
  [[nodiscard]] virtual std::shared_ptr<TType> CreateInstance(const TData& data) const = 0;
};

}  // namespace TW::RH::CoreLogic
