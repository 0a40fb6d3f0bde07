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
  // Texts: a store that keeps only integers (a test's) has no keys of its own and drops texts.
  [[nodiscard]] virtual bool HasKey(std::string_view /*key*/) const { return false; }
  // The stored text, or `defaultValue` when the key is absent or holds another kind of value.
  [[nodiscard]] virtual std::string GetString(std::string_view /*key*/, std::string_view defaultValue) const {
    return std::string(defaultValue);
  }
  virtual void SetString(std::string_view /*key*/, std::string /*value*/) {}
  // Writes the store to disk now.
  virtual void Save() = 0;
};

}  // namespace TW::RH::CoreLogic
