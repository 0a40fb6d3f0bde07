// The base of step-by-step builders: one work instance that the subclass's building methods change,
// handed out by CreateInstance.
#pragma once

#include <memory>

namespace TW::RH::CoreLogic {

template <class T>
class Builder {
 public:
  virtual ~Builder() = default;

  // Hands out the work instance (none if it was never made). With cleanupAfterCreate the builder starts
  // afresh next time; otherwise it goes on from a copy of what it handed out.
  [[nodiscard]] std::shared_ptr<T> CreateInstance(bool cleanupAfterCreate) {
    PrepareInstance(instance_);
    std::shared_ptr<T> result = instance_;
    if (cleanupAfterCreate) {
      instance_.reset();
      Cleanup();
    } else {
      instance_ = CreateInstanceCopy(result);
    }
    return result;
  }

 protected:
  [[nodiscard]] std::shared_ptr<T>& GetWorkInstance() {
    if (!instance_) instance_ = CreateNewInstance();
    return instance_;
  }

  virtual void PrepareInstance(const std::shared_ptr<T>& /*instance*/) {}
  virtual void Cleanup() {}
  [[nodiscard]] virtual std::shared_ptr<T> CreateNewInstance() = 0;
  [[nodiscard]] virtual std::shared_ptr<T> CreateInstanceCopy(const std::shared_ptr<T>& instance) = 0;

  std::shared_ptr<T> instance_;
};

}  // namespace TW::RH::CoreLogic
