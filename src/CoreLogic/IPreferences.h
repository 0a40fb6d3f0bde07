// The rules layer's view of the platform's key-value preference store.
#pragma once

#include <cstdint>
#include <string_view>

namespace TW::RH::CoreLogic {

class IPreferences {
 public:
  virtual ~IPreferences() = default;
  [[nodiscard]] virtual int32_t GetInt(std::string_view key, int32_t defaultValue) const = 0;
  virtual void SetInt(std::string_view key, int32_t value) = 0;
  // Writes the store to disk now.
  virtual void Save() = 0;
};

}  // namespace TW::RH::CoreLogic
