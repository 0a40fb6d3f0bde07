// The rules layer's view of the platform's key-value preference store.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace TW::RH::CoreLogic {

class IPreferences {
 public:
  virtual ~IPreferences() = default;
  [[nodiscard]] virtual int32_t GetInt(std::string_view key, int32_t defaultValue) const = 0;
  virtual void SetInt(std::string_view key, int32_t value) = 0;
  [[nodiscard]] virtual bool HasKey(std::string_view key) const = 0;
  // The stored text, or `defaultValue` when the key is absent or holds another kind of value.
  [[nodiscard]] virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
  virtual void SetString(std::string_view key, std::string value) = 0;
  // Writes the store to disk now.
  virtual void Save() = 0;
};

}  // namespace TW::RH::CoreLogic
