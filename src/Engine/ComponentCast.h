// `ComponentCast<T>::From`: a component seen as a T, as dynamic_cast gives it, at the cost of a table look-up
// once the component's type has been seen. The component look-ups (GetComponent and its kin) ask the same
// few questions of the same few types every frame, and each dynamic_cast that fails across a hierarchy
// (an interface sought among colliders and bodies) walks the whole hierarchy again.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <typeinfo>

#include "Engine/Component.h"

namespace TW::RH::Engine::Detail {

// A component type T reached from Component by a plain downcast (no virtual base between them).
template <class T>
concept DowncastFromComponent = std::derived_from<T, Component> && requires(Component* component) {
  static_cast<T*>(component);
};

template <class T>
class ComponentCast {
 public:
  // `component` (not none) as a T, or none: exactly dynamic_cast<T*>(component).
  [[nodiscard]] static T* From(Component* component) {
    // Whether a component is a T, and where the T sits in it, depend only on its dynamic type.
    const std::type_info* const type = &typeid(*component);
    const std::size_t home = Bucket(type);
    for (std::size_t probe = 0; probe < kProbes; ++probe) {
      Entry& entry = entries_[(home + probe) & (kEntries - 1)];
      if (entry.type == type) [[likely]]
        return Answer(component, entry.offset);
      if (entry.type == nullptr) return Learn(entry, component, type);
    }
    // Every place this type may take is held by others: the first gives way.
    return Learn(entries_[home], component, type);
  }

 private:
  struct Entry {
    const std::type_info* type = nullptr;
    std::intptr_t offset = 0;
  };
  static constexpr std::intptr_t kNotT = std::numeric_limits<std::intptr_t>::min();
  // A look-up for T meets the few component types of the objects searched; each type has kProbes places
  // it may take, so that two types whose home is the same both stay.
  static constexpr std::size_t kEntries = 16;
  static constexpr std::size_t kProbes = 4;

  [[nodiscard]] static T* Answer(Component* component, std::intptr_t offset) {
    if (offset == kNotT) return nullptr;
    if constexpr (DowncastFromComponent<T>) {
      return static_cast<T*>(component);
    } else {
      // An interface beside Component: its place in an object of this type is fixed.
      return reinterpret_cast<T*>(Address(component) + offset);
    }
  }
  [[nodiscard]] static T* Learn(Entry& entry, Component* component, const std::type_info* type) {
    T* const typed = dynamic_cast<T*>(component);
    entry.type = type;
    entry.offset = typed == nullptr ? kNotT : Address(typed) - Address(component);
    return typed;
  }
  template <class P>
  [[nodiscard]] static std::intptr_t Address(P* pointer) {
    return reinterpret_cast<std::intptr_t>(pointer);
  }
  // Type descriptors sit side by side in memory, a few dozen bytes apart: mixed by a multiplication, so
  // that neighbours do not share a home.
  [[nodiscard]] static std::size_t Bucket(const std::type_info* type) {
    const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(type));
    return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 60);
  }

  // Per thread, so that worlds on other threads (tests) never race on it.
  static inline thread_local constinit std::array<Entry, kEntries> entries_{};
};

}  // namespace TW::RH::Engine::Detail
