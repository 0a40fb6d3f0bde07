/*
 * Turns a plain callable into a handle by making the callable itself the owner.
 */
#include "Common/Reactive/Disposable.h"

namespace TW::RH::Common::Reactive {

Disposable Disposable::FromAction(std::function<void()> action) {
  auto holder = std::make_shared<std::function<void()>>(std::move(action));
  Disposable disposable(
      holder, [](void* owner, uint64_t) { (*static_cast<std::function<void()>*>(owner))(); }, 0);
  // The handle's owner pointer is weak; without this strong one the action would be destroyed on
  // return and never run.
  disposable.keep_ = std::move(holder);
  return disposable;
}

}  // namespace TW::RH::Common::Reactive
