// Which of the 32 layers meet which: a symmetric table, every pair meeting until told otherwise.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace TW::RH::Engine::Physics {

class CollisionMatrix {
 public:
  static constexpr int kLayers = 32;

  CollisionMatrix() { masks_.fill(0xFFFFFFFFu); }

  // Layers outside 0..31 never meet.
  [[nodiscard]] bool Collides(int a, int b) const {
    if (a < 0 || a >= kLayers || b < 0 || b >= kLayers) return false;
    return ((masks_[static_cast<size_t>(a)] >> b) & 1u) != 0;
  }
  // Both directions; layers outside 0..31 are ignored.
  void Set(int a, int b, bool collide) {
    if (a < 0 || a >= kLayers || b < 0 || b >= kLayers) return;
    const uint32_t bitB = 1u << b, bitA = 1u << a;
    auto& rowA = masks_[static_cast<size_t>(a)];
    auto& rowB = masks_[static_cast<size_t>(b)];
    rowA = collide ? rowA | bitB : rowA & ~bitB;
    rowB = collide ? rowB | bitA : rowB & ~bitA;
  }
  // The layers `layer` meets, one bit each.
  [[nodiscard]] uint32_t MaskOf(int layer) const {
    return layer >= 0 && layer < kLayers ? masks_[static_cast<size_t>(layer)] : 0u;
  }

  bool operator==(const CollisionMatrix&) const = default;

 private:
  std::array<uint32_t, kLayers> masks_{};
};

}  // namespace TW::RH::Engine::Physics
