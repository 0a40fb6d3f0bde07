// `Receiver` is the base of every object that subscribes handlers on the event bus (`EventManager`).
// It gives the bus a way to tell whether the object still exists without ever keeping it alive.
//
// How to subscribe (see EventManager.h for the rest):
//
//   class HudView : public TW::RH::CoreLogic::Events::Receiver {
//    public:
//     explicit HudView(EventManager& bus) : bus_(bus) { bus_.SubscribeTo<&HudView::OnLevel>(this); }
//     ~HudView() override { bus_.UnSubscribeFrom<&HudView::OnLevel>(this); }  // optional
//    private:
//     void OnLevel(const LevelChangedEvent& e);
//     EventManager& bus_;
//   };
//
// Lifetime rules:
// - The bus holds a receiver only through its lifetime token. Once the receiver is destroyed (or marked
//   destroyed, see MarkDestroyed), its subscriptions stop; unsubscribing is not required.
// - A receiver owned by std::shared_ptr is created with MakeReceiver<T>(...). If its last owner lets go while
//   one of its handlers runs, the delete waits until that handler has returned.
// - Any other receiver (a member, a local, a std::unique_ptr, a std::make_shared object) must not be
// destroyed
//   from inside one of its own handlers. Scene objects are safe: the engine deletes them at the end of the
//   frame and marks them destroyed at once.
// - A derived destructor must not publish an event that reaches the object itself: by then the object is
//   half destroyed while the bus still sees it as alive.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

namespace TW::RH::CoreLogic::Events {

class Receiver;

namespace Detail {

// Shared by a receiver and every subscription entry made for it; outlives whichever goes last.
// Main thread only, so nothing in it is atomic.
struct LifeToken {
  Receiver* receiver = nullptr;
  std::uint32_t refs = 1;        // the receiver's own reference plus one per subscription entry
  std::uint32_t delivering = 0;  // handlers of this receiver running right now (nesting counts)
  // kGone once the receiver is gone (or its owner has let go of it); kDestroyed once MarkDestroyed ran on a
  // receiver that still exists. One byte, so that a push tests liveness with one compare.
  std::uint8_t deadFlags = 0;
  bool deleteWhenIdle = false;  // MakeReceiver's delete was postponed until delivering is 0

  static constexpr std::uint8_t kGone = 1;
  static constexpr std::uint8_t kDestroyed = 2;

  [[nodiscard]] bool IsLive() const noexcept { return deadFlags == 0; }
};

void AddRef(LifeToken* token) noexcept;
void Release(LifeToken* token) noexcept;
[[nodiscard]] LifeToken* TokenOf(const Receiver& receiver) noexcept;

}  // namespace Detail

class Receiver {
 public:
  Receiver();
  // A copy is a new receiver: it has its own token and none of the original's subscriptions.
  Receiver(const Receiver& other);
  Receiver& operator=(const Receiver&) noexcept { return *this; }
  virtual ~Receiver();

 protected:
  // Makes the bus treat this object as gone from now on, although it still exists. The engine calls it when a
  // scene object is destroyed; deletion follows later. It cannot be undone. An owner of several receivers (a
  // scene object and its components) marks each of them.
  void MarkDestroyed() noexcept;

 private:
  friend Detail::LifeToken* Detail::TokenOf(const Receiver& receiver) noexcept;
  friend struct ReceiverDeleter;
  Detail::LifeToken* token_;
};

// The deleter that MakeReceiver installs: deletes at once, or when the receiver's running handler returns.
struct ReceiverDeleter {
  void operator()(Receiver* receiver) const noexcept;
};

// Creates a receiver owned by std::shared_ptr that survives its owner letting go inside one of its handlers.
template <class T, class... Args>
[[nodiscard]] std::shared_ptr<T> MakeReceiver(Args&&... args) {
  static_assert(std::is_base_of_v<Receiver, T>, "MakeReceiver makes receivers only");
  return std::shared_ptr<T>(std::make_unique<T>(std::forward<Args>(args)...).release(), ReceiverDeleter{});
}

}  // namespace TW::RH::CoreLogic::Events
