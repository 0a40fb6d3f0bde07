// Float values one renderer draws with in place of its material's own ("_DisolveValue", "_RimHitPower"),
// without changing the material other renderers share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace TW::RH::Engine::Rendering {

class MaterialPropertyBlock {
 public:
  void SetFloat(std::string_view property, float value);
  [[nodiscard]] bool HasFloat(std::string_view property) const;
  // 0 for a float the block does not hold.
  [[nodiscard]] float GetFloat(std::string_view property) const;
  [[nodiscard]] bool IsEmpty() const { return floats_.empty(); }
  void Clear() { floats_.clear(); }

 private:
  std::vector<std::pair<std::string, float>> floats_;
};

}  // namespace TW::RH::Engine::Rendering
