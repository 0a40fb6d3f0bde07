// A subscription handle: disposing it ends the subscription, and so does dropping it. Handles of
// timers and subjects carry no allocation of their own; an owner that is already gone makes
// Dispose a no-op.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace TW::RH::Common::Reactive {

class [[nodiscard]] Disposable {
 public:
  using DisposeFn = void (*)(void* owner, uint64_t id);
  using IsLiveFn = bool (*)(const void* owner, uint64_t id);

  Disposable() = default;
  // Calls `dispose(owner, id)` once, while `owner` is still alive. `isLive`, when given, tells
  // whether the owner still runs the subscription (a one-shot timer ends by itself).
  Disposable(std::weak_ptr<void> owner, DisposeFn dispose, uint64_t id, IsLiveFn isLive = nullptr)
      : owner_(std::move(owner)), dispose_(dispose), isLive_(isLive), id_(id) {}
  // Runs `action` once on disposal (allocates; for rarely made subscriptions).
  [[nodiscard]] static Disposable FromAction(std::function<void()> action);

  Disposable(Disposable&& other) noexcept
      : owner_(std::move(other.owner_)),
        keep_(std::move(other.keep_)),
        dispose_(std::exchange(other.dispose_, nullptr)),
        isLive_(other.isLive_),
        id_(other.id_) {}
  Disposable& operator=(Disposable&& other) noexcept {
    if (this != &other) {
      Dispose();
      owner_ = std::move(other.owner_);
      keep_ = std::move(other.keep_);
      dispose_ = std::exchange(other.dispose_, nullptr);
      isLive_ = other.isLive_;
      id_ = other.id_;
    }
    return *this;
  }
  Disposable(const Disposable&) = delete;
  Disposable& operator=(const Disposable&) = delete;
  ~Disposable() { Dispose(); }

  void Dispose() {
    const DisposeFn dispose = std::exchange(dispose_, nullptr);
    if (dispose == nullptr) return;
    if (const auto owner = owner_.lock()) dispose(owner.get(), id_);
    owner_.reset();
    keep_.reset();
  }
  // Whether the subscription still runs: not disposed, its owner alive and not done with it.
  [[nodiscard]] bool IsActive() const {
    if (dispose_ == nullptr) return false;
    const auto owner = owner_.lock();
    return owner && (isLive_ == nullptr || isLive_(owner.get(), id_));
  }

 private:
  std::weak_ptr<void> owner_;
  std::shared_ptr<void> keep_;
  DisposeFn dispose_ = nullptr;
  IsLiveFn isLive_ = nullptr;
  uint64_t id_ = 0;
};

// Disposes its members together, in the order they were added. Once disposed, anything added is
// disposed at once.
class CompositeDisposable {
 public:
  CompositeDisposable() = default;
  CompositeDisposable(CompositeDisposable&&) noexcept = default;
  CompositeDisposable& operator=(CompositeDisposable&& other) noexcept {
    if (this != &other) {
      Dispose();
      items_ = std::move(other.items_);
      disposed_ = other.disposed_;
    }
    return *this;
  }
  ~CompositeDisposable() { Dispose(); }

  void Add(Disposable item) {
    if (disposed_) return item.Dispose();
    items_.push_back(std::move(item));
  }
  // Disposes the members but stays usable.
  void Clear() {
    auto items = std::move(items_);
    items_.clear();
    for (auto& item : items) item.Dispose();
    // Its room goes back for the next use, unless a disposal added members meanwhile.
    items.clear();
    if (items_.empty()) items_.swap(items);
  }
  void Dispose() {
    disposed_ = true;
    Clear();
  }
  [[nodiscard]] bool IsDisposed() const { return disposed_; }
  [[nodiscard]] size_t Count() const { return items_.size(); }

 private:
  std::vector<Disposable> items_;
  bool disposed_ = false;
};

}  // namespace TW::RH::Common::Reactive
